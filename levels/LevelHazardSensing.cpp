#include "actors/RayCastCallbackForZombieVision.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/QueryCallbackForOnlyGround.h"
#include "levels/LevelHazard.h"
#include "levels/RayCastCallbackForFlyingHazard.h"

namespace {
// Ground probes: three rays down, at the centre and this far to each side, reaching a little past the probe depth
// (the body's lowest point), since a body at rest keeps a skin's width off the ground.
constexpr float kGroundProbeSide = 0.75f; // m
constexpr float kGroundProbeSlack = 4;    // px
// The front probe reaches this far past the probe depth.
constexpr float kFrontProbeReach = 20; // px
// Half the box that must hold no ground.
const b2Vec2 kInsideGroundHalf(0.625f, 0.46875f); // m
constexpr float kSightRange = 600;                 // px
// Runners look from their head, at the player's chest.
constexpr float kRunnerEyeHeight = 42;  // px
constexpr float kPlayerChestHeight = 15; // px

bool rayHitsGround(b2World* world, const b2Vec2& from, const b2Vec2& to) {
    RayCastCallbackForFlyingHazard ray;
    Box2dHelper::rayCast(world, &ray, from, to);
    return ray._hit;
}
} // namespace

bool LevelHazard::isGroundUnderLegsWithDebug(bool) {
    if (!_body || !_world) return false;
    const b2Vec2 centre = _body->GetPosition();
    const b2Vec2 down(0, -(_groundProbeDepth + kGroundProbeSlack) * kMetersPerPixel);
    for (float side : {0.0f, -kGroundProbeSide, kGroundProbeSide}) {
        const b2Vec2 from = centre + b2Vec2(side, 0);
        if (rayHitsGround(_world, from, from + down)) return true;
    }
    return false;
}

bool LevelHazard::isGroundFrontOfHazard() {
    if (!_body || !_world) return false;
    const float reach = (_groundProbeDepth + kFrontProbeReach) * kMetersPerPixel;
    const b2Vec2 from = _body->GetPosition();
    return rayHitsGround(_world, from, from + b2Vec2(_facingRight ? reach : -reach, 0));
}

bool LevelHazard::isInsideGround() {
    const BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    if (!_body || !table) return false;
    QueryCallbackForOnlyGround query(*table);
    const b2Vec2 centre = _body->GetPosition();
    b2AABB box;
    box.lowerBound = centre - kInsideGroundHalf;
    box.upperBound = centre + kInsideGroundHalf;
    Box2dHelper::queryAABB(_world, &query, box);
    return query.fixture != nullptr;
}

bool LevelHazard::canSeePlayer() {
    if (!_world || position().distance(_playerPosition) > kSightRange) return false;
    const engine::Vec2 eye = position() + engine::Vec2(0, _movementType == Hostile ? kRunnerEyeHeight : 0);
    const engine::Vec2 player = _playerPosition + engine::Vec2(0, kPlayerChestHeight);
    RayCastCallbackForZombieVision sight;
    Box2dHelper::rayCast(_world, &sight, Box2dHelper::toMeters(eye), Box2dHelper::toMeters(player));
    return !sight.blocked();
}
