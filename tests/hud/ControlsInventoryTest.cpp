// The controls' equipment: the bait and trap buttons' places and their uses per hunt, the trap pick-up sign, and
// the primary and secondary weapons the change button toggles between.
#include "tests/hud/ControlsFixture.h"

#include "app/DebugVariables.h"
#include "engine/labels/Label.h"
#include "hud/ChallengeIndicator.h"
#include "ui/InventoryItem.h"

#include <gtest/gtest.h>

namespace {

using namespace controls_test;

class ControlsEquipment : public ControlsTest {
protected:
    // A finger down on a point for a frame, then lifted there.
    void tap(const engine::Vec2& p) {
        harness.touchDown(++finger, p);
        frame();
        harness.touchUp(finger, p);
    }
    void tapBait() { tap(centreOf(controls->_baitButtonRect)); }
    void tapTrap() { tap(centreOf(controls->_trapButtonRect)); }
    // The weapons as the hunt scene and the player report them: a slot with its ammunition, then the weapon.
    void arm(std::initializer_list<std::pair<EquipmentIds, int>> weapons) {
        for (const auto& [id, ammo] : weapons) {
            controls->addItemToInventory(id, ammo);
            controls->addWeaponWithId(id);
        }
        controls->weaponChanged(controls->selectedWeapon());
    }
    int finger = 0;
};

TEST_F(ControlsEquipment, TheItemButtonsTakeTheSlotsOfWhatTheInventoryHolds) {
    struct Case {
        const char* name;
        std::vector<std::pair<EquipmentIds, int>> items;
        bool baitShown, trapShown;
        engine::Vec2 bait, trap;
    };
    build();
    const engine::Vec2 baitSlot = controls->_baitSlotPosition, trapSlot = controls->_trapSlotPosition,
                       centre = controls->_centreSlotPosition, away(-10000, -10000);
    const Case cases[] = {
        {"both", {{EquipmentIdBait, 3}, {EquipmentIdTrap, 2}}, true, true, baitSlot, trapSlot},
        {"bait only", {{EquipmentIdBait, 3}}, true, false, centre, away},
        {"trap only", {{EquipmentIdTeslaTrap, 2}}, false, true, away, centre},
        {"weapons only", {{EquipmentIdHarpoon1, 5}}, false, false, baitSlot, trapSlot},
    };
    for (const Case& c : cases) {
        build();
        controls->addItemsToInventoryWithArray(c.items);
        EXPECT_EQ(controls->_baitButton->isVisible(), c.baitShown) << c.name;
        EXPECT_EQ(controls->_trapButton->isVisible(), c.trapShown) << c.name;
        EXPECT_EQ(controls->_trapCountBadge->isVisible(), c.trapShown) << c.name;
        EXPECT_EQ(str(controls->_baitButton->position()), str(c.bait)) << c.name;
        EXPECT_EQ(str(controls->_trapButton->position()), str(c.trap)) << c.name;
        // The rectangles follow the buttons and reach 100 points below them.
        const engine::Vec2 t = controls->_trapButton->position();
        EXPECT_EQ(str(controls->_trapButtonRect), str(engine::Rect(t.x - 68, t.y - 168, 136, 236))) << c.name;
        EXPECT_EQ(str(controls->_trapCountBadge->position()), str(t + engine::Vec2(-56, 44))) << c.name;
        EXPECT_EQ(controls->_trapCountBadgeRestPosition, t + engine::Vec2(-56, 44)) << c.name;
    }

    // A first trap added later moves the bait from the centre to its own slot.
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 3}});
    controls->addItemToInventory(EquipmentIdTrap, 1);
    EXPECT_EQ(controls->_baitButton->position(), baitSlot);
    EXPECT_EQ(controls->_trapButton->position(), trapSlot);

    // A boss level shows none of them.
    DebugVariables::sharedVariables()->bossDebugOption = true;
    build(kBossLevel);
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 3}, {EquipmentIdTrap, 2}});
    EXPECT_FALSE(controls->_baitButton->isVisible() || controls->_trapButton->isVisible() ||
                 controls->_trapCountBadge->isVisible());
}

