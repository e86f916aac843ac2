/*
 * Drives LevelProgressionInfo through the player state in the shared GameData: the level picks the
 * missions, while scores and stored targets are kept in the general info. missionsAtLevel sets the
 * level and builds an instance; a case then changes records, calls a notification such as
 * productSold or itemBought, and reads back scores, completion flags and events. Records edited
 * directly reach the mission objects only through a later pass, so such edits are followed by
 * updateCurrentMissions or a notification. The event checks compare order as well as number, and
 * the user data of an event is the sending instance.
 */
#include "content/LevelProgressionInfo.h"
#include "content/AccessoryInfo.h"
#include "content/DroidInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "content/ZombieIds.h"
#include "services/FirebaseRCHelper.h"
#include "ContentFixture.h"
#include "app/Allocators.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"

#include <map>

namespace {

const char* const kChanged = "LEVEL_PROGRESSION_CHANGED";
const char* const kCompleted = "LEVEL_PROGRESSION_MISSION_COMPLETED";

using LevelProgressionInfoTest = ContentFixture;

// The level has to be written before create, because the mission list is built for the level found
// at that moment.
std::shared_ptr<LevelProgressionInfo> missionsAtLevel(int level) {
    GameData::sharedData()->getGeneralInfo()->playerLevel = level;
    return LevelProgressionInfo::create();
}

TEST_F(LevelProgressionInfoTest, ScheduleOfChosenLevels) {
    struct Entry {
        MissionType type;
        int target;
        int thing; // product type, equipment, machine, accessory or 0
    };
    // Level 82 and the levels below 1 hold one no-mission entry with a target of 1, so callers
    // find a list of one there, not an empty one.
    const std::map<int, std::vector<Entry>> levels = {
        {1, {{MissionTypeSellProductType, 1, 100}}},
        {2, {{MissionTypeBuyEquipment, 1, 15}}},
        {3, {{MissionTypeSellProductType, 10, 100}}},
        {4, {{MissionTypeBuyMachine, 1, 2}, {MissionTypeUpgradeEquipment, 1, 0}}},
        {7, {{MissionTypeBuyMachine, 1, 3}, {MissionTypeUpgradeEquipment, 1, 0}, {MissionTypeBuyDroids, 2, 0}}},
        {13, {{MissionTypeBuyAccessory, 1, 4}, {MissionTypeUpgradeMachine, 1, 5}, {MissionTypeUpgradeEquipment, 3, 0}}},
        {24,
         {{MissionTypeSellProductType, 10, 150},
          {MissionTypeSellProductType, 10, 200},
          {MissionTypeSellProductType, 20, 190}}},
        {63,
         {{MissionTypeSellProductType, 40, 380},
          {MissionTypeSellProductType, 200, 100},
          {MissionTypeUpgradeMachine, 1, 29}}},
        {81,
         {{MissionTypeSellAnyProducts, 3000, 0},
          {MissionTypeSellProductType, 30, 470},
          {MissionTypeSellProductType, 10, 400}}},
        {82, {{MissionTypeNoMission, 1, 0}}},
        {0, {{MissionTypeNoMission, 1, 0}}},
        {-5, {{MissionTypeNoMission, 1, 0}}},
    };
    for (const auto& [level, expected] : levels) {
        auto info = missionsAtLevel(level);
        const auto& missions = info->currentMissionArray();
        SCOPED_TRACE(level);
        // This check is fatal because the loop below indexes the missions by the length of the
        // expected list.
        ASSERT_EQ(missions.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const MissionData& m = *missions[i];
            EXPECT_EQ(m._missionType, expected[i].type) << i;
            EXPECT_EQ(m._targetCount, expected[i].target) << i;
            // Droid, any-product and no-mission entries name no thing and keep this 0. For an
            // equipment upgrade 0 is a real id: the upgrade at level 13 has thing 0 and is scored
            // from the record of harpoon 1.
            int thing = 0;
            switch (m._missionType) {
            case MissionTypeSellProductType:
                thing = m._productType;
                break;
            case MissionTypeBuyEquipment:
            case MissionTypeUpgradeEquipment:
                thing = m._equipmentId;
                break;
            case MissionTypeBuyMachine:
            case MissionTypeUpgradeMachine:
                thing = m._machineId;
                break;
            case MissionTypeBuyAccessory:
                thing = m._accessoryId;
                break;
            default:
                break;
            }
            EXPECT_EQ(thing, expected[i].thing) << i;
        }
    }
    // Level 7's second mission asks for line 2; level 63's sell mission names machine 29.
    EXPECT_EQ(missionsAtLevel(7)->currentMissionArray()[1]->_upgradeType, MissionUpgradeTypeSecondLine);
    EXPECT_EQ(missionsAtLevel(63)->currentMissionArray()[0]->_machineId, 29);
}

TEST_F(LevelProgressionInfoTest, EveryLevelHasItsMissionCountAndNoCatchMission) {
    int total = 0;
    for (int level = 1; level <= 81; ++level) {
        auto info = missionsAtLevel(level);
        // Levels 1 to 3 have one mission, 4 and 5 have two, and 6 to 81 have three. That gives 3 *
        // 1 + 2 * 2 + 76 * 3 = 235, the total checked after the loop.
        const std::size_t expected = level <= 3 ? 1 : level <= 5 ? 2 : 3;
        EXPECT_EQ(info->currentMissionArray().size(), expected) << level;
        for (const auto& m : info->currentMissionArray())
            EXPECT_NE(m->_missionType, MissionTypeCatchZombies);
        total += int(info->currentMissionArray().size());
    }
    EXPECT_EQ(total, 235);
}

TEST_F(LevelProgressionInfoTest, BatchTargetsAreReadWhenTheListIsBuilt) {
    auto info = missionsAtLevel(3);
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 10);
    // Raising the machine from level 0 to 1 lifts its batch from 10 to 20, but a mission already
    // in the list keeps 10 until updateCurrentMissions builds the list again.
    machine(1)->productLevel = 1;
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 10);
    info->updateCurrentMissions();
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 20);
    // Level 26's second mission is machine 5's batch at level 4, whatever the player has.
    EXPECT_EQ(missionsAtLevel(26)->currentMissionArray()[1]->_targetCount, 40);
}

