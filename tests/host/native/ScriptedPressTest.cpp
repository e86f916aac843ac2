/*
 * Presses buttons in a running scene through ScriptedPress and checks which of them answered. The
 * fixture registers the frames, starts a scene and makes buttons that each add to a counter owned
 * by the test. Tests that press compare those counters; tests of ranking look nodes up with find,
 * which takes the same names. A name may carry a rank after '@', counted from the topmost node
 * down.
 */
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "host/native/ScriptedPress.h"
#include "tests/support/FreshTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// A scene of buttons that count their clicks; the script presses them by what they show.
class ScriptedPressTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        engine::FrameCache::shared().registerFrame("play.png", engine::Size(200, 80));
        engine::FrameCache::shared().registerFrame("badge.png", engine::Size(40, 40));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    engine::Button* button(const engine::Vec2& at, int& clicks, engine::Node* parent = nullptr, int z = 0) {
        engine::Button* b = engine::Button::create("play.png");
        b->setPosition(at);
        // The callback keeps a reference to the caller's counter, so the counter has to outlive
        // every click on the button.
        b->onClick([&clicks](engine::Ref*) { ++clicks; });
        (parent ? parent : scene)->addChild(b, z);
        return b;
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
};

TEST_F(ScriptedPressTest, TapsAButtonByItsFrameWithOrWithoutExtensionOrByTheTextOnIt) {
    int clicks = 0;
    engine::Button* play = button(engine::Vec2(400, 300), clicks);
    play->setTitleText("PLAY NOW");
    for (const char* name : {"play.png", "play", "PLAY NOW"}) {
        // Compared as a difference, so each name must cause exactly one click whatever the names
        // before it did.
        const int before = clicks;
        EXPECT_TRUE(ScriptedPress::press(name)) << name;
        EXPECT_EQ(clicks, before + 1) << name;
    }
    // The centre of what is named, in design points.
    const engine::Vec2 centre = ScriptedPress::centreOf(*ScriptedPress::find("play"));
    EXPECT_FLOAT_EQ(centre.x, 400);
    EXPECT_FLOAT_EQ(centre.y, 300);
}

TEST_F(ScriptedPressTest, TakesTheTopmostShownOneOnTheScreenOrTheNthFromTheTop) {
    int below = 0, above = 0, hidden = 0, away = 0;
    button(engine::Vec2(300, 300), above, nullptr, 2);
    button(engine::Vec2(700, 300), below, nullptr, 1);
    engine::Node* folded = engine::Node::create();
    folded->setVisible(false);
    scene->addChild(folded, 5);
    // The button itself is visible, but its parent is not. At z 5 it would come before both shown
    // buttons if hidden ancestors were ignored.
    button(engine::Vec2(500, 300), hidden, folded);
    // A 200-point-wide button centred at x -400 lies wholly off the screen, and its z of 9 would
    // make it first if that did not matter.
    button(engine::Vec2(-400, 300), away, nullptr, 9);

    EXPECT_TRUE(ScriptedPress::press("play"));
    // No rank means rank 1: these two presses both reach the z 2 button and the next one reaches z
    // 1, hence 2 clicks above and 1 below.
    EXPECT_TRUE(ScriptedPress::press("play@1"));
    EXPECT_TRUE(ScriptedPress::press("play@2"));
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(hidden + away, 0);

    testing_support::LogCapture log;
    EXPECT_FALSE(ScriptedPress::press("play@3"));
    EXPECT_FALSE(ScriptedPress::press("settings"));
    EXPECT_EQ(log.count("nothing pressed"), 2);
    EXPECT_TRUE(log.contains("no button \"settings\" shown"));
    EXPECT_EQ(above + below + hidden + away, 3);
}

TEST_F(ScriptedPressTest, CountsFromTheTopInDrawingOrder) {
    engine::FrameCache::shared().registerFrame("panel.png", engine::Size(300, 300));
    auto sprite = [](const char* frame, engine::Node* parent, int z) {
        engine::Sprite* s = engine::Sprite::createWithFrameName(frame);
        s->setPosition(engine::Vec2(150, 150));
        parent->addChild(s, z);
        return s;
    };
    // Drawn in this order: the lone badge, the panel's child below it, the panel, the child above it.
    engine::Sprite* lone = sprite("badge.png", scene, 0);
    engine::Sprite* panel = sprite("panel.png", scene, 0);
    engine::Sprite* over = sprite("badge.png", panel, 1);
    engine::Sprite* under = sprite("badge.png", panel, -1);
    // Ranks run backwards through the drawing order: over is drawn last and is rank 1, under is
    // rank 2 although it lies behind its own parent, and lone is rank 3.
    EXPECT_EQ(ScriptedPress::find("badge"), over);
    EXPECT_EQ(ScriptedPress::find("badge@2"), under);
    EXPECT_EQ(ScriptedPress::find("badge@3"), lone);
    EXPECT_EQ(ScriptedPress::find("badge@4"), nullptr);
    // An '@' not followed by a rank is part of the name.
    EXPECT_EQ(ScriptedPress::find("badge@"), nullptr);
    // Ranks start at 1, so 0 finds nothing although a panel is shown.
    EXPECT_EQ(ScriptedPress::find("panel@0"), nullptr);
}

} // namespace
