/*
 * Decides where zombies come from and announces each one through the EVENT_ZOMBIE_SPAWNED event.
 * Setup sorts the spawn positions into holes and others, closing surplus holes in some worlds, and
 * the first enemies are announced from the level record. During play the scheduler counts down,
 * picks a random usable spawn point, plays its animation and then sends the event.
 * _pendingSpawnCount covers the time between choice and event, so that the zombie limit holds. The
 * remaining methods keep the zombie counts and the spawn icon in the controls up to date.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "hud/Controls.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "levels/SpawnPositionInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinReleaseDistance = 70; // px from the player, strictly more
// Test zombies enter side by side from this far right of the left border, at this height (px).
constexpr float kTestZombieStartX = 1000;
constexpr float kTestZombieSpacing = 20;
constexpr float kTestZombieY = 70;
constexpr ActorTemplates kTestZombieTemplate = ActorTemplates(11);

float randomUnit() { return DravikMathUtil::randomFloatFrom(0, 1); }

bool isFree(const Zombie& zombie) { return !zombie._isFrozen && !zombie._isHarpooned; }

} // namespace

void CatchLevel::createSpawnPositions() {
    auto& info = *_levelInfo;
    if (info.levelKind == LevelKindNormal && (info.theme == WorldThemeSnow || info.theme == WorldThemeCity)) {
        // Keep one spare hole beyond those the fixed zombies fill.
        std::vector<std::shared_ptr<SpawnPositionInfo>> holes;
        // The new list holds shared pointers, so shuffling it leaves the order in the level record
        // alone, while closing a hole below changes the record's own entry.
        for (const auto& position : info.spawnPositions)
            if (isSpawnHole(position->_spawnPositionType)) holes.push_back(position);
        DravikMathUtil::shuffleArray(holes);
        int remaining = static_cast<int>(info.fixedZombies.size());
        int spare = 0;
        // Fills the holes in shuffled order and counts those left untouched. With 5 fixed zombies
        // and five holes of capacity 3, remaining goes 5, 2, -1, so two holes are used and spare
        // is 3.
        for (const auto& hole : holes) {
            if (remaining <= 0) {
                ++spare;
            } else {
                remaining -= hole->_capacity;
            }
        }
        // One spare stays open: spare 3 closes 2, while spare 1 or 0 closes none. The spares are
        // the last holes in the shuffled list, so counting back from the end never reaches a hole
        // the fixed zombies need.
        const int k = std::min(spare >= 2 ? spare - 1 : 0, static_cast<int>(holes.size()));
        for (int i = 0; i < k; ++i) {
            const auto& hole = holes[holes.size() - 1 - static_cast<size_t>(i)];
            hole->_capacity = 0;
            hole->_isDisabled = true;
        }
    }
    // Must follow the closing step, because addSwampWithInfo skips a hole by its _isDisabled flag.
    for (const auto& position : info.spawnPositions) {
        if (isSpawnHole(position->_spawnPositionType)) {
            addSwampWithInfo(position);
        } else {
            _spawnPositions.push_back(position);
        }
    }
}

void CatchLevel::addSwampWithInfo(const std::shared_ptr<SpawnPositionInfo>& info) {
    if (!info || info->_isDisabled) return;
    auto points = addSwampToPosition(info->_position, info->_spawnPositionType, info->_variant);
    // Keeps the last _capacity points: with 5 points and capacity 2 the first 3 are dropped. A
    // negative capacity means no limit, and a capacity above the number of points drops nothing.
    if (info->_capacity >= 0 && info->_capacity < static_cast<int>(points.size()))
        points.erase(points.begin(), points.end() - info->_capacity);
    // From here on the capacity is the real number of points, whatever was asked for.
    info->_capacity = static_cast<int>(points.size());
    info->_spawnPoints = points;
}

void CatchLevel::spawnInititalEnemies() {
    const auto debug = DebugVariables::sharedVariables();
    auto state = GameState::sharedState();
    const int testZombies = debug->extraZombiesPerLevel;
    _zombieRushThreshold = testZombies + static_cast<int>(_levelInfo->initialZombies.size());
    for (int i = 0; i < testZombies; ++i) {
        ++_totalZombieCount;
        auto zombie = ZombieInfoForGameplay::createWithZombieTemplate(
            kTestZombieTemplate, ZombieSpecialFeatures(0), ZombieSecondSpecialFeatures(0), ArmorTypes(0),
            ZombieDifficyltyLevel(0), ZombieHealthLevel(0));
        // A nonzero debug setting replaces the default test template; the other features stay at
        // 0.
        if (debug->forcedZombieTemplate != 0)
            zombie->updateInfoWithZombieTemplate(ActorTemplates(debug->forcedZombieTemplate), ZombieSpecialFeatures(0),
                                                 ZombieSecondSpecialFeatures(0), ArmorTypes(0),
                                                 ZombieDifficyltyLevel(0), ZombieHealthLevel(0));
        state->addSpawnedZombie(zombie);
        ZombieSpawnInfo spawn;
        // Three test zombies stand 1000, 1020 and 1040 px right of the left border.
        spawn.position = engine::Vec2(leftBottomBorder().x + kTestZombieStartX + kTestZombieSpacing * i, kTestZombieY);
        spawn.zombieInfo = zombie;
        // The event carries the address of a local record, so a listener must copy whatever it
        // wants to keep.
        GNUtils::dispatchCustomEvent("EVENT_ZOMBIE_SPAWNED", &spawn);
    }
    // A copy: a listener may change the record's list while it is walked.
    const auto initial = _levelInfo->initialZombies;
    for (const auto& entry : initial) {
        if (!entry) continue;
        ++_totalZombieCount;
        state->addSpawnedZombie(entry->zombieInfo);
        ZombieSpawnInfo spawn;
        spawn.position = entry->position;
        spawn.zombieInfo = entry->zombieInfo;
        GNUtils::dispatchCustomEvent("EVENT_ZOMBIE_SPAWNED", &spawn);
    }
    updateZombieCounts();
}

void CatchLevel::enemySpawnScheduler() {
    if (_spawnPoints.empty()) return;
    // Counts calls, not seconds, and stands still while the level has no spawn points.
    if (--_spawnCountdown > 0) return;
    const auto debug = DebugVariables::sharedVariables();
    // The new interval is set before the checks below, so a refused attempt waits a full interval
    // instead of trying again on the next call. A factor of 60 would give 60 to 180 calls.
    _spawnCountdown = static_cast<int32_t>(std::round((1 + 2 * randomUnit()) * debug->spawnIntervalFactor));
    if (!_spawningEnabled) return;
    if (_baits.empty() && !_allZombiesRunningAway) return;
    // Points whose animation is still running have no zombie in _zombies yet; without the pending
    // count several could start at once and exceed the limit.
    if (_pendingSpawnCount + static_cast<int>(_zombies.size()) >= debug->maxZombiesOnLevel) return;
    const auto player = getMainCharacter();
    auto& candidates = _spawnCandidates;
    candidates.clear();
    for (const auto& point : _spawnPoints) {
        if (!point || !point->_isReadyToSpawn) continue;
        const bool lured = player && point->_position.distance(player->position()) > kMinReleaseDistance &&
                           point->_canSeeBait;
        // While all zombies run away, any ready point will do, whatever its distance or view of
        // the bait.
        if (_allZombiesRunningAway || lured) candidates.push_back(point);
    }
    if (candidates.empty()) return;
    ++_pendingSpawnCount;
    // The small subtraction keeps the index in range if the draw is exactly 1: three candidates
    // give at most floor(2.9999) = 2.
    const auto index =
        static_cast<size_t>(std::floor(randomUnit() * (static_cast<float>(candidates.size()) - 0.0001f)));
    // Copied out before the list is cleared; the delayed call below holds this pointer, which
    // keeps the point alive during its animation.
    const auto point = candidates[index];
    candidates.clear();
    point->startSpawningZombie();
    using namespace engine::act;
    run(sequence({delay(point->spawnAnimationDelay()), call([this, point] { spawnZombieFromSpawnPoint(point); })}));
}

void CatchLevel::spawnZombieFromSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint) {
    _spawnPointSpawnInfo.position = spawnPoint->_position;
    _spawnPointSpawnInfo.spawnPoint = spawnPoint;
    _spawnPointSpawnInfo.spawnType = spawnPoint->_groundSpawnType;
    GNUtils::dispatchCustomEvent("EVENT_ZOMBIE_SPAWNED", &_spawnPointSpawnInfo);
    // Balances the increment in enemySpawnScheduler. It comes after the event, so the slot stays
    // taken while listeners handle it.
    --_pendingSpawnCount;
}

void CatchLevel::updateZombieCounts() {
    if (auto controls = playerControls())
        controls->updateZombieCountsWithTotalZombieCount(_totalZombieCount, _caughtZombieCount, _escapedZombieCount);
}

void CatchLevel::updateClosestZombieSpawnIconStatus() {
    auto controls = playerControls();
    if (!controls) return;
    // Also true for an empty list, so the icon can appear when no zombie is out as well as when
    // all are frozen or harpooned.
    const bool noneFree =
        std::none_of(_zombies.begin(), _zombies.end(), [](const auto& zombie) { return zombie && isFree(*zombie); });
    const bool armedHole = std::any_of(_spawnPoints.begin(), _spawnPoints.end(),
                                       [](const auto& point) { return point && point->_isEnabled; });
    if (noneFree && armedHole) {
        updateClosestActiveSpawnPointToPlayer();
        controls->showZombieIconForClosestSpawnPoint();
    } else {
        controls->hideZombieIconForClosestSpawnPoint();
    }
}

void CatchLevel::updateClosestActiveSpawnPointToPlayer() {
    const auto player = getMainCharacter();
    auto controls = playerControls();
    if (!player || !controls) return;
    const engine::Vec2 from = player->position();
    SpawnPoint* closest = nullptr;
    float best = 0;
    for (const auto& point : _spawnPoints) {
        if (!point || !point->_isEnabled) continue;
        const float d = point->position().distance(from);
        // The first enabled point is taken whatever its distance, which is why best can start at
        // 0. On a tie the earlier point stays.
        if (!closest || d < best) {
            closest = point.get();
            best = d;
        }
    }
    if (closest) controls->updateZombieIconForClosestSpawnPointPosition(closest->toWorld(engine::Vec2(0, 0)));
}
