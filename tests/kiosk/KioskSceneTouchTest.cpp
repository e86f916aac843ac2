/*
 * Checks how fingers on the kiosk become world drags, list scrolls or presses on machines and
 * buttons. Tests send touches by finger id through the harness and read the scene's touch points,
 * its two scroll touches and the height of the world node. The world rests on a row of stops: a
 * release picks one and a timed glide goes there, so tests step the clock before they compare the
 * final height. Two switches decide whether a new touch is taken at all and whether it may drag
 * the world.
 */
#include "kiosk/ZombieListItem.h"
#include "kiosk/ZombieMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "ui/GNButtonData.h"
#include "ui/TouchPointInfo.h"

#include <cmath>

namespace {

// Touches on the kiosk of a level-7 player; the middle of the screen at the kiosk view holds nothing.
class KioskTouchTest : public KioskSceneTest {
protected:
    const engine::Vec2 kFree{640, 400};

    float worldY() const { return kiosk->worldNode()->position().y; }
    float snap(int i) const { return kiosk->snapPositions()[std::size_t(i)]; }
    // Places the world between two stops: ratio 2.5 gives k = 2 and a height halfway from stop 2
    // to stop 3. The ratio must not be negative and must stay below the last index, because stop k
    // + 1 is read as well.
    void placeWorldAtRatio(float ratio) {
        const int k = int(std::floor(ratio));
        kiosk->worldNode()->setPositionY(snap(k) + (snap(k + 1) - snap(k)) * (ratio - float(k)));
    }
    // A finger moved in steps of dy a frame.
    void dragBy(int id, engine::Vec2 from, float dy, int steps) {
        harness.touchDown(id, from);
        for (int i = 1; i <= steps; ++i) {
            harness.touchMove(id, from + engine::Vec2(0, dy * float(i)));
            harness.step();
        }
    }
};

TEST_F(KioskTouchTest, ADragFirstLeavesItsDeadZoneThenMovesTheWorld) {
    ASSERT_TRUE(open());
    const float start = worldY();
    harness.touchDown(0, kFree);
    harness.touchMove(0, kFree + engine::Vec2(0, 10));
    harness.touchMove(0, kFree + engine::Vec2(0, 15));
    EXPECT_FLOAT_EQ(worldY(), start) << "15 points is still the dead zone";
    // The world moves by 25 - 15 = 10, the last step alone, and not by the full 25. It therefore
    // stays 15 points behind the finger for the rest of this drag, and 45 gives 30.
    harness.touchMove(0, kFree + engine::Vec2(0, 25));
    EXPECT_FLOAT_EQ(worldY(), start + 10) << "beyond it the world follows the last step";
    harness.touchMove(0, kFree + engine::Vec2(0, 45));
    EXPECT_FLOAT_EQ(worldY(), start + 30);
}

TEST_F(KioskTouchTest, DraggingPastAnEndMovesAtAFifthAndStopsTwoHundredFiftySixBeyond) {
    ASSERT_TRUE(open());
    const float first = snap(0);
    harness.touchDown(0, kFree);
    harness.touchMove(0, kFree + engine::Vec2(0, -20)); // leaves the dead zone below the first stop
    const float before = worldY();
    harness.touchMove(0, kFree + engine::Vec2(0, -70));
    EXPECT_FLOAT_EQ(worldY(), before - 50 * 0.2f);
    // Each step of 50 moves the world by 10, so these 198 steps would take it 1980 points further;
    // the limit holds it at 256 below the first stop. The last step ends at -20 - 50 * 199, the
    // point where the finger is lifted.
    for (int i = 2; i < 200; ++i) harness.touchMove(0, kFree + engine::Vec2(0, -20.0f - 50 * float(i)));
    EXPECT_FLOAT_EQ(worldY(), first - KioskScene::kOverscrollLimit);
    harness.touchUp(0, kFree + engine::Vec2(0, -20.0f - 50 * 199));
    harness.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(worldY(), first) << "a release glides back to the first stop";
}

TEST_F(KioskTouchTest, AReleaseRestsOnTheNearestStopAndAFlickOnTheNextInItsDirection) {
    ASSERT_TRUE(open());
    // Still releases round to the nearest stop, with 2.5 going up to 3. In the flick cases the
    // direction wins over the distance: 2.1 is nearer to 2 but goes to 3, and 2.9 is nearer to 3
    // but goes to 2.
    struct Case {
        float ratio;
        float stepY; // finger movement a frame before the release; 0 is a still release
        int stop;
    } cases[] = {{2.5f, 0, 3}, {2.49f, 0, 2}, {2.1f, 12, 3}, {2.9f, -12, 2}};
    for (const auto& c : cases) {
        placeWorldAtRatio(c.ratio);
        if (c.stepY == 0) {
            harness.touchDown(0, kFree);
            harness.touchUp(0, kFree);
        } else {
            // Out of the dead zone without moving the world, then four quick steps.
            harness.touchDown(0, kFree);
            // 16 points sideways exceed the dead zone of 15 while the height of the finger stays
            // the same. The four steps that follow then count in full, 4 * 12 = 48 points.
            harness.touchMove(0, kFree + engine::Vec2(16, 0));
            placeWorldAtRatio(c.ratio);
            const float y0 = worldY();
            for (int i = 1; i <= 4; ++i) harness.touchMove(0, kFree + engine::Vec2(16, c.stepY * float(i)));
            EXPECT_FLOAT_EQ(worldY(), y0 + 4 * c.stepY);
            harness.touchUp(0, kFree + engine::Vec2(16, c.stepY * 4));
        }
        // The stop is chosen at the release, before the glide has moved the world there.
        EXPECT_EQ(kiosk->snapIndex(), c.stop) << c.ratio << " " << c.stepY;
        harness.stepSeconds(0.6f);
        EXPECT_FLOAT_EQ(worldY(), snap(c.stop)) << c.ratio;
        EXPECT_FALSE(kiosk->worldScrollTouch());
        EXPECT_TRUE(kiosk->touchPoints().empty());
    }
}

TEST_F(KioskTouchTest, AGlideTakesHalfASecondFromTwoHundredPointsAndStopsAtTheLastStop) {
    ASSERT_TRUE(open());
    kiosk->worldNode()->setPositionY(snap(1) - 100);
    kiosk->tweenBgToOffset(1, false);
    // 100 points take 0.25 s, so the world is still on its way at 0.2 s and has arrived at 0.27 s.
    harness.stepSeconds(0.2f);
    EXPECT_LT(worldY(), snap(1));
    harness.stepSeconds(0.07f);
    EXPECT_FLOAT_EQ(worldY(), snap(1)) << "100 points take a quarter second";

    kiosk->tweenBgToOffset(40, false);
    // An index past the end is cut to the last stop, 13. The long way there takes no more than
    // half a second: not yet done at 0.45 s, done at 0.55 s.
    EXPECT_EQ(kiosk->snapIndex(), 13);
    harness.stepSeconds(0.45f);
    EXPECT_LT(worldY(), snap(13));
    harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(worldY(), snap(13));
}

TEST_F(KioskTouchTest, TheLocksKeepNewTouchesAwayAndLeaveOldOnesTheirRoles) {
    ASSERT_TRUE(open());
    harness.touchDown(0, kFree);
    ASSERT_TRUE(kiosk->worldScrollTouch());
    // Locking the interface turns off world dragging as well, so this one call sets both locks.
    kiosk->disableUITouching();
    EXPECT_FALSE(kiosk->bgTouchEnabled());
    harness.touchDown(1, kFree + engine::Vec2(100, 0));
    EXPECT_EQ(kiosk->touchPoints().size(), 1u) << "not taken";
    EXPECT_TRUE(kiosk->worldScrollTouch()) << "the finger down keeps its role";
    // A finger taken before the lock can still be lifted under it; otherwise its touch point would
    // remain in the list checked below.
    harness.touchUp(0, kFree);

    kiosk->enableBgTouching();
    harness.touchDown(2, kFree);
    EXPECT_TRUE(kiosk->touchPoints().empty()) << "the world lock alone does not take touches";
    kiosk->enableUITouching();
    kiosk->disableBgTouching();
    harness.touchDown(3, kFree);
    EXPECT_EQ(kiosk->touchPoints().size(), 1u);
    EXPECT_FALSE(kiosk->worldScrollTouch()) << "taken, but it may not drag the world";
}

TEST_F(KioskTouchTest, AMachinePressMovedOffBecomesADragAndASecondFingerGetsNoRole) {
    ASSERT_TRUE(open());
    // Stop 1 brings the machines into view. The step lets the scene take up the new height before
    // the machine is asked whether it can be touched.
    kiosk->worldNode()->setPositionY(snap(1));
    harness.step();
    auto machine = kiosk->machineWithId(MachineIds(1));
    ASSERT_TRUE(machine->isTouchable());
    const engine::Vec2 onMachine = machine->toWorld(engine::Vec2(0, 50));
    harness.touchDown(0, onMachine);
    ASSERT_EQ(kiosk->touchPoints().size(), 1u);
    EXPECT_EQ(kiosk->touchPoints()[0].machine, machine);
    harness.touchDown(1, kFree);
    EXPECT_FALSE(kiosk->touchPoints()[1].hasTarget());
    EXPECT_FALSE(kiosk->worldScrollTouch()) << "a held target keeps other fingers from dragging";
    harness.touchUp(1, kFree);

    // Moving 21 points drops the machine from the touch point, and the same finger takes over the
    // world drag without being lifted.
    harness.touchMove(0, onMachine + engine::Vec2(0, 21));
    EXPECT_FALSE(kiosk->touchPoints()[0].machine);
    EXPECT_EQ(kiosk->worldScrollTouch(), kiosk->touchPoints()[0].point);
}

TEST_F(KioskTouchTest, AFingerOnTheListScrollsItAndPressesTheEntryUnderIt) {
    store({{101, 2}, {102, 3}});
    ASSERT_TRUE(open());
    kiosk->tweenBgToOffset(1, false); // the list comes in with the machines
    // The entry's place is read after the glide, since a point taken while the list still slides
    // in would miss it later.
    harness.stepSeconds(0.6f);
    const auto entry = kiosk->zombieListItems()[0];
    const engine::Vec2 onEntry = entry->toWorld(engine::Vec2(0, 0));
    harness.touchDown(0, onEntry);
    EXPECT_EQ(kiosk->listScrollTouch(), kiosk->touchPoints()[0].point);
    harness.stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(entry->icon()->scale(), entry->iconBaseScale() * ZombieListItem::kHoverScale);
    // While the first finger scrolls the list, a second one gets neither a target nor the list nor
    // the world.
    harness.touchDown(1, kFree);
    EXPECT_FALSE(kiosk->touchPoints()[1].hasTarget());
    EXPECT_NE(kiosk->listScrollTouch(), kiosk->touchPoints()[1].point);
    EXPECT_FALSE(kiosk->worldScrollTouch());
    harness.touchUp(0, onEntry);
    harness.stepSeconds(0.15f);
    EXPECT_FALSE(kiosk->listScrollTouch());
    EXPECT_FLOAT_EQ(entry->icon()->scale(), entry->iconBaseScale());
}

// A machine's build button leaves its touches to the scene too, so a press on it that moves on drags the world.
TEST_F(KioskTouchTest, ABuildButtonPressMovedOnBecomesAWorldDragAndDoesNotFire) {
    ASSERT_TRUE(open());
    kiosk->worldNode()->setPositionY(snap(1));
    harness.step();
    auto button = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(MachineIds(2)));
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->isDisabled());
    const engine::Vec2 onButton = button->getContainerNode()->toWorld(engine::Vec2(0, 0));
    // Makes sure that the scene finds this very button at the point, so the press below cannot
    // land on something else.
    ASSERT_EQ(kiosk->buttonAtTouchPosition(onButton), button);
    harness.touchDown(0, onButton);
    ASSERT_EQ(kiosk->touchPoints().size(), 1u);
    EXPECT_EQ(kiosk->touchPoints()[0].button, button);
    harness.touchMove(0, onButton + engine::Vec2(0, 21));
    EXPECT_FALSE(kiosk->touchPoints()[0].button);
    EXPECT_EQ(kiosk->worldScrollTouch(), kiosk->touchPoints()[0].point);
    harness.touchUp(0, onButton + engine::Vec2(0, 21));
    // A press that had fired gets two frames to open the shop before the slot is checked.
    harness.stepFrames(2);
    EXPECT_FALSE(kiosk->popupSlot(KioskScene::PopupSlot::Shop)) << "the press did not open the machine's shop";
}

} // namespace
