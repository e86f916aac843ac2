// The player's aim, charge, shots and ammunition as the controls and the tick see them, and the throw arc.

#include "PlayerFixture.h"

#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "hud/Crosshair.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/WeaponChangeIndicator.h"
#include "weapons/Weapon.h"

#include <cmath>

namespace {

using engine::Vec2;

class PlayerWeapons : public PlayerTest {
protected:
    // A standing player holding the weapon with ammunition, as the controls carry it: the hunt scene gives the
    // controls the weapon's slot before the player gets the weapon.
    std::shared_ptr<Player> holding(EquipmentIds id, int ammo = 3) {
        auto p = standingPlayer();
        controls->addItemToInventory(id, ammo);
        p->addWeaponWithId(id, ammo);
        huntFrames(*p, 2);
        return p;
    }
    // The shoot button held for some frames, then released on it.
    void shoot(Player& p, int heldFrames) {
        pressShoot();
        huntFrames(p, heldFrames);
        releaseShoot();
        huntFrames(p, 2);
    }
};

TEST_F(PlayerWeapons, EachWeaponFiresItsAmmunitionMirroredToTheControls) {
    struct Case {
        EquipmentIds id;
        bool bullet;
    } cases[] = {
        {EquipmentIdDefaultHarpoon, true}, {EquipmentIdHarpoon1, true}, {EquipmentIdNetGun, false},
        {EquipmentIdTranquilizer, true},   {EquipmentIdTeslaGun, true}, {EquipmentIdFreezerGun, true},
    };
    for (const Case& c : cases) {
        controls = Controls::create();
        layer->parent()->addChild(controls.get());
        auto p = holding(c.id, 2);
        EXPECT_TRUE(controls->hasWeaponWithWeaponId(c.id)) << c.id;
        EXPECT_EQ(p->_currentWeaponId, c.id) << c.id;
        EXPECT_EQ(controls->_currentWeaponId, c.id);
        EXPECT_EQ(controls->ammoOf(c.id), 2) << c.id;
        EXPECT_FALSE(p->_weaponChangeIndicator->_skipNextChange) << c.id; // told of the starting weapon
        const std::size_t before = bullets().size();
        shoot(*p, 20);
        EXPECT_EQ(controls->ammoOf(c.id), 1) << c.id;
        EXPECT_EQ(bullets().size(), before + (c.bullet ? 1 : 0)) << c.id;
        EXPECT_EQ(p->_currentFaceType, Player::kFaceAiming) << c.id;
        // A refill reaches the gun and the controls.
        p->addWeaponAmmoWithId(c.id, 1);
        EXPECT_EQ(controls->ammoOf(c.id), 2) << c.id;
        EXPECT_EQ(p->heldWeaponAmmo(), 2) << c.id;
        discard(p);
    }
}

TEST_F(PlayerWeapons, SwitchingSetsTheChargeLengthAndARefusedSwitchChangesNothing) {
    auto p = standingPlayer();
    struct Case {
        EquipmentIds id;
        float frames;
    } cases[] = {{EquipmentIdTeslaGun, 45}, {EquipmentIdBossTranquilizer, 30}, {EquipmentIdHarpoon2, 30}};
    for (const Case& c : cases) {
        p->addWeaponWithId(c.id, 3);
        ASSERT_TRUE(p->switchToWeapon(c.id));
        EXPECT_FLOAT_EQ(p->_fullChargeFrames, c.frames) << c.id;
    }
    const int shown = soundsPlayed("wpn_change_02.aifc");
    EXPECT_FALSE(p->switchToWeapon(EquipmentIdHarpoon2));
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), shown);
    EXPECT_FLOAT_EQ(p->_fullChargeFrames, 30);
    ASSERT_TRUE(p->switchToWeapon(EquipmentIdNone));
    EXPECT_EQ(controls->_currentWeaponId, EquipmentIdNone);
    EXPECT_FLOAT_EQ(p->_fullChargeFrames, 30);
}

