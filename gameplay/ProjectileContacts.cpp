// The projectile half of the contact listener: what a projectile does when it starts touching something, one rule
// per kind of target.

#include "gameplay/ContactListener.h"

#include "app/Allocators.h"
#include "app/SoundPlayer.h"
#include "content/EquipmentIds.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/ContactDetail.h"
#include "gameplay/QueryCallbackForNet.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/CustomObstacle.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
#include "levels/LevelHazard.h"
#include "levels/LevelObject.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"
#include "weapons/BulletHitData.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBubble.h"

#include <algorithm>
#include <cmath>

using namespace contact_detail;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kPi = 3.14159265358979f;

// Shot speeds, px/s: deep hits and sticking in soil (and wider alignment on actors) from the first; wider
// alignment on surfaces above the second; shallow hits above the third, which is also the least speed a shot
// keeps after a deep hit; shallow hits of a shot flying nose first above the fourth.
constexpr float kDeepShotPxPerSecond = 500.0f;
constexpr float kFastShotPxPerSecond = 700.0f;
constexpr float kMovingShotPxPerSecond = 100.0f;
constexpr float kCreepingShotPxPerSecond = 50.0f;
// Shot speeds, m/s: above the first a shot glances off soil and rock, at or below it hits on wood and rock show
// (and a harpoon stops on an unknown body); a rebound slower than the second ends the shot.
constexpr float kGlancingSpeed = 20.0f;
constexpr float kReboundEndSpeed = 10.0f;
// Push away from an armoured actor or a hazard added to a rebound, m/s.
constexpr float kAwayPushSpeed = 3.0f;
// Push off a popped bubble, m/s: harpoons, then darts and freezer shots.
constexpr float kBubbleHarpoonPush = 120.0f;
constexpr float kBubbleDartPush = 30.0f;

// Skew (degrees between the flight and the nose) up to which a shot counts as aligned: against actors when fast and
// otherwise, against anything else when very fast and otherwise; nose first below the last.
constexpr int kAlignedOnActorFastSkewDegrees = 89;
constexpr int kAlignedOnActorSkewDegrees = 80;
constexpr int kAlignedFastSkewDegrees = 60;
constexpr int kAlignedSkewDegrees = 45;
constexpr int kNoseFirstSkewDegrees = 20;
// Approach (degrees between the surface normal and the flight) from which a hit counts as steep; the boss harpoon's.
constexpr int kSteepApproachDegrees = 118;
constexpr int kBossSteepApproachDegrees = 110;

// Frames of flight (ratio units) during which every hit counts as frontal and, on actors, aligned.
constexpr float kFreshShotFrames = 10.0f;
// Pixels: a touch this far behind the centre is a rear hit; a stuck shot sits this deep; a deep and a shallow hit
// land this far along the flight; a board's hit animation sits this far along the nose.
constexpr float kRearHitPx = 2.0f;
constexpr float kStickDepthPx = 10.0f;
constexpr float kDeepHitPx = 50.0f;
constexpr float kShallowHitPx = 8.0f;
constexpr float kBoardHitPx = 15.0f;

// Speed kept: on rebounds off rock, armour and boards; off hazards; in soil or wood from behind; after a hazard
// kill; when stopped dead; off a bubble; of a dart or freezer shot off rock (at least the rebound end speed).
constexpr float kReboundFactor = 0.7f;
constexpr float kHazardReboundFactor = 0.5f;
constexpr float kSlowDownFactor = 0.5f;
constexpr float kHazardSlowFactor = 0.3f;
constexpr float kStopFactor = 0.01f;
constexpr float kBubbleKeepFactor = 0.2f;
constexpr float kDartOffRockFactor = 0.3f;
constexpr float kBubbleSpinKept = 0.4f;
// Spins given, rad/s: from behind into wood (up to), a dart off rock (either way), a deep hit (either way).
constexpr float kWoodRearSpin = 10.0f;
constexpr float kDartOffRockSpin = 20.0f;
constexpr float kDeepHitSpin = 2.0f;
// Friction of a shot slowed down in soil.
constexpr float kSoilFriction = 0.98f;

