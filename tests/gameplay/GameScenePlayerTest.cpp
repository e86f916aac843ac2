/*
 * Checks what a hunt gives its player at the start: inventory, body, jetpack, the buttons of the
 * controls and the way the gun takes its aim. The tests write selections and ownership into the
 * shared game data first, because starting the hunt reads them, and then compare what the scene,
 * its controls and the player hold. A boss level, a tutorial or an accessory can overrule or limit
 * what was chosen. The last test follows the aim over several frames, with a zombie in reach and
 * then with a touch on the shoot button.
 */
#include "HuntFixture.h"

#include "content/ItemsInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/Crosshair.h"
#include "ui/InventoryItem.h"

#include <utility>
#include <vector>

namespace {

class HuntPlayer : public HuntTest {};

using Inventory = std::vector<std::pair<EquipmentIds, int>>;

} // namespace

// The level inventory from the selections, what is owned and the level record.
TEST_F(HuntPlayer, InventoryFollowsTheSelectionsAndTheLevel) {
    struct Case {
        const char* name;
        int level;
        // In these fields -2 stands for no choice. The primary is a number of its own, where 1
        // gives EquipmentIdHarpoon2, while the other two hold equipment ids.
        int primary, secondary, special;
        bool secondaryOwned;
        int secondaryAmmo;
        bool specialOwned;
        int specialAmmo;
        Inventory inventory;
    };
    const int boss = LevelNumberBossSwamp;
    const Case cases[] = {
        {"harpoon 2 as chosen", kSwampLevel, 1, -2, -2, false, 0, false, 0, {{EquipmentIdHarpoon2, 1000}}},
        {"any other primary is harpoon 0", kSwampLevel, 3, -2, -2, false, 0, false, 0, {{EquipmentIdHarpoon1, 1000}}},
        {"no primary is harpoon 0", kSwampLevel, -2, -2, -2, false, 0, false, 0, {{EquipmentIdHarpoon1, 1000}}},
        {"owned secondary with ammunition", kSwampLevel, 0, EquipmentIdNetGun, -2, true, 12, false, 0,
         {{EquipmentIdHarpoon1, 1000}, {EquipmentIdNetGun, 12}}},
        {"secondary not owned", kSwampLevel, 0, EquipmentIdNetGun, -2, false, 12, false, 0, {{EquipmentIdHarpoon1, 1000}}},
        {"secondary without ammunition", kSwampLevel, 0, EquipmentIdNetGun, -2, true, 0, false, 0,
         {{EquipmentIdHarpoon1, 1000}}},
        {"special with uses", kSwampLevel, 0, -2, EquipmentIdTrap, false, 0, true, 3,
         {{EquipmentIdHarpoon1, 1000}, {EquipmentIdTrap, 3}}},
        {"special without uses", kSwampLevel, 0, -2, EquipmentIdTrap, false, 0, true, 0, {{EquipmentIdHarpoon1, 1000}}},
        {"boss: boss harpoon, no secondary", boss, 2, EquipmentIdNetGun, EquipmentIdTrap, true, 12, true, 3,
         {{EquipmentIdBossHarpoon, 1000}, {EquipmentIdTrap, 3}}},
    };
    for (const auto& c : cases) {
        select(c.primary, c.secondary, c.special);
        // Both items are written in each round, owned or not, so nothing a former case owned can
        // slip into the next one's inventory.
        own(EquipmentIdNetGun, c.secondaryOwned, c.secondaryAmmo);
        own(EquipmentIdTrap, c.specialOwned, c.specialAmmo);
        ASSERT_TRUE(startHunt(c.level)) << c.name;
        Inventory expected = c.inventory;
        // The table leaves out the bait that some levels grant. It takes the second slot, so
        // harpoon and net gun become harpoon, bait, net gun, and the comparison below also checks
        // the order.
        if (scene->levelInfo()->grantsStartItem) expected.insert(expected.begin() + 1, {EquipmentIdBait, 10000});
        Inventory slots;
        for (const auto& slot : controls()._inventoryItems) slots.emplace_back(slot->itemId(), slot->count());
        EXPECT_EQ(slots, expected) << c.name;
        // Every weapon of the inventory is the player's, with its count.
        for (const auto& [id, count] : expected) {
            // Traps and bait have slots but are not weapons, so the player is not asked for them.
            if (!ItemsInfo::isWeaponWithItemId(id)) continue;
            EXPECT_TRUE(controls().hasWeaponWithWeaponId(id)) << c.name << " " << id;
        }
    }
    // The boss left the secondary weapon at home but kept the choice.
    EXPECT_EQ(GameData::sharedData()->getMiscData()->selectedSecondaryWeaponId, EquipmentIdNetGun);
}

// Accessory 23 changes the body on an ordinary level but not on a boss level, where the player
// keeps the plain template 9.
TEST_F(HuntPlayer, BodyTemplateByBossLevelAndAccessory) {
    struct Case {
        int level, accessory;
        ActorTemplates body;
    };
    const Case cases[] = {{kSwampLevel, 0, ActorTemplates(9)}, {kSwampLevel, 23, ActorTemplates(10)},
                          {LevelNumberBossBeach, 23, ActorTemplates(9)}};
    for (const auto& c : cases) {
        select(0, -2, -2, c.accessory);
        ASSERT_TRUE(startHunt(c.level)) << c.level;
        EXPECT_EQ(scene->_player->_actorTemplate, c.body) << c.level << " " << c.accessory;
    }
}

