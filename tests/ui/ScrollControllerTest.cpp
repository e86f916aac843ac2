#include "ui/ScrollController.h"

#include "app/Allocators.h"
#include "app/TimerController.h"
#include "tests/ui/UiFixture.h"
#include "ui/ScrollInfo.h"
#include "ui/TouchPointInfo.h"

#include <memory>

namespace {

class ScrollControllerTest : public UiTest {
protected:
    // A content node at (x0, y0) in a view of 300 x 200; content of the given size.
    std::shared_ptr<ScrollController> make(engine::Size contentSize, bool horizontal = true, bool vertical = false,
                                           bool centres = false, float snapSpacing = 0) {
        content = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
        scene->addChild(content.get());
        auto info = ScrollInfo::create();
        info->scrollsHorizontally = horizontal;
        info->scrollsVertically = vertical;
        info->centersSmallContent = centres;
        info->snaps = snapSpacing > 0;
        info->snapSpacing = snapSpacing;
        info->contentNode = content;
        info->startPosition = engine::Vec2(10, 20);
        info->viewSize = engine::Size(300, 200);
        info->contentSize = contentSize;
        auto controller = ScrollController::createWithScrollInfo(info);
        scene->addChild(controller.get());
        content->setPosition(info->startPosition);
        return controller;
    }
    // A finger that has moved to `to` in steps, the last one just now.
    std::shared_ptr<TouchPointInfo> touchMovedBy(const engine::Vec2& from, const engine::Vec2& step, int steps) {
        auto touch = TouchPointInfo::create(from);
        for (int i = 0; i < steps; ++i) {
            touch->saveLastPoint();
            touch->currentPoint = touch->currentPoint + step;
        }
        touch->lastSaveTime = TimerController::currentTimeStamp();
        return touch;
    }
    float x() const { return content->position().x; }
    float y() const { return content->position().y; }

