#include "hud/Controls.h"

#include "app/DebugVariables.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "state/GameData.h"
#include "tests/support/FreshTest.h"
#include "ui/TouchPointInfo.h"

#include <gtest/gtest.h>

namespace {

class ControlsTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        controls = Controls::create();
        ASSERT_TRUE(controls);
        scene->addChild(controls.get());
        harness.step();
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
    std::shared_ptr<Controls> controls;
};

TEST_F(ControlsTest, TheMoveRatioRampsByAFifthPerCallAndFallsWhenLetGo) {
    struct Case {
        const char* name;
        bool touchSteering, boss, left, right;
        float direction;
        float afterThree, afterSix;
    } cases[] = {
        {"right button", false, false, false, true, 0, 0.6f, 1.0f},
        {"left button", false, false, true, false, 0, -0.6f, -1.0f},
        {"both buttons", false, false, true, true, 1, 0, 0},
        {"touch steering ignores the buttons", true, false, true, false, 1, 0.6f, 1.0f},
        {"boss buttons move nothing", false, true, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        controls->_moveRamp = controls->_moveRatio = 0;
        controls->_experimentalControls = c.touchSteering;
        controls->_bossControls = c.boss;
        controls->_leftHeld = c.left;
        controls->_rightHeld = c.right;
        for (int i = 0; i < 3; ++i) controls->updateMovingDirections(c.direction);
        EXPECT_NEAR(controls->moveRatio(), c.afterThree, 1e-5f) << c.name;
        for (int i = 0; i < 3; ++i) controls->updateMovingDirections(c.direction);
        EXPECT_NEAR(controls->moveRatio(), c.afterSix, 1e-5f) << c.name;
    }
    controls->_experimentalControls = controls->_bossControls = false;
    controls->_leftHeld = controls->_rightHeld = false;
    controls->_moveRamp = 1;
    controls->updateMovingDirections(0);
    EXPECT_EQ(controls->moveRatio(), 0);
    EXPECT_NEAR(controls->_moveRamp, 0.8f, 1e-5f);
}

TEST_F(ControlsTest, AHeldJumpIsANewPressOnceInATenthOfASecond) {
    controls->_jumpHeld = true;
    EXPECT_TRUE(controls->isJumping());
    EXPECT_FALSE(controls->isJumping());
    harness.stepFrames(3);
    EXPECT_FALSE(controls->isJumping());
    harness.stepFrames(4);
    EXPECT_TRUE(controls->isJumping());
    controls->_jumpHeld = false;
    harness.stepFrames(10);
    EXPECT_FALSE(controls->isJumping());
    // Touch steering reads the player's jump wish instead of the button.
    controls->_experimentalControls = true;
    controls->_experimentalJumpHeld = true;
    EXPECT_TRUE(controls->tryingToJump());
    EXPECT_TRUE(controls->isJumping());
}

TEST_F(ControlsTest, AShotFiresOnceAfterTheShootButtonIsReleasedOnIt) {
    controls->weaponChanged(EquipmentIdDefaultHarpoon);
    controls->pressShootButton();
    harness.step();
    EXPECT_TRUE(controls->isChargingWeapon());
    EXPECT_FLOAT_EQ(controls->getGunAngle(), GameData::sharedData()->weaponDefaultAngleWithId(EquipmentIdDefaultHarpoon));
    EXPECT_FALSE(controls->isShooting());
    controls->releaseShootButton();
    EXPECT_TRUE(controls->isShooting());
    EXPECT_FALSE(controls->isShooting());
    // The angle holds for ten frames after the shot, then there is no aim.
    harness.stepFrames(5);
    EXPECT_NE(controls->getGunAngle(), -1);
    harness.stepFrames(7);
    EXPECT_EQ(controls->getGunAngle(), -1);

    // Slid off the button: no shot.
    controls->pressShootButton();
    EXPECT_FALSE(controls->isShooting());
    controls->releaseShootButton(false);
    EXPECT_FALSE(controls->isShooting());
    // No press while there is no weapon.
    controls->weaponChanged(EquipmentIdNone);
    controls->pressShootButton();
    EXPECT_FALSE(controls->_shootHeld);
}

TEST_F(ControlsTest, TheLastTapIsHandedOverOnceAndTheNewestHeldTouchSteers) {
    EXPECT_FALSE(controls->lastTouchPosition());
    EXPECT_FALSE(controls->latestTouchPointForMovingPlayer());
    controls->touchBeganAt(engine::Vec2(10, 20));
    controls->touchBeganAt(engine::Vec2(300, 40));
    auto tap = controls->lastTouchPosition();
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->currentPoint, engine::Vec2(300, 40));
    EXPECT_FALSE(controls->lastTouchPosition());
    EXPECT_EQ(controls->latestTouchPointForMovingPlayer(), tap);
    controls->touchesEnded();
    EXPECT_FALSE(controls->latestTouchPointForMovingPlayer());
}

TEST_F(ControlsTest, TheNextWeaponIsTheNextCarriedOneWithAmmunition) {
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdNone);
    for (EquipmentIds id : {EquipmentIdDefaultHarpoon, EquipmentIdNetGun, EquipmentIdTeslaGun}) {
        controls->addWeaponWithId(id);
    }
    controls->addWeaponWithId(EquipmentIdNetGun);
    EXPECT_EQ(controls->_weaponIds.size(), 3u);
    controls->updateAmmo(4, EquipmentIdDefaultHarpoon);
    controls->addAmmo(2, EquipmentIdTeslaGun);
    controls->addAmmo(1, EquipmentIdTeslaGun);
    EXPECT_EQ(controls->ammoOf(EquipmentIdTeslaGun), 3);
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdDefaultHarpoon);
    controls->switchToNextWeapon(); // the net gun has none
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdTeslaGun);
    controls->switchToNextWeapon();
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdDefaultHarpoon);
    controls->updateAmmo(0, EquipmentIdDefaultHarpoon);
    controls->updateAmmo(0, EquipmentIdTeslaGun);
    controls->switchToNextWeapon(); // nothing has ammunition: the choice stays
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdDefaultHarpoon);
    EXPECT_TRUE(controls->hasWeaponWithWeaponId(EquipmentIdNetGun));
    EXPECT_FALSE(controls->hasWeaponWithWeaponId(EquipmentIdFreezerGun));
}

TEST_F(ControlsTest, HidingEverythingStopsTheShootButtonAndTheSteeringModeFollowsTheSwitch) {
    controls->weaponChanged(EquipmentIdNetGun);
    controls->pressShootButton();
    controls->hideAndDisableEverything();
    EXPECT_TRUE(controls->_everythingHidden);
    EXPECT_FALSE(controls->_controlsEnabled);
    EXPECT_FALSE(controls->isChargingWeapon());
    EXPECT_FALSE(controls->_experimentalControls);
    DebugVariables::sharedVariables()->touchSteering = true;
    EXPECT_TRUE(Controls::create()->_experimentalControls);
}

} // namespace
