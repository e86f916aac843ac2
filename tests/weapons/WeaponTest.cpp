// The held gun: fire timing per gun, ammunition and its pauses, the events a holder answers, and what a switch
// loads.

#include "WeaponsFixture.h"

#include "state/GameData.h"
#include "weapons/Weapon.h"

namespace {

// Runs one Weapon in the scene with a HolderDouble recording the events it sends. A test usually
// makes a gun current with arm, lets frames pass until any pause is over, and pulls the trigger.
// pullTrigger returns 1 for a shot, -1 while the gun is busy, paused or not chosen, and -2 once it
// is ready but empty. Timing advances with the harness alone, so the physics world is not stepped.
class Weapons : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        weapon = Weapon::create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null weapon.
        ASSERT_TRUE(weapon);
        middle->addChild(weapon);
    }

    // Frames of 1/60 s until the weapon takes a pull again, at most five seconds.
    int framesUntilReady() {
        // A weapon that never gets ready yields 300. The longest delay expected here is 2.0 s, or
        // 120 frames, so such a result cannot pass for a real one.
        int frames = 0;
        while (!weapon->canShootOrReload() && frames < 300) {
            harness.step();
            ++frames;
        }
        return frames;
    }

    // Does not wait, so a caller that means to fire first runs some frames; until then the pull
    // may be refused.
    void arm(EquipmentIds id, int ammo) {
        weapon->switchToWeapon(id);
        weapon->setAmmoToWeapon(id, ammo);
    }

    HolderDouble holder;
    std::shared_ptr<Weapon> weapon;
};

} // namespace

TEST_F(Weapons, ShotsWaitTheirGunsDelayShortenedByACharge) {
    struct Case {
        EquipmentIds gun;
        bool charged;
        float seconds;
    };
    // A charge multiplies the delay by 0.6, so the net gun's 1.5 s becomes 0.9 s.
    const Case cases[] = {
        {EquipmentIdNetGun, false, 1.5f},  {EquipmentIdNetGun, true, 0.9f},   {EquipmentIdTranquilizer, false, 0.05f},
        {EquipmentIdBombGun, false, 2.0f}, {EquipmentIdTeslaGun, true, 0.3f}, {EquipmentIdFreezerGun, false, 0.5f},
    };
    for (const auto& c : cases) {
        arm(c.gun, 3);
        harness.stepSeconds(0.2f); // the refill pause
        ASSERT_EQ(weapon->pullTrigger(c.charged), 1) << c.gun;
        EXPECT_EQ(weapon->pullTrigger(c.charged), -1) << "within the delay";
        EXPECT_FALSE(weapon->canChangeWeapon());
        // For 0.9 s the ideal count is 54 frames. The tolerance of one and a half frames accepts
        // 53 to 55.
        EXPECT_NEAR(framesUntilReady() / 60.0f, c.seconds, 1.5f / 60) << c.gun << " " << c.charged;
        EXPECT_TRUE(weapon->canChangeWeapon()) << "a gun's shot ends with its delay";
        EXPECT_FLOAT_EQ(weapon->_timeFactor, c.charged ? 0.6f : 1.0f);
    }
    // One id per accepted shot, in table order, with the net gun's 4 twice because it has two
    // rows. The refused second pulls add nothing.
    EXPECT_EQ(holder.fired, (std::vector<int>{4, 4, 5, 6, 7, 8}));
}

TEST_F(Weapons, AHarpoonShotLastsUntilTheHuntEndsIt) {
    arm(EquipmentIdHarpoon2, 2);
    harness.stepSeconds(0.2f);
    ASSERT_EQ(weapon->pullTrigger(true), 1);
    // By now the charged delay is over and _ready is true, yet a pull is still refused. A harpoon
    // needs both the end of its delay and a call to shootingFinished, which the test makes in
    // place of the hunt.
    harness.stepSeconds(0.35f);
    EXPECT_FALSE(weapon->_shootingDelayRunning) << "0.3 s for a charged harpoon";
    EXPECT_TRUE(weapon->_ready);
    EXPECT_EQ(weapon->pullTrigger(false), -1);
    EXPECT_FALSE(weapon->canChangeWeapon());
    EXPECT_FALSE(weapon->_loadedSprites[1]->isVisible());
    weapon->shootingFinished();
    EXPECT_TRUE(weapon->canChangeWeapon());
    EXPECT_TRUE(weapon->_loadedSprites[1]->isVisible()) << "ammunition left: loaded again";
    EXPECT_EQ(weapon->pullTrigger(false), 1);
}

