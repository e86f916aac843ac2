/*
 * Tests the camera at two levels: alone in an empty scene, where borders, easing, zoom and screen
 * tests can be checked against fixed numbers, and inside a started hunt, where the scene chooses
 * what to look at. The hunt tests mostly call calculateCameraPosition directly, so one call is one
 * frame's decision on the aim, the watched target and the blend between them. Camera positions are
 * negated level coordinates: a larger x shows more of the level's left.
 */
#include "HuntFixture.h"

#include "actors/Bait.h"
#include "app/FPSManager.h"
#include "app/HardwareDetection.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/nodes/Scene.h"
#include "hud/GameLayer.h"
#include "levels/Catch_swamp.h"

#include <cmath>
#include <utility>

namespace {

class HuntCamera : public HuntTest {
protected:
    // A camera alone in a running scene, over a level from (-2000, -500) to (2000, 1500), zoom 1.
    std::shared_ptr<CameraHelper> camera() {
        auto* holder = engine::Scene::create();
        engine::Director::shared().start(holder);
        auto made = CameraHelper::create();
        holder->addChild(made.get());
        made->setBorders(engine::Vec2(-2000, -500), engine::Vec2(2000, 1500));
        // The bounds are worked out in the camera's update, so one frame has to run before a test
        // can rely on the borders.
        harness.step();
        return made;
    }
    // Frames at a frame rate until the frame-time filter reports its ratio.
    void runAt(int fps) {
        harness.stepFrames(90, 1.0f / fps);
        ASSERT_NEAR(FPSManager::sharedManager()->FPSRatio(), 60.0f / fps, 1e-3f);
    }
    static engine::Size window() { return HardwareDetection::realWinSize(); }
};

} // namespace

TEST_F(HuntCamera, EasesTowardsItsAimHalfAsFastVerticallyAndFasterAtLowFrameRates) {
    struct Case {
        int fps;
        float k; // the position smoothing factor
    };
    // At 30 fps the factor is 0.5 * 0.316 + 0.05 = 0.208, so a gap of 100 closes by 20.8 across
    // and 10.4 up or down in one frame; at 60 fps by 10 and 5.
    for (const Case& c : {Case{60, 0.1f}, Case{30, 0.5f * std::sqrt(0.1f) + 0.05f}}) {
        auto cam = camera();
        runAt(c.fps);
        // Placed only after runAt, whose 90 frames would already have moved the camera.
        cam->setPosition(-500, -500);
        cam->_basePoint = engine::Vec2(-600, -600);
        harness.step(1.0f / c.fps);
        EXPECT_NEAR(cam->position().x, -500 - 100 * c.k, 0.01f) << c.fps;
        EXPECT_NEAR(cam->position().y, -500 - 50 * c.k, 0.01f) << c.fps;
    }
}

TEST_F(HuntCamera, NeverShowsBeyondTheBordersAndTheShortRightKeepsOffTheRightEnd) {
    auto cam = camera();
    const engine::Size w = window();
    cam->_basePoint = engine::Vec2(5000, 5000);
    // The vertical easing keeps 95 % of the gap each frame, so 400 frames leave nothing measurable
    // of it.
    harness.stepFrames(400);
    // Resting on the left and bottom borders: the level's corner at the screen's lower left.
    EXPECT_NEAR(cam->position().x, 2000, 0.5f);
    EXPECT_NEAR(cam->position().y, 500, 0.5f);
    EXPECT_NEAR(cam->getCameraRect().minX(), -2000, 0.5f);

    cam->_basePoint = engine::Vec2(-9000, -9000);
    harness.stepFrames(400);
    // The level's right end, x = 2000, now lies on the screen's right edge: position + 2000 =
    // width.
    EXPECT_NEAR(cam->position().x, -2000 + w.width, 0.5f);
    EXPECT_NEAR(cam->position().y, -1500 + w.height, 0.5f);
    cam->_shortRight = true;
    harness.stepFrames(200);
    // Stopping 75 earlier puts level x = 1925 on the screen's right edge at zoom 1.
    EXPECT_NEAR(cam->position().x, -2000 + w.width + 75, 0.5f);
}

