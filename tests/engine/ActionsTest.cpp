/*
 * Checks the ready-made actions: where they take a node, when they finish, and how they combine,
 * clone, repeat and remove. Tests run an action on a node with a known starting state, step the
 * harness by chosen frame times, and read the node's properties or the values sent to a tween
 * delegate. Two parameterised suites cover the interval actions and the easing wrappers, while
 * single tests cover timing, tags, reuse and lifetime. Most frame times are a quarter of a second,
 * which floats hold exactly, so many positions can be compared without a tolerance.
 */
#include "engine/actions/Actions.h"

#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

// Records every tween report it receives.
class TweenNode : public Node, public TweenDelegate {
public:
    // Reports are kept in order of arrival, one for each update, so their number also tells how
    // many frames the tween advanced.
    void updateTweenAction(float value, const std::string& key) override { reports.emplace_back(key, value); }
    std::vector<std::pair<std::string, float>> reports;
};

// Tells when it is destroyed.
class WatchedNode : public Node {
public:
    // The flag belongs to the test and is written by the destructor, so it has to outlive the
    // node.
    explicit WatchedNode(bool* destroyed) : _destroyed(destroyed) {}
    ~WatchedNode() override { *_destroyed = true; }

private:
    bool* _destroyed;
};

// Creates, initialises and autoreleases the node, so the caller does not own it: it must be added
// to a parent, as adopt does, or retained to last beyond the frame.
template <typename T, typename... Args> T* createNode(Args&&... args) {
    auto* node = new T(std::forward<Args>(args)...);
    node->init();
    node->autorelease();
    return node;
}

// A running scene with one node in a known state: position (10, 20), rotation 30, opacity 200, colour (0, 100, 200).
class Actions : public ::testing::Test {
protected:
    // The scene has run one frame before the node joins it, so an action started in a test
    // advances with the very next step.
    void SetUp() override {
        scene = Scene::create();
        Director::shared().start(scene);
        harness.step();
        node = adopt(Node::create());
    }

    // Gives any node the same starting state before adding it to the scene, which then keeps it
    // alive. Position, rotation, opacity and colour are away from their usual defaults, so an
    // action to a target and one by an offset end at different values.
    template <typename T> T* adopt(T* child) {
        child->setPosition(10, 20);
        child->setRotation(30);
        child->setOpacity(200);
        child->setColour(Color3B(0, 100, 200));
        scene->addChild(child);
        return child;
    }

    Harness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// For values partway through an action, where float rounding may show. End values are mostly
// compared exactly instead.
void expectVec(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// --- interval actions: value halfway and at the end -------------------------------------------------------------

struct IntervalCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // A factory and not a finished action: the table is built before any scene is running, and
    // actions are autoreleased objects that should be made when the test needs them.
    std::function<Action*()> make; // lasts 1 s
    // Flattens a property into floats, so a single test can compare positions, colours or opacity
    // alike.
    std::function<std::vector<float>(const Node&)> read;
    std::vector<float> half, end;
};

// GoogleTest finds this function by its parameter type and prints the name; otherwise a failure
// would show the raw bytes of the case.
void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<float> position(const Node& n) {
    return {n.position().x, n.position().y};
}
std::vector<float> scales(const Node& n) {
    return {n.scaleX(), n.scaleY()};
}
std::vector<float> rotation(const Node& n) {
    return {n.rotation()};
}
std::vector<float> opacity(const Node& n) {
    return {static_cast<float>(n.opacity())};
}
std::vector<float> colour(const Node& n) {
    return {static_cast<float>(n.colour().r), static_cast<float>(n.colour().g), static_cast<float>(n.colour().b)};
}
std::vector<float> skew(const Node& n) {
    return {n.skewX(), n.skewY()};
}

class IntervalActions : public Actions, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalActions, HalfwayAndEndValues) {
    const IntervalCase& c = GetParam();
    node->run(c.make());
    // Two frames of 0.25 s reach the middle of an action that lasts 1 s, and the two further down
    // reach its end.
    harness.stepFrames(2, 0.25f);
    std::vector<float> half = c.read(*node);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(half.size(), c.half.size());
    for (std::size_t i = 0; i < half.size(); ++i)
        EXPECT_NEAR(half[i], c.half[i], 1e-3f) << "halfway, value " << i;
    EXPECT_EQ(node->runningActionCount(), 1u);

