/*
 * Covers the per-frame counter, level choice and zombie lists of GameState. The fixture takes the
 * shared state and sets its frame counter back to the start; the tests then drive it through its
 * own methods and read its public fields. The frame matching depends on the counter, so those
 * tests first walk it to a known frame.
 */
#include "app/GameState.h"
#include "app/DebugVariables.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

class PlayState : public testing_support::FreshTest {
protected:
    void SetUp() override {
        state = GameState::sharedState();
        state->resetFrameNumber();
    }

    // The reset puts the counter at 1, so reaching a frame takes one advance fewer than its
    // number: 499 for frame 500. A target above 500 would wrap round.
    void goToFrame(int frame) {
        state->resetFrameNumber();
        for (int i = 1; i < frame; ++i)
            state->advanceOneFrame();
    }

    std::shared_ptr<GameState> state;
};

TEST_F(PlayState, StartsAsTheRecordSays) {
    // A separate object shows the initial values, whatever has been done to the shared one.
    GameState fresh;
    EXPECT_EQ(fresh.frameNumber, 1);
    EXPECT_EQ(fresh.currentLevelNumber, 186);
    EXPECT_TRUE(fresh.facebookRestartPending);
    EXPECT_FALSE(fresh.reopenCompetitionOnLoad);
    for (int world = 0; world < GameState::kWorldCount; ++world) {
        EXPECT_EQ(fresh.currentDroidForWorld[world], -1);
        EXPECT_FALSE(fresh.searchVideoAvailable[world]);
    }
    EXPECT_EQ(GameState::sharedState(), state);
}

TEST_F(PlayState, TheFrameCounterRunsOneToFiveHundredAndWraps) {
    goToFrame(500);
    EXPECT_EQ(state->frameNumber, 500);
    state->advanceOneFrame();
    EXPECT_EQ(state->frameNumber, 1);
    state->advanceOneFrame();
    EXPECT_EQ(state->frameNumber, 2);
}

TEST_F(PlayState, MatchesEveryNthFrame) {
    struct Case {
        int frame, n;
        bool matches;
    };
    // A frame matches when n divides it: 480 is 24 times 20, while 499 leaves 19. Zero never
    // matches, which also keeps it out of a division, and -1 divides every frame.
    const Case cases[] = {
        {5, 5, true},    {10, 5, true}, {500, 5, true}, {6, 5, false},    {1, 5, false},   {7, 0, false},
        {500, 0, false}, {7, -1, true}, {1, 1, true},   {499, 20, false}, {480, 20, true},
    };
    for (const Case& c : cases) {
        goToFrame(c.frame);
        EXPECT_EQ(state->matchesFrameNumber(c.n), c.matches) << "frame " << c.frame << " n " << c.n;
    }
    // Over a whole cycle n = 5 matches 100 times.
    goToFrame(1);
    int matches = 0;
    // The counter advances in the loop header, after the check, so frames 1 to 500 are each tested
    // once.
    for (int i = 0; i < 500; ++i, state->advanceOneFrame())
        matches += state->matchesFrameNumber(5);
    EXPECT_EQ(matches, 100);
}

TEST_F(PlayState, TheLevelOverrideWinsOverTheChosenLevel) {
    state->updateLevelNumberWithNumber(42);
    EXPECT_EQ(state->currentLevelNumber, 42);
    // Once set, the override replaces both the number passed in (42) and a level written directly
    // to the field (3).
    DebugVariables::sharedVariables()->levelNumberOverride = 12;
    state->updateLevelNumberWithNumber(42);
    EXPECT_EQ(state->currentLevelNumber, 12);
    state->currentLevelNumber = 3;
    state->updateLevelNumber();
    EXPECT_EQ(state->currentLevelNumber, 12);
}

TEST_F(PlayState, ALevelStartEmptiesBothZombieListsAndCountsAreReset) {
    // Null entries are enough, since only the list sizes matter here.
    state->addSpawnedZombie(nullptr);
    state->addSpawnedZombie(nullptr);
    state->addCaughtZombie(nullptr);
    EXPECT_EQ(state->spawnedZombies.size(), 2u);
    EXPECT_EQ(state->caughtZombies.size(), 1u);
    state->levelStarted();
    EXPECT_TRUE(state->spawnedZombies.empty());
    EXPECT_TRUE(state->caughtZombies.empty());
    // Emptying leaves room for at least 30 entries in each list.
    EXPECT_GE(state->spawnedZombies.capacity(), 30u);
    EXPECT_GE(state->caughtZombies.capacity(), 30u);
    state->spawnedZombieCount = 9;
    state->resetSpawnedZombieCount();
    EXPECT_EQ(state->spawnedZombieCount, 0);
}

} // namespace
