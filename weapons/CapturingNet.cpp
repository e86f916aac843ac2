/*
 * Simulates a fired net as ten hinged Box2D bodies and draws it with sprites laid out from them.
 * The bodies are built in the open shape, which fixes the joints' zero angles and lengths, and are
 * then folded onto the hub so that motors and limits spread them in flight. Each update handles
 * water, steers or lands the net, moves the node to the hub and then places knots and ropes
 * relative to it. The opening ends once, by age or by landing. A landed net without a catch that
 * lies still becomes ready for pick-up. removeBodies clears the body pointers, after which updates
 * just count age.
 */
#include "weapons/CapturingNet.h"

#include "actors/Actor.h"
#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "app/DataNode.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "content/EquipmentIds.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "state/GameData.h"
#include "weapons/CapturingNetSensor.h"

#include <cmath>

namespace {

constexpr float kDegree = 0.0174532925f;
constexpr double kHalfPi = 1.570796;
constexpr double kPiFold = 3.141592;
// Arms open at ±72 degrees from the shot; their outer segments turn back by 30; the rims by 108 from the outer arm.
constexpr float kArmAngle = 72 * kDegree;
constexpr float kOuterArmAngle = 42 * kDegree;
constexpr float kRimAngle = 108 * kDegree;
// Pixels: the hub box, the end's distance, the rims' near segment, the arms' apex and sensor offsets, the rope
// image's length, the rim reach's margin, the still test's distance.
constexpr float kHubLength = 50;
constexpr float kHubHalfThickness = 2.5f;
constexpr float kEndDistance = 88;
constexpr float kRimNearLength = 42;
constexpr float kRimHalfThickness = 1.5f;
constexpr float kApexHeight = 20;
constexpr float kSensorOffset = 25;
constexpr float kRopeImageLength = 42;
constexpr float kRimReachMargin = 10;
constexpr float kStillDistance = 10;
// Metres: the sensors' and the end's radii.
constexpr float kSensorRadius = 0.625f;
constexpr float kEndRadius = 0.1f;
// Hinges: limit (rad), motor speed (rad/s) and torque.
constexpr float kHingeLimit = 0.6f;
constexpr float kMotorSpeed = 30;
constexpr float kMotorTorque = 40;
// Frames: the age up to which it counts, the opening time, the lying-still time.
constexpr float kMaxAge = 1000;
constexpr float kOpeningFrames = 60;
constexpr float kStillFrames = 20;
// m/s: the landing speed and the fastest sinking under water.
constexpr float kLandingSpeed = 4;
constexpr float kMaxSinkSpeed = 12;
constexpr float kSteeringTorque = 20;
constexpr float kLandedFriction = 0.05f;
constexpr float kKeptVelocity = 0.4f;
constexpr int kNetZ = 8;

struct FixtureSpec {
    float density;
    float friction;
    CollisionFilter filter;
};

b2Vec2 meters(const engine::Vec2& px) {
    return Box2dHelper::toMeters(px);
}

engine::Vec2 along(float angle, float px) {
    return engine::Vec2(std::cos(angle), std::sin(angle)) * px;
}

engine::Vec2 pixels(const b2Body* body) {
    return Box2dHelper::toPixels(body->GetPosition());
}

float length(const engine::Vec2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Box2D copies the shape into the fixture, so callers can pass one that lives on their stack.
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const FixtureSpec& spec, bool sensor = false) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = spec.density;
    def.friction = spec.friction;
    def.restitution = 0;
    def.isSensor = sensor;
    def.filter.categoryBits = spec.filter.categoryBits;
    def.filter.maskBits = spec.filter.maskBits;
    return body->CreateFixture(&def);
}

// The anchor is the second body's origin, so that body must already stand at the joint's place.
// This works because the boxes and triangles start at their body's origin and extend along its x
// axis.
b2RevoluteJoint* hinge(b2World* world, b2Body* a, b2Body* b) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, b->GetPosition());
    def.collideConnected = false;
    return static_cast<b2RevoluteJoint*>(world->CreateJoint(&def));
}

