/*
 * Drives one smell puff through growth, drift and fade. Each update works from the position and
 * velocity at its start: it gathers the nearby fixtures once, probes for a floor that lifts the
 * puff, casts a ray along the step, then moves or bounces. Gravity, drag and the speed limit come
 * after the move and so shape the next step. Setting _life below zero is the common way to end a
 * puff, since the last line of update then fades it on every frame until fadeParticle removes it.
 */
#include "hud/SmellParticle.h"

#include "app/Allocators.h"
#include "app/GameState.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/NearbyFixtureBounds.h"
#include "hud/EffectMath.h"
#include "hud/QueryCallbackForParticle.h"
#include "hud/RayCastCallbackForParticles.h"

#include <cmath>

using effects::r;
using effects::signedR;

namespace {

constexpr float kMaxDistanceFromBait = 300; // points
constexpr float kMaxSpeed = 3;              // points per frame
constexpr float kGrowStep = 0.1f;           // of the target scale per frame
constexpr float kNudgeHalfExtent = 0.01f;   // metres around the puff's next point
constexpr float kRiseBoost = 0.05f;         // points per frame per frame while lifted
constexpr float kRiseLimit = 0.4f;          // no boost above this y velocity
constexpr float kFloorProbeAbove = 2;       // points
constexpr float kBounceLead = 0.1f;         // of the new velocity beyond the hit point

// A ray Box2D accepts: its ends must differ in metres.
bool castable(const b2Vec2& from, const b2Vec2& to) {
    return (to - from).LengthSquared() > 0.0f;
}

} // namespace

std::shared_ptr<SmellParticle> SmellParticle::createWithWorld(b2World* world, const engine::Vec2& point,
                                                              const engine::Vec2& unused, const engine::Vec2& base,
                                                              int baitId, float strength, bool isBait) {
    auto puff = gn_vantic_allocator<SmellParticle>::alloc();
    if (!puff->initWithWorld(world, point, unused, base, baitId, strength, isBait)) return {};
    return puff;
}

// The unnamed vector is ignored. This path calls Sprite::init itself and not the class's own init,
// which sets a different frame and schedules no updates.
bool SmellParticle::initWithWorld(b2World* world, const engine::Vec2& point, const engine::Vec2&,
                                  const engine::Vec2& base, int baitId, float strength, bool isBait) {
    if (!Sprite::init() || !setFrame(isBait ? "bait_smell_particle_2.png" : "edible_item_smell_particle.png"))
        return false;
    setTag(kTag);
    scheduleFrameUpdate();
    _strength = strength;
    _targetScale = 0.4f + 0.3f * r() + 0.3f * strength;
    // Starts at nothing; update adds a tenth of the target scale per frame, so full size takes
    // about ten frames.
    setScale(0);
    _isBait = isBait;
    _baitId = baitId;
    _growRatio = 0;
    _fadeStep = 0.02f;
    _bounceSpeedFactor = 0.1f;
    // Counted down by dt in update: strength 1 gives 0.7, strength 0 gives 0.4.
    _life = 0.4f + 0.3f * strength;
    _gravity = isBait ? -0.02f : -0.015f;
    _growing = true;
    if (isBait) {
        const float vx = base.x + 1.5f * signedR();
        _velocity = engine::Vec2(vx, base.y + 0.2f + 1.3f * r());
        _drag = 0.99f;
    } else {
        const float vx = base.x + 0.7f * signedR();
        _velocity = engine::Vec2(vx, base.y + 0.2f + 0.6f * r());
        _drag = 0.995f;
    }
    _world = world;
    _riseTimer = 0;
    setPosition(point);
    return true;
}

std::shared_ptr<SmellParticle> SmellParticle::create() {
    auto puff = gn_vantic_allocator<SmellParticle>::alloc();
    if (!puff->init()) return {};
    return puff;
}

bool SmellParticle::init() {
    if (!Sprite::init() || !setFrame("empty_smell_particle.png")) return false;
    setTag(kTag);
    return true;
}

// Reuses the growth ratio as opacity, so growth must stop first or it would push the ratio up
// again. A full-grown puff goes from 1 to 0.98, opacity 249, and is gone after about 50 calls; one
// caught at 0.3 drops straight to 0.28, opacity 71, and needs about 15.
void SmellParticle::fadeParticle() {
    _growing = false;
    _growRatio = _growRatio < _fadeStep ? 0 : _growRatio - _fadeStep;
    if (_growRatio > 0) {
        setOpacity(uint8_t(std::floor(_growRatio * 255)));
        return;
    }
    stopFrameUpdate();
    removeFromParent(true);
}

