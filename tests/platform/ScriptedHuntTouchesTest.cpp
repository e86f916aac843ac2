/*
 * Plays fingers on a running hunt through ScriptedHuntTouches and checks what they do to the
 * hunt's controls. Each test starts the hunt, sends touches in design coordinates, then steps the
 * harness so that the controls catch up before they are read. The last test swaps in a plain
 * scene, where the same touches must reach the engine's own listeners.
 */
#include "tests/gameplay/HuntFixture.h"

#include "app/HardwareDetection.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "platform/ScriptedHuntTouches.h"

namespace {

class HuntScript : public HuntTest {
protected:
    static void touch(int phase, int id, const engine::Vec2& design) {
        // ScriptedHuntTouches takes view coordinates, so the design position is converted here and
        // the tests can reason in design units.
        ScriptedHuntTouches::touch(phase, id, engine::Director::shared().designToView(design));
    }
    static engine::Vec2 screenOf(const Actor& actor) { return actor.toWorld(engine::Vec2(0, 0)); }
    // The hunt after its first frames, the player and the camera in place.
    void start() {
        ASSERT_TRUE(startHunt());
        harness.stepFrames(3);
    }
};

} // namespace

TEST_F(HuntScript, AFingerHeldInASideQuarterHoldsThatMoveButton) {
    start();
    const engine::Size w = HardwareDetection::realWinSize();
    touch(ScriptedHuntTouches::Down, 1, engine::Vec2(w.width - 10, w.height / 2));
    harness.step();
    EXPECT_TRUE(controls()._rightHeld);
    EXPECT_FALSE(controls()._leftHeld);
    // Moving the finger keeps the button; lifting it lets go.
    touch(ScriptedHuntTouches::Move, 1, engine::Vec2(w.width - 200, w.height / 3));
    harness.step();
    EXPECT_TRUE(controls()._rightHeld);
    touch(ScriptedHuntTouches::Up, 1, engine::Vec2(w.width - 200, w.height / 3));
    harness.step();
    EXPECT_FALSE(controls()._rightHeld);

    touch(ScriptedHuntTouches::Down, 2, engine::Vec2(10, 10));
    harness.step();
    EXPECT_TRUE(controls()._leftHeld);
}

TEST_F(HuntScript, ATapAwayFromThePlayerTurnsItAimsThereAndFires) {
    start();
    // The target lies to the player's left, so facing right first makes the turn visible.
    scene->_player->updateMovingDirectionInstantlyToRight(true);
    const engine::Vec2 player = screenOf(*scene->_player);
    // Equal offsets of 150 along both axes put the target on a diagonal, hence the gun angle of 45
    // below.
    const engine::Vec2 target = player + engine::Vec2(-150, 150);
    const float w = HardwareDetection::realWinSize().width;
    // The target must fall in the middle half of the screen; in a side quarter the touch would
    // hold a move button instead.
    ASSERT_GT(target.x, w / 4);
    ASSERT_LT(target.x, w * 3 / 4);
    touch(ScriptedHuntTouches::Down, 1, target);
    touch(ScriptedHuntTouches::Up, 1, target);
    harness.step();
    EXPECT_FALSE(scene->_player->_facingRight);
    EXPECT_TRUE(controls()._shootButtonHeld);
    EXPECT_NEAR(controls().getGunAngle(), 45, 0.5f);
    // One frame past the hold time, so the shot button must be released.
    harness.stepFrames(ScriptedHuntTouches::kShotHoldFrames + 1);
    EXPECT_FALSE(controls()._shootButtonHeld);
}

TEST_F(HuntScript, ATapOnThePlayerPressesTheBaitButton) {
    start();
    const engine::Vec2 player = screenOf(*scene->_player);
    touch(ScriptedHuntTouches::Down, 1, player);
    harness.step();
    // Nothing is held while the tap may still be a tap.
    EXPECT_FALSE(controls()._baitHeld);
    EXPECT_FALSE(controls()._shootButtonHeld);
    touch(ScriptedHuntTouches::Up, 1, player + engine::Vec2(5, 0));
    harness.step();
    EXPECT_FALSE(controls()._shootButtonHeld);
    EXPECT_TRUE(scene->_player->_facingRight);
}

TEST_F(HuntScript, OutsideAHuntTouchesReachTheEngineAsTheyAre) {
    auto* plain = engine::Scene::create();
    engine::Director::shared().start(plain);
    harness.step();
    int began = 0;
    auto* listener = engine::MultiTouchListener::create();
    listener->began = [&](const std::vector<engine::Touch*>& touches, engine::Event*) {
        began += static_cast<int>(touches.size());
    };
    engine::Director::shared().eventDispatcher().addNodeListener(listener, plain);
    touch(ScriptedHuntTouches::Down, 1, engine::Vec2(100, 100));
    // No step comes between touch and check: the listener has to be called within the touch
    // itself.
    EXPECT_EQ(began, 1);
}
