/*
 * Makes Box2D bodies for level objects, and the sprites that take them over and suffer damage.
 * b2BodyToWorld leaves a record with the half height in the world's BodyTable; initWithObjectBody
 * finds it through the body's handle, places sprite and body, and registers the LevelObject in its
 * stead. Hits then go through takeDamage, which lowers the hit points, picks the picture and
 * reports whether the object still stands, before any push or flash.
 */
#include "levels/LevelObject.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "platform/GNLOG.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPixelsPerMetre = 32;
constexpr int32_t kKeepsFirstPicture = 3;
constexpr int32_t kNotLowered = 7;
constexpr const char* kResetTintKey = "scheduled_reset_tint";
constexpr float kFlashSeconds = 0.08f;
const engine::Color3B kFlash(180, 0, 0);

// Box2D's user data holds a body handle's bits.
void setHandle(b2Body* body, BodyHandle handle) {
    body->GetUserData().pointer = handle.bits();
}
} // namespace

b2Body* LevelObject::b2BodyToWorld(b2World* world, const engine::Rect& rect, float friction, bool isStatic, float mass,
                                   bool solid1, bool solid2, bool solid3) {
    return b2BodyToWorld(world, false, rect, friction, isStatic, mass, solid1, solid2, solid3);
}

// Of rect just the size is used; the body stays at the world's origin until initWithObjectBody
// moves it. With noBox it comes back without a fixture, and friction, mass and the solid flags
// have no effect.
b2Body* LevelObject::b2BodyToWorld(b2World* world, bool noBox, const engine::Rect& rect, float friction, bool isStatic,
                                   float mass, bool solid1, bool solid2, bool solid3) {
    if (!world) return nullptr;
    b2BodyDef def;
    def.type = isStatic ? b2_staticBody : b2_dynamicBody;
    b2Body* body = world->CreateBody(&def);

    // The half height waits in a typed record, never as a bare number in the user data.
    if (BodyTable* table = BodyTable::ofWorld(world)) {
        auto record = gn_vantic_allocator<LevelObjectBodyRecord>::alloc();
        record->_halfHeight = rect.size.height / 2;
        setHandle(body, table->add(record));
    }
    if (noBox) return body;

    b2PolygonShape box;
    // The box is given by its half sides in metres: 64 px become 64 / 32 / 2 = 1. When the box is
    // refused the caller still gets the body, without a fixture.
    if (!Box2dHelper::setAsBox(box, rect.size.width / kPixelsPerMetre / 2, rect.size.height / kPixelsPerMetre / 2)) {
        GNLOG::LOG("LevelObject: box of %.0f x %.0f px left out", rect.size.width, rect.size.height);
        return body;
    }
    // One false flag is enough to make the body pickable.
    const CollisionFilter filter =
        solid1 && solid2 && solid3 ? CollisionFilters::levelDetailItem : CollisionFilters::pickable;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = friction;
    fixture.restitution = 0;
    fixture.density = 1;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    body->CreateFixture(&fixture);

    if (!isStatic) {
        // Box2D works out the mass from the density when the fixture is made, so the given mass
        // has to be set afterwards. The centre and the rotational inertia stay those of density 1.
        b2MassData data;
        body->GetMassData(&data);
        data.mass = mass;
        body->SetMassData(&data);
    }
    return body;
}

std::shared_ptr<LevelObject> LevelObject::createWithObjectBody(b2Body* body, int32_t objectId, int32_t kind,
                                                               engine::Vec2 position,
                                                               const std::vector<std::string>& stateFrames,
                                                               bool breakable, int32_t hitPoints,
                                                               bool specialHitsOnly) {
    auto object = gn_vantic_allocator<LevelObject>::alloc();
    if (!object->initWithObjectBody(body, objectId, kind, position, stateFrames, breakable, hitPoints, specialHitsOnly))
        return {};
    return object;
}