// Joint angle 0 is the pose at creation, the open net. The right side's motor runs down to its
// lower limit 0 and the left side's up to its upper limit 0, so both press the arms towards the
// open shape and hold them there.
b2RevoluteJoint* motorHinge(b2World* world, b2Body* a, b2Body* b, bool right) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, b->GetPosition());
    def.collideConnected = false;
    def.enableLimit = true;
    def.lowerAngle = right ? 0 : -kHingeLimit;
    def.upperAngle = right ? kHingeLimit : 0;
    def.enableMotor = true;
    def.motorSpeed = right ? -kMotorSpeed : kMotorSpeed;
    def.maxMotorTorque = kMotorTorque;
    return static_cast<b2RevoluteJoint*>(world->CreateJoint(&def));
}

} // namespace

std::shared_ptr<CapturingNet> CapturingNet::create() {
    auto net = gn_vantic_allocator<CapturingNet>::alloc();
    if (!net->initWithFrameName("empty.png")) return {};
    return net;
}

std::shared_ptr<CapturingNet> CapturingNet::createWithWorld(b2World* world, const engine::Vec2& position, float angle,
                                                            float speed, bool hasWater, float waterLine) {
    auto net = create();
    if (!net || !world || !net->initWithWorld(world, position, angle, speed, hasWater, waterLine)) return {};
    return net;
}

bool CapturingNet::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _age = _stillTime = 0;
    _openingTimerDone = _openingTorqueRemoved = false;
    scheduleFrameUpdate();
    return true;
}

// The position is the body's origin, its near end for arms and rims. The length matters for arms
// and rims alone, since the hub and the end use constants. All bodies get the same launch
// velocity, so the net flies as one piece.
b2Body* CapturingNet::createBody(int kind, const engine::Vec2& position, float angle, float len, bool right) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = meters(position);
    def.angle = angle;
    def.linearVelocity = _launchSpeed * b2Vec2(std::cos(_shotAngle), std::sin(_shotAngle));
    BodyTable* table = BodyTable::ofWorld(_world);
    std::shared_ptr<CapturingNetSensor> sensor;
    if (kind == InnerArm || kind == OuterArm) {
        sensor = CapturingNetSensor::create();
        if (sensor) {
            // shared_from_this needs a shared pointer that already owns the net, so bodies can't
            // be built from a constructor.
            sensor->_ownerNet = shared_from_this();
            addChild(sensor);
            _sensors.push_back(sensor);
            // The handle goes into the definition, so it has to be there before CreateBody. Hub
            // and arms get one; the rims and the end stay without.
            if (table) def.userData.pointer = table->add(sensor).bits();
        }
    } else if (kind == Hub && table) {
        def.userData.pointer = table->add(shared_from_this()).bits();
    }
    b2Body* body = _world->CreateBody(&def);
    // Mirrors the apex and sensor offsets. The right arm is turned clockwise from the shot and the
    // left arm the other way, so opposite signs make both point forward.
    const float side = right ? 1.0f : -1.0f;
    const CollisionFilter link = CollisionFilters::capturingNetLink;
    switch (kind) {
    case Hub: {
        b2PolygonShape box;
        // Shifting the box by half its length puts its rear edge on the body's origin: the hub
        // covers 0 to 50 px ahead of it.
        Box2dHelper::setAsBox(box, kHubLength * 0.5f * kMetersPerPixel, kHubHalfThickness * kMetersPerPixel,
                              b2Vec2(kHubLength * 0.5f * kMetersPerPixel, 0), 0);
        addFixture(body, box, {30, 0.8f, link});
        break;
    }
    case End: {
        b2CircleShape circle;
        circle.m_radius = kEndRadius;
        addFixture(body, circle, {1, 0.8f, link});
        break;
    }
    case RimNear:
    case RimFar: {
        b2PolygonShape box;
        Box2dHelper::setAsBox(box, len * 0.5f * kMetersPerPixel, kRimHalfThickness * kMetersPerPixel,
                              b2Vec2(len * 0.5f * kMetersPerPixel, 0), 0);
        addFixture(body, box, {0.1f, 0.5f, link});
        break;
    }
    case InnerArm:
    case OuterArm: {
        const b2Vec2 points[3] = {b2Vec2(0, 0), meters(engine::Vec2(len * 0.5f, side * kApexHeight)),
                                  meters(engine::Vec2(len, 0))};
        b2PolygonShape triangle;
        Box2dHelper::setPolygon(triangle, points, 3);
        if (kind == InnerArm) {
            addFixture(body, triangle, {0.5f, 0.4f, CollisionFilters::capturingNetCentre});
            _innerArmLength = len;
        } else {
            addFixture(body, triangle, {0.5f, 0.1f, link});
            _outerArmLength = len;
        }
        b2CircleShape circle;
        circle.m_radius = kSensorRadius;
        circle.m_p = meters(engine::Vec2(len * 0.5f, side * kSensorOffset));
        // A sensor reports contacts without pushing. The tiny density keeps the circle from adding
        // noticeable mass to the arm.
        addFixture(body, circle, {0.0001f, 0, CollisionFilters::capturingNetCentre}, true);
        // The centre is in metres and in the arm's own axes, so it has to be turned with the body
        // before it means a place in the world.
        if (sensor) sensor->_sensorCentre = circle.m_p;
        break;
    }
    default:
        break;
    }
    Box2dHelper::ensurePositiveMass(body);
    // The records list the bodies that initWithWorld folds onto the hub; the hub itself stays put
    // and is left out.
    if (kind != Hub) {
        auto record = DataNode::create();
        record->setUserPointer(body);
        _bodyRecords.push_back(record);
    }
    return body;
}

