/*
 * Checks the accessory table through its one lookup by id: full rows for some accessories, the
 * flags of ship accessories, the record for an unlisted id and the uniqueness of save ids. Names
 * and descriptions are expected as text keys, so the tests do not depend on a translation.
 */
#include "content/ItemsInfo.h"

#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using AccessoryInfoTest = testing_support::TextsFromTheActivity;

TEST_F(AccessoryInfoTest, RowsBuildKeysFramesAndBonuses) {
    auto chef = ItemsInfo::accessoryInfoWithId(AccessoryIdChefHat);
    EXPECT_EQ(chef->saveId, "hdjvnngj5");
    // The name comes back as the bare key, which shows which key the row builds.
    EXPECT_EQ(chef->name, "TEXT_ACCESSORY_NORMAL_NAME_CHEF_HAT");
    EXPECT_EQ(chef->tabFrame, "accessories_cook_hat_tab.png");
    EXPECT_EQ(chef->bodyFrames,
              (std::vector<std::string>{"accessories_cook_hat.png", "accessories_cook_moustaches.png"}));
    EXPECT_EQ(chef->beachProductBonus, 5);
    EXPECT_EQ(chef->price, 60);
    EXPECT_EQ(chef->currency, CurrencyTypePremium);
    EXPECT_TRUE(chef->cropRects.empty());

    auto hunting = ItemsInfo::accessoryInfoWithId(AccessoryIdHuntingHat);
    // The size is asserted, not just expected, because the next lines read the first element and
    // must not run on an empty list.
    ASSERT_EQ(hunting->cropRects.size(), 1u);
    EXPECT_FLOAT_EQ(hunting->cropRects[0].x, -800.0f);
    EXPECT_FLOAT_EQ(hunting->cropRects[0].y, -300.0f);
    EXPECT_FLOAT_EQ(hunting->cropRects[0].width, 1600.0f);
    EXPECT_FLOAT_EQ(hunting->cropRects[0].height, 354.0f);
    EXPECT_FLOAT_EQ(hunting->coinsBonus, 0.1f);
    EXPECT_EQ(hunting->currency, CurrencyTypeCash);

    auto dobb = ItemsInfo::accessoryInfoWithId(AccessoryIdDobb);
    EXPECT_EQ(dobb->name, "TEXT_ACCESSORY_NORMAL_NAME_DOBB");
    // This row gives no select name of its own, so the normal name is used for both.
    EXPECT_EQ(dobb->selectName, dobb->name);
    EXPECT_EQ(dobb->bodyFrames, std::vector<std::string>{"accessories_dobb.png"});
    EXPECT_TRUE(dobb->rewardOnly);
    EXPECT_FALSE(dobb->playerPreview);
    EXPECT_FALSE(dobb->hidden);

    auto pumpkin = ItemsInfo::accessoryInfoWithId(AccessoryIdPumpkin);
    EXPECT_TRUE(pumpkin->giftOnly);
    EXPECT_EQ(pumpkin->firstDescription, "TEXT_ACCESSORY_PUMPKIN_DESCRIPTION_1");
    EXPECT_EQ(pumpkin->secondDescription, "TEXT_ACCESSORY_PUMPKIN_DESCRIPTION_2");
    EXPECT_EQ(ItemsInfo::accessoryInfoWithId(AccessoryIdWinterCap)->missionIconFrame, "mission_icon_wintercap.png");
    EXPECT_FLOAT_EQ(ItemsInfo::accessoryInfoWithId(AccessoryIdGoblinSuit)->zombieCountBonus, 0.05f);
    EXPECT_EQ(ItemsInfo::accessoryInfoWithId(AccessoryIdDiverSuit)->lagoonProductBonus, 5);
    EXPECT_EQ(ItemsInfo::accessoryInfoWithId(AccessoryIdCity3)->price, 10000000);
    EXPECT_EQ(ItemsInfo::accessoryInfoWithId(AccessoryIdTopGun)->saveId, "hdjvnngj28");
}

TEST_F(AccessoryInfoTest, ShipAccessoriesAreHiddenRewards) {
    // Being a ship accessory goes together with three other settings: hidden, given only as a
    // reward, and without a preview on the player.
    for (AccessoryIds id : {AccessoryIdShip, AccessoryIdShip3}) {
        auto ship = ItemsInfo::accessoryInfoWithId(id);
        EXPECT_TRUE(ship->shipAccessory);
        EXPECT_TRUE(ship->hidden);
        EXPECT_TRUE(ship->rewardOnly);
        EXPECT_FALSE(ship->playerPreview);
    }
}

TEST_F(AccessoryInfoTest, IdsOutsideTheTableGiveEmptyRecords) {
    // The listed ids run from 1 to 29, so 0 and 30 lie just outside. The record still carries the
    // id that was asked for, so that field does not tell whether a row was found.
    for (int id : {0, 30, -1}) {
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(id));
        SCOPED_TRACE(id);
        EXPECT_EQ(info->accessoryId, id);
        EXPECT_EQ(info->saveId, "");
        EXPECT_EQ(info->name, "");
        EXPECT_EQ(info->selectName, "");
        EXPECT_EQ(info->tabFrame, "");
        EXPECT_TRUE(info->bodyFrames.empty());
        // An unlisted id does not clear everything: the mission icon keeps a default picture and
        // the player preview stays on.
        EXPECT_EQ(info->missionIconFrame, "mission_icon_cowboyhat.png");
        EXPECT_EQ(info->price, 0);
        EXPECT_FLOAT_EQ(info->coinsBonus + info->zombieCountBonus, 0.0f);
        EXPECT_TRUE(info->playerPreview);
        EXPECT_FALSE(info->hidden || info->rewardOnly || info->giftOnly || info->shipAccessory);
    }
}

TEST_F(AccessoryInfoTest, SaveIdsAreUniqueAndSkipSixteen) {
    // A set drops duplicates, so two accessories sharing a save id would leave fewer than 29
    // entries.
    std::set<std::string> ids;
    for (int id = 1; id <= 29; ++id)
        ids.insert(ItemsInfo::accessoryInfoWithId(AccessoryIds(id))->saveId);
    EXPECT_EQ(ids.size(), 29u);
    // The numbers in the save ids have a gap at 16, so a save id cannot be worked out from the
    // accessory's place in the table.
    EXPECT_EQ(ids.count("hdjvnngj16"), 0u);
}

} // namespace