TEST_F(LevelProgressionInfoTest, RatioTargets) {
    auto info = missionsAtLevel(1);
    machine(2)->productLevel = 1; // 20 per run
    // A ratio target is the ratio times the products of one run, with a floor of 10: 2.0 * 20 =
    // 40, while 0.2 * 20 = 4 and the negative -3.0 * 20 both end at 10.
    EXPECT_EQ(info->productTargetWithRatio(2.0f, ProductTypes(110)), 40);
    EXPECT_EQ(info->productTargetWithRatio(0.2f, ProductTypes(110)), 10);
    EXPECT_EQ(info->productTargetWithRatio(-3.0f, ProductTypes(110)), 10);
    EXPECT_EQ(info->productTargetWithRatio(3.0f, ProductTypes(105)), 30); // no machine makes it: 10 per run

    // With no machine bought there is nothing to add up, and the target falls back to the floor of
    // 10.
    machine(1)->isBought = false; // a new game's first machine
    EXPECT_EQ(info->anyProductTargetWithRatio(5.0f), 10);
    const int levels[][2] = {{1, 5}, {2, 3}, {3, 1}, {5, 0}}; // 60, 40, 20, 10 per run
    for (const auto& [id, level] : levels) {
        machine(id)->isBought = true;
        machine(id)->productLevel = level;
    }
    // Only 60 + 40 + 20 count, giving 120 * 5 = 600. If the fourth machine's 10 were included the
    // result would be 650.
    EXPECT_EQ(info->anyProductTargetWithRatio(5.0f), 600); // 120 of the best three, step 50
    EXPECT_EQ(info->anyProductTargetWithRatio(4.0f), 480); // step 10
    // The rounding step grows with the target: 120 * 4 = 480 stays a multiple of 10, but 120 * 4.5
    // = 540 becomes 550.
    EXPECT_EQ(info->anyProductTargetWithRatio(4.5f), 550); // 540 rounds to 50s
}

