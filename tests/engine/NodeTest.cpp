/*
 * Checks the scene tree: drawing order, transforms and their cache, bounds, cascading opacity and
 * colour, rejected tree changes, and the enter and exit hooks. The fixture starts an empty scene
 * and steps once, so nodes added later join a running tree and their hooks fire during addChild
 * itself. Geometry is read directly from the nodes, while drawing and timers need harness.step().
 * Nodes come autoreleased, so one that has to survive a frame outside the tree must be retained
 * first.
 */
#include "engine/nodes/Node.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::Harness;
using engine::Node;
using engine::Size;
using engine::Vec2;

struct NodeTest : ::testing::Test {
    void SetUp() override {
        scene = engine::Scene::create();
        Director::shared().start(scene);
        harness.step();
    }
    Harness harness;
    engine::Scene* scene = nullptr;
};

// Records its name when drawn.
struct Drawn : Node {
    // Shared by all Drawn nodes. It must point at a live vector before any frame that draws one.
    static std::vector<std::string>* out;
    void draw(engine::Renderer&, const engine::Mat4&, uint32_t) override { out->push_back(name()); }
};
std::vector<std::string>* Drawn::out = nullptr;

// The returned node is held only by the pool, so it must be added to a parent before the frame
// ends.
Drawn* drawn(const char* name) {
    auto* node = new Drawn();
    node->setName(name);
    node->autorelease();
    return node;
}

// Allows for rounding in sines, cosines and inverse matrices, so it suits coordinates of everyday
// size, not very large ones.
void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(NodeTest, VisitOrderFollowsZThenArrival) {
    std::vector<std::string> order;
    Drawn::out = &order;
    Drawn* root = drawn("root");
    scene->addChild(root);
    root->addChild(drawn("a0"), 0);
    root->addChild(drawn("neg"), -1);
    root->addChild(drawn("b0"), 0);
    root->addChild(drawn("top"), 5);
    Drawn* hidden = drawn("hidden");
    hidden->addChild(drawn("hidden-child"));
    hidden->setVisible(false);
    root->addChild(hidden, 1);
    root->addChild(drawn("c0"), 0);
    // Exactly one frame is run, since each further one would append the same names again.
    harness.step();
    // Children with negative z come before their parent's own drawing and the others after it.
    // Equal z keeps the order of arrival, and an invisible node hides its whole subtree.
    EXPECT_EQ(order, (std::vector<std::string>{"neg", "root", "a0", "b0", "c0", "top"}));

    // A new z gives a new arrival; the same z through setZ changes nothing.
    order.clear();
    root->setChildZ(root->childByName("a0"), 0);
    root->childByName("b0")->setZ(0);
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"neg", "root", "b0", "c0", "a0", "top"}));
    EXPECT_EQ(root->children().front()->name(), "a0") << "children() keeps the order of addition";
}

