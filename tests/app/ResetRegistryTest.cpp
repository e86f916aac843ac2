/*
 * Checks the mechanism that gives each test a fresh process: hooks registered by name, the
 * singletons they put back, and the environment variables a fixture guards. The first test works
 * on the registry directly, the second goes through the full process reset that the fixtures rely
 * on, and the last runs a small fixture inside the test to watch how it ends.
 */
#include "app/ResetRegistry.h"

#include "app/DebugVariables.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/TimerController.h"
#include "services/AnalyticsHelper.h"
#include "services/GameServicesSettings.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/FreshTest.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using ResetRegistryTest = testing_support::FreshTest;

// At namespace scope, so the hooks need no capture and one that runs after the test still finds a
// live string.
std::string order;

TEST_F(ResetRegistryTest, HooksRunLatestFirstAndANameRegistersOnce) {
    order.clear();
    ResetRegistry::add("test first", [] { order += "1"; });
    ResetRegistry::add("test second", [] { order += "2"; });
    ResetRegistry::add("test first", [] { order += "again"; });
    ResetRegistry::resetAll();
    // The later registration runs first, which gives "2" and then "1". The second add under "test
    // first" is dropped and does not replace the earlier function, so "again" never appears.
    EXPECT_EQ(order, "21");
}

// Each case leaves state behind as a test might; the fresh start undoes it.
TEST_F(ResetRegistryTest, AFreshStartUndoesWhatTheGamesSingletonsKept) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> fresh;
    };
    // Both functions fetch the singleton anew at each call, so a reset that replaces the object is
    // seen as well as one that only clears it. The clock case tells a faked time of 5 from the
    // real one by size: seconds since 1970 are well above 1e9.
    const Case cases[] = {
        {"switches", [] { DebugVariables::sharedVariables()->lowFrameRate = true; },
         [] { return !DebugVariables::sharedVariables()->lowFrameRate; }},
        {"settings", [] { GameSettings::sharedSettings()->soundsPausedForTransition = true; },
         [] { return !GameSettings::sharedSettings()->soundsPausedForTransition; }},
        {"play", [] { GameState::sharedState()->isBossLevel = true; },
         [] { return !GameState::sharedState()->isBossLevel; }},
        {"pause", [] { PauseManager::sharedManager()->popup = true; },
         [] { return !PauseManager::sharedManager()->popup; }},
        {"player", [] { GameData::sharedData()->getGeneralInfo()->playerLevel = 40; },
         [] { return GameData::sharedData()->getGeneralInfo()->playerLevel == 1; }},
        {"clock", [] { TimerController::setClockForTesting([] { return 5.0; }); },
         [] { return TimerController::currentTimeStampInternal() > 1e9; }},
        {"analytics session", [] { AnalyticsHelper::sessionStarted = true; },
         [] { return !AnalyticsHelper::sessionStarted; }},
        {"button", [] { GNButtonData::setIsAnyButtonAlreadyPressed(true); },
         [] { return !GNButtonData::isAnyButtonAlreadyPressed(); }},
        {"service settings", [] { GameServicesSettings::shared().setLeaderboardSecret("s"); },
         [] { return GameServicesSettings::shared().leaderboardSecret().empty(); }},
    };
    for (const Case& c : cases) {
        c.change();
        // Proves that the change took hold; without it a case whose change did nothing would pass
        // the check after the reset.
        ASSERT_FALSE(c.fresh()) << c.what;
        testing_support::resetProcessState();
        EXPECT_TRUE(c.fresh()) << c.what;
    }
}

// A fixture of its own inside the test, so that its end can be watched.
struct Leaky : testing_support::FreshTest {
    // The test base class leaves TestBody pure virtual, so it needs a body before the fixture can
    // be created by hand.
    void TestBody() override {}
};

TEST_F(ResetRegistryTest, ATestThatLeavesTheEnvironmentChangedFailsAndItIsPutBack) {
    // The fixture is built before the variable is set and destroyed at the end of the block, so
    // the difference is noticed in its destructor. The macro expects exactly one non-fatal failure
    // with this text and keeps it from failing the outer test.
    EXPECT_NONFATAL_FAILURE(
        {
            Leaky test;
            setenv("GAME_LEFT_BEHIND", "1", 1);
        },
        "the test left the environment variable GAME_LEFT_BEHIND set");
    EXPECT_EQ(std::getenv("GAME_LEFT_BEHIND"), nullptr);
}

} // namespace
