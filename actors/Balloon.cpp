/*
 * Gives a balloon picture a Box2D body and drives it frame by frame. initWithWorld() builds the
 * body and starts the updates; update() copies the body's place and angle to the node, then
 * applies lift and a righting torque for the next physics step. removedFromGame() ends this. A
 * balloon from create() has no body, so update() returns at once.
 */
#include "actors/Balloon.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace {
constexpr float kGrowFrames = 20;
constexpr float kStartScale = 0.3f;
constexpr float kLiftBelowSpeed = 10; // m/s
const b2Vec2 kLiftPoint(0, 0.75f);    // m, the balloon's centre
} // namespace

std::shared_ptr<Balloon> Balloon::create() {
    auto balloon = gn_vantic_allocator<Balloon>::alloc();
    if (!balloon->init()) return {};
    return balloon;
}

std::shared_ptr<Balloon> Balloon::createWithWorld(b2World* world, const engine::Vec2& position) {
    auto balloon = gn_vantic_allocator<Balloon>::alloc();
    if (!balloon->initWithWorld(world, position)) return {};
    return balloon;
}

Balloon::~Balloon() {
    // The scene destroys the body; the table lets go of the balloon with it.
    BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    if (table && _body) table->remove(BodyHandle::of(_body));
}

bool Balloon::init() {
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    _growFrames = 0;
    setScale(kStartScale);
    return true;
}

bool Balloon::initWithWorld(b2World* world, const engine::Vec2& position) {
    if (!world || !init()) return false;
    _world = world;
    setPosition(position);
    _balloonSprite = GNUtils::createSprite("balloon.png");
    if (_balloonSprite) {
        // The low anchor puts the body's origin near the picture's bottom, matching the circle
        // fixture, whose centre lies 0.75 m above that origin.
        _balloonSprite->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
        addChild(_balloonSprite);
    }

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1.0f;
    def.position = Box2dHelper::toMeters(position);
    def.angle = 0;
    // shared_from_this() needs an owning shared_ptr, so call this only on an object that has one,
    // as createWithWorld() does. Box2D copies the definition, so the handle must be in it before
    // CreateBody.
    if (BodyTable* table = BodyTable::ofWorld(world)) def.userData.pointer = table->add(shared_from_this()).bits();
    _body = world->CreateBody(&def);

    Box2dHelper::addCircleFixture(_body, 0.625f, kLiftPoint, 1.0f, 0.4f, 0.8f, CollisionFilters::catchBalloon);
    // Comes after the fixture, because Box2D recomputes the mass when a fixture with density is
    // added.
    Box2dHelper::changeBodyMass(_body, 0.3f);
    _active = true;
    scheduleFrameUpdate();
    return true;
}

void Balloon::update(float) {
    if (!_active || !_body) return;
    setPosition(Box2dHelper::toPixels(_body->GetPosition()));
    // Radians become degrees with the sign turned: 0.5 rad on the body is about -28.6 on the node.
    setRotation(_body->GetAngle() * -57.29578f);
    // Capped before use, so the scale cannot pass 1. Frame 0 gives 0.3, frame 10 gives 0.65 and
    // frame 20 gives 1.
    _growFrames = std::min(_growFrames, kGrowFrames);
    setScale(_growFrames / kGrowFrames * (1 - kStartScale) + kStartScale);
    _growFrames += FPSManager::sharedManager()->FPSRatio();
    if (_body->GetType() != b2_dynamicBody) return;
    // Lift acts only while the balloon rises slower than 10 m/s, which bounds its climb.
    if (_body->GetLinearVelocity().y < kLiftBelowSpeed)
        _body->ApplyForce(b2Vec2(0, 30), _body->GetWorldPoint(kLiftPoint), true);
    // Acts like a spring towards upright: a lean of 0.5 rad gets a torque of -0.6.
    _body->ApplyTorque(-1.2f * _body->GetAngle(), true);
}

void Balloon::removedFromGame() {
    _active = false;
    stopFrameUpdate();
}
