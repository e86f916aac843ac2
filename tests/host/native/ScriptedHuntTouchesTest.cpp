#include "tests/gameplay/HuntFixture.h"

#include "app/HardwareDetection.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "host/native/ScriptedHuntTouches.h"

namespace {

class HuntScript : public HuntTest {
protected:
    static void touch(int phase, int id, const engine::Vec2& design) {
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
    scene->_player->updateMovingDirectionInstantlyToRight(true);
    const engine::Vec2 player = screenOf(*scene->_player);
    const engine::Vec2 target = player + engine::Vec2(-150, 150);
    const float w = HardwareDetection::realWinSize().width;
    ASSERT_GT(target.x, w / 4);
    ASSERT_LT(target.x, w * 3 / 4);
    touch(ScriptedHuntTouches::Down, 1, target);
    touch(ScriptedHuntTouches::Up, 1, target);
    harness.step();
    EXPECT_FALSE(scene->_player->_facingRight);
    EXPECT_TRUE(controls()._shootButtonHeld);
    EXPECT_NEAR(controls().getGunAngle(), 45, 0.5f);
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
    // The button stays down long enough for the controls to see it, and the bait lands in the level.
    EXPECT_TRUE(controls()._baitHeld);
    harness.stepFrames(ScriptedHuntTouches::kBaitHoldFrames + 1);
    EXPECT_FALSE(controls()._baitHeld);
    EXPECT_EQ(level()._baits.size(), 1u);
}

// A script's own helpers: a shot at the free zombie nearest the player once one is out and within reach, and a
// walk under the ship's hook.
TEST_F(HuntScript, AScriptShootsTheNearestFreeZombieAndWalksUnderTheHook) {
    start();
    ScriptedHuntTouches::shootAtNearestZombie(1);
    harness.step();
    EXPECT_FALSE(controls()._shootButtonHeld) << "no zombie out yet";
    const engine::Vec2 at = scene->_player->position();
    auto far = scene->addZombieWithCoords(at + engine::Vec2(-300, 0),
                                          ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    auto near = scene->addZombieWithCoords(at + engine::Vec2(200, 0),
                                           ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    ASSERT_TRUE(far && near);
    scene->_player->updateMovingDirectionInstantlyToRight(false);
    ScriptedHuntTouches::shootAtNearestZombie(1);
    harness.step();
    EXPECT_TRUE(controls()._shootButtonHeld);
    EXPECT_TRUE(scene->_player->_facingRight) << "turned to the nearer one";
    harness.stepFrames(ScriptedHuntTouches::kShotHoldFrames + 1);

    // The hook hangs from the ship over the player: with the player 400 px to its left the walk goes right.
    scene->_player->teleportToPosition(scene->_player->position() - engine::Vec2(400, 0));
    harness.step();
    ScriptedHuntTouches::walkUnderHook(600);
    harness.step();
    EXPECT_TRUE(controls()._rightHeld);
    EXPECT_FALSE(controls()._leftHeld);
    ScriptedHuntTouches::walkUnderHook(1);
    harness.stepFrames(2);
    EXPECT_FALSE(controls()._rightHeld) << "the walk ends with its frames";

    // A walk to a place of the level: towards it, and none when the player stands there.
    const float x = scene->_player->position().x;
    ScriptedHuntTouches::walkTo(x - 300, 600);
    harness.step();
    EXPECT_TRUE(controls()._leftHeld);
    ScriptedHuntTouches::walkTo(scene->_player->position().x + 5, 600);
    harness.stepFrames(2);
    EXPECT_FALSE(controls()._leftHeld || controls()._rightHeld) << "already there";
}

// A scripted shot waits, for at most its frames, until a zombie is within reach; one still rising from its hole is
// aimed at where it will stand, not at the hole.
TEST_F(HuntScript, AScriptedShotWaitsForAZombieWithinReachAndMeetsARisingOneWhereItWillStand) {
    start();
    const engine::Vec2 at = scene->_player->position();
    scene->_player->updateMovingDirectionInstantlyToRight(true);
    auto zombie = scene->addZombieWithCoords(at + engine::Vec2(ScriptedHuntTouches::kShotReachPoints + 100, 0),
                                             ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    ASSERT_TRUE(zombie);
    zombie->_zombieTickEnabled = false;
    ScriptedHuntTouches::shootAtNearestZombie(30);
    harness.stepFrames(3);
    EXPECT_FALSE(controls()._shootButtonHeld) << "out of reach";
    // Rising out of a hole level with the player, its body still below the ground.
    zombie->_isSpawning = true;
    zombie->_spawnPosition = engine::Vec2(at.x + ScriptedHuntTouches::kShotReachPoints - 50, at.y);
    zombie->teleportToPosition(zombie->_spawnPosition - engine::Vec2(0, 40));
    harness.stepFrames(2);
    EXPECT_TRUE(controls()._shootButtonHeld);
    EXPECT_GT(controls().getGunAngle(), 5) << "above the hole";
    harness.stepFrames(ScriptedHuntTouches::kShotHoldFrames + 1);
    zombie->_isSpawning = false;

    // A wait that runs out fires nothing later.
    zombie->teleportToPosition(at + engine::Vec2(ScriptedHuntTouches::kShotReachPoints + 100, 0));
    harness.step();
    ScriptedHuntTouches::shootAtNearestZombie(2);
    harness.stepFrames(3);
    zombie->teleportToPosition(at + engine::Vec2(100, 0));
    harness.stepFrames(3);
    EXPECT_FALSE(controls()._shootButtonHeld);
}

TEST_F(HuntScript, AScriptedJumpHoldsTheJumpButtonForAFullJump) {
    start();
    ScriptedHuntTouches::jump();
    harness.step();
    EXPECT_TRUE(controls()._jumpHeld);
    harness.stepFrames(ScriptedHuntTouches::kJumpHoldFrames);
    EXPECT_FALSE(controls()._jumpHeld);
}

// A tutorial's talk or a popup over the hunt takes the finger a player would put on it: while the controls take no
// input a tap reaches the engine as it is, and a finger that went down so stays the engine's until it lifts.
TEST_F(HuntScript, WhileTheControlsTakeNoInputTouchesReachTheEngineAsTheyAre) {
    start();
    int began = 0, ended = 0;
    auto* listener = engine::MultiTouchListener::create();
    listener->began = [&](const std::vector<engine::Touch*>& touches, engine::Event*) {
        began += static_cast<int>(touches.size());
    };
    listener->ended = [&](const std::vector<engine::Touch*>& touches, engine::Event*) {
        ended += static_cast<int>(touches.size());
    };
    engine::Director::shared().eventDispatcher().addNodeListener(listener, scene);
    const engine::Vec2 away = screenOf(*scene->_player) + engine::Vec2(150, 100);
    controls()._controlsEnabled = false;
    touch(ScriptedHuntTouches::Down, 1, away);
    controls()._controlsEnabled = true;
    touch(ScriptedHuntTouches::Up, 1, away);
    harness.step();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(controls()._shootButtonHeld) << "no shot";

    touch(ScriptedHuntTouches::Down, 2, away);
    touch(ScriptedHuntTouches::Up, 2, away);
    harness.step();
    EXPECT_TRUE(controls()._shootButtonHeld) << "the controls take it again";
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
    EXPECT_EQ(began, 1);
}