TEST_F(HuntCamera, AZoomChangeMovesTheBoundsOnTheNextUpdateOnly) {
    auto cam = camera();
    harness.step();
    const float before = cam->_minX;
    cam->setScale(2);
    EXPECT_EQ(cam->_minX, before);
    harness.step();
    // The borders scale with the zoom but the screen width does not: -2000 + width becomes -4000 +
    // width.
    EXPECT_FLOAT_EQ(cam->_minX, -2000 * 2 + window().width);
    EXPECT_FLOAT_EQ(cam->_maxX, 2000 * 2);
    // The zoom tween runs half a second under its tag.
    cam->updateTargetScale(0.5f);
    ASSERT_TRUE(cam->actionByTag(CameraHelper::kZoomTweenTag));
    // At 60 fps 32 frames are 0.53 s, just past the tween's end.
    harness.stepFrames(32);
    EXPECT_FLOAT_EQ(cam->scale(), 0.5f);
}

TEST_F(HuntCamera, ScreenTestsScaleThePointAndGrowByTheMargin) {
    auto cam = camera();
    const engine::Size w = window();
    // At zoom 1 this shows level x from 1000 to 1000 + width.
    cam->setPosition(-1000, -200);
    EXPECT_TRUE(cam->isPointOnScreen(engine::Vec2(1000 + w.width / 2, 200 + w.height / 2)));
    EXPECT_FALSE(cam->isPointOnScreen(engine::Vec2(1000 + w.width + 10, 300)));
    // The point lies exactly on the widened edge, which still counts as on screen.
    EXPECT_TRUE(cam->isPointOnScreen(engine::Vec2(1000 + w.width + 10, 300), 10));
    // Spans x 900 to 1001, one unit inside the left edge; the next one ends at 999 and stays
    // outside.
    EXPECT_TRUE(cam->isRectangleOnScreen(engine::Rect(900, 300, 101, 10)));
    EXPECT_FALSE(cam->isRectangleOnScreen(engine::Rect(900, 300, 99, 10)));
}

TEST_F(HuntCamera, ABossLevelZoomsOutAndHidesTheLevelsStart) {
    ASSERT_TRUE(startHunt(LevelNumberBossBeach));
    const float z = HardwareDetection::contentScale() * 0.8f;
    EXPECT_FLOAT_EQ(scene->_cameraHelper->scale(), z);
    EXPECT_FLOAT_EQ(scene->_gameLayer->scale(), z);
    EXPECT_FLOAT_EQ(scene->_cameraHelper->_targetScale, z);
    // The step would aim again every frame.
    scene->_paused = true;
    // An aim this far to the positive side pushes the camera against its left stop, which here
    // lies 1500 past the level's left border.
    scene->_cameraHelper->_basePoint = engine::Vec2(1e6f, 0);
    harness.stepFrames(400);
    EXPECT_NEAR(scene->_cameraHelper->getCameraRect().minX(), level().leftBottomBorder().x + 1500, 1);
}

TEST_F(HuntCamera, TheViewRestsOnThePlayerWithTheLookAheadWhenNothingIsWatched) {
    ASSERT_TRUE(startHunt());
    auto& player = *scene->_player;
    level()._cameraFollowsMainCharacter = true;
    scene->_cameraBlendRatio = 0.5f;
    // v falls by 0.02 a frame.
    scene->calculateCameraPosition(true, false);
    EXPECT_NEAR(scene->_cameraBlendRatio, 0.48f, 1e-5f);
    // With no blend left the aim is the player's alone, so it can be compared with the plain
    // formula.
    scene->_cameraBlendRatio = 0;
    const engine::Vec2 aim = scene->calculateCameraPosition(true, false);
    const float s = scene->_cameraHelper->scale();
    const engine::Size w = window();
    const engine::Vec2 p = player.position();
    // The aim is the view's lower left corner in scaled coordinates. With width 1000, scale 0.5
    // and the player at 2000 it is 0.5 * (2000 - 1000) = 500, which centres the player; vertically
    // the player sits 55 % up the screen.
    EXPECT_NEAR(aim.x, s * (p.x - w.width / s * 0.5f), 0.01f);
    EXPECT_NEAR(aim.y, s * (p.y - player.spriteOffsetY() - w.height / s * 0.55f), 0.01f);
    EXPECT_EQ(scene->_cameraHelper->_lookOffsetTarget, engine::Vec2(player._facingRight ? -180.0f : 180.0f, 0));
}

