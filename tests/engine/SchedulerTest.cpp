/*
 * Checks when the scheduler calls frame updates and keyed timers, in what order, and how pausing,
 * leaving the tree and changes made during a step affect them. Most tests hang a node on a running
 * scene and count frames through the harness, at 1/60 s each. Others register the address of a
 * local int, which serves purely as an identity for the entry. Callbacks write to locals captured
 * by reference, so entries on such targets are often unscheduled before the test ends.
 */
#include "engine/scheduler/Scheduler.h"
#include "engine/base/GameThread.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Harness;
using engine::Node;
using engine::Scheduler;

// The harness is a member, so it exists before SetUp starts the scene. The first step happens
// here, so frames counted in a test begin with the scene already running.
struct SchedulerTest : ::testing::Test {
    void SetUp() override {
        scene = engine::Scene::create();
        Director::shared().start(scene);
        harness.step();
    }
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    Scheduler& scheduler() { return Director::shared().scheduler(); }
    Harness harness;
    engine::Scene* scene = nullptr;
};

// The log pointer has to be set before the first update, which dereferences it unchecked.
struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name); }
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
    std::vector<std::string> order;
    auto add = [&](const char* name, int priority) {
        auto* node = new Recorder();
        node->log = &order;
        node->name = name;
        scene->addChild(node);
        // The scene took its own reference in addChild, so giving up the one from new leaves the
        // scene as owner.
        node->release();
        node->scheduleFrameUpdate(priority);
    };
    add("zero-a", 0);
    add("plus-one", 1);
    add("minus-one-a", -1);
    int offTree = 0;
    scheduler().addFrameUpdate(&offTree, -10, [&](float) { order.push_back("off-tree-minus-ten"); });
    add("minus-one-b", -1);
    add("zero-b", 0);
    harness.step();
    // Priorities run from low to high, -10, -1, 0, 1, and equal ones by registration: minus-one-b
    // was added after plus-one but still runs third.
    EXPECT_EQ(order, (std::vector<std::string>{"off-tree-minus-ten", "minus-one-a", "minus-one-b", "zero-a", "zero-b",
                                               "plus-one"}));
}

TEST_F(SchedulerTest, NodeScheduledBeforeEnteringKeepsItsPlaceAndStartsWhenItEnters) {
    std::vector<std::string> order;
    auto* early = new Recorder();
    early->log = &order;
    early->name = "early";
    early->scheduleFrameUpdate(0);
    auto* late = new Recorder();
    late->log = &order;
    late->name = "late";
    scene->addChild(late);
    late->scheduleFrameUpdate(0);
    harness.step();
    // The early node has a place in the list but is not in the tree yet, so it is passed over.
    EXPECT_EQ(order, std::vector<std::string>{"late"});
    order.clear();
    scene->addChild(early);
    harness.step();
    // Its place dates from scheduling, not from entering, so it now runs ahead of the late node.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
    early->release();
    late->release();
}

