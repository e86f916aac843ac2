/*
 * Runs the progress presets of MainMenu on a prepared game and checks the cash, droids, machines,
 * weapons and flags they leave behind. A preset is a plain function pointer, so tables can list
 * presets beside their expected results, and the fixture compares the saved dictionaries before
 * and after a call or reloads a game from them. Process-wide state ties the tests together: the
 * switches in DebugVariables and the done flags, which make a preset's effect depend on what ran
 * before it. A test that needs a second independent preset therefore calls newProcess first, while
 * the tests of the flags call presets in a row on purpose.
 */
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/TimerController.h"
#include "content/MachineInfo.h"
#include "content/DroidInfo.h"
#include "engine/testkit/Harness.h"
#include "frontend/MainMenu.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "state/SaveFieldKeys.h"
#include "tests/support/FreshTest.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The test clock returns this one value throughout, so times stamped by a preset can be compared
// with it exactly, however long the test takes.
constexpr double kNow = 1781524800;

using Preset = void (*)();

class PresetTest : public testing_support::FreshTest {
protected:
    void SetUp() override { startProcess(); }
    // As a new process: no done flag set yet.
    static void startProcess() {
        TimerController::setClockForTesting([] { return kNow; });
        // Six leaves room for the largest droid count expected below, which is four.
        FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(6);
        developerSwitches();
    }
    // The clock, the purchase limit and the switches are set again after the reset, so a preset
    // run next meets the same conditions as the first one in a test.
    static void newProcess() {
        testing_support::resetProcessState();
        startProcess();
    }
    // With releaseBuild true, several presets change nothing, so the tests start from false and
    // the test of the shipped switches turns it on itself.
    static void developerSwitches() { DebugVariables::sharedVariables()->releaseBuild = false; }
    static GameData& game() { return *GameData::sharedData(); }

    // What the saved groups hold now.
    static engine::ValueMap saved() {
        // The dictionary is a copy, so the meta key can be erased from it without touching the
        // game. Leaving the key in would let a difference in it alone pass for a change made by a
        // preset.
        engine::ValueMap image = game().getGameProgressDictionary();
        image.erase(kCloudMetaKey);
        return image;
    }
    // A game loaded from those dictionaries alone, as the next process would find it.
    static GameData& reloaded() {
        // The image is copied before the reset, and game() is asked again after it, so no
        // reference to the earlier instance is used. A caller should likewise take the returned
        // reference and drop any it held before.
        const engine::ValueMap image = game().getGameProgressDictionary();
        GameData::resetSharedDataForTesting();
        EXPECT_TRUE(game().updateGameProgressWithDictionary(image));
        return game();
    }
    // Whether the preset changed any saved group.
    static bool changes(Preset preset) {
        // This really runs the preset: its changes and done flags stay in place, so the order of
        // calls within a test matters. The comparison is with the state just before the call, so a
        // preset that writes the same values again counts as changing nothing.
        const engine::ValueMap before = saved();
        preset();
        return saved() != before;
    }
    // The pairs keep the order of the kiosk's list, so comparing two results checks order as well
    // as ids and counts.
    static std::vector<std::pair<int, int>> stored(GameData& data) {
        std::vector<std::pair<int, int>> entries;
        for (const auto& entry : data.getKioskInfo()->storedZombies) entries.emplace_back(entry->zombieId, entry->zombieCount);
        return entries;
    }
    // Gives consecutive ids with one shared count: zombiesFrom101(5, 50) is (101, 50), (102, 50)
    // and so on up to (105, 50).
    static std::vector<std::pair<int, int>> zombiesFrom101(int kinds, int count) {
        std::vector<std::pair<int, int>> entries;
        for (int id = 101; id < 101 + kinds; ++id) entries.emplace_back(id, count);
        return entries;
    }

    engine::Harness harness;
};

