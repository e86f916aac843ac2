#pragma once

// The hunt's controls built on a window in a running scene, stepped frame by frame with synthetic touches.
#include "hud/Controls.h"

#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <cstdio>
#include <string>

namespace controls_test {

constexpr int kOrdinaryLevel = 2;
constexpr int kBossLevel = 209;
constexpr int kNoShootingTutorialLevel = 186;
constexpr int kSecondTutorialLevel = 187;

inline std::string str(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}
inline std::string str(const engine::Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
    return text;
}
inline engine::Vec2 centreOf(const engine::Rect& r) {
    return engine::Vec2(r.midX(), r.midY());
}

class ControlsTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        // The holders' picture shows nothing and is small, as the art's is.
        engine::FrameCache::shared().registerFrame("empty_hud.png", engine::Size(2, 2));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }
    std::shared_ptr<Controls> build(int level = kOrdinaryLevel, engine::Size size = engine::Size(1136, 640)) {
        GameState::sharedState()->currentLevelNumber = level;
        if (controls) controls->removeFromParent();
        controls = Controls::createWithScreenSize(size);
        EXPECT_TRUE(controls);
        scene->addChild(controls.get());
        return controls;
    }
    // One frame: the player's polls see what the previous frame's update computed.
    void frame() { harness.step(); }
    int pauses() const { return pausesSent; }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
    std::shared_ptr<Controls> controls;
    int pausesSent = 0;
    EventListenerHandle pauseListener =
        GNUtils::addCustomEventListenerCallWithVoid("PAUSE_BUTTON_PRESSED", [this] { ++pausesSent; });
};

} // namespace controls_test
