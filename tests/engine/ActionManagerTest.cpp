/*
 * Checks when the engine advances running actions, in what order, and how long it keeps them
 * alive. Each test runs Probe actions on nodes of a started scene, steps frames through the
 * harness, and then reads the progress values the probes recorded. Probes are reference counted
 * and autoreleased, and a shared counter of destroyed probes shows who still holds them. A probe's
 * hook runs inside the step, which is how the tests start, stop or remove things in the middle of
 * a frame.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Harness;
using engine::Node;

// Records every t it receives and runs an optional hook on each step.
struct Probe : engine::ActionInterval {
    // Static, so it counts over all probes; SetUp sets it back to 0 for each test.
    static int deaths;
    std::vector<float> ts;
    std::function<void(Probe*)> hook;
    // The probe comes back autoreleased. Running it on a node keeps it alive while it runs, but a
    // test that reads it after it finished or was stopped must retain it.
    static Probe* make(float duration, int tag = kInvalidTag) {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->setTag(tag);
        probe->autorelease();
        return probe;
    }
    ~Probe() override { ++deaths; }
    // Copies the duration and the tag, but neither the recorded values nor the hook.
    Probe* clone() const override { return make(_duration, _tag); }
    void update(float t) override {
        // The value is stored before the hook is called, so a hook sees a size of 1 on the first
        // step.
        ts.push_back(t);
        if (hook) hook(this);
    }
};
int Probe::deaths = 0;

struct ActionManagerTest : ::testing::Test {
    void SetUp() override {
        Probe::deaths = 0;
        scene = engine::Scene::create();
        Director::shared().start(scene);
        harness.step();
        node = Node::create();
        scene->addChild(node);
    }
    Harness harness;
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionManagerTest, TimingTable) {
    struct Case {
        const char* name;
        float duration, dt;
        std::vector<float> ts;
    };
    const Case cases[] = {
        {"0.1 s at 1/20", 0.1f, 0.05f, {0.5f, 1.0f}},
        {"zero duration", 0, 1.0f / 60, {1.0f}},
        {"0.3 s at 0.1 reaches exactly 1", 0.3f, 0.1f, {1.0f / 3, 2.0f / 3, 1.0f}},
    };
    for (const Case& c : cases) {
        Probe* probe = Probe::make(c.duration);
        // A finished action is let go by its node, so this reference keeps the recorded values
        // readable until the release below.
        probe->retain();
        node->run(probe);
        EXPECT_TRUE(probe->ts.empty()) << c.name;
        // Two frames more than expected, so a report after the end would show up in the size
        // check.
        harness.stepFrames(static_cast<int>(c.ts.size()) + 2, c.dt);
        ASSERT_EQ(probe->ts.size(), c.ts.size()) << c.name;
        for (std::size_t i = 0; i < c.ts.size(); ++i)
            EXPECT_NEAR(probe->ts[i], c.ts[i], 1e-5f) << c.name << " " << i;
        // The end must be exactly 1, even where the summed float steps, such as three times 0.1,
        // might miss the duration slightly.
        EXPECT_EQ(probe->ts.back(), 1.0f) << c.name;
        EXPECT_EQ(node->runningActionCount(), 0u) << c.name;
        probe->release();
    }
}

TEST_F(ActionManagerTest, ActionStartedDuringAFrameFirstAdvancesInTheNext) {
    Probe* late = Probe::make(1);
    Probe* starter = Probe::make(1);
    starter->hook = [&](Probe* self) {
        // The size test makes the hook start the late probe once, during the first frame.
        if (self->ts.size() == 1) node->run(late);
    };
    node->run(starter);
    harness.step();
    EXPECT_TRUE(late->ts.empty());
    harness.step();
    EXPECT_EQ(late->ts.size(), 1u);
}

TEST_F(ActionManagerTest, ActionsAreRetainedWhileRunningAndStoppedByTag) {
    node->run(Probe::make(10, 7));
    node->run(Probe::make(10, 7));
    node->run(Probe::make(10, 8));
    harness.step();
    EXPECT_EQ(Probe::deaths, 0);
    EXPECT_EQ(node->runningActionCount(), 3u);
    // Two of the three probes carry tag 7, so one stays, and both are destroyed at once without
    // waiting for another frame.
    node->stopActionsWithTag(7);
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_EQ(Probe::deaths, 2);
    ASSERT_NE(node->actionByTag(8), nullptr);
    node->stopAllActions();
    EXPECT_EQ(Probe::deaths, 3);
}

TEST_F(ActionManagerTest, PausedAndOffTreeTargetsDoNotAdvance) {
    Probe* probe = Probe::make(1);
    node->run(probe);
    node->pause();
    harness.stepFrames(3);
    EXPECT_TRUE(probe->ts.empty());
    node->resume();
    harness.step();
    EXPECT_EQ(probe->ts.size(), 1u);
    Node* offTree = Node::create();
    // No parent holds this node, so the test keeps it alive itself over the three frames.
    offTree->retain();
    Probe* idle = Probe::make(1);
    offTree->run(idle);
    harness.stepFrames(3);
    EXPECT_TRUE(idle->ts.empty());
    offTree->release();
}

TEST_F(ActionManagerTest, CallbacksMayStopOtherActionsOrRemoveTheTarget) {
    Node* other = Node::create();
    scene->addChild(other);
    Probe* victim = Probe::make(5);
    Probe* otherVictim = Probe::make(5);
    Probe* killer = Probe::make(5);
    killer->hook = [&](Probe*) {
        node->stopAction(victim);
        other->stopAllActions();
        node->removeFromParent(); // with cleanup: stops the killer itself
    };
    node->run(killer);
    node->run(victim);
    other->run(otherVictim); // steps after the killer: targets go in order of their first action
    // Both victims are stopped before their first step, so only these references keep them for the
    // checks. That leaves the killer as the single death in the frame, and the two releases bring
    // the count to 3.
    victim->retain();
    otherVictim->retain();
    harness.step();
    EXPECT_TRUE(victim->ts.empty());
    EXPECT_TRUE(otherVictim->ts.empty());
    EXPECT_EQ(Probe::deaths, 1) << "the killer is freed by the frame's end";
    EXPECT_EQ(other->runningActionCount(), 0u);
    victim->release();
    otherVictim->release();
    EXPECT_EQ(Probe::deaths, 3);
}

TEST_F(ActionManagerTest, RunningActionIsNotStartedTwice) {
    Node* other = Node::create();
    scene->addChild(other);
    Probe* probe = Probe::make(1);
    node->run(probe);
    node->run(probe);
    // Even on a different node the second start is ignored, and the probe stays with its first
    // target.
    other->run(probe);
    EXPECT_EQ(node->runningActionCount(), 1u);
    EXPECT_EQ(other->runningActionCount(), 0u);
    EXPECT_EQ(probe->target(), node);
    harness.step();
    // A single value for the frame shows that the probe was not queued twice.
    EXPECT_EQ(probe->ts.size(), 1u);
    node->run(nullptr);
}

TEST_F(ActionManagerTest, FinishedActionCanRunAgain) {
    Probe* probe = Probe::make(0.05f);
    probe->retain();
    node->run(probe);
    harness.stepFrames(5);
    EXPECT_EQ(probe->ts.back(), 1.0f);
    probe->ts.clear();
    node->run(probe);
    harness.stepFrames(5);
    // At 60 frames a second, 0.05 s takes three frames, so the second run is a complete one from
    // the start.
    EXPECT_EQ(probe->ts.size(), 3u);
    probe->release();
}

// Targets step in order of their first action; one whose actions all stopped between frames starts again last. Many
// targets emptied at once, and tags stopped that are not running, leave the others as they were.
TEST_F(ActionManagerTest, TargetsKeepTheirOrderWhenActionsStopBetweenFrames) {
    std::vector<std::string> order;
    std::vector<Node*> nodes;
    auto recorder = [&order](const std::string& name, int tag) {
        Probe* probe = Probe::make(100, tag);
        // The name is captured by value because the hook runs long after recorder has returned.
        probe->hook = [&order, name](Probe*) { order.push_back(name); };
        return probe;
    };
    for (int i = 0; i < 20; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->run(recorder(std::to_string(i), i % 2 ? 5 : 6));
        nodes.push_back(n);
    }
    // This empties node 1, so its next action puts it behind the others as "1 again".
    nodes[1]->stopActionsWithTag(5);
    nodes[1]->stopActionsWithTag(4); // none running: nothing changes
    nodes[1]->run(recorder("1 again", 4));
    nodes[2]->stopActionsWithTag(5); // not its tag
    for (int i = 3; i < 20; ++i) {
        // From 3 to 19 only the multiples of 3 keep their action, so eleven nodes are emptied at
        // once. With the first probe of node 1 this makes the 12 deaths checked below.
        if (i % 3 != 0) nodes[i]->stopAllActions();
    }
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "2", "3", "6", "9", "12", "15", "18", "1 again"}));
    EXPECT_EQ(nodes[1]->runningActionCount(), 1u);
    EXPECT_EQ(nodes[4]->runningActionCount(), 0u);
    EXPECT_EQ(Probe::deaths, 12);
    nodes[4]->run(recorder("4 again", 1));
    nodes[0]->stopAllActions();
    order.clear();
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"2", "3", "6", "9", "12", "15", "18", "1 again", "4 again"}));
}

} // namespace