    harness.stepFrames(2, 0.25f);
    EXPECT_EQ(c.read(*node), c.end) << "the last step reports the end value exactly";
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Opacity and colour are whole numbers, and halfway values are cut off, not rounded: fading in
// from 200 gives 200 + 55 / 2 = 227.5, read as 227, and tinting red from 0 to 255 gives 127. The
// elastic case overshoots: its curve is 1.015625 at one half, so a scale going from 1 to 3 reads 1
// + 2 * 1.015625 = 3.03125 before it settles on 3.
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalActions,
    ::testing::Values(
        IntervalCase{"moveTo",
                     [] {
                         // The target is absolute. Halfway from (10, 20) that is 10 + 100 / 2 = 60
                         // and 20 + 200 / 2 = 120.
                         return act::moveTo(1, {110, 220});
                     },
                     position,
                     {60, 120},
                     {110, 220}},
        IntervalCase{"moveBy",
                     [] {
                         // The offset is added to the start: (10 + 100, 20 - 20) gives (110, 0).
                         return act::moveBy(1, {100, -20});
                     },
                     position,
                     {60, 10},
                     {110, 0}},
        IntervalCase{"scaleToUniform", [] { return act::scaleTo(1, 3); }, scales, {2, 2}, {3, 3}},
        IntervalCase{"scaleToXY", [] { return act::scaleTo(1, 2, -1); }, scales, {1.5f, 0}, {2, -1}},
        IntervalCase{"scaleBy", [] { return act::scaleBy(1, 0.5f); }, scales, {0.75f, 0.75f}, {0.5f, 0.5f}},
        // Straight from 30 to 200, clockwise through 180: not the short way round.
        IntervalCase{"rotateTo", [] { return act::rotateTo(1, 200); }, rotation, {115}, {200}},
        IntervalCase{"rotateBy", [] { return act::rotateBy(1, -90); }, rotation, {-15}, {-60}},
        IntervalCase{"fadeTo", [] { return act::fadeTo(1, 100); }, opacity, {150}, {100}},
        IntervalCase{"fadeIn", [] { return act::fadeIn(1); }, opacity, {227}, {255}},
        IntervalCase{"fadeOut", [] { return act::fadeOut(1); }, opacity, {100}, {0}},
        IntervalCase{
            "tintTo", [] { return act::tintTo(1, Color3B(255, 0, 50)); }, colour, {127, 50, 125}, {255, 0, 50}},
        IntervalCase{"skewTo", [] { return act::skewTo(1, 10, -4); }, skew, {5, -2}, {10, -4}},
        IntervalCase{"bezierTo",
                     [] {
                         // Two control points, then the end, all absolute. At one half the four
                         // points weigh 1/8, 3/8, 3/8 and 1/8, so y is (20 + 3 * 120 + 3 * 120 +
                         // 20) / 8 = 95 and x is (10 + 30 + 330 + 110) / 8 = 60.
                         return act::bezierTo(1, {10, 120}, {110, 120}, {110, 20});
                     },
                     position,
                     {60, 95},
                     {110, 20}},
        IntervalCase{"bezierBy",
                     [] {
                         // The same curve as bezierTo, written as offsets: all three points count
                         // from the start (10, 20), not from one another.
                         return act::bezierBy(1, {0, 100}, {100, 100}, {100, 0});
                     },
                     position,
                     {60, 95},
                     {110, 20}},
        IntervalCase{"sineInOutMoveTo",
                     [] {
                         // This curve passes through one half at one half, so the midpoint equals
                         // that of the plain move. The wrapper tests check its shape at other
                         // times.
                         return act::sineInOut(act::moveTo(1, {110, 220}));
                     },
                     position,
                     {60, 120},
                     {110, 220}},
        IntervalCase{"easeInMoveBy",
                     [] {
                         // With rate 2 the progress at one half is 0.5 squared, 0.25, so x is 10 +
                         // 25 = 35.
                         return act::easeIn(act::moveBy(1, {100, 0}), 2);
                     },
                     position,
                     {35, 20},
                     {110, 20}},
        IntervalCase{"backOutMoveTo",
                     [] {
                         // At one half the curve is already past its end, at about 1.0877, so x is
                         // 10 + 108.77 and comes back to 110 afterwards.
                         return act::backOut(act::moveTo(1, {110, 20}));
                     },
                     position,
                     {118.76975f, 20},
                     {110, 20}},
        // Overshooting past 255 stays at 255.
        IntervalCase{"backOutFadeInClamps", [] { return act::backOut(act::fadeIn(1)); }, opacity, {255}, {255}},
        IntervalCase{"elasticOutScaleTo",
                     [] { return act::elasticOut(act::scaleTo(1, 3)); },
                     scales,
                     {3.03125f, 3.03125f},
                     {3, 3}},
        IntervalCase{"sequenceOfMoves",
                     [] {
                         // The first move ends exactly at the halfway check, so y has not changed
                         // there yet.
                         return act::sequence({act::moveBy(0.5f, {100, 0}), act::moveBy(0.5f, {0, 100})});
                     },
                     position,
                     {110, 20},
                     {110, 120}},
        IntervalCase{"togetherMoveAndFade",
                     [] {
                         // The fade lasts only half as long as the move, so opacity is 0 at the
                         // middle and must stay 0 until the end.
                         return act::together({act::moveTo(1, {110, 220}), act::fadeOut(0.5f)});
                     },
                     [](const Node& n) {
                         // Multiplying by 1.f turns the integer opacity into a float, since a
                         // braced list does not accept that narrowing by itself.
                         return std::vector<float>{n.position().x, n.position().y, n.opacity() * 1.f};
                     },
                     {60, 120, 0},
                     {110, 220, 0}},
        IntervalCase{"repeatMoveBy",
                     [] {
                         // Each round moves on from where the last one ended: two rounds by the
                         // middle give 30, and four give 50.
                         return act::repeat(act::moveBy(0.25f, {10, 0}), 4);
                     },
                     position,
                     {30, 20},
                     {50, 20}}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return info.param.name; });