bool CapturingNet::initWithWorld(b2World* world, const engine::Vec2& p, float angle, float speed, bool hasWater,
                                 float waterLine) {
    _waterLine = waterLine;
    _hasWater = hasWater;
    // createBody reads the shot angle, the launch speed and the world from these fields, so they
    // are set before the first body is made.
    _shotAngle = angle;
    _launchSpeed = speed;
    _world = world;
    setPosition(p);
    _bodyRecords.clear();

    _hubBody = createBody(Hub, p, angle, kHubLength, true);
    const float rightArm = angle - kArmAngle;
    const float rightOuter = angle - kOuterArmAngle;
    _rightInnerArm = createBody(InnerArm, p, rightArm, 60, true);
    // The outer arm starts where the inner one ends. For a shot at angle 0 the right elbow lies at
    // about (19, -57) from the hub.
    const engine::Vec2 rightElbow = p + along(rightArm, 60);
    _rightOuterArm = createBody(OuterArm, rightElbow, rightOuter, 60, true);
    _motorJoints[0] = motorHinge(world, _hubBody, _rightInnerArm, true);
    _motorJoints[1] = motorHinge(world, _rightInnerArm, _rightOuterArm, true);
    // The left side repeats the right with the angles' signs turned round. Its joints must take
    // slots 2 and 3, because removeNetOpeningTorgue tells the sides apart by index.
    const float leftArm = angle + kArmAngle;
    const float leftOuter = angle + kOuterArmAngle;
    _leftInnerArm = createBody(InnerArm, p, leftArm, 60, false);
    const engine::Vec2 leftElbow = p + along(leftArm, 60);
    _leftOuterArm = createBody(OuterArm, leftElbow, leftOuter, 60, false);
    _motorJoints[2] = motorHinge(world, _hubBody, _leftInnerArm, false);
    _motorJoints[3] = motorHinge(world, _leftInnerArm, _leftOuterArm, false);

    const engine::Vec2 end = p + along(angle, kEndDistance);
    _endBody = createBody(End, end, angle, 0, true);

    const engine::Vec2 rightTip = rightElbow + along(rightOuter, 60);
    const float rightRimAngle = rightOuter + kRimAngle;
    _rightRimNear = createBody(RimNear, rightTip, rightRimAngle, kRimNearLength, true);
    const engine::Vec2 rightFarOrigin = rightTip + along(rightRimAngle, kRimNearLength);
    // The far rim gets whatever length closes the gap to the end. At angle 0 the near rim stops at
    // about (80, -59) and the end is at (88, 0), which leaves about 59 px. The left side is a
    // mirror image and uses the same length.
    const engine::Vec2 toEndRight = end - rightFarOrigin;
    const float farLength = length(toEndRight);
    _rightRimFar = createBody(RimFar, rightFarOrigin, std::atan2(toEndRight.y, toEndRight.x), farLength, true);
    hinge(world, _rightOuterArm, _rightRimNear);
    hinge(world, _rightRimNear, _rightRimFar);

    const engine::Vec2 leftTip = leftElbow + along(leftOuter, 60);
    const float leftRimAngle = leftOuter - kRimAngle;
    _leftRimNear = createBody(RimNear, leftTip, leftRimAngle, kRimNearLength, false);
    const engine::Vec2 leftFarOrigin = leftTip + along(leftRimAngle, kRimNearLength);
    const engine::Vec2 toEndLeft = end - leftFarOrigin;
    _leftRimFar = createBody(RimFar, leftFarOrigin, std::atan2(toEndLeft.y, toEndLeft.x), farLength, false);
    hinge(world, _leftOuterArm, _leftRimNear);
    hinge(world, _leftRimNear, _leftRimFar);
    // Both far rims hang on the one end body, which closes the rim into a loop.
    hinge(world, _rightRimFar, _endBody);
    hinge(world, _leftRimFar, _endBody);

    // With no stiffness and a range from 0 to the starting length, the joint acts like a rope: the
    // end may come closer to the hub but is held back beyond 88 px.
    b2DistanceJointDef spine;
    spine.Initialize(_hubBody, _endBody, _hubBody->GetPosition(), _endBody->GetPosition());
    spine.minLength = 0;
    spine.maxLength = spine.length;
    spine.stiffness = 0;
    spine.damping = 0;
    spine.collideConnected = false;
    world->CreateJoint(&spine);

    setPosition(pixels(_hubBody));
    // Measured while the net is still open, about 99.5 px less the margin of 10. After the fold
    // below the distance would be 0 and the ratios in updatePointsAndRopes would mean nothing.
    _rimReach = length(pixels(_rightRimFar) - pixels(_hubBody)) - kRimReachMargin;
    _lastPosition = position();

    for (int i = 0; i < kRopeCount; ++i)
        createRopeSpriteAndFlip(true);
    // The fold must follow the joints, which took their anchors and reference angles from the open
    // pose. Now they are all strained, and the solver pulls the net apart from here.
    const b2Vec2 hub = _hubBody->GetPosition();
    for (const auto& record : _bodyRecords)
        static_cast<b2Body*>(record->userPointer())->SetTransform(hub, angle);
    for (int i = 0; i < kPointCount; ++i)
        createPointAndHide(true);
    return true;
}

