/*
 * Opens the kiosk scene for players in different states and checks what a visit shows, from
 * lessons, buttons and missions to level-ups, snow and bats. A test mostly writes levels, lessons
 * and machine records into the shared game data first and then calls open(), which creates the
 * scene, starts it and runs one frame. Loops that call open() again keep the same game data, so
 * earlier rows of a case table leave their marks for later ones.
 */
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/HardwareDetection.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/KioskScrollBar.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using KioskEntryTest = KioskSceneTest;

// The rows build on each other, because nothing resets the game data between them. By the fifth
// row the lessons jjdibdsf2 and jjdibdsf3 are done and equipment 15 is still owned. Reordering the
// rows can therefore change the lesson that runs.
TEST_F(KioskEntryTest, EachVisitRunsTheFirstLessonThatApplies) {
    enum Lesson { None, ZombieUsage, Jetpack, Reduced, FreeCatching, UpgradeIntro };
    struct Case {
        const char* name;
        int level;
        std::vector<const char*> completed;
        bool jetpack;
        Lesson lesson;
        int levelAfter;
    } cases[] = {
        {"the second kiosk visit", 1, {"jjdibdsf2"}, false, ZombieUsage, 1},
        {"level 1 after the first lessons", 1, {"jjdibdsf2", "jjdibdsf3"}, false, Reduced, 1},
        {"level 2 without the jetpack", 2, {}, false, Jetpack, 2},
        {"level 2 with the jetpack", 2, {}, true, None, 2},
        {"free catching lifts to level 3", 2, {"jjdibdsf4"}, false, FreeCatching, 3},
        {"the machine upgrade intro at level 5", 5, {}, false, UpgradeIntro, 5},
        {"a player past the lessons", 7, {}, false, None, 7},
    };
    for (const auto& c : cases) {
        data()->setPlayerLevel(c.level);
        for (const char* id : c.completed) data()->updateTutorialAsCompleted(id);
        if (c.jetpack) data()->equipmentDataWithId(EquipmentIds(15))->isOwned = true;
        ASSERT_TRUE(open()) << c.name;
        // Takes the first mode that is on, in this order. Two modes on at once would be reported
        // as the earlier one, while None means that all five are off.
        const Lesson lesson = kiosk->zombieUsageMode()          ? ZombieUsage
                              : kiosk->jetpackTutorialMode()    ? Jetpack
                              : kiosk->reducedUiMode()          ? Reduced
                              : kiosk->freeCatchingMode()       ? FreeCatching
                              : kiosk->machineUpgradeIntroMode() ? UpgradeIntro
                                                                : None;
        EXPECT_EQ(lesson, c.lesson) << c.name;
        EXPECT_EQ(data()->playerLevel(), c.levelAfter) << c.name;
        // The jetpack row lists no completed lesson, so the mark on jjdibdsf4 comes from the scene
        // and not from the loop above.
        if (c.jetpack) {
            EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf4")) << c.name;
        }
        // Lessons with a conversation at the start hold touches until it closes.
        const bool lessonHoldsTouches = lesson == ZombieUsage || lesson == Jetpack || lesson == FreeCatching ||
                                        lesson == UpgradeIntro;
        EXPECT_EQ(kiosk->uiTouchEnabled(), !lessonHoldsTouches) << c.name;
    }
}

// The lesson adds three zombies to a small store instead of filling it up to three: 2 becomes 5
// and 3 becomes 6, while 7 stays 7. The row without a record has to come first, since -1 skips
// store() and the first visit already leaves a record behind.
TEST_F(KioskEntryTest, TheZombieUsageLessonLeavesMachineOneEmptyAndAtLeastThreeZombiesInStorage) {
    struct Case {
        int stored; // -1: no record
        int after;
    } cases[] = {{-1, 3}, {2, 5}, {3, 6}, {7, 7}};
    for (const auto& c : cases) {
        data()->setPlayerLevel(1);
        data()->updateTutorialAsCompleted("jjdibdsf2");
        if (c.stored >= 0) store({{101, c.stored}});
        data()->machineDataWithIdNumber(MachineIds(1))->slotZombies[0].push_back(std::make_shared<ZombieDataObject>());
        ASSERT_TRUE(open());
        auto stored = data()->getStoredZombieDataWithZombieId(ZombieIds(101));
        ASSERT_TRUE(stored) << c.stored;
        EXPECT_EQ(stored->zombieCount, c.after) << c.stored;
        EXPECT_TRUE(data()->machineDataWithIdNumber(MachineIds(1))->slotZombies[0].empty());
        EXPECT_FALSE(kiosk->zombieListHasEntries()) << "the lesson hides the list";
        harness.stepSeconds(0.35f);
        EXPECT_EQ(kiosk->tutorialLayer()->conversationId(), 6);
        EXPECT_TRUE(kiosk->tutorialLayer()->blackBarsShown());
    }
}

