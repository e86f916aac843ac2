// The projectile half of the contact listener: what a projectile does when it starts touching something.

#include "gameplay/ContactListener.h"

#include "actors/Player.h"
#include "app/SoundPlayer.h"
#include "content/EquipmentIds.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/ContactDetail.h"
#include "gameplay/QueryCallbackForNet.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/CustomObstacle.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
#include "levels/LevelHazard.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"
#include "weapons/BulletHitData.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBubble.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace contact_detail;

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kPi = 3.14159265358979f;
// The box a net shot takes zombies from, half size in metres (100 px).
constexpr float kNetReach = 3.125f;
constexpr int kNetSpriteZ = 12;

const char* const kFreezerMissSound = "freezer_gun_miss.aifc";
const char* const kRockSound = "wpn_harpoon_hit_rock_01.aifc";
const char* const kTreeSound = "wpn_harpoon_hit_tree_01.aifc";
const char* const kWoodArmorSound = "wpn_harpoon_hit_armor_wood.aifc";
const char* const kMetalArmorSound = "wpn_harpoon_hit_armor_metal.aifc";

enum class Other { Ground, Actor, Breakable, Hazard, Board, Bubble, Obstacle, None };

// Whole degrees 0..359 of an angle in radians.
int wholeDegrees(float radians) {
    int k = static_cast<int>(radians * kDegrees) % 360;
    return k < 0 ? k + 360 : k;
}

// The unsigned difference 0..180 of two directions written as one whole-degree sum.
int fold(int k) {
    k = k < 180 ? 180 - k : k - 180;
    k = static_cast<int>(static_cast<unsigned>(k) % 360u);
    return k <= 180 ? k : 360 - k;
}

b2Vec2 direction(float radians) {
    return b2Vec2(std::cos(radians), std::sin(radians));
}

// The unit vector of the direction from one pixel point to another.
b2Vec2 away(const engine::Vec2& from, const engine::Vec2& to) {
    return direction(std::atan2(to.y - from.y, to.x - from.x));
}

void play(const char* file, float volume, const engine::Vec2& position) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume, position);
}

void frontBulletHit(const std::shared_ptr<Bullet>& bullet, const engine::Vec2& at, float angle) {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->bulletHit(0, bullet, at, angle, nullptr);
}

void sparkles(const engine::Vec2& at, float angle) {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addSparklesAtPosition(at, angle);
}

void killHazard(LevelHazard& hazard) {
    if (!hazard.killed) hazard.playDeathSound();
    hazard.killed = true;
}

int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The geometry of one projectile contact.
struct Hit {
    b2Vec2 p;        // touch point, metres
    engine::Vec2 hp; // touch point, pixels
    float n = 0;     // normal angle, radians
    float nd = 0;    // normal angle, degrees
    b2Vec2 v;        // projectile velocity, m/s
    float speed = 0; // m/s
    float pxSpeed = 0;
    float vAngle = 0; // radians
    int approach = 0; // degrees between normal and velocity
    int skew = 0;     // degrees between velocity and nose
    float reflected = 0;
    bool rear = false;
    float effectAngle = 0;
};
} // namespace

