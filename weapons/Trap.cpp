/*
 * Carries a trap from the throw through arming, triggering and catching, driven by frame counters
 * that update() advances. The physics body leads and the node copies its position and angle. A
 * trap arms after its delay or sooner once it lies still, and only an armed trap can trigger.
 * Triggering without a catch restarts the delay, while a catch sets _holding, which blocks arming.
 * Subclasses supply the body through createTrapBody(), so the code here copes with having none.
 */
#include "weapons/Trap.h"

#include "actors/Actor.h"
#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "engine/nodes/FrameCache.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {
const engine::Color3B kWaterTint(205, 220, 255);
constexpr float kTintDepth = 70;    // px below the line where the tint is full
constexpr float kMaxAge = 1000;     // frames
constexpr float kQuickRetriggerExtra = 20;
constexpr float kRestSpeed = 0.5f;  // m/s
constexpr float kRestTurnRate = 1;  // rad/s
constexpr float kRestFramesToArm = 10;
// The throw leaves the hand half a metre out and up, at 2 m/s each way.
constexpr float kThrowOffset = 0.5f;
constexpr float kThrowSpeed = 2;

// Blends from white to the tint: k = 0 gives 255 and k = 1 gives the channel itself. A channel of
// 205 at k = 0.5 gives 230.
uint8_t tinted(uint8_t c, float k) { return static_cast<uint8_t>(c + (1 - k) * (255 - c)); }
} // namespace

std::shared_ptr<Trap> Trap::create() {
    auto trap = gn_vantic_allocator<Trap>::alloc();
    if (!trap->init()) return {};
    return trap;
}

bool Trap::init() {
    // Sprite's own init calls back here: the frame goes on after it.
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    // These are defaults: a subclass that wants other values must set them after calling this
    // init.
    _equipmentId = EquipmentIdTrap;
    _baseSounds = true;
    _armingDelay = 120;
    _armed = false;
    scheduleFrameUpdate();
    return true;
}

bool Trap::initWithWorld(b2World* world, const engine::Vec2& position, bool facingRight, bool hasWater,
                         float waterLine) {
    // init() is virtual, so a subclass has built its pictures by the time the colour cascade is
    // switched on for the children below.
    if (!init()) return false;
    // The pictures sit on a holder: the water tint must reach them through it.
    GNUtils::setCascadeColorEnabledForAllChildren(this, true);
    _world = world;
    setPosition(position);
    _hasWater = hasWater;
    _waterLine = waterLine;
    createTrapBody();
    const float side = facingRight ? 1.0f : -1.0f;
    if (_body) _body->SetTransform(Box2dHelper::toMeters(position) + b2Vec2(side * kThrowOffset, kThrowOffset), 0);
    updateSpeed(b2Vec2(side * kThrowSpeed, kThrowSpeed));
    return true;
}

void Trap::registerBodies(const std::shared_ptr<Trap>& self) {
    BodyTable* table = _body ? BodyTable::ofWorld(_body->GetWorld()) : nullptr;
    if (!table) return;
    // The body's user data holds the handle's bits rather than a pointer to the trap, so a contact
    // has to look the trap up in the table.
    _bodyHandle = table->add(bodyKind(), self);
    _body->GetUserData().pointer = _bodyHandle.bits();
}

void Trap::destroyBody(b2Body*& body, BodyHandle& handle) {
    if (!body) return;
    // The table entry goes while the body still exists, since the body is what leads to its
    // world's table. Body and handle are references and end up cleared, so a second call returns
    // at once.
    if (BodyTable* table = BodyTable::ofWorld(body->GetWorld())) table->remove(handle);
    BodyTable::destroyBody(body);
    body = nullptr;
    handle = BodyHandle();
}

void Trap::removeTrapBody() {
    _caughtActors.clear();
    // Box2D frees a body's fixtures with the body, so these pointers must not outlive it.
    _triggerFixture = _bodyFixture = nullptr;
    destroyBody(_body, _bodyHandle);
    stopFrameUpdate();
}

void Trap::startedReelingInToShip() {
    _reeledIn = true;
    // With empty masks neither fixture collides with anything while the trap is pulled in.
    Box2dHelper::changeFixtureMaskBits(_bodyFixture, 0);
    Box2dHelper::changeFixtureMaskBits(_triggerFixture, 0);
}