// What each preset leaves, read back from its saved dictionaries.
TEST_F(PresetTest, EachPresetLeavesItsStateInTheSavedGroups) {
    // One row holds a preset and the state expected after a reload. The tutorials, owned and
    // upgrades lists are samples that must be present, while stored must match the kiosk's list
    // completely.
    struct Case {
        const char* name;
        Preset preset;
        int cash, premium, level, droids;
        std::vector<int> tutorials; // a few of those completed
        std::vector<int> owned;
        int primary, secondary, special;
        std::vector<std::pair<int, int>> upgrades; // (equipment id, line-1 level; a harpoon's stops at 3)
        std::vector<std::pair<int, int>> stored;
        bool boost;
    };
    const Case cases[] = {
        {"skip", MainMenu::_loadPlayerSkipStatus, 20050, 130, 7, 2, {2, 16, 27}, {4, 15}, 0, 4, -2, {{0, 1}}, {{101, 3}, {102, 1}, {103, 2}, {104, 2}}, false},
        {"beach", MainMenu::_loadPlayerSkipStatusBeach, 5000050, 100010, 41, 3, {9, 22, 12}, {1, 4, 5, 7, 13, 15}, 1, 7, 13, {{15, 2}, {1, 2}}, {{101, 6}, {102, 3}, {103, 4}, {106, 3}, {107, 2}}, false},
        {"trailer", MainMenu::_loadKioskTrailerScene, 5000, 50, 7, 1, {12, 14}, {1, 4, 5}, 1, 4, -2, {{15, 3}, {1, 2}}, zombiesFrom101(10, 50), true},
        {"debug", MainMenu::_loadPlayerDebugStatus, 2000, 10000, 12, 2, {0, 19, 26, 33}, {4, 5, 7, 13, 14, 15}, 0, 4, -2, {{15, 2}, {0, 3}}, {}, true},
        {"snow start", MainMenu::_loadPlayerDebugStatusSnowStart, 55000, 5000, 31, 2, {19, 27, 31}, {1, 2, 4, 5, 7, 13, 14, 15}, 2, 7, 14, {{15, 3}, {2, 3}, {14, 3}}, {{101, 50}}, true},
        {"city start", MainMenu::_loadPlayerDebugStatusCityStart, 175000, 5000, 45, 3, {19, 22, 33}, {1, 4, 5, 7, 13, 15}, 1, 4, 13, {{0, 3}, {1, 3}}, {}, true},
        {"city end", MainMenu::_loadPlayerDebugStatusCityEnd, 60000, 5000, 67, 3, {19, 27, 33}, {1, 2, 4, 5, 7, 13, 14, 15, 16}, 2, 7, 14, {{16, 3}, {2, 3}, {5, 1}, {14, 1}}, {}, true},
        {"lagoon end", MainMenu::_loadPlayerDebugStatusLagoonEnd, 75000000, 5000000, 82, 4, {19, 30}, {1, 2, 4, 5, 7, 8, 13, 14, 15, 16}, 2, 4, 13, {{16, 3}, {0, 3}, {13, 1}, {14, 0}}, zombiesFrom101(5, 50), true},
        {"qa", MainMenu::_loadPlayerDebugStatusForQA, 50000000, 1000000, 82, 4, {19, 32}, {15, 16}, 0, -2, -2, {{15, 0}}, zombiesFrom101(20, 20), true},
    };
    // How many tutorials each preset completes, in all.
    const std::map<std::string, int> completed = {{"skip", 14},       {"beach", 15},      {"trailer", 13},
                                                  {"debug", 30},      {"snow start", 27}, {"city start", 27},
                                                  {"city end", 26},   {"lagoon end", 26}, {"qa", 27}};
    for (const auto& c : cases) {
        // The presets share a done flag, so without a new process the first row would block later
        // ones.
        newProcess();
        c.preset();
        // The checks read the reloaded game, so a value the preset set only in memory and did not
        // save would fail here.
        GameData& data = reloaded();
        int tutorials = 0;
        // Each bool adds 0 or 1, so the sum counts the completed names numbered 0 to 99. It
        // catches an extra or a lost tutorial that the short sample in the row does not name.
        for (int n = 0; n < 100; ++n) tutorials += data.isTutorialCompleted("jjdibdsf" + std::to_string(n));
        // The lookup with at() throws when the map has no entry for the name, so a new row in the
        // table needs its count in the map too.
        EXPECT_EQ(tutorials, completed.at(c.name)) << c.name;
        EXPECT_EQ(data.currentCashAmount(), c.cash) << c.name;
        EXPECT_EQ(data.currentPremiumCurrencyAmount(), c.premium) << c.name;
        EXPECT_EQ(data.playerLevel(), c.level) << c.name;
        EXPECT_EQ(data.currentDroidCountForDroidType(DroidTypeSwamp, false), c.droids) << c.name;
        for (int n : c.tutorials) EXPECT_TRUE(data.isTutorialCompleted("jjdibdsf" + std::to_string(n))) << c.name << " " << n;
        // No row may complete number 34, though the debug row reaches its neighbour 33.
        EXPECT_FALSE(data.isTutorialCompleted("jjdibdsf34")) << c.name;
        for (int id : c.owned) EXPECT_TRUE(data.equipmentDataWithId(EquipmentIds(id))->isOwned) << c.name << " " << id;
        const auto misc = data.getMiscData();
        EXPECT_EQ(misc->selectedPrimaryWeaponId, c.primary) << c.name;
        EXPECT_EQ(misc->selectedSecondaryWeaponId, c.secondary) << c.name;
        EXPECT_EQ(misc->selectedSpecialEquipmentId, c.special) << c.name;
        for (const auto& [id, level] : c.upgrades)
            EXPECT_EQ(data.equipmentDataWithId(EquipmentIds(id))->generalLevel1, level) << c.name << " " << id;
        EXPECT_EQ(stored(data), c.stored) << c.name;
        EXPECT_EQ(data.getKioskInfo()->firstBoostPending, c.boost) << c.name;
        // The level stands in for the row here: 31, 45 and 67 are the snow start, the city start
        // and the city end, which expect 5000, and the others expect 0. A new row with one of
        // these levels would inherit the 5000.
        EXPECT_EQ(data.getGeneralInfo()->missionScores[2], c.level == 31 || c.level == 45 || c.level == 67 ? 5000 : 0)
            << c.name;
    }
}

