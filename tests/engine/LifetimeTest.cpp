/*
 * Checks when nodes are freed under the engine's reference counts, its autorelease pool and the
 * two allocators that hand out shared pointers. A static death counter in Tracked shows the moment
 * of destruction, and harness.step() ends a frame, which is when deferred references go. The tests
 * contrast objects kept until the end of the frame with managed ones that die as soon as their
 * last shared pointer goes, including from inside their own callbacks.
 */
#include "app/Allocators.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Harness;
using engine::Node;

// Counts its deaths; init can be told to fail.
struct Tracked : Node {
    static int deaths;
    static bool failInit;
    ~Tracked() override { ++deaths; }
    // The base init runs first even when failure is asked for, so a refused node has still been
    // through Node's setup.
    bool init() override { return Node::init() && !failInit; }
};
int Tracked::deaths = 0;
bool Tracked::failInit = false;

// The counters are static and outlive each test, so they are reset here. Stepping once makes the
// scene the running one before a test adds nodes to it.
struct LifetimeTest : ::testing::Test {
    void SetUp() override {
        Tracked::deaths = 0;
        Tracked::failInit = false;
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(LifetimeTest, AllocatedObjectCountsTwoUntilTheFrameEnds) {
    std::shared_ptr<Node> node = gn_vantic_allocator<Tracked>::alloc();
    // One reference belongs to the shared pointer and one to the pool; the end of the frame drops
    // the pool's.
    EXPECT_EQ(node->referenceCount(), 2u);
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(node.get()));
    harness.step();
    EXPECT_EQ(node->referenceCount(), 1u);
    node.reset();
    EXPECT_EQ(Tracked::deaths, 1);
}

TEST_F(LifetimeTest, FailedSecondPhaseFreesAtTheEndOfTheFrame) {
    Tracked::failInit = true;
    {
        std::shared_ptr<Node> node = gn_vantic_allocator<Tracked>::alloc();
        EXPECT_FALSE(node->init());
    }
    // The shared pointer is gone, but the pool's reference keeps the node until the frame ends.
    EXPECT_EQ(Tracked::deaths, 0);
    harness.step();
    EXPECT_EQ(Tracked::deaths, 1);
}

TEST_F(LifetimeTest, EngineCreateFreesAtOnceWhenInitFails) {
    Tracked::failInit = true;
    auto* node = new Tracked();
    EXPECT_FALSE(node->init());
    // A node made with new starts with one reference and is not in the pool, so this release frees
    // it on the spot.
    node->release();
    EXPECT_EQ(Tracked::deaths, 1);
    EXPECT_EQ(engine::AutoreleasePool::shared().pendingCount(), 0u);
}

// Removes itself from the tree inside its own update and then touches its own members.
struct SelfRemover : Tracked {
    // Static, because the node no longer exists when the test reads the result.
    static bool aliveAfterRemoval;
    void update(float) override {
        removeFromParent();
        setPosition(1, 2);
        aliveAfterRemoval = deaths == 0 && parent() == nullptr;
    }
};
bool SelfRemover::aliveAfterRemoval = false;

TEST_F(LifetimeTest, NodeRemovedInsideItsOwnUpdateIsFreedAfterTheCall) {
    auto* node = new SelfRemover();
    node->init();
    scene->addChild(node);
    node->release(); // the scene holds the only reference
    node->scheduleFrameUpdate();
    SelfRemover::aliveAfterRemoval = false;
    harness.step();
    EXPECT_TRUE(SelfRemover::aliveAfterRemoval);
    EXPECT_EQ(Tracked::deaths, 1) << "freed at the end of the frame";
}

TEST_F(LifetimeTest, ManagedNodeDestroyedWithPendingWorkIsNeverCalledAgain) {
    int calls = 0;
    // A local struct cannot use the test's local variables, so it reaches the counter through a
    // pointer.
    struct Counting : Tracked {
        int* calls = nullptr;
        void update(float) override { ++*calls; }
    };
    {
        auto node = gn_managed_allocator<Counting>::alloc();
        node->calls = &calls;
        node->scheduleFrameUpdate();
        node->after("later", 0.1f, [&](float) { ++calls; });
        node->onEnter(); // running so its schedules are live
        harness.step();
        // Only the frame update has run; the timer is still pending when the node dies at the end
        // of this block.
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Tracked::deaths, 1);
    harness.stepFrames(10);
    EXPECT_EQ(calls, 1);
}

// Owned only by a shared pointer that its own callback drops.
struct SelfOwned : Tracked {
    std::shared_ptr<SelfOwned>* owner = nullptr;
    // The reset goes through a shared pointer held outside the node, and no member is touched
    // after it, since the node may be gone by then.
    void update(float) override { owner->reset(); }
};

struct DropOwner : engine::ActionInstant {
    std::shared_ptr<SelfOwned>* owner = nullptr;
    // The action is run directly and never copied here, so no clone is needed.
    DropOwner* clone() const override { return nullptr; }
    void update(float) override { owner->reset(); }
};

TEST_F(LifetimeTest, ManagedNodeDestroyedInsideItsOwnCallbackLeavesNothingBehind) {
    std::shared_ptr<SelfOwned> byUpdate = gn_managed_allocator<SelfOwned>::alloc();
    byUpdate->owner = &byUpdate;
    byUpdate->onEnter();
    byUpdate->scheduleFrameUpdate();

    std::shared_ptr<SelfOwned> byAction = gn_managed_allocator<SelfOwned>::alloc();
    byAction->onEnter();
    auto* drop = new DropOwner();
    drop->owner = &byAction;
    byAction->run(drop);
    drop->release();

    harness.stepFrames(3);
    EXPECT_EQ(Tracked::deaths, 2);
    EXPECT_FALSE(byUpdate);
    EXPECT_FALSE(byAction);
}

TEST_F(LifetimeTest, ChildKeptElsewhereStopsWhenItsManagedParentDies) {
    Node* child = Node::create();
    // This reference lets the child outlive its parent; without it the checks after the block
    // would read freed memory.
    child->retain();
    int ticks = 0;
    child->every("tick", 0, [&](float) { ++ticks; });
    {
        auto parent = gn_managed_allocator<Tracked>::alloc();
        parent->addChild(child);
        parent->onEnter();
        harness.step();
        EXPECT_EQ(ticks, 1);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 1);
    child->release();
}

TEST_F(LifetimeTest, ChildrenAreRetainedAndReleasedByTheirParent) {
    auto* child = new Tracked();
    scene->addChild(child);
    // One reference from new and one from the scene.
    EXPECT_EQ(child->referenceCount(), 2u);
    child->release();
    child->removeFromParent();
    EXPECT_EQ(Tracked::deaths, 0) << "kept through the frame";
    harness.step();
    EXPECT_EQ(Tracked::deaths, 1);
}

TEST_F(LifetimeTest, HarnessResetFreesTheRunningTree) {
    auto* child = new Tracked();
    scene->addChild(child);
    child->release();
    {
        // The first harness is still alive here. The fixture's scene pointer must not be used
        // after this line, because the tree it belonged to is gone.
        Harness second; // a new harness resets the engine first
        EXPECT_EQ(Tracked::deaths, 1);
        EXPECT_EQ(engine::Director::shared().runningScene(), nullptr);
    }
}

} // namespace