TEST_F(PlayerWeapons, HoldingTheShootButtonAimsAndChargesAndAFullChargeIsAPowerShot) {
    auto p = holding(EquipmentIdHarpoon1);
    pressShoot();
    huntFrames(*p, 4); // the polls see a touch the frame after the controls' update took it
    EXPECT_NE(p->_aimAngle, -1);
    EXPECT_TRUE(p->_isAiming);
    EXPECT_TRUE(p->_crosshair->isShown());
    // The controls gave the tuning this harpoon's reload of one second.
    huntFrames(*p, 70);
    EXPECT_NEAR(p->_chargeFrames, 60, 1e-3f);
    EXPECT_NEAR(p->_chargeRatio, 1, 1e-5f);
    EXPECT_NEAR(p->_crosshair->ratio(), 1, 1e-5f);
    EXPECT_FLOAT_EQ(p->_aimHoldFrames, 6);
    releaseShoot();
    huntFrames(*p, 2); // the shot fires on the poll after the controls' update let go of the button
    EXPECT_EQ(Controls::powerShotCount(), 1);
    EXPECT_EQ(Controls::weakShotCount(), 0);
    // A quick tap is a weak shot; the charge drains twice as fast as it filled.
    huntFrames(*p, 40);
    p->_weapon->shootingFinished();
    shoot(*p, 1);
    EXPECT_EQ(Controls::weakShotCount(), 1);
    p->_chargeFrames = 20;
    huntFrames(*p, 5);
    EXPECT_NEAR(p->_chargeFrames, 10, 0.01f);
}

TEST_F(PlayerWeapons, TheTeslaChargeSoundStartsPastEightFramesAndStopsAtFullCharge) {
    auto p = holding(EquipmentIdTeslaGun);
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f); // a hair above 1 at 60 fps
    pressShoot();
    // The step that finds the count past 8 whole frames is the tenth of the charge.
    int charging = 0;
    for (int i = 0; i < 20 && soundsPlayed("wpn_tesla_reload_1.aifc") == 0; ++i) {
        huntFrames(*p, 1);
        if (p->_chargeFrames > 0) ++charging;
    }
    EXPECT_EQ(charging, 10);
    EXPECT_EQ(soundsPlayed("wpn_tesla_reload_1.aifc"), 1);
    EXPECT_TRUE(p->_chargeSound);
    p->_chargeFrames = 22.5f;
    huntFrames(*p, 1);
    EXPECT_NEAR(p->_crosshair->ratio(), 1 - std::cos(3.14159265f / 4), 1e-4f);
    huntFrames(*p, 30);
    EXPECT_FLOAT_EQ(p->_chargeFrames, 45);
    EXPECT_FALSE(p->_chargeSound);
    EXPECT_EQ(soundsPlayed("wpn_tesla_reload_1.aifc"), 1);
}

TEST_F(PlayerWeapons, TheLastDefaultHarpoonTellsTheLevelAndTheNoticeShowsOnceInThirtyFrames) {
    auto p = holding(EquipmentIdDefaultHarpoon, 1);
    controls->addItemToInventory(EquipmentIdNetGun, 2);
    controls->addWeaponWithId(EquipmentIdNetGun);
    int lastHarpoon = 0;
    auto listener =
        GNUtils::addCustomEventListenerCallWithVoid("EVENT_PLAYER_SHOT_LAST_HARPOOON", [&] { ++lastHarpoon; });
    const int shown = soundsPlayed("wpn_change_02.aifc");
    p->finalBulletShot();
    p->finalBulletShot();
    EXPECT_EQ(lastHarpoon, 2);
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), shown + 1);
    EXPECT_FALSE(p->_weaponChangeIndicator->_weaponIcon); // cleared
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdDefaultHarpoon); // switched twice between the two
    huntFrames(*p, 31);
    p->finalBulletShot();
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), shown + 2);
}

// The level hands the player the angle towards the closest shootable zombie every frame; only a weapon that aims by
// itself, with the switch on, takes it as the aim; the others keep the controls' aim (none here).
TEST_F(PlayerWeapons, OnlyAWeaponThatAimsByItselfTakesTheLevelsAngleAsItsAim) {
    struct Case {
        EquipmentIds id;
        bool autoAimSwitch;
        float levelAngle;
        float aim;
    } cases[] = {
        {EquipmentIdNetGun, true, 30, 30},
        {EquipmentIdNetGun, true, -1, -1},
        {EquipmentIdNetGun, false, 30, -1},
        {EquipmentIdHarpoon1, true, 30, -1},
    };
    for (const Case& c : cases) {
        controls = Controls::create();
        layer->parent()->addChild(controls.get());
        DebugVariables::sharedVariables()->useStoredAimAngle = c.autoAimSwitch;
        auto p = holding(c.id);
        for (int i = 0; i < 3; ++i) {
            p->_autoAimAngle = c.levelAngle;
            huntFrames(*p, 1);
        }
        EXPECT_FLOAT_EQ(p->_aimAngle, c.aim) << c.id << " " << c.autoAimSwitch << " " << c.levelAngle;
        EXPECT_FLOAT_EQ(p->_previousAimAngle, c.aim) << c.id;
        EXPECT_EQ(p->_isAiming, c.aim != -1) << c.id << " " << c.autoAimSwitch << " " << c.levelAngle;
        discard(p);
    }
}