TEST_F(LevelProgressionInfoTest, RatioTargetIsStoredAtItsFirstValue) {
    machine(1)->isBought = true;
    auto info = missionsAtLevel(6); // sell any: ratio 1.5
    // One machine with 10 per run gives 10 * 1.5 = 15, which becomes 20. The result is also
    // written to missionValues, so it outlasts a rebuild of the list.
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 20);
    EXPECT_EQ(GameData::sharedData()->getGeneralInfo()->missionValues[0], 20);
    machine(1)->productLevel = 5; // computed target now 90
    // The machine now makes 60 per run, so the computed target is 60 * 1.5 = 90. The stored 20 is
    // lower and wins, which keeps an upgrade from raising the goal of a mission in progress.
    info->machineUpgraded(MachineIds(1));
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 20);
    // Here the stored value is the higher one, so the computed 90 takes its place. Between the
    // stored and the computed target, the lower one is used.
    GameData::sharedData()->getGeneralInfo()->missionValues[0] = 500; // a computed target below replaces it
    info->updateCurrentMissions();
    EXPECT_EQ(info->currentMissionArray()[0]->_targetCount, 90);

    setLevel(16); // sell 140: ratio 2 at index 1
    machine(5)->productLevel = 1;
    info->updateCurrentMissions();
    EXPECT_EQ(info->currentMissionArray()[1]->_targetCount, 40);
    // The mission at index 1 keeps its target in slot 2, so a slot of missionValues can't be
    // assumed to equal the mission index.
    EXPECT_EQ(GameData::sharedData()->getGeneralInfo()->missionValues[2], 40);
}

TEST_F(LevelProgressionInfoTest, SalesMoveScoresAndSendEventsInOrder) {
    auto info = missionsAtLevel(8); // sell 120: batch(3, 0) = 10 at index 0
    // The score is written straight into the saved state, so a pass is needed before the mission
    // object knows about the 7.
    GameData::sharedData()->getGeneralInfo()->missionScores[0] = 7;
    info->updateCurrentMissions();
    listen({kChanged, kCompleted});
    info->productSold(ProductIds(500), 5); // another type
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 7);
    EXPECT_TRUE(events.empty());

    // 7 + 5 = 12 passes the target of 10, and the score is not cut back to the target. The changed
    // event has to come before the completed one.
    info->productSold(ProductIds(602), 5);
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 12);
    EXPECT_EQ(info->currentMissionArray()[0]->_currentScore, 12);
    EXPECT_TRUE(info->currentMissionArray()[0]->_isCompleted);
    using Events = std::vector<std::pair<std::string, void*>>;
    EXPECT_EQ(events, (Events{{kChanged, info.get()}, {kCompleted, info.get()}}));
    events.clear();
    // Sales after completion still add to the score, 12 + 2 = 14, but send neither event.
    info->productSold(ProductIds(603), 2);
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 14);
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelProgressionInfoTest, ASaleLandingExactlyOnTheTargetCompletesTheMission) {
    struct Case {
        int sold;
        bool completed;
    };
    // Completion includes equality: 7 + 2 = 9 leaves the mission open, while 7 + 3 = 10 closes it.
    const Case cases[] = {{2, false}, {3, true}}; // from 7 of a target of 10
    for (const Case& c : cases) {
        auto info = missionsAtLevel(8); // sell 120: batch(3, 0) = 10 at index 0
        GameData::sharedData()->getGeneralInfo()->missionScores[0] = 7;
        info->updateCurrentMissions();
        events.clear();
        listen({kCompleted});
        info->productSold(ProductIds(602), c.sold);
        EXPECT_EQ(info->currentMissionArray()[0]->_isCompleted, c.completed) << c.sold;
        EXPECT_EQ(events.size(), c.completed ? 1u : 0u) << c.sold;
        // Listeners stay registered between rounds, so without this clear the one from the first
        // round would also record the event of the second and the count would be 2.
        engine::Director::shared().eventDispatcher().clear();
    }
}

TEST_F(LevelProgressionInfoTest, AnyProductMissionsCountEverySale) {
    auto info = missionsAtLevel(14); // sell any: ratio 2 (target 20), sell 150: batch(6, 0) = 10
    listen({kChanged, kCompleted});
    info->productSold(ProductIds(500), 3);
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 3);
    EXPECT_EQ(info->currentMissionScoreWithIndex(1), 0);
    // This sale counts for both missions, 3 + 4 = 7 and 0 + 4 = 4. With the earlier sale, which
    // moved only the first, that makes three changed events; both scores stay below their targets
    // of 20 and 10.
    info->productSold(ProductIds(901), 4);
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 7);
    EXPECT_EQ(info->currentMissionScoreWithIndex(1), 4);
    EXPECT_EQ(events.size(), 3u);
    for (const auto& event : events)
        EXPECT_EQ(event.first, kChanged);
    EXPECT_FALSE(info->areAllMissionsCompleted());
}

