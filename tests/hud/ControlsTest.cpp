// The hunt's touch controls: where their buttons and touch rectangles stand on several windows and in each variant,
// and what synthetic touches stepped with the controls' update give the player's polls.
#include "tests/hud/ControlsFixture.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "state/GameData.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/SoundsPlayed.h"
#include "ui/CurrencyIndicator.h"
#include "ui/TouchPointInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace controls_test;

TEST_F(ControlsTest, ButtonsAndRectanglesStandWhereTheLayoutPutsThemOnEveryWindow) {
    struct Case {
        const char* name;
        int level;
        engine::Size size;
        bool alternativeCrosshair;
        const char *bait, *trap, *shoot, *change, *left, *right, *jump, *leftHolder, *jumpHolder;
    };
    const Case cases[] = {
        {"1136 x 640", kOrdinaryLevel, {1136, 640}, false, "(750, 100)", "(606, 100)", "(893, 100)", "(1034, 198)",
         "(-120, -100, 274, 270)", "(154, -100, 202, 270)", "(972, -100, 244, 265)", "(162, 100)", "(1034, 100)"},
        {"1024 x 768", kOrdinaryLevel, {1024, 768}, false, "(638, 100)", "(494, 100)", "(781, 100)", "(922, 198)",
         "(-120, -100, 274, 270)", "(154, -100, 202, 270)", "(860, -100, 244, 265)", "(162, 100)", "(922, 100)"},
        {"boss", kBossLevel, {1136, 640}, false, "(750, 100)", "(606, 100)", "(1034, 100)", "(1034, 198)",
         "(-20, 170, 242, 110)", "(-20, -50, 242, 220)", "(972, 60, 244, 105)", "(46, 210)", "(1034, 100)"},
        {"touch steering", kOrdinaryLevel, {1136, 640}, true, "(653, 72)", "(483, 72)", "(10123, 72)", "(84, 72)",
         "(0, 0, 200, 640)", "(936, 0, 200, 640)", "(0, 320, 1136, 640)", "(162, 100)", "(1034, 100)"},
    };
    for (const Case& c : cases) {
        DebugVariables::sharedVariables()->alternativeCrosshair = c.alternativeCrosshair;
        build(c.level, c.size);
        EXPECT_EQ(str(controls->_baitButton->position()), c.bait) << c.name;
        EXPECT_EQ(str(controls->_trapButton->position()), c.trap) << c.name;
        EXPECT_EQ(str(controls->_shootButton->position()), c.shoot) << c.name;
        EXPECT_EQ(str(controls->_genericWeaponChangeButton->position()), c.change) << c.name;
        EXPECT_EQ(str(controls->_leftButtonRect), c.left) << c.name;
        EXPECT_EQ(str(controls->_rightButtonRect), c.right) << c.name;
        EXPECT_EQ(str(controls->_jumpButtonRect), c.jump) << c.name;
        EXPECT_EQ(str(controls->_leftButton->position()), c.leftHolder) << c.name;
        EXPECT_EQ(str(controls->_jumpButton->position()), c.jumpHolder) << c.name;
        // The item buttons reach 100 points below their faces; the shoot button only with the buttons.
        EXPECT_EQ(str(controls->_baitButtonRect),
                  str(engine::Rect(controls->_baitSlotPosition.x - 68, controls->_baitSlotPosition.y - 168, 136, 236)))
            << c.name;
        EXPECT_EQ(controls->_shootButtonRect.size.height, c.alternativeCrosshair ? 138 : 238) << c.name;
        // The pause button at the upper left corner; the debug button out of reach.
        EXPECT_EQ(str(controls->_pauseButton->position()), str(engine::Vec2(43, c.size.height - 43))) << c.name;
        EXPECT_EQ(str(controls->_pauseButtonRect), str(engine::Rect(-30, c.size.height - 116, 146, 146))) << c.name;
        EXPECT_EQ(str(controls->_debugButtonRect), "(-5000, -5000, 0, 0)") << c.name;
        EXPECT_FALSE(controls->_debugButton->isVisible());
        EXPECT_EQ(str(controls->_trapCountBadge->position()), str(controls->_trapSlotPosition + engine::Vec2(56, 44)));
    }
}