TEST_F(Weapons, TheLastShotIsToldOnceAndPausesTheGun) {
    arm(EquipmentIdTranquilizer, 1);
    harness.stepSeconds(0.2f);
    ASSERT_EQ(weapon->pullTrigger(false), 1);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(holder.last, 1);
    EXPECT_EQ(weapon->pullTrigger(false), -1) << "paused";
    // The six frames are the 0.1 s already run since the shot. The dart gun's 0.05 s delay plus
    // the 1.0 s pause makes 1.05 s, or 63 frames, so about 57 should remain.
    EXPECT_NEAR((framesUntilReady() + 6) / 60.0f, 1.05f, 2.0f / 60) << "1.0 s after the shot ended";
    // Once the pause is over the answer changes from -1, not now, to -2, nothing left to fire.
    EXPECT_EQ(weapon->pullTrigger(false), -2);
    EXPECT_EQ(weapon->weaponTotalAmmoWith(EquipmentIdTranquilizer), 0) << "a refused pull changes nothing";
    harness.stepSeconds(2);
    EXPECT_EQ(holder.last, 1);
    EXPECT_EQ(holder.fired.size(), 1u);
}

TEST_F(Weapons, AmmunitionIsCappedAndEveryRefillPausesTheCurrentGun) {
    arm(EquipmentIdHarpoon1, 3);
    weapon->setAmmoToWeapon(EquipmentIdNetGun, 2);
    harness.step();
    ASSERT_TRUE(weapon->canShootOrReload());
    // The net gun holds 2 and its maximum is 2 at this point, so none of the five is added. The
    // refill still pauses the current gun.
    weapon->addAmmoToWeapon(EquipmentIdNetGun, 5);
    EXPECT_EQ(weapon->weaponTotalAmmoWith(EquipmentIdNetGun), 2) << "never above the maximum";
    EXPECT_NEAR(framesUntilReady() / 60.0f, 0.5f, 1.5f / 60) << "a net refill pauses the harpoon too";
    // The length of the pause follows the ammunition added, not the gun in hand: 0.1 s here
    // against 0.5 s for nets.
    weapon->addAmmoToWeapon(EquipmentIdFreezerGun, 1);
    EXPECT_NEAR(framesUntilReady() / 60.0f, 0.1f, 1.5f / 60);
    // The text describes the current harpoon, whose 3 the refills of other guns left alone.
    EXPECT_EQ(weapon->formatedWeaponAmmoString(), "Ammo:, 3");
}

TEST_F(Weapons, RefilledGunsShowTheirLoadedProjectileAsTheirKindDoes) {
    // Harpoons and the net show it when the refill pause ends; darts, bombs and freezer darts at a later shot's end.
    for (EquipmentIds gun : {EquipmentIdNetGun, EquipmentIdFreezerGun}) {
        arm(gun, 1);
        harness.stepSeconds(0.6f);
        ASSERT_EQ(weapon->pullTrigger(false), 1);
        // Long enough for the net gun's 1.5 s delay and a pause of 1.0 s after the last shot.
        harness.stepSeconds(2.6f);
        ASSERT_FALSE(weapon->_loadedSprites[gun]->isVisible());
        // Makes room for the refill below, since ammunition above the maximum is not added.
        weapon->_states[gun]->_maxAmmo = 2;
        weapon->addAmmoToWeapon(gun, 1);
        harness.stepSeconds(0.6f);
        // One comparison covers both kinds: the sprite must be visible for the net and still
        // hidden for the freezer gun.
        EXPECT_EQ(weapon->_loadedSprites[gun]->isVisible(), gun == EquipmentIdNetGun) << gun;
    }
}

TEST_F(Weapons, TheBossTranquilizerShowsAndHidesItsOwnDart) {
    arm(EquipmentIdTranquilizer, 2);
    arm(EquipmentIdBossTranquilizer, 2);
    harness.stepSeconds(0.6f);
    auto own = weapon->_loadedSprites[EquipmentIdBossTranquilizer];
    auto other = weapon->_loadedSprites[EquipmentIdTranquilizer];
    // Both darts are shown by hand first, so hiding the wrong one would be noticed.
    other->setVisible(true);
    own->setVisible(true);
    ASSERT_EQ(weapon->pullTrigger(false), 1);
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(other->isVisible());
    harness.stepSeconds(0.6f);
    EXPECT_TRUE(own->isVisible());
}