TEST_F(KioskEntryTest, TheButtonsStandAtTheirCornersAndTheMissionsSlideInWithTheMachines) {
    ASSERT_TRUE(open());
    const engine::Size win = HardwareDetection::realWinSize();
    struct Case {
        int id;
        bool right, top;
    } corners[] = {{KioskScene::kMapButtonId, true, false},
                   {KioskScene::kCurrencyButtonId, true, true},
                   {KioskScene::kMainMenuButtonId, false, true},
                   {KioskScene::kShopButtonId, false, false}};
    for (const auto& c : corners) {
        const KioskUIButton* button = kiosk->uiButton(c.id);
        ASSERT_TRUE(button && button->graphics) << c.id;
        const engine::Vec2 at = button->graphics->position();
        EXPECT_EQ(at, button->home) << c.id;
        EXPECT_EQ(at.x > win.width * 0.5f, c.right) << c.id;
        EXPECT_EQ(at.y > win.height * 0.5f, c.top) << c.id;
        EXPECT_EQ(button->data->buttonId, c.id);
    }

    // At the kiosk the missions list waits 400 points off to the left; with the machines it is in place and the
    // challenge bar has risen 300 points away.
    auto list = kiosk->missionsList();
    auto bar = kiosk->challengeBar();
    ASSERT_TRUE(list && bar);
    harness.step();
    const float listAtKiosk = list->position().x, barAtKiosk = bar->position().y;
    // Sets the world's height directly, without a glide. The list and the bar take their places
    // from that height in the next frame, so they are read after the step.
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    EXPECT_FLOAT_EQ(list->position().x, listAtKiosk + 400);
    EXPECT_FLOAT_EQ(bar->position().y, barAtKiosk + 300);

    // Half hidden under a popup: the shop button sinks 125 points, the missions list moves 175 left.
    const float shopY = kiosk->uiButton(KioskScene::kShopButtonId)->home.y;
    // The hide ratio shifts the list on top of the shift from the world's height: it ends 400 -
    // 175 = 225 points right of its place at the kiosk.
    kiosk->setUiHideRatio(0.5f);
    harness.step();
    EXPECT_FLOAT_EQ(kiosk->uiButton(KioskScene::kShopButtonId)->graphics->position().y, shopY - 125);
    EXPECT_FLOAT_EQ(list->position().x, listAtKiosk + 400 - 175);
}

// One stop is the kiosk itself and the others are machine rows: level 1 gives 1 + 1 = 2, level 82
// gives 1 + 13 = 14. The bar needs one dot for each stop.
TEST_F(KioskEntryTest, TheScrollBarCountsTheRowsOfBuildableMachines) {
    struct Case {
        int level;
        int snaps;
    } cases[] = {{1, 2}, {82, 14}};
    for (const auto& c : cases) {
        data()->setPlayerLevel(c.level);
        ASSERT_TRUE(open()) << c.level;
        EXPECT_EQ(kiosk->snapCount(), c.snaps) << c.level;
        EXPECT_EQ(int(kiosk->scrollBar()->dots().size()), c.snaps) << c.level;
    }
}