TEST_F(LevelProgressionInfoTest, CatchesCountTowardCatchMissions) {
    auto info = missionsAtLevel(1);
    auto catching = gn_vantic_allocator<MissionData>::alloc();
    ASSERT_TRUE(catching->init());
    catching->initWithMissionType(MissionTypeCatchZombies, 2);
    // No level from 1 to 81 holds a catch mission, so one is appended by hand. currentMissionArray
    // gives access to the live list, which is why the notification below finds it at index 1.
    info->currentMissionArray().push_back(catching); // index 1
    listen({kChanged, kCompleted});
    info->zombieCaught(ZombieIds(101), EquipmentIdHarpoon1);
    EXPECT_EQ(info->currentMissionScoreWithIndex(1), 1);
    // The first of two catches moves the score without an event. The second reaches the target and
    // sends both events, and a third sends the changed event alone, unlike a sale beyond the
    // target, which sends nothing.
    EXPECT_TRUE(events.empty());
    info->zombieCaught(ZombieIds(104), EquipmentIdNetGun);
    using Events = std::vector<std::pair<std::string, void*>>;
    EXPECT_EQ(events, (Events{{kChanged, info.get()}, {kCompleted, info.get()}}));
    events.clear();
    info->zombieCaught(ZombieIds(104), EquipmentIdNetGun);
    EXPECT_EQ(info->currentMissionScoreWithIndex(1), 3);
    EXPECT_EQ(events, (Events{{kChanged, info.get()}}));
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 0); // the sell mission is not a catch mission
}

TEST_F(LevelProgressionInfoTest, PurchasesCompleteOwnershipMissions) {
    auto info = missionsAtLevel(2); // buy the jetpack
    listen({kCompleted});
    // The notification does not grant ownership. It makes the missions look at the records again,
    // so isOwned must be set before the call for the mission to complete.
    info->itemBought(EquipmentIdJetpack);
    EXPECT_FALSE(info->areAllMissionsCompleted());
    EXPECT_TRUE(events.empty());
    GameData::sharedData()->equipmentDataWithId(EquipmentIdJetpack)->isOwned = true;
    info->itemBought(EquipmentIdJetpack);
    EXPECT_TRUE(info->areAllMissionsCompleted());
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 1);
    EXPECT_EQ(events.size(), 1u);

    setLevel(7); // buy machine 3, harpoon 1 line 2 to 1, own 2 droids
    machine(3)->isBought = true;
    GameData::sharedData()->equipmentDataWithId(EquipmentIdHarpoon1)->generalLevel2 = 1;
    auto data = GameData::sharedData();
    FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(6); // the built-in default
    // The loop ends only when the record shows two droids, so purchases must be able to succeed;
    // the limit is set before it for that reason.
    while (data->currentDroidCountForDroidType(DroidTypeSwamp, false) < 2)
        data->droidBoughtWithType(DroidTypeSwamp);
    events.clear();
    // A single notification scores all the missions, not just the droid one: the machine and
    // harpoon records changed above complete here too, hence three events.
    info->droidBought();
    EXPECT_TRUE(info->areAllMissionsCompleted());
    EXPECT_EQ(events.size(), 3u);
    // The loop guarantees at least two droids, not exactly two, so the score is compared with the
    // record's own count.
    EXPECT_EQ(info->currentMissionScoreWithIndex(2), data->currentDroidCountForDroidType(DroidTypeSwamp, false));

    setLevel(13); // cowboy hat, machine 5 to 1, harpoon 1 line 1 to 3
    data->accessoryDataWithId(AccessoryIdCowboyHat)->isOwned = true;
    machine(5)->productLevel = 1;
    // Level 2 of a wanted 3 leaves this mission open, with the reached level as its score.
    data->equipmentDataWithId(EquipmentIdHarpoon1)->generalLevel1 = 2;
    info->accessoryBought(AccessoryIdCowboyHat);
    const auto& missions = info->currentMissionArray();
    EXPECT_TRUE(missions[0]->_isCompleted);
    EXPECT_TRUE(missions[1]->_isCompleted);
    EXPECT_FALSE(missions[2]->_isCompleted);
    EXPECT_EQ(missions[2]->_currentScore, 2);
}

