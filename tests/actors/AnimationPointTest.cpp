// Way-point animation: the phase's wrap and ping-pong, straight and curved spans, and its tweens.

#include "actors/AnimationPoint.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

class AnimationPointTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        // The position (100, 50) is the origin of the path: way-points are offsets from it, and
        // every expected position below includes it. The default phase of 0 is where the tween
        // back to the default ends.
        point = AnimationPoint::createWithDefaultPosition(engine::Vec2(100, 50), false, 0);
        ASSERT_NE(point, nullptr);
        scene->addChild(point.get());
        harness.step();
    }

    // Times {0, 0.5, 1} through (0, 12), (-16, 18), (0, 12).
    void threePointPath(bool curve) {
        // The three lists are parallel: entry i of each describes way-point i. Only the middle
        // flag varies, since that way-point has a neighbour on both sides.
        point->updateWaypointsArray({engine::Vec2(0, 12), engine::Vec2(-16, 18), engine::Vec2(0, 12)});
        point->updateWaypointTimesArray({0, 0.5f, 1});
        point->updateBezierArray({false, curve, false});
    }

    engine::Vec2 at(float phase) {
        point->updatePhaseTo(phase);
        // A zero step places the point for the current phase without moving the phase on.
        point->updateAnimation(0);
        return point->position();
    }

    engine::Harness harness;
    std::shared_ptr<AnimationPoint> point;
};

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST_F(AnimationPointTest, CreationKeepsThePhaseAndStartsAtScaleOne) {
    auto p = AnimationPoint::createWithDefaultPosition(engine::Vec2(3, 4), true, 0.25f);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->phase, 0.25f);
    EXPECT_FLOAT_EQ(p->_defaultPhase, 0.25f);
    EXPECT_TRUE(p->_pingPong);
    EXPECT_FLOAT_EQ(p->_waypointScale, 1);
    // Anchored at its corner, not its centre, so the position is the path point itself.
    EXPECT_EQ(p->anchorPoint(), engine::Vec2(0, 0));
}

TEST_F(AnimationPointTest, ThePhaseWrapsOrReflects) {
    struct Case {
        bool pingPong;
        bool backwards;
        float phase, delta;
        float expected;
        bool backwardsAfter;
    };
    // Without ping-pong, 0.95 + 0.1 = 1.05 wraps to 0.05 and 2.3 loses its whole turns to give
    // 0.3, while exactly 1 stays 1. With ping-pong, 1.05 reflects to 0.95 and the direction turns;
    // going backwards the step is subtracted, so 0.05 - 0.1 reflects to 0.05 and turns forwards.
    const Case cases[] = {
        {false, false, 0.95f, 0.1f, 0.05f, false}, {false, false, 0.05f, -0.1f, 0.95f, false},
        {false, false, 0.0f, 2.3f, 0.3f, false},   {false, false, 0.5f, 0.5f, 1.0f, false},
        {true, false, 0.95f, 0.1f, 0.95f, true},   {true, true, 0.05f, 0.1f, 0.05f, false},
        {true, false, 0.5f, 0.3f, 0.8f, false},    {true, true, 0.5f, 0.3f, 0.2f, true},
    };
    threePointPath(false);
    for (const auto& c : cases) {
        point->_pingPong = c.pingPong;
        // Set for every case, because a reflection in the case before may have turned the
        // direction.
        point->_movingBackwards = c.backwards;
        point->updatePhaseTo(c.phase);
        point->updateAnimation(c.delta);
        EXPECT_NEAR(point->phase, c.expected, 1e-5f) << c.phase << " + " << c.delta;
        EXPECT_EQ(point->_movingBackwards, c.backwardsAfter) << c.phase << " + " << c.delta;
    }
}