TEST_F(KioskEntryTest, DraggingTheScrollBarHandleMovesTheWorldAndAReleaseRestsOnTheNearestStop) {
    data()->setPlayerLevel(82);
    ASSERT_TRUE(open());
    auto bar = kiosk->scrollBar();
    const engine::Vec2 handle = bar->handleNode()->toWorld(engine::Vec2(0, 0));
    const engine::Vec2 track = bar->toWorld(engine::Vec2(0, -bar->currentHeight()));
    harness.touchDown(0, handle);
    ASSERT_EQ(kiosk->touchPoints().size(), 1u);
    ASSERT_TRUE(kiosk->touchPoints()[0].button);
    EXPECT_EQ(kiosk->touchPoints()[0].button->buttonId, KioskScene::kScrollBarHandleId);
    harness.touchMove(0, track);
    const float last = kiosk->snapPositions().back();
    const float before = kiosk->worldNode()->position().y;
    harness.step();
    const float after = kiosk->worldNode()->position().y;
    // Each frame covers 40 % of the distance that is left. With about 7,800 points to go, the
    // first frame moves some 3,120. After 30 more, 0.6 to the power of 31 of the distance remains,
    // far below the one point allowed.
    EXPECT_NEAR(after - before, (last - before) * 0.4f, 1) << "40 % of the way a frame";
    harness.stepFrames(30);
    EXPECT_NEAR(kiosk->worldNode()->position().y, last, 1);
    harness.touchUp(0, track);
    EXPECT_EQ(kiosk->snapIndex(), 13);
}

TEST_F(KioskEntryTest, ALevelUpNeedsEveryMissionDoneAndRaisesTheLevelOnce) {
    ASSERT_TRUE(open());
    kiosk->checkIfPlayerLeveled();
    EXPECT_EQ(data()->playerLevel(), 7) << "missions still open";
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) mission->_isCompleted = true;
    kiosk->showLevelUpGraphicsWithSoundEffect(false);
    EXPECT_TRUE(kiosk->levelUpButton()->isVisible());
    kiosk->checkIfPlayerLeveled();
    EXPECT_EQ(data()->playerLevel(), 8);
    // Level 8 brings open missions in place of the finished ones. As the first check above shows,
    // open missions keep a further check from raising the level.
    EXPECT_FALSE(LevelProgressionInfo::sharedInfo()->areAllMissionsCompleted()) << "the new level's missions";
}

// The kiosk with its interface at the machines of the first row, as build/pictures/kiosk-interface.png.
TEST_F(KioskEntryTest, TheKioskLeavesAPictureOfItsInterface) {
    store({{101, 4}, {102, 1}, {105, 12}});
    ASSERT_TRUE(open());
    kiosk->tweenBgToOffset(1, false);
    harness.stepSeconds(0.6f);
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-interface")));
    for (int id : {KioskScene::kMapButtonId, KioskScene::kShopButtonId, KioskScene::kMainMenuButtonId})
        EXPECT_TRUE(kiosk->uiButton(id)->graphics->isVisible()) << id;
    // The list has one item for each stored kind, however many zombies it holds: 4, 1 and 12 give
    // 3 items.
    EXPECT_EQ(kiosk->zombieListItems().size(), 3u);
    EXPECT_TRUE(kiosk->zombieListHasEntries());
    EXPECT_GT(kiosk->zombieListNode()->position().y, HardwareDetection::UIMargins()[3]) << "the list stands on screen";
}

} // namespace

namespace {

// The finger's time window has two ends. It stays away just after the start, at 0.5 seconds, and
// once 15 seconds or less are left; 5 seconds in, or with 16.5 left, it shows.
TEST_F(KioskEntryTest, TheBoostFingerPointsAtMachineOneWhileMoreThanFifteenSecondsOfItsFirstBatchAreLeft) {
    auto seconds = [] {
        return double(MachineInfo::infoWithMachineId(MachineIds(1), 0, 0)->productionSeconds);
    };
    struct Case {
        double elapsed;
        bool shown;
    } cases[] = {{5, true}, {0.5, false}, {seconds() - 15, false}, {seconds() - 16.5, true}};
    for (const auto& c : cases) {
        data()->setPlayerLevel(3);
        data()->updateTutorialAsCompleted("jjdibdsf5");
        auto record = data()->machineDataWithIdNumber(MachineIds(1));
        record->isRunning = true;
        // Dates the start back, so a row needs no waiting. The last row keeps 1.5 seconds above
        // the limit, which leaves room for the few frames run below.
        record->productionStartTime = now - c.elapsed;
        ASSERT_TRUE(open());
        ASSERT_TRUE(kiosk->boostHintEnabled());
        harness.stepFrames(10);
        EXPECT_EQ(kiosk->boostHintShown(), c.shown) << c.elapsed;
        EXPECT_EQ(kiosk->tutorialLayer()->fingerShown(), c.shown) << c.elapsed;
        kiosk->setPopupOpen(true);
        harness.step();
        EXPECT_FALSE(kiosk->boostHintShown()) << "a popup hides it";
    }
}

} // namespace