void SmellParticle::update(float dt) {
    if (_growing) {
        _growRatio += kGrowStep;
        if (_growRatio > 1) {
            _growRatio = 1;
            _growing = false;
        }
        setScale(_growRatio * _targetScale);
    }
    const engine::Vec2 at = position();
    const engine::Vec2 v = _velocity;
    // A puff at rest has no step to cast, so it skips the movement and only fades.
    if (v.x == 0 && v.y == 0) {
        _growing = false;
        fadeParticle();
        return;
    }
    // Too far from _origin, the puff still makes this step and begins to fade at the end of the
    // same update.
    if ((at - _origin).length() > kMaxDistanceFromBait) _life = -1;

    // The floor probe (every other frame) and the step ahead; both end where the puff's frame has them end.
    const bool probeFloor = _world && GameState::sharedState()->matchesFrameNumber(2);
    b2Vec2 floorFrom(0, 0), floorTo(0, 0);
    if (probeFloor) {
        floorFrom = Box2dHelper::toMeters(engine::Vec2(at.x, at.y + kFloorProbeAbove));
        floorTo = Box2dHelper::toMeters(engine::Vec2(at.x, at.y - 20 - 20 * r()));
    }
    // Uses the velocity from the start of the update, so the lift added below moves the puff only
    // from the next frame on.
    const engine::Vec2 target = at + v;
    const b2Vec2 from = Box2dHelper::toMeters(at);
    const b2Vec2 to = Box2dHelper::toMeters(target);
    // Most puffs drift where no ground is near: their casts are made over the few fixtures around, if any. The
    // same search finds what would nudge the puff at its next point.
    NearbyFixtureBounds ground;
    QueryCallbackForParticle nudge;
    if (_world) {
        // The region has to hold both rays, because the casts below run over the gathered fixtures
        // and not the whole world. The kind test matches the callbacks' ignoreActors setting for
        // the same reason.
        b2AABB region = NearbyFixtureBounds::segmentBox(from, to);
        if (probeFloor)
            region = NearbyFixtureBounds::unite(region, NearbyFixtureBounds::segmentBox(floorFrom, floorTo));
        b2AABB box;
        box.lowerBound = to - b2Vec2(kNudgeHalfExtent, kNudgeHalfExtent);
        box.upperBound = to + b2Vec2(kNudgeHalfExtent, kNudgeHalfExtent);
        ground.gather(
            *_world, region, [](BodyKind kind) { return RayCastCallbackForParticles::takes(kind, true); }, &nudge,
            box);
    }

    if (probeFloor) {
        RayCastCallbackForParticles floor(true);
        // Just the fact of a hit is read, so the nearest one need not be found.
        floor.firstHitOnly = true;
        if (castable(floorFrom, floorTo)) ground.rayCast(floor, floorFrom, floorTo);
        if (floor.hit) _riseTimer = 0.5f + 0.4f * r();
    }
    if (_riseTimer > 0) {
        _riseTimer -= dt;
        // Outweighs gravity: a bait puff gains 0.05 - 0.02 = 0.03 per frame. The limit is checked
        // before adding, so 0.39 can still become 0.44.
        if (_velocity.y < kRiseLimit) _velocity.y += kRiseBoost;
    }

    RayCastCallbackForParticles ahead(true);
    // A step too short for Box2D moves as if nothing were in the way.
    if (_world && castable(from, to)) ground.rayCast(ahead, from, to);
    if (!ahead.hit) {
        // A body part changes the velocity but does not block: the puff still goes to its target.
        // The nudge is skipped when the step hits ground.
        if (nudge.fixture) {
            const b2Vec2 bv = nudge.fixture->GetBody()->GetLinearVelocity();
            _velocity.x += bv.x * 0.1f * r();
            _velocity.y += bv.y * (0.1f * signedR() + 0.05f);
        }
        setPosition(target);
    } else {
        const float normalAngle = std::atan2(ahead.normal.y, ahead.normal.x);
        const float velocityAngle = std::atan2(_velocity.y, _velocity.x);
        const float speed = _velocity.length() * _bounceSpeedFactor;
        // Mirrors the direction about the normal. On a floor with its normal at 90 degrees, a puff
        // falling at -45 leaves at 180 + 45 - 180 = 45 degrees, with a tenth of its speed.
        const float theta = 2 * normalAngle - velocityAngle - effects::kPi;
        _velocity = effects::along(theta, speed);
        // The small lead puts the puff off the surface, so the next ray does not start on it.
        setPosition(Box2dHelper::toPixels(ahead.point) + _velocity * kBounceLead);
    }

    _velocity.y += _gravity;
    _velocity.x *= _drag;
    const float speed = _velocity.length();
    // Scales both parts alike to keep the direction: speed 6 is halved to 3. Such a puff also
    // starts to fade at once.
    if (speed > kMaxSpeed) {
        _velocity = _velocity * (kMaxSpeed / speed);
        _life = -1;
    }
    _life -= dt;
    // Stays the last step, as the call may remove the puff from its parent.
    if (_life < 0) fadeParticle();
}
