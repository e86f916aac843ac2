/*
 * Turns the callbacks of a Box2D step into game effects: traps close, nets catch, bubbles pop,
 * actors count as grounded and loose items bounce or settle. BeginContact picks one handler by the
 * kinds of the two bodies and passes the body that acts first and the one it touches second.
 * PreSolve can cancel the push of a bullet's contact before it is solved, and PostSolve reads
 * contact points and velocities after solving. Zombies that must leave at once are queued in
 * _instantRemovals during the step, and runRemovalsAfterStep empties that queue once the step has
 * ended.
 */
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
#include "weapons/TrapPart.h"
#include "weapons/ZombieBalloon.h"
#include "weapons/ZombieBubble.h"

#include <cmath>

using namespace contact_detail;

namespace {
constexpr float kBubbleBounceSpeed = 12.0f;    // m/s
constexpr float kBubbleStunFrames = 12.0f;     // ratio units
constexpr float kThrownWeaponStunSpeed = 3.0f; // m/s
constexpr float kTrapBubblePush = 7.0f;
constexpr int kPlayerLaunchFrames = 10;
// A jaw trap hops off the ground while slower than this upwards, off trap parts while slower than the second (m/s).
constexpr float kTrapHopBelowSpeedOnGround = 10.0f;
// Lower than the limit for the ground, so traps lying on each other do not keep relaunching one
// another: a trap rising at 5 m/s hops again off the ground but not off another trap.
constexpr float kTrapHopBelowSpeedOnTrap = 2.0f;
// Sideways spread and upward speed of the hop, m/s.
constexpr float kTrapHopSideSpeed = 5.0f;
constexpr float kTrapHopUpSpeed = 10.0f;
constexpr float kTeslaShockVolume = 0.2f;
// Loose items: bounces are reported above this speed, settling happens at or below the second (|vx| + |vy|, m/s),
// and only while turning no faster than the third (rad/s).
constexpr float kItemBounceSpeed = 3.0f;
constexpr float kItemSettleSpeed = 1.0f;
// A slow but still spinning item is not settled, since settling copies its position and angle to
// the graphic as its resting pose.
constexpr float kItemSettleTurnRate = 0.05f;

// A jaw trap jumps off what springs it.
void hop(b2Body* body) {
    // Two named draws keep the order of the random numbers fixed; as arguments of one call their
    // order would be up to the compiler. The sideways change lies between -5 and 5 m/s, the upward
    // one between 10 and 20. With r1 = 0.75 and r2 = 0.5 the trap gains 2.5 m/s sideways and 15
    // m/s upwards.
    const float r1 = random01();
    const float r2 = random01();
    const b2Vec2 v = body->GetLinearVelocity();
    setVelocity(body,
                b2Vec2(v.x + (2.0f * r1 - 1.0f) * kTrapHopSideSpeed, v.y + kTrapHopUpSpeed + kTrapHopUpSpeed * r2));
}

// The speed limit stops a trap with several contacts in a row from adding hop upon hop. Static
// bodies are left out before hop runs, so they use up no random numbers.
void hopIfSlow(b2Body* body, float belowSpeed) {
    if (body->GetLinearVelocity().y < belowSpeed && body->GetType() != b2_staticBody) hop(body);
}
} // namespace

// Only a reference to the table is kept, so the table must outlive the listener.
ContactListener::ContactListener(const BodyTable& bodies) : _bodies(bodies) {
    // Enough for every zombie a step can touch, so that callbacks do not allocate.
    _instantRemovals.reserve(32);
}

void ContactListener::runRemovalsAfterStep() {
    // A removal may queue another: the index follows the list as it grows.
    for (std::size_t i = 0; i < _instantRemovals.size(); ++i) {
        // A copy, not a reference: a removal that queues another actor can make the vector
        // reallocate, and the copy also keeps this actor alive until its removal returns.
        std::shared_ptr<Actor> actor = _instantRemovals[i];
        actor->removeActorInstantly();
    }
    // Clearing keeps the vector's capacity, so the space reserved in the constructor serves the
    // next step too.
    _instantRemovals.clear();
}

// Leaves the handle empty unless the table still has the body's object. The handlers rely on this:
// once the kind matches, they dereference the result of find without a null test.
ContactListener::Side ContactListener::side(b2Fixture* fixture) const {
    Side s;
    s.fixture = fixture;
    const BodyHandle handle = BodyHandle::of(fixture->GetBody());
    // A stale handle counts as no user data.
    if (_bodies.contains(handle)) s.handle = handle;
    return s;
}

