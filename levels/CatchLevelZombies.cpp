/*
 * Keeps the level's actor and zombie lists in step and picks the zombie the player can shoot. A
 * zombie enters through zombieAdded, which also hands it the level's traps, escape places and roof
 * areas, and leaves through removeActor, which drops references to it before a new target is
 * sought. The target search filters `_zombies` by state, facing and distance, tests the line of
 * fire last, and leaves its result in `_closestShootableZombie` and in the player's aim fields.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "actors/RayCastCallbackForZombieVision.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "weapons/Bullet.h"

#include <algorithm>

namespace {

// The reach of a shot: twice the harpoon rope plus this much, within the bounds (px).
constexpr float kShotReachExtraPx = 200;
constexpr float kShotReachMinPx = 400;
constexpr float kShotReachMaxPx = 700;
// The player's line of fire starts this high; a blocked line to the feet is tried again this much higher (px).
constexpr float kGunHeightPx = 12;
constexpr float kSecondLineHeightPx = 25;
const engine::Vec2 kNoAimTarget(-10000, -10000);
constexpr int kPlayerTeam = 1;
constexpr int kZombieTeam = 2;

} // namespace

// The cast is unchecked, so the team number alone vouches for the type: an actor of team 2 must
// really be a Zombie. playerOf relies on team 1 in the same way.
std::shared_ptr<Zombie> CatchLevel::zombieOf(const std::shared_ptr<Actor>& actor) {
    if (!actor || actor->_team != kZombieTeam) return nullptr;
    return std::static_pointer_cast<Zombie>(actor);
}

std::shared_ptr<Player> CatchLevel::playerOf(const std::shared_ptr<Actor>& actor) {
    if (!actor || actor->_team != kPlayerTeam) return nullptr;
    return std::static_pointer_cast<Player>(actor);
}

// Duplicates are not looked for, and removeActor erases one entry from each list, so a zombie
// should be added once.
void CatchLevel::zombieAdded(const std::shared_ptr<Zombie>& zombie) {
    if (!zombie) return;
    _actors.push_back(zombie);
    _zombies.push_back(zombie);
    zombie->_trapsInLevel = _traps;
    zombie->_escapePlaces = _zombieEscapePlaces;
    zombie->_secondEscapePlaces = _roofEscapePlaces;
    zombie->_roofAreas = _roofAreas;
    zombie->_hidingSpawnPoints = _spawnPoints;
    updateClosestZombieSpawnIconStatus();
}

void CatchLevel::removeActor(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    auto at = std::find(_actors.begin(), _actors.end(), actor);
    if (at != _actors.end()) _actors.erase(at);
    for (const auto& bullet : _freezerGunBullets)
        if (bullet && bullet->_homingTarget.get() == static_cast<engine::Sprite*>(actor.get()))
            bullet->clearHomingTarget();
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->actorRemoved(actor);
    // The zombie has to leave `_zombies` before the search at the end of this branch, or it could
    // be chosen as the target again.
    if (auto zombie = zombieOf(actor)) {
        auto entry = std::find(_zombies.begin(), _zombies.end(), zombie);
        if (entry != _zombies.end()) _zombies.erase(entry);
        zombie->_trapsInLevel.clear();
        zombie->_escapePlaces.clear();
        zombie->_secondEscapePlaces.clear();
        zombie->_roofAreas.clear();
        updateClosestZombiePlayerCanShoot();
    } else if (auto player = playerOf(actor)) {
        if (getMainCharacter() == player) _mainCharacter.reset();
        for (const auto& other : _actors)
            if (other && other->getNearestEnemyActor() == actor) other->_nearestEnemy.reset();
    }
}

void CatchLevel::zombieEscaped(const std::shared_ptr<ZombieInfoForGameplay>&) {
    ++_escapedZombieCount;
    --_zombiesInLevelCount;
    updateZombieCounts();
}

void CatchLevel::makeAllZombieRunAway() {
    if (_allZombiesRunningAway) return;
    cancelTimer("intervalled_zombie_run_away");
    // Set for good on the first call, so the zombies are told once; later calls return at the top.
    _allZombiesRunningAway = true;
    for (const auto& zombie : _zombies) {
        if (zombie) zombie->runAwayFromLevelWhenPossible();
    }
}

bool CatchLevel::sendRayCastFromPlayerToZombie(const std::shared_ptr<Zombie>& zombie) const {
    auto player = getMainCharacter();
    if (!player || !zombie) return false;
    const engine::Vec2 gun(player->position().x, player->position().y + kGunHeightPx);
    const engine::Vec2 feet = zombie->position();
    // The second line is tried only when the first is blocked. With both positions at y 100, the
    // gun is at 112 and the lines end at 100 and then 125.
    return visionLineIsClear(gun, feet) || visionLineIsClear(gun, engine::Vec2(feet.x, feet.y + kSecondLineHeightPx));
}

void CatchLevel::updateClosestZombiePlayerCanShoot() {
    const auto tuning = DebugVariables::sharedVariables();
    const float rope = tuning->harpoonRopeSegmentLength * static_cast<float>(tuning->harpoonRopeSegments) * 2 *
                       kPixelsPerMeter;
    // This holds the reach, not the distance of the zombie chosen. A doubled rope of 300 px gives
    // 500, one of 50 is raised to 400 and one of 600 is cut to 700.
    _closestShootableZombieDistance = std::clamp(rope + kShotReachExtraPx, kShotReachMinPx, kShotReachMaxPx);
    // Cleared before the player is looked up, so a level without a player keeps no stale target.
    _closestShootableZombie.reset();
    auto player = getMainCharacter();
    if (!player) return;
    const engine::Vec2 from = player->position();
    float best = _closestShootableZombieDistance;
    for (const auto& zombie : _zombies) {
        // Frozen, electrocuted, netted or trapped zombies are caught already.
        if (!zombie || zombie->_isHarpooned || zombie->_isImmobilized || zombie->_caughtOnNetOrTrap || zombie->_isDead)
            continue;
        const float x = zombie->position().x;
        // A zombie at exactly the player's x is skipped whichever way the player faces.
        if (player->_facingRight ? x <= from.x : x >= from.x) continue;
        const float d = from.distance(zombie->position());
        // The cheap distance test comes first, so lines are cast only for zombies that would beat
        // the best so far. On equal distances the earlier one in `_zombies` wins.
        if (d >= best || !sendRayCastFromPlayerToZombie(zombie)) continue;
        best = d;
        _closestShootableZombie = zombie;
    }
    // The player aims half the zombie's height above its position.
    if (_closestShootableZombie) {
        player->_aimTargetPosition = _closestShootableZombie->position();
        player->_aimTargetHeight = _closestShootableZombie->_bodyHeight;
    } else {
        player->_aimTargetPosition = kNoAimTarget;
    }
}