// A sprite that can't be made is not stored. The list then stays short, and updatePointsAndRopes
// leaves the whole net undrawn.
engine::Sprite* CapturingNet::createRopeSpriteAndFlip(bool flip) {
    auto rope = GNUtils::createSprite("net_piece.png");
    if (!rope) return nullptr;
    rope->setAnchorPoint(engine::Vec2(0.08f, 0.5f));
    if (flip) rope->setScaleY(-1);
    addChild(rope);
    _ropes.push_back(rope);
    return rope.get();
}

engine::Sprite* CapturingNet::createPointAndHide(bool hide) {
    auto point = GNUtils::createSprite("net_frame_0.png");
    if (!point) return nullptr;
    point->setScale(0.5f);
    point->setVisible(!hide);
    addChild(point);
    _points.push_back(point);
    return point.get();
}

// The entries are null before initWithWorld and after removeBodies, hence the null checks in the
// loops that may run then.
std::array<b2Body*, 10> CapturingNet::bodies() const {
    return {_hubBody,      _rightInnerArm, _rightOuterArm, _leftInnerArm, _leftOuterArm,
            _rightRimNear, _rightRimFar,   _leftRimNear,   _leftRimFar,   _endBody};
}

// True means the actor was caught on the spot and is not tied to the net. False covers both a
// refusal, by a landed net or for a null actor, and an ordinary catch, which links the actor to
// the hub.
bool CapturingNet::zombieCaught(const std::shared_ptr<Actor>& actor) {
    if (_landed || !actor) return false;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_net_hit_zombies.aifc", 1.0f);
    actor->caughtByEquipment = EquipmentIdNetGun;
    if (actor->plutonium) {
        actor->instantlyCaught = true;
        return true;
    }
    // Tested before the flag is set below, so one net counts as one used item however many actors
    // it catches. An instant catch returns earlier and counts none.
    if (!_hasCaught) GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdNetGun);
    actor->linkedEquipment = true;
    actor->_isImmobilized = true;
    actor->_capturingNet = this;
    // The actor now holds a plain pointer to the hub, which stops being valid once removeBodies
    // destroys that body.
    actor->_catchingBody = _hubBody;
    _hasCaught = true;
    if (_caughtActors.empty()) actor->firstOfCatch = true;
    _caughtActors.push_back(actor);
    if (parent()) parent()->setChildZ(this, kNetZ);
    return false;
}