TEST_F(PresetTest, TheShippedSwitchesLeaveOnlyTheLatePresetsAndTheDebugStateActive) {
    DebugVariables::sharedVariables()->releaseBuild = true;
    // The order of the rows matters. The presets expected to stay inert come before the lagoon
    // end, which sets the shared done flag; placed after it, they could be held back by that flag
    // and prove nothing about the switch. The debug state tests no flag, so it still acts as the
    // last row.
    const struct {
        Preset preset;
        bool acts;
    } cases[] = {
        {MainMenu::_loadPlayerSkipStatus, false},           {MainMenu::_loadPlayerSkipStatusBeach, false},
        {MainMenu::_loadPlayerSkipStatusIntro, false},      {MainMenu::_loadKioskTrailerScene, false},
        {MainMenu::_loadPlayerDebugStatusSnowStart, false}, {MainMenu::_loadPlayerDebugStatusCityStart, false},
        {MainMenu::_loadPlayerDebugStatusLagoonEnd, true},  {MainMenu::_loadPlayerDebugStatus, true},
    };
    // The pointer difference is the row's index, which identifies a failing preset in the message.
    for (const auto& c : cases) EXPECT_EQ(changes(c.preset), c.acts) << &c - cases;
    // The shared flag is set now: the other late presets stay inert.
    EXPECT_TRUE(MainMenu::progressPresetApplied);
    EXPECT_FALSE(changes(MainMenu::_loadPlayerDebugStatusCityEnd));
    EXPECT_FALSE(changes(MainMenu::_loadPlayerDebugStatusForQA));
}

TEST_F(PresetTest, ABetaBuildBlocksEveryPresetThatTestsIt) {
    DebugVariables::sharedVariables()->menuRouteOption = true;
    // A blocked preset must leave the done flag unset as well, since the snow start further down
    // still has to act in this same process.
    for (Preset preset : {MainMenu::_loadPlayerSkipStatus, MainMenu::_loadPlayerSkipStatusBeach,
                          MainMenu::_loadKioskTrailerScene, MainMenu::_loadPlayerDebugStatusSnowStart,
                          MainMenu::_loadPlayerDebugStatusCityStart, MainMenu::_loadPlayerDebugStatusCityEnd,
                          MainMenu::_loadPlayerDebugStatusLagoonEnd, MainMenu::_loadPlayerDebugStatusForQA})
        EXPECT_FALSE(changes(preset));
    // The intro does not test this switch, so it acts while the others are blocked.
    EXPECT_TRUE(changes(MainMenu::_loadPlayerSkipStatusIntro));
    // Disabled late presets block only the three that test the switch.
    DebugVariables::sharedVariables()->menuRouteOption = false;
    DebugVariables::sharedVariables()->debugPresetOption = true;
    EXPECT_FALSE(changes(MainMenu::_loadPlayerDebugStatusCityEnd));
    // The snow start acts although debugPresetOption is still on, and that also shows that the
    // blocked city end before it did not set the done flag.
    EXPECT_TRUE(changes(MainMenu::_loadPlayerDebugStatusSnowStart));
}

