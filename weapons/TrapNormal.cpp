/*
 * Builds and drives a trap made of three Box2D bodies: a base with a trigger plate, and two jaws
 * hinged to it by motorised joints. Arming and triggering only store motor speeds and a target
 * frame; update then hands the speeds to the joints and walks the drawn frame towards its target.
 * The jaw angles are measured against the base, so the trap works at a tilt. Bodies must exist
 * before handles are registered, and both come after init has set the angles that the joint limits
 * use.
 */
#include "weapons/TrapNormal.h"

#include "actors/Actor.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "weapons/TrapPart.h"

#include <cmath>
#include <cstdio>

namespace {
// About -1.806 rad once init converts it, measured from the base's own angle.
constexpr float kShutDegrees = -103.5f; // the left jaw's; the right jaw's is its negative
constexpr float kMotorSpeed = 40;       // rad/s
constexpr float kMotorTorque = 80;
// Frames of a frame step: opening steps are slower than closing ones.
constexpr float kOpeningStep = 2.9f;
constexpr float kClosingStep = 1.9f;
// Shapes in pixels: the base box, the trigger plate, a jaw, and where a jaw hangs on the base.
constexpr float kBaseHalfW = 17, kBaseHalfH = 5;
constexpr float kPlateHalfW = 8.5f, kPlateHalfH = 3, kPlateX = 0.5f, kPlateY = 7.5f;
constexpr float kJawHalfW = 18, kJawHalfH = 2;
constexpr float kHingeX = 4, kHingeY = -1;
// Water damping (linear, angular) and the fastest sinking speed.
constexpr float kWaterDamping = 2.5f, kWaterAngularDamping = 3;
constexpr float kAirDamping = 0.6f, kAirAngularDamping = 2;
constexpr float kMaxSinkSpeed = -8;

// Takes sizes and centre in pixels and converts them to metres. The shape may live on the stack
// because CreateFixture clones it.
b2Fixture* addBox(b2Body* body, float halfW, float halfH, const b2Vec2& centrePx, float friction, float density,
                  const CollisionFilter& filter) {
    b2PolygonShape box;
    Box2dHelper::setAsBox(box, halfW * kMetersPerPixel, halfH * kMetersPerPixel, kMetersPerPixel * centrePx, 0);
    b2FixtureDef def;
    def.shape = &box;
    def.friction = friction;
    def.density = density;
    def.filter.categoryBits = filter.categoryBits;
    def.filter.maskBits = filter.maskBits;
    return body->CreateFixture(&def);
}
} // namespace

std::shared_ptr<TrapNormal> TrapNormal::create() {
    auto trap = gn_vantic_allocator<TrapNormal>::alloc();
    if (!trap->init()) return {};
    return trap;
}

// Returns an empty pointer for a null world or a failed init.
std::shared_ptr<TrapNormal> TrapNormal::createWithWorld(b2World* world, const engine::Vec2& position,
                                                        bool facingRight, bool hasWater, float waterLine) {
    if (!world) return {};
    auto trap = gn_vantic_allocator<TrapNormal>::alloc();
    if (!trap->initWithWorld(world, position, facingRight, hasWater, waterLine)) return {};
    // createTrapBody makes the jaws at the world origin, so they are brought to wherever the base
    // now stands. Their angles are kept, which leaves them shut.
    for (b2Body* jaw : {trap->_leftJaw, trap->_rightJaw}) {
        if (jaw && trap->_body) jaw->SetTransform(trap->_body->GetPosition(), jaw->GetAngle());
    }
    // Registration needs a shared pointer to the trap, so it waits until alloc has returned one.
    trap->registerBodies(trap);
    return trap;
}

bool TrapNormal::init() {
    if (!Trap::init()) return false;
    _equipmentId = EquipmentIdTrap;
    // createTrapBody reads these angles and the speed for its joints, so they must be set before
    // it runs.
    _jawShutAngle = kShutDegrees * b2_pi / 180;
    _jawFlatAngle = 0;
    _jawMotorSpeed = kMotorSpeed;
    _holder = GNUtils::createSprite("empty.png");
    if (!_holder) return false;
    _holder->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_holder);
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "trap_normal_%d.png", i);
        _frames[i] = GNUtils::createSprite(name);
        if (!_frames[i]) return false;
        _frames[i]->setAnchorPoint(engine::Vec2(0.5f, 0.3f));
        // Frame 4 is the shut trap, matching the jaws, which are also created shut.
        _frames[i]->setVisible(i == 4);
        _holder->addChild(_frames[i].get());
    }
    _shownFrame = _targetFrame = 4;
    _frameTimer = 0;
    // The trap pops up from a fifth of its size in 0.1 seconds. Scaling the holder leaves the trap
    // node's own scale alone.
    _holder->setScale(0.2f);
    _holder->run(engine::act::easeOut(engine::act::scaleTo(0.1f, 1), 2));
    return true;
}

