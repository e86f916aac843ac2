#include "levels/CatchLevel.h"

#include "actors/Bait.h"

// Least forms of bait sight.

std::shared_ptr<Bait> CatchLevel::closestBaitActorCanSeeAtPosition(const engine::Vec2&, bool, bool) { return {}; }
std::shared_ptr<Bait> CatchLevel::closestBaitActorCouldSeeAtPosition(const engine::Vec2&) { return {}; }
bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2& viewer, const engine::Vec2& goal, bool wide,
                                                       bool facingRight) {
    return sendBaitVisibilityRayCastFromPosition(viewer, goal, wide, facingRight, false);
}
bool CatchLevel::sendBaitVisibilityRayCastFromPosition(const engine::Vec2&, const engine::Vec2&, bool, bool, bool) {
    return false;
}
void CatchLevel::baitRemoved(const std::shared_ptr<Bait>&) {}