TEST_F(PresetTest, TheDoneFlagsHoldForTheProcess) {
    MainMenu::_loadPlayerSkipStatus();
    // The list begins with the preset that has just run, so it covers both a repeat and other
    // presets stopped by the same flag.
    for (Preset preset : {MainMenu::_loadPlayerSkipStatus, MainMenu::_loadPlayerSkipStatusBeach,
                          MainMenu::_loadPlayerDebugStatusSnowStart, MainMenu::_loadPlayerDebugStatusCityEnd})
        EXPECT_FALSE(changes(preset));
    // The trailer has its own flag, once.
    EXPECT_TRUE(changes(MainMenu::_loadKioskTrailerScene));
    EXPECT_FALSE(changes(MainMenu::_loadKioskTrailerScene));
    // The debug state tests no flag: it resets and applies on every call.
    game().addCashWithAmount(5, false);
    MainMenu::_loadPlayerDebugStatus();
    // The trailer left 5000 and 5 more were added, so exactly 2000 shows that the old amount was
    // replaced and not added to.
    EXPECT_EQ(game().currentCashAmount(), 2000);
}

TEST_F(PresetTest, TheIntroPresetAddsToTheProgressEveryTime) {
    // Tutorial 40 and level 20 are progress made before the preset. The tutorial has to survive,
    // which a reset would not allow, while the level is simply overwritten and falls from 20 to 2.
    game().updateTutorialAsCompleted("jjdibdsf40");
    game().setPlayerLevel(20);
    MainMenu::_loadPlayerSkipStatusIntro();
    MainMenu::_loadPlayerSkipStatusIntro();
    // These are the totals after both calls. The two calls also leave a single stored entry, 101
    // with a count of 2, not two entries.
    EXPECT_EQ(game().currentCashAmount(), 250);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), 10);
    EXPECT_EQ(game().playerLevel(), 2);
    EXPECT_TRUE(game().isTutorialCompleted("jjdibdsf40"));
    EXPECT_TRUE(game().isTutorialCompleted("jjdibdsf3"));
    EXPECT_EQ(stored(game()), (std::vector<std::pair<int, int>>{{101, 2}}));
    EXPECT_FALSE(game().getKioskInfo()->firstBoostPending);
    // The intro leaves the shared flag alone, so another preset can still run after it.
    EXPECT_FALSE(MainMenu::progressPresetApplied);
}

TEST_F(PresetTest, TheSweepBuysMachinesBelowTheLevelAndTheDebugStateAlsoAtIt) {
    // Collects the purchase state of the machines whose build level equals the given one. That is
    // the boundary at which the two kinds of preset differ: the debug state at level 12 includes
    // level 12, while the skip preset at level 7 stops below 7.
    const auto machinesBuiltAt = [](int level) {
        std::vector<bool> bought;
        for (const auto& machine : game().machineDataArray())
            if (machine->levelWhenCanBuild == level) bought.push_back(machine->isBought);
        return bought;
    };
    MainMenu::_loadPlayerDebugStatus();
    const auto at12 = machinesBuiltAt(12);
    for (bool bought : at12) EXPECT_TRUE(bought);
    for (const auto& machine : game().machineDataArray())
        EXPECT_EQ(machine->isBought, machine->levelWhenCanBuild <= 12) << machine->machineId;

    // Without a new process, machines bought by the debug state up to level 12 could still be
    // owned and break the check for levels below 7.
    newProcess();
    MainMenu::_loadPlayerSkipStatus();
    for (const auto& machine : game().machineDataArray())
        EXPECT_EQ(machine->isBought, machine->levelWhenCanBuild < 7) << machine->machineId;
    // Upgrades listed for machines 1 and 2.
    EXPECT_EQ(game().machineDataWithIdNumber(MachineIds(1))->productLevel, 1);

    // The city start follows every purchase of its sweep with upgrades up to the top product level.
    newProcess();
    // Machines owned by default are no purchases of the sweep, so their ids are noted from a
    // freshly reset game and left out of the check on product levels.
    game().resetCurrentGameProgressWithDefaultData();
    std::set<int> ownedAtStart;
    for (const auto& machine : game().machineDataArray())
        if (machine->isBought) ownedAtStart.insert(machine->machineId);
    MainMenu::_loadPlayerDebugStatusCityStart();
    int built = 0;
    for (const auto& machine : game().machineDataArray()) {
        if (!machine->isBought || ownedAtStart.count(machine->machineId)) continue;
        ++built;
        EXPECT_EQ(machine->productLevel, MachineInfo::infoWithMachineId(MachineIds(machine->machineId))->maxUpgradeLevel)
            << machine->machineId;
    }
    // Keeps the loop from passing without having checked anything: at least eleven machines must
    // have been bought.
    EXPECT_GT(built, 10);
}