namespace {

TEST_F(KioskEntryTest, AMissionPressGlidesToItsMachinesRowWithTouchesLockedUntilItArrives) {
    ASSERT_TRUE(open());
    auto mission = MissionData::missionDataForBuyingMachine(MachineIds(7));
    mission->_missionType = MissionTypeSellProductType;
    kiosk->missionPressedWithMissionData(mission);
    EXPECT_FALSE(kiosk->uiTouchEnabled());
    // Stop 0 is the kiosk, so a row's number is also the index of its snap position. Machine 7
    // stands in row 3.
    const float from = kiosk->snapPositions()[0], to = kiosk->snapPositions()[3];
    // The glide runs at 1000 points a second, which on a phone without margins takes (2736 - 920)
    // / 1000, about 1.8 seconds. Stopping 0.05 seconds short and then adding 0.1 puts one look on
    // each side of the arrival.
    harness.stepSeconds((to - from) / 1000 - 0.05f);
    EXPECT_LT(kiosk->worldNode()->position().y, to);
    harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, to);
    EXPECT_TRUE(kiosk->uiTouchEnabled());

    // Selling anything leads to the first row, but never back up from further down.
    auto any = MissionData::missionDataForSellAnyProductsWithCount(5);
    // The first row is stop 1 and the world already rests at stop 3, so there is no glide and
    // touches stay on.
    kiosk->missionPressedWithMissionData(any);
    harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, to);
    EXPECT_TRUE(kiosk->uiTouchEnabled());
}

TEST_F(KioskEntryTest, AnEquipmentMissionOpensTheShopOnItsOwnEquipment) {
    ASSERT_TRUE(open());
    GameData::sharedData()->setPlayerLevel(30);
    // This is a reference to the shared array. With a copy, the changes below would not reach the
    // missions that the game itself holds.
    auto& missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    missions.clear();
    missions.push_back(MissionData::missionDataForBuyingItem(EquipmentIdNetGun));
    missions.push_back(MissionData::missionDataForBuyingItem(EquipmentIdTranquilizer));
    // The first row's equipment, although the shop on its own would show the last open mission's.
    kiosk->missionPressedWithMissionData(missions[0]);
    auto shop = std::dynamic_pointer_cast<ShopScreen>(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->currentView(), ShopViewEquipment);
    EXPECT_EQ(shop->selectedTab(), 4);
}

TEST_F(KioskEntryTest, ABuildMissionHighlightsItsMachinesButtonUntilItIsDone) {
    ASSERT_TRUE(open());
    auto& missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    ASSERT_FALSE(missions.empty());
    // Machine 2 can be built at level 7.
    auto build = MissionData::missionDataForBuyingMachine(MachineIds(2));
    missions[0] = build;
    kiosk->updateMachineHelperIcons();
    auto button = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(MachineIds(2)));
    EXPECT_TRUE(button->isHighlighted());
    // The mission array holds this same object, so the flag is visible there, and the update that
    // follows takes the highlight away.
    build->_isCompleted = true;
    kiosk->updateMachineHelperIcons();
    EXPECT_FALSE(button->isHighlighted());
}

} // namespace

