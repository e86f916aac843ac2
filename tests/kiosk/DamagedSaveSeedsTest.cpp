/*
 * Plants oversized numbers in one stored group at a time, reloads the game data and checks that
 * the loaded values stay within their limits. It then runs the title, the kiosk, both slot
 * machines and a few money sums on those values. A normal progress is saved first and kept as
 * text, and each case edits that text, never the result of the case before. After a case the four
 * texts are written back, the spare copies removed and the data loaded again, so the cases stay
 * independent.
 */
#include "content/ZombieIds.h"
#include "engine/io/Files.h"
#include "frontend/MainMenu.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/JavaStored.h"
#include "tests/support/Jvm.h"

#include <filesystem>
#include <functional>
#include <regex>

namespace {

using engine::ValueMap;
using GameDataValues::kStoredIntLimit;
using GameDataValues::kStoredLongLimit;
using testing_support::Jvm;

// The names of the four stored groups. The general one is read and written here as a file, the
// other three through the Java side's store, so planting and restoring take two different routes.
const char* const kGeneral = "dkkkvdnhgjtd";
const char* const kMisc = "kfkjbnn44gfkj";
const char* const kKiosk = "ujfhvndjnjn";
const char* const kMachine = "x_jmbuenmbjjv";

// Numbers a damaged save may hold beyond what the rules' sums take, loaded as a new process would, then played
// through the title, the kiosk and both slot machines: the sanitized build reports any overflow the sums make.
class DamagedSaveSeeds : public KioskSceneTest {
protected:
    std::string path(const std::string& name) { return engine::Files::shared().writableFolder() + name; }

    // Returns the group as property list text, the form the regular expressions below edit. A
    // failed read is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string javaText(const std::string& name) {
        ValueMap map;
        EXPECT_TRUE(testing_support::javaStored(name, map)) << name;
        return gn::propertyListText(map);
    }
    void storeOnJavaSide(const std::string& name, const std::string& text) {
        JNI::saveDictionary(name, text.c_str());
        Jvm::pump();
        // Drops the calls recorded so far, so they do not pile up from case to case.
        Jvm::takeCalls();
    }
    // No earlier copy of the group is left to give the values: the bounds are what the load has.
    void forgetCopies(const std::string& name) {
        // remove() just returns false for a file that does not exist, so a group without some of
        // these copies is no error.
        for (const char* suffix : {".previous", ".kept", ".damaged"})
            std::filesystem::remove(path(name + suffix));
    }
    void restart() { testing_support::reloadAsNewProcess([this] { harness.step(); }); }
};

// Rewrites integer entries whatever their key or sign; numbers stored inside string entries are
// left alone. The new value becomes part of a regex format string, where a dollar sign would have
// a special meaning, so pass digits and a minus sign only.
std::string everyInteger(const std::string& text, const std::string& to) {
    return std::regex_replace(text, std::regex("<integer>-?[0-9]+</integer>"), "<integer>" + to + "</integer>");
}

