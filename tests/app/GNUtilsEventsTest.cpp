/*
 * Exercises the event and node helpers of GNUtils against the engine's own dispatcher, with a
 * fresh harness for each test. Most tests follow one path: a listener is added under a name, a
 * dispatch with that name runs it at once, and the returned handle decides how long it stays
 * registered. The later tests bind touch listeners to nodes and walk small node trees. Listeners
 * write to locals of the test, so a handle has to go before the variables its callback captured.
 */
#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Events : public testing_support::FreshTest {
protected:
    engine::EventDispatcher& dispatcher() { return engine::Director::shared().eventDispatcher(); }
    engine::Harness harness;
};

TEST_F(Events, AListenerHearsItsEventUntilTheLastCopyOfItsHandleGoes) {
    int heard = 0;
    void* data = nullptr;
    // The handle has to be kept: the listener lives in the dispatcher only as long as some copy of
    // it does. It is declared after heard and data, so it is also destroyed before them.
    EventListenerHandle handle =
        GNUtils::addCustomEventListenerCallWithEventCustom("CASH_AMOUNT_UPDATED", [&](engine::CustomEvent* event) {
            ++heard;
            data = event->userData();
        });
    int payload = 5;
    GNUtils::dispatchCustomEvent("CASH_AMOUNT_UPDATED", &payload);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(data, &payload);

    // Copies share one registration. Resetting the first still lets the second dispatch through
    // (heard goes from 1 to 2), while resetting the last copy removes the listener, so the third
    // dispatch leaves heard at 2.
    EventListenerHandle copy = handle;
    handle.reset();
    GNUtils::dispatchCustomEvent("CASH_AMOUNT_UPDATED");
    EXPECT_EQ(heard, 2);
    copy.reset();
    GNUtils::dispatchCustomEvent("CASH_AMOUNT_UPDATED");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(dispatcher().customListenerCount("CASH_AMOUNT_UPDATED"), 0u);
    // A name without listeners is a valid dispatch; the call only has to return.
    GNUtils::dispatchCustomEvent("NOBODY_LISTENS");
}

TEST_F(Events, ANestedDispatchRunsBeforeTheOuterGoesOn) {
    std::vector<std::string> order;
    auto outerFirst = GNUtils::addCustomEventListenerCallWithVoid("OUTER", [&] {
        order.push_back("outer 1");
        GNUtils::dispatchCustomEvent("INNER");
    });
    auto outerSecond = GNUtils::addCustomEventListenerCallWithVoid("OUTER", [&] { order.push_back("outer 2"); });
    auto inner = GNUtils::addCustomEventListenerCallWithVoid("INNER", [&] { order.push_back("inner"); });
    // Dispatch is synchronous: the first OUTER callback dispatches INNER from inside, and that
    // listener finishes before the second OUTER listener gets its turn.
    GNUtils::dispatchCustomEvent("OUTER");
    EXPECT_EQ(order, (std::vector<std::string>{"outer 1", "inner", "outer 2"}));
}

TEST_F(Events, AHandleKeepsItsListenerAliveAndRemovingOneAlreadyGoneDoesNothing) {
    int heard = 0;
    auto handle = GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [&] { ++heard; });
    engine::EventListener* listener = handle.get();
    harness.step();                            // the creation reference goes back to the pool
    EXPECT_EQ(listener->referenceCount(), 2u); // the dispatcher's and the handle's
    dispatcher().clear();                      // the engine drops every listener
    harness.step();
    EXPECT_FALSE(listener->isRegistered());
    // Only the handle's reference is left, which is what keeps the raw listener pointer readable
    // here. After the reset below it must not be used.
    EXPECT_EQ(listener->referenceCount(), 1u);
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_EQ(heard, 0);
    handle.reset(); // released, nothing removed twice
    auto again = GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [&] { ++heard; });
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_EQ(heard, 1);
}

TEST_F(Events, AListenerMayReleaseItsOwnHandleDuringTheDispatch) {
    int heard = 0;
    // Declared before the lambda so that the callback can capture it by reference and reset it.
    // The registration ends while its own callback is still running, so the second dispatch finds
    // no listener.
    EventListenerHandle self;
    self = GNUtils::addCustomEventListenerCallWithVoid("ONCE", [&] {
        ++heard;
        self.reset();
    });
    GNUtils::dispatchCustomEvent("ONCE");
    GNUtils::dispatchCustomEvent("ONCE");
    EXPECT_EQ(heard, 1);
}

TEST_F(Events, NodeListenersArePausedAndResumedForTheNodeOnly) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    harness.step();

    auto* own = engine::TouchListener::create();
    auto* childs = engine::TouchListener::create();
    auto ownHandle = GNUtils::addEventListenerWithSceneGraphPriority(own, parent);
    auto childHandle = GNUtils::addEventListenerWithSceneGraphPriority(childs, child);
    EXPECT_TRUE(own->isRegistered());
    EXPECT_EQ(own->node(), parent);

    // The switch acts on the listeners of the given node and does not go down the tree: the
    // child's listener keeps running while its parent is paused.
    GNUtils::setUserInteractionEnabled(parent, false);
    EXPECT_TRUE(own->isPaused());
    EXPECT_FALSE(childs->isPaused());
    GNUtils::setUserInteractionEnabled(parent, true);
    EXPECT_FALSE(own->isPaused());

    ownHandle.reset();
    EXPECT_FALSE(own == nullptr);
    EXPECT_TRUE(childs->isRegistered());
}

TEST_F(Events, CascadeSwitchesReachTheWholeSubtree) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    // A second, unnamed branch, read back as root->children()[1], shows that the walk covers
    // siblings as well as depth.
    root->addChild(engine::Node::create());

    GNUtils::setCascadeOpacityEnabledForAllChildren(root, true);
    GNUtils::setCascadeColorEnabledForAllChildren(root, true);
    for (engine::Node* node : {root, child, grandchild, root->children()[1]}) {
        EXPECT_TRUE(node->opacityCascades());
        EXPECT_TRUE(node->colourCascades());
    }
    // Starting at the child leaves the root untouched and reaches the grandchild. Colour is a
    // separate switch and keeps its value.
    GNUtils::setCascadeOpacityEnabledForAllChildren(child, false);
    EXPECT_TRUE(root->opacityCascades());
    EXPECT_FALSE(grandchild->opacityCascades());
    EXPECT_TRUE(grandchild->colourCascades());
    // A null root has to be accepted; the cast gives the bare nullptr a node type.
    GNUtils::setCascadeColorEnabledForAllChildren(static_cast<engine::Node*>(nullptr), true);
}

} // namespace