TEST_F(ControlsTest, EachKindOfLevelStartsWithItsOwnButtonsAndLocks) {
    build(kBossLevel);
    EXPECT_TRUE(controls->_bossControls);
    EXPECT_TRUE(controls->_noItemButtons);
    EXPECT_FALSE(controls->_controlsEnabled);
    EXPECT_TRUE(controls->_introTextShowing);
    EXPECT_FALSE(controls->_jumpButton->isVisible());
    EXPECT_FALSE(controls->_genericWeaponChangeButton->isVisible());
    EXPECT_FALSE(controls->_topPanelRoot->isVisible());
    ASSERT_TRUE(controls->_bossBarRoot);
    EXPECT_EQ(str(controls->_bossBarRoot->position()), "(568, 740)");
    EXPECT_EQ(controls->_leftButtonImage->frameName(), "controlbutton_up_bossgameplay.png");

    build(kNoShootingTutorialLevel);
    EXPECT_FALSE(controls->_shootingEnabled);
    EXPECT_FALSE(controls->_shootButton->isVisible());
    EXPECT_FALSE(controls->_currencyIndicator->isVisible());
    // The first tutorial level shows no top bar: no panel opens at the top of the screen.
    EXPECT_EQ(str(controls->_rankButtonRect), "(-100, -100, 0, 0)");
    EXPECT_TRUE(controls->_everythingHidden);

    build(kSecondTutorialLevel);
    EXPECT_TRUE(controls->_isSecondTutorialLevel);

    DebugVariables::sharedVariables()->wideTestScreen = true;
    build(kOrdinaryLevel, engine::Size(1024, 768));
    EXPECT_EQ(controls->_screenSize.height, 576);
    EXPECT_FALSE(controls->_trapButton->isVisible());
    EXPECT_EQ(controls->_eventListeners.size(), 4u);
}