void TrapNormal::createTrapBody() {
    if (!_world) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearDamping = kAirDamping;
    def.angularDamping = kAirAngularDamping;
    _body = _world->CreateBody(&def);
    _bodyFixture = addBox(_body, kBaseHalfW, kBaseHalfH, b2Vec2(0, 0), 3, 5, CollisionFilters::trapBase);
    _triggerFixture =
        addBox(_body, kPlateHalfW, kPlateHalfH, b2Vec2(kPlateX, kPlateY), 0.9f, 5, CollisionFilters::trapTriggerClosed);

    b2BodyDef jawDef;
    jawDef.type = b2_dynamicBody;
    jawDef.linearDamping = kAirDamping;
    // The jaws start at their shut angles, so the joints begin exactly at a limit: 0 - (-1.806) =
    // 1.806 for the left one.
    jawDef.angle = _jawShutAngle;
    _leftJaw = _world->CreateBody(&jawDef);
    _leftJawFixture = addBox(_leftJaw, kJawHalfW, kJawHalfH, b2Vec2(-kJawHalfW, 0), 0.1f, 0.8f, CollisionFilters::trapBait);
    jawDef.angle = -_jawShutAngle;
    _rightJaw = _world->CreateBody(&jawDef);
    _rightJawFixture = addBox(_rightJaw, kJawHalfW, kJawHalfH, b2Vec2(kJawHalfW, 0), 0.1f, 0.8f, CollisionFilters::trapBait);

    // The jaw is body A, so that the joint angle is the base's minus the jaw's: the limits keep the left jaw
    // between shut and flat below the base's frame, the right jaw above it.
    b2RevoluteJointDef joint;
    // The same definition serves both joints. What is not set again for the right jaw, such as the
    // torque, bodyB and its anchor, carries over from the left.
    joint.maxMotorTorque = kMotorTorque;
    joint.enableMotor = true;
    joint.enableLimit = true;
    joint.collideConnected = false;
    joint.bodyA = _leftJaw;
    joint.bodyB = _body;
    joint.localAnchorA = kMetersPerPixel * b2Vec2(kHingeX, kHingeY);
    joint.localAnchorB.SetZero();
    joint.lowerAngle = 0;
    joint.upperAngle = -_jawShutAngle;
    // A positive speed raises the base's angle minus the jaw's, which turns the left jaw towards
    // shut. The right jaw mirrors it with a negative speed, so the motors hold a new trap closed
    // against its limits.
    joint.motorSpeed = _leftMotorSpeed = _jawMotorSpeed;
    _leftJoint = static_cast<b2RevoluteJoint*>(_world->CreateJoint(&joint));
    joint.bodyA = _rightJaw;
    joint.localAnchorA = kMetersPerPixel * b2Vec2(-kHingeX, kHingeY);
    joint.lowerAngle = _jawShutAngle;
    joint.upperAngle = 0;
    joint.motorSpeed = _rightMotorSpeed = -_jawMotorSpeed;
    _rightJoint = static_cast<b2RevoluteJoint*>(_world->CreateJoint(&joint));

    _part = TrapPart::create();
    if (_part) addChild(_part);
}

// Both jaws refer to the same part but get a handle of their own, since each body is destroyed
// with its handle. The bits in the user data tie the body to its table entry.
void TrapNormal::registerBodies(const std::shared_ptr<Trap>& self) {
    Trap::registerBodies(self);
    BodyTable* table = _body ? BodyTable::ofWorld(_body->GetWorld()) : nullptr;
    if (!table || !_part) return;
    _leftJawHandle = table->add(_part);
    _rightJawHandle = table->add(_part);
    if (_leftJaw) _leftJaw->GetUserData().pointer = _leftJawHandle.bits();
    if (_rightJaw) _rightJaw->GetUserData().pointer = _rightJawHandle.bits();
}

void TrapNormal::removeTrapBody() {
    // Destroying a jaw destroys its joint.
    _leftJoint = _rightJoint = nullptr;
    _leftJawFixture = _rightJawFixture = nullptr;
    destroyBody(_leftJaw, _leftJawHandle);
    destroyBody(_rightJaw, _rightJawHandle);
    Trap::removeTrapBody();
}

// The jaws get the base's velocity too; otherwise the joints would have to drag them along and the
// trap would jerk. Zero velocity does not wake a sleeping jaw.
void TrapNormal::updateSpeed(const b2Vec2& velocity) {
    Trap::updateSpeed(velocity);
    for (b2Body* jaw : {_leftJaw, _rightJaw}) {
        if (!jaw || jaw->GetType() == b2_staticBody) continue;
        jaw->SetLinearVelocity(velocity);
        if (velocity.x != 0 || velocity.y != 0) jaw->SetAwake(true);
    }
}

// Adds a velocity change of size force, whatever the mass, pointing from the point to the base. A
// point 30 px to the left at the same height gives angle 0 and adds (force, 0); a point exactly on
// the base gives the same result, since atan2(0, 0) is 0.
void TrapNormal::addForceFromPoint(float force, const engine::Vec2& point) {
    if (!_body) return;
    const engine::Vec2 p = Box2dHelper::toPixels(_body->GetPosition());
    const float a = std::atan2(p.y - point.y, p.x - point.x);
    updateSpeed(_body->GetLinearVelocity() + force * b2Vec2(std::cos(a), std::sin(a)));
}