// The tick's switches as the tuning record names them: off, charging gives every shot a half charge; on, auto-fire
// charges an auto-aiming weapon without the shoot button; the control step lets the shoot button fire under touch
// steering.
TEST_F(PlayerWeapons, TheTickAndStepSwitchesChangeChargeAndTrigger) {
    auto& tuning = *DebugVariables::sharedVariables();
    {
        tuning.reloadCarriesOver = false;
        auto p = holding(EquipmentIdHarpoon1);
        huntFrames(*p, 1);
        EXPECT_FLOAT_EQ(p->_chargeRatio, 0.5f);
        EXPECT_FLOAT_EQ(p->_chargeFrames, p->_fullChargeFrames);
        tuning.reloadCarriesOver = true;
        discard(p);
    }
    {
        controls = Controls::create();
        layer->parent()->addChild(controls.get());
        tuning.playerTickSwitch = true;
        auto p = holding(EquipmentIdNetGun);
        for (int i = 0; i < 5; ++i) {
            p->_autoAimAngle = 30;
            huntFrames(*p, 1);
        }
        EXPECT_GT(p->_chargeFrames, 0);
        tuning.playerTickSwitch = false;
        discard(p);
    }
    {
        controls = Controls::create();
        layer->parent()->addChild(controls.get());
        controls->_experimentalControls = true;
        tuning.playerBeforeSolveSwitch = true;
        auto p = holding(EquipmentIdHarpoon1);
        const std::size_t before = bullets().size();
        shoot(*p, 3);
        EXPECT_EQ(bullets().size(), before + 1);
    }
}

TEST_F(PlayerWeapons, AStunnedPlayerHasNoAimAndShowsItsStunnedFace) {
    auto p = holding(EquipmentIdHarpoon1);
    pressShoot();
    huntFrames(*p, 3);
    p->stunActor(StunReasonExplosion);
    huntFrames(*p, 3);
    EXPECT_FLOAT_EQ(p->_aimAngle, -1);
    EXPECT_FALSE(p->_isAiming);
    EXPECT_TRUE(controls->_playerStunned);
    EXPECT_EQ(p->_defaultFaceType, Player::kFaceStunned);
}

TEST_F(PlayerWeapons, OnABossLevelTheCrosshairSitsFurtherOutAndThePlayerStaysPut) {
    onLevel(LevelNumberBossSwamp);
    auto p = holding(EquipmentIdBossHarpoon);
    p->_isBossLevel = true;
    controls->_bossControls = true;
    pressShoot();
    huntFrames(*p, 4);
    const Vec2 body = Box2dHelper::toPixels(p->_body->GetPosition());
    const float upper = p->_upperBodyContainer->position().y;
    const Vec2 circle = p->_crosshair->position() - Vec2(p->position().x, body.y + upper + 6);
    EXPECT_NEAR(circle.length(), 280, 0.5f);
    EXPECT_NEAR(p->_body->GetLinearVelocity().Length(), 0, 1e-5f);
}

// The catching level hands over the closest shootable zombie's position and body height; an auto-aiming weapon
// puts the crosshair halfway up that body.
TEST_F(PlayerWeapons, AnAutoAimingWeaponPutsTheCrosshairHalfwayUpTheAimTarget) {
    auto p = holding(EquipmentIdNetGun);
    ASSERT_TRUE(p->_weapon->_autoAim);
    p->_aimTargetPosition = Vec2(350, 120);
    p->_aimTargetHeight = 60;
    pressShoot();
    huntFrames(*p, 4);
    ASSERT_TRUE(p->_isAiming);
    EXPECT_EQ(p->_crosshair->position(), Vec2(350, 150));
    // With the auto-aim switch off the crosshair keeps to its circle round the player.
    DebugVariables::sharedVariables()->useStoredAimAngle = false;
    huntFrames(*p, 1);
    EXPECT_GT((p->_crosshair->position() - Vec2(350, 150)).length(), 1);
}

