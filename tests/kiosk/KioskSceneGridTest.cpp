/*
 * Checks where the machines stand, at which heights the world comes to rest, and how the scene
 * copes when a picture frame is absent. Machine positions are relative to the background node,
 * which itself sits in the world node, and scrolling moves the world node between the snap
 * positions. Frames are removed before open(), because the machines are built while the scene is
 * created.
 */
#include "app/HardwareDetection.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Pictures.h"

#include <algorithm>

namespace {

using KioskGridTest = KioskSceneTest;

// The place in the list is not always the id minus one: index 15 holds machine 17, and the last
// entry, index 38, holds machine 40 because there is no 39. Rows are 596 points apart, so row 6
// lies at -540 - 5 * 596 = -3520.
TEST_F(KioskGridTest, ThirtyNineMachinesStandInThirteenRowsWithSixteenAndSeventeenSwapped) {
    ASSERT_TRUE(open());
    const auto& machines = kiosk->machines();
    ASSERT_EQ(machines.size(), 39u);
    EXPECT_EQ(machines[15]->machineId(), MachineIds(17));
    EXPECT_EQ(machines[16]->machineId(), MachineIds(16));
    EXPECT_EQ(machines.back()->machineId(), MachineIds(40));
    EXPECT_FALSE(kiosk->machineWithId(MachineIds(39)));

    const float d = HardwareDetection::realWinSize().width < 1024 ? 244 : 270;
    const struct {
        int id;
        float x, y;
        int row, column;
    } places[] = {{1, -d, -540, 1, 0}, {2, 0, -540, 1, 1},     {3, d, -540, 1, 2},
                  {17, -d, -3520, 6, 0}, {16, 0, -3520, 6, 1}, {40, d, -7692, 13, 2}};
    for (const auto& place : places) {
        auto machine = kiosk->machineWithId(MachineIds(place.id));
        ASSERT_TRUE(machine) << place.id;
        EXPECT_EQ(machine->position(), engine::Vec2(place.x, place.y)) << place.id;
        EXPECT_EQ(machine->parent(), kiosk->backgroundNode());
        EXPECT_EQ(machine->_rowIndex, place.row) << place.id;
        EXPECT_EQ(machine->_column, place.column) << place.id;
    }
}

// Three ids share a row up to 36, so 16 gives (16 - 1) / 3 + 1 = 6 in whole numbers. Ids outside
// the ranges, even 0, fall into row 13.
TEST_F(KioskGridTest, RowNumbersFollowPlainRangesAndEverythingElseIsRowThirteen) {
    const std::pair<int, int> rows[] = {{1, 1}, {3, 1}, {4, 2}, {16, 6}, {17, 6}, {18, 6},
                                        {36, 12}, {37, 13}, {0, 13}, {39, 13}, {40, 13}};
    for (const auto& [id, row] : rows) EXPECT_EQ(KioskScene::rowNumberWithMachineId(MachineIds(id)), row) << id;
}

TEST_F(KioskGridTest, SnapPositionsStartAtTheKioskThenOnePerRow) {
    ASSERT_TRUE(open());
    const auto& snaps = kiosk->snapPositions();
    ASSERT_EQ(snaps.size(), 14u);
    // Phones (platform type 2) rest lower than tablets.
    const bool phone = HardwareDetection::platformType() == 2;
    const float top = phone ? 920 : 950, firstRow = phone ? 1544 : 1610;
    const float bottom = HardwareDetection::UIMargins()[3];
    EXPECT_FLOAT_EQ(snaps[0], top - bottom);
    // The lower margin is added for the rows but taken away for the kiosk stop above. Without a
    // margin, the third row on a phone rests at 1544 + 2 * 596 = 2736.
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(snaps[std::size_t(i) + 1], firstRow + 596.0f * float(i) + bottom);
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, snaps[0]);

    // The ratio counts in stops and is held between 0 and 13, so heights beyond either end give
    // the end value. Halfway between stops 3 and 4 it is 3.5.
    EXPECT_FLOAT_EQ(kiosk->snapRatioWithPosY(snaps[0] - 100), 0);
    EXPECT_FLOAT_EQ(kiosk->snapRatioWithPosY(snaps[2]), 2);
    EXPECT_FLOAT_EQ(kiosk->snapRatioWithPosY((snaps[3] + snaps[4]) / 2), 3.5f);
    EXPECT_FLOAT_EQ(kiosk->snapRatioWithPosY(snaps[13] + 1000), 13);
}