TEST_F(HuntPlayer, TheJetpackNeedsThePlainOneAndTheCityOneWhenChosen) {
    own(EquipmentIdJetpack, false, 0);
    own(EquipmentIdCityJetpack, true, 0);
    // The choice stays set for both hunts, so the only difference between them is owning the plain
    // jetpack: the city one, though owned and chosen, is not enough by itself.
    GameState::sharedState()->useCityJetpack = true;
    ASSERT_TRUE(startHunt());
    EXPECT_FALSE(scene->_player->_hasJetpack);

    own(EquipmentIdJetpack, true, 0);
    ASSERT_TRUE(startHunt());
    EXPECT_TRUE(scene->_player->_hasJetpack);
}

TEST_F(HuntPlayer, TheTutorialsHideThePauseButtonAndTheSecondTheBaitButton) {
    struct Case {
        int level;
        int pauseHidden, baitDisabled;
    };
    for (const Case& c : {Case{186, 1, 0}, Case{187, 1, 1}, Case{kSwampLevel, 0, 0}}) {
        ASSERT_TRUE(startHunt(c.level));
        // A hidden pause button is one whose touch area has no width and lies far off to the left,
        // so both are checked; a button merely moved or merely emptied would not pass as hidden.
        EXPECT_EQ(controls()._pauseButtonRect.size.width == 0 && controls()._pauseButtonRect.origin.x < -500,
                  c.pauseHidden == 1)
            << c.level;
        EXPECT_EQ(controls()._baitThrowEnabled, c.baitDisabled == 0) << c.level;
    }
}

TEST_F(HuntPlayer, TheLastHarpoonSendsEveryZombieAwayButOnATutorial) {
    for (const int n : {kSwampLevel, 186}) {
        ASSERT_TRUE(startHunt(n));
        send("EVENT_PLAYER_SHOT_LAST_HARPOOON");
        // The event only schedules the running away, so the level's flag can be read at once,
        // without letting frames pass.
        EXPECT_EQ(level()._zombieRunAwayScheduled, n != 186) << n;
    }
}

// The level's aim at the closest shootable zombie is only what an auto-aiming weapon shoots along: a harpoon's gun,
// head and face follow the controls, which give no aim until the shoot button is held.
TEST_F(HuntPlayer, TheGunFollowsTheControlsAimAndNotTheClosestZombie) {
    select(EquipmentIdHarpoon1);
    own(EquipmentIdHarpoon1, true, 5);
    ASSERT_TRUE(startHunt());
    ASSERT_TRUE(walkOutOfShip());
    Player& player = *scene->_player;
    CatchLevel::ZombieSpawnInfo info;
    // The zombie is placed on the side the player faces, 300 px ahead, so the result does not
    // depend on which way he left the ship.
    info.position = player.position() + engine::Vec2(player._facingRight ? 300 : -300, 0);
    info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    send("EVENT_ZOMBIE_SPAWNED", &info);
    const auto zombie = level()._zombies.back();
    harness.stepFrames(4);
    ASSERT_EQ(level()._closestShootableZombie, zombie);
    // An angle of -1 means no aim. The two angles are kept apart: the level fills the automatic
    // one while the one from the controls stays empty, and the harpoon heeds only the latter.
    EXPECT_NE(player._autoAimAngle, -1);
    EXPECT_EQ(player._aimAngle, -1) << "no aim from the controls";
    EXPECT_EQ(player._previousAimAngle, -1);
    EXPECT_FALSE(player._isAiming) << "the gun hangs";
    EXPECT_FALSE(player._crosshair->isShown());
    harness.stepFrames(2); // a frame the face is picked on
    EXPECT_NE(player._defaultFaceType, Player::kFaceAiming);

    // With none in reach, a held shoot button lifts the harpoon and shows its crosshair.
    zombie->teleportToPosition(player.position() + engine::Vec2(player._facingRight ? 1500 : -1500, 200));
    // The button's rectangle is in design coordinates but touches arrive in view coordinates, so
    // its centre is converted before it is pressed.
    const engine::Vec2 shoot = engine::Director::shared().designToView(
        engine::Vec2(controls()._shootButtonRect.midX(), controls()._shootButtonRect.midY()));
    engine::Director::shared().eventDispatcher().touchesBegan({{8, shoot}});
    harness.stepFrames(4);
    // Confirms that the zombie is out of reach, so the aim found next can only come from the held
    // button.
    EXPECT_FALSE(level()._closestShootableZombie);
    EXPECT_NE(player._aimAngle, -1);
    EXPECT_TRUE(player._isAiming);
    EXPECT_TRUE(player._crosshair->isShown());
    // The release uses the same touch number, 8, as the press. The dispatcher is shared, so a
    // touch left down could reach into later tests.
    engine::Director::shared().eventDispatcher().touchesEnded({{8, shoot}});
}