// --- easing wrappers report their curve ----------------------------------------------------------------------------

struct WrapperCase {
    std::string name;
    // Builds the eased action around a tween, while curve gives the progress expected from it at
    // the same time.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    std::function<float(float)> curve;
};

void PrintTo(const WrapperCase& c, std::ostream* os) {
    *os << c.name;
}

class EasingWrappers : public Actions, public ::testing::WithParamInterface<WrapperCase> {};

TEST_P(EasingWrappers, TweenFollowsTheCurve) {
    const WrapperCase& c = GetParam();
    auto* tweened = adopt(createNode<TweenNode>());
    // Going from 10 to 20 makes each report 10 + 10 times the curve. For easeIn3 at 0.5 that is 10
    // + 10 * 0.125 = 11.25. Values beyond 20 are allowed on the way, because the back and elastic
    // curves overshoot.
    tweened->run(c.wrap(act::tween(1, "phase", 10, 20)));
    harness.stepFrames(4, 0.25f);
    ASSERT_EQ(tweened->reports.size(), 4u);
    const float times[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(tweened->reports[i].second, 10 + 10 * c.curve(times[i]), 1e-4f) << "at t = " << times[i];
    // Whatever the curve does in between, the last report has to be the end value itself, without
    // a tolerance.
    EXPECT_EQ(tweened->reports.back().second, 20.f);
}

// Wrappers that take only the action are passed by name. Those with a rate or a period need a
// lambda, because a default argument is not part of a function's type. The elasticOutDefault case
// fixes the default period at 0.3.
INSTANTIATE_TEST_SUITE_P(
    AllWrappers, EasingWrappers,
    ::testing::Values(WrapperCase{"sineIn", act::sineIn, ease::sineIn},
                      WrapperCase{"sineOut", act::sineOut, ease::sineOut},
                      WrapperCase{"sineInOut", act::sineInOut, ease::sineInOut},
                      WrapperCase{"easeIn3", [](ActionInterval* a) { return act::easeIn(a, 3); },
                                  [](float t) { return ease::in(t, 3); }},
                      WrapperCase{"easeOut2", [](ActionInterval* a) { return act::easeOut(a, 2); },
                                  [](float t) { return ease::out(t, 2); }},
                      WrapperCase{"easeInOut2", [](ActionInterval* a) { return act::easeInOut(a, 2); },
                                  [](float t) { return ease::inOut(t, 2); }},
                      WrapperCase{"backIn", act::backIn, ease::backIn},
                      WrapperCase{"backOut", act::backOut, ease::backOut},
                      WrapperCase{"elasticOutDefault", [](ActionInterval* a) { return act::elasticOut(a); },
                                  [](float t) { return ease::elasticOut(t, 0.3f); }},
                      WrapperCase{"elasticOut045", [](ActionInterval* a) { return act::elasticOut(a, 0.45f); },
                                  [](float t) { return ease::elasticOut(t, 0.45f); }}),
    [](const ::testing::TestParamInfo<WrapperCase>& info) { return info.param.name; });

// --- timing ---------------------------------------------------------------------------------------------------------

TEST_F(Actions, DelayThenCallFiresOnceInTheFrameTheDelayEnds) {
    int calls = 0;
    node->run(act::sequence({act::delay(1), act::call([&] { ++calls; })}));
    // After 59 of 60 frames the delay is still running. The next frame ends it and also makes the
    // call, with no extra frame in between.
    harness.stepFrames(59);
    EXPECT_EQ(calls, 0);
    harness.step();
    EXPECT_EQ(calls, 1);
    harness.stepFrames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Actions, AnActionStartedDuringAFrameFirstAdvancesInTheNext) {
    // The move is started while the actions are being stepped, so it must not take any of that
    // frame's 0.25 s. In the next frame it advances by 100 * 0.25 to x = 35.
    node->run(act::call([&] { node->run(act::moveBy(1, {100, 0})); }));
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(10, 20));
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(35, 20)) << "advanced by that frame's whole delta";
}

