// The overlay over a running hunt, and its picture for a person to look at: build/pictures/debug-overlay-hunt.png.
#include "app/HardwareDetection.h"
#include "content/ZombieInfoForGameplay.h"
#include "debug/DebugScreen.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "engine/ui/Button.h"
#include "tests/gameplay/HuntFixture.h"
#include "tests/support/Pictures.h"

namespace {

// Puts the overlay into a running hunt, where the scene decides whether to create it, and pauses
// and resumes around it.
class DebugScreenHunt : public HuntTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the atlas with the overlay's frames. A fatal failure
        // here keeps the test body from running.
        HuntTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(std::string(GAME_TEST_SOURCE_DIR) +
                                                           "/tests/debug/fixtures/debug_tools.plist"));
    }
    // Both switches are needed and must be set before startHunt: the first lets the scene create
    // the overlay, the second lets the event open it.
    static void developerSwitches() {
        DebugVariables::sharedVariables()->releaseBuild = false;
        DebugVariables::sharedVariables()->debugButtonHidden = false;
    }
    // A tap on a node's centre, in window points.
    void tap(const engine::Node& node) { harness.tap(node.toWorld(engine::Vec2(node.contentSize().width * 0.5f, node.contentSize().height * 0.5f))); }
};

TEST_F(DebugScreenHunt, NoOverlayExistsWithTheShippedSwitches) {
    ASSERT_TRUE(startHunt());
    EXPECT_FALSE(scene->_debugScreen);
    EXPECT_FALSE(DebugScreen::sharedScreen());
    // With no overlay to close again, the event must not pause the hunt.
    send("DEBUG_SETTING_OPENED");
    EXPECT_FALSE(scene->_paused);
}

TEST_F(DebugScreenHunt, TheHiddenDebugButtonKeepsTheOverlayClosed) {
    // Just this one switch changes, so the overlay exists while the button stays hidden by
    // default, and the event has no effect.
    DebugVariables::sharedVariables()->releaseBuild = false;
    ASSERT_TRUE(startHunt());
    ASSERT_TRUE(scene->_debugScreen);
    EXPECT_EQ(DebugScreen::sharedScreen(), scene->_debugScreen);
    send("DEBUG_SETTING_OPENED");
    EXPECT_FALSE(scene->_debugScreen->isVisible());
    EXPECT_FALSE(scene->_paused);
}

TEST_F(DebugScreenHunt, TheDebugButtonOpensItAndAcceptResumesWithATestBoss) {
    developerSwitches();
    ASSERT_TRUE(startHunt());
    auto screen = scene->_debugScreen;
    send("DEBUG_SETTING_OPENED");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(scene->_paused);
    harness.step();

    // Counted before Accept, so the boss shows up as exactly one more zombie.
    const size_t zombies = level()._zombies.size();
    tap(*screen->_acceptButton);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(scene->_paused);
    ASSERT_EQ(level()._zombies.size(), zombies + 1);
    // Accept adds its zombie at the end of the list, so after the count check the last entry is
    // the new one.
    const auto& boss = level()._zombies.back();
    EXPECT_EQ(boss->_zombieInfo->zombieTemplate, ActorTemplates(51));
    EXPECT_TRUE(boss->_waitsForPlayer1);

    // Cancel resumes and adds nothing.
    send("DEBUG_SETTING_OPENED");
    tap(*screen->_cancelButton);
    EXPECT_FALSE(scene->_paused);
    // Still one more than at the start, which is the boss from Accept.
    EXPECT_EQ(level()._zombies.size(), zombies + 1);
}

TEST_F(DebugScreenHunt, APictureOfTheOpenOverlay) {
    developerSwitches();
    ASSERT_TRUE(startHunt());
    send("DEBUG_SETTING_OPENED");
    harness.step();
    ASSERT_TRUE(engine::writePicture(picturePath("debug-overlay-hunt"), scene));
    const engine::Image image = engine::renderPicture(scene);
    const float toPixels = static_cast<float>(image.width()) / HardwareDetection::realWinSize().width;
    auto screen = scene->_debugScreen;
    // One sample of each kind of control: a button, a slider and a check box.
    const engine::Node* shown[] = {screen->_acceptButton.get(), screen->getDebugItemWithId("DEBUG_VALUE_RATIO_1")->_control.get(),
                                   screen->getDebugItemWithId("DEBUG DRAW")->_control.get()};
    for (const engine::Node* node : shown) {
        const engine::Vec2 at = node->toWorld(engine::Vec2(node->contentSize().width * 0.5f, node->contentSize().height * 0.5f));
        EXPECT_TRUE(litNear(image, static_cast<int>(at.x * toPixels), static_cast<int>(at.y * toPixels)))
            << node->typeName();
    }
}

} // namespace
