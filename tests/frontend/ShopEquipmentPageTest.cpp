/*
 * Sets ownership, upgrade levels and player level in the shared game data, then opens or switches
 * the shop to an equipment page and checks what it offers. An owned item gets two upgrade rows
 * with buttons 5052 and 5053; one not owned gets at most a single buy button, 5050, for cash or
 * premium currency. The page reflects the data as it stands when it is built, so a test that
 * changes the data afterwards selects a page again. Missions, too, are added before the shop
 * opens.
 */
#include "tests/frontend/ShopFixture.h"

#include "app/TextContainer.h"
#include "content/ItemsInfo.h"
#include "content/MissionData.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/UpgradeBlock.h"

namespace {

class ShopEquipmentPageTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        GameData::sharedData()->setPlayerLevel(30);
    }
    static std::shared_ptr<GameDataForEquipment> record(EquipmentIds id) {
        return GameData::sharedData()->equipmentDataWithId(id);
    }
    // Writes the shared record directly, without a purchase. Left-out levels become 0, so calling
    // it again also resets both lines.
    static void own(EquipmentIds id, int line1 = 0, int line2 = 0) {
        record(id)->isOwned = true;
        record(id)->generalLevel1 = line1;
        record(id)->generalLevel2 = line2;
    }
    // The two upgrade rows' current and added values, units included.
    static std::vector<std::string> rowTexts(const ShopScreen& shop) {
        std::vector<std::string> texts;
        for (const auto& block : shop.upgradeBlocks())
            texts.push_back(block->currentValueLabel()->text() + block->currentUnitLabel()->text() + " " +
                            block->addedValueLabel()->text() + block->addedUnitLabel()->text());
        return texts;
    }
};

TEST_F(ShopEquipmentPageTest, OwnedItemsShowTwoRowsEachAgainstItsOwnMaximum) {
    own(EquipmentIdHarpoon1);
    auto shop = openShop(ShopViewEquipment, TabButtons(1));
    ASSERT_EQ(shop->upgradeBlocks().size(), 2u);
    // The second row's expected text borrows its own part after the plus sign, so this pins the
    // value 18, its unit and the presence of a plus, but not the size of the step. Without a plus,
    // find() + 1 would wrap to 0, the whole text would be appended, and the comparison would fail.
    EXPECT_EQ(rowTexts(*shop), (std::vector<std::string>{"100% +50%", "18TEXT_SHOP_EQUIPMENT_PROPERTY_FEET +"
                                                         + rowTexts(*shop)[1].substr(rowTexts(*shop)[1].find('+') + 1)}));
    EXPECT_EQ(shop->upgradeBlocks()[0]->position(), engine::Vec2(180, 130));
    EXPECT_EQ(shop->upgradeBlocks()[1]->position(), engine::Vec2(180, -30));
    EXPECT_TRUE(shop->buyButtonWithButtonId(5052) && shop->buyButtonWithButtonId(5053));
    EXPECT_FALSE(shop->buttonWithId(5050));

    // Line 1 at its maximum, line 2 not: only row 1 is maxed.
    const auto info = ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun);
    own(EquipmentIdNetGun, info->upgrade1Max, 0);
    shop->changeView(ShopViewEquipment);
    shop->changeSubView(TabButtons(4));
    ASSERT_EQ(shop->upgradeBlocks().size(), 2u);
    // A reference into the shop's own rows: no page change may come before its last use, nor
    // before that of refill.
    const auto& ammo = shop->upgradeBlocks()[0];
    EXPECT_EQ(ammo->currentValueLabel()->text(),
              std::to_string(info->upgrade1Max * info->ammoPerLevel + info->baseAmmo));
    EXPECT_EQ(ammo->addedValueLabel()->text(), "");
    EXPECT_TRUE(ammo->buyButton()->maxLevelText()->isVisible());
    EXPECT_EQ(ammo->currentUnitLabel()->text(), "");
    const auto& refill = shop->upgradeBlocks()[1];
    // An upgrade shortens the refill time, so the step must begin with a minus; rfind with
    // position 0 tests just the start of the text.
    EXPECT_EQ(refill->addedValueLabel()->text().rfind("-", 0), 0u);
    EXPECT_EQ(refill->currentUnitLabel()->text(), "TEXT_SHOP_EQUIPMENT_PROPERTY_MINUTES");
    EXPECT_FALSE(refill->buyButton()->maxLevelText()->isVisible());
}

TEST_F(ShopEquipmentPageTest, ItemsNotOwnedOfferCashPremiumOrOnlyTheirUnlockLevel) {
    const auto data = GameData::sharedData();
    const auto gun = ItemsInfo::infoWithEquipmentId(EquipmentIdTeslaGun);
    // The test later goes one level below the unlock level, which must still leave a level of at
    // least 1.
    ASSERT_GT(gun->unlockLevel, 1);

    data->setPlayerLevel(gun->unlockLevel);
    auto shop = openShop(ShopViewEquipment, TabButtons(6));
    auto cash = shop->buyButtonWithButtonId(5050);
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->position(), engine::Vec2(180, 40));
    EXPECT_EQ(cash->price, gun->cashPrice);
    EXPECT_EQ(cash->currencyType, 0);
    EXPECT_TRUE(shop->upgradeBlocks().empty());

    data->setPlayerLevel(gun->unlockLevel - 1);
    // Choosing the tab that is already open still has to rebuild the page, or the cash button of
    // the higher level would remain. The premium button reuses id 5050, so currency type and
    // position tell the two apart.
    shop->changeSubView(TabButtons(6));
    auto premium = shop->buyButtonWithButtonId(5050);
    // A premium price below 1 means the item is not sold for premium currency, and then the page
    // has no buy button before the unlock level.
    if (gun->premiumPrice >= 1) {
        ASSERT_TRUE(premium);
        EXPECT_EQ(premium->position(), engine::Vec2(180, -20));
        EXPECT_EQ(premium->price, gun->premiumPrice);
        EXPECT_EQ(premium->currencyType, 1);
    } else {
        EXPECT_FALSE(premium);
    }
}