// The box a net shot takes zombies from, half size in metres (100 px), and what a netted zombie's hit records.
constexpr float kNetReach = 3.125f;
constexpr float kNetStrengthMin = 1.3f;
constexpr float kNetStrengthMax = 3.0f;
constexpr int kNetSpriteZ = 12;

constexpr float kMissVolume = 0.7f;
constexpr float kBoardVolume = 0.7f;
const char* const kFreezerMissSound = "freezer_gun_miss.aifc";
const char* const kRockSound = "wpn_harpoon_hit_rock_01.aifc";
const char* const kTreeSound = "wpn_harpoon_hit_tree_01.aifc";
const char* const kWoodArmorSound = "wpn_harpoon_hit_armor_wood.aifc";
const char* const kMetalArmorSound = "wpn_harpoon_hit_armor_metal.aifc";

// Whole degrees 0..359 of an angle in radians.
int wholeDegrees(float radians) {
    int k = static_cast<int>(radians * kDegreesPerRadian) % 360;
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

engine::Vec2 along(float radians, float pixels) {
    return engine::Vec2(std::cos(radians), std::sin(radians)) * pixels;
}

// The unit vector of the direction from one pixel point to another.
b2Vec2 away(const engine::Vec2& from, const engine::Vec2& to) {
    return direction(std::atan2(to.y - from.y, to.x - from.x));
}

void play(const char* file, float volume, const engine::Vec2& position) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume, position);
}

void sparkles(const engine::Vec2& at, float angle) {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addSparklesAtPosition(at, angle);
}

void killHazard(LevelHazard& hazard) {
    if (!hazard._killed) hazard.playDeathSound();
    hazard._killed = true;
}

// Milliseconds of frame time: the hunt replays the same way whatever the wall clock does.
double frameMilliseconds() {
    return static_cast<double>(static_cast<int64_t>(engine::Director::shared().time() * 1000.0));
}

bool isTranquilizer(int type) {
    return type == EquipmentIdTranquilizer || type == EquipmentIdBossTranquilizer;
}

// One projectile contact: the projectile and the geometry of the touch, measured once.
struct Shot {
    b2Contact* contact = nullptr;
    const std::shared_ptr<Bullet>* bullet = nullptr;
    Bullet* projectile = nullptr;
    b2Body* body = nullptr;
    // Actors to take out of play once the step is over.
    std::vector<std::shared_ptr<Actor>>* removals = nullptr;

    b2Vec2 p;              // touch point, metres
    engine::Vec2 hp;       // touch point, pixels
    float n = 0;           // normal angle, radians
    float nd = 0;          // normal angle, degrees
    b2Vec2 v;              // velocity, m/s
    float speed = 0;       // m/s
    float pxSpeed = 0;     // px/s
    float vAngle = 0;      // radians
    int approach = 0;      // degrees between normal and velocity
    int skew = 0;          // degrees between velocity and nose
    float bodyAngle = 0;   // radians
    b2Vec2 centre;         // body position, metres
    b2Vec2 mirrored;       // unit velocity direction mirrored about the normal
    float effectAngle = 0; // degrees
    bool rear = false;
    bool frontal = true;
    bool aligned = false;
    bool steep = false;

    Bullet& P() const { return *projectile; }
    const std::shared_ptr<Bullet>& shared() const { return *bullet; }
    int type() const { return projectile->_weaponId; }
    bool tranquilizer() const { return isTranquilizer(projectile->_weaponId); }
    void velocity(const b2Vec2& value) const { setVelocity(body, value); }
    void scaleVelocity(float factor) const { setVelocity(body, factor * body->GetLinearVelocity()); }
    void spin(float omega) const { setAngularVelocity(body, omega); }
    // The mirrored flight at a speed (m/s) plus a push away from a point (pixels).
    void rebound(float reboundSpeed, const engine::Vec2& from) const {
        velocity(reboundSpeed * mirrored + kAwayPushSpeed * away(from, projectile->position()));
    }
    void effect(const engine::Vec2& at) const {
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->bulletHit(0, shared(), at, effectAngle, nullptr);
    }
    void missSound() const { play(kFreezerMissSound, kMissVolume, projectile->position()); }
};