TEST_F(KioskGridTest, AProductReadyEventReachesOnlyItsOwnMachine) {
    ASSERT_TRUE(open());
    auto one = kiosk->machineWithId(MachineIdFirst);
    auto two = kiosk->machineWithId(MachineIds(2));
    ASSERT_TRUE(one && two);
    std::vector<ZombieMachine*> reached;
    // The event's user data is the pointer handed to dispatchCustomEvent(), so the cast holds only
    // as long as this event is sent with a ZombieMachine.
    auto spy = GNUtils::addCustomEventListenerCallWithEventCustom(
        "PRODUCT_READY1", [&](engine::CustomEvent* e) { reached.push_back(static_cast<ZombieMachine*>(e->userData())); });
    GNUtils::dispatchCustomEvent("PRODUCT_READY1", one.get());
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], one.get());
    EXPECT_TRUE(kiosk->allMachinesStoppedProduction());
}

// Without the currency icon's frame the machines are built without it and keep running.
TEST_F(KioskGridTest, AMachineWithoutItsCurrencyIconIsBuiltAndRuns) {
    engine::FrameCache::shared().removeFrame("cash_amount_icon_currency.png");
    data()->machineDataWithIdNumber(MachineIdFirst)->isBought = true;
    ASSERT_TRUE(open());
    auto machine = kiosk->machineWithId(MachineIdFirst);
    ASSERT_TRUE(machine);
    store({{101, 3}});
    for (int i = 0; i < 3; ++i) kiosk->machineClicked(machine);
    EXPECT_TRUE(machine->isMachineRunning());
    kiosk->tweenBgToOffset(1, false);
    // Gives the running machine two seconds on screen, so its updates also run without the icon.
    harness.stepSeconds(2.0f);
    EXPECT_TRUE(machine->isMachineRunning());
}

// A machine that cannot be made leaves none of its timer text, labels and icon on the kiosk.
TEST_F(KioskGridTest, AMachineThatCannotBeMadeLeavesNothingOfItsOwn) {
    engine::FrameCache::shared().removeFrame("empty_kiosk.png");
    ASSERT_TRUE(open());
    EXPECT_TRUE(kiosk->machines().empty());
    const engine::Vec2 offsets[] = {{0, -60}, {0, 200}, {0, 288}, {0, -110}};
    for (int id = 1; id <= 40; ++id) {
        // The loop looks among the world node's children, so the background's place is added to
        // the machine's. For machine 1 that is -768 - 540 = -1308, and the first offset makes it
        // -1368.
        const engine::Vec2 w = kiosk->backgroundNode()->position() + KioskScene::machinePosition(MachineIds(id));
        for (const engine::Node* child : kiosk->worldNode()->children())
            for (const engine::Vec2& offset : offsets)
                EXPECT_NE(child->position(), w + offset) << id << " " << child->typeName();
    }
}

// The kiosk at its first snap position, left as build/pictures/kiosk-scene.png for a person to look at.
TEST_F(KioskGridTest, TheKioskLeavesAPictureWithItsBackgroundAndLaboratories) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-scene")));
    const auto& missing = missingFrames();
    for (const char* frame : {"underground_laboratory.png", "kiosk_mountains.png", "road_slice_snow.png"})
        EXPECT_EQ(std::count(missing.begin(), missing.end(), frame), 0) << frame;

    // The background node holds the underground, sky, trees, machines and the kiosk building in the world node.
    engine::Node* background = kiosk->backgroundNode();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->parent(), kiosk->worldNode());
    EXPECT_EQ(background->position(), engine::Vec2(0, -768));
    // The underground must stay the first child of the background, since it is found by its place
    // and not by a name.
    const auto& underground = background->children().front();
    // 115 tiles, 14 laboratories and three decorations.
    EXPECT_EQ(underground->childCount(), 115u + 14u + 3u);

    // The first row of machines, as build/pictures/kiosk-scene-machines.png.
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-scene-machines")));
}

} // namespace