TEST_F(ControlsEquipment, ThreeBaitThrowsAHuntThenOneMoreAfterEachCooldown) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 10}});
    ASSERT_EQ(controls->_baitItemId, EquipmentIdBait);
    EXPECT_TRUE(controls->_baitButtonIcon->isVisible());
    EXPECT_EQ(controls->_baitCountLabel->text(), "10");
    for (int left : {2, 1, 0}) {
        harness.stepFrames(61);
        tapBait();
        EXPECT_TRUE(controls->_baitThrowRequested) << left;
        controls->_baitThrowRequested = false;
        EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdBait), left);
    }
    // Used up: the button dims and takes no throw until its cooldown has run out.
    EXPECT_TRUE(controls->_baitsUsedUp);
    EXPECT_EQ(controls->_baitButtonIcon->opacity(), 127);
    EXPECT_EQ(controls->_baitButtonBackground->opacity(), 0);
    tapBait();
    EXPECT_FALSE(controls->_baitThrowRequested);
    harness.stepFrames(61);
    EXPECT_TRUE(controls->_extraBaitThrow);
    EXPECT_FALSE(controls->_baitsUsedUp);
    EXPECT_EQ(controls->_baitButtonBackground->opacity(), 255);
    tapBait();
    EXPECT_TRUE(controls->_baitThrowRequested);
    controls->_baitThrowRequested = false;
    EXPECT_FALSE(controls->_extraBaitThrow);
    EXPECT_FLOAT_EQ(controls->_baitCooldown, 60);
    harness.stepFrames(30);
    tapBait();
    EXPECT_FALSE(controls->_baitThrowRequested);
    harness.stepFrames(31);
    EXPECT_TRUE(controls->_extraBaitThrow);
    tapBait();
    EXPECT_TRUE(controls->_baitThrowRequested);
    // Overspent, the bait still reads as used up, never as unlimited.
    EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdBait), 0);
    // The bait count is the player's to lower; the label shows it.
    EXPECT_EQ(controls->_baitCountLabel->text(), "10");

    // Switched off, the button is dead whatever uses it has.
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 10}});
    controls->disableBaitThrowButton();
    EXPECT_TRUE(controls->_baitsUsedUp);
    tapBait();
    EXPECT_FALSE(controls->_baitThrowRequested);
    controls->enableBaitThrowButton();
    tapBait();
    EXPECT_TRUE(controls->_baitThrowRequested);
}

TEST_F(ControlsEquipment, TwoTrapsAHuntWhateverTheKindAndAPickUpGivesOneBack) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdTrap, 1}, {EquipmentIdTeslaTrap, 3}});
    ASSERT_EQ(controls->_trapItemId, EquipmentIdTrap);
    EXPECT_EQ(controls->_trapButtonIcon->frameName(), "inventory_trap_normal.png");
    EXPECT_EQ(controls->_trapCountLabel->text(), "1");
    // The tesla trap's slot was added second and shows nothing of its own.
    EXPECT_EQ(controls->_pickUpSignTrapIcon->frameName(), "inventory_trap_normal.png");
    // Icons asked for again: a new pair, the old one stays on the button.
    {
        const auto oldIcon = controls->_trapButtonIcon;
        const std::size_t children = controls->_trapButton->childCount();
        controls->updateTrapIconsWithTrapId(EquipmentIdTrap, 0);
        EXPECT_EQ(controls->_trapButton->childCount(), children + 2);
        EXPECT_EQ(oldIcon->parent(), controls->_trapButton.get());
        EXPECT_NE(controls->_trapButtonIcon, oldIcon);
        EXPECT_FALSE(controls->_trapButtonIcon->isVisible()) << "count 0";
        EXPECT_EQ(controls->_trapButtonIconFaded->position(), engine::Vec2(-30, 24));
        EXPECT_EQ(controls->_trapButtonIconFaded->opacity(), 127);
        EXPECT_FALSE(controls->_trapButtonIconFaded->isVisible());
        controls->updateTrapButtonAppearance();
    }

    tapTrap();
    EXPECT_TRUE(controls->_trapPlaceRequested);
    controls->_trapPlaceRequested = false;
    // The only trap is placed: the count shows empty, one use is left.
    EXPECT_EQ(controls->_trapCountLabel->text(), "0");
    EXPECT_FALSE(controls->_trapCountBackground->isVisible());
    EXPECT_TRUE(controls->_trapCountBackgroundEmpty->isVisible());
    EXPECT_EQ(controls->_trapButtonIcon->opacity(), 127);
    EXPECT_FALSE(controls->_trapsUsedUp);
    harness.stepFrames(61);
    tapTrap();
    EXPECT_FALSE(controls->_trapPlaceRequested); // nothing to place

    // A tesla trap's use counts against the same two.
    controls->inventoryItemWithId(EquipmentIdTeslaTrap)->itemUsed();
    controls->updateTrapButtonAppearance();
    EXPECT_TRUE(controls->_trapsUsedUp);
    EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdTrap), 0);
    EXPECT_EQ(controls->_trapButtonBackground->opacity(), 0);

    // Picked up again: the count rises and the use is given back.
    controls->equipmentPickedUp(EquipmentIdTrap);
    EXPECT_EQ(controls->ammoOf(EquipmentIdTrap), 1);
    EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdTrap), 1);
    EXPECT_FALSE(controls->_trapsUsedUp);
    EXPECT_EQ(controls->_trapButtonIcon->opacity(), 255);
    harness.stepFrames(61);
    tapTrap();
    EXPECT_TRUE(controls->_trapPlaceRequested);
    EXPECT_TRUE(controls->_trapsUsedUp);
}