void measure(Shot& s, bool onActor) {
    Bullet& P = s.P();
    b2Contact* contact = s.contact;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Sensor contacts have no points: the projectile's own position stands in.
    s.p = contact->GetManifold()->pointCount > 0 ? world.points[0] : s.body->GetPosition();
    s.hp = Box2dHelper::toPixels(s.p);
    const b2Vec2 localNormal = contact->GetManifold()->localNormal;
    s.n = std::atan2(localNormal.y, localNormal.x);
    s.nd = s.n * kDegreesPerRadian;
    s.v = s.body->GetLinearVelocity();
    s.speed = s.v.Length();
    s.pxSpeed = kPixelsPerMeter * s.speed;
    s.vAngle = std::atan2(s.v.y, s.v.x);
    const int vDeg = wholeDegrees(s.vAngle);
    s.bodyAngle = s.body->GetAngle();
    const int bDeg = wholeDegrees(s.bodyAngle);
    s.approach = fold((static_cast<int>(s.nd) + 180 - vDeg) % 360);
    s.skew = fold((vDeg + 180 - bDeg) % 360);
    s.mirrored = direction(2.0f * s.n - s.vAngle - kPi);
    s.centre = s.body->GetPosition();
    const float ahead = (s.p.x - s.centre.x) * std::cos(s.bodyAngle) + (s.p.y - s.centre.y) * std::sin(s.bodyAngle);
    s.rear = ahead * kPixelsPerMeter < -kRearHitPx;
    s.effectAngle = -s.nd;
    s.frontal = !(s.rear && P._framesAlive >= kFreshShotFrames);
    if (onActor) {
        s.aligned = (s.pxSpeed > kDeepShotPxPerSecond ? s.skew <= kAlignedOnActorFastSkewDegrees
                                                      : s.skew <= kAlignedOnActorSkewDegrees) ||
                    P._framesAlive < kFreshShotFrames;
        s.steep = true;
    } else {
        s.aligned =
            s.pxSpeed > kFastShotPxPerSecond ? s.skew <= kAlignedFastSkewDegrees : s.skew <= kAlignedSkewDegrees;
        s.steep =
            s.approach >= (P._weaponId == EquipmentIdBossHarpoon ? kBossSteepApproachDegrees : kSteepApproachDegrees);
    }
}

// Darts and freezer shots end on whatever they touch that is no surface, actor or hazard.
void dartOrFreezerMiss(const Shot& s) {
    if (!s.tranquilizer() && s.type() != EquipmentIdFreezerGun) return;
    s.P()._missed = true;
    s.P().bulletHit();
    if (s.type() == EquipmentIdFreezerGun) s.missSound();
}

// --- Ground, wood, rock, metal and obstacles -------------------------------------------------------------------

// The hunt's step welds the shot where it went in (px).
void stickInSurface(Bullet& P, const engine::Vec2& at) {
    P._groundHit = P._stuckInSurface = true;
    P._stuckPoint = at;
}

void hitWood(const Shot& s) {
    Bullet& P = s.P();
    bool show = s.speed <= kGlancingSpeed;
    if (s.aligned && s.frontal && s.steep) {
        P._stuck = true;
        stickInSurface(P, s.hp + along(s.bodyAngle, kStickDepthPx));
        play(kTreeSound, 1.0f, P.position());
        show = true;
    } else if (s.frontal) {
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addWoodSplintersAtPosition(s.hp, s.n);
    } else {
        s.scaleVelocity(kSlowDownFactor);
        s.spin(kWoodRearSpin * random01());
        show = true;
    }
    if (show) s.effect(s.hp + along(s.bodyAngle, kStickDepthPx));
}

void hitSoil(const Shot& s) {
    Bullet& P = s.P();
    bool keep = true;
    if (s.pxSpeed >= kDeepShotPxPerSecond && s.frontal && s.aligned) {
        keep = false;
    } else {
        P._lastSurfaceMaterial = LevelMaterialGround;
    }
    if (!s.steep) {
        P._lastSurfaceMaterial = LevelMaterialGround;
        if (s.speed > kGlancingSpeed) {
            s.velocity(s.mirrored);
            P.bulletHitFirstObject();
        }
        keep = true;
    }
    if (keep) {
        s.scaleVelocity(kSlowDownFactor);
        Box2dHelper::changeBodyFriction(s.body, kSoilFriction);
    }
    engine::Vec2 at = s.hp;
    if (!keep && P._lastSurfaceMaterial == LevelMaterialGround) {
        P._stuck = true;
        at = at + along(s.bodyAngle, kStickDepthPx);
        stickInSurface(P, at);
    }
    s.effect(at);
}

