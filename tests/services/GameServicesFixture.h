/*
 * Base for tests of the game services: SetUp points file writes below the test's own folder, puts
 * the player at level 1 and counts status events in statusChanges, and the static helpers reach
 * the shared singletons that tests adjust.
 */
#pragma once

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/PauseManager.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "platform/CloudWrapper.h"
#include "platform/SaveLoadWrapper.h"
#include "services/GameCenterHelper.h"
#include "services/GameServicesSettings.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/BridgeTest.h"

#include <string>

namespace testing_support {

// The game services against the desktop activity, the saved dictionaries in the test's folder, and a player at
// the given level.
class GameServicesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::Files::shared().setWritableFolder(folder() + "/writable");
        setPlayerLevel(1);
        _statusListener = GNUtils::addCustomEventListenerCallWithVoid(GameCenterHelper::kStatusChangedEvent,
                                                                      [this] { ++statusChanges; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it goes before the base class tears the bridge
        // down.
        _statusListener.reset();
        BridgeTest::TearDown();
    }

    static void setPlayerLevel(int level) { GameData::sharedData()->getGeneralInfo()->playerLevel = level; }
    static DebugVariables& switches() { return *DebugVariables::sharedVariables(); }
    static GameCenterHelper& helper() { return *GameCenterHelper::sharedHelper(); }

    // How often a text occurs in another.
    static int occurrences(const std::string& text, const std::string& what) {
        // Matches may overlap, because the search resumes one character on: "aa" occurs twice in
        // "aaa". An empty text matches at each position, so "ab" gives 3.
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    int statusChanges = 0;

private:
    EventListenerHandle _statusListener;
};

} // namespace testing_support
