// The ship's side of a catch: the queue, the hook's reeling, the cage floor and the tests of a hoisted actor.
#include "actors/CageShip.h"

#include "actors/Actor.h"
#include "actors/Humanoid.h"
#include "gameplay/CollisionCategories.h"
#include "weapons/CatchDataNode.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace {
// Same value as kBaseForegroundZ in CageShipDepth.cpp, so a boss ship's base that moveToBackground
// put behind is in front again when the lift starts.
constexpr int kBossBaseFrontZ = 9;

// The same actor, or both gone.
bool sameActor(const std::weak_ptr<Actor>& a, const std::weak_ptr<Actor>& b) {
    auto x = a.lock(), y = b.lock();
    return x == y;
}
} // namespace

// The first catch becomes current at once and later ones wait. With A and then B queued, A stays
// current until zombiesLiftedToCageWithArray erases it and promotes B.
void CageShip::addCatchData(const std::shared_ptr<CatchDataNode>& data) {
    if (!data) return;
    if (_isBossShip) _bossCatchPending = true;
    _catchQueue.push_back(data);
    if (!_currentCatch) _currentCatch = data;
    // During a depth move nothing is started here: movedToBackground checks _currentCatch when the
    // way out ends and turns the ship round.
    if (!_depthMoveRunning && !_isInForeground) moveToForeground();
}

void CageShip::reelInHook() {
    if (_isBossShip && _baseSprite && _baseSprite->parent())
        _baseSprite->parent()->setChildZ(_baseSprite.get(), kBossBaseFrontZ);
    if (!hasTimer("delayed_reel_in_hook"))
        after("delayed_reel_in_hook", 0.3f, [this](float) { startReelingInHook(); });
    // With no state set, reelRope holds the rope's length until the timer fires, and the running
    // timer keeps update from lowering the hook meanwhile.
    _hookIsIdle = _hookLiftDone = _isReelingIn = _isReelingOut = false;
}

void CageShip::reelOutHook() {
    if (!hasTimer("start_reeling_out_hook"))
        after("start_reeling_out_hook", 2.0f, [this](float) { startReelingOutHook(); });
    // A reel-in still waiting would otherwise fire within these 2 s and pull the hook up.
    cancelTimer("delayed_reel_in_hook");
    _hookIsIdle = false;
}

void CageShip::startReelingInHook() {
    playSoundBelow("winch_up-1.aifc", 0.8f);
    openFloor();
    _isReelingOut = false;
    _hookLiftDone = false;
    _isReelingIn = true;
}

void CageShip::startReelingOutHook() {
    playSoundBelow("winch_down-1.aifc", 0.8f);
    _hookIsIdle = false;
    _isReelingIn = false;
    // This flag also stops update from calling the method, and playing its sound, again on the
    // next frame.
    _isReelingOut = true;
}

void CageShip::openFloor() { setFloorMask(CollisionFilters::kShipOpenFloorMask); }

void CageShip::closeFloor() { setFloorMask(CollisionFilters::kShipForegroundMask); }

// Both the actor's position and its far end, one body height along the torso, must be above the
// floor line. With the ship at y 500 and a floor offset of -170 the line is 325: an actor at 330
// with height 60 passes upright (390) but fails upside down (270).
bool CageShip::isActorInShip(const std::shared_ptr<Actor>& actor) const {
    Humanoid* humanoid = actor ? actor->asHumanoid() : nullptr;
    if (!humanoid) return false;
    const engine::Vec2 ship = position(), at = humanoid->position();
    const float floorY = ship.y + _cageFloorOffsetY - 5;
    const float dx = at.x - ship.x, dy = at.y - (ship.y - 105);
    if (at.y <= floorY || std::sqrt(dx * dx + dy * dy) >= 250) return false;
    const float angle = humanoid->_torsoBody ? humanoid->_torsoBody->GetAngle() : 0.0f;
    return at.y + humanoid->_bodyHeight * std::cos(angle) > floorY;
}

bool CageShip::isActorInsideCage(const std::shared_ptr<Actor>& actor) const {
    if (!actor) return false;
    const engine::Vec2 ship = position(), at = actor->position();
    return ship.y + _cageFloorOffsetY - 10 < at.y && at.y < ship.y - 15 && ship.x - 90 < at.x && at.x < ship.x + 100;
}

void CageShip::addActorToCage(const std::shared_ptr<engine::Sprite>& actorSprite) {
    if (!actorSprite) return;
    // The child position is relative to the ship: with the ship at (1000, 500), a sprite at (1010,
    // 380) gets (10, -120).
    actorSprite->setPosition(actorSprite->position() - position());
    addChild(actorSprite);
}

void CageShip::zombiesLiftedToCageWithArray(const std::vector<std::weak_ptr<Actor>>& actors) {
    _liftPending = false;
    if (actors.empty()) return;
    const std::weak_ptr<Actor>& first = actors.front();
    auto found = std::find_if(_catchQueue.begin(), _catchQueue.end(), [&](const std::shared_ptr<CatchDataNode>& c) {
        return std::any_of(c->_actors.begin(), c->_actors.end(),
                           [&](const std::weak_ptr<Actor>& a) { return sameActor(a, first); });
    });
    if (found == _catchQueue.end()) return;
    // Must be read before the erase, which invalidates the iterator.
    const bool wasCurrent = *found == _currentCatch;
    _catchQueue.erase(found);
    if (wasCurrent) _currentCatch = _catchQueue.empty() ? nullptr : _catchQueue.front();
    // Keeps update from lowering the hook for the next catch until moveToBackground clears it 1.5
    // s later.
    _isWaitingToLeave = true;
    _hookIsIdle = false;
    _hookLiftDone = false;
    _isReelingIn = true;
    _isReelingOut = false;
    closeFloor();
    if (!hasTimer("delayed_move_to_background"))
        after("delayed_move_to_background", 1.5f, [this](float) { moveToBackground(); });
}