TEST_F(AnimationPointTest, StraightAndCurvedSpans) {
    threePointPath(false);
    // Phase 0.25 is halfway through the first span, so the offset is the midpoint (-8, 15) of (0,
    // 12) and (-16, 18).
    expectNear(at(0.25f), engine::Vec2(92, 65));
    expectNear(at(0.5f), engine::Vec2(84, 68));
    expectNear(at(1.0f), engine::Vec2(100, 62));

    // A flagged middle way-point bends one curve over both intervals.
    threePointPath(true);
    // The middle way-point acts as the control point of a quadratic curve. At 0.25 the weights are
    // 0.5625, 0.375 and 0.0625, giving the offset (-6, 14.25). At 0.5 the curve reaches only (-8,
    // 15), so it does not pass through the middle way-point.
    expectNear(at(0.25f), engine::Vec2(94, 64.25f));
    expectNear(at(0.5f), engine::Vec2(92, 65));
    expectNear(at(0.75f), engine::Vec2(94, 64.25f));

    // The scale multiplies the offsets, not the default position: 0 collapses the path onto (100,
    // 50), and 2 turns the offset (-8, 15) into (-16, 30).
    point->_waypointScale = 0;
    expectNear(at(0.3f), engine::Vec2(100, 50));
    point->_waypointScale = 2;
    threePointPath(false);
    expectNear(at(0.25f), engine::Vec2(84, 80));
}

TEST_F(AnimationPointTest, PathsOutsideTheirTimesStayOnThePath) {
    // Times that end before the phase: the last span goes on.
    point->updateWaypointsArray({engine::Vec2(0, 0), engine::Vec2(10, 0)});
    point->updateWaypointTimesArray({0, 0.5f});
    point->updateBezierArray({false, false});
    // The span covers 10 px in 0.5 of phase, so at 0.75 the same line carries on to 15 px, beyond
    // the last way-point.
    expectNear(at(0.75f), engine::Vec2(115, 50));
    // A zero-length span is passed over.
    point->updateWaypointsArray({engine::Vec2(0, 0), engine::Vec2(4, 0), engine::Vec2(8, 0)});
    point->updateWaypointTimesArray({0, 0, 1});
    point->updateBezierArray({false, false, false});
    // The first two times are equal, so that span has no length to divide by. The point starts
    // from the second way-point, at x = 4.
    expectNear(at(0.0f), engine::Vec2(104, 50));
    expectNear(at(0.5f), engine::Vec2(106, 50));
    // A flag on the first way-point, or on a last one with nothing after it, makes no curve.
    point->updateBezierArray({true, false, true});
    expectNear(at(0.5f), engine::Vec2(106, 50));
    // Lists shorter than the times, and no flags at all.
    point->updateWaypointsArray({engine::Vec2(2, 2)});
    point->updateBezierArray({});
    // Three times are still set but only one way-point is left, so the point rests on it. With
    // none left it returns to the default position.
    expectNear(at(0.5f), engine::Vec2(102, 52));
    point->updateWaypointsArray({});
    expectNear(at(0.5f), engine::Vec2(100, 50));
}

TEST_F(AnimationPointTest, TweensSetThePhaseAndAnyKillStopsThemAll) {
    threePointPath(false);
    // Keeps the position for phase 0.25, to compare with after the tween has changed the phase.
    const engine::Vec2 before = at(0.25f);
    point->tweenToPhase(1, 0.5f);
    harness.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(point->phase, 1);
    // The tween only sets the phase; the point moves at the next update.
    expectNear(point->position(), before);
    point->updateAnimation(0);
    expectNear(point->position(), engine::Vec2(100, 62));

    point->tweenToDefaultPhaseWithTime(0.5f);
    harness.stepSeconds(0.25f);
    const float halfway = point->phase;
    // The tween runs from 1 back to 0 and is stopped midway. The wide bounds only require that it
    // is under way, not an exact value.
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // This stops the tween to the default phase as well, though another method started it. The
    // phase stays where it was instead of jumping to either end.
    point->killTweenToPhase();
    harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(point->phase, halfway);

    // The key must match exactly: a longer name that begins with "phase" changes nothing.
    point->updateTweenAction(0.9f, "phases");
    EXPECT_FLOAT_EQ(point->phase, halfway);
    point->updateTweenAction(0.9f, "phase");
    EXPECT_FLOAT_EQ(point->phase, 0.9f);
}