TEST_F(Actions, PausedAndOffTreeTargetsDoNotAdvance) {
    // Removing the node below drops the scene's reference, so the test holds its own until the
    // node is back and checked.
    node->retain();
    node->run(act::moveBy(1, {100, 0}));
    harness.step(0.25f);
    node->pause();
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(35, 20));
    node->resume();
    harness.step(0.25f);
    // With false the actions are kept while the node is off the tree, only not advanced. Of the
    // five frames, the paused one and the detached one do not count, so x ends at 10 + 3 * 25 =
    // 85.
    node->removeFromParent(false);
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(60, 20));
    scene->addChild(node);
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(85, 20));
    node->release();
}

TEST_F(Actions, InstantStepsAfterTheLastIntervalRunInItsFinalStep) {
    std::vector<Vec2> seen;
    // The half second takes 30 frames, and the three instant steps behind it all run in the
    // thirtieth.
    node->run(act::sequence({act::moveBy(0.5f, {100, 0}), act::call([&] { seen.push_back(node->position()); }),
                             act::hide(), act::call([&] { seen.push_back(node->position()); })}));
    harness.stepFrames(29);
    EXPECT_TRUE(seen.empty());
    harness.step();
    ASSERT_EQ(seen.size(), 2u);
    // The callback already sees the final position, because the move writes its end value before
    // the sequence goes on.
    EXPECT_EQ(seen[0], Vec2(110, 20));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Actions, ZeroAndNegativeDurationsCompleteInTheirFirstStep) {
    int calls = 0;
    node->run(act::scaleTo(0, 2));
    // A negative delay counts as no delay, so the call and the placement behind it both run in the
    // first frame.
    node->run(act::sequence({act::delay(-1), act::call([&] { ++calls; }), act::place({5, 6})}));
    auto* tweened = adopt(createNode<TweenNode>());
    tweened->run(act::tween(0, "phase", 0, 0.5f));
    EXPECT_EQ(calls, 0) << "nothing runs before the next frame";

    harness.step();
    EXPECT_EQ(node->scale(), 2.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(5, 6));
    // A tween without length reports just once, and with its end value, not its start.
    ASSERT_EQ(tweened->reports.size(), 1u);
    EXPECT_EQ(tweened->reports[0].second, 0.5f);
    EXPECT_EQ(node->runningActionCount() + tweened->runningActionCount(), 0u);
}

