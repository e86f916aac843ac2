/*
 * Follows a popup through its life: opening, touches, minimising and closing. While it animates, a
 * popup disables its buttons and holds a global animation lock, and both must be released however
 * the animation ends. The tests step the harness clock past the durations and read the result from
 * the popup, the dim layer, the recorded events and that lock. Since the dim layer and the event
 * names are shared, a loop closes one popup before it opens the next.
 */
#include "ui/PopupController.h"

#include "app/TextContainer.h"
#include "tests/ui/PopupFixture.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"
#include "ui/TouchPointInfo.h"

#include <memory>

namespace {

// The frame of a 500 x 400 popup lies in x 390..890, y 160..560 of the 1280 x 720 window.
const engine::Vec2 kInside(640, 360);
const engine::Vec2 kOutside(100, 100);
const engine::Vec2 kAlsoOutside(1200, 650);
// With the centre at (640, 360) and a 500 x 400 frame this is 640 + 250 = 890 and 360 + 200 - 40 =
// 520.
const engine::Vec2 kCloseButton(890, 520); // (w/2, h/2 - 40) on a phone

using PopupControllerTest = PopupTest;

TEST_F(PopupControllerTest, EachTypeGetsItsFrameDimLevelAndRules) {
    // asSet is the size given before init, and size is what the popup ends up with. Types 0 and 6
    // keep a given size, while type 1 turns 600 x 300 into 500 x 400.
    struct Case {
        int type;
        engine::Size asSet;
        bool closesOutside, closeButton;
        engine::Size size;
        uint8_t dim;
        bool header;
    };
    // The dim levels 25, 51, 89 and 127 are 0.1, 0.2, 0.35 and 0.5 of 255 with the fraction
    // dropped.
    const Case cases[] = {
        {0, {600, 300}, true, true, {600, 300}, 51, true},   {1, {600, 300}, true, true, {500, 400}, 51, true},
        {2, {600, 300}, false, true, {500, 400}, 51, true},  {4, {}, false, false, {500, 400}, 51, true},
        {6, {300, 200}, false, true, {300, 200}, 25, false}, {9, {}, true, true, {500, 400}, 89, false},
        {10, {}, false, false, {500, 400}, 127, false},      {12, {400, 0}, false, true, {500, 400}, 51, false},
    };
    for (const Case& c : cases) {
        auto popup = TestPopup::create(c.type, c.asSet);
        ASSERT_TRUE(popup) << c.type;
        EXPECT_EQ(popup->closesWhenTouchedOutside(), c.closesOutside) << c.type;
        EXPECT_EQ(popup->hasCloseButton(), c.closeButton) << c.type;
        EXPECT_EQ(static_cast<bool>(popup->closeButton()), c.closeButton) << c.type;
        EXPECT_EQ(popup->size(), c.size) << c.type;
        // The frame is centred on the popup's origin: 600 x 300 gives (-300, -150, 600, 300).
        EXPECT_EQ(popup->frameRect(), engine::Rect(-c.size.width / 2, -c.size.height / 2, c.size.width, c.size.height));
        EXPECT_EQ(static_cast<bool>(popup->header()), c.header) << c.type;
        // Type 10 has no frame, so its window holds one child at most.
        EXPECT_EQ(popup->window()->childCount() > 1, c.type != 10) << "frame of type " << c.type;
        // open() hands over the dim layer only while it is hidden. Left visible, it would keep the
        // opacity of the previous popup.
        dimLayer->setVisible(false);
        open(popup);
        EXPECT_EQ(dimLayer->opacity(), c.dim) << c.type;
        popup->animateOut();
        harness.stepSeconds(0.2f);
    }
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

TEST_F(PopupControllerTest, OpensThenClosesOnceWithItsEventsAndLeavesTheScene) {
    auto popup = TestPopup::create(0, {500, 400});
    // Not settled, so the checks below see the first moment of the opening: lock held, buttons
    // off, content at a tenth of its size.
    open(popup, false);
    EXPECT_TRUE(GNButtonData::isAnyUIAnimationRunning());
    EXPECT_TRUE(popup->buttonsDisabled());
    EXPECT_EQ(soundsNamed("menu_popup_open-1"), 1);
    EXPECT_FLOAT_EQ(popup->contentRoot()->scale(), 0.1f);
    harness.stepSeconds(0.35f);
    EXPECT_TRUE(popup->isAnimatedIn());
    EXPECT_FALSE(popup->buttonsDisabled());
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
    EXPECT_FLOAT_EQ(popup->contentRoot()->scale(), 1);

    harness.keyBack();
    // The second press falls into the closing animation and must not start another one, hence the
    // counts of 1 below.
    harness.keyBack();
    EXPECT_EQ(count("START_ANIMATING_OUT_0"), 1);
    EXPECT_EQ(received.front().userData, popup.get());
    EXPECT_TRUE(GNButtonData::isAnyUIAnimationRunning());
    harness.stepSeconds(0.2f);
    EXPECT_EQ(count("ANIMATED_OUT_0"), 1);
    EXPECT_EQ(received.back().userData, popup.get());
    // The popup has left the scene, but the test's own pointer keeps it alive for these checks.
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FALSE(dimLayer->isVisible());
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
    EXPECT_TRUE(popup->buttons().empty());
    EXPECT_EQ(soundsNamed("menu_popup_close-1"), 1);
}

TEST_F(PopupControllerTest, TheBackKeyClosesDuringTheOpeningWhichThenNeverCompletes) {
    // Type 4 has no close button and ignores taps outside, yet the back key closes it.
    auto popup = TestPopup::create(4);
    open(popup, false);
    harness.stepSeconds(0.1f);
    harness.keyBack();
    // Longer than the rest of the opening would take, so a completion that was still pending would
    // show up here.
    harness.stepSeconds(0.5f);
    EXPECT_EQ(count("ANIMATED_OUT_4"), 1);
    EXPECT_FALSE(popup->isAnimatedIn());
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
}

TEST_F(PopupControllerTest, AnOutsideTapClosesOnlyWhenItBeginsAndEndsOutside) {
    struct Case {
        int type;
        bool allowed;
        engine::Vec2 down, up;
        bool closes;
        int endsReported; // touchEndedWithTouchInfo: every touch but one that began outside a popup that may close
    };
    // Only the first row closes: the type and the flag both permit it, and the touch is outside at
    // both ends. When it comes back inside, as in the second row, it neither closes the popup nor
    // is reported. Where closing outside is not permitted, an outside touch is reported like any
    // other.
    const Case cases[] = {
        {0, true, kOutside, kAlsoOutside, true, 0}, {0, true, kOutside, kInside, false, 0},
        {0, true, kInside, kOutside, false, 1},     {0, false, kOutside, kOutside, false, 1},
        {2, true, kOutside, kOutside, false, 1},    {4, true, kOutside, kOutside, false, 1},
    };
    for (const Case& c : cases) {
        auto popup = TestPopup::create(c.type);
        popup->setShouldPopupBeClosedWhenPressedOutside(c.allowed);
        open(popup);
        harness.touchDown(1, c.down);
        harness.touchMove(1, c.up);
        harness.touchUp(1, c.up);
        EXPECT_EQ(popup->isAnimatingOut(), c.closes) << c.type << " " << c.down.x << " -> " << c.up.x;
        EXPECT_EQ(popup->touchesEnded, c.endsReported) << c.type << " " << c.down.x << " -> " << c.up.x;
        EXPECT_TRUE(popup->touchPoints().empty());
        // Closes the popups that stayed open, so that the next row starts without one.
        popup->animateOut();
        harness.stepSeconds(0.2f);
    }
}

TEST_F(PopupControllerTest, NeitherTheCloseButtonNorAnOutsideTapClosesWhileAFingerScrolls) {
    auto popup = TestPopup::create(0);
    auto content = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    popup->contentRoot()->addChild(content.get());
    auto info = ScrollInfo::create();
    // The touch area lies around the popup's centre and therefore contains kInside. The content is
    // 1200 wide in a view of 400, which leaves room to scroll. The record is filled in before it
    // is handed to the popup.
    info->contentNode = content;
    info->viewSize = engine::Size(400, 200);
    info->touchArea = engine::Rect(-200, -100, 400, 200);
    auto controller = popup->addScrollControllerWithScrollInfo(info, engine::Size(1200, 200));
    open(popup);

    harness.touchDown(1, kInside);
    ASSERT_EQ(popup->activeScrollController(), controller);
    EXPECT_TRUE(controller->hasTouchPoint());
    // Finger 1 is still down on the scroll area, and that alone has to block both ways of closing.
    harness.tap(kCloseButton);
    harness.touchDown(2, kOutside);
    harness.touchUp(2, kOutside);
    // Two more frames, so that a closing that started late would be noticed too.
    harness.stepFrames(2);
    EXPECT_FALSE(popup->isAnimatingOut());

    harness.touchUp(1, kInside);
    EXPECT_FALSE(popup->activeScrollController());
    EXPECT_FALSE(controller->hasTouchPoint());
    // The same tap now works, which shows that the held finger was what stopped it before.
    harness.tap(kCloseButton);
    EXPECT_TRUE(popup->isAnimatingOut());
}

TEST_F(PopupControllerTest, TheBundleSaleCloseButtonTellsAttributionBeforeClosing) {
    // Type 0 is the comparison: its close button closes the popup as well, but makes no tracking
    // call.
    for (int type : {12, 0}) {
        auto popup = TestPopup::create(type);
        open(popup);
        // Discards the calls recorded so far, so that what is read after the tap comes from the
        // tap.
        testing_support::Jvm::takeCalls();
        harness.tap(kCloseButton);
        EXPECT_TRUE(popup->isAnimatingOut()) << type;
        EXPECT_EQ(testing_support::Jvm::takeCalls(), type == 12 ? "trackAdjustEvent(tb4kx2)" : "") << type;
        harness.stepSeconds(0.2f);
    }
}

TEST_F(PopupControllerTest, MinimisesBehindAChildAndComesBackEnabled) {
    auto popup = TestPopup::create(0);
    open(popup);
    popup->minimizePopup();
    // The buttons go off at once, while the popup stays on view until its shrinking to 0.3 has
    // ended.
    EXPECT_TRUE(popup->buttonsDisabled());
    harness.stepSeconds(0.25f);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FLOAT_EQ(popup->contentRoot()->scale(), 0.3f);
    // Unlike closing, minimising leaves the dim layer up, since the popup is expected back.
    EXPECT_TRUE(dimLayer->isVisible());

    // A touch now is not claimed.
    harness.touchDown(1, kInside);
    EXPECT_TRUE(popup->touchPoints().empty());
    harness.touchUp(1, kInside);

    popup->maximizePopup();
    // Visible from the first moment, but the buttons and the maximised hook wait for the
    // animation.
    EXPECT_TRUE(popup->isVisible());
    harness.stepSeconds(0.25f);
    EXPECT_FALSE(popup->buttonsDisabled());
    EXPECT_FLOAT_EQ(popup->contentRoot()->scale(), 1);
    EXPECT_EQ(popup->maximised, 1);
}

TEST_F(PopupControllerTest, OpensAboveItsPlaceByTheVerticalOffsetAndFliesInFromAPoint) {
    auto popup = TestPopup::create(0);
    popup->setVerticalOffset(30);
    // Added by hand because open() would start the ordinary opening instead.
    scene->addChild(popup.get(), PopupController::kPopupZOrder);
    popup->animateInFromPosition({100, 100}, {0, 0});
    // The start is a world point turned into an offset from the window's centre (640, 360), here
    // (-540, -260). The target (0, 0) is raised by the vertical offset to (0, 30).
    EXPECT_EQ(popup->position(), engine::Vec2(100 - 640, 100 - 360));
    harness.stepSeconds(0.4f);
    EXPECT_EQ(popup->position(), engine::Vec2(0, 30));
}

TEST_F(PopupControllerTest, APopupDestroyedMidAnimationLeavesNoLockBehind) {
    {
        auto popup = TestPopup::create(0);
        open(popup, false);
        EXPECT_TRUE(GNButtonData::isAnyUIAnimationRunning());
        // Takes away the scene's hold on the popup. The end of the block drops the test's pointer,
        // so the popup is destroyed with its opening still running.
        popup->removeFromParent();
    }
    harness.step();
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
}

TEST_F(PopupControllerTest, HintBubblesGoWithTheNextTouchWhichStillReachesThePopup) {
    auto popup = TestPopup::create(0);
    open(popup);
    popup->addLevelUpItemHintWithText("Tap", {640, 360});
    popup->addChallengeHelpText("Tap", {640, 400});
    ASSERT_EQ(popup->hintBubbles().size(), 2u);
    // The hint's world point (640, 360) is the window's centre, which is (0, 0) for the popup.
    EXPECT_EQ(popup->hintBubbles()[0]->position(), engine::Vec2(0, 0));
    EXPECT_EQ(popup->hintBubbles()[0]->z(), PopupController::kHintBubbleZOrder);
    harness.touchDown(1, kInside);
    // One touch clears both bubbles, is still tracked by the popup, and carries a flag saying that
    // it closed them.
    EXPECT_TRUE(popup->hintBubbles().empty());
    ASSERT_EQ(popup->touchPoints().size(), 1u);
    EXPECT_TRUE(popup->touchPoints()[0]->dismissedHintBubbles);
    harness.touchUp(1, kInside);
    EXPECT_EQ(popup->touchesEnded, 1);

    popup->animateOut();
    // A popup that is on its way out accepts no new hints.
    popup->addAccessoryHelpText("Tap", {640, 360});
    EXPECT_TRUE(popup->hintBubbles().empty());
}

TEST_F(PopupControllerTest, MasksFollowTheOpeningAndNestInTheScissorStack) {
    auto popup = TestPopup::create(0);
    auto mask = popup->addMaskedContainerWithMaskedRect(engine::Rect(-200, -100, 400, 200));
    popup->contentRoot()->addChild(mask.get());
    open(popup, false);
    harness.step();
    const float early = mask->currentMaskRectInPoints().size.width;
    // The opening starts at a scale of 0.1, which makes the 400 wide mask about 40 wide; 100 would
    // already need a scale of 0.25.
    EXPECT_LT(early, 100); // the content root is still small
    harness.stepSeconds(0.4f);
    // At full scale the rect is moved by the centre: 640 - 200 = 440 and 360 - 100 = 260.
    EXPECT_EQ(mask->currentMaskRectInPoints(), engine::Rect(440, 260, 400, 200));
}

} // namespace
