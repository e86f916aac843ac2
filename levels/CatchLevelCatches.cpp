/*
 * Books caught zombies and keeps the count that sets off the zombie rush. The group call passes
 * one catch on to analytics, progression, storage, the ship, the front graphics and the
 * achievements, but leaves _caughtZombieCount alone; that rises in actorEliminated, which
 * zombieCaught calls for a single actor. The call without arguments deals with the ship alone.
 */
#include "levels/CatchLevel.h"

#include "actors/CageShip.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/GameState.h"
#include "content/LevelProgressionInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelInfo.h"
#include "services/AchievementData.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"

namespace {

constexpr ActorTemplates kDummyTemplate = ActorTemplates(8);
constexpr float kShipToForegroundDelay = 1.0f; // s

bool splitsForShip(EquipmentIds equipment) {
    return equipment == EquipmentIdTeslaGun || equipment == EquipmentIdTeslaTrap;
}

bool isHarpoon(EquipmentIds equipment) {
    return equipment == EquipmentIdHarpoon1 || equipment == EquipmentIdHarpoon2 || equipment == EquipmentIdHarpoon3;
}

} // namespace

void CatchLevel::zombiesCaught(const std::vector<std::weak_ptr<Actor>>& group, CatchTypes type,
                               EquipmentIds equipment) {
    if (group.empty()) return;
    const int size = static_cast<int>(group.size());
    AnalyticsHelper::trackGameplayCatchEvent(equipment, size, _levelInfo->theme);
    auto data = GameData::sharedData();
    for (const auto& entry : group) {
        const auto zombie = zombieOf(entry.lock());
        // An entry that has expired is skipped here, but still counts in size, which analytics,
        // the indicator and the achievements use.
        if (!zombie || !zombie->_zombieInfo) continue;
        const auto& info = zombie->_zombieInfo;
        LevelProgressionInfo::sharedInfo()->zombieCaught(info->zombieId, equipment);
        GameState::sharedState()->addCaughtZombie(info);
        // A zombie with kDummyTemplate is still recorded as caught above; storage takes the others
        // once the player has reached their unlock level.
        if (info->zombieTemplate != kDummyTemplate &&
            data->playerLevel() >= ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(info->zombieId))
            data->addZombieToStorageWithZombieInfo(info);
    }
    if (_ship) {
        _ship->_catchRegistered = true;
        // Three zombies caught with a Tesla weapon reach the ship as three nodes of one, with
        // other equipment as one node of three.
        if (splitsForShip(equipment)) {
            for (const auto& entry : group)
                _ship->addCatchData(CatchDataNode::createWithActorArray({entry}, type));
        } else {
            _ship->addCatchData(CatchDataNode::createWithActorArray(group, type));
        }
    }
    if (auto front = FrontGraphicsHolder::sharedHolder())
        front->addCatchIndicatorWithCount(size, zombieOf(group.front().lock()));
    auto achievements = GameCenterHelper::sharedHelper();
    if (size == 2) achievements->updateAchievementScoreWithId(AchievementIds(2), 1);
    if (size == 3) achievements->updateAchievementScoreWithId(AchievementIds(3), 1);
    // Five caught by harpoon score both 5 and 4, while the ids for two and three need that exact
    // size.
    if (size >= 4) {
        if (isHarpoon(equipment)) achievements->updateAchievementScoreWithId(AchievementIds(5), 1);
        achievements->updateAchievementScoreWithId(AchievementIds(4), 1);
    }
    for (const auto& entry : group)
        if (auto actor = entry.lock()) actor->catchRegisteredtoShip();
    achievements->caughtZombieWithEquipmentId(equipment);
}

void CatchLevel::zombieCaught(const std::shared_ptr<Actor>& actor) {
    if (auto controls = playerControls()) controls->removeZombieIconFromZombie(zombieOf(actor));
    actorEliminated(actor);
    for (const auto& bullet : _freezerGunBullets)
        if (bullet && actor && bullet->_homingTarget.get() == static_cast<engine::Sprite*>(actor.get()))
            bullet->clearHomingTarget();
}

void CatchLevel::actorEliminated(const std::shared_ptr<Actor>& actor) {
    if (playerOf(actor)) return;
    ++_caughtZombieCount;
    updateZombieCounts();
    if (!_zombieRushStarted && _caughtZombieCount >= _zombieRushThreshold) {
        // Set before the call, so the rush starts once, at the first elimination that reaches the
        // threshold.
        _zombieRushStarted = true;
        zombieRushStarted();
    }
}

float CatchLevel::currentCatchPercentage() const {
    // A level without zombies has nothing left to catch.
    if (_totalZombieCount <= 0) return 0;
    // Gives a fraction: 3 of 4 is 0.75. Without the casts, integer division would make that 0.
    return static_cast<float>(_caughtZombieCount) / static_cast<float>(_totalZombieCount);
}

void CatchLevel::zombiesCaught() {
    if (!_ship) return;
    _ship->_catchRegistered = true;
    // The timer is the ship's own, so its callback holds a weak pointer; a shared one would let
    // the ship keep itself alive.
    std::weak_ptr<CageShip> ship = _ship;
    _ship->after("ship_to_foreground", kShipToForegroundDelay, [ship](float) {
        if (auto alive = ship.lock()) alive->moveToForeground();
    });
}
