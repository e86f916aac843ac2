/*
 * Checks the equipment table and the values worked out from it: names, prices, refill times,
 * weapon records, and harpoon and jetpack strength by upgrade level. Lookups answer odd input with
 * a stand-by value instead of failing, so an id without a row gets the first harpoon's data. One
 * switch in the shared debug variables selects between two sets of refill rules. The tests expect
 * the first set unless they clear that switch.
 */
#include "content/ItemsInfo.h"
#include "app/DebugVariables.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

// Restores the switch that picks refill rules, whatever a test did to it.
using ItemsInfoTest = testing_support::TextsFromTheActivity;

TEST_F(ItemsInfoTest, RowsByIdWithTheirTextsAndNumbers) {
    // The rows below fill these fields by position. Seven ints follow one another, so two swapped
    // numbers would still compile and only show up as a failed comparison.
    struct Case {
        int id;
        const char* saveId;
        const char* tracking;
        EquipmentTypes type;
        bool unlimited;
        float refillNow;
        int unlock, max1, max2, perLevel, base, cash, premium;
        const char* mission;
    };
    // Rows 5 and 9 share everything except the save id, so the tracking name does not tell them
    // apart. The harpoons are unlimited and therefore have a base ammo of 0, but the jetpack also
    // has 0 without being unlimited.
    const Case cases[] = {
        {0, "gndjguue1", "HarpoonM1", EquipmentTypeHarpoon, true, 1.0f, 0, 3, 3, 1, 0, 0, 0,
         "mission_icon_harpoon_v1.png"},
        {1, "gndjguue2", "HarpoonM2", EquipmentTypeHarpoon, true, 1.0f, 15, 3, 3, 1, 0, 3500, 50,
         "mission_icon_harpoon_v2.png"},
        {4, "gndjguue3", "NetGun", EquipmentTypeGun, false, 5.0f, 6, 4, 4, 1, 3, 600, 100, "mission_icon_netgun.png"},
        {5, "gndjguue4", "Tranquilizer", EquipmentTypeGun, false, 1.0f, 9, 4, 4, 2, 6, 1500, 500,
         "mission_icon_tranquilizer.png"},
        {8, "gndjguue12", "FreezerGun", EquipmentTypeGun, false, 4.0f, 69, 4, 4, 1, 4, 25000, 50,
         "mission_icon_freezergun.png"},
        {9, "gndjguue13", "Tranquilizer", EquipmentTypeGun, false, 1.0f, 9, 4, 4, 2, 6, 1500, 500,
         "mission_icon_tranquilizer.png"},
        {10, "gndjguue14", "HarpoonM3", EquipmentTypeHarpoon, true, 1.0f, 47, 3, 3, 1, 0, 20000, 50,
         "mission_icon_harpoon_v3.png"},
        {13, "gndjguue5", "NormalTrap", EquipmentTypeTrap, false, 3.0f, 20, 4, 4, 1, 2, 5000, 50,
         "mission_icon_trap.png"},
        {14, "gndjguue10", "FlyingTrap", EquipmentTypeTrap, false, 5.0f, 49, 4, 4, 1, 1, 10000, 50,
         "mission_icon_flying_trap.png"},
        {16, "gndjguue11", "JetpackCity", EquipmentTypeJetpack, false, 1.0f, 46, 3, 3, 1, 0, 10000, 0,
         "mission_icon_jetpack_city.png"},
    };
    for (const auto& c : cases) {
        auto info = ItemsInfo::infoWithEquipmentId(EquipmentIds(c.id));
        // Adds the id to each failure message, since the expectations below are the same lines for
        // each row.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(info->equipmentId, c.id);
        EXPECT_EQ(info->saveId, c.saveId);
        EXPECT_EQ(info->trackingName, c.tracking);
        EXPECT_EQ(info->equipmentType, c.type);
        EXPECT_EQ(info->unlimited, c.unlimited);
        EXPECT_FLOAT_EQ(info->refillNowPrice, c.refillNow);
        EXPECT_EQ(info->unlockLevel, c.unlock);
        EXPECT_EQ(info->upgrade1Max, c.max1);
        EXPECT_EQ(info->upgrade2Max, c.max2);
        EXPECT_EQ(info->ammoPerLevel, c.perLevel);
        EXPECT_EQ(info->baseAmmo, c.base);
        EXPECT_EQ(info->cashPrice, c.cash);
        EXPECT_EQ(info->premiumPrice, c.premium);
        EXPECT_EQ(info->missionIconFrame, c.mission);
    }
    auto harpoon = ItemsInfo::infoWithEquipmentId(EquipmentIdHarpoon1);
    // Choice level and display names are not part of the case table, so they are checked here on
    // one item.
    EXPECT_EQ(harpoon->choiceLevel, 4);
    EXPECT_EQ(harpoon->name, "TEXT_EQUIPMENT_NORMAL_NAME_HARPOON_1");
    EXPECT_EQ(harpoon->selectName, "TEXT_EQUIPMENT_SELECT_NAME_HARPOON_1");
    EXPECT_EQ(harpoon->gameplayName, "TEXT_EQUIPMENT_GAMEPLAY_NAME_HARPOON_1");
    // Without a select or gameplay key the name stands in.
    auto tesla = ItemsInfo::infoWithEquipmentId(EquipmentIdTeslaGun);
    EXPECT_EQ(tesla->selectName, "TEXT_EQUIPMENT_NORMAL_NAME_TESLAGUN");
    EXPECT_EQ(tesla->gameplayName, tesla->name);
}