// The order of the tests decides who handles a mixed pair. A bullet on a trap is a projectile
// contact, and a bubble on a trap goes to trapContact, so bubbleContact sees only bubbles that met
// none of the kinds tested earlier. At most one handler runs per contact, and a body without a
// live entry on either side ends the matter.
void ContactListener::BeginContact(b2Contact* contact) {
    const Side a = side(contact->GetFixtureA());
    const Side b = side(contact->GetFixtureB());
    if (a.handle.empty() || b.handle.empty()) return;
    const BodyKind ka = a.handle.kind;
    const BodyKind kb = b.handle.kind;

    if (kb == BodyKind::Bullet) {
        projectileContact(contact, b, a);
    } else if (ka == BodyKind::Bullet) {
        projectileContact(contact, a, b);
    } else if (isTrap(ka)) {
        trapContact(a, b);
    } else if (isTrap(kb)) {
        trapContact(b, a);
    } else if (ka == BodyKind::CapturingNetSensor) {
        netSensorContact(a, b);
    } else if (kb == BodyKind::CapturingNetSensor) {
        netSensorContact(b, a);
    } else if (ka == BodyKind::ThrownZombieWeapon) {
        thrownWeaponContact(a, b);
    } else if (kb == BodyKind::ThrownZombieWeapon) {
        thrownWeaponContact(b, a);
    } else if (ka == BodyKind::ZombieBubble) {
        bubbleContact(a, b);
    } else if (kb == BodyKind::ZombieBubble) {
        bubbleContact(b, a);
    }
}

// Bubbles are dealt with first, whatever the trap's state. Everything after that needs the
// triggering fixture of a trap that is fully open and armed, so a touch on its other fixtures or
// while it is closed does nothing.
void ContactListener::trapContact(const Side& trapSide, const Side& other) {
    Trap& trap = *_bodies.find<Trap>(trapSide.handle);
    b2Body* trapBody = trap._body ? trap._body : trapSide.fixture->GetBody();

    if (ZombieBubble* bubble = _bodies.find<ZombieBubble>(other.handle)) {
        trap.addForceFromPoint(kTrapBubblePush, bubble->position());
        bubble->popBubble();
    }
    if (!trap.isTriggeringFixture(trapSide.fixture) || !trap.isTrapFullyOpened() || !trap._armed) return;

    switch (other.handle.kind) {
    case BodyKind::ActorBodyPart: {
        auto humanoid = humanoidOf(_bodies, other.handle);
        if (!humanoid) return;
        // The player is launched instead of caught. This branch returns before the test of
        // _holding, which therefore limits zombies only. The jump itself is not made here: the
        // flags and the counter of 10 frames request it for later.
        if (humanoid->_team == kPlayerTeam) {
            if (trap._equipmentId == EquipmentIdTeslaTrap) return;
            trap.trapTriggered();
            humanoid->_jumpPending = true;
            humanoid->_jumpStarted = false;
            humanoid->showJumpingAnimation();
            humanoid->jumpCounter = kPlayerLaunchFrames;
            return;
        }
        // Out of play: still rising from its hole (the same exemption as from stuns), rotted away or in the ship.
        const bool outOfPlay = humanoid->_isRisingFromGround || humanoid->_hasDecayed || humanoid->_liftedToCage;
        // A zombie has several body parts and each can report its own contact in the same step.
        // _isImmobilized, set below for TrapNormal, makes the second report stop here, so the
        // zombie is not caught twice.
        if (humanoid->_isHarpooned || humanoid->_isImmobilized || humanoid->_isDead || outOfPlay) return;
        if (trap._holding) return;
        if (trapSide.handle.kind == BodyKind::TrapNormal) {
            // These marks are set before the trap takes the zombie, and linkedEquipment also makes
            // netSensorContact pass it over, so a net cannot claim a zombie that a trap already
            // has.
            humanoid->_isImmobilized = true;
            humanoid->caughtByEquipment = trap._equipmentId;
            humanoid->linkedEquipment = true;
            humanoid->firstOfCatch = true;
            humanoid->_catchingBody = trapBody;
            trap.catchZombiesToTrap({humanoid});
            // Read only after catchZombiesToTrap has run. The actor is queued rather than removed,
            // because Box2D locks the world while it steps and bodies cannot be destroyed then.
            if (humanoid->instantlyCaught) _instantRemovals.push_back(humanoid);
        } else if (trapSide.handle.kind == BodyKind::TrapFlyingNormal) {
            trap.catchZombiesToTrap({humanoid});
        }
        return;
    }
    case BodyKind::Level:
        // Of all equipment, only EquipmentIdTrap is sprung by the ground or by other traps; the
        // rest can land and stay armed.
        if (trap._equipmentId != EquipmentIdTrap) return;
        trap.trapTriggered();
        hopIfSlow(trapBody, kTrapHopBelowSpeedOnGround);
        return;
    case BodyKind::TrapPart:
    case BodyKind::Trap:
    case BodyKind::TrapNormal:
    case BodyKind::TrapFlyingNormal:
        if (trap._equipmentId != EquipmentIdTrap) return;
        trap.trapTriggered();
        hopIfSlow(trapBody, kTrapHopBelowSpeedOnTrap);
        return;
    case BodyKind::LevelHazard: {
        LevelHazard& hazard = *_bodies.find<LevelHazard>(other.handle);
        // A tesla trap only plays its shock and is not triggered, so it stays ready; any other
        // trap is used up by the hazard. Both ways the hazard is flagged as killed.
        if (trap._equipmentId == EquipmentIdTeslaTrap) {
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_tesla_shock_1.ogg", kTeslaShockVolume,
                                                                 trap.position());
        } else {
            trap.trapTriggered();
        }
        hazard._killed = true;
        return;
    }
    default:
        return;
    }
}

