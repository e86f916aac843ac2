/*
 * Steers a weightless mine by adding a small velocity on each update, in one of three modes:
 * chase, patrol, or rise to the hover point. Each mode yields an angle and a distance, and the
 * push shrinks to nothing as the distance reaches kChaseRange. The base update runs first, since
 * it handles arming and copies the body's position to the node that the steering reads. Once the
 * mine holds a catch, steering and blinking stop, and triggerTrap() plays the burst and shrinks
 * the mine away.
 */
#include "weapons/TrapFlyingNormal.h"

#include "actors/Actor.h"
#include "actors/RayCastCallbackForZombieVision.h"
#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr float kChaseRange = 400;   // px
constexpr float kHoverReach = 25;    // px
constexpr float kRiseFrames = 120;   // patrolling starts at the latest after this age
constexpr float kGroundProbe = 5.625f; // m, straight down
constexpr float kBlinkPeriod = 180;  // frames
constexpr int kIdleBlinkLength = 8;
constexpr float kChaseDamping = 0.98f;
constexpr float kWaterFactor = 0.75f;
constexpr float kHalfPi = b2_pi / 2;

float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }
} // namespace

std::shared_ptr<TrapFlyingNormal> TrapFlyingNormal::create() {
    auto mine = gn_vantic_allocator<TrapFlyingNormal>::alloc();
    if (!mine->init()) return {};
    return mine;
}

std::shared_ptr<TrapFlyingNormal> TrapFlyingNormal::createWithWorld(b2World* world, const engine::Vec2& position,
                                                                    bool facingRight, const engine::Rect& patrol,
                                                                    bool hasWater, float waterLine) {
    auto mine = gn_vantic_allocator<TrapFlyingNormal>::alloc();
    // Registration needs the shared pointer, which initWithWorld() doesn't have, so it is done
    // here and only for a mine that initialised.
    if (mine->initWithWorld(world, position, facingRight, patrol, hasWater, waterLine)) mine->registerBodies(mine);
    return mine;
}

bool TrapFlyingNormal::initWithWorld(b2World* world, const engine::Vec2& position, bool facingRight,
                                     const engine::Rect& patrol, bool hasWater, float waterLine) {
    if (!world || !Trap::initWithWorld(world, position, facingRight, hasWater, waterLine)) return false;
    // The hover point lies 140 px above the throw and 20 px ahead of it, on the side the player
    // faces.
    _hoverPoint = position + engine::Vec2(facingRight ? 20.0f : -20.0f, 140.0f);
    _patrolLeft = patrol.origin.x;
    _patrolRight = patrol.origin.x + patrol.size.width;
    _patrolBottom = patrol.origin.y;
    _patrolTop = patrol.origin.y + patrol.size.height;
    return true;
}

bool TrapFlyingNormal::init() {
    if (!Trap::init()) return false;
    // Must come after Trap::init(), which switches the base sounds on and sets the jaw trap's id.
    _baseSounds = false;
    _equipmentId = EquipmentIdTeslaTrap;
    _holder = GNUtils::createSprite("empty.png");
    _bodySprite = GNUtils::createSprite("trap_flying_normal.png");
    _lightSprite = GNUtils::createSprite("trap_flying_normal_light_off.png");
    if (!_holder || !_bodySprite || !_lightSprite) return false;
    _holder->setAnchorPoint(engine::Vec2(0, 0));
    // The pulse and the bobbing run on this holder because update() overwrites the mine's own
    // position from the body; movement on the mine itself would be lost.
    addChild(_holder);
    for (const auto& sprite : {_bodySprite, _lightSprite}) {
        sprite->setScale(0.2f);
        _holder->addChild(sprite.get());
        // The pictures grow from 0.2 to full size themselves, so this doesn't clash with the
        // holder's scale pulse.
        sprite->run(engine::act::easeOut(engine::act::scaleTo(0.1f, 1), 2));
    }
    _blinkTimer = 120;
    _blinkLength = kIdleBlinkLength;
    using namespace engine::act;
    _holder->run(forever(sequence({easeInOut(scaleTo(0.2f, 1.02f), 2), easeInOut(scaleTo(0.3f, 1), 2), delay(0.5f)})));
    _holder->run(forever(sequence({easeInOut(moveTo(1.8f, engine::Vec2(0, 5)), 2),
                                   easeInOut(moveTo(1.8f, engine::Vec2(0, -5)), 2)})));
    return true;
}