TEST_F(Actions, OneStepSequenceAndShowHidePlace) {
    node->setVisible(false);
    // A sequence of a single step has no second part to join, and still has to run and finish.
    node->run(act::sequence({act::show()}));
    harness.step();
    EXPECT_TRUE(node->isVisible());
    node->run(act::sequence({act::place({1, 2}), act::hide()}));
    harness.step();
    EXPECT_EQ(node->position(), Vec2(1, 2));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, TogetherLastsAsLongAsItsLongestPart) {
    int calls = 0;
    // The parts last 0.5 s, 1 s and no time at all. The call fires in the first step and must not
    // fire again while the longer parts go on.
    node->run(act::together({act::moveBy(0.5f, {100, 0}), act::fadeTo(1, 0), act::call([&] { ++calls; })}));
    harness.step(0.25f);
    EXPECT_EQ(calls, 1);
    harness.step(0.25f);
    EXPECT_EQ(node->position(), Vec2(110, 20));
    // The fade is at its middle, from 200 to 100, when the move is done, and it keeps the whole
    // action running.
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_EQ(node->runningActionCount(), 1u);
    harness.stepFrames(2, 0.25f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, MovesBySumWhenRunTogether) {
    // Each move adds its own share to the current position. If they wrote positions worked out
    // from their start, the last one to step would undo the other; as it is, the offsets sum to
    // (110, 70).
    node->run(act::moveBy(1, {100, 0}));
    node->run(act::moveBy(1, {0, 50}));
    harness.stepFrames(4, 0.25f);
    EXPECT_EQ(node->position(), Vec2(110, 70));
}

// --- tags -----------------------------------------------------------------------------------------------------------

TEST_F(Actions, StopActionsWithTagLeavesOtherTagsRunning) {
    Action* spin = act::forever(act::rotateBy(0.5f, 360));
    // The tag is set on the outer action, the one given to the node, since that is where stopping
    // by tag looks for it.
    spin->setTag(1);
    Action* fade = act::fadeOut(1);
    fade->setTag(1);
    Action* move = act::moveBy(1, {100, 0});
    move->setTag(2);
    node->run(spin);
    node->run(fade);
    node->run(move);
    harness.step(0.25f);

    node->stopActionsWithTag(1);
    EXPECT_EQ(node->actionByTag(1), nullptr);
    EXPECT_EQ(node->actionByTag(2), move);
    // The values reached after 0.25 s are kept to show that stopping freezes them: the rotation is
    // neither finished nor put back, while the move goes on to its end.
    const float rotation = node->rotation();
    const uint8_t opacityNow = node->opacity();
    harness.stepFrames(3, 0.25f);
    EXPECT_EQ(node->rotation(), rotation);
    EXPECT_EQ(node->opacity(), opacityNow);
    EXPECT_EQ(node->position(), Vec2(110, 20));
}

// --- tween ----------------------------------------------------------------------------------------------------------

TEST_F(Actions, TweenReportsItsKeyAndEndsExactlyOnTo) {
    auto* tweened = adopt(createNode<TweenNode>());
    tweened->run(act::tween(0.1f, "smoothingRatio", 0.1f, 0.7f));
    // Four frames beyond the six needed, so a report after the end would be counted.
    harness.stepFrames(10);
    ASSERT_EQ(tweened->reports.size(), 6u) << "0.1 s at 60 frames a second";
    for (std::size_t i = 0; i < tweened->reports.size(); ++i) {
        EXPECT_EQ(tweened->reports[i].first, "smoothingRatio");
        if (i > 0) {
            EXPECT_GT(tweened->reports[i].second, tweened->reports[i - 1].second);
        }
    }
    // The first frame covers a sixth of the way: 0.1 + 0.6 / 6 = 0.2. The start value itself is
    // not reported.
    EXPECT_NEAR(tweened->reports[0].second, 0.1f + 0.6f / 6, 1e-5f) << "the first step already advances";
    EXPECT_EQ(tweened->reports.back().second, 0.7f);
}

TEST_F(Actions, TweenOnANodeThatIsNoDelegateDoesNothing) {
    node->run(act::tween(0.5f, "phase", 0, 1));
    // Half a second is 30 frames, so after 40 the tween has ended in the normal way, even with
    // nobody to report to.
    harness.stepFrames(40);
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_EQ(node->position(), Vec2(10, 20));
}

// --- clone and reuse ------------------------------------------------------------------------------------------------

TEST_F(Actions, ClonesRunIndependentlyOnOtherTargets) {
    int calls = 0;
    ActionInterval* original =
        act::sequence({act::moveBy(1, {100, 0}), act::together({act::fadeOut(0.5f), act::call([&] { ++calls; })})});
    // The original is not run until the end of the test, so this reference keeps it through the
    // frames before that.
    original->retain();
    Node* other = adopt(Node::create());

    node->run(original->clone());
    harness.stepFrames(2, 0.25f);
    // Starts half a second behind the first clone, so a clone sharing progress or a start position
    // with the other would show up in the positions below.
    other->run(original->clone());
    harness.stepFrames(2, 0.25f);
    EXPECT_EQ(node->position(), Vec2(110, 20));
    expectVec(other->position(), {60, 20}, "second clone halfway");
    // The call belongs to the second part, which begins in the same step that ends the move, so
    // the first clone has counted already. The copied callbacks refer to the same counter, which
    // is why the totals add up over the clones.
    EXPECT_EQ(calls, 1);
    harness.stepFrames(4, 0.25f);
    EXPECT_EQ(other->position(), Vec2(110, 20));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(other->opacity(), 0);
    EXPECT_EQ(calls, 2);

    // The original never ran and still can.
    Node* third = adopt(Node::create());
    third->run(original);
    harness.stepFrames(8, 0.25f);
    EXPECT_EQ(third->position(), Vec2(110, 20));
    EXPECT_EQ(calls, 3);
    original->release();
}

TEST_F(Actions, CloneOfAForeverAndOfAnEaseKeepTheirShape) {
    // Only the clone is run, so both the endless repeat and the easing inside it must have been
    // copied.
    Action* spin = act::forever(act::sineIn(act::rotateBy(0.5f, 90)));
    Node* other = adopt(Node::create());
    other->setRotation(0);
    other->run(spin->clone());
    harness.stepFrames(5, 0.25f); // two rounds and a half
    // 1.25 s is two full rounds of 90 degrees and half of a third, and the easing applies within
    // each round, not across all of them.
    EXPECT_NEAR(other->rotation(), 180 + 90 * ease::sineIn(0.5f), 1e-3f);
}

TEST_F(Actions, AFinishedActionRunsAgain) {
    ActionInterval* move = act::sequence({act::moveBy(0.5f, {100, 0}), act::fadeOut(0.5f)});
    // Without this reference the action could be gone after its first run.
    move->retain();
    node->run(move);
    harness.stepFrames(4, 0.25f);
    EXPECT_EQ(node->runningActionCount(), 0u);
    node->setOpacity(255);
    node->run(move);
    harness.stepFrames(2, 0.25f);
    // The start is read again on each run, so the second move goes from 110 to 210. The fade has
    // not advanced yet, which leaves the opacity at the 255 set above.
    EXPECT_EQ(node->position(), Vec2(210, 20)) << "starts again from where the node is";
    EXPECT_EQ(node->opacity(), 255);
    harness.stepFrames(2, 0.25f);
    EXPECT_EQ(node->opacity(), 0);
    move->release();
}

// --- repeat and forever ---------------------------------------------------------------------------------------------

TEST_F(Actions, ForeverOfASequenceRepeats) {
    int calls = 0;
    node->run(act::forever(act::sequence({act::delay(0.5f), act::call([&] { ++calls; })})));
    harness.stepFrames(10, 0.25f);
    // Ten frames make 2.5 s, or five rounds of half a second; the 15 s that follow add 30 more,
    // for a total of 35.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->runningActionCount(), 1u);
    harness.stepFrames(60, 0.25f);
    EXPECT_EQ(calls, 35);
}

TEST_F(Actions, ForeverCarriesLeftoverTimeIntoTheNextRound) {
    node->setRotation(0);
    node->run(act::forever(act::rotateBy(0.5f, 360)));
    harness.stepFrames(3, 0.2f); // 0.6 s: one round and a fifth
    // Two frames leave 0.1 s of the first round, so the third frame has 0.1 s over. Dropping it at
    // the turn would leave 360 and not 432.
    EXPECT_NEAR(node->rotation(), 360 + 72, 1e-3f);
}

TEST_F(Actions, ForeverOfAForeverKeepsGoing) {
    node->setRotation(0);
    node->run(act::forever(act::forever(act::rotateBy(0.5f, 360))));
    harness.stepFrames(5, 0.25f);
    // 1.25 s is two and a half turns. The inner action never ends, so the outer one never comes to
    // a second round.
    EXPECT_NEAR(node->rotation(), 900, 1e-3f);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(Actions, RepeatEndState) {
    int calls = 0;
    node->run(act::repeat(act::sequence({act::moveBy(0.25f, {10, 0}), act::call([&] { ++calls; })}), 4));
    harness.stepFrames(60);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(node->position().x, 50, 1e-3f);
    EXPECT_EQ(node->runningActionCount(), 0u);

    // One long frame still plays every round.
    node->run(act::repeat(act::sequence({act::moveBy(0.25f, {10, 0}), act::call([&] { ++calls; })}), 3));
    // A frame of 5 s is far longer than the 0.75 s of the three rounds. Each must still make its
    // call and its move, which gives 4 + 3 = 7 calls and x = 50 + 30 = 80.
    harness.step(5);
    EXPECT_EQ(calls, 7);
    EXPECT_NEAR(node->position().x, 80, 1e-3f);
}

// --- removal --------------------------------------------------------------------------------------------------------

TEST_F(Actions, RemoveSelfInASequenceFreesTheNodeAtTheEndOfTheFrame) {
    bool destroyed = false;
    bool aliveAfterRemoval = false;
    bool detachedAfterRemoval = false;
    auto* watched = adopt(createNode<WatchedNode>(&destroyed));
    int spins = 0;
    // A second, endless action on the same node, there to show that removal stops everything
    // running on it and not just the sequence doing the removing.
    watched->run(act::forever(act::sequence({act::delay(0.01f), act::call([&] { ++spins; })})));
    // A step after removeSelf still runs and uses the node, so the node has to be detached at once
    // but destroyed only when the frame is over. The pointer is captured by value and the flags by
    // reference, so their results can be checked afterwards.
    watched->run(act::sequence({act::delay(0.1f), act::removeSelf(), act::call([&, watched] {
                                    aliveAfterRemoval = !destroyed;
                                    detachedAfterRemoval = watched->parent() == nullptr;
                                })}));
    // The delay of 0.1 s takes six frames, so the node still exists after five.
    harness.stepFrames(5);
    EXPECT_FALSE(destroyed);
    harness.step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(detachedAfterRemoval);
    EXPECT_TRUE(destroyed);
    // Just the fixture's own node remains in the scene.
    EXPECT_EQ(scene->childCount(), 1u);
    const int spinsAtRemoval = spins;
    // Ten more frames would add spins if the endless action had outlived its node.
    harness.stepFrames(10);
    EXPECT_EQ(spins, spinsAtRemoval);
}

} // namespace