TEST_F(ControlsTest, HeldDirectionsRampTheMoveRatioAndJumpsComeOnceATenthOfASecond) {
    build();
    const engine::Vec2 right = centreOf(controls->_rightButtonRect), jump = centreOf(controls->_jumpButtonRect);
    harness.touchesDown({{1, right}, {2, jump}});
    frame();
    EXPECT_TRUE(controls->_rightHeld);
    EXPECT_TRUE(controls->tryingToJump());
    const float ramp[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (float expected : ramp) {
        controls->updateMovingDirections(0);
        EXPECT_NEAR(controls->moveRatio(), expected, 1e-5f);
    }
    EXPECT_TRUE(controls->isJumping());
    EXPECT_FALSE(controls->isJumping());
    harness.stepFrames(3);
    EXPECT_FALSE(controls->isJumping());
    harness.stepFrames(4);
    EXPECT_TRUE(controls->isJumping());

    // Both directions at once cancel; letting go stops at once.
    harness.touchDown(3, centreOf(controls->_leftButtonRect));
    frame();
    controls->updateMovingDirections(0);
    EXPECT_EQ(controls->moveRatio(), 0);
    harness.touchesUp({{1, right}, {2, jump}, {3, centreOf(controls->_leftButtonRect)}});
    frame();
    EXPECT_FALSE(controls->tryingToJump());
    EXPECT_FALSE(controls->_leftHeld || controls->_rightHeld);
}

TEST_F(ControlsTest, AShotFiresOnceWhenTheShootButtonIsReleasedOnIt) {
    build();
    controls->weaponChanged(EquipmentIdDefaultHarpoon);
    const engine::Vec2 shoot = centreOf(controls->_shootButtonRect);
    harness.touchDown(1, shoot);
    frame();
    EXPECT_TRUE(controls->isChargingWeapon());
    EXPECT_FALSE(controls->isShooting()); // held, the latch set by this frame's update
    frame();
    EXPECT_FLOAT_EQ(controls->getGunAngle(), controls->_weaponDefaultAngles[0]);
    harness.touchUp(1, shoot);
    frame();
    EXPECT_TRUE(controls->isShooting());
    EXPECT_FALSE(controls->isShooting());
    // The angle holds for ten frames after the shot at 60 fps, then there is no aim.
    const float held = controls->getGunAngle();
    EXPECT_NE(held, -1);
    harness.stepFrames(10);
    EXPECT_EQ(controls->getGunAngle(), held);
    frame();
    EXPECT_EQ(controls->getGunAngle(), -1);

    // A touch that slides off the button before it ends fires nothing.
    harness.touchDown(2, shoot);
    harness.stepFrames(2);
    harness.touchMove(2, engine::Vec2(shoot.x, 500));
    frame();
    harness.touchUp(2, engine::Vec2(shoot.x, 500));
    frame();
    EXPECT_FALSE(controls->isShooting());
    // Without a weapon the shoot button takes no press.
    controls->weaponChanged(EquipmentIdNone);
    harness.touchDown(3, shoot);
    harness.stepFrames(2);
    EXPECT_FALSE(controls->_shootHeld);
}

// After a shot the gun angle holds for whole frames, each frame taking the frame ratio: ten at 60 fps, and at
// lower rates what the integer steps leave (10 - 1.2 keeps 8, then 6, 4, 2, 0).
TEST_F(ControlsTest, TheGunAngleHoldsForWholeFramesAtEveryFrameRatio) {
    build();
    struct Case {
        float frameTime;
        int heldUpdates;
    };
    DebugVariables::sharedVariables()->useRawFrameTime = true;
    for (const Case& c : {Case{1.0f / 60, 10}, Case{1.2f / 60, 5}, Case{1.5f / 60, 5}, Case{1.0f / 30, 5}}) {
        FPSManager::sharedManager()->update(c.frameTime);
        controls->_gunAngle = 12;
        controls->_shootHeld = false;
        controls->_lastShootHeldValue = 1;
        controls->_shootReleaseMark = controls->_shootReleaseMarkValue;
        ASSERT_TRUE(controls->isShooting()) << c.frameTime;
        int held = 0;
        for (int i = 0; i < 30 && (controls->update(0), controls->getGunAngle() == 12); ++i) ++held;
        EXPECT_EQ(held, c.heldUpdates) << c.frameTime;
        EXPECT_EQ(controls->getGunAngle(), -1) << c.frameTime;
    }
    FPSManager::sharedManager()->update(1.0f / 60);
    DebugVariables::sharedVariables()->useRawFrameTime = false;
}

TEST_F(ControlsTest, ScriptedPressesAreTakenLikeFingers) {
    build();
    controls->weaponChanged(EquipmentIdNetGun);
    controls->pressShootButton();
    frame();
    EXPECT_TRUE(controls->isChargingWeapon());
    EXPECT_FALSE(controls->isShooting()); // the poll sees the button held
    controls->releaseShootButton();
    frame();
    EXPECT_TRUE(controls->isShooting());
    EXPECT_TRUE(controls->_touchPoints.empty());
    auto steering = controls->touchBeganAt(engine::Vec2(500, 300));
    EXPECT_EQ(controls->latestTouchPointForMovingPlayer(), steering);
    controls->touchesEnded();
    EXPECT_FALSE(controls->latestTouchPointForMovingPlayer());
}

TEST_F(ControlsTest, TheDebugButtonAnswersOnlyOutsideShippedPlayAndWhenNotHidden) {
    // Shipped play hides it even with its own switch off; so does its switch alone.
    for (const auto& [releaseBuild, hidden] : {std::pair{true, false}, std::pair{false, true}}) {
        DebugVariables::sharedVariables()->releaseBuild = releaseBuild;
        DebugVariables::sharedVariables()->debugButtonHidden = hidden;
        build();
        EXPECT_EQ(str(controls->_debugButtonRect), "(-5000, -5000, 0, 0)") << releaseBuild;
        EXPECT_FALSE(controls->_debugButton->isVisible()) << releaseBuild;
    }
    DebugVariables::sharedVariables()->releaseBuild = false;
    DebugVariables::sharedVariables()->debugButtonHidden = false;
    build();
    ASSERT_TRUE(controls->_debugButton->isVisible());
    int opened = 0;
    EventListenerHandle listener =
        GNUtils::addCustomEventListenerCallWithVoid("DEBUG_SETTING_OPENED", [&opened] { ++opened; });
    const engine::Vec2 debug = centreOf(controls->_debugButtonRect);
    harness.touchDown(1, debug);
    frame();
    harness.touchUp(1, debug);
    EXPECT_EQ(opened, 1);
}

TEST_F(ControlsTest, ThePauseButtonTheBackKeyAndTheBackgroundAskForAPause) {
    build();
    const engine::Vec2 pause = centreOf(controls->_pauseButtonRect);
    harness.touchDown(1, pause);
    frame();
    harness.touchUp(1, pause);
    EXPECT_EQ(pauses(), 1);
    EXPECT_EQ(testing_support::soundsPlayed("menu_select.aifc"), 1);

    // Begun on the button and ended outside it: no pause.
    harness.touchDown(2, pause);
    frame();
    harness.touchMove(2, engine::Vec2(600, 300));
    frame();
    harness.touchUp(2, engine::Vec2(600, 300));
    EXPECT_EQ(pauses(), 1);
    // Off the button and back onto it before the end: a pause.
    harness.touchDown(3, pause);
    frame();
    harness.touchMove(3, engine::Vec2(600, 300));
    frame();
    harness.touchMove(3, pause);
    frame();
    harness.touchUp(3, pause);
    EXPECT_EQ(pauses(), 2);
    harness.keyBack();
    EXPECT_EQ(pauses(), 3);
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_EQ(pauses(), 4);
    EXPECT_EQ(testing_support::soundsPlayed("menu_select.aifc"), 3); // the background is silent
    controls->_pausedByPlayer = true;
    harness.keyBack();
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_EQ(pauses(), 4);
}

TEST_F(ControlsTest, ItemCooldownsLastTheirCountOfFramesAtSixtyFramesASecond) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdTrap, 5}, {EquipmentIdBait, 5}});
    int finger = 1;
    // A release on a button held down for the given frames; true when the release was taken.
    auto release = [&](const engine::Vec2& at, int frames, bool& request) {
        request = false;
        const int id = finger++;
        harness.touchDown(id, at);
        harness.stepFrames(frames);
        harness.touchUp(id, at);
        return request;
    };
    // The sign stands over the trap button's face; the button reaches further down than the sign.
    const engine::Vec2 trap(controls->_trapButtonRect.midX(), controls->_trapButtonRect.minY() + 20);
    ASSERT_FALSE(controls->_trapPickUpRect.contains(trap));
    const engine::Vec2 bait = centreOf(controls->_baitButtonRect);
    // The pick-up sign's release holds the trap button for 30 frames.
    controls->equipmentCanBePickedUp(EquipmentIdTrap);
    ASSERT_TRUE(release(centreOf(controls->_trapPickUpRect), 1, controls->_trapPickUpRequested));
    ASSERT_FALSE(release(trap, 29, controls->_trapPlaceRequested)) << "29 frames later";
    ASSERT_TRUE(release(trap, 1, controls->_trapPlaceRequested)) << "30 frames later";
    // A placed trap holds it for 60.
    EXPECT_FALSE(release(trap, 59, controls->_trapPlaceRequested)) << "59 frames later";
    EXPECT_TRUE(release(trap, 1, controls->_trapPlaceRequested)) << "60 frames later";
    // The third bait of the hunt holds the bait button for 60, then one more throw is taken.
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(release(bait, 1, controls->_baitThrowRequested));
    EXPECT_FALSE(release(bait, 59, controls->_baitThrowRequested)) << "59 frames later";
    EXPECT_TRUE(release(bait, 1, controls->_baitThrowRequested)) << "60 frames later";
}