// The force is added as a speed away from the point, whatever the body's mass or distance, to 40%
// of the old velocity. A body moving at (10, 0) and pushed right with 5 ends at (9, 0). The point
// is in pixels, like the converted body positions.
void CapturingNet::addForceFromPoint(float force, const engine::Vec2& point) {
    for (b2Body* body : bodies()) {
        if (!body || body->GetType() == b2_staticBody) continue;
        const engine::Vec2 at = pixels(body);
        const float a = std::atan2(at.y - point.y, at.x - point.x);
        const b2Vec2 v = kKeptVelocity * body->GetLinearVelocity() + force * b2Vec2(std::cos(a), std::sin(a));
        body->SetLinearVelocity(v);
        if (v.x != 0.0f || v.y != 0.0f) body->SetAwake(true);
    }
}

void CapturingNet::removeNetOpeningTorgue() {
    if (_openingTorqueRemoved) return;
    _openingTorqueRemoved = true;
    for (std::size_t i = 0; i < _motorJoints.size(); ++i) {
        b2RevoluteJoint* joint = _motorJoints[i];
        if (!joint) continue;
        joint->EnableMotor(false);
        const bool right = i < 2;
        if (right) {
            joint->SetLimits(joint->GetLowerLimit(), 2 * joint->GetUpperLimit());
        } else {
            joint->SetLimits(2 * joint->GetLowerLimit(), joint->GetUpperLimit());
        }
    }
}

// An empty mask stops the hub from colliding; the arms and rims keep theirs.
void CapturingNet::startedReelingInToShip() {
    Box2dHelper::changeBodyMaskBits(_hubBody, 0);
}

void CapturingNet::removeBodies() {
    BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    for (b2Body* body : bodies()) {
        if (!body || !_world) continue;
        // The table entry is found through the body, so it has to go before the body does.
        if (table) table->remove(BodyHandle::of(body));
        BodyTable::destroyBody(body);
    }
    _rightInnerArm = _rightOuterArm = _leftInnerArm = _leftOuterArm = nullptr;
    _rightRimNear = _rightRimFar = _leftRimNear = _leftRimFar = _endBody = nullptr;
    // Box2D destroys a body's joints along with it, so these pointers are dead by now. Clearing
    // them lets a later removeNetOpeningTorgue skip them.
    _motorJoints.fill(nullptr);
    _bodyRecords.clear();
    _hubBody = nullptr;
}