void ContactListener::netSensorContact(const Side& sensor, const Side& other) {
    if (!sensor.fixture->IsSensor()) return;
    // The sensor holds its net weakly. If the net is already gone, the lock gives null and the
    // touch is ignored.
    auto net = _bodies.find<CapturingNetSensor>(sensor.handle)->_ownerNet.lock();
    if (!net) return;
    if (auto humanoid = humanoidOf(_bodies, other.handle)) {
        if (humanoid->_isHarpooned || humanoid->_isImmobilized || humanoid->linkedEquipment || humanoid->_isDead)
            return;
        // Such a zombie was already taken by an earlier contact and may be waiting in the removal
        // queue; catching it again could queue it twice.
        if (humanoid->plutonium && humanoid->instantlyCaught) return;
        if (net->zombieCaught(humanoid)) _instantRemovals.push_back(humanoid);
    } else if (ZombieBubble* bubble = _bodies.find<ZombieBubble>(other.handle)) {
        net->addForceFromPoint(0.0f, bubble->position());
        bubble->popBubble();
    }
}

// The weapon gets one hit on the player's team. Touching at 3 m/s or less stuns nobody but still
// sets _hasHit, so a weapon that rolls against the player cannot stun later. Dynamite returns
// earlier and never has its hit marked here.
void ContactListener::thrownWeaponContact(const Side& weaponSide, const Side& other) {
    ActorBodyPart* part = _bodies.find<ActorBodyPart>(other.handle);
    if (!part) return;
    auto actor = part->getOwner();
    if (!actor || actor->_team != kPlayerTeam) return;
    ThrownZombieWeapon& weapon = *_bodies.find<ThrownZombieWeapon>(weaponSide.handle);
    if (weapon._hasHit || weapon._kind == ThrownWeaponTypeDynamite) return;
    b2Body* body = weapon._body ? weapon._body : weaponSide.fixture->GetBody();
    if (body->GetLinearVelocity().Length() > kThrownWeaponStunSpeed) actor->stunActor(StunReasonExplosion);
    weapon._hasHit = true;
}

void ContactListener::bubbleContact(const Side& bubbleSide, const Side& other) {
    ZombieBubble& bubble = *_bodies.find<ZombieBubble>(bubbleSide.handle);
    if (auto humanoid = humanoidOf(_bodies, other.handle)) {
        if (humanoid->_team != kPlayerTeam || bubble._isPopped) return;
        // Only the direction from bubble to player counts, not the distance. A player 3 to the
        // right and 4 above gets 12 * (0.6, 0.8) = (7.2, 9.6) m/s. If both positions are equal,
        // atan2 gives 0 and the push goes to the right.
        const engine::Vec2 d = humanoid->position() - bubble.position();
        const float theta = std::atan2(d.y, d.x);
        humanoid->setSpeed(kBubbleBounceSpeed * b2Vec2(std::cos(theta), std::sin(theta)));
        humanoid->disableMovingForFrames(kBubbleStunFrames);
        bubble.popBubble();
    } else if (other.handle.kind == BodyKind::TrapPart) {
        bubble.popBubble();
    }
}