TEST_F(ControlsEquipment, EveryEntryMakesItsOwnSlotAndAPickUpWithoutASlotChangesNothing) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 2}});
    // A second entry of the same id, as the bait tutorial adds it: a slot of its own, behind the shown one.
    controls->addItemToInventory(EquipmentIdBait, 10000);
    ASSERT_EQ(controls->_inventoryItems.size(), 2u);
    ASSERT_EQ(controls->_baitItems.size(), 2u);
    EXPECT_EQ(controls->inventoryItemWithId(EquipmentIdBait), controls->_baitItems[0]);
    EXPECT_EQ(controls->_baitItems[1]->count(), 10000);
    EXPECT_EQ(controls->ammoOf(EquipmentIdBait), 2);
    EXPECT_EQ(controls->_baitCountLabel->text(), "2");
    // Both slots share the hunt's three throws.
    controls->_baitItems[1]->itemUsed();
    EXPECT_EQ(controls->itemUsageCountLeftWithItemId(EquipmentIdBait), 2);

    // No slot of that trap: the pick-up changes nothing.
    controls->equipmentPickedUp(EquipmentIdTeslaTrap);
    EXPECT_FALSE(controls->inventoryItemWithId(EquipmentIdTeslaTrap));
    EXPECT_EQ(controls->_inventoryItems.size(), 2u);
    EXPECT_FALSE(controls->_trapButton->isVisible());
}

TEST_F(ControlsEquipment, ThePickUpSignSlidesInForATrapAndAReleaseOnItAsksForThePickUp) {
    build();
    controls->addItemsToInventoryWithArray({{EquipmentIdBait, 3}, {EquipmentIdTrap, 0}});
    const auto& sign = controls->_trapPickUpSign;
    controls->equipmentCanBePickedUp(EquipmentIdBait); // no trap: nothing
    EXPECT_FALSE(controls->_pickUpSignShown);
    controls->equipmentCanBePickedUp(EquipmentIdTrap);
    EXPECT_TRUE(controls->_pickUpSignShown);
    EXPECT_FALSE(controls->_trapPickUpBlocked);
    harness.stepSeconds(0.15f);
    EXPECT_GT(sign->position().y, controls->_pickUpSignHiddenPosition.y);
    EXPECT_LT(sign->position().y, controls->_pickUpSignShownPosition.y);
    // Asked again every frame, the slide goes on where it is.
    controls->equipmentCanBePickedUp(EquipmentIdTrap);
    harness.stepSeconds(0.2f);
    EXPECT_EQ(sign->position(), controls->_pickUpSignShownPosition);
    EXPECT_FLOAT_EQ(sign->scale(), 1.0f);

    tap(centreOf(controls->_trapPickUpRect));
    EXPECT_TRUE(controls->_trapPickUpRequested);
    EXPECT_FALSE(controls->_trapPlaceRequested); // the same release is no placement
    controls->equipmentPickedUp(EquipmentIdTrap);
    EXPECT_FALSE(controls->_trapPickUpRequested || controls->_pickUpSignShown);
    EXPECT_TRUE(controls->_trapPickUpBlocked);
    EXPECT_EQ(controls->ammoOf(EquipmentIdTrap), 1);
    harness.stepSeconds(0.25f);
    EXPECT_EQ(sign->position(), controls->_pickUpSignHiddenPosition);
    EXPECT_FLOAT_EQ(sign->scale(), controls->_pickUpSignHiddenScale);

    // Walking away hides it and blocks the sign's rectangle.
    controls->equipmentCanBePickedUp(EquipmentIdTrap);
    controls->movedAwayFromPickableTraps();
    EXPECT_EQ(controls->_pickableTrapId, -2);
    EXPECT_TRUE(controls->_trapPickUpBlocked);
    harness.stepFrames(31);
    tap(centreOf(controls->_trapPickUpRect));
    EXPECT_FALSE(controls->_trapPickUpRequested);
}