// Needs an existing base body. Only the base's damping changes here; the jaws follow through their
// joints.
void TrapNormal::waterDampingChanged(bool underWater) {
    _body->SetLinearDamping(underWater ? kWaterDamping : kAirDamping);
    _body->SetAngularDamping(underWater ? kWaterAngularDamping : kAirAngularDamping);
    if (!underWater) return;
    const b2Vec2 v = _body->GetLinearVelocity();
    // Caps the fall on entering water: (3, -12) becomes (3, -8), while slower or rising motion is
    // kept.
    if (v.y < kMaxSinkSpeed) {
        _body->SetLinearVelocity(b2Vec2(v.x, kMaxSinkSpeed));
        _body->SetAwake(true);
    }
}

void TrapNormal::armTrap() {
    if (_armed || _holding) return;
    // Copied before Trap::armTrap runs, so the speed follows the value the flag had on entry. A
    // quick rearm opens at 80 rad/s instead of 40.
    const bool quick = _quickRetrigger;
    Trap::armTrap();
    const float speed = quick ? 2 * _jawMotorSpeed : _jawMotorSpeed;
    _leftMotorSpeed = -speed;
    _rightMotorSpeed = speed;
    _targetFrame = 0;
}

void TrapNormal::triggerTrap() {
    if (!_armed) return;
    Trap::triggerTrap();
    _leftMotorSpeed = _jawMotorSpeed;
    _rightMotorSpeed = -_jawMotorSpeed;
    // Read after Trap::triggerTrap, so a hold set during that call already selects frame 3.
    _targetFrame = _holding ? 3 : 4;
}

void TrapNormal::catchZombiesToTrap(const std::vector<std::shared_ptr<Actor>>& actors) {
    Trap::catchZombiesToTrap(actors);
    // With an empty mask the shut jaws collide with nothing more, while their joints keep working.
    Box2dHelper::changeFixtureMaskBits(_leftJawFixture, 0);
    Box2dHelper::changeFixtureMaskBits(_rightJawFixture, 0);
}

void TrapNormal::update(float dt) {
    Trap::update(dt);
    // Tested after Trap::update, so a body removed during that call is not used below.
    if (!_body) return;
    runJaws();
    stepFrames();
}

// Applies the stored speeds every update. Existing joints imply existing jaws, so only the joints
// are tested.
void TrapNormal::runJaws() {
    if (!_leftJoint || !_rightJoint) return;
    const float base = _body->GetAngle();
    const float left = _leftJaw->GetAngle() - base;
    const float right = _rightJaw->GetAngle() - base;
    if (_armed) {
        // The left jaw opens from -1.806 up to 0. Past flat, its motor and spin are stopped so
        // that it rests there; the right jaw does the same from the other side.
        if (left > _jawFlatAngle) {
            _leftJoint->SetMotorSpeed(0);
            _leftJaw->SetAngularVelocity(0);
        } else {
            _leftJoint->SetMotorSpeed(_leftMotorSpeed);
        }
        if (right < _jawFlatAngle) {
            _rightJoint->SetMotorSpeed(0);
            _rightJaw->SetAngularVelocity(0);
        } else {
            _rightJoint->SetMotorSpeed(_rightMotorSpeed);
        }
        return;
    }
    // A jaw pushed beyond shut is put back at once. With the base at 0.2 rad and the left jaw at
    // -1.7, the relative angle is -1.9, so the jaw is set to 0.2 - 1.806 = -1.606.
    if (left < _jawShutAngle)
        _leftJaw->SetTransform(_body->GetWorldPoint(kMetersPerPixel * b2Vec2(kHingeX, kHingeY)), base + _jawShutAngle);
    if (right > -_jawShutAngle)
        _rightJaw->SetTransform(_body->GetWorldPoint(kMetersPerPixel * b2Vec2(-kHingeX, kHingeY)),
                                base - _jawShutAngle);
    _leftJoint->SetMotorSpeed(_leftMotorSpeed);
    _rightJoint->SetMotorSpeed(_rightMotorSpeed);
}

// Moves one frame at a time, so going from 0 to 4 shows 1, 2 and 3 on the way.
void TrapNormal::stepFrames() {
    if (_shownFrame == _targetFrame) {
        _frameTimer = 0;
        return;
    }
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_frameTimer > 0) {
        _frameTimer -= ratio;
        return;
    }
    const bool opening = _targetFrame < _shownFrame;
    _shownFrame += opening ? -1 : 1;
    // The current update is already paid for. At ratio 1 an opening step leaves 1.9, then 0.9,
    // then -0.1, so frames change every third update; a closing step leaves 0.9 and changes every
    // second.
    _frameTimer = (opening ? kOpeningStep : kClosingStep) - ratio;
    for (int i = 0; i < 5; ++i) {
        if (_frames[i]) _frames[i]->setVisible(i == _shownFrame);
    }
}
