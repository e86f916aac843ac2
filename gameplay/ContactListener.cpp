#include "gameplay/ContactListener.h"

#include "actors/Player.h"
#include "app/SoundPlayer.h"
#include "content/EquipmentIds.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/ContactDetail.h"
#include "levels/Level.h"
#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/CapturingNetSensor.h"
#include "weapons/GraphicItem.h"
#include "weapons/Surfboard.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/Trap.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"
#include "weapons/TrapPart.h"
#include "weapons/ZombieBalloon.h"
#include "weapons/ZombieBubble.h"

#include <cmath>

using namespace contact_detail;

namespace {
constexpr float kBubbleBounceSpeed = 12.0f;    // m/s
constexpr float kThrownWeaponStunSpeed = 3.0f; // m/s

// A jaw trap jumps off what springs it.
void hop(b2Body* body) {
    const float r1 = random01();
    const float r2 = random01();
    const b2Vec2 v = body->GetLinearVelocity();
    setVelocity(body, b2Vec2(v.x + (2.0f * r1 - 1.0f) * 5.0f, v.y + 10.0f + 10.0f * r2));
}
} // namespace

void ContactListener::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    engine::Node* a = nodeOf(fixtureA);
    engine::Node* b = nodeOf(fixtureB);
    if (!a || !b) return;

    if (auto bullet = hold<Bullet>(b)) {
        projectileContact(contact, bullet, fixtureB, a, fixtureA);
    } else if (auto bulletA = hold<Bullet>(a)) {
        projectileContact(contact, bulletA, fixtureA, b, fixtureB);
    } else if (dynamic_cast<Trap*>(a)) {
        trapContact(a, fixtureA, b);
    } else if (dynamic_cast<Trap*>(b)) {
        trapContact(b, fixtureB, a);
    } else if (dynamic_cast<CapturingNetSensor*>(a)) {
        netSensorContact(a, fixtureA, b);
    } else if (dynamic_cast<CapturingNetSensor*>(b)) {
        netSensorContact(b, fixtureB, a);
    } else if (dynamic_cast<ThrownZombieWeapon*>(a)) {
        thrownWeaponContact(a, fixtureA, b);
    } else if (dynamic_cast<ThrownZombieWeapon*>(b)) {
        thrownWeaponContact(b, fixtureB, a);
    } else if (dynamic_cast<ZombieBubble*>(a)) {
        bubbleContact(a, b);
    } else if (dynamic_cast<ZombieBubble*>(b)) {
        bubbleContact(b, a);
    }
}

void ContactListener::trapContact(engine::Node* trapNode, b2Fixture* trapFixture, engine::Node* other) {
    auto trap = hold<Trap>(trapNode);
    b2Body* trapBody = trap->body ? trap->body : trapFixture->GetBody();

    if (auto bubble = hold<ZombieBubble>(other)) {
        trap->addForceFromPoint(7.0f, bubble->position());
        bubble->popBubble();
    }
    if (!trap->isTriggeringFixture(trapFixture) || !trap->isTrapFullyOpened() || !trap->armed) return;

    if (auto humanoid = humanoidOf(other)) {
        if (dynamic_cast<Player*>(humanoid.get())) {
            if (trap->equipmentId == EquipmentIdTeslaTrap) return;
            trap->trapTriggered();
            humanoid->_jumpPending = true;
            humanoid->jumping = false;
            humanoid->showJumpingAnimation();
            humanoid->jumpCounter = 10;
            return;
        }
        if (humanoid->_isHarpooned || humanoid->_isImmobilized || humanoid->_isDead || humanoid->outOfPlay) return;
        if (trap->holdingCatch) return;
        if (dynamic_cast<TrapNormal*>(trap.get())) {
            humanoid->_isImmobilized = true;
            humanoid->caughtByEquipment = trap->equipmentId;
            humanoid->linkedEquipment = true;
            humanoid->_catchingBody = trapBody;
            trap->catchZombiesToTrap({humanoid});
        } else if (dynamic_cast<TrapFlyingNormal*>(trap.get())) {
            trap->catchZombiesToTrap({humanoid});
        }
    } else if (dynamic_cast<Level*>(other)) {
        if (trap->equipmentId != EquipmentIdTrap) return;
        trap->trapTriggered();
        if (trapBody->GetLinearVelocity().y < 10.0f && trapBody->GetType() != b2_staticBody) hop(trapBody);
    } else if (dynamic_cast<TrapPart*>(other) || dynamic_cast<Trap*>(other)) {
        if (trap->equipmentId != EquipmentIdTrap) return;
        trap->trapTriggered();
        if (trapBody->GetLinearVelocity().y < 2.0f && trapBody->GetType() != b2_staticBody) hop(trapBody);
    } else if (auto hazard = hold<LevelHazard>(other)) {
        if (trap->equipmentId == EquipmentIdTeslaTrap) {
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_tesla_shock_1.ogg", 0.2f, trap->position());
        } else {
            trap->trapTriggered();
        }
        hazard->killed = true;
    }
}