TEST_F(NodeTest, TransformTable) {
    struct Case {
        const char* name;
        Vec2 position, anchor;
        Size size;
        float rotation, scaleX, scaleY, skewX, skewY;
        Vec2 local, world;
    };
    // The scene adds no transform of its own, so world here means the node's own transform. For
    // "anchor centre" the anchor lies 20 right and 10 up from the corner, so the corner lands at
    // (80, 90). For "mirrored" the anchor is 10 in, and flipping about x = 50 puts local 0 at 50 +
    // 10 = 60.
    const Case cases[] = {
        {"translate", {10, 20}, {0, 0}, {0, 0}, 0, 1, 1, 0, 0, {1, 1}, {11, 21}},
        {"anchor centre", {100, 100}, {0.5f, 0.5f}, {40, 20}, 0, 1, 1, 0, 0, {0, 0}, {80, 90}},
        {"clockwise 90", {0, 0}, {0, 0}, {0, 0}, 90, 1, 1, 0, 0, {1, 0}, {0, -1}},
        {"mirrored", {50, 0}, {0.5f, 0}, {20, 10}, 0, -1, 1, 0, 0, {0, 0}, {60, 0}},
        {"scale 2, 3", {0, 0}, {0, 0}, {0, 0}, 0, 2, 3, 0, 0, {1, 1}, {2, 3}},
        {"skew x 45", {0, 0}, {0, 0}, {0, 0}, 0, 1, 1, 45, 0, {0, 2}, {2, 2}},
        {"skew y 45", {0, 0}, {0, 0}, {0, 0}, 0, 1, 1, 0, 45, {3, 0}, {3, 3}},
        {"all at once", {5, -5}, {0.25f, 0.75f}, {8, 4}, 30, -1.5f, 0.5f, 10, -20, {1, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        node->setSkewX(c.skewX);
        node->setSkewY(c.skewY);
        Vec2 world = node->toWorld(c.local);
        // The combined row has only a placeholder for its world point, so it is checked through
        // the round trips and the composition below.
        if (std::string(c.name) != "all at once") expectNear(world, c.world, c.name);
        expectNear(node->toLocal(world), c.local, std::string(c.name) + " round trip");
        // The same through a transformed parent.
        Node* parent = Node::create();
        scene->addChild(parent);
        parent->setPosition(7, 3);
        parent->setRotation(-45);
        parent->setScale(-2, 1);
        // Held by hand while it has no parent. It must leave the scene first, because adding a
        // node that already has a parent is refused.
        node->retain();
        node->removeFromParent(false);
        parent->addChild(node);
        node->release();
        expectNear(node->toLocal(node->toWorld(c.local)), c.local, std::string(c.name) + " nested round trip");
        // A round trip alone would pass if both directions were wrong in the same way. This ties
        // toWorld to the node's own matrix followed by the parent's transform.
        expectNear(node->toWorld(c.local), parent->toWorld(node->localToParent().transformPoint(c.local)),
                   std::string(c.name) + " nested composition");
    }
}

// The cached transform (and the cosine and sine kept with it) follows every change, including a return to an
// earlier turn and values set again unchanged: after each step it equals the transform of a node made afresh.
TEST_F(NodeTest, TheCachedTransformFollowsEachChangeOfGeometry) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.25f));
    // The steps add up on one node, so their order matters: "turned back" returns to 30 after 45,
    // which would expose a sine and cosine still kept from the turn before.
    const struct {
        const char* what;
        void (*change)(Node&);
    } steps[] = {
        {"turned", [](Node& n) { n.setRotation(30); }},
        {"moved, same turn", [](Node& n) { n.setPosition(5, 7); }},
        {"turned again", [](Node& n) { n.setRotation(45); }},
        {"turned back", [](Node& n) { n.setRotation(30); }},
        {"same turn set again", [](Node& n) { n.setRotation(30); }},
        {"scaled", [](Node& n) { n.setScale(2, -1); }},
        {"same scale set again", [](Node& n) { n.setScale(2, -1); }},
        {"scaled along x only", [](Node& n) { n.setScaleX(3); }},
        {"skewed", [](Node& n) { n.setSkewX(10); }},
        {"same skew set again", [](Node& n) { n.setSkewX(10); }},
        {"skewed along y", [](Node& n) { n.setSkewY(-5); }},
        {"turned straight", [](Node& n) { n.setRotation(0); }},
        {"turned to the same angle as before", [](Node& n) { n.setRotation(45); }},
    };
    for (const auto& step : steps) {
        node->localToParent(); // the cache is filled before each change
        step.change(*node);
        // Never added to the scene, which is fine because localToParent() does not depend on a
        // parent. Copying every geometry value through the getters also checks that they report
        // what was set.
        Node* fresh = Node::create();
        fresh->setContentSize(node->contentSize());
        fresh->setAnchorPoint(node->anchorPoint());
        fresh->setPosition(node->position());
        fresh->setRotation(node->rotation());
        fresh->setScale(node->scaleX(), node->scaleY());
        fresh->setSkewX(node->skewX());
        fresh->setSkewY(node->skewY());
        // Compared exactly, without a tolerance: the cached path has to give the very same numbers
        // as a first computation.
        EXPECT_EQ(node->localToParent(), fresh->localToParent()) << step.what;
    }
}

TEST_F(NodeTest, SceneAndLayerArePlacedByTheirLowerLeftCorner) {
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 200, 100);
    scene->addChild(layer);
    layer->setPosition(10, 10);
    // If an anchor at the centre were applied, this corner would land at (10 - 100, 10 - 50) =
    // (-90, -40).
    expectNear(layer->toWorld({0, 0}), {10, 10}, "layer corner");
    EXPECT_EQ(layer->opacity(), 128);
    expectNear(scene->toWorld({3, 4}), {3, 4}, "scene is the world");
    EXPECT_EQ(scene->contentSize(), Director::shared().windowSize());
}

