/*
 * Gives a copy of a template sprite a Box2D body and carries the pair from launch to removal. Two
 * passes share the work through flags: `update` applies water and ageing to the body and marks
 * splashes and the timeout, and `runPhysicsStep` then moves the node onto the body and acts on
 * what was marked. Bodies are registered in the world's body table by `adoptBody` and leave both
 * table and world through `destroyBody`. A null `_body` means there is no body or it has already
 * ended, so both passes test it first.
 */
#include "weapons/GraphicItem.h"

#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

namespace {
const engine::Color3B kWaterTint(205, 220, 255);
constexpr float kWaterDamping = 4;
constexpr float kMaxSinkSpeed = -8; // m/s
// Stops the counter from growing without end, yet lies far enough above the 300-frame timeout that
// the timeout is still reached.
constexpr float kMaxAge = 1000;     // frames
constexpr float kLandingTimeout = 300;
// A box from a missing or empty frame is still a box Box2D accepts.
constexpr float kMinHalfSize = 1.0f / 32;
constexpr float kShrinkTime = 0.1f;
} // namespace

std::shared_ptr<GraphicItem> GraphicItem::createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                          const engine::Vec2& bodyScale, const engine::Vec2& position,
                                                          float angle, const b2Vec2& linearVelocity,
                                                          float angularVelocity, float friction, int bounceKind,
                                                          bool circle, bool baitCollision, bool waterEnabled,
                                                          float waterLine) {
    auto item = gn_vantic_allocator<GraphicItem>::alloc();
    if (!item->initWithWorld(world, sprite, bodyScale, position, angle, linearVelocity, angularVelocity, friction,
                             bounceKind, circle, baitCollision, waterEnabled, waterLine))
        return {};
    return item;
}

bool GraphicItem::init() {
    // Sprite's own init calls back here: the frame goes on after it.
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    _isFinished = false;
    // Set on every init, overriding the header's false, so an item that must keep its node has to
    // clear this afterwards.
    _removeWhenFinished = true;
    scheduleFrameUpdate();
    return true;
}

bool GraphicItem::initWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                const engine::Vec2& bodyScale, const engine::Vec2& position, float angle,
                                const b2Vec2& linearVelocity, float angularVelocity, float friction, int bounceKind,
                                bool circle, bool baitCollision, bool waterEnabled, float waterLine) {
    if (!init()) return false;
    _waterLevel = waterLine;
    // `_world` must be stored before the body is built, because both the body builder and
    // `adoptBody` read it from the member.
    _world = world;
    _waterEnabled = waterEnabled;
    _usesBaitCollision = baitCollision;
    // The result is dropped on purpose of control flow: without a world, a template or a body the
    // init still succeeds, and the item is just a graphic that no physics moves.
    if (world && sprite)
        _createGraphicItemWithSprite(sprite, bodyScale, position, angle, linearVelocity, angularVelocity, friction,
                                     bounceKind, circle, baitCollision);
    // The template is only a pattern: the item shows a copy of it.
    engine::Sprite* copy = sprite && sprite->frame() ? engine::Sprite::createWithFrame(sprite->frame())
                                                     : engine::Sprite::create();
    _graphic = gn_vantic_allocator<engine::Sprite>::wrap(copy);
    if (_graphic) {
        if (sprite) {
            _graphic->setScaleX(sprite->scaleX());
            _graphic->setScaleY(sprite->scaleY());
        }
        addChild(_graphic);
    }
    _isBouncy = bounceKind == 2;
    return true;
}

bool GraphicItem::_createGraphicItemWithSprite(const std::shared_ptr<engine::Sprite>& sprite,
                                               const engine::Vec2& bodyScale, const engine::Vec2& position,
                                               float angle, const b2Vec2& linearVelocity, float angularVelocity,
                                               float friction, int bounceKind, bool circle, bool baitCollision) {
    setPosition(position);
    b2Body* body = _b2BodyToWorld(_world, sprite, bodyScale, friction, bounceKind, circle, baitCollision);
    // On failure `_body` is still null, so the velocities below may only be set after this check.
    if (!adoptBody(body, position, angle)) return false;
    if (_body->GetType() != b2_staticBody) {
        _body->SetLinearVelocity(linearVelocity);
        if (linearVelocity.x != 0 || linearVelocity.y != 0) _body->SetAwake(true);
        _body->SetAngularVelocity(angularVelocity);
        if (angularVelocity != 0) _body->SetAwake(true);
    }
    return true;
}