void Trap::updateSpeed(const b2Vec2& velocity) {
    if (!_body || _body->GetType() == b2_staticBody) return;
    _body->SetLinearVelocity(velocity);
    if (velocity.x != 0 || velocity.y != 0) _body->SetAwake(true);
}

void Trap::update(float) {
    if (!_body) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();

    if (_hasWater) {
        const bool below = position().y < _waterLine;
        if (below != _underWater) {
            _underWater = below;
            _crossingVelocity = _body->GetLinearVelocity();
            waterDampingChanged(below);
            // The first pass only learns which side of the line the trap is on: one that starts
            // under water gets its damping changed but makes no splash.
            if (_waterStateKnown) _splashPending = true;
        }
        _waterStateKnown = true;
        // The tint grows with depth: 35 px below the line gives 0.5, 70 px or more gives 1, and
        // above the line it stays 0.
        const float k = std::clamp((_waterLine - position().y) / kTintDepth, 0.0f, 1.0f);
        setColour(engine::Color3B(tinted(kWaterTint.r, k), tinted(kWaterTint.g, k), tinted(kWaterTint.b, k)));
    }

    if (_age < kMaxAge) _age += ratio;
    if (_age >= _armingDelay && !_delayArmingDone) {
        _delayArmingDone = true;
        armTrap();
        // armTrap() is virtual and the rest of the update reads the body, so it is checked again.
        if (!_body) return;
    }
    _openingCounter += ratio;
    _timeSinceTrigger += ratio;

    setPosition(Box2dHelper::toPixels(_body->GetPosition()));
    setRotation(_body->GetAngle() * kRadiansToEngineDegrees);

    if (_body->GetLinearVelocity().Length() < kRestSpeed && std::fabs(_body->GetAngularVelocity()) < kRestTurnRate)
        _restTime += ratio;
    else
        _restTime = 0;
    // Ten still frames can arm the trap well before the usual delay of 120. _armingStarted is not
    // cleared here afterwards, so re-arming goes by the delay alone.
    if (!_armingStarted && frameCountExceeds(_restTime, kRestFramesToArm)) armTrap();
}

void Trap::armTrap() {
    if (_armed || _holding) return;
    _armingStarted = true;
    _quickRetrigger = false;
    _openingCounter = 0;
    _armed = true;
    Box2dHelper::changeFixtureMaskBits(_triggerFixture, CollisionFilters::kArmedTrapMask);
    // Every trap sounds when it arms; only the jaw trap's snap has the base sound.
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("trap_set.aifc", 0.7f);
}

void Trap::triggerTrap() {
    if (!_armed) return;
    // With a delay of 120 the limit is 140 frames: a trigger 130 frames after the last one counts
    // as quick, one after 150 does not.
    if (_timeSinceTrigger < _armingDelay + kQuickRetriggerExtra) _quickRetrigger = true;
    _timeSinceTrigger = 0;
    _triggerPending = false;
    _armed = false;
    if (_holding) {
        Box2dHelper::changeFixtureMaskBits(_triggerFixture, 0);
    } else {
        // Nothing was caught: restarting the age makes update() arm the trap again after a full
        // delay.
        _age = 0;
        _delayArmingDone = false;
    }
    if (_baseSounds) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("trap_setoff.aifc", 0.3f);
}

void Trap::catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors) {
    _triggerPending = true;
    _caughtActors = actors;
    _holding = true;
    if (_equipmentId == EquipmentIdTrap) {
        const std::shared_ptr<Actor> first = _caughtActors.empty() ? nullptr : _caughtActors.front();
        if (first && first->plutonium) {
            // Taken out of play after the step (`ContactListener::runRemovalsAfterStep`): the world is locked here.
            first->instantlyCaught = true;
            first->caughtByEquipment = _equipmentId;
            _caughtActors.clear();
            // The trap still snaps through the pending request, but as it holds nothing,
            // triggerTrap() lets it arm again. Returning here also keeps the item from being
            // counted as used.
            _holding = false;
            return;
        }
    }
    GameData::sharedData()->itemUsedWithEquipmentWithId(static_cast<EquipmentIds>(_equipmentId));
}