TEST_F(NodeTest, BoundsIncludeVisibleChildren) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setContentSize({10, 10});
    node->setPosition(100, 100);
    node->setScale(2);
    Node* child = Node::create();
    child->setContentSize({5, 5});
    child->setPosition(20, 0);
    node->addChild(child);
    Node* hidden = Node::create();
    hidden->setContentSize({500, 500});
    hidden->setVisible(false);
    node->addChild(hidden);
    // The node's own box, 10 by 10 doubled by its scale; children do not count here.
    EXPECT_EQ(node->boundsInParent(), engine::Rect(100, 100, 20, 20));
    // The child's box starts at 100 + 20 x 2 = 140 and is 5 x 2 = 10 wide, so the union runs from
    // 100 to 150. Its height of 10 stays within the parent's 20. The hidden child would have
    // stretched the box to 1000.
    EXPECT_EQ(engine::boundingBoxWithChildren(node), engine::Rect(100, 100, 50, 20));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenTheParentCascades) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // The parent's opacity has no effect yet, because cascading is off until it is asked for.
    EXPECT_EQ(child->displayedOpacity(), 128);
    parent->setOpacityCascades(true);
    // The two opacities multiply as fractions of 255: 128 x 128 / 255 is about 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    parent->setColourCascades(true);
    parent->setColour({255, 0, 128});
    EXPECT_EQ(child->displayedColour(), engine::Color3B(255, 0, 128));
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->displayedOpacity(), 128) << "a child added later takes the cascade";
    parent->setOpacityCascades(false);
    // The child's own opacity was never overwritten by the cascade, so it shows again as soon as
    // the cascade ends.
    EXPECT_EQ(child->displayedOpacity(), 128);
}

TEST_F(NodeTest, BadTreeOperationsAreLoggedAndIgnored) {
    testing_support::LogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Node* child = Node::create();
    a->addChild(child);
    a->addChild(child);         // twice
    b->addChild(child);         // to a second parent
    child->addChild(a);         // a cycle
    a->addChild(a);             // itself
    a->addChild(nullptr);       // nothing
    b->removeChild(child);      // not its child
    b->setChildZ(child, 3);     // not its child
    b->removeChildByTag(12345); // no such tag
    EXPECT_EQ(child->parent(), a);
    EXPECT_EQ(a->childCount(), 1u);
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(a->parent(), scene);
    // One reference from the pool and one from its parent: the refused additions must not leave an
    // extra one behind.
    EXPECT_EQ(child->referenceCount(), 2u);
    // One message for each of the eight refused calls above.
    EXPECT_GE(capture.count("ignored"), 8);
    // Runs a whole frame over the tree; had the cycle been accepted, walking it would not end.
    harness.step();
}

// Logs after calling the base hook, which passes the event on to the children first. That is why a
// child's entry comes before its parent's in the expected lists.
struct Lifecycle : Node {
    // Points at a vector local to the test, so it must be set before the node enters the tree, and
    // the node must leave before the vector goes.
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
        Node::onEnter();
        log->push_back(name() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log->push_back(name() + ".finish");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        log->push_back(name() + ".exitStart");
    }
    void onExit() override {
        Node::onExit();
        log->push_back(name() + ".exit");
    }
};

TEST_F(NodeTest, EnterAndExitPropagateAndPauseWhileOffTheTree) {
    std::vector<std::string> log;
    auto make = [&](const char* name) {
        auto* node = new Lifecycle();
        node->log = &log;
        node->setName(name);
        node->autorelease();
        return node;
    };
    Lifecycle* parent = make("parent");
    // The parent is not in the scene yet, so adding the child logs nothing.
    parent->addChild(make("child"));
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"child.enter", "parent.enter", "child.finish", "parent.finish"}));
    EXPECT_TRUE(parent->children()[0]->inRunningScene());

    Node* child = parent->children()[0];
    int ticks = 0;
    child->every("t", 0, [&](float) { ++ticks; });
    log.clear();
    // Keeps the parent alive through the two frames it spends outside the tree, where neither the
    // scene nor the pool holds it any longer.
    parent->retain();
    // Passing false skips the cleanup, so the child's timer is kept and only stops while the node
    // is out of the tree.
    parent->removeFromParent(false);
    EXPECT_EQ(log, (std::vector<std::string>{"child.exitStart", "parent.exitStart", "child.exit", "parent.exit"}));
    EXPECT_FALSE(child->inRunningScene());
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 0);
    scene->addChild(parent);
    parent->release();
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 2) << "kept without cleanup and resumed on re-entry";

    // A node paused by the game stays paused across exit and re-entry.
    child->pause();
    parent->retain();
    parent->removeFromParent(false);
    scene->addChild(parent);
    parent->release();
    harness.stepFrames(2);
    EXPECT_EQ(ticks, 2);
    child->resume();
    harness.step();
    EXPECT_EQ(ticks, 3);
    parent->removeFromParent(); // before the log goes
    harness.step();
}

} // namespace