TEST_F(Weapons, NoGunNoShotAndASwitchLoadsTheGunsValues) {
    EXPECT_EQ(weapon->pullTrigger(false), -1) << "before any gun is current";
    EXPECT_EQ(weapon->pullTrigger(), -1);
    weapon->switchToWeapon(EquipmentIdNetGun);
    EXPECT_TRUE(weapon->_autoAim);
    EXPECT_TRUE(weapon->_previewShown);
    EXPECT_FLOAT_EQ(weapon->_shotAngleOffset, GameData::sharedData()->weaponDefaultAngleWithId(EquipmentIdNetGun));
    EXPECT_EQ(weapon->getLocalBarrelPosition(), engine::Vec2(29, 0));
    // Both flags are set so that the next switch has something to clear.
    weapon->_laserOwned = weapon->_laserShown = true;
    weapon->switchToWeapon(EquipmentIdBombGun);
    EXPECT_FALSE(weapon->_laserOwned) << "a laser sight stays with the previous gun";
    EXPECT_FALSE(weapon->_autoAim);
    EXPECT_FLOAT_EQ(weapon->_shotAngleOffset, 5.0f);
    EXPECT_FLOAT_EQ(weapon->_shootingDelay, 2.0f);
    weapon->switchToWeapon(EquipmentIdDefaultHarpoon);
    EXPECT_EQ(weapon->_holdThreshold, 1);
    EXPECT_FALSE(weapon->_states[EquipmentIdBombGun]->_container->isVisible());
    EXPECT_TRUE(weapon->_states[EquipmentIdDefaultHarpoon]->_container->isVisible());
    weapon->switchToWeapon(EquipmentIdBossHarpoon);
    EXPECT_EQ(weapon->_rightHandGrip, engine::Vec2(-9, 7));
    // An id without a gun must leave the current gun as it was.
    weapon->switchToWeapon(static_cast<EquipmentIds>(11));
    EXPECT_EQ(weapon->_currentGun, EquipmentIdBossHarpoon) << "no gun 11";
}

TEST_F(Weapons, TheReloadDelayRunsOnlyWhileTheGunIsIdle) {
    arm(EquipmentIdHarpoon1, 3);
    // The delay runs only while the gun is idle, so any pause left from arming has to end first.
    harness.stepSeconds(0.2f);
    weapon->_currentState->_reloadDelayLength = 30;
    weapon->activateReloadDelay();
    EXPECT_FLOAT_EQ(weapon->reloadDelayRatio(), 1);
    EXPECT_FALSE(weapon->canShootOrReload());
    // The ratio falls from 1 as the 30 frames pass, so 15 frames leave 0.5. The tolerance of 0.04
    // is just over one frame, 1/30. The 16 frames after that make 31, one past the end.
    harness.stepFrames(15);
    EXPECT_NEAR(weapon->reloadDelayRatio(), 0.5f, 0.04f);
    harness.stepFrames(16);
    EXPECT_TRUE(weapon->canShootOrReload());
}

TEST_F(Weapons, EventsOfLoadingAndSoundReachTheHolder) {
    arm(EquipmentIdHarpoon1, 1);
    weapon->showUnloadedWeapon();
    EXPECT_TRUE(weapon->isWeaponGraphicUnloaded());
    // Between them the two calls raise the loaded event just once, as the count of 1 below shows.
    weapon->sendWeaponLoadedEvent();
    weapon->weaponLoaded();
    EXPECT_FALSE(weapon->isWeaponGraphicUnloaded());
    weapon->playGunSound("wpn_net_shot.aifc");
    EXPECT_EQ(holder.loaded, 1);
    EXPECT_EQ(holder.sounds, (std::vector<std::string>{"wpn_net_shot.aifc"}));
}

TEST_F(Weapons, TheLaserShowsOnlyWhenOwnedAndShown) {
    arm(EquipmentIdTranquilizer, 1);
    weapon->laserSightScale(2);
    EXPECT_EQ(weapon->_laserDot->position(), engine::Vec2(28 + 102, 0));
    weapon->_laserShown = true;
    // Visibility is checked only after a frame, so the weapon's update can apply the flags. Being
    // shown without being owned must leave the dot hidden.
    harness.step();
    EXPECT_FALSE(weapon->_laserDot->isVisible());
    weapon->_laserOwned = true;
    harness.step();
    EXPECT_TRUE(weapon->_laserDot->isVisible());
    EXPECT_TRUE(weapon->_laserBeam->isVisible());
}
