/*
 * Gives a balloon a round physics body and a rope sprite that is stretched between two points,
 * then runs it in two phases. While it is attached, `update` leaves the rope to callers of
 * `updateRopeToPosition`, which also records the rope's length. `balloonDropped` starts a
 * countdown, and from then on `update` pushes the body up and hangs the rope at the recorded
 * length. A pop only sets a flag, which `beforePhysicsStep` turns into the end of the item once
 * the balloon is released.
 */
#include "weapons/ZombieBalloon.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRadius = 0.78125f; // m
constexpr float kReleaseFrames = 300;
constexpr float kMinRopeLength = 70;  // points
constexpr float kRopePictureLength = 37;
constexpr float kLift = 100;          // N
constexpr float kMaxRiseSpeed = 15;   // m/s
} // namespace

std::shared_ptr<ZombieBalloon> ZombieBalloon::createWithWorld(b2World* world, const engine::Vec2& position) {
    auto balloon = gn_vantic_allocator<ZombieBalloon>::alloc();
    if (!balloon->initWithWorld(world, position)) return {};
    return balloon;
}

bool ZombieBalloon::initWithWorld(b2World* world, const engine::Vec2& position) {
    if (!GraphicItem::init()) return false;
    _world = world;
    _usesBaitCollision = false;
    _isAttached = true;
    _ropeLength = 100;
    setPosition(position);
    if (world) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world->CreateBody(&def);
        Box2dHelper::addCircleFixture(body, kRadius, b2Vec2(0, 0), 1, 0, 0.4f, CollisionFilters::zombieBalloon);
        adoptBody(body, position, 0);
    }
    _graphic = GNUtils::createSprite("empty.png");
    auto balloon = GNUtils::createSprite("zombie_balloon.png");
    _rope = GNUtils::createSprite("zombie_balloon_rope.png");
    if (!_graphic || !balloon || !_rope) return false;
    _graphic->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_graphic);
    balloon->setPosition(0, -2);
    _graphic->addChild(balloon.get());
    _rope->setPosition(0, balloon->position().y - 23);
    // The anchor sits near the rope's left end, so turning and stretching leave the end at the
    // balloon in place.
    _rope->setAnchorPoint(engine::Vec2(0.05f, 0.5f));
    _rope->setColour(engine::Color3B(180, 180, 180));
    _graphic->addChild(_rope.get(), -1);
    return true;
}

void ZombieBalloon::updateRopeToPosition(const engine::Vec2& p) {
    engine::Node* parent = this->parent();
    if (!parent || !_rope || !_graphic) return;
    // Brings the rope's upper end into the parent's space, where `p` is given, so that the two can
    // be subtracted.
    const engine::Vec2 a = parent->toLocal(_graphic->toWorld(_rope->position()));
    const engine::Vec2 d = p - a;
    // The sign flips because `atan2` counts counter-clockwise and the node's rotation clockwise.
    // For d = (0, -74) the angle is -90, the rotation 90 and the x scale 74 / 37 = 2.
    _rope->setRotation(-std::atan2(d.y, d.x) * 57.29578f);
    _rope->setScaleX(d.length() / kRopePictureLength);
    // The length freezes at release. A rope pulled in to 40 points is recorded as 70, so it never
    // hangs shorter than that setting.
    if (_isAttached) _ropeLength = std::max(d.length(), kMinRopeLength);
}

void ZombieBalloon::balloonDropped() {
    _isAttached = false;
    _releaseTimer = kReleaseFrames;
}

void ZombieBalloon::update(float dt) {
    GraphicItem::update(dt);
    if (_isAttached) return;
    _releaseTimer -= FPSManager::sharedManager()->FPSRatio();
    if (_releaseTimer <= 0) _isFinished = true;
    // The lift stops while the balloon rises at 15 m/s or more, which keeps the constant force
    // from speeding it up without limit.
    if (_body && _body->GetType() == b2_dynamicBody && _body->GetLinearVelocity().y < kMaxRiseSpeed) {
        _body->SetAwake(true);
        _body->ApplyForceToCenter(b2Vec2(0, kLift), true);
    }
    updateRopeToPosition(position() - engine::Vec2(0, _ropeLength));
}

void ZombieBalloon::beforePhysicsStep() {
    // A pop while attached stays pending, and the `_isFinished` test keeps the pop animation from
    // being added twice or after the countdown has run out.
    if (!_isPopped || _isAttached || _isFinished) return;
    _isFinished = true;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBalloonPopToPosition(position());
}