    std::shared_ptr<engine::Node> content;
};

TEST_F(ScrollControllerTest, BoundsAndRestingPositionFollowTheContentSize) {
    struct Case {
        engine::Size content;
        bool centres;
        float maxX, maxY, px, py;
    };
    const Case cases[] = {
        {{900, 500}, false, 600, 300, 10, 20},
        {{101, 100}, true, 0, 0, 110, -30}, // 10 + 99.5 -> 110 (halves away from zero); 20 - 50
        {{101, 100}, false, 0, 0, 10, 20},
    };
    for (const Case& c : cases) {
        auto controller = make(c.content, true, true, c.centres);
        EXPECT_EQ(controller->maxScrollX(), c.maxX) << c.content.width;
        EXPECT_EQ(controller->maxScrollY(), c.maxY) << c.content.width;
        EXPECT_EQ(controller->defaultPosition(), engine::Vec2(c.px, c.py)) << c.centres;
    }
}

TEST_F(ScrollControllerTest, ADragMovesOnlyOnceStartedAndAtATenthPastAnEnd) {
    auto controller = make({900, 200});
    auto touch = touchMovedBy({400, 300}, {-5, 0}, 3); // 15 points: not started
    controller->addTouchPointForScrolling(touch);
    harness.step();
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_FALSE(controller->dragStarted());

    touch->saveLastPoint();
    touch->currentPoint = touch->currentPoint + engine::Vec2(-10, 0);
    auto stepWithFreshTouch = [&] {
        touch->lastSaveTime = TimerController::currentTimeStamp();
        harness.step();
    };
    stepWithFreshTouch();
    EXPECT_TRUE(controller->dragStarted());
    EXPECT_NEAR(x(), 0, 0.01); // the newest step, -10, times the frame-time ratio

    // Past the right end (Nx > Px) the finger moves the content at a tenth, and never beyond the margin.
    content->setPositionX(50);
    stepWithFreshTouch();
    EXPECT_NEAR(x(), 49, 0.01);
    content->setPositionX(300);
    stepWithFreshTouch();
    EXPECT_FLOAT_EQ(x(), 110);

    // A finger that has stopped does not keep pushing.
    touch->lastSaveTime = TimerController::currentTimeStamp() - 1;
    harness.step();
    EXPECT_FLOAT_EQ(x(), 110);
}

TEST_F(ScrollControllerTest, AReleaseFlingsClampedAndSlowsFrameByFrame) {
    auto controller = make({900, 200});
    // 15 points, never a started drag, still gives a fling: four points back, times 0.5.
    auto slow = touchMovedBy({400, 300}, {-5, 0}, 3);
    controller->addTouchPointForScrolling(slow);
    controller->removeCurrentTouchPoint();
    EXPECT_FLOAT_EQ(controller->speed().x, -7.5f);

    auto fast = touchMovedBy({400, 300}, {-40, 0}, 3); // 120 x 0.5 = 60, cut to 50
    controller->addTouchPointForScrolling(fast);
    controller->removeCurrentTouchPoint();
    EXPECT_FLOAT_EQ(controller->speed().x, -50);
    harness.step();
    EXPECT_FLOAT_EQ(x(), -40);
    EXPECT_FLOAT_EQ(controller->speed().x, -47.5f);

    // Released past an end the fling starts at a tenth.
    content->setPositionX(40);
    auto past = touchMovedBy({400, 300}, {40, 0}, 3);
    controller->addTouchPointForScrolling(past);
    controller->removeCurrentTouchPoint();
    EXPECT_FLOAT_EQ(controller->speed().x, 5);
}

TEST_F(ScrollControllerTest, PastAnEndTheSpeedHalvesAndTheContentIsTweenedBackOnceNearlyStill) {
    auto controller = make({900, 200});
    content->setPositionX(-590); // the left end: Px - MX
    auto touch = TouchPointInfo::create({400, 300});
    for (float step : {-10.0f, -5.0f, -5.0f}) {
        touch->saveLastPoint();
        touch->currentPoint.x += step;
    }
    controller->addTouchPointForScrolling(touch);
    controller->removeCurrentTouchPoint();
    ASSERT_FLOAT_EQ(controller->speed().x, -10);
    for (float expected : {-5.0f, -2.5f, -1.25f}) {
        harness.step();
        EXPECT_FLOAT_EQ(controller->speed().x, expected);
        EXPECT_FALSE(controller->isTweening());
    }
    harness.step(); // -0.625: the tween back starts in this frame
    EXPECT_TRUE(controller->isTweening());
    harness.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(x(), -590);
    EXPECT_FALSE(controller->isTweening());
}

TEST_F(ScrollControllerTest, JumpsClampOnlyXAndAnOvershootOnAScrollingAxisIsTweenedBack) {
    auto controller = make({900, 500}, true, true);
    controller->scrollToPosition({-2000, 900});
    EXPECT_EQ(content->position(), engine::Vec2(-590, 900));
    harness.step();
    EXPECT_TRUE(controller->isTweening());
    harness.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(y(), 320); // Py + MY

    // The ends are the resting position's, as the default tweens have them.
    controller->scrollToRight();
    EXPECT_EQ(content->position(), engine::Vec2(-590, 320));
    controller->scrollToLeft();
    EXPECT_EQ(content->position(), engine::Vec2(10, 320));

    // On an axis that does not scroll the content stays where it was put.
    auto horizontalOnly = make({900, 200});
    horizontalOnly->scrollToPosition({0, 900});
    harness.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(y(), 900);
}

TEST_F(ScrollControllerTest, ASnappingRollComesToRestOnTheNearestSnapPosition) {
    struct Case {
        float from, to;
    };
    for (const Case& c : {Case{250, 240}, Case{300, 360}}) { // 2.5 goes away from zero
        make({300, 2000}, false, true, false, 120);
        content->setPositionY(c.from);
        harness.stepSeconds(0.35f);
        EXPECT_FLOAT_EQ(y(), c.to) << c.from;
    }
}

TEST_F(ScrollControllerTest, NoTweenStartsWhileAFingerDrags) {
    auto controller = make({900, 200});
    controller->addTouchPointForScrolling(TouchPointInfo::create({400, 300}));
    controller->tweenToPosition({-200, 20});
    EXPECT_FALSE(controller->isTweening());
    controller->removeCurrentTouchPoint();
    controller->tweenToPosition({-200, 20});
    EXPECT_TRUE(controller->isTweening());
    // A new drag stops the tween where it is.
    harness.stepFrames(3);
    controller->addTouchPointForScrolling(TouchPointInfo::create({400, 300}));
    const float stoppedAt = x();
    harness.stepFrames(20);
    EXPECT_FLOAT_EQ(x(), stoppedAt);
    EXPECT_GT(stoppedAt, -200);
}

} // namespace