// Takes over the body: on success the item holds it, and without a shared owner it is destroyed
// here, so the caller must not use it after a false. The item must already be held by a shared
// pointer, which rules out calling this from a constructor.
bool GraphicItem::adoptBody(b2Body* body, const engine::Vec2& position, float angle) {
    if (!body) return false;
    const std::shared_ptr<GraphicItem> self = weak_from_this().lock();
    if (!self) {
        BodyTable::destroyBody(body);
        return false;
    }
    _body = body;
    setPosition(position);
    _body->SetTransform(Box2dHelper::toMeters(position), angle);
    if (BodyTable* table = BodyTable::ofWorld(_world)) {
        _bodyHandle = table->add(bodyKind(), self);
        // The user data holds the bits of a table handle, not the item's address, so readers have
        // to go through the body table. In a world without a table the item still gets its body,
        // but the user data is left alone.
        _body->GetUserData().pointer = _bodyHandle.bits();
    }
    return true;
}

b2Body* GraphicItem::_b2BodyToWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                    const engine::Vec2& bodyScale, float friction, int bounceKind, bool circle,
                                    bool baitCollision) {
    if (!world || !sprite) return nullptr;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world->CreateBody(&def);
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = friction;
    // Bounce kind 2 returns 0.4 of the impact speed; the other kinds add no bounce of their own.
    fixture.restitution = bounceKind == 2 ? 0.4f : 0.0f;
    const CollisionFilter& filter = baitCollision ? CollisionFilters::graphicItemBait : CollisionFilters::graphicItem;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    b2PolygonShape box;
    b2CircleShape point;
    if (circle) {
        // With radius 0 the body touches things only at its centre, and neither the sprite's size
        // nor `bodyScale` plays a part.
        point.m_radius = 0;
        fixture.shape = &point;
    } else {
        const engine::Size size = sprite->contentSize();
        // Pixels to metres, then halved, since Box2D boxes take half extents: a 64 px wide sprite
        // at scale 0.5 and body scale 1 gives 64 / 32 / 2 * 0.5 = 0.5 m. A negative scale, as on a
        // mirrored sprite, falls back to the minimum.
        const float halfW = std::max(size.width / 32 / 2 * sprite->scaleX() * bodyScale.x, kMinHalfSize);
        const float halfH = std::max(size.height / 32 / 2 * sprite->scaleY() * bodyScale.y, kMinHalfSize);
        Box2dHelper::setAsBox(box, halfW, halfH);
        fixture.shape = &box;
    }
    body->CreateFixture(&fixture);
    // A point body has no mass of its own.
    Box2dHelper::ensurePositiveMass(body);
    return body;
}

// Only builds the body; it has no position, velocity or table entry until `adoptBody` is called
// with it. At body scale 1 the lobes have radii of 7 and 8.75 px with centres 7 px either side of
// the origin, so they overlap by 1.75 px in the middle. Both sizes follow `bodyScale.x` alone.
b2Body* GraphicItem::_brainBaitBodyToWorld(b2World* world, const std::shared_ptr<engine::Sprite>&,
                                           const engine::Vec2& bodyScale) {
    if (!world) return nullptr;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearDamping = 1;
    def.angularDamping = 2;
    b2Body* body = world->CreateBody(&def);
    const float r = 7.0f / 32 * bodyScale.x;
    b2CircleShape lobe;
    b2FixtureDef fixture;
    fixture.shape = &lobe;
    fixture.restitution = 0.6f;
    fixture.filter.categoryBits = CollisionFilters::graphicItemBait.categoryBits;
    fixture.filter.maskBits = CollisionFilters::graphicItemBait.maskBits;
    lobe.m_radius = r;
    lobe.m_p.Set(r, 0);
    fixture.density = 1.3f;
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
    // `CreateFixture` clones the shape, so the same lobe and definition can be changed and used
    // again for the second fixture.
    lobe.m_radius = 35.0f / 128 * bodyScale.x;
    lobe.m_p.Set(-r, 0);
    fixture.density = 1;
    fixture.friction = 0.95f;
    body->CreateFixture(&fixture);
    Box2dHelper::ensurePositiveMass(body);
    return body;
}

void GraphicItem::destroyBody() {
    if (!_body) return;
    // The table entry goes first, while the body still exists to name its world. Clearing the
    // pointer and handle afterwards makes a second call return at once.
    if (BodyTable* table = BodyTable::ofWorld(_body->GetWorld())) table->remove(_bodyHandle);
    BodyTable::destroyBody(_body);
    _body = nullptr;
    _bodyHandle = BodyHandle();
}

