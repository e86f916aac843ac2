/*
 * Holds the play state that scenes share, with small operations for the level number, the zombie
 * lists and the frame counter. Level changes go through levelOverride(), so a debug override beats
 * the caller's choice. Each frame advanceOneFrame() moves the counter, and matchesFrameNumber()
 * lets periodic work test it.
 */
#include "app/GameState.h"

#include "app/DebugVariables.h"
#include "app/ResetRegistry.h"
#include "content/ZombieInfoForGameplay.h"

#include <utility>

// Bound during static initialisation, so sharedState() must not be called from another file's
// static initialiser.
std::shared_ptr<GameState>& GameState::_sharedState = *new std::shared_ptr<GameState>();

namespace {
constexpr std::size_t kZombieListRoom = 30;
constexpr int kNoLevelOverride = -1;

int levelOverride() {
    auto variables = DebugVariables::sharedVariables();
    return variables ? variables->levelNumberOverride : kNoLevelOverride;
}
} // namespace

std::shared_ptr<GameState> GameState::sharedState() {
    if (!_sharedState) {
        _sharedState = std::make_shared<GameState>();
        ResetRegistry::addHolder("GameState", _sharedState);
        _sharedState->updateLevelNumber();
    }
    return _sharedState;
}

void GameState::updateLevelNumber() {
    const int override = levelOverride();
    if (override != kNoLevelOverride) currentLevelNumber = override;
}

// With an override of 12, asking for level 40 gives 12; with -1 it gives 40.
void GameState::updateLevelNumberWithNumber(int levelNumber) {
    const int override = levelOverride();
    currentLevelNumber = override != kNoLevelOverride ? override : levelNumber;
}

void GameState::addSpawnedZombie(std::shared_ptr<ZombieInfoForGameplay> zombie) {
    spawnedZombies.push_back(std::move(zombie));
}

int GameState::spawnedZombiesCountedForRank() const {
    constexpr int kFirstUncounted = 131, kLastUncounted = 137;
    int counted = 0;
    for (const auto& zombie : spawnedZombies) {
        // A null entry gets id 0 and is therefore counted. Ids 130, 131, 137 and 138 give 2, as
        // both bounds are excluded.
        const int id = zombie ? static_cast<int>(zombie->zombieId) : 0;
        if (id < kFirstUncounted || id > kLastUncounted) ++counted;
    }
    return counted;
}

void GameState::addCaughtZombie(std::shared_ptr<ZombieInfoForGameplay> zombie) {
    caughtZombies.push_back(std::move(zombie));
}

void GameState::levelStarted() {
    resetZombieArrays();
}

void GameState::resetZombieArrays() {
    spawnedZombies.clear();
    caughtZombies.clear();
    spawnedZombies.reserve(kZombieListRoom);
    caughtZombies.reserve(kZombieListRoom);
}

void GameState::resetFrameNumber() {
    frameNumber = 1;
}

void GameState::resetSpawnedZombieCount() {
    spawnedZombieCount = 0;
}

void GameState::advanceOneFrame() {
    frameNumber = frameNumber < kLastFrameNumber ? frameNumber + 1 : 1;
}

bool GameState::matchesFrameNumber(int n) const {
    // Zero must be caught before the modulo, which would divide by it. The wrap at 500 can stretch
    // a gap: for 3, frame 498 matches and the next match comes five frames later.
    if (n == 0) return false;
    if (n == -1) return true;
    return frameNumber % n == 0;
}