TEST_F(PresetTest, TheSnowStartCompletesItsChallengeAndAddsMachineParts) {
    // The amounts are read first because the test expects increases of 2, 1 and 1, whatever the
    // game started with.
    const int part1 = game().currentMachinePart1Amount(), part2 = game().currentMachinePart2Amount();
    const int part3 = game().currentMachinePart3Amount();
    MainMenu::_loadPlayerDebugStatusSnowStart();
    EXPECT_EQ(game().currentMachinePart1Amount(), part1 + 2);
    EXPECT_EQ(game().currentMachinePart2Amount(), part2 + 1);
    EXPECT_EQ(game().currentMachinePart3Amount(), part3 + 1);
    EXPECT_FALSE(game().getCurrentChallengeDataInProgress());
    const auto droids = game().getDroidData();
    // Stops the test on a wrong count, since the next check indexes the second droid.
    ASSERT_EQ(droids.size(), 2u);
    EXPECT_EQ(droids[1]->worldTheme, 1);
    for (const auto& droid : droids) EXPECT_TRUE(droid->hasFoundZombies);
    const auto general = game().getGeneralInfo();
    // Each of the first three worlds has its search started at the test clock's time with nothing
    // banked.
    for (int world = 0; world < 3; ++world) {
        EXPECT_DOUBLE_EQ(general->droidSearchStart[world], kNow);
        EXPECT_DOUBLE_EQ(general->droidBankedSeconds[world], 0);
    }
}

// After its reset and two purchases the city end has three droids, short of the four it asks for: none moves.
TEST_F(PresetTest, TheCityEndMovesNoDroidWithThreeOfThem) {
    MainMenu::_loadPlayerDebugStatusCityEnd();
    const auto droids = game().getDroidData();
    ASSERT_EQ(droids.size(), 3u);
    // Where the purchases put them, not beach, snow and city.
    EXPECT_NE((std::vector<int>{droids[0]->worldTheme, droids[1]->worldTheme, droids[2]->worldTheme}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(GameState::sharedState()->useCityJetpack);
    const auto general = game().getGeneralInfo();
    // The search times are stamped for five worlds even though no droid was moved.
    for (int world = 0; world < 5; ++world) EXPECT_DOUBLE_EQ(general->droidSearchStart[world], kNow);
}

TEST_F(PresetTest, TheTrailerKeepsOneDroidAtLevelSevenAndTheBeachCreditsAlmostFind) {
    MainMenu::_loadKioskTrailerScene();
    EXPECT_EQ(game().getDroidData().size(), 1u);
    EXPECT_EQ(GameData::sharedData()->accessoryDataWithId(AccessoryIds(8))->isOwned, true);

    newProcess();
    MainMenu::_loadPlayerSkipStatusBeach();
    const auto general = game().getGeneralInfo();
    EXPECT_DOUBLE_EQ(general->droidBankedSeconds[0], 0);
    // The bank is five seconds short of the find interval: an interval of 600 would leave 595.
    // That is why none of the droids may have found zombies yet. Index 1 goes with the beach
    // interval and index 2 with the snow interval.
    EXPECT_DOUBLE_EQ(general->droidBankedSeconds[1], DroidInfo::zombieFindIntervalWithDroidType(DroidTypeBeach) - 5.0f);
    EXPECT_DOUBLE_EQ(general->droidBankedSeconds[2], DroidInfo::zombieFindIntervalWithDroidType(DroidTypeSnow) - 5.0f);
    for (const auto& droid : game().getDroidData()) EXPECT_FALSE(droid->hasFoundZombies);
}

} // namespace