// A shared_ptr must already hold the object, as in createWithObjectBody, because shared_from_this
// is called on the way.
bool LevelObject::initWithObjectBody(b2Body* body, int32_t objectId, int32_t kind, engine::Vec2 position,
                                     const std::vector<std::string>& stateFrames, bool breakable, int32_t hitPoints,
                                     bool specialHitsOnly) {
    // Damage states divide by the hit points and index the frames.
    if (!body || stateFrames.empty() || hitPoints <= 0) {
        GNLOG::LOG("LevelObject: %s; not made", !body                 ? "no body"
                                                : stateFrames.empty() ? "no state frames"
                                                                      : "no hit points");
        return false;
    }
    if (!init()) return false;
    _body = body;
    _world = body->GetWorld();

    BodyTable* table = BodyTable::ofWorld(_world);
    const BodyHandle pending = BodyHandle::of(body);
    const LevelObjectBodyRecord* record = table ? table->find<LevelObjectBodyRecord>(pending) : nullptr;
    // With a box 64 px high, a position at y 100 becomes 68, while kind 7 keeps 100. The record
    // has to be read here, before it is removed from the table below.
    if (kind != kNotLowered && record) position.y -= record->_halfHeight;
    setPosition(position);
    body->SetTransform(Box2dHelper::toMeters(position), 0);

    if (table) {
        if (record) table->remove(pending);
        setHandle(body, table->add(shared_from_this()));
    }
    _isStaticBody = body->GetType() == b2_staticBody;

    _stateFrames = stateFrames;
    _specialHitsOnly = specialHitsOnly;
    _objectId = objectId;
    _breakable = breakable;
    _hitPoints = _maxHitPoints = hitPoints;
    _objectKind = kind;
    changeGraphicsToState(0);
    return true;
}

std::shared_ptr<LevelObject> LevelObject::create() {
    auto object = gn_vantic_allocator<LevelObject>::alloc();
    if (!object->init()) return {};
    return object;
}

bool LevelObject::init() {
    // The sprite's own frame phase would call this again; set the frame by name instead.
    if (!GNBase<engine::Sprite>::init() || !setFrame(std::string("empty.png"))) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void LevelObject::changeGraphicsToState(int32_t index) {
    const int32_t n = static_cast<int32_t>(_stateFrames.size());
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    // The old picture is removed just when it is still a child of this object; it may have been
    // moved elsewhere.
    if (_stateSprite && _stateSprite->parent() == this) _stateSprite->removeFromParent(true);
    _stateSprite = GNUtils::createSpriteOrBlank(_stateFrames[static_cast<size_t>(index)]);
    addChild(_stateSprite.get());
    _graphicsState = index;
}

// False means destroyed. A hit that does not count leaves the object standing at 0 hit points, and
// the next one that counts destroys it.
bool LevelObject::takeDamage(int32_t damage, bool special) {
    _hitPoints -= damage;
    if (_hitPoints <= 0) {
        if (hitCounts(special)) {
            _destroyed = true;
            return false;
        }
        _hitPoints = 0;
    }
    if (_objectKind != kKeepsFirstPicture && _maxHitPoints > 0) {
        const float n = float(_stateFrames.size());
        // With 3 frames and 100 hit points, 60 left gives floor(0.4 * 3) = 1 and 30 left gives 2.
        // At 0 the result is 3, which changeGraphicsToState clamps to the last frame.
        const int32_t state = static_cast<int32_t>(std::floor((1 - float(_hitPoints) / float(_maxHitPoints)) * n));
        if (state != _graphicsState) changeGraphicsToState(state);
    }
    return true;
}

void LevelObject::applyDamage(int32_t damage, bool special) {
    takeDamage(damage, special);
}

void LevelObject::applyDamage(int32_t damage, bool special, const b2Vec2& point, float speed, const b2Vec2& direction) {
    if (!takeDamage(damage, special) || _destroyed) return;
    applySpeedWithContactPoint(point, speed, direction);
    if (hitCounts(special) && _flashOnHit && _stateSprite) {
        _stateSprite->setColour(kFlash);
        // Without this, the timer of an earlier hit could end the new flash before its 0.08 s are
        // over.
        cancelTimer(kResetTintKey);
        after(kResetTintKey, kFlashSeconds, [this](float) { resetTint(); });
    }
}

void LevelObject::applySpeedWithContactPoint(const b2Vec2&, float speed, const b2Vec2& direction) {
    if (!_body || _body->GetType() == b2_staticBody) return;
    // The push is added whatever the mass: velocity (1, 0) with speed 3 along (0, 1) becomes (1,
    // 3). The contact point is not used, so the push gives no spin.
    const b2Vec2 velocity = _body->GetLinearVelocity() + speed * direction;
    // Box2D wakes a body for a non-zero velocity.
    _body->SetLinearVelocity(velocity);
}

void LevelObject::resetTint() {
    if (_stateSprite) _stateSprite->setColour(engine::Color3B(255, 255, 255));
}