void hitHardSurface(const Shot& s) {
    Bullet& P = s.P();
    if (s.tranquilizer() || s.type() == EquipmentIdFreezerGun) {
        s.velocity(std::max(kDartOffRockFactor * s.speed, kReboundEndSpeed) * s.mirrored);
        s.spin((2.0f * random01() - 1.0f) * kDartOffRockSpin);
        P._missed = true;
        P.bulletHit();
        if (s.type() == EquipmentIdFreezerGun) s.missSound();
        return;
    }
    P._stuck = false;
    play(kRockSound, 1.0f, P.position());
    if (s.speed <= kGlancingSpeed) {
        s.effect(s.hp);
    } else {
        P.bulletHitFirstObject();
        s.velocity(kReboundFactor * s.speed * s.mirrored);
        sparkles(P.position(), s.n);
    }
}

void hitSurface(const Shot& s, int material) {
    Bullet& P = s.P();
    P._lastSurfaceMaterial = material;
    const bool soft = material == LevelMaterialNone || material == LevelMaterialGround || material == LevelMaterialWood;
    if (s.type() == EquipmentIdTeslaGun) {
        P.bulletHit();
    } else if (soft && s.type() == EquipmentIdFreezerGun) {
        s.missSound();
        P._missed = true;
        P.bulletHit();
    } else if (soft && s.tranquilizer()) {
        P._missed = true;
        P._stuck = true;
        P._stuckAngle = s.bodyAngle;
        P.bulletHit();
    } else if (material == LevelMaterialWood) {
        hitWood(s);
    } else if (material == LevelMaterialNone || material == LevelMaterialGround) {
        hitSoil(s);
    } else if (material == LevelMaterialRock || material == LevelMaterialMetal) {
        hitHardSurface(s);
    }
}

// --- Actors ------------------------------------------------------------------------------------------------------

void netActors(const Shot& s, const BodyTable& bodies, const engine::Vec2& offset) {
    Bullet& P = s.P();
    QueryCallbackForNet query(bodies);
    b2AABB box;
    box.lowerBound = s.centre - b2Vec2(kNetReach, kNetReach);
    box.upperBound = s.centre + b2Vec2(kNetReach, kNetReach);
    Box2dHelper::queryAABB(s.body->GetWorld(), &query, box);
    std::vector<std::shared_ptr<Actor>> caught;
    const float rotation = -P.rotation() * kPi / 180.0f;
    const float strength = std::min(std::max(s.speed, kNetStrengthMin), kNetStrengthMax);
    for (const auto& part : query.bodyParts) {
        auto A = part->getOwner();
        if (!A || A->_isImmobilized || A->_isDead || A->_isHarpooned || A->_team == kPlayerTeam) continue;
        caught.push_back(A);
        if (P._netHitsLeft > 0) {
            A->_isImmobilized = true;
            A->caughtByEquipment = P._weaponId;
            A->recentBulletHits.push_back(BulletHitData::createWithPosition(
                offset, b2Vec2(std::cos(rotation), std::sin(rotation)), strength, frameMilliseconds()));
        }
        --P._netHitsLeft;
    }
    P.bulletHit();
    if (caught.empty()) return;
    P._netDelivered = true;
    Actor& first = *caught.front();
    first.linkedEquipment = true;
    auto sprite = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::createWithFrameName("net_frame_1.png"));
    if (sprite) {
        sprite->setScale(P.scaleX(), P.scaleY());
        sprite->setRotation(P.rotation());
        sprite->setPosition(P.position());
        if (first.parent()) first.parent()->addChild(sprite.get(), kNetSpriteZ);
        first.netSprite = sprite;
    }
    if (caught.size() >= 2) first.companions.assign(caught.begin(), caught.end());
}