TEST_F(ItemsInfoTest, IdsWithoutARowTakeHarpoonOneButKeepTheirId) {
    // The ids -1 and 17 lie past the ends of the valid range, while 3, 6 and 11 are gaps within
    // it. The record repeats the id asked for, so only fields such as the save id reveal that
    // harpoon data was used.
    for (int id : {0, 3, 6, 11, -1, 17}) {
        auto info = ItemsInfo::infoWithEquipmentId(EquipmentIds(id));
        EXPECT_EQ(info->equipmentId, id);
        EXPECT_EQ(info->saveId, "gndjguue1") << id;
        EXPECT_EQ(info->trackingName, "HarpoonM1") << id;
    }
}

TEST_F(ItemsInfoTest, BaitHasEmptyNamesAndDefaultMissionIcon) {
    auto bait = ItemsInfo::infoWithEquipmentId(EquipmentIdBait);
    EXPECT_EQ(bait->name, "");
    EXPECT_EQ(bait->selectName, "");
    EXPECT_EQ(bait->gameplayName, "");
    EXPECT_EQ(bait->missionIconFrame, "empty_popup.png");
    // Bait borrows a harpoon picture as its icon, while its mission icon is the default frame.
    EXPECT_EQ(bait->iconFrame, "equipment_icon_harpoon3.png");
}

TEST_F(ItemsInfoTest, ClearSwitchGivesSecondRefillPricesAndFlatIntervals) {
    // With the switch set, the interval depends on both the item and its refill level.
    EXPECT_FLOAT_EQ(ItemsInfo::refillIntervalForItemId(EquipmentIdTranquilizer, 2), 720.0f);
    EXPECT_FLOAT_EQ(ItemsInfo::refillIntervalForItemId(EquipmentIdFreezerGun, 0), 1200.0f);
    EXPECT_FLOAT_EQ(ItemsInfo::refillIntervalForItemId(EquipmentIdNetGun, 3), 900.0f);
    // From here the second set of rules applies: refilling the net gun at once drops from 5 to 0.5
    // and the freezer gun from 4 to 0.3. The change is made on a shared object and is not local to
    // this test.
    DebugVariables::sharedVariables()->droidRollLayout = false;
    EXPECT_FLOAT_EQ(ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun)->refillNowPrice, 0.5f);
    EXPECT_FLOAT_EQ(ItemsInfo::infoWithEquipmentId(EquipmentIdFreezerGun)->refillNowPrice, 0.3f);
    // All four items now take 2400 at level 2, although the tranquilizer had 720 at that level
    // above. Upgrades no longer shorten the wait.
    for (int id : {4, 5, 8, 13})
        EXPECT_FLOAT_EQ(ItemsInfo::refillIntervalForItemId(EquipmentIds(id), 2), 2400.0f) << id;
}