TEST_F(ShopEquipmentPageTest, AJetpackMissionDisablesEveryOtherItemAndPointsAtTheJetpack) {
    LevelProgressionInfo::sharedInfo()->currentMissionArray().push_back(
        MissionData::missionDataForBuyingItem(EquipmentIdJetpack));
    auto shop = openShop(ShopViewMain);
    ASSERT_TRUE(shop->jetpackPurchaseGuided());
    // With the jetpack mission running, this click must lead straight to tab 10, the jetpack's
    // page.
    shop->buttonClicked(5058);
    ASSERT_EQ(shop->selectedTab(), 10);
    const auto jetpack = shop->buyButtonWithButtonId(5050);
    ASSERT_TRUE(jetpack);
    EXPECT_FALSE(shop->buttonWithId(5050)->isDisabled());
    const auto info = ItemsInfo::infoWithEquipmentId(EquipmentIdJetpack);
    // A short price sits 30 further left than on a plain button.
    auto plain = BuyButton::createWithBuyButtonType(ButtonGraphicTypes(52), info->cashPrice, "");
    ASSERT_TRUE(plain && plain->priceLabel() && jetpack->priceLabel());
    EXPECT_FLOAT_EQ(jetpack->priceLabel()->position().x,
                    plain->priceLabel()->position().x - (info->cashPrice <= 999 ? 30 : 0));

    shop->changeSubView(TabButtons(4));
    EXPECT_TRUE(shop->buttonWithId(5050)->isDisabled());
    EXPECT_TRUE(shop->buyButtonWithButtonId(5050)->showsDisabledLook());
    // Owning the harpoon swaps its buy button for the two upgrade rows, which must be disabled as
    // well.
    own(EquipmentIdHarpoon1);
    shop->changeSubView(TabButtons(1));
    EXPECT_TRUE(shop->buttonWithId(5052)->isDisabled());
    EXPECT_TRUE(shop->buttonWithId(5053)->isDisabled());
}

// Three digits or fewer, 999 and -999 included, count as a short price; four digits do not.
TEST(ShopEquipmentPriceLabels, ShortPricesAreThoseOfAtMostThreeDigits) {
    const struct {
        int price;
        bool isShort;
    } cases[] = {{0, true}, {50, true}, {999, true}, {-999, true}, {1000, false}, {-1000, false}, {10000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ShopScreen::isShortPrice(c.price), c.isShort) << c.price;
}

// Upgrades are sold from the level the equipment record sets for them: harpoon 1's from 4, the others' at once,
// also for an item bought with premium currency before its own unlock level.
TEST_F(ShopEquipmentPageTest, UpgradeRowsOpenAtTheRecordsUpgradeLevel) {
    // Levels 3 and 4 lie on either side of harpoon 1's limit, so the limit itself already counts
    // as open. A blocked row keeps its button and carries the isBlocked flag.
    const struct {
        EquipmentIds item;
        TabButtons tab;
        int playerLevel;
        bool blocked;
    } cases[] = {{EquipmentIdHarpoon1, TabButtons(1), 3, true},
                 {EquipmentIdHarpoon1, TabButtons(1), 4, false},
                 {EquipmentIdNetGun, TabButtons(4), 3, false}};
    for (const auto& c : cases) {
        own(c.item);
        GameData::sharedData()->setPlayerLevel(c.playerLevel);
        auto shop = openShop(ShopViewEquipment, c.tab);
        for (int id : {5052, 5053}) {
            const auto row = shop->buyButtonWithButtonId(id);
            ASSERT_TRUE(row) << c.item;
            EXPECT_EQ(row->isBlocked, c.blocked) << c.item << " at level " << c.playerLevel << ", row " << id;
        }
    }
}

TEST_F(ShopEquipmentPageTest, AnUpgradeMissionMarksItsRow) {
    own(EquipmentIdHarpoon1);
    // The mission names the second line, which is row index 1; row 0 must stay unmarked.
    LevelProgressionInfo::sharedInfo()->currentMissionArray().push_back(
        MissionData::missionDataForBuyingItemUpgrade(EquipmentIdHarpoon1, 1, MissionUpgradeTypeSecondLine));
    auto shop = openShop(ShopViewEquipment, TabButtons(1));
    ASSERT_EQ(shop->upgradeBlocks().size(), 2u);
    EXPECT_FALSE(shop->upgradeBlocks()[0]->missionHelperIcon()->isVisible());
    EXPECT_TRUE(shop->upgradeBlocks()[1]->missionHelperIcon()->isVisible());
}

TEST_F(ShopEquipmentPageTest, AnEquipmentPageLeavesAPicture) {
    own(EquipmentIdHarpoon2, 1, 2);
    auto shop = openShop(ShopViewEquipment, TabButtons(2));
    // Asserts that the picture can be written; its pixels are not compared with anything.
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-equipment-page")));
    EXPECT_EQ(shop->upgradeBlocks().size(), 2u);
    EXPECT_TRUE(shop->itemGlow());
}

} // namespace