void catchInstantly(const Shot& s, Humanoid& H, bool above) {
    if (above) H.wasHitToHead();
    H.instantlyCaught = true;
    H.caughtByEquipment = s.type();
    if (s.removals) s.removals->push_back(H.shared_from_this());
    s.contact->SetEnabled(false);
    s.P()._damageLeft -= 1;
}

// Armour that takes the hit: sparkles, a sound, and a rebound unless the armour broke and power is left.
void harpoonOnArmour(const Shot& s, Humanoid& H, bool permanent) {
    Bullet& P = s.P();
    sparkles(P.position(), s.n);
    P.bulletHitFirstObject();
    const int armour = H.armorType;
    const bool wood = armour == 1 || armour == 3 || armour == 5 || armour == 7 || armour == 9;
    play(permanent ? kRockSound : (wood ? kWoodArmorSound : kMetalArmorSound), 1.0f, P.position());
    if (H._armorHitPoints <= 0 && !permanent && P._damageLeft > 0) return;
    const float rebound = kReboundFactor * s.speed;
    if (!permanent) {
        s.velocity(rebound * s.mirrored);
        return;
    }
    P.bounceFromSurface();
    s.rebound(rebound, H.position());
    if (rebound < kReboundEndSpeed) P.bulletHit();
}

void harpoonDeep(const Shot& s, Humanoid& H, const engine::Vec2& offset, bool above) {
    Bullet& P = s.P();
    if (H.plutonium) {
        catchInstantly(s, H, above);
    } else {
        s.contact->SetEnabled(false);
        const engine::Vec2 deeper = offset + along(s.vAngle, kDeepHitPx);
        if (H.boss && H.shieldUp) {
            P.bounceFromSurface();
            s.rebound(kReboundFactor * s.speed, H.position());
            P.bulletHit();
            H.weaponHitAtPosition(deeper, s.shared(), 0);
            P.bulletHitFirstObject();
            return;
        }
        H.weaponHitAtPosition(H.boss ? deeper : offset, s.shared(), 0);
        s.spin(s.body->GetAngularVelocity() + (2.0f * random01() - 1.0f) * kDeepHitSpin);
    }
    // Damage 0 would scale the speed to infinity.
    if (s.pxSpeed > kMovingShotPxPerSecond && P._damageLeft > 0 && P._damage > 0) {
        b2Vec2 v = (P._damageLeft / P._damage) * s.body->GetLinearVelocity();
        if (kPixelsPerMeter * v.Length() < kMovingShotPxPerSecond) {
            v = kMovingShotPxPerSecond * kMetersPerPixel * direction(s.bodyAngle);
        }
        s.velocity(v);
    }
    P.bulletHitFirstObject();
}

void harpoonOnActor(const Shot& s, Humanoid& H, const engine::Vec2& offset) {
    Bullet& P = s.P();
    const bool above = offset.y > H._headHeight;
    const bool permanent = (H._hasHelmet && above) || (H._hasBodyArmor && !above);
    if (permanent) H.wasShotOnPermanentArmorWithWeapon(s.shared());
    bool armourHit = permanent;
    if (H._wearsArmor && (permanent || P._damageLeft > 0)) {
        if (!permanent) H.wasHitOnArmorWithBullet(s.shared());
        armourHit = true;
    }

    if (armourHit) {
        harpoonOnArmour(s, H, permanent);
    } else if (s.pxSpeed >= kDeepShotPxPerSecond && s.frontal && s.aligned &&
               P._ropePiecesInUse < P._ropePieceLimit - 1 && P._damageLeft > 0) {
        harpoonDeep(s, H, offset, above);
    } else if (s.frontal &&
               ((s.pxSpeed > kMovingShotPxPerSecond && s.aligned) ||
                (s.pxSpeed > kCreepingShotPxPerSecond && s.skew < kNoseFirstSkewDegrees)) &&
               P._damageLeft > 0) {
        if (H.plutonium) {
            catchInstantly(s, H, above);
        } else {
            H.weaponHitAtPosition(offset + along(s.vAngle, kShallowHitPx), s.shared(), 1);
        }
        P.bulletHitFirstObject();
    } else {
        H.weaponHitAtPosition(offset, s.shared(), 2);
        P.bulletHitFirstObject();
    }
}