TEST_F(PlayerWeapons, TheNetGunDrawsItsArcUntilLevelGroundStopsIt) {
    auto p = holding(EquipmentIdNetGun);
    ASSERT_TRUE(front->_throwIndicatorContainer);
    const auto& dots = front->_throwIndicators;
    ASSERT_GE(dots.size(), 3u);
    pressShoot();
    huntFrames(*p, 4);
    ASSERT_TRUE(p->_isAiming);
    EXPECT_TRUE(front->_throwIndicatorContainer->isVisible());
    // The arc of a level throw: dot 0 sits p of the first step out, dot 1 one step and p of the next.
    p->_throwDotPhase = 0.5f;
    const Vec2 start(0, 400);
    p->drawThrowGraphicsWithThrowSpeed(Vec2(700, 0), start, false);
    const Weapon& w = *p->_weapon;
    const Vec2 first(w._previewStep * 700, 0);
    const Vec2 second(first.x * w._previewFactorX, -w._previewDrop);
    EXPECT_EQ(front->_throwIndicatorContainer->position(), start);
    EXPECT_NEAR(dots[0]->position().x, 0.5f * first.x, 1e-3f);
    EXPECT_NEAR(dots[1]->position().x, first.x + 0.5f * second.x, 1e-3f);
    EXPECT_NEAR(dots[1]->position().y, 0.5f * second.y, 1e-3f);
    EXPECT_EQ(dots[0]->opacity(), static_cast<uint8_t>(0.5f * 0.5f * 255));
    for (const auto& dot : dots) EXPECT_TRUE(dot->isVisible());

    // Thrown at the ground from just above it: the first segment hits, every dot is hidden but dot 0's place.
    p->drawThrowGraphicsWithThrowSpeed(Vec2(0, -700), Vec2(0, 20), false);
    EXPECT_EQ(dots[0]->opacity(), 0);
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_FALSE(dots[i]->isVisible()) << i;
    // Speed (0, 0): no segment, the dots pile up at the start.
    p->drawThrowGraphicsWithThrowSpeed(Vec2(0, 0), Vec2(0, 400), false);
    EXPECT_TRUE(dots[1]->isVisible());

    releaseShoot();
    huntFrames(*p, 15);
    EXPECT_FALSE(front->_throwIndicatorContainer->isVisible());
}

// A wall across the third segment: that dot and every later one hide, the dot before it fades as the last dot does;
// the arc does not come back past the wall.
TEST_F(PlayerWeapons, AWallFurtherAlongTheArcHidesTheRestAndFadesTheDotBeforeIt) {
    auto p = holding(EquipmentIdNetGun);
    const auto& dots = front->_throwIndicators;
    ASSERT_GE(dots.size(), 5u);
    const Weapon& w = *p->_weapon;
    const Vec2 start(0, 400);
    const Vec2 v1(w._previewStep * 700, 0);
    const Vec2 v2(w._previewFactorX * v1.x, w._previewFactorY * v1.y - w._previewDrop);
    const Vec2 v3(w._previewFactorX * v2.x, w._previewFactorY * v2.y - w._previewDrop);
    // Across the segment from base(2) to base(3), clear of the one before.
    const Vec2 base2 = start + v1 + v2;
    b2Body* wall = body(level, Box2dHelper::toMeters(base2 + v3 * 0.5f), b2_staticBody);
    box(wall, 2.0f / 32, 200.0f / 32, CollisionFilters::levelGround);
    p->_throwDotPhase = 0.4f;
    p->drawThrowGraphicsWithThrowSpeed(Vec2(700, 0), start, false);
    const auto faded = static_cast<uint8_t>(static_cast<int>(0.5f * (1 - 0.4f) * 255));
    EXPECT_TRUE(dots[0]->isVisible());
    EXPECT_EQ(dots[0]->opacity(), static_cast<uint8_t>(static_cast<int>(0.5f * 0.4f * 255)));
    EXPECT_TRUE(dots[1]->isVisible());
    EXPECT_EQ(dots[1]->opacity(), faded);
    for (std::size_t i = 2; i < dots.size(); ++i) EXPECT_FALSE(dots[i]->isVisible()) << i;
}

TEST_F(PlayerWeapons, OnlyLevelGroundStopsAThrowRayAndAGrazeAtTheStartIsNoHit) {
    auto p = standingPlayer();
    EXPECT_EQ(p->sendThrowRaycastFromPosition(Vec2(0, 100), Vec2(0, 100)), Vec2());
    const Vec2 hit = p->sendThrowRaycastFromPosition(Vec2(50, 100), Vec2(50, -100));
    EXPECT_NEAR(hit.y, 0, 0.5f);
    // The player's own body is no obstacle.
    EXPECT_EQ(p->sendThrowRaycastFromPosition(Vec2(-40, 30), Vec2(40, 30)), Vec2());
    EXPECT_EQ(p->sendThrowRaycastFromPosition(Vec2(0, 0), Vec2(0, -100)), Vec2());
}

