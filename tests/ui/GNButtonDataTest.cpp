/*
 * Checks how GNButtonData turns touches on its widget into a press, a click and a sound, and how
 * it scales the visual node meanwhile. The touch widget sits in a container node, and the visual
 * node is separate and may be missing. Two static flags are shared by the buttons: one says that a
 * button is held, the other that an animation blocks touches. A test that leaves either set would
 * affect later touches, so many tests end by checking that the held flag is clear. Touch calls act
 * at once, while scalings need frames, which is why `settle` stands before most scale checks.
 */
#include "ui/GNButtonData.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "engine/ui/Button.h"
#include "tests/ui/UiFixture.h"

#include <memory>

namespace {

using Phase = GNButtonData::TouchPhase;

// The wrap puts a freshly created node under a shared_ptr, the form in which GNButtonData takes
// its container and visual.
std::shared_ptr<engine::Node> makeNode() {
    return gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
}

// A button of 100 x 100 points centred at `at`: the container in the scene, the visual node inside it.
struct TestButton {
    std::shared_ptr<engine::Node> container = makeNode();
    std::shared_ptr<engine::Node> visual = makeNode();
    std::shared_ptr<GNButtonData> data = GNButtonData::create();
    int clicks = 0;

    TestButton(engine::Scene* scene, const engine::Vec2& at, float visualScale = 1) {
        container->setPosition(at);
        visual->setScale(visualScale);
        container->addChild(visual.get());
        scene->addChild(container.get());
        data->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(100, 100), container, visual, 7, 2000);
        // The listener captures `this`, so a TestButton has to stay where it was built; a copy or
        // a moved object would leave the clicks counted in the old one. The `true` asks for the
        // click sound.
        data->addOnButtonActionListener([this](engine::Ref*) { ++clicks; }, true);
    }
};

class GNButtonDataTest : public UiTest {
protected:
    void settle() { harness.stepFrames(12); } // longer than the 0.05 s press scalings
};

TEST_F(GNButtonDataTest, APressShrinksTheVisualAndAReleaseInsideClicksOnceWithTheSound) {
    // A base scale of 2 shows that the shrink is relative: the press must give 2 * 0.9 = 1.8, not
    // 0.9.
    TestButton button(scene, {300, 300}, 2);
    engine::Button* widget = button.data->getUiButtonObject();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), button.container.get());
    EXPECT_EQ(widget->z(), 10);
    EXPECT_EQ(widget->contentSize(), engine::Size(100, 100));
    EXPECT_EQ(widget->position(), engine::Vec2(0, 0));
    EXPECT_FALSE(widget->swallows());

    // The button covers 250 to 350 on both axes, so (340, 330) is off centre but still inside.
    harness.touchDown(1, {340, 330});
    settle();
    EXPECT_TRUE(button.data->isPressed());
    EXPECT_TRUE(GNButtonData::isAnyButtonAlreadyPressed());
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.8f); // 0.9 of the scale it had when set up

    harness.touchUp(1, {340, 330});
    // The click, its sound and the release of the shared flag are checked before any frame passes,
    // so they must not wait for the visual to scale back.
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    settle();
    EXPECT_FALSE(button.data->isPressed());
    EXPECT_FLOAT_EQ(button.visual->scale(), 2.0f);
}

