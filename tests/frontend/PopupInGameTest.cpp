/*
 * Puts modal alerts on a real scene and drives them with simulated taps and the back key. Each
 * test starts with a new scene running on the shared director, and alert() steps one frame after
 * asking for a popup, so the checks and taps that follow work on a scene that has had a frame.
 * What is checked is which alerts are children of the scene, which callbacks ran and in what
 * order, and what reaches listeners beneath an alert.
 */
#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "frontend/PopupInGame.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class PopupInGameTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        FreshTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    // The result is null when the tag is already on the scene; a test that goes on to use the
    // alert asserts it first.
    std::shared_ptr<PopupInGame> alert(int tag, std::function<void()> onOk) {
        auto popup = PopupInGame::showCentred("TITLE", tag, "A message", std::move(onOk));
        harness.step();
        return popup;
    }
    // Half the content size is the button's centre in its own space, measured from its corner: a
    // 200 by 80 button gives (100, 40), which toWorld turns into a point to tap.
    static Vec2 centreOf(engine::Button* button) {
        const engine::Size size = button->contentSize();
        return button->toWorld(Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    // Looks at the scene's direct children only and adds each comparison as 0 or 1.
    int alertsShown() const {
        int n = 0;
        for (engine::Node* child : scene->children()) n += child->typeName() == "PopupInGame";
        return n;
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(PopupInGameTest, OneAlertPerTagAndOkRunsOnlyTheShownOnesCallback) {
    std::vector<std::string> calls;
    auto first = alert(1009, [&] { calls.push_back("first"); });
    auto second = alert(1009, [&] { calls.push_back("second"); });
    ASSERT_TRUE(first);
    EXPECT_FALSE(second) << "the tag is on the scene already";
    auto other = alert(7, [&] { calls.push_back("other"); });
    ASSERT_TRUE(other);
    EXPECT_EQ(alertsShown(), 2);
    EXPECT_EQ(first->z(), PopupInGame::kZOrder);
    EXPECT_EQ(first->position(), Vec2(640, 360));
    EXPECT_EQ(scene->children().back(), other.get()) << "the later alert on top";

    // Both alerts are centred on the same spot, so the upper one has to go before a tap can reach
    // the lower one's button. The refused alert's callback must not show up in the list at all.
    harness.tap(centreOf(other->okButton()));
    harness.tap(centreOf(first->okButton()));
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "first"}));
    EXPECT_EQ(alertsShown(), 0);
}

// OK takes the alert off the scene before the callback runs, so the callback may show the same tag again; the alert
// itself survives its own removal (the scene held the last reference).
TEST_F(PopupInGameTest, OkRemovesTheAlertBeforeItsCallbackWhichMayShowTheTagAgain) {
    bool goneFirst = false;
    std::shared_ptr<PopupInGame> again;
    // The returned shared pointer is dropped at the end of this statement, so the plain pointer is
    // good only while the scene owns the alert. It is not used after the tap.
    PopupInGame* first = alert(5, [&] {
        goneFirst = scene->childByTag(5) == nullptr;
        again = PopupInGame::showCentred("AGAIN", 5, "Once more", [] {});
    }).get();
    harness.tap(centreOf(first->okButton()));
    harness.step();
    EXPECT_TRUE(goneFirst);
    ASSERT_TRUE(again);
    EXPECT_EQ(scene->childByTag(5), again.get());
}

// While shown the alert takes every touch and the back key: nothing under it sees them.
TEST_F(PopupInGameTest, TouchesAndTheBackKeyStopAtTheAlert) {
    int touches = 0, keys = 0;
    engine::TouchListener* touch = engine::TouchListener::create();
    // Counts first, then returns true to claim the touch, so a tap that got past the alert would
    // leave the count at 1.
    touch->began = [&](engine::Touch*, engine::Event*) { return ++touches, true; };
    auto touchHandle = GNUtils::addEventListenerWithSceneGraphPriority(touch, scene);
    engine::KeyListener* key = engine::KeyListener::create();
    key->released = [&](engine::KeyCode, engine::Event*) { ++keys; };
    auto keyHandle = GNUtils::addEventListenerWithSceneGraphPriority(key, scene);
    bool ok = false;
    auto shown = alert(3, [&] { ok = true; });
    // A point near the corner, far from the alert's centre at (640, 360), shows that touches are
    // stopped away from its button too.
    harness.tap(Vec2(20, 20));
    harness.keyBack();
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
    EXPECT_FALSE(ok) << "the back key does not close it";
    EXPECT_EQ(alertsShown(), 1);
}

} // namespace