TEST_F(ControlsTest, TrapAndBaitUsesWaitOutTheirCooldownsAndStunsLeaveOnlyThePause) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdTrap, 5}, {EquipmentIdBait, 5}});
    const engine::Vec2 trap = centreOf(controls->_trapButtonRect);
    // Two fingers on the trap button: the first release places a trap, the second falls in the cooldown.
    harness.touchesDown({{1, trap}, {2, trap}});
    frame();
    harness.touchUp(1, trap);
    EXPECT_TRUE(controls->_trapPlaceRequested);
    controls->_trapPlaceRequested = false;
    harness.touchUp(2, trap);
    EXPECT_FALSE(controls->_trapPlaceRequested);
    harness.stepFrames(61);
    harness.touchDown(3, trap);
    frame();
    harness.touchUp(3, trap);
    EXPECT_TRUE(controls->_trapPlaceRequested);

    const engine::Vec2 bait = centreOf(controls->_baitButtonRect);
    harness.touchDown(4, bait);
    frame();
    harness.touchUp(4, bait);
    EXPECT_TRUE(controls->_baitThrowRequested);

    // Stunned: a shoot button held before the stun stops charging.
    const engine::Vec2 shoot = centreOf(controls->_shootButtonRect);
    harness.touchDown(8, shoot);
    frame();
    ASSERT_TRUE(controls->isChargingWeapon());
    controls->_playerStunned = true;
    harness.touchesDown({{5, bait}, {6, centreOf(controls->_pauseButtonRect)}, {7, centreOf(controls->_rightButtonRect)}});
    frame();
    EXPECT_TRUE(controls->_pauseHeld);
    EXPECT_FALSE(controls->_baitHeld || controls->_rightHeld);
    EXPECT_FALSE(controls->isChargingWeapon());
}