// An owner that takes the held touch over (a press turned into a drag) leaves the button free at once, and the
// rest of that touch neither presses nor clicks it; the next touch is the button's again.
TEST_F(GNButtonDataTest, ACancelledPressLetsGoAtOnceAndItsReleaseDoesNotClick) {
    TestButton button(scene, {300, 300});
    harness.touchDown(1, {300, 300});
    button.data->cancelPress();
    EXPECT_FALSE(button.data->isPressed());
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    // A move inside the rectangle can press a button that is not pressed, as the animation lock
    // test shows. The button must therefore remember that this touch was cancelled, or this move
    // would press it again.
    harness.touchMove(1, {310, 310});
    EXPECT_FALSE(button.data->isPressed());
    harness.touchUp(1, {310, 310});
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(clickSounds(), 0);

    // A new touch id starts afresh, so the memory of the cancelled touch must not outlast that
    // touch.
    harness.touchDown(2, {300, 300});
    harness.touchUp(2, {300, 300});
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(GNButtonDataTest, APressStaysWhileTheFingerWandersAndAReleaseOutsideGivesNothing) {
    TestButton button(scene, {300, 300});
    harness.touchDown(1, {300, 300});
    // The finger is now far outside the rectangle. The press and the shrunken look stay, because
    // where the touch ends decides about the click, not where it passes.
    harness.touchMove(1, {600, 600});
    settle();
    EXPECT_TRUE(button.data->isPressed());
    EXPECT_FLOAT_EQ(button.visual->scale(), 0.9f);

    harness.touchUp(1, {600, 600});
    settle();
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(clickSounds(), 0);
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);
}

// Some owners scale nothing: the press state and the click do not depend on a visual node.
TEST_F(GNButtonDataTest, AButtonWithoutAVisualNodeStillPressesAndClicks) {
    auto container = makeNode();
    container->setPosition(300, 300);
    scene->addChild(container.get());
    std::shared_ptr<GNButtonData> data = GNButtonData::create();
    // A null visual is allowed here. With nothing to scale, the press state has to change directly
    // in the touch handling, so the checks below need no frames in between.
    data->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(100, 100), container, nullptr, 1);
    int clicks = 0;
    data->addOnButtonActionListener([&](engine::Ref*) { ++clicks; }, true);

    harness.touchDown(1, {300, 300});
    EXPECT_TRUE(data->isPressed());
    EXPECT_TRUE(GNButtonData::isAnyButtonAlreadyPressed());
    harness.touchUp(1, {300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_FALSE(data->isPressed());
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
}

TEST_F(GNButtonDataTest, WhileOneButtonIsHeldAnotherIgnoresNewTouches) {
    TestButton first(scene, {200, 300});
    TestButton second(scene, {500, 300});
    harness.touchDown(1, {200, 300});
    // The second button sees the shared held flag set by the first and ignores the whole touch, so
    // the release on it does not click either. Once touch 1 ends, the same button accepts a tap.
    harness.touchDown(2, {500, 300});
    harness.touchUp(2, {500, 300});
    EXPECT_FALSE(second.data->isPressed());
    EXPECT_EQ(second.clicks, 0);

    harness.touchUp(1, {200, 300});
    harness.tap({500, 300});
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1);
}

TEST_F(GNButtonDataTest, TheAnimationLockIgnoresATouchUntilItGoesThenAMovePressesWithoutTakingTheLock) {
    TestButton button(scene, {300, 300});
    GNButtonData::setIsAnyUIAnimationRunning(true);
    EXPECT_FALSE(GNButtonData::canAllowTouches());
    // The blocked touch is ignored but not lost: the finger stays down, and its next move after
    // the flag clears presses the button.
    harness.touchDown(1, {300, 300});
    EXPECT_FALSE(button.data->isPressed());

    GNButtonData::setIsAnyUIAnimationRunning(false);
    harness.touchMove(1, {310, 300});
    EXPECT_TRUE(button.data->isPressed());
    // A press that begins with a move does not set the shared held flag, so this flag alone does
    // not tell whether some button is pressed. The release still clicks with its sound.
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    harness.touchUp(1, {310, 300});
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(GNButtonDataTest, ADisabledButtonNeitherReactsNorClicks) {
    TestButton button(scene, {300, 300});
    button.data->disableButton();
    harness.tap({300, 300});
    settle();
    EXPECT_FALSE(button.data->isPressed());
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(clickSounds(), 0);
    // The scale is checked after `settle`, so a shrink started by the tap would have become
    // visible by now.
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);

    button.data->enableButton();
    harness.tap({300, 300});
    EXPECT_EQ(button.clicks, 1);
}