void TrapFlyingNormal::createTrapBody() {
    if (!_world) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // No rotation and no gravity: the mine stays upright and hangs in the air, and the damping
    // brings it to a stop when nothing pushes it.
    def.fixedRotation = true;
    def.gravityScale = 0;
    def.linearDamping = 2;
    _body = _world->CreateBody(&def);
    b2CircleShape circle;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 5;
    fixture.friction = 0;
    circle.m_radius = 0.6f;
    fixture.filter.categoryBits = CollisionFilters::teslaTrapBody.categoryBits;
    fixture.filter.maskBits = CollisionFilters::teslaTrapBody.maskBits;
    _bodyFixture = _body->CreateFixture(&fixture);
    // CreateFixture() copies the shape, so the same circle can be resized for the second fixture.
    // The trigger reaches 0.1 m beyond the solid body, so a target meets it first.
    circle.m_radius = 0.7f;
    fixture.filter.categoryBits = CollisionFilters::teslaTrapTrigger.categoryBits;
    // This mask holds only until armTrap() replaces it with the armed one.
    fixture.filter.maskBits = CollisionFilters::teslaTrapTrigger.maskBits;
    _triggerFixture = _body->CreateFixture(&fixture);
}

void TrapFlyingNormal::blink(float ratio) {
    if (_blinkTimer <= 0) {
        _blinkTimer = kBlinkPeriod;
        // The lit time is part of the period: at a ratio of 1 and a length of 8, the light goes
        // out on the eighth update, counting this one, and the bleep sounds then.
        _lightTime = static_cast<float>(_blinkLength);
        _lightSprite->setFrame(std::string("trap_flying_normal_light_on.png"));
    }
    _blinkTimer -= ratio;
    if (_lightTime <= 0) return;
    _lightTime -= ratio;
    if (_lightTime <= 0) {
        _lightSprite->setFrame(std::string("trap_flying_normal_light_off.png"));
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("tesla_mine_bleep_01.aifc", 0.6f, position());
    }
}

void TrapFlyingNormal::patrolSteering(float& angle, float& distance) const {
    RayCastCallbackForZombieVision ground;
    const b2Vec2 from = _body->GetPosition();
    Box2dHelper::rayCast(_world, &ground, from, from - b2Vec2(0, kGroundProbe));
    const engine::Vec2 p = position();
    // Half the range gives half the push, 1 - 200 / 400 = 0.5, for all the corrections below. The
    // order sets their priority: getting clear of the ground comes first, then height, then the
    // sides.
    distance = kChaseRange / 2;
    if (ground.blocked()) angle = kHalfPi;
    else if (p.y > _patrolTop) angle = -kHalfPi;
    else if (p.y < _patrolBottom) angle = kHalfPi;
    else if (p.x > _patrolRight) angle = b2_pi;
    else if (p.x < _patrolLeft) angle = 0;
    else {
        angle = kHalfPi;
        // Inside the rectangle and clear of the ground the push works out as 0, so the mine coasts
        // and the angle has no effect.
        distance = kChaseRange;
    }
}