void CapturingNet::updateWater() {
    for (b2Body* body : bodies()) {
        if (!body) continue;
        if (body->GetPosition().y * kPixelsPerMeter < _waterLine) {
            body->SetLinearDamping(1);
            body->SetAngularDamping(4);
            body->SetGravityScale(0.7f);
            const b2Vec2 v = body->GetLinearVelocity();
            // Just the downward part is capped: (3, -20) becomes (3, -12), while rising and
            // sideways motion stay as they are.
            if (v.y < -kMaxSinkSpeed) {
                body->SetLinearVelocity(b2Vec2(v.x, -kMaxSinkSpeed));
                body->SetAwake(true);
            }
        } else {
            // Written on each update above the line, so a body leaving the water moves normally
            // again.
            body->SetLinearDamping(0);
            body->SetAngularDamping(0);
            body->SetGravityScale(1);
        }
    }
}

void CapturingNet::steerOrLand() {
    const b2Vec2 v = _hubBody->GetLinearVelocity();
    // Speed alone decides between flight and landing. Once landed, the net never goes back, even
    // if something pushes it above this speed again.
    if (v.Length() > kLandingSpeed) {
        double d = std::atan2(double(v.y), double(v.x)) - double(_hubBody->GetAngle());
        // Folds by half turns, so the hub lines up with its path by the shorter way, front or back
        // first: a difference of 170 degrees becomes -10. Loops are needed because a Box2D angle
        // keeps growing over full turns.
        while (d < -kHalfPi)
            d += kPiFold;
        while (d > kHalfPi)
            d -= kPiFold;
        // Steering ends with the opening; afterwards the hub turns freely.
        if (!_openingTorqueRemoved) {
            const float torque = kSteeringTorque * static_cast<float>(d);
            _hubBody->ApplyTorque(torque, true);
            if (_rightInnerArm) _rightInnerArm->ApplyTorque(torque, true);
            if (_leftInnerArm) _leftInnerArm->ApplyTorque(torque, true);
        }
    } else if (!_landed) {
        _landed = true;
        for (b2Body* body : bodies()) {
            Box2dHelper::changeBodyFriction(body, kLandedFriction);
            // All bodies now take the link mask, including the inner arms, which were built with
            // the centre filter.
            Box2dHelper::changeBodyMaskBits(body, CollisionFilters::capturingNetLink.maskBits);
        }
        removeNetOpeningTorgue();
    }
}