TEST_F(DamagedSaveSeeds, PlayGoesOnWithinTheBoundsOverEachSeed) {
    loadPopupAtlases();
    // A player with cash, a stored zombie and a bought machine at work, saved as play leaves it.
    auto game = data();
    game->updateCurrentCashAmount(12345);
    game->increaseZombieInStorage(ZombieIds(101));
    auto machine = game->machineDataWithIdString(kMachine);
    machine->isBought = true;
    machine->productsMade = 12;
    machine->isRunning = true; // the kiosk's catch-up sells what it made while away
    machine->productionStartTime = kStartTime - 3600;
    game->saveMachineDataWithObject(machine);
    game->getMiscData()->secondsPlayed = 1800;
    game->saveMiscData();
    game->saveGeneralData();
    // These texts are both the source for the planted damage and the progress restored after each
    // case, so they must be taken before the first case runs.
    const std::string general = engine::Files::shared().readText(path(kGeneral));
    const std::string misc = javaText(kMisc), kioskText = javaText(kKiosk), machineText = javaText(kMachine);
    // Without a match the replacements would change nothing, and a case would pass on an undamaged
    // save. The integer 1 looked for in the kiosk text is what the zombie count case replaces.
    ASSERT_NE(general.find("<integer>"), std::string::npos);
    ASSERT_NE(kioskText.find("<integer>1</integer>"), std::string::npos);

    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"general integers at 10^26",
         [&] {
             engine::Files::shared().writeText(path(kGeneral), everyInteger(general, "1" + std::string(26, '0')));
             forgetCopies(kGeneral);
         }},
        {"general integers at -10^26",
         [&] {
             engine::Files::shared().writeText(path(kGeneral), everyInteger(general, "-1" + std::string(26, '0')));
             forgetCopies(kGeneral);
         }},
        {"machine record integers huge",
         [&] {
             storeOnJavaSide(kMachine, everyInteger(machineText, "1" + std::string(23, '0')));
             forgetCopies(kMachine);
         }},
        {"misc LONG texts beyond 64 bits",
         [&] {
             // This case targets numbers kept as strings that start with LONG, which everyInteger
             // does not match.
             storeOnJavaSide(kMisc, std::regex_replace(misc, std::regex("<string>LONG-?[0-9]+</string>"),
                                                       "<string>LONG99999999999999999999999</string>"));
             forgetCopies(kMisc);
         }},
        {"stored zombie count 99999999999",
         [&] {
             // 99999999999 is too large for 32 bits but fits in 64, so this case tests the limit
             // on the count and not the reading of an endless number.
             storeOnJavaSide(kKiosk, std::regex_replace(kioskText, std::regex("<integer>1</integer>"),
                                                        "<integer>99999999999</integer>"));
             forgetCopies(kKiosk);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        restart();
        // A fatal failure inside a helper ends only that helper, so the test has to ask for it
        // here to stop.
        ASSERT_FALSE(HasFatalFailure());
        auto g = data()->getGeneralInfo();
        // Widening to 64 bits comes before abs(), because the absolute value of the lowest 32-bit
        // integer does not fit in 32 bits.
        for (int64_t value : {int64_t(g->cashAmount), int64_t(g->premiumCurrencyAmount), int64_t(g->machinePart1Amount),
                              int64_t(g->machinePart2Amount), int64_t(g->machinePart3Amount), int64_t(g->rankScore),
                              int64_t(g->zombiesCaughtTotal), int64_t(g->premiumCurrencyBoughtTotal)})
            EXPECT_LE(std::abs(value), kStoredIntLimit);
        EXPECT_GE(g->playerLevel, 1);
        EXPECT_LE(g->playerLevel, 82);
        for (int64_t value : {g->cashEarnedTotal, g->cashSpentTotal, data()->getMiscData()->secondsPlayed})
            EXPECT_LE(std::abs(value), kStoredLongLimit);
        for (const auto& stored : data()->getKioskInfo()->storedZombies)
            EXPECT_LE(stored->zombieCount, kStoredIntLimit);
        for (const auto& m : data()->machineDataArray()) {
            EXPECT_LE(m->productsMade, kStoredIntLimit);
            EXPECT_LE(m->productsMadeWhileAway, kStoredIntLimit);
        }

        // The title, as the game opens.
        MainMenu* menu = MainMenu::create();
        ASSERT_NE(menu, nullptr);
        engine::Director::shared().replaceRunningScene(menu);
        harness.stepFrames(60);
        EXPECT_EQ(engine::Director::shared().runningScene(), menu);
        // The kiosk, and its two slot machines, each spun for a while.
        ASSERT_TRUE(open());
        harness.stepFrames(30);
        for (const bool miniGame : {true, false}) {
            if (miniGame)
                kiosk->openMiniGameSlotMachine();
            else
                kiosk->openSlotMachine();
            harness.stepSeconds(3.0f);
            // A reference to the scene's own slot, which a closing popup empties, so it is not
            // used again after animateOut().
            auto& slot =
                kiosk->popupSlot(miniGame ? KioskScene::PopupSlot::MiniGame : KioskScene::PopupSlot::SlotMachine);
            ASSERT_TRUE(slot) << miniGame;
            slot->animateOut();
            harness.stepSeconds(1.0f);
        }
        // Adds to balances that may already stand at their limit: 5000 more would overflow if that
        // limit were the type's own maximum.
        data()->secondPassed();
        data()->addCashWithAmount(5000, true);
        EXPECT_GE(data()->randomMachinePartId(), 0);
        // Back to the first progress for the next seed, saved as play leaves it.
        engine::Director::shared().replaceRunningScene(engine::Scene::create());
        harness.stepFrames(30);
        engine::Files::shared().writeText(path(kGeneral), general);
        forgetCopies(kGeneral);
        storeOnJavaSide(kMisc, misc);
        storeOnJavaSide(kKiosk, kioskText);
        storeOnJavaSide(kMachine, machineText);
        for (const char* name : {kMisc, kKiosk, kMachine})
            forgetCopies(name);
        // Writing the stores does not change what is loaded; without this reload the next case
        // would start from this one's values in memory.
        restart();
    }
}

} // namespace