// The laser sight belongs to the gun it was put on: a switch of guns leaves it off, and the player, who still
// counts as having one, turns nothing on by adding it again.
TEST_F(PlayerWeapons, TheLaserSightGoesOffWithAWeaponSwitch) {
    auto p = holding(EquipmentIdTranquilizer);
    p->addLaserSight();
    EXPECT_TRUE(p->_weapon->_laserOwned);
    p->addWeaponWithId(EquipmentIdFreezerGun, 2);
    huntFrames(*p, 1);
    ASSERT_TRUE(p->switchToWeapon(EquipmentIdFreezerGun));
    EXPECT_FALSE(p->_weapon->_laserOwned);
    EXPECT_TRUE(p->_hasLaserSight);
    p->addLaserSight();
    EXPECT_FALSE(p->_weapon->_laserOwned);
    // Removed and added again, it is on the held gun.
    p->removeLaserSight();
    p->addLaserSight();
    EXPECT_TRUE(p->_weapon->_laserOwned);
    p->removeLaserSight();
    EXPECT_FALSE(p->_weapon->_laserOwned);
}

// What the catching level writes each frame (the closest shootable zombie's position, height and angle) is what
// an auto-aiming weapon aims along and where the crosshair goes: at the middle of the zombie's body.
TEST_F(PlayerWeapons, TheLevelsAimTargetSteersAnAutoAimingWeaponAndTheCrosshair) {
    auto p = holding(EquipmentIdNetGun);
    const Vec2 zombie = p->position() + Vec2(300, 20);
    p->_aimTargetPosition = zombie;
    p->_aimTargetHeight = 70;
    p->_autoAimAngle = 30;
    huntFrames(*p, 3); // the control step aims along the angle the tick settled the frame before
    EXPECT_FLOAT_EQ(p->_aimAngle, 30) << "no shoot button held";
    EXPECT_TRUE(p->_isAiming);
    EXPECT_EQ(p->_crosshair->position(), zombie + Vec2(0, 35));
    EXPECT_TRUE(front->_throwIndicatorContainer->isVisible());
    // No zombie in reach: no aim, and the crosshair is back on its circle.
    p->_aimTargetPosition = Vec2(-10000, -10000);
    p->_autoAimAngle = -1;
    huntFrames(*p, 3);
    EXPECT_FLOAT_EQ(p->_aimAngle, -1);
    EXPECT_FALSE(p->_isAiming);
    EXPECT_LT((p->_crosshair->position() - p->position()).length(), 300);
    EXPECT_FALSE(front->_throwIndicatorContainer->isVisible());

    // Under touch steering any aimed weapon's crosshair sits on the target.
    controls->_experimentalControls = true;
    p->_aimTargetPosition = zombie;
    p->_autoAimAngle = 30;
    huntFrames(*p, 3);
    EXPECT_EQ(p->_crosshair->position(), zombie + Vec2(0, 35));
    EXPECT_TRUE(p->_crosshair->isShown());
    EXPECT_GT(p->_touchFireFrames, 0);
}

TEST_F(PlayerWeapons, AHitTintFadesBackToWhiteAfterSevenSteps) {
    auto p = standingPlayer();
    p->setMaximumHitPoints(3);
    p->_vulnerable = true;
    p->damageDone(1);
    huntFrames(*p, 6);
    EXPECT_EQ(p->_torsoSprite->colour(), engine::Color3B(255, 0, 0));
    huntFrames(*p, 1);
    EXPECT_EQ(p->_torsoSprite->colour(), engine::Color3B::WHITE);
}

} // namespace

namespace {

TEST_F(PlayerWeapons, TheSpecialFaceStaysWhileWalkingButAimAndStunChangeIt) {
    auto p = holding(EquipmentIdHarpoon1);
    p->changeDefaultFace(Player::kFaceSpecial);
    hold(controls->_rightButtonRect, 2);
    huntFrames(*p, 30);
    EXPECT_GT(std::abs(p->_body->GetLinearVelocity().x), 2);
    EXPECT_EQ(p->_defaultFaceType, Player::kFaceSpecial);
    letGo(controls->_rightButtonRect, 2);
    controls->pressShootButton();
    huntFrames(*p, 4);
    EXPECT_EQ(p->_defaultFaceType, Player::kFaceAiming);
    controls->releaseShootButton(false);
    huntFrames(*p, 30);
    EXPECT_EQ(p->_defaultFaceType, Player::kFaceNormal);
}

} // namespace