// Disabled while held: the touch's end or cancellation still lets go of the press and its lock, without a click.
TEST_F(GNButtonDataTest, AButtonDisabledWhileHeldLetsGoWhenTheTouchEnds) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended");
        TestButton button(scene, {300, 300});
        harness.touchDown(1, {300, 300});
        settle();
        // The button is disabled between press and release. If a disabled button ignored the end
        // of the touch, the shared held flag would stay set and other buttons would refuse new
        // touches.
        button.data->disableButton();
        if (cancelled)
            harness.touchCancel(1);
        else
            harness.touchUp(1, {300, 300});
        settle();
        EXPECT_FALSE(button.data->isPressed());
        EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
        EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);
        EXPECT_EQ(button.clicks, 0);
        EXPECT_EQ(clickSounds(), 0);
        // The container outlives the TestButton in the scene, so it is taken out before the next
        // round puts a button at the same place.
        button.container->removeFromParent();
    }
}

TEST_F(GNButtonDataTest, AHighlightedButtonPulsesStopsForAPressAndResumesOnRelease) {
    TestButton button(scene, {300, 300});
    button.data->highlightButton();
    EXPECT_TRUE(button.data->isHighlighted());
    // A cycle of 0.6 s: back to the base scale first, then down to 0.9 of it.
    harness.stepSeconds(0.3f);
    EXPECT_NEAR(button.visual->scale(), 1.0f, 0.01f);
    harness.stepSeconds(0.3f);
    EXPECT_NEAR(button.visual->scale(), 0.9f, 0.01f);

    // The pulse has just reached 0.9 when the touch arrives. The press must aim at 0.9 of the base
    // scale, not of the current one, which would give 0.81.
    harness.touchDown(1, {300, 300});
    settle();
    EXPECT_EQ(button.visual->actionByTag(GNButtonData::kHighlightTag), nullptr);
    EXPECT_FLOAT_EQ(button.visual->scale(), 0.9f);
    harness.touchUp(1, {300, 300});
    harness.stepSeconds(0.3f);
    EXPECT_NE(button.visual->actionByTag(GNButtonData::kHighlightTag), nullptr);
    EXPECT_NEAR(button.visual->scale(), 1.0f, 0.01f);

    button.data->stopHighlightingButton();
    settle();
    EXPECT_FALSE(button.data->isHighlighted());
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);
    // One second is longer than a 0.6 s cycle, so a pulse that was still running would show up as
    // a changed scale at some point of it.
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);
}

TEST_F(GNButtonDataTest, ADisabledButtonDoesNotStartAPulseButStillStopsOne) {
    TestButton button(scene, {300, 300});
    button.data->disableButton();
    // Both entry points are tried, since either could start the pulse on a disabled button.
    button.data->highlightButton();
    button.data->startHighlightAnimation();
    EXPECT_FALSE(button.data->isHighlighted());
    EXPECT_EQ(button.visual->actionByTag(GNButtonData::kHighlightTag), nullptr);

    button.data->enableButton();
    button.data->highlightButton();
    // At 0.45 s the pulse is halfway through its shrinking part, so the visual stands between 1.0
    // and 0.9. Stopping must bring it back to 1.0 rather than freeze it there, even though the
    // button is disabled first.
    harness.stepSeconds(0.45f);
    button.data->disableButton();
    button.data->stopHighlightingButton();
    settle();
    EXPECT_FALSE(button.data->isHighlighted());
    EXPECT_FLOAT_EQ(button.visual->scale(), 1.0f);
}

TEST_F(GNButtonDataTest, WithoutAVisualNodeTheHighlightLooksDoNothing) {
    TestButton button(scene, {300, 300});
    button.data->updateButtonContainer(button.container, nullptr);
    button.data->highlightButton();
    EXPECT_FALSE(button.data->isHighlighted());

    TestButton lit(scene, {500, 300});
    lit.data->highlightButton();
    // Taking the visual away while the highlight runs makes the later stop return early, so
    // `isHighlighted` keeps its old value. An owner who needs it cleared has to stop the highlight
    // before dropping the visual.
    lit.data->updateButtonContainer(lit.container, nullptr);
    lit.data->stopHighlightingButton();
    EXPECT_TRUE(lit.data->isHighlighted()) << "no visual node to stop";
}