void hitActor(const Shot& s, const BodyTable& bodies, Humanoid& H) {
    Bullet& P = s.P();
    const engine::Vec2 offset = s.hp - H.position();
    if (P._net) {
        netActors(s, bodies, offset);
    } else if (P._harpoonKind) {
        harpoonOnActor(s, H, offset);
    } else if (P._weaponId == EquipmentIdTeslaGun) {
        s.contact->SetEnabled(false);
        if (!H._isImmobilized && !H._isHarpooned) H.bulletHitAtPosition(offset, s.shared());
        if (!P._fromTeslaTrap) GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdTeslaGun);
    } else {
        H.bulletHitAtPosition(offset, s.shared());
    }
}

// --- Hazards, boards, breakables, bubbles, the rest --------------------------------------------------------------

void hitHazard(const Shot& s, LevelHazard& hazard, const Level* level) {
    Bullet& P = s.P();
    auto bounceOff = [&] {
        P.bulletHitFirstObject();
        P.bounceFromSurface();
        const float rebound = kHazardReboundFactor * s.speed;
        s.rebound(rebound, hazard.position());
        if (rebound < kReboundEndSpeed) P.bulletHit();
    };
    if (P._weaponId == EquipmentIdBossHarpoon || s.tranquilizer()) {
        if (hazard._type == PigBoss) {
            if (P._damage > 0) {
                hazard.gotHitByHarpoonAtWorldPosition(Box2dHelper::toPixels(s.centre));
                hazard.hazardScared();
                P._missed = true;
                bounceOff();
            }
        } else {
            killHazard(hazard);
            P._missed = true;
            P.bulletHit();
            s.scaleVelocity(kHazardSlowFactor);
        }
    } else if (P._harpoonKind) {
        const bool carrier =
            (hazard._type == Shark || hazard._type == Wolf) && hazard.hasZombieOnBack();
        if (!carrier) {
            s.contact->SetEnabled(false);
            if (!P._ropeDropped) killHazard(hazard);
        } else if (!P._ropeDropped) {
            killHazard(hazard);
            bounceOff();
        }
    } else if (P._weaponId == EquipmentIdTeslaGun) {
        killHazard(hazard);
        hazard._electrocuted = true;
        if (level) {
            for (const auto& listed : level->_hazards) {
                if (listed.get() == &hazard) {
                    P.addElectrocuteTarget(listed);
                    break;
                }
            }
        }
        s.contact->SetEnabled(false);
        P.bulletHit();
        if (!P._fromTeslaTrap) GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdTeslaGun);
    } else if (P._weaponId == EquipmentIdFreezerGun) {
        killHazard(hazard);
        P._missed = true;
        P.bulletHit();
        s.missSound();
        s.scaleVelocity(kHazardSlowFactor);
    }
}

void hitBoard(const Shot& s, Surfboard& board) {
    Bullet& P = s.P();
    if (!P._harpoonKind) {
        if (P._weaponId == EquipmentIdTeslaGun || P._weaponId == EquipmentIdFreezerGun) {
            s.contact->SetEnabled(false);
        } else if (s.tranquilizer()) {
            P._missed = true;
            P.bulletHit();
        }
        return;
    }
    if (P._ropeDropped || P._firstHitDone) return;
    board.hitWithHarpoon();
    sparkles(P.position(), s.n);
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        front->addSurfboardHitAnimationToPoint(P.position() + along(s.bodyAngle, kBoardHitPx));
    }
    P.bulletHitFirstObject();
    play(kRockSound, kBoardVolume, P.position());
    s.velocity(kReboundFactor * s.speed * s.mirrored);
}

void hitBreakable(const Shot& s, BreakableSpawnObject& object) {
    Bullet& P = s.P();
    if (!P._harpoonKind) {
        dartOrFreezerMiss(s);
    } else if (!P._ropeDropped) {
        P.bulletHit();
        s.scaleVelocity(kStopFactor);
        // Carried out by the scene after the step, never inside it; an empty object has nothing to let out.
        if (!object._isBroken && !object._zombiesInside.empty()) {
            object._breakRequested = true;
            object._breakReason = BreakableSpawnObject::BreakReasonHit;
        }
    }
}