void GraphicItem::update(float) {
    if (_body && _waterEnabled) {
        bool crossed = false;
        // This reads the node's position, which `runPhysicsStep` last copied from the body. An
        // item exactly on the line counts as above water.
        if (position().y < _waterLevel) {
            if (!_isUnderWater) {
                _isUnderWater = true;
                // Taken before the sink limit below, so the splash gets the true entry speed: an
                // item entering at -12 m/s splashes with -12 and sinks on at -8.
                _crossingVelocity = _body->GetLinearVelocity();
                crossed = true;
            }
            _body->SetLinearDamping(kWaterDamping);
            _body->SetAngularDamping(kWaterDamping);
            const b2Vec2 v = _body->GetLinearVelocity();
            if (_body->GetType() != b2_staticBody && v.y < kMaxSinkSpeed) {
                _body->SetLinearVelocity(b2Vec2(v.x, kMaxSinkSpeed));
                _body->SetAwake(true);
            }
            if (_graphic) _graphic->setColour(kWaterTint);
        } else {
            if (_isUnderWater) {
                _isUnderWater = false;
                _crossingVelocity = _body->GetLinearVelocity();
                crossed = true;
            }
            // Damping is written on every update, so a value set only on the body, such as the
            // bait's 1 and 2, is lost here unless it is also kept in the saved fields, which start
            // at 0.
            _body->SetLinearDamping(_savedLinearDamping);
            _body->SetAngularDamping(_savedAngularDamping);
            if (_graphic) _graphic->setColour(engine::Color3B::WHITE);
        }
        // The first update only records which side of the line the item is on, so one created
        // under water makes no splash.
        if (_hasUpdated && crossed && _splashesInWater) _splashPending = true;
        _hasUpdated = true;
    }
    if (_challengeIndicator) {
        _challengeIndicator->setPosition(position() + _challengeIndicatorOffset);
        // Comes after the move because removal resets the pointer.
        if (!GameData::sharedData()->isAnyChallengeRunning()) removeChallengeIndicator();
    }
    if (_age < kMaxAge) _age += FPSManager::sharedManager()->FPSRatio();
    // `groundHit` is virtual and is called again on each update past the timeout until something
    // sets `_isFinished`, as the base version does at once.
    if (!_isFinished && frameCountExceeds(_age, kLandingTimeout)) groundHit();
}

void GraphicItem::runPhysicsStep(CatchLevel* level) {
    beforePhysicsStep();
    if (_body) {
        setPosition(Box2dHelper::toPixels(_body->GetPosition()));
        if (!_keepsGraphicRotation && _graphic) _graphic->setRotation(_body->GetAngle() * kRadiansToEngineDegrees);
    }
    // The request is cleared even without a level, so a splash is dropped rather than held for
    // later.
    if (_splashPending) {
        if (level)
            level->makeWaterSplashToPosition(static_cast<WaterSplashTypes>(splashKind()), position(),
                                             Box2dHelper::toPixelsPerStep(_crossingVelocity), false);
        _splashPending = false;
    }
    // The body doubles as the mark that finishing is still to be done: it is destroyed at the end,
    // so later passes stop here and the explosion and removal happen once.
    if (!_isFinished || !_body) return;
    if (_explodesWhenFinished && level) level->addExplosionAtPosition(position(), true);
    if (_removeWhenFinished && !_usesBaitCollision) {
        removedFromGame();
        using namespace engine::act;
        // The node outlives its body for 0.1 s while it shrinks, then removes itself.
        run(sequence({scaleTo(kShrinkTime, 0), removeSelf()}));
    }
    // Box2D forbids destroying bodies while it is stepping, so finishing only raises a flag and
    // the body goes here, after the step.
    destroyBody();
}

void GraphicItem::addChallengeIndicator(bool active) {
    if (_challengeIndicator) return;
    _challengeIndicator = ChallengeIndicator::createWithType(true);
    if (!_challengeIndicator) return;
    _challengeIndicator->setScale(1);
    _challengeIndicator->animateIn();
    if (active)
        _challengeIndicator->activateIcon(true);
    else
        _challengeIndicator->deactivateIcon(true);
    _challengeIndicator->setPosition(position() + _challengeIndicatorOffset);
    // The icon hangs in the front layer and not under this item, which is why `update` has to move
    // it along.
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(_challengeIndicator);
}

void GraphicItem::removeChallengeIndicator() {
    if (!_challengeIndicator) return;
    _challengeIndicator->hideAndRemoveIcon();
    _challengeIndicator.reset();
}

void GraphicItem::tweenChallengeIndicatorToHud() {
    if (!_challengeIndicator) return;
    _challengeIndicator->activateIcon(false);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChallengeIndicatorForHud(_challengeIndicator);
    // From here the HUD has the icon; letting go of it stops `update` from pulling it back to the
    // item.
    _challengeIndicator.reset();
}