TEST_F(ControlsTest, BossButtonsTurnTheGunWithinItsRangeAndMoveNothing) {
    DebugVariables::sharedVariables()->bossDebugOption = true;
    build(kBossLevel);
    ASSERT_TRUE(controls->_controlsEnabled);
    harness.touchDown(1, centreOf(controls->_leftButtonRect)); // up
    harness.stepFrames(80);
    EXPECT_NEAR(controls->getGunAngle(), 25, 1e-4f);
    controls->updateMovingDirections(0);
    EXPECT_EQ(controls->moveRatio(), 0);
    harness.touchUp(1, centreOf(controls->_leftButtonRect));
    harness.touchDown(2, centreOf(controls->_rightButtonRect)); // down
    harness.stepFrames(120);
    EXPECT_NEAR(controls->getGunAngle(), -75, 1e-4f);
}

// A tutorial level opens with the ship's fly-in and the controls hidden behind it; the switch that turns the
// fly-in off keeps them.
TEST_F(ControlsTest, OnALevelWithAnIntroTheControlsWaitUnlessTheIntroIsOff) {
    for (const bool introOff : {false, true}) {
        DebugVariables::sharedVariables()->levelIntroOff = introOff;
        build(187);
        EXPECT_EQ(controls->_everythingHidden, !introOff) << introOff;
    }
}

TEST_F(ControlsTest, UnderTouchSteeringATouchOutsideTheButtonsSteersAndIsHandedOverOnce) {
    DebugVariables::sharedVariables()->alternativeCrosshair = true;
    build();
    EXPECT_FALSE(controls->lastTouchPosition());
    harness.touchesDown({{1, engine::Vec2(500, 300)}, {2, engine::Vec2(600, 200)}});
    auto tap = controls->lastTouchPosition();
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->currentPoint, engine::Vec2(600, 200));
    EXPECT_FALSE(controls->lastTouchPosition());
    harness.touchMove(2, engine::Vec2(640, 220));
    EXPECT_EQ(controls->latestTouchPointForMovingPlayer()->currentPoint, engine::Vec2(640, 220));
    harness.touchesUp({{1, engine::Vec2(500, 300)}, {2, engine::Vec2(640, 220)}});
    EXPECT_FALSE(controls->latestTouchPointForMovingPlayer());
}

