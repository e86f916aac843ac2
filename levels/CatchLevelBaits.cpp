#include "levels/CatchLevel.h"

#include "actors/Bait.h"
#include "actors/Zombie.h"
#include "levels/SpawnPoint.h"

#include <algorithm>

// Least forms of bait sight; a removed bait is forgotten.

std::shared_ptr<Bait> CatchLevel::closestBaitActorCanSeeAtPosition(const engine::Vec2&, bool, bool) { return {}; }
std::shared_ptr<Bait> CatchLevel::closestBaitActorCouldSeeAtPosition(const engine::Vec2&) { return {}; }
bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                                       bool facingRight) {
    return sendBaitVisibilityRayCastFromPosition(viewer, goal, wide, facingRight, false);
}
bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2&, const engine::Vec2&, bool, bool, bool) {
    return false;
}
void CatchLevel::baitRemoved(const std::shared_ptr<Bait>& bait) {
    if (!bait) return;
    auto at = std::find(_baits.begin(), _baits.end(), bait);
    if (at != _baits.end()) _baits.erase(at);
    for (const auto& zombie : _zombies)
        if (zombie && zombie->_baitOnGround == bait)
            zombie->updateBaitOnGound(closestBaitActorCanSeeAtPosition(zombie->position(), true, zombie->_facingRight));
    bait->_isFinished = true;
    if (_baits.empty())
        for (const auto& point : _spawnPoints)
            if (point) point->_sawBait = false;
}