TEST_F(ItemsInfoTest, UpgradePricesByLevel) {
    struct Case {
        // The four price functions have the same signature, so one table and one loop can serve
        // them all.
        int (*price)(EquipmentIds, int);
        int id;
        int level;
        int expected;
    };
    // Levels count from 0, so item 1 pays 1500 for its first step and 25000 at level 2. Levels 7
    // and -1 are outside the list and also give 25000, its last price, so a bad level never makes
    // an upgrade free.
    const Case cases[] = {
        {ItemsInfo::generalUpgrade1PriceForItemId, 1, 0, 1500},
        {ItemsInfo::generalUpgrade1PriceForItemId, 1, 2, 25000},
        {ItemsInfo::generalUpgrade1PriceForItemId, 1, 7, 25000},
        {ItemsInfo::generalUpgrade1PriceForItemId, 1, -1, 25000},
        {ItemsInfo::generalUpgrade1PriceForItemId, 0, 1, 600},
        {ItemsInfo::generalUpgrade1PriceForItemId, 10, 2, 3500},
        {ItemsInfo::generalUpgrade2PriceForItemId, 15, 2, 10000},
        {ItemsInfo::generalUpgrade2PriceForItemId, 16, 0, 10000},
        {ItemsInfo::generalUpgrade2PriceForItemId, 4, 1, 900},
        {ItemsInfo::ammoUpgradePriceForItemId, 13, 3, 580},
        {ItemsInfo::ammoUpgradePriceForItemId, 5, 2, 80},
        {ItemsInfo::ammoUpgradePriceForItemId, 8, -1, 280},
        {ItemsInfo::ammoUpgradePriceForItemId, 4, 0, 20},
        {ItemsInfo::refillTimeUpgradePriceForItemId, 7, -1, 400},
        {ItemsInfo::refillTimeUpgradePriceForItemId, 14, 1, 200000},
        {ItemsInfo::refillTimeUpgradePriceForItemId, 5, 2, 120},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.price(EquipmentIds(c.id), c.level), c.expected) << c.id << " " << c.level;
    // A price has to be read together with its currency, which can change with the level: the net
    // gun's refill time costs cash at level 1 but premium currency at level 2.
    EXPECT_EQ(ItemsInfo::ammoUpgradeCurrencyTypeForItemId(EquipmentIdNetGun, 0), CurrencyTypePremium);
    EXPECT_EQ(ItemsInfo::refillTimeUpgradeCurrencyTypeForItemId(EquipmentIdNetGun, 1), CurrencyTypeCash);
    EXPECT_EQ(ItemsInfo::refillTimeUpgradeCurrencyTypeForItemId(EquipmentIdNetGun, 2), CurrencyTypePremium);
}

TEST_F(ItemsInfoTest, IdTests) {
    // None and NoItem are different ids with opposite answers: the first counts as a weapon and
    // the second does not.
    EXPECT_TRUE(ItemsInfo::isWeaponWithItemId(EquipmentIdNone));
    EXPECT_TRUE(ItemsInfo::isWeaponWithItemId(EquipmentIdBossHarpoon));
    EXPECT_FALSE(ItemsInfo::isWeaponWithItemId(EquipmentIdNoItem));
    // The four calls sit on both sides of each end of the range, 0 to 16, where an off-by-one
    // error would show.
    EXPECT_FALSE(ItemsInfo::isValidEquipment(-1));
    EXPECT_TRUE(ItemsInfo::isValidEquipment(0));
    EXPECT_TRUE(ItemsInfo::isValidEquipment(16));
    EXPECT_FALSE(ItemsInfo::isValidEquipment(17));
}

TEST_F(ItemsInfoTest, WeaponRecords) {
    // Even the id for no item yields a filled record with a speed and a bullet frame, so the
    // result can be read without a special case.
    auto none = ItemsInfo::weaponInfoById(EquipmentIdNoItem);
    EXPECT_FLOAT_EQ(none->speed, 50.0f);
    EXPECT_TRUE(none->stretch);
    EXPECT_EQ(none->bulletFrame, "empty.png");
    auto net = ItemsInfo::weaponInfoById(EquipmentIdNetGun, true);
    EXPECT_TRUE(net->isNet);
    EXPECT_FLOAT_EQ(net->speed, 17.0f);
    EXPECT_FLOAT_EQ(net->size1, 0.5f);
    auto dart = ItemsInfo::weaponInfoById(EquipmentIdBossTranquilizer);
    EXPECT_EQ(dart->bulletFrame, "tranquilizer_arrow.png");
    // The second value has no common scale across weapons: it is 2 for this dart and 1000 for the
    // tesla gun.
    EXPECT_FLOAT_EQ(dart->secondValue, 2.0f);
    EXPECT_FALSE(dart->stretch);
    EXPECT_EQ(ItemsInfo::weaponInfoById(EquipmentIdDefaultHarpoon)->stuckFrame, "harpoon_stuck_v1.png");
    EXPECT_EQ(ItemsInfo::weaponInfoById(EquipmentIdBossHarpoon)->bulletFrame, "harpoon_boss.png");
    EXPECT_FLOAT_EQ(ItemsInfo::weaponInfoById(EquipmentIdTeslaGun)->secondValue, 1000.0f);
}