TEST_F(LevelProgressionInfoTest, LevelUpClearsScoresAndSetsBaseScores) {
    auto info = missionsAtLevel(11);
    auto general = GameData::sharedData()->getGeneralInfo();
    general->missionScores[0] = 9;
    general->missionValues[1] = 40;
    setLevel(12); // sell 140: batch(5, 0), jetpack line 1 to 2, jetpack line 2 to 2
    GameData::sharedData()->equipmentDataWithId(EquipmentIdJetpack)->generalLevel1 = 1;
    GameData::sharedData()->equipmentDataWithId(EquipmentIdJetpack)->generalLevel2 = 2;
    info->playerLevelUpped();
    EXPECT_EQ(general->missionScores[0], 0);
    EXPECT_EQ(general->missionValues[1], 0);
    const auto& missions = info->currentMissionArray();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1]->_baseScore, 1);
    EXPECT_EQ(missions[1]->_currentScore, 1);
    EXPECT_EQ(missions[2]->_baseScore, 0); // already at its target: no base
    EXPECT_TRUE(missions[2]->_isCompleted);
    EXPECT_EQ(info->currentMissionBaseScoreWithIndex(1), 1);
}

TEST_F(LevelProgressionInfoTest, LevelCapStopsScoring) {
    auto info = missionsAtLevel(82);
    info->playerLevelUpped();
    // At level 82 score and base score updates are ignored, so the single no-mission entry never
    // reaches its target of 1 and areAllMissionsCompleted stays false.
    info->updateMissionScoreWithIndex(0, 5);
    info->updateMissionBaseScoreWithIndex(0, 5);
    EXPECT_EQ(info->currentMissionScoreWithIndex(0), 0);
    EXPECT_EQ(info->currentMissionBaseScoreWithIndex(0), 0);
    ASSERT_EQ(info->currentMissionArray().size(), 1u);
    EXPECT_FALSE(info->currentMissionArray()[0]->_isCompleted);
    EXPECT_FALSE(info->areAllMissionsCompleted());
}

TEST_F(LevelProgressionInfoTest, ScoreSlotsByIndex) {
    auto info = missionsAtLevel(1);
    info->updateMissionScoreWithIndex(3, 4);
    // Indexes 7 and -1 share slot 4, while index 3 has a slot of its own and keeps its 4. An index
    // out of range therefore still reads and writes a valid slot.
    info->updateMissionScoreWithIndex(7, 6);
    EXPECT_EQ(info->currentMissionScoreWithIndex(3), 4);
    EXPECT_EQ(info->currentMissionScoreWithIndex(-1), 6);
    EXPECT_EQ(GameData::sharedData()->getGeneralInfo()->missionScores[4], 6);
    // The base score goes to the saved state and to the mission object at once, without a rebuild.
    info->updateMissionBaseScoreWithIndex(0, 2);
    EXPECT_EQ(info->currentMissionArray()[0]->_baseScore, 2);
    info->resetBaseScores();
    EXPECT_EQ(info->currentMissionBaseScoreWithIndex(0), 0);
    // An empty list counts as completed, in contrast to the list of the level cap, whose one entry
    // stays open.
    info->currentMissionArray().clear();
    EXPECT_TRUE(info->areAllMissionsCompleted());
}

TEST_F(LevelProgressionInfoTest, MissingMachineRecordCountsAsLevelZero) {
    auto info = missionsAtLevel(1);
    EXPECT_FALSE(GameData::sharedData()->machineDataWithIdNumber(MachineIds(39)));
    // With no record the level is taken as 0, giving a batch of 10. The call below passes its
    // level in, so level 3 gives 40 even without a record.
    EXPECT_EQ(info->productCountWithCurrentMachine(MachineIds(39)), 10);
    EXPECT_EQ(info->productCountWithMachineId(MachineIds(39), 3), 40);
}

TEST_F(LevelProgressionInfoTest, SharedInstanceIsTheSameDuringItsFirstPass) {
    setLevel(1);
    GameData::sharedData()->getGeneralInfo()->missionScores[0] = 1; // completes during the first pass
    LevelProgressionInfo* seen = nullptr;
    std::shared_ptr<LevelProgressionInfo> asked;
    // The listener asks for the shared instance while the first sharedInfo call is still scoring
    // its missions. The instance must already be stored by then, or this nested call would not get
    // the same object.
    engine::Director::shared().eventDispatcher().onCustom(kCompleted, [&](engine::CustomEvent* e) {
        seen = static_cast<LevelProgressionInfo*>(e->userData());
        asked = LevelProgressionInfo::sharedInfo();
    });
    auto shared = LevelProgressionInfo::sharedInfo();
    EXPECT_EQ(seen, shared.get());
    EXPECT_EQ(asked, shared);
    EXPECT_EQ(LevelProgressionInfo::sharedInfo(), shared);
    EXPECT_TRUE(shared->areAllMissionsCompleted());
}

} // namespace