void ContactListener::projectileContact(b2Contact* contact, const std::shared_ptr<Bullet>& bullet,
                                        b2Fixture* bulletFixture, engine::Node* other, b2Fixture* otherFixture) {
    Bullet& P = *bullet;
    b2Body* body = bulletFixture->GetBody();

    // What the projectile touches.
    Other kind = Other::None;
    int material = LevelMaterialNone;
    std::shared_ptr<Humanoid> H;
    if (dynamic_cast<Level*>(other)) {
        kind = Other::Ground;
        if (auto* data = reinterpret_cast<LevelFixtureData*>(otherFixture->GetUserData().pointer)) {
            material = data->material;
        }
    } else if ((H = humanoidOf(other))) {
        kind = Other::Actor;
    } else if (dynamic_cast<BreakableSpawnObject*>(other)) {
        kind = Other::Breakable;
    } else if (dynamic_cast<LevelHazard*>(other)) {
        kind = Other::Hazard;
    } else if (dynamic_cast<Surfboard*>(other)) {
        kind = Other::Board;
    } else if (dynamic_cast<ZombieBubble*>(other)) {
        kind = Other::Bubble;
    } else if (dynamic_cast<CustomObstacle*>(other)) {
        auto* data = reinterpret_cast<LevelFixtureData*>(otherFixture->GetUserData().pointer);
        if (!data) return;
        kind = Other::Obstacle;
        material = data->material;
    }

    // Projectiles pass through actors already held.
    if (H && (H->_isHarpooned || H->_isImmobilized)) {
        contact->SetEnabled(false);
        return;
    }
    if (P.hitDone) return;

    Hit g;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Sensor contacts have no points: the projectile's own position stands in.
    g.p = contact->GetManifold()->pointCount > 0 ? world.points[0] : body->GetPosition();
    g.hp = Box2dHelper::toPixels(g.p);
    const b2Vec2 localNormal = contact->GetManifold()->localNormal;
    g.n = std::atan2(localNormal.y, localNormal.x);
    g.nd = g.n * kDegrees;
    g.v = body->GetLinearVelocity();
    g.speed = g.v.Length();
    g.pxSpeed = kPixelsPerMeter * g.speed;
    g.vAngle = std::atan2(g.v.y, g.v.x);
    const int vDeg = wholeDegrees(g.vAngle);
    const float bodyAngle = body->GetAngle();
    const int bDeg = wholeDegrees(bodyAngle);
    g.approach = fold((static_cast<int>(g.nd) + 180 - vDeg) % 360);
    g.skew = fold((vDeg + 180 - bDeg) % 360);
    g.reflected = 2.0f * g.n - g.vAngle - kPi;
    const b2Vec2 centre = body->GetPosition();
    g.rear =
        ((g.p.x - centre.x) * std::cos(bodyAngle) + (g.p.y - centre.y) * std::sin(bodyAngle)) * kPixelsPerMeter < -2.0f;
    g.effectAngle = -g.nd;
    P.setPosition(g.hp);

    bool frontal = true;
    if (g.rear && P.flightFrames >= 10) {
        if (P.type == EquipmentIdBossHarpoon) {
            P.bulletHit();
            return;
        }
        frontal = false;
    }
    bool aligned;
    bool steep;
    if (kind == Other::Actor) {
        aligned = (g.pxSpeed > 500 ? g.skew <= 89 : g.skew <= 80) || P.flightFrames < 10;
        steep = true;
    } else {
        aligned = g.pxSpeed > 700 ? g.skew <= 60 : g.skew <= 45;
        steep = g.approach >= (P.type == EquipmentIdBossHarpoon ? 110 : 118);
    }

    const b2Vec2 mirrored = direction(g.reflected);
    const bool tranquilizer = P.type == EquipmentIdTranquilizer || P.type == EquipmentIdBossTranquilizer;

    switch (kind) {
    case Other::Ground:
    case Other::Obstacle: {
        P.lastSurfaceMaterial = material;
        const bool soft =
            material == LevelMaterialNone || material == LevelMaterialGround || material == LevelMaterialWood;
        if (P.type == EquipmentIdTeslaGun) {
            P.bulletHit();
        } else if (soft && P.type == EquipmentIdFreezerGun) {
            play(kFreezerMissSound, 0.7f, P.position());
            P.missed = true;
            P.bulletHit();
        } else if (soft && tranquilizer) {
            P.missed = true;
            P.stuck = true;
            P.stuckAngle = bodyAngle;
            P.bulletHit();
        } else if (material == LevelMaterialWood) {
            bool show = g.speed <= 20.0f;
            if (aligned && frontal && steep) {
                P.stuck = true;
                play(kTreeSound, 1.0f, P.position());
                show = true;
            } else if (frontal) {
                if (auto front = FrontGraphicsHolder::sharedHolder()) front->addWoodSplintersAtPosition(g.hp, g.n);
            } else {
                setVelocity(body, 0.5f * body->GetLinearVelocity());
                setAngularVelocity(body, 10.0f * random01());
                show = true;
            }
            const engine::Vec2 at = g.hp + engine::Vec2(std::cos(bodyAngle), std::sin(bodyAngle)) * 10.0f;
            if (show) frontBulletHit(bullet, at, g.effectAngle);
        } else if (material == LevelMaterialNone || material == LevelMaterialGround) {
            bool keep = true;
            if (g.pxSpeed >= 500 && frontal && aligned) {
                keep = false;
            } else {
                P.lastSurfaceMaterial = LevelMaterialGround;
            }
            if (!steep) {
                P.lastSurfaceMaterial = LevelMaterialGround;
                if (g.speed > 20.0f) {
                    setVelocity(body, mirrored);
                    P.bulletHitFirstObject();
                }
                keep = true;
            }
            if (keep) {
                setVelocity(body, 0.5f * body->GetLinearVelocity());
                Box2dHelper::changeBodyFriction(body, 0.98f);
            }
            engine::Vec2 at = g.hp;
            if (!keep && P.lastSurfaceMaterial == LevelMaterialGround) {
                P.stuck = true;
                at = at + engine::Vec2(std::cos(bodyAngle), std::sin(bodyAngle)) * 10.0f;
            }
            frontBulletHit(bullet, at, g.effectAngle);
        } else if (material == LevelMaterialRock || material == LevelMaterialMetal) {
            if (tranquilizer || P.type == EquipmentIdFreezerGun) {
                setVelocity(body, std::max(0.3f * g.speed, 10.0f) * mirrored);
                setAngularVelocity(body, (2.0f * random01() - 1.0f) * 20.0f);
                P.missed = true;
                P.bulletHit();
                if (P.type == EquipmentIdFreezerGun) play(kFreezerMissSound, 0.7f, P.position());
            } else {
                P.stuck = false;
                play(kRockSound, 1.0f, P.position());
                if (g.speed <= 20.0f) {
                    frontBulletHit(bullet, g.hp, g.effectAngle);
                } else {
                    P.bulletHitFirstObject();
                    setVelocity(body, 0.7f * g.speed * mirrored);
                    sparkles(P.position(), g.n);
                }
            }
        }
        break;
    }

    case Other::Actor: {
        const engine::Vec2 offset = g.hp - H->position();
        if (P.net) {
            QueryCallbackForNet query;
            b2AABB box;
            box.lowerBound = centre - b2Vec2(kNetReach, kNetReach);
            box.upperBound = centre + b2Vec2(kNetReach, kNetReach);
            Box2dHelper::queryAABB(body->GetWorld(), &query, box);
            std::vector<std::shared_ptr<Actor>> caught;
            const float rotation = -P.rotation() * kPi / 180.0f;
            const float strength = std::min(std::max(g.speed, 1.3f), 3.0f);
            for (const auto& part : query.bodyParts) {
                auto A = part->getOwner();
                if (!A || A->_isImmobilized || A->_isDead || A->_isHarpooned || dynamic_cast<Player*>(A.get())) continue;
                caught.push_back(A);
                if (P.netCatchesLeft > 0) {
                    A->_isImmobilized = true;
                    A->caughtByEquipment = P.type;
                    A->recentBulletHits.push_back(BulletHitData::createWithPosition(
                        offset, engine::Vec2(std::cos(rotation), std::sin(rotation)), strength, nowMilliseconds()));
                }
                --P.netCatchesLeft;
            }
            P.bulletHit();
            if (!caught.empty()) {
                P.netDelivered = true;
                Actor& first = *caught.front();
                first.linkedEquipment = true;
                auto sprite =
                    gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::createWithFrameName("net_frame_1.png"));
                if (sprite) {
                    sprite->setScale(P.scaleX(), P.scaleY());
                    sprite->setRotation(P.rotation());
                    sprite->setPosition(P.position());
                    if (first.parent()) first.parent()->addChild(sprite.get(), kNetSpriteZ);
                    first.netSprite = sprite;
                }
                if (caught.size() >= 2) {
                    first.companions.assign(caught.begin(), caught.end());
                }
            }
        } else if (P.harpoon) {
            const bool above = offset.y > H->headLine;
            const bool permanent = (H->upperPermanentArmor && above) || (H->lowerPermanentArmor && !above);
            if (permanent) H->wasShotOnPermanentArmorWithWeapon(bullet);
            bool armourHit;
            if (H->breakableArmor && (permanent || P.remainingPower > 0)) {
                if (!permanent) H->wasHitOnArmorWithBullet(bullet);
                armourHit = true;
            } else {
                armourHit = permanent;
            }

            auto instantCatch = [&] {
                if (above) H->wasHitToHead();
                H->instantlyCaught = true;
                H->caughtByEquipment = P.type;
                H->removeActorInstantly();
                contact->SetEnabled(false);
                P.remainingPower -= 1;
            };
            auto bounceOffBoss = [&](float factor) {
                P.bounceFromSurface();
                const float rebound = factor * g.speed;
                setVelocity(body, rebound * mirrored + 3.0f * away(H->position(), P.position()));
                return rebound;
            };

            if (armourHit) {
                sparkles(P.position(), g.n);
                P.bulletHitFirstObject();
                const bool wood = H->armorType == 1 || H->armorType == 3 || H->armorType == 5 || H->armorType == 7 ||
                                  H->armorType == 9;
                play(permanent ? kRockSound : (wood ? kWoodArmorSound : kMetalArmorSound), 1.0f, P.position());
                if (H->_armorHitPoints > 0 || permanent || P.remainingPower <= 0) {
                    if (permanent) {
                        if (bounceOffBoss(0.7f) < 10.0f) P.bulletHit();
                    } else {
                        setVelocity(body, 0.7f * g.speed * mirrored);
                    }
                }
            } else if (g.pxSpeed >= 500 && frontal && aligned && P.ropePiecesInUse < P.ropePieceLimit - 1 &&
                       P.remainingPower > 0) {
                if (H->plutonium) {
                    instantCatch();
                } else {
                    contact->SetEnabled(false);
                    const engine::Vec2 deeper = offset + engine::Vec2(std::cos(g.vAngle), std::sin(g.vAngle)) * 50.0f;
                    if (H->boss && H->shieldUp) {
                        bounceOffBoss(0.7f);
                        P.bulletHit();
                        H->weaponHitAtPosition(deeper, bullet, 0);
                        P.bulletHitFirstObject();
                        break;
                    }
                    H->weaponHitAtPosition(H->boss ? deeper : offset, bullet, 0);
                    setAngularVelocity(body, body->GetAngularVelocity() + (2.0f * random01() - 1.0f) * 2.0f);
                }
                // Damage 0 would scale the speed to infinity.
                if (g.pxSpeed > 100 && P.remainingPower > 0 && P.damage > 0) {
                    b2Vec2 v = (P.remainingPower / P.damage) * body->GetLinearVelocity();
                    if (kPixelsPerMeter * v.Length() < 100.0f) v = 100.0f * kMetersPerPixel * direction(bodyAngle);
                    setVelocity(body, v);
                }
                P.bulletHitFirstObject();
            } else if (frontal && ((g.pxSpeed > 100 && aligned) || (g.pxSpeed > 50 && g.skew < 20)) &&
                       P.remainingPower > 0) {
                if (H->plutonium) {
                    instantCatch();
                } else {
                    H->weaponHitAtPosition(offset + engine::Vec2(std::cos(g.vAngle), std::sin(g.vAngle)) * 8.0f, bullet,
                                           1);
                }
                P.bulletHitFirstObject();
            } else {
                H->weaponHitAtPosition(offset, bullet, 2);
                P.bulletHitFirstObject();
            }
        } else if (P.type == EquipmentIdTeslaGun) {
            contact->SetEnabled(false);
            if (!H->_isImmobilized && !H->_isHarpooned) H->bulletHitAtPosition(offset, bullet);
            if (!P.fromTeslaTrap) GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdTeslaGun);
        } else {
            H->bulletHitAtPosition(offset, bullet);
        }
        break;
    }

    case Other::Hazard: {
        auto hazard = hold<LevelHazard>(other);
        auto bounceOff = [&] {
            P.bulletHitFirstObject();
            P.bounceFromSurface();
            const float rebound = 0.5f * g.speed;
            setVelocity(body, rebound * mirrored + 3.0f * away(hazard->position(), P.position()));
            if (rebound < 10.0f) P.bulletHit();
        };
        if (P.type == EquipmentIdBossHarpoon || tranquilizer) {
            if (hazard->kind == LevelHazard::PigBoss) {
                if (P.damage > 0) {
                    hazard->gotHitByHarpoonAtWorldPosition(Box2dHelper::toPixels(centre));
                    hazard->hazardScared();
                    P.missed = true;
                    bounceOff();
                }
            } else {
                killHazard(*hazard);
                P.missed = true;
                P.bulletHit();
                setVelocity(body, 0.3f * body->GetLinearVelocity());
            }
        } else if (P.harpoon) {
            const bool carrier =
                (hazard->kind == LevelHazard::Shark || hazard->kind == LevelHazard::Wolf) && hazard->hasZombieOnBack();
            if (!carrier) {
                contact->SetEnabled(false);
                if (!P.ropeDropped) killHazard(*hazard);
            } else if (!P.ropeDropped) {
                killHazard(*hazard);
                bounceOff();
            }
        } else if (P.type == EquipmentIdTeslaGun) {
            killHazard(*hazard);
            hazard->electrocuted = true;
            hazard->electrocutedMark = true;
            if (level) {
                for (const auto& listed : level->hazards) {
                    if (listed.get() == hazard.get()) {
                        P.addElectrocuteTarget(listed);
                        break;
                    }
                }
            }
            contact->SetEnabled(false);
            P.bulletHit();
            if (!P.fromTeslaTrap) GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdTeslaGun);
        } else if (P.type == EquipmentIdFreezerGun) {
            killHazard(*hazard);
            P.missed = true;
            P.bulletHit();
            play(kFreezerMissSound, 0.7f, P.position());
            setVelocity(body, 0.3f * body->GetLinearVelocity());
        }
        break;
    }

    case Other::Board: {
        if (!P.harpoon) {
            if (P.type == EquipmentIdTeslaGun || P.type == EquipmentIdFreezerGun) {
                contact->SetEnabled(false);
            } else if (tranquilizer) {
                P.missed = true;
                P.bulletHit();
            }
        } else if (!P.ropeDropped && !P.hitFirstObject) {
            hold<Surfboard>(other)->hitWithHarpoon();
            sparkles(P.position(), g.n);
            if (auto front = FrontGraphicsHolder::sharedHolder()) {
                front->addSurfboardHitAnimationToPoint(P.position() +
                                                       engine::Vec2(std::cos(bodyAngle), std::sin(bodyAngle)) * 15.0f);
            }
            P.bulletHitFirstObject();
            play(kRockSound, 0.7f, P.position());
            setVelocity(body, 0.7f * g.speed * mirrored);
        }
        break;
    }

    case Other::Breakable: {
        if (!P.harpoon) {
            if (tranquilizer || P.type == EquipmentIdFreezerGun) {
                P.missed = true;
                P.bulletHit();
                if (P.type == EquipmentIdFreezerGun) play(kFreezerMissSound, 0.7f, P.position());
            }
        } else if (!P.ropeDropped) {
            P.bulletHit();
            setVelocity(body, 0.01f * body->GetLinearVelocity());
            auto object = hold<BreakableSpawnObject>(other);
            object->hit = 1;
            object->state = BreakableSpawnObject::kStateBreakRequested;
        }
        break;
    }

    case Other::Bubble: {
        auto bubble = hold<ZombieBubble>(other);
        if (bubble->popped) break;
        bubble->popBubble();
        const b2Vec2 phi = away(P.position(), bubble->position());
        if (P.harpoon) {
            P.bounceFromSurface();
            setVelocity(body, 0.2f * g.v + 120.0f * phi);
        } else if (P.type == EquipmentIdFreezerGun || tranquilizer) {
            if (P.type == EquipmentIdFreezerGun) play(kFreezerMissSound, 0.7f, P.position());
            P.missed = true;
            setVelocity(body, 0.2f * g.v + 30.0f * phi);
            setAngularVelocity(body, body->GetAngularVelocity() * 0.4f);
            P.bulletHit();
        } else {
            P.bulletHit();
        }
        break;
    }

    case Other::None: {
        if (!P.harpoon) {
            if (tranquilizer || P.type == EquipmentIdFreezerGun) {
                P.missed = true;
                P.bulletHit();
                if (P.type == EquipmentIdFreezerGun) play(kFreezerMissSound, 0.7f, P.position());
            }
        } else if (g.speed < 20.0f && !P.ropeDropped) {
            P.bulletHit();
            setVelocity(body, 0.01f * body->GetLinearVelocity());
        }
        break;
    }
    }
}