// A level object takes the bullet's whole damage and a push along its flight; the effect ends the bullet's hit.
void hitLevelObject(const Shot& s, LevelObject& object) {
    Bullet& P = s.P();
    b2Vec2 heading = s.v;
    heading.Normalize();
    object.applyDamage(static_cast<int32_t>(P._damage), false, Box2dHelper::toMeters(P.position()), 1, heading);
    s.effect(P.position());
}

void hitBubble(const Shot& s, ZombieBubble& bubble) {
    Bullet& P = s.P();
    if (bubble._isPopped) return;
    bubble.popBubble();
    const b2Vec2 phi = away(P.position(), bubble.position());
    if (P._harpoonKind) {
        P.bounceFromSurface();
        s.velocity(kBubbleKeepFactor * s.v + kBubbleHarpoonPush * phi);
    } else if (P._weaponId == EquipmentIdFreezerGun || s.tranquilizer()) {
        if (P._weaponId == EquipmentIdFreezerGun) s.missSound();
        P._missed = true;
        s.velocity(kBubbleKeepFactor * s.v + kBubbleDartPush * phi);
        s.spin(s.body->GetAngularVelocity() * kBubbleSpinKept);
        P.bulletHit();
    } else {
        P.bulletHit();
    }
}

void hitUnknown(const Shot& s) {
    Bullet& P = s.P();
    if (!P._harpoonKind) {
        dartOrFreezerMiss(s);
    } else if (s.speed < kGlancingSpeed && !P._ropeDropped) {
        P.bulletHit();
        s.scaleVelocity(kStopFactor);
    }
}

// The material of a level or obstacle fixture; none for a fixture without a record.
const LevelFixtureData* fixtureData(b2Fixture* fixture) {
    return reinterpret_cast<const LevelFixtureData*>(fixture->GetUserData().pointer);
}

} // namespace

void ContactListener::projectileContact(b2Contact* contact, const Side& bulletSide, const Side& other) {
    const std::shared_ptr<Bullet> bullet = _bodies.hold<Bullet>(bulletSide.handle);
    const BodyKind kind = other.handle.kind;

    int material = LevelMaterialNone;
    std::shared_ptr<Humanoid> H;
    if (kind == BodyKind::Level) {
        if (const LevelFixtureData* data = fixtureData(other.fixture)) material = data->_materialType;
    } else if (kind == BodyKind::ActorBodyPart) {
        H = humanoidOf(_bodies, other.handle);
    } else if (kind == BodyKind::CustomObstacle) {
        const LevelFixtureData* data = fixtureData(other.fixture);
        // Only an obstacle's material fixtures count.
        if (!data) return;
        material = data->_materialType;
    }

    // Projectiles pass through actors already held.
    if (H && (H->_isHarpooned || H->_isImmobilized)) {
        contact->SetEnabled(false);
        return;
    }
    Bullet& P = *bullet;
    if (P._spent) return;

    Shot s;
    s.contact = contact;
    s.bullet = &bullet;
    s.projectile = &P;
    s.body = bulletSide.fixture->GetBody();
    s.removals = &_instantRemovals;
    measure(s, H != nullptr);
    P.setPosition(s.hp);
    if (!s.frontal && P._weaponId == EquipmentIdBossHarpoon) {
        P.bulletHit();
        return;
    }

    switch (kind) {
    case BodyKind::Level:
    case BodyKind::CustomObstacle:
        hitSurface(s, material);
        break;
    case BodyKind::LevelHazard:
        hitHazard(s, *_bodies.find<LevelHazard>(other.handle), level.get());
        break;
    case BodyKind::Surfboard:
        hitBoard(s, *_bodies.find<Surfboard>(other.handle));
        break;
    case BodyKind::BreakableSpawnObject:
        hitBreakable(s, *_bodies.find<BreakableSpawnObject>(other.handle));
        break;
    case BodyKind::ZombieBubble:
        hitBubble(s, *_bodies.find<ZombieBubble>(other.handle));
        break;
    case BodyKind::LevelObject:
        hitLevelObject(s, *_bodies.find<LevelObject>(other.handle));
        break;
    default:
        if (H) {
            hitActor(s, _bodies, *H);
        } else {
            hitUnknown(s);
        }
        break;
    }
}