void TrapFlyingNormal::update(float dt) {
    Trap::update(dt);
    // The base update can arm the mine or find no body, so both states are checked after it.
    if (!_body || _holding) return;
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    blink(ratio);

    const engine::Vec2 p = position();
    float distance = p.distance(_targetPoint);
    const bool underWater = _hasWater && p.y < _waterLine;
    float angle = 0;
    float factor = 1;
    float speedLimit = 3;
    // _targetPoint starts at y = -10000, which keeps the mine out of this branch until a target
    // near it is set.
    if (distance < kChaseRange && _armed) {
        angle = std::atan2(_targetPoint.y - p.y, _targetPoint.x - p.x);
        // The flashes get shorter as the target nears: 7 frames at the edge of the range, 5 at 200
        // px and 2 on top of it.
        _blinkLength = 2 + static_cast<int>(std::round(5 * distance / kChaseRange));
        // Cuts the wait left over from the 180-frame period. At 200 px it is at most 10 frames, so
        // the mine flashes rapidly as soon as the chase begins.
        if (_blinkTimer > 2 * _blinkLength) _blinkTimer = static_cast<float>(2 * _blinkLength);
        // Sheds some of the old velocity on each update, so the mine turns towards a moving target
        // instead of sliding past it.
        _body->SetLinearVelocity(kChaseDamping * _body->GetLinearVelocity());
        if (!_alerted) {
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("tesla_mine_bleep_03.aifc", 1.0f, p);
            // Keeps the alarm to one bleep per chase; patrolling clears it again.
            _alerted = true;
        }
        factor = 2;
        speedLimit = 20;
    } else if (_patrolling) {
        _alerted = false;
        _blinkLength = kIdleBlinkLength;
        patrolSteering(angle, distance);
    } else {
        angle = std::atan2(_hoverPoint.y - p.y, _hoverPoint.x - p.x);
        distance = p.distance(_hoverPoint);
        // The age limit gets a mine that is blocked on its way up to start patrolling anyway.
        if (distance <= kHoverReach || frameCountExceeds(_age, kRiseFrames)) _patrolling = true;
        _blinkLength = kIdleBlinkLength;
    }
    // Above the limit there is no push, but the mine isn't braked here either: a blast from
    // addForceFromPoint() fades through damping alone.
    if (_body->GetLinearVelocity().Length() < speedLimit) {
        // Chasing from 100 px gives (1 - 0.25) * 2 = 1.5 m/s per update, or 1.125 under water.
        const float push = (1 - distance / kChaseRange) * factor * (underWater ? kWaterFactor : 1);
        _body->SetLinearVelocity(_body->GetLinearVelocity() + push * b2Vec2(std::cos(angle), std::sin(angle)));
        _body->SetAwake(true);
    }
}

void TrapFlyingNormal::addForceFromPoint(float force, const engine::Vec2& point) {
    if (!_body || _body->GetType() == b2_staticBody) return;
    const engine::Vec2 p = Box2dHelper::toPixels(_body->GetPosition());
    // The angle runs from the point to the mine, so a positive force pushes it away. A point
    // exactly on the mine gives angle 0, a push to the right.
    const float a = std::atan2(p.y - point.y, p.x - point.x);
    _body->SetLinearVelocity(_body->GetLinearVelocity() + force * b2Vec2(std::cos(a), std::sin(a)));
}

void TrapFlyingNormal::addBurstSprite(const char* frame, float opacity, float toScale, float duration) {
    engine::Node* parent = this->parent();
    auto sprite = GNUtils::createSprite(frame);
    if (!parent || !sprite) return;
    sprite->setPosition(position());
    sprite->setRotation(360 * random01());
    sprite->setScale(0.3f);
    sprite->setOpacity(static_cast<uint8_t>(opacity));
    // Added to the parent, as a child of the mine would shrink and vanish with it.
    parent->addChild(sprite.get());
    using namespace engine::act;
    sprite->run(sequence({together({easeOut(scaleTo(duration, toScale), 2), fadeTo(duration, 0)}), removeSelf()}));
}

void TrapFlyingNormal::triggerTrap() {
    if (!_armed) return;
    // A request without a catch is dropped and the mine stays armed, so it is not used up by it.
    if (!_holding) {
        _triggerPending = false;
        return;
    }
    // Runs with _holding set, so it disarms the mine and closes the trigger's mask without
    // restarting the arming delay. The solid fixture is closed separately below.
    Trap::triggerTrap();
    Box2dHelper::changeFixtureMaskBits(_bodyFixture, 0);
    addBurstSprite("explosion_ring_2.png", 204, 0.7f, 0.2f);
    addBurstSprite("explosion_smoke_2.png", 229, 1.5f, 0.6f);
    // Without a first actor the mine shrinks where it is.
    const engine::Vec2 to = _caughtActors.empty() || !_caughtActors.front() ? position() : _caughtActors.front()->position();
    using namespace engine::act;
    // The move ends before the shrinking does, so the mine reaches the zombie while still visible.
    // This removes only the node; the body goes through removeTrapBody().
    run(sequence({together({moveTo(0.15f, to), scaleTo(0.25f, 0)}), removeSelf()}));
}
