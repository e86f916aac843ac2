/*
 * Finds the nearest bait within reach and in clear sight of a point, and gives zombies a new one
 * when theirs is removed. Both named searches run closestBait, which puts each bait through the
 * range test and then visionLineIsClear; they differ in whether facing counts. baitRemoved
 * shortens the same list and reuses the facing search.
 */
#include "levels/CatchLevel.h"

#include "actors/Bait.h"
#include "actors/Zombie.h"
#include "levels/SpawnPoint.h"

#include <algorithm>

namespace {
// Sight reaches (px): ahead, behind, and the radius within which the nearest bait is chosen.
constexpr float kReachAhead = 600, kWideReachAhead = 800;
constexpr float kReachBehind = 50, kWideReachBehind = 400;
constexpr float kSearchRadius = 1200;
// Zombies look at a bait's middle, this far above where it lies.
constexpr float kBaitSightHeight = 20;
} // namespace

// Returns null when no bait passes. Sight is tested against the bait's middle, but nearness is
// ranked from its own position; the strict comparison leaves out a bait at exactly 1200 px and
// keeps the earlier one in the list on a tie.
std::shared_ptr<Bait> CatchLevel::closestBait(const engine::Vec2& position, bool wide, bool facingRight,
                                              bool rangeOnly) {
    float best = kSearchRadius;
    std::shared_ptr<Bait> closest;
    for (const auto& bait : _baits) {
        if (!bait) continue;
        const engine::Vec2 sight(bait->position().x, bait->position().y + kBaitSightHeight);
        if (!sendBaitVisibilityRayCastFromPosition(position, sight, wide, facingRight, rangeOnly)) continue;
        const float d = bait->position().distance(position);
        if (d < best) {
            best = d;
            closest = bait;
        }
    }
    return closest;
}

std::shared_ptr<Bait> CatchLevel::closestBaitActorCanSeeAtPosition(const engine::Vec2& position, bool wide,
                                                                   bool facingRight) {
    return closestBait(position, wide, facingRight, false);
}

std::shared_ptr<Bait> CatchLevel::closestBaitActorCouldSeeAtPosition(const engine::Vec2& position) {
    return closestBait(position, false, false, true);
}

bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                                       bool facingRight) {
    return sendBaitVisibilityRayCastFromPosition(viewer, goal, wide, facingRight, false);
}

bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                                       bool facingRight, bool rangeOnly) {
    const float d = viewer.distance(goal);
    const float ahead = wide ? kWideReachAhead : kReachAhead;
    // With rangeOnly the ahead reach holds on both sides: a bait 300 px behind passes here, but
    // fails the narrow facing test, whose rear reach is 50 px.
    if (rangeOnly) {
        if (d > ahead) return false;
    } else {
        const float dx = viewer.x - goal.x;
        const bool behind = facingRight ? dx > 0 : dx <= 0;
        if (d > (behind ? (wide ? kWideReachBehind : kReachBehind) : ahead)) return false;
    }
    return visionLineIsClear(viewer, goal, true);
}

void CatchLevel::baitRemoved(const std::shared_ptr<Bait>& bait) {
    if (!bait) return;
    // The bait must leave the list before the zombies search again, or they could pick the same
    // one. A zombie that sees no other bait is handed null.
    auto at = std::find(_baits.begin(), _baits.end(), bait);
    if (at != _baits.end()) _baits.erase(at);
    for (const auto& zombie : _zombies)
        if (zombie && zombie->_baitOnGround == bait)
            zombie->updateBaitOnGound(closestBaitActorCanSeeAtPosition(zombie->position(), true, zombie->_facingRight));
    bait->_isFinished = true;
    if (_baits.empty())
        for (const auto& point : _spawnPoints)
            if (point) point->_canSeeBait = false;
}