void ContactListener::netSensorContact(engine::Node* sensorNode, b2Fixture* sensorFixture, engine::Node* other) {
    if (!sensorFixture->IsSensor()) return;
    auto net = static_cast<CapturingNetSensor*>(sensorNode)->net.lock();
    if (!net) return;
    if (auto humanoid = humanoidOf(other)) {
        if (humanoid->_isHarpooned || humanoid->_isImmobilized || humanoid->_isDead) return;
        if (humanoid->plutonium && humanoid->instantlyCaught) return;
        net->zombieCaught(humanoid);
    } else if (auto bubble = hold<ZombieBubble>(other)) {
        net->addForceFromPoint(0.0f, bubble->position());
        bubble->popBubble();
    }
}

void ContactListener::thrownWeaponContact(engine::Node* weaponNode, b2Fixture* weaponFixture, engine::Node* other) {
    auto* part = dynamic_cast<ActorBodyPart*>(other);
    if (!part) return;
    auto actor = part->getOwner();
    if (!actor || actor->_team != 1) return;
    auto weapon = hold<ThrownZombieWeapon>(weaponNode);
    if (weapon->hasHit || weapon->type == ThrownWeaponTypeDynamite) return;
    b2Body* body = weapon->body ? weapon->body : weaponFixture->GetBody();
    if (body->GetLinearVelocity().Length() > kThrownWeaponStunSpeed) actor->stunActor(StunReasonExplosion);
    weapon->hasHit = true;
}

void ContactListener::bubbleContact(engine::Node* bubbleNode, engine::Node* other) {
    auto bubble = hold<ZombieBubble>(bubbleNode);
    if (auto humanoid = humanoidOf(other)) {
        if (humanoid->_team != 1 || bubble->popped) return;
        const engine::Vec2 d = humanoid->position() - bubble->position();
        const float theta = std::atan2(d.y, d.x);
        humanoid->setSpeed(kBubbleBounceSpeed * b2Vec2(std::cos(theta), std::sin(theta)));
        humanoid->disableMovingForFrames(12);
        bubble->popBubble();
    } else if (dynamic_cast<TrapPart*>(other)) {
        bubble->popBubble();
    }
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    engine::Node* a = nodeOf(contact->GetFixtureA());
    engine::Node* b = nodeOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto bullet = hold<Bullet>(a);
    engine::Node* other = b;
    if (!bullet) {
        bullet = hold<Bullet>(b);
        other = a;
    }
    if (!bullet) return;
    if (auto balloon = hold<ZombieBalloon>(other)) {
        contact->SetEnabled(false);
        balloon->hitWithHarpoon();
    } else if (dynamic_cast<Surfboard*>(other) &&
               (bullet->type == EquipmentIdTeslaGun || bullet->type == EquipmentIdFreezerGun)) {
        contact->SetEnabled(false);
    }
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    engine::Node* a = nodeOf(fixtureA);
    engine::Node* b = nodeOf(fixtureB);
    if (!a && !b) return;

    std::shared_ptr<Humanoid> humanoid = a ? humanoidOf(a) : nullptr;
    b2Fixture* humanoidFixture = fixtureA;
    engine::Node* other = b;
    b2Fixture* otherFixture = fixtureB;
    if (!humanoid && b) {
        humanoid = humanoidOf(b);
        humanoidFixture = fixtureB;
        other = a;
        otherFixture = fixtureA;
    }

    if (humanoid) {
        if (other && dynamic_cast<Bullet*>(other)) return;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const int count = contact->GetManifold()->pointCount;
        b2Body* upper = humanoid->_torsoBody ? humanoid->_torsoBody : humanoidFixture->GetBody();
        const float depth = humanoid->groundContactDepth * kMetersPerPixel;
        for (int i = 0; i < count; ++i) {
            if (world.points[i].y - upper->GetPosition().y < depth) {
                humanoid->resetGroundLiftoffTimer();
                break;
            }
        }
        if (auto item = hold<GraphicItem>(other)) itemRule(contact, item.get(), otherFixture, false);
        return;
    }

    if (!a || !b) return;
    if (dynamic_cast<GraphicItem*>(a) && dynamic_cast<Level*>(b)) {
        itemRule(contact, hold<GraphicItem>(a).get(), fixtureA, true);
    } else if (dynamic_cast<GraphicItem*>(b) && dynamic_cast<Level*>(a)) {
        itemRule(contact, hold<GraphicItem>(b).get(), fixtureB, true);
    }
}

void ContactListener::itemRule(b2Contact* contact, GraphicItem* item, b2Fixture* itemFixture, bool onLevel) {
    b2Body* body = item->body ? item->body : itemFixture->GetBody();
    const b2Vec2 v = body->GetLinearVelocity();
    const float s = std::fabs(v.x) + std::fabs(v.y);
    const int count = contact->GetManifold()->pointCount;
    if (count == 0) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Vec2 centre = body->GetPosition();

    if (s > 3.0f && item->bounceFlag) {
        const b2Vec2 d = world.points[0] - centre;
        item->bounce(std::fabs(d.y) > std::fabs(d.x) ? 1 : 2);
    }
    if (!onLevel || s > 1.0f || std::fabs(body->GetAngularVelocity()) > 0.05f) return;
    for (int i = 0; i < count; ++i) {
        if (world.points[i].y - centre.y > 0.0f) continue;
        if (!item->removalRequest) {
            item->groundHit();
            item->setPosition(Box2dHelper::toPixels(centre));
            if (!item->keepsRotation && item->innerSprite) {
                item->innerSprite->setRotation(body->GetAngle() * kRadiansToEngineDegrees);
            }
        }
        break;
    }
}