// Box2D calls this for every step in which the two solid fixtures touch, not just the first. As a
// disabled contact lets the bullet pass on through the balloon, hitWithHarpoon can be called on
// several steps for one shot.
void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Side a = side(contact->GetFixtureA());
    const Side b = side(contact->GetFixtureB());
    if (a.handle.empty() || b.handle.empty()) return;
    const Side* bulletSide = &a;
    const Side* other = &b;
    if (a.handle.kind != BodyKind::Bullet) {
        if (b.handle.kind != BodyKind::Bullet) return;
        std::swap(bulletSide, other);
    }
    if (ZombieBalloon* balloon = _bodies.find<ZombieBalloon>(other->handle)) {
        contact->SetEnabled(false);
        balloon->hitWithHarpoon();
    } else if (other->handle.kind == BodyKind::Surfboard) {
        const int type = _bodies.find<Bullet>(bulletSide->handle)->_weaponId;
        if (type == EquipmentIdTeslaGun || type == EquipmentIdFreezerGun) contact->SetEnabled(false);
    }
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    const Side a = side(contact->GetFixtureA());
    const Side b = side(contact->GetFixtureB());
    // Unlike in BeginContact, one empty side is allowed, so an actor standing on a body without a
    // live entry still counts as grounded.
    if (a.handle.empty() && b.handle.empty()) return;

    const Side* mine = &a;
    const Side* other = &b;
    std::shared_ptr<Humanoid> humanoid = humanoidOf(_bodies, a.handle);
    if (!humanoid) {
        humanoid = humanoidOf(_bodies, b.handle);
        std::swap(mine, other);
    }

    if (humanoid) {
        // A bullet touching the actor from below must not count as ground.
        if (other->handle.kind == BodyKind::Bullet) return;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const int count = contact->GetManifold()->pointCount;
        b2Body* upper = humanoid->_torsoBody ? humanoid->_torsoBody : mine->fixture->GetBody();
        const float depth = humanoid->groundContactDepth * kMetersPerPixel;
        for (int i = 0; i < count; ++i) {
            // Box2D works in metres, hence the conversion of the depth. A point counts as ground
            // when it lies low enough relative to the torso: with a depth of -1 m and the torso at
            // height 5, a point at 3.8 gives -1.2 and resets the timer. One such point is enough.
            if (world.points[i].y - upper->GetPosition().y < depth) {
                humanoid->resetGroundLiftoffTimer();
                break;
            }
        }
        // Actors can make an item bounce but not settle, as the last argument is false; an item
        // leaning on a moving actor is not at rest.
        if (GraphicItem* item = _bodies.find<GraphicItem>(other->handle))
            itemRule(contact, *item, other->fixture, false);
        return;
    }

    if (b.handle.kind == BodyKind::Level) {
        if (GraphicItem* item = _bodies.find<GraphicItem>(a.handle)) itemRule(contact, *item, a.fixture, true);
    } else if (a.handle.kind == BodyKind::Level) {
        if (GraphicItem* item = _bodies.find<GraphicItem>(b.handle)) itemRule(contact, *item, b.fixture, true);
    }
}

void ContactListener::itemRule(b2Contact* contact, GraphicItem& item, b2Fixture* itemFixture, bool onLevel) {
    b2Body* body = item._body ? item._body : itemFixture->GetBody();
    const b2Vec2 v = body->GetLinearVelocity();
    // The sum of both parts, not the true length: (-2, 1.5) gives 3.5 and passes the bounce limit
    // of 3, although the length is only 2.5.
    const float s = std::fabs(v.x) + std::fabs(v.y);
    const int count = contact->GetManifold()->pointCount;
    // Without points, Box2D leaves the world manifold unfilled, and points[0] below would hold
    // garbage.
    if (count == 0) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Vec2 centre = body->GetPosition();

    if (s > kItemBounceSpeed && item._isBouncy) {
        const b2Vec2 d = world.points[0] - centre;
        // Passes 1 when the touch lies mainly above or below the centre and 2 when it lies mainly
        // beside it or is even. An offset of (0.1, -0.4) gives 1.
        item.bounce(std::fabs(d.y) > std::fabs(d.x) ? 1 : 2);
    }
    if (!onLevel || s > kItemSettleSpeed || std::fabs(body->GetAngularVelocity()) > kItemSettleTurnRate) return;
    for (int i = 0; i < count; ++i) {
        // Only a point at or below the centre can carry the item; touching a ceiling or the upper
        // part of a wall does not settle it.
        if (world.points[i].y - centre.y > 0.0f) continue;
        // Resting contacts are reported step after step, so this flag keeps the landing from being
        // handled again once the item is finished.
        if (!item._isFinished) {
            item.groundHit();
            item.setPosition(Box2dHelper::toPixels(centre));
            if (!item._keepsGraphicRotation && item._graphic) {
                item._graphic->setRotation(body->GetAngle() * kRadiansToEngineDegrees);
            }
        }
        break;
    }
}