void CapturingNet::updatePointsAndRopes() {
    // The code below indexes both lists by fixed numbers, so it needs every sprite to be there.
    if (_points.size() < kPointCount || _ropes.size() < kRopeCount) return;
    const engine::Vec2 hub = pixels(_hubBody);
    auto rel = [&hub](const b2Body* body) { return pixels(body) - hub; };
    const engine::Vec2 D = rel(_endBody);
    const float aRI = _rightInnerArm->GetAngle(), aRO = _rightOuterArm->GetAngle();
    const float aLI = _leftInnerArm->GetAngle(), aLO = _leftOuterArm->GetAngle();
    // The ratio tells how far each side is open: 0 when folded and about 1.11 when fully open,
    // because the reach was shortened by the margin. The two sides are measured separately, as one
    // may be squeezed while the other is wide.
    const float kR = _rimReach != 0 ? length(rel(_rightRimFar)) / _rimReach : 0;
    const float kL = _rimReach != 0 ? length(rel(_leftRimFar)) / _rimReach : 0;
    engine::Vec2 P[kPointCount];
    // Three knots on the line from hub to end: with the end 88 px away they sit at about 13, 40
    // and 66 px.
    P[6] = D * 0.15f;
    P[7] = D * 0.45f;
    P[8] = D * 0.75f;
    // Halfway along the inner arm, turned 0.2 rad outward so that the net's edge bulges; the left
    // side adds the angle instead.
    P[0] = along(aRI - 0.2f, 0.5f * _innerArmLength);
    P[1] = rel(_rightOuterArm);
    P[2] = P[1] + along(aRO - 0.1f, 0.5f * _outerArmLength);
    // The line between edge and middle mixes 60% of the edge knot with 40% of the middle one, then
    // scales with the side's opening so that it gathers at the hub when folded.
    P[3] = (P[0] * 0.6f + P[6] * 0.4f) * kR;
    P[4] = (P[1] * 0.6f + P[7] * 0.4f) * kR;
    P[5] = (P[2] * 0.6f + P[8] * 0.4f) * kR;
    P[12] = along(aLI + 0.2f, 0.5f * _innerArmLength);
    P[13] = rel(_leftOuterArm);
    P[14] = P[13] + along(aLO + 0.1f, 0.5f * _outerArmLength);
    P[9] = (P[12] * 0.6f + P[6] * 0.4f) * kL;
    P[10] = (P[13] * 0.6f + P[7] * 0.4f) * kL;
    P[11] = (P[14] * 0.6f + P[8] * 0.4f) * kL;
    P[15] = rel(_rightRimNear);
    P[16] = rel(_rightRimFar);
    P[17] = D;
    P[18] = rel(_leftRimNear);
    P[19] = rel(_leftRimFar);
    for (int i = 0; i < kPointCount; ++i)
        _points[static_cast<std::size_t>(i)]->setPosition(P[i]);

    // -1 stands for the hub, the node's origin. Five lines from the hub to the rim, crossed by four rings.
    static const int kRopeEnds[kRopeCount][2] = {
        {-1, 0},  {0, 1},   {1, 2},  {2, 15}, {-1, 3},  {3, 4},   {4, 5},   {5, 16},  {-1, 6},
        {6, 7},   {7, 8},   {8, 17}, {-1, 9}, {9, 10},  {10, 11}, {11, 19}, {-1, 12}, {12, 13},
        {13, 14}, {14, 18}, {3, 0},  {4, 1},  {5, 2},   {16, 15}, {6, 3},   {7, 4},   {8, 5},
        {17, 16}, {6, 9},   {7, 10}, {8, 11}, {17, 19}, {9, 12},  {10, 13}, {11, 14}, {19, 18}};
    const engine::Vec2 origin(0, 0);
    for (int k = 0; k < kRopeCount; ++k) {
        const engine::Vec2& A = kRopeEnds[k][0] < 0 ? origin : P[kRopeEnds[k][0]];
        const engine::Vec2& B = P[kRopeEnds[k][1]];
        engine::Sprite& rope = *_ropes[static_cast<std::size_t>(k)];
        // A gap of 84 px gives a scale of 2. In the folded net many gaps are 0, and the rope
        // shrinks to nothing.
        rope.setScaleX(length(B - A) / kRopeImageLength);
        rope.setRotation(std::atan2(B.y - A.y, B.x - A.x) * kRadiansToEngineDegrees);
        rope.setPosition(A);
    }
}

void CapturingNet::checkLyingStill() {
    if (!_landed || _hasCaught || _readyForPickUp) return;
    // Compares with the position at the previous call, so it limits the movement per update and
    // not the total drift. One larger step starts the time again.
    if (length(position() - _lastPosition) < kStillDistance) {
        _stillTime += FPSManager::sharedManager()->FPSRatio();
        if (frameCountExceeds(_stillTime, kStillFrames)) _readyForPickUp = true;
    } else {
        _stillTime = 0;
    }
    _lastPosition = position();
}

void CapturingNet::update(float) {
    // Counting stops at the cap, far beyond the opening time. The ratio makes the age independent
    // of the frame rate: at a ratio of 2 the opening ends after 30 updates.
    if (_age < kMaxAge) _age += FPSManager::sharedManager()->FPSRatio();
    if (_age >= kOpeningFrames && !_openingTimerDone) {
        _openingTimerDone = true;
        removeNetOpeningTorgue();
    }
    if (!_hubBody) return;
    // Water comes first so that steering sees the capped speed. The node must reach the hub before
    // the sprites are placed around it and before the still test reads its position.
    if (_hasWater) updateWater();
    steerOrLand();
    setPosition(pixels(_hubBody));
    updatePointsAndRopes();
    checkLyingStill();
}