TEST_F(ItemsInfoTest, HarpoonValuesFollowTheUpgradeRatios) {
    // Harpoon 1 allows three levels of each upgrade, so 3 and 3 give a ratio of 1 and the bonuses
    // appear in full.
    auto h1 = ItemsInfo::harpoonInfoWithId(EquipmentIdHarpoon1, 3, 3);
    EXPECT_FLOAT_EQ(h1->speedBase, 1.3f);
    EXPECT_FLOAT_EQ(h1->speedBaseBonus, 0.3f);
    EXPECT_FLOAT_EQ(h1->pullBonus, 0.34f);
    EXPECT_EQ(h1->segmentBonus, 3);
    EXPECT_EQ(h1->valuePowerFactor, 4);
    EXPECT_TRUE(h1->isHarpoon);
    // 4 x 1/3 = 1.33 rounds to 1; 4 x 2/3 = 2.67 to 3.
    auto h2 = ItemsInfo::harpoonInfoWithId(EquipmentIdHarpoon2, 1, 1);
    EXPECT_EQ(h2->segmentBonus, 1);
    // The first upgrade is 0 here, so the segments come from the second one alone. Cutting off
    // 2.67 instead of rounding it would give 2.
    EXPECT_EQ(ItemsInfo::harpoonInfoWithId(EquipmentIdHarpoon2, 0, 2)->segmentBonus, 3);
    EXPECT_EQ(h2->valueBase, 2);
    EXPECT_EQ(h2->valuePowerFactor, 3);
    // The boss harpoon gets no bonus although full levels are passed in, so its strength is fixed.
    auto boss = ItemsInfo::harpoonInfoWithId(EquipmentIdBossHarpoon, 3, 3);
    EXPECT_EQ(boss->ropeSegments, 30);
    EXPECT_FLOAT_EQ(boss->speedBaseBonus, 0.0f);
    EXPECT_EQ(boss->valuePowerFactor, 0);
    EXPECT_TRUE(boss->isHarpoon);
    // At the full second level harpoon 3 gains 4 segments, one more than harpoon 1 at the same
    // level.
    auto h3 = ItemsInfo::harpoonInfoWithId(EquipmentIdHarpoon3, 2, 3);
    EXPECT_FLOAT_EQ(h3->pullBonus, 0.0f);
    EXPECT_EQ(h3->segmentBonus, 4);
    EXPECT_EQ(h3->valuePowerFactor, 6);
    EXPECT_FALSE(ItemsInfo::harpoonInfoWithId(EquipmentIdNetGun, 0, 0)->isHarpoon);
}

TEST_F(ItemsInfoTest, HarpoonOfAnItemWithoutUpgradesHasNoBonus) {
    // The bonuses depend on level divided by maximum level. For an item without upgrades that
    // would be 2 / 0, and an infinite float has no valid int value for the segments, so the
    // bonuses have to come out as 0.
    auto bait = ItemsInfo::harpoonInfoWithId(EquipmentIdBait, 2, 2);
    EXPECT_FLOAT_EQ(bait->speedBaseBonus, 0.0f);
    EXPECT_FLOAT_EQ(bait->speedPowerFactorBonus, 0.0f);
    EXPECT_EQ(bait->segmentBonus, 0);
}

TEST_F(ItemsInfoTest, JetpacksByLevel) {
    // The bonus starts at 0.25 and grows by a twelfth per level: 3/12, 4/12, 5/12 and 6/12. Full
    // upgrades therefore double it.
    const float thrust[] = {0.25f, 1.0f / 3.0f, 5.0f / 12.0f, 0.5f};
    for (int level = 0; level <= 3; ++level) {
        auto jetpack = ItemsInfo::jetpackInfoWithGeneralLevel1(level, level);
        // Thirds and twelfths have no exact float form, so a small tolerance is used here.
        EXPECT_NEAR(jetpack->thrustBonus, thrust[level], 1e-5);
        EXPECT_FLOAT_EQ(jetpack->fuel, 30.0f + 10.0f * level);
        EXPECT_EQ(jetpack->rampSteps, 20);
    }
    // The city jetpack trades thrust for fuel: at full level it has only the 0.25 that the normal
    // one starts with, but 300 fuel against 60. Its fuel starts at 180, so three levels add 120.
    auto city = ItemsInfo::jetpackCityInfoWithGeneralLevel1(3, 3);
    EXPECT_FLOAT_EQ(city->thrustBonus, 0.25f);
    EXPECT_FLOAT_EQ(city->fuel, 300.0f);
    EXPECT_FLOAT_EQ(ItemsInfo::jetpackCityInfoWithGeneralLevel1(0, 0)->fuel, 180.0f);
    EXPECT_FLOAT_EQ(city->spareValue1, 0.25f);
    EXPECT_FLOAT_EQ(city->spareValue2, 30.0f);
}

} // namespace