TEST_F(ControlsTest, TheWeaponChangeButtonSwitchesWeaponsAndEndsItsHint) {
    build();
    ASSERT_TRUE(controls->_showWeaponChangeHint);
    ASSERT_TRUE(controls->_weaponChangeHint);
    for (EquipmentIds id : {EquipmentIdHarpoon1, EquipmentIdNetGun}) {
        controls->addItemToInventory(id, 3);
        controls->addWeaponWithId(id);
    }
    controls->_weaponChangeButtonRect = engine::Rect(1000, 160, 80, 80);
    engine::Node* hint = controls->_weaponChangeHint.get();
    hint->retain();
    harness.touchDown(1, engine::Vec2(1030, 190));
    frame();
    EXPECT_TRUE(controls->_genericChangeHeld);
    harness.touchUp(1, engine::Vec2(1030, 190));
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdNetGun);
    EXPECT_FALSE(controls->_showWeaponChangeHint);
    EXPECT_FALSE(controls->_weaponChangeHint);
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("jjdibdsf12"));
    // The hint shrinks away over 0.2 s before it leaves the button layer.
    EXPECT_TRUE(hint->parent());
    harness.stepFrames(6);
    EXPECT_GT(hint->scaleX(), 0);
    harness.stepFrames(10);
    EXPECT_FALSE(hint->parent());
    hint->release();
}

} // namespace

namespace {

// Pictures of the controls over an empty hunt scene: build/pictures/controls-standard.png and controls-boss.png.
TEST_F(ControlsTest, PicturesShowTheControlsWhereTheirTouchRectanglesAre) {
    struct Case {
        const char* name;
        int level;
    };
    for (const Case c : {Case{"controls-standard", kOrdinaryLevel}, Case{"controls-boss", kBossLevel}}) {
        DebugVariables::sharedVariables()->bossDebugOption = true;
        build(c.level);
        // The equipment of a hunt, as the hunt scene and the player report it.
        controls->addItemsToInventoryWithArray(
            {{EquipmentIdHarpoon1, 8}, {EquipmentIdNetGun, 3}, {EquipmentIdBait, 3}, {EquipmentIdTrap, 2}});
        for (EquipmentIds id : {EquipmentIdHarpoon1, EquipmentIdNetGun}) controls->addWeaponWithId(id);
        controls->weaponChanged(controls->selectedWeapon());
        harness.stepSeconds(0.5f);
        ASSERT_TRUE(engine::writePicture(picturePath(c.name), scene)) << c.name;
        const engine::Image image = engine::renderPicture(scene);
        // Every face that shows stands inside its touch rectangle, and the picture shows it there.
        std::vector<std::pair<engine::Sprite*, const engine::Rect*>> faces = {
            {controls->_pauseButtonImage.get(), &controls->_pauseButtonRect},
            {controls->_leftButtonImage.get(), &controls->_leftButtonRect},
            {controls->_rightButtonImage.get(), &controls->_rightButtonRect},
            {controls->_shootButtonImages[0].get(), &controls->_shootButtonRect},
        };
        if (c.level != kBossLevel) {
            faces.push_back({controls->_baitButtonBackground.get(), &controls->_baitButtonRect});
            faces.push_back({controls->_trapButtonBackground.get(), &controls->_trapButtonRect});
            EXPECT_TRUE(controls->_genericWeaponChangeButton->isVisible());
        }
        for (const auto& [face, rect] : faces) {
            const engine::Rect box = face->boundsInParent();
            const engine::Vec2 at = face->parent()->toWorld(engine::Vec2(box.midX(), box.midY()));
            EXPECT_TRUE(at.x >= rect->minX() && at.x <= rect->maxX() && at.y >= rect->minY() && at.y <= rect->maxY())
                << c.name << " " << face->frameName() << " at " << str(at) << " outside " << str(*rect);
            EXPECT_TRUE(litNear(image, int(at.x), int(at.y))) << c.name << " " << face->frameName();
        }
    }
}

} // namespace