namespace {

TEST_F(KioskEntryTest, WinterSnowsFromTheStartAndEveryHundredFiftyFrames) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(kiosk->snowActive());
    EXPECT_EQ(kiosk->snowLayer()->childCount(), 5u) << "the first snowfall";
    // New flakes start above the top of the screen.
    const float top = 1.2f * HardwareDetection::realWinSize().height;
    auto newFlakes = [&] {
        int n = 0;
        // Adds one for each flake that is above the start height or less than 10 points below it.
        // A falling flake leaves this band, so older ones drop out of the count.
        for (engine::Node* flake : kiosk->snowLayer()->children()) n += flake->position().y > top - 10;
        return n;
    };
    harness.step();
    EXPECT_EQ(newFlakes(), 1);
    // Counting the frame in open(), the three looks fall on frames 2, 142 and 154. The next flake
    // comes 150 frames after the first, so the second look is ahead of it and the third just
    // behind it.
    harness.stepFrames(140);
    EXPECT_EQ(newFlakes(), 0) << "it fell";
    harness.stepFrames(12);
    EXPECT_EQ(newFlakes(), 1) << "the next one, 150 frames later";
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-snow")));
}

// Level 1 with no lesson done opens the intro, which wins over the halloween switch. The 200
// frames are longer than the 150 between snowfalls, so a flake would have had time to appear.
TEST_F(KioskEntryTest, TheFirstVisitHasNoSeasonalAmbience) {
    data()->setPlayerLevel(1);
    DebugVariables::sharedVariables()->halloweenEvent = true;
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->kioskIntroMode());
    harness.stepFrames(200);
    EXPECT_FALSE(kiosk->snowActive());
    EXPECT_EQ(kiosk->snowLayer()->childCount(), 0u);
    EXPECT_EQ(kiosk->batLayer()->childCount(), 0u);
}

TEST_F(KioskEntryTest, ABatWaitsItsOwnDelayAndFliesToItsDrawnEnd) {
    ASSERT_TRUE(open());
    harness.step();
    const engine::Size win = HardwareDetection::realWinSize();
    for (unsigned seed : {3u, 8u, 21u}) {
        // The bat's draws in order: place, size, end, control, duration, delay, then the two breaths.
        std::srand(seed);
        // All six draws are taken, although size and control are not used below. Leaving them out
        // would shift the end, duration and delay to the wrong numbers.
        float r[6];
        for (float& draw : r) draw = DravikMathUtil::randomFloatFrom(0, 1);
        const engine::Vec2 start((2 * r[0] - 1) * 50, 100);
        const float endX = win.width * r[2] - 0.5f * win.width, T = 2 + r[4], wait = 1.5f * r[5];
        if (wait < 0.1f) continue;
        // Seeding again rewinds the sequence, so addFlyingBat() gets the numbers just read.
        // Nothing that draws a random number may come between these two lines.
        std::srand(seed);
        kiosk->addFlyingBat();
        ASSERT_EQ(kiosk->batLayer()->childCount(), 1u) << seed;
        engine::Node* bat = kiosk->batLayer()->children().front();
        harness.stepSeconds(wait - 0.05f);
        EXPECT_EQ(bat->position(), start) << seed << ": still waiting";
        harness.stepSeconds(0.1f);
        EXPECT_NE(bat->position(), start) << seed << ": on its way";
        // The bat has flown for 0.05 seconds, so adding T - 0.1 brings it to T - 0.05, within 3
        // points of its end. The 0.2 seconds after that run past T and the bat leaves the layer,
        // so its pointer must not be used again.
        harness.stepSeconds(T - 0.1f);
        EXPECT_NEAR(bat->position().x, endX, 3) << seed;
        EXPECT_NEAR(bat->position().y, 1.2f * win.height, 3) << seed;
        harness.stepSeconds(0.2f);
        EXPECT_EQ(kiosk->batLayer()->childCount(), 0u) << seed << ": gone at the end of its flight";
    }
}

TEST_F(KioskEntryTest, HalloweenSendsAFlockOfOneToFourBatsAtOnce) {
    DebugVariables::sharedVariables()->halloweenEvent = true;
    ASSERT_TRUE(open());
    harness.step();
    // No seed is set here, so the check gives bounds and not an exact number.
    EXPECT_GE(kiosk->batLayer()->childCount(), 1u);
    EXPECT_LE(kiosk->batLayer()->childCount(), 4u);
}

} // namespace