TEST_F(SchedulerTest, TimerFrameTable) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames; // 1-based frames, at 1/60 s, on which the callback runs within 40 frames
    };
    // At 60 frames a second, 0.3 s is 18 frames, so the callback runs on 18 and 36, and 54 falls
    // outside the window. The repeat count is the number of extra runs: 2 gives three calls. With
    // a delay, the first call comes when the delay ends, 0.2 s or frame 12, and the interval
    // counts from there: 12 + 6 = 18.
    const Case cases[] = {
        {"0.3 s repeat", 0.3f, engine::kRepeatForever, 0, {18, 36}},
        {"every frame, twice more", 0, 2, 0, {1, 2, 3}},
        {"0.1 s after 0.2 s delay", 0.1f, 1, 0.2f, {12, 18}},
        {"one shot 0.05 s", 0, 0, 0.05f, {3}},
        {"0.5 s once", 0.5f, 0, 0, {30}},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        std::vector<int> fired;
        int frame = 0;
        // The callback reads the loop's counter by reference, so it records the frame being
        // stepped when it fires.
        node->every(
            "key", c.interval, [&](float) { fired.push_back(frame); }, c.repeat, c.delay);
        for (frame = 1; frame <= 40; ++frame)
            harness.step();
        EXPECT_EQ(fired, c.frames) << c.name;
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, IntervalZeroSelfUnschedulingRunsOnce) {
    Node* node = addNode();
    int runs = 0;
    // Asked for twice before the frame: still one run.
    for (int i = 0; i < 2; ++i) {
        node->every("next_frame", 0, [&, node](float) {
            ++runs;
            // Cancels the very timer that is running, which the scheduler has to survive in the
            // middle of its step.
            node->cancelTimer("next_frame");
        });
    }
    harness.stepFrames(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(node->hasTimer("next_frame"));
}

TEST_F(SchedulerTest, OneShotCancelledBeforeFiringNeverRuns) {
    Node* node = addNode();
    bool ran = false;
    node->after("later", 0.1f, [&](float) { ran = true; });
    // 0.1 s is 6 frames, so after 3 the timer must still be pending. The 20 frames after the
    // cancel go well past the time it would have fired.
    harness.stepFrames(3);
    EXPECT_TRUE(node->hasTimer("later"));
    node->cancelTimer("later");
    harness.stepFrames(20);
    EXPECT_FALSE(ran);
}

TEST_F(SchedulerTest, PausedTargetFiresAsManyFramesLate) {
    Node* node = addNode();
    int firedOn = 0;
    int frame = 0;
    node->after("shot", 0.5f, [&](float) { firedOn = frame; });
    for (frame = 1; frame <= 10; ++frame)
        harness.step();
    node->pause();
    for (; frame <= 20; ++frame)
        harness.step();
    node->resume();
    for (; frame <= 60; ++frame)
        harness.step();
    // The shot needs 30 running frames. It gets 1 to 10, loses 11 to 20 to the pause, and gets the
    // other 20 from 21 to 40.
    EXPECT_EQ(firedOn, 40);
}

TEST_F(SchedulerTest, OffTreeNodesAndPausedDirectorDoNotTick) {
    Node* node = addNode();
    int ticks = 0;
    node->every("tick", 0, [&](float) { ++ticks; });
    node->retain();
    // Passing false keeps the timer registered, so it ticks again once the node is back. The
    // retain above keeps the node alive while the scene does not hold it.
    node->removeFromParent(false);
    harness.stepFrames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    node->release();
    harness.step();
    EXPECT_EQ(ticks, 1);
    Director::shared().pause();
    int posted = 0;
    engine::GameThread::post([&] { ++posted; });
    harness.stepFrames(3);
    EXPECT_EQ(ticks, 1);
    // Three paused steps run the closure once, so it is taken off the queue when it runs.
    EXPECT_EQ(posted, 1) << "posted closures run while paused";
    Director::shared().resume();
    harness.step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(SchedulerTest, RemovalWithCleanupStopsTimers) {
    Node* node = addNode();
    node->retain();
    int ticks = 0;
    node->every("tick", 0, [&](float) { ++ticks; });
    node->scheduleFrameUpdate();
    // Cleanup drops the timer and the frame update for good: adding the node back below must not
    // revive them.
    node->removeFromParent(true);
    EXPECT_FALSE(node->hasTimer("tick"));
    EXPECT_FALSE(node->hasFrameUpdate());
    scene->addChild(node);
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 0);
    node->release();
}

TEST_F(SchedulerTest, EntriesAddedDuringAStepStartNextStep) {
    int target = 0, other = 0;
    int first = 0, second = 0, timer = 0;
    scheduler().addFrameUpdate(&target, 0, [&](float) {
        ++first;
        if (first == 1) {
            // Priority -5 puts the new entry ahead of the running one and shifts it along the
            // order. The guard on the first run keeps later steps from adding the entries again.
            scheduler().addFrameUpdate(&other, -5, [&](float) { ++second; });
            scheduler().schedule(&other, "t", 0, engine::kRepeatForever, 0, [&](float) { ++timer; });
        }
    });
    harness.step();
    EXPECT_EQ(first, 1) << "an entry placed before the running one must not run it again";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(timer, 0);
    harness.step();
    EXPECT_EQ(first, 2);
    // The added entries had to wait one step, and from then on they run in each step.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(timer, 1);
    scheduler().unscheduleAll(&target);
    scheduler().unscheduleAll(&other);
}

TEST_F(SchedulerTest, RemovingAnotherEntryDuringTheStepSkipsIt) {
    int a = 0, b = 0;
    int ranB = 0;
    // The priorities make this callback run first, so the other entry is removed while still
    // waiting for its turn in the same step.
    scheduler().addFrameUpdate(&a, 0, [&](float) { scheduler().removeFrameUpdate(&b); });
    scheduler().addFrameUpdate(&b, 1, [&](float) { ++ranB; });
    harness.step();
    EXPECT_EQ(ranB, 0);
    scheduler().unscheduleAll(&a);
}

TEST_F(SchedulerTest, ReschedulingAPendingKeyKeepsItsTimerAndTakesTheNewInterval) {
    Node* node = addNode();
    std::vector<int> fired;
    int frame = 0;
    node->every("k", 0.5f, [&](float) { fired.push_back(frame); });
    for (frame = 1; frame <= 10; ++frame)
        harness.step();
    node->every("k", 0.25f, [&](float) { fired.push_back(-frame); });
    for (; frame <= 20; ++frame)
        harness.step();
    // Ten frames, about 0.167 s, had passed when the interval dropped to 0.25 s, or 15 frames, so
    // the timer fires on frame 15. The positive sign shows that the first callback ran; the second
    // would have recorded -15. The next firing, on frame 30, lies past the loop.
    EXPECT_EQ(fired, std::vector<int>{15}) << "elapsed kept, new interval, first callback";
}

TEST_F(SchedulerTest, FrameUpdateQueriesFollowAddsAndRemovals) {
    int target = 0, other = 0;
    EXPECT_FALSE(scheduler().hasFrameUpdate(&target));
    scheduler().addFrameUpdate(&target, 0, [](float) {});
    EXPECT_TRUE(scheduler().hasFrameUpdate(&target));
    // Asking about another target between two questions about the first shows that an answer is
    // not carried over from one target to the next.
    EXPECT_FALSE(scheduler().hasFrameUpdate(&other));
    EXPECT_TRUE(scheduler().hasFrameUpdate(&target));
    scheduler().removeFrameUpdate(&target);
    EXPECT_FALSE(scheduler().hasFrameUpdate(&target));
    // The entry removes itself while it is running, and the query after the step must already see
    // it gone.
    scheduler().addFrameUpdate(&other, 0, [&](float) { scheduler().removeFrameUpdate(&other); });
    EXPECT_TRUE(scheduler().hasFrameUpdate(&other));
    harness.step();
    EXPECT_FALSE(scheduler().hasFrameUpdate(&other)) << "removed by its own callback";
    EXPECT_FALSE(scheduler().hasFrameUpdate(nullptr));
}

// Few or many timers cancelled at once: the rest fire in scheduling order, and the targets left without entries
// can schedule again.
TEST_F(SchedulerTest, CancellingTimersLeavesTheRestInOrder) {
    for (int cancelled : {2, 12}) {
        std::vector<int> fired;
        // Sized once before any address is taken, so the element pointers used as targets stay
        // valid through the round.
        std::vector<int> targets(16);
        for (int i = 0; i < 16; ++i)
            scheduler().schedule(&targets[i], "t", 0, engine::kRepeatForever, 0, [&fired, i](float) { fired.push_back(i); });
        // Steps of 5 modulo 16 do not repeat within 16 picks, so the cancelled targets are
        // distinct and scattered. Two cancels hit 0 and 5; twelve leave just 1, 6, 11 and 12.
        for (int i = 0; i < cancelled; ++i)
            scheduler().unschedule(&targets[(i * 5) % 16], "t");
        harness.step();
        std::vector<int> expected;
        for (int i = 0; i < 16; ++i) {
            bool gone = false;
            for (int k = 0; k < cancelled; ++k)
                gone = gone || (k * 5) % 16 == i;
            if (!gone) expected.push_back(i);
        }
        EXPECT_EQ(fired, expected) << cancelled << " cancelled";
        // Target 0 is cancelled in both rounds, so it has no entries left at this point. Scheduled
        // anew, it must fire after the survivors, which makes -1 the last value.
        scheduler().schedule(&targets[0], "again", 0, engine::kRepeatForever, 0, [&fired](float) { fired.push_back(-1); });
        fired.clear();
        harness.step();
        EXPECT_EQ(fired.back(), -1) << cancelled << " cancelled";
        // The next round uses new vectors, so entries that point at these targets and capture this
        // list have to go first.
        for (int& target : targets)
            scheduler().unscheduleAll(&target);
    }
}

} // namespace