TEST_F(ControlsEquipment, TheChangeButtonTogglesPrimaryAndSecondaryWhileBothHaveAmmunition) {
    build();
    EXPECT_EQ(controls->selectedWeapon(), -1);
    arm({{EquipmentIdHarpoon2, 5}});
    // One armed weapon: the change button is out of reach.
    EXPECT_EQ(str(controls->_weaponChangeButtonRect), "(-10000, -10000, 0, 0)");
    EXPECT_FALSE(controls->_genericWeaponChangeButton->isVisible());
    arm({{EquipmentIdFreezerGun, 2}});
    EXPECT_EQ(controls->_primaryWeaponId, EquipmentIdHarpoon2);
    EXPECT_EQ(controls->_secondaryWeaponId, EquipmentIdFreezerGun);
    const engine::Rect jump = controls->_jumpButtonRect;
    EXPECT_EQ(str(controls->_weaponChangeButtonRect), str(engine::Rect(jump.origin.x, jump.maxY(), jump.size.width, 170)));
    EXPECT_TRUE(controls->_genericWeaponChangeButton->isVisible());
    EXPECT_TRUE(controls->_primaryWeaponIcons[1]->isVisible());
    EXPECT_TRUE(controls->_secondaryWeaponIcons[3]->isVisible());
    EXPECT_EQ(controls->_ammoLabel->text(), "2");
    EXPECT_FALSE(controls->_ammoBadge->isVisible()); // the primary is selected

    const engine::Vec2 change = centreOf(controls->_weaponChangeButtonRect);
    tap(change);
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdFreezerGun);
    EXPECT_EQ(controls->_previousWeaponId, EquipmentIdHarpoon2);
    controls->weaponChanged(EquipmentIdFreezerGun);
    controls->updateAmmo(2, EquipmentIdFreezerGun); // as the player reports a switch
    EXPECT_TRUE(controls->_shootButtonImages[3]->isVisible());
    EXPECT_TRUE(controls->_ammoBadge->isVisible());
    tap(change);
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdHarpoon2);
    controls->weaponChanged(EquipmentIdHarpoon2);
    EXPECT_TRUE(controls->_shootButtonImages[0]->isVisible());
    EXPECT_FALSE(controls->_shootButtonImages[3]->isVisible());

    // The secondary runs dry: the change keeps the primary and bounces the badge; the button goes out of reach.
    controls->updateAmmo(0, EquipmentIdFreezerGun);
    EXPECT_TRUE(controls->_ammoBackgroundEmpty->isVisible());
    EXPECT_EQ(str(controls->_weaponChangeButtonRect), "(-10000, -10000, 0, 0)");
    controls->switchToNextWeapon(true);
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdHarpoon2);
    harness.stepSeconds(0.05f);
    EXPECT_GT(controls->_ammoBadge->scale(), 1.0f);
    // A refill bounces the count and, with no gun in the player's hands, selects the other weapon.
    controls->weaponChanged(EquipmentIdNone);
    controls->addAmmo(1, EquipmentIdFreezerGun);
    EXPECT_EQ(controls->selectedWeapon(), EquipmentIdFreezerGun);
    EXPECT_EQ(controls->_ammoLabel->text(), "1");
}

TEST_F(ControlsEquipment, NoWeaponDimsTheShootButtonAndAHarpoonSetsItsShotValues) {
    build();
    controls->addWeaponWithId(EquipmentIdNone);
    EXPECT_EQ(controls->_weaponIds, std::vector<int>{EquipmentIdNone});
    EXPECT_EQ(controls->_primaryWeaponId, -2);
    EXPECT_EQ(controls->_secondaryWeaponId, -2);
    controls->weaponChanged(EquipmentIdNone);
    for (const auto& image : controls->_shootButtonImages) EXPECT_EQ(image->opacity(), 102);
    EXPECT_EQ(controls->_ammoLabel->opacity(), 0);
    harness.touchDown(1, centreOf(controls->_shootButtonRect));
    harness.stepFrames(2);
    EXPECT_FALSE(controls->_shootHeld);
    controls->weaponChanged(EquipmentIdNetGun);
    frame();
    EXPECT_TRUE(controls->_shootHeld);
    EXPECT_EQ(controls->_shootButtonImages[1]->opacity(), 255);

    // The harpoon's record and its upgrade levels give the shot's tuning values.
    auto tuning = DebugVariables::sharedVariables();
    controls->addWeaponWithId(EquipmentIdHarpoon2);
    EXPECT_FLOAT_EQ(tuning->harpoonReloadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(tuning->harpoonSpeedBase, 1.4f);
    EXPECT_EQ(tuning->harpoonRopeSegments, 10);
    EXPECT_FLOAT_EQ(tuning->harpoonValueBase, 2);
    // Other weapons leave the harpoon values alone.
    tuning->harpoonReloadSeconds = 0.7f;
    controls->addWeaponWithId(EquipmentIdTeslaGun);
    EXPECT_FLOAT_EQ(tuning->harpoonReloadSeconds, 0.7f);
}

} // namespace