TEST_F(GNButtonDataTest, SetUpDefaultsAndTheFourArgumentFormGiveKindZero) {
    std::shared_ptr<GNButtonData> data = GNButtonData::create();
    EXPECT_EQ(data->touchRect, engine::Rect(-50, -50, 100, 100));
    EXPECT_FALSE(data->isDisabled());
    auto container = makeNode();
    // The kind is set to 5 first, so that the 0 below proves the four-argument call writes it and
    // does not just leave a default.
    data->buttonKind = 5;
    data->updateButtonWithSize(engine::Rect(-20, -10, 40, 20), container, nullptr, 12000);
    EXPECT_EQ(data->buttonId, 12000);
    EXPECT_EQ(data->buttonKind, 0);
    EXPECT_EQ(data->getUiButtonObject()->contentSize(), engine::Size(40, 20));
    // Without a visual node the looks do nothing.
    data->pressed(true);
    EXPECT_FALSE(data->isPressed());
    // Showing and hiding acts on the container.
    data->setVisible(false);
    EXPECT_FALSE(container->isVisible());
    // The button's own `isVisible` does not follow `setVisible`; the container has to be asked
    // instead.
    EXPECT_TRUE(data->isVisible());
}

TEST_F(GNButtonDataTest, ANewContainerGetsANewWidgetThatClicksOnlyOnceTheListenerIsAddedAgain) {
    TestButton button(scene, {300, 300});
    engine::Button* oldWidget = button.data->getUiButtonObject();
    auto container = makeNode();
    container->setPosition(700, 300);
    scene->addChild(container.get());
    // The same node serves as container and visual. The touch rectangle and the id carry over to
    // the new widget, but the listener does not, so an owner has to add it again after each change
    // of container.
    button.data->updateButtonContainer(container, container);
    EXPECT_NE(button.data->getUiButtonObject(), oldWidget);
    EXPECT_EQ(oldWidget->parent(), button.container.get()); // the old widget stays where it was
    EXPECT_EQ(button.data->getUiButtonObject()->contentSize(), engine::Size(100, 100));
    EXPECT_EQ(button.data->buttonId, 7);

    harness.tap({300, 300});
    harness.tap({700, 300});
    EXPECT_EQ(button.clicks, 0);
    // With `false` the click is silent, hence no click sound at the end although one click is
    // counted.
    button.data->addOnButtonActionListener([&button](engine::Ref*) { ++button.clicks; }, false);
    harness.tap({700, 300});
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(clickSounds(), 0);
}

// The click may drop the owner's last pointer to the button it came from.
TEST_F(GNButtonDataTest, AClickThatReleasesTheButtonIsSafe) {
    auto container = makeNode();
    container->setPosition(300, 300);
    scene->addChild(container.get());
    std::shared_ptr<GNButtonData> data = GNButtonData::create();
    data->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(100, 100), container, container, 1);
    int clicks = 0;
    data->addOnButtonActionListener(
        [&](engine::Ref*) {
            ++clicks;
            // This drops the test's pointer to the button while its click is still being handled.
            // Whatever GNButtonData does after calling the listener must not depend on the owner
            // keeping it alive.
            data.reset();
        },
        true);
    harness.tap({300, 300});
    // The frames let anything the release started on the container run on after the button's owner
    // has let go.
    harness.stepFrames(2);
    harness.tap({300, 300}); // the widget stays in the container but answers for nobody
    EXPECT_EQ(clicks, 1);
    // If the held flag were released only by code that no longer runs after the reset, it would
    // stay set and block the other buttons.
    EXPECT_FALSE(GNButtonData::isAnyButtonAlreadyPressed());
}

} // namespace
