/*
 * Pins down who owns an engine object that is held through a shared pointer, by reading the
 * engine's reference count next to static counts of living instances. The Ownership fixture sets
 * those counts back before a test, and stepping the harness ends a frame, which is when pooled
 * references are dropped. So a typical test creates an object, checks its count, steps, and checks
 * again. The tail covers adding children through GNBase and the construction tag of Singleton, the
 * latter partly at compile time.
 */
#include "app/Allocators.h"
#include "app/GNBase.h"
#include "app/Singleton.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

struct Counted : engine::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

// A node class of the game with the usual two-phase factory.
class GameNode : public GNBase<engine::Node> {
public:
    static int alive;
    // Static because create() builds the node and runs init() in one go, so a test has no instance
    // on which to ask for a failure beforehand.
    static bool initSucceeds;
    static std::shared_ptr<GameNode> create() {
        auto node = gn_vantic_allocator<GameNode>::alloc();
        // Returning empty drops the local pointer's reference, but the pool still holds one, so
        // the node outlives this call until the frame ends.
        if (!node->init()) return {};
        return node;
    }
    bool init() override { return engine::Node::init() && initSucceeds; }
    ~GameNode() override { --alive; }

protected:
    GameNode() { ++alive; }
};
int GameNode::alive = 0;
bool GameNode::initSucceeds = true;

class Ownership : public testing_support::FreshTest {
protected:
    void SetUp() override {
        GameNode::alive = 0;
        GameNode::initSucceeds = true;
        Counted::alive = 0;
    }
    engine::Harness harness;
};

TEST_F(Ownership, AllocHoldsTwoReferencesUntilTheFrameEndsThenTheOnlyOne) {
    auto node = GameNode::create();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->referenceCount(), 2u);
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(node.get()));
    harness.step();
    EXPECT_EQ(node->referenceCount(), 1u);
    node.reset();
    EXPECT_EQ(GameNode::alive, 0);
}

TEST_F(Ownership, AFailedSecondPhaseGivesAnEmptyPointerAndFreesTheObjectAtTheEndOfTheFrame) {
    GameNode::initSucceeds = false;
    EXPECT_FALSE(GameNode::create());
    EXPECT_EQ(GameNode::alive, 1);
    harness.step();
    EXPECT_EQ(GameNode::alive, 0);
}

TEST_F(Ownership, AnObjectWithAParentLivesUntilBothLetGo) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    harness.step();
    auto node = GameNode::create();
    scene->addChild(node.get());
    harness.step();
    // Before the step there were three references; the pool's went with the frame.
    EXPECT_EQ(node->referenceCount(), 2u); // the pointer's and the parent's
    GameNode* raw = node.get();
    node.reset();
    EXPECT_EQ(GameNode::alive, 1);
    // Reading through raw is valid here because the parent's reference keeps the node alive.
    EXPECT_EQ(raw->referenceCount(), 1u);
    raw->removeFromParent();
    harness.step();
    EXPECT_EQ(GameNode::alive, 0);
}

TEST_F(Ownership, WrapRetainsOnceAndReleasesWithTheLastCopy) {
    EXPECT_FALSE(gn_vantic_allocator<Counted>::wrap(nullptr));
    auto* raw = new Counted;
    {
        auto shared = gn_vantic_allocator<Counted>::wrap(raw);
        auto copy = shared;
        // One reference from new and one for both pointers together: copies share a control block,
        // so the count is 2 and not 3.
        EXPECT_EQ(raw->referenceCount(), 2u);
    }
    EXPECT_EQ(raw->referenceCount(), 1u);
    raw->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Ownership, AFailedWrapGivesNothingBackThatItNeverTook) {
    // Should the control block fail to allocate, the deleter runs before the reference was taken.
    auto* raw = new Counted;
    // The flag says whether a reference was taken. With false the count stays 1; with true it
    // drops to 0 and raw dangles.
    gn_detail::EngineReleaser<Counted>{false}(raw);
    EXPECT_EQ(raw->referenceCount(), 1u);
    gn_detail::EngineReleaser<Counted>{true}(raw);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Ownership, AManagedObjectDiesWithItsLastPointerWhateverTheEngineCount) {
    auto object = gn_managed_allocator<Counted>::alloc();
    object->retain();
    object->autorelease();
    object.reset();
    EXPECT_EQ(Counted::alive, 0);
    harness.step(); // the pending autorelease was forgotten with the object
}

TEST_F(Ownership, GNBaseAddsSharedAndPlainChildrenAsTheEngineDoes) {
    auto parent = GameNode::create();
    auto child = GameNode::create();
    parent->addChild(child);
    parent->addChild(GameNode::create(), 3);
    parent->addChild(engine::Node::create(), 1, 42);
    ASSERT_EQ(parent->childCount(), 3u);
    EXPECT_EQ(parent->children()[0], child.get());
    // Children stand in the order of adding, not of z: the child with z 3 comes before the one
    // with z 1.
    EXPECT_EQ(parent->children()[1]->z(), 3);
    EXPECT_EQ(parent->childByTag(42)->z(), 1);
}

struct Service : Singleton<Service> {
    explicit Service(initializer) {}
    int calls = 0;
};

template <typename T, typename = void> struct BraceMakeable : std::false_type {};
// Chosen when T{} compiles. In C++17 a class whose private constructor is merely defaulted can
// still be an aggregate, so T{} may work where is_default_constructible says no; hence both
// assertions.
template <typename T> struct BraceMakeable<T, std::void_t<decltype(T{})>> : std::true_type {};

TEST(Singleton, OneInstanceForTheProcessAndTheTagIsPrivate) {
    Service::instance().calls++;
    EXPECT_EQ(&Service::instance(), &Service::instance());
    EXPECT_EQ(Service::instance().calls, 1);
    static_assert(!std::is_default_constructible<Service::initializer>::value, "tag made outside");
    static_assert(!BraceMakeable<Service::initializer>::value, "tag made outside by aggregate initialisation");
}

} // namespace