TEST_F(HuntCamera, AZombieAheadIsWatchedAndOneBehindOnlyUntilOneAheadIsFound) {
    ASSERT_TRUE(startHunt());
    level()._cameraFollowsMainCharacter = true;
    auto& player = *scene->_player;
    // Fixes which side counts as ahead, so that the offsets below have a known meaning.
    player.updateMovingDirectionInstantlyToRight(true);
    const engine::Vec2 p = player.position();
    auto zombieAt = [&](float dx) {
        CatchLevel::ZombieSpawnInfo info;
        info.position = p + engine::Vec2(dx, 0);
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        send("EVENT_ZOMBIE_SPAWNED", &info);
        return level()._zombies.back();
    };
    // Only a near zombie behind: it is watched.
    zombieAt(-100);
    scene->_secondaryCameraTarget = p;
    scene->calculateCameraPosition(true, false);
    EXPECT_LT(scene->_secondaryCameraTarget.x, p.x);
    EXPECT_GT(scene->_cameraBlendRatio, 0);

    // A farther one ahead wins once the scan has seen it, and the one behind is no longer considered.
    zombieAt(600);
    // Puts the new zombie at the front of the list, so the scan meets it before the one behind,
    // which is nearer (100 against 600) and must still lose.
    std::swap(level()._zombies.front(), level()._zombies.back());
    scene->_secondaryCameraTarget = p;
    scene->calculateCameraPosition(true, false);
    EXPECT_GT(scene->_secondaryCameraTarget.x, p.x);
}

TEST_F(HuntCamera, ALevelWithTheTutorialCameraNeverBlendsTowardAWatchedZombie) {
    ASSERT_TRUE(startHunt());
    level()._cameraFollowsMainCharacter = true;
    level()._levelInfo->tutorialCamera = true;
    CatchLevel::ZombieSpawnInfo info;
    info.position = scene->_player->position() + engine::Vec2(100, 0);
    info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    send("EVENT_ZOMBIE_SPAWNED", &info);
    // Starting between the ends lets the ratio move either way: a watched zombie would raise it,
    // and here it falls as if none were there.
    scene->_cameraBlendRatio = 0.5f;
    scene->calculateCameraPosition(true, false);
    EXPECT_NEAR(scene->_cameraBlendRatio, 0.48f, 1e-5f);
}

TEST_F(HuntCamera, UnderBaitFocusTheSwampsOwnFlagTurnsTheViewToTheFirstBaitAtOnce) {
    ASSERT_TRUE(startHunt());
    auto* swamp = dynamic_cast<Catch_swamp*>(&level());
    ASSERT_TRUE(swamp);
    level()._cameraFollowsMainCharacter = true;
    GameState::sharedState()->baitFocus = true;
    auto bait = Bait::create();
    const engine::Vec2 lying = scene->_player->position() + engine::Vec2(300, 40);
    bait->setPosition(lying);
    level()._baits.push_back(bait);
    for (bool own : {false, true}) {
        swamp->_baitFocus = own;
        // Both passes start from the same wait and target, so only the swamp's flag can make the
        // difference.
        scene->_baitWaitFrames = 0;
        scene->_secondaryCameraTarget = engine::Vec2(0, 0);
        scene->calculateCameraPosition(true, false);
        // Without the swamp's flag the view waits for the bait gun to be ready 300 frames.
        EXPECT_EQ(scene->_secondaryCameraTarget, own ? lying - engine::Vec2(0, 100) : engine::Vec2(0, 0)) << own;
    }
    // The flag lives in the shared state, not in this scene, so it is put back by hand.
    GameState::sharedState()->baitFocus = false;
}
