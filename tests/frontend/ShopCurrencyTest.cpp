/*
 * Fills the shared store with a hand-made pack list, opens the shop on a currency view, and checks
 * which items are listed, where they stand and what each one shows. The list has to be set before
 * the shop opens, and a test that changes a pack does so in between. Items are matched to packs
 * through the button tag. Positions are checked as left edges worked out from item centres, so the
 * gaps can be read from the expected numbers.
 */
#include "tests/frontend/ShopFixture.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "frontend/CurrencyShopItem.h"
#include "services/CurrencyPackInfo.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"

namespace {

struct Pack {
    const char* id;
    int currency; // 0 coins, 1 plutonium
    int amount = 100;
    bool bundle = false;
    bool available = true;
};

class ShopCurrencyTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        // No free-coins video is offered without a daily allowance.
        FirebaseRCHelper::sharedHelper()->setFreeCoinsRewardedAdVideoLimit(2);
    }
    // The store's pack list: the two pseudo-packs first, then the given packs with tags 100, 101, ...
    void packs(const std::vector<Pack>& list) {
        auto store = IAPInfo::sharedInfo();
        store->packs = {CurrencyPackInfo::createOfferwallItem(), CurrencyPackInfo::createFreeCoinsItem()};
        int tag = 100;
        for (const Pack& p : list) {
            auto pack = std::make_shared<CurrencyPackInfo>();
            pack->productId = p.id;
            // Tags follow the order of the list, and tests use the bare numbers: the third pack
            // gets 102, the sixth 105. Inserting a pack in the middle shifts the tags of those
            // after it.
            pack->tag = tag++;
            pack->currencyType = p.currency;
            pack->rewardAmounts = {p.amount};
            pack->isBundle = p.bundle;
            pack->available = p.available;
            pack->priceString = "1.99 USD";
            pack->itemName = p.id;
            store->packs.push_back(pack);
        }
    }
    // Tests write through the returned pointer before opening the shop and expect the items to
    // show the change, so it has to be the store's own pack and not a copy.
    std::shared_ptr<CurrencyPackInfo> pack(const char* id) {
        return IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(id);
    }
    // The cast is not checked at run time: call this while the shop lists currency items, with an
    // index below the list's size.
    static std::shared_ptr<CurrencyShopItem> item(const ShopScreen& shop, std::size_t index) {
        return std::static_pointer_cast<CurrencyShopItem>(shop.bigItems()[index]);
    }
    // What each listed item is: its product id, or "offerwall" / "free coins".
    static std::vector<std::string> listed(const ShopScreen& shop) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < shop.bigItems().size(); ++i) {
            const auto it = item(shop, i);
            // The two pseudo-packs are told by their tab id first. The lookup by tag comes last
            // because its result is dereferenced at once, so the tag must belong to a pack in the
            // store.
            if (it->tabId() == TabButtonOfferwall)
                names.push_back("offerwall");
            else if (it->tabId() == TabButtonFreeCoins)
                names.push_back("free coins");
            else
                names.push_back(IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithButtonTag(it->buttonTag())->productId);
        }
        return names;
    }
    // The left side of every item along the list.
    static std::vector<float> leftSides(const ShopScreen& shop) {
        std::vector<float> sides;
        // An item's position is its centre, so half its width is taken off: 250 for the bundle
        // layout, 175 for the others. A centre at x 235 gives a left side of 60.
        for (std::size_t i = 0; i < shop.bigItems().size(); ++i)
            sides.push_back(item(shop, i)->position().x - (item(shop, i)->bundleLayout() ? 250 : 175));
        return sides;
    }
};

TEST_F(ShopCurrencyTest, EachViewListsItsPacksByTheGapRule) {
    // The bundle and the unavailable pack drop out of both views, coins.1 out of the premium one
    // as well. With items 350 wide the expected sides follow: 60, then 60 + 350 + 60 = 470 and 470
    // + 410 = 880, or with gaps of 18, 18 + 350 + 18 = 386.
    packs({{"coins.1", 0}, {"plut.1", 1}, {"coins.big", 0, 100, true}, {"plut.off", 1, 100, false, false}, {"plut.2", 1}});
    struct Case {
        ShopViews view;
        bool extraFirst; // the offerwall or free-coins item opens the list
        std::vector<std::string> names;
        std::vector<float> left;
    };
    const Case cases[] = {
        // No bundle offer and no unavailable packs; 60 before every pack of view 3.
        {ShopViewCurrency, false, {"coins.1", "plut.1", "plut.2"}, {60, 470, 880}},
        {ShopViewPremiumCurrency, false, {"plut.1", "plut.2"}, {18, 386}},
    };
    for (const Case& c : cases) {
        auto shop = openShop(c.view);
        EXPECT_EQ(listed(*shop), c.names) << c.view;
        EXPECT_EQ(leftSides(*shop), c.left) << c.view;
        // The scroll range ends 18 past the last item and cannot be negative: 880 + 350 + 18 - 820
        // = 428 in the first case, while 386 + 350 + 18 - 820 = -66 becomes 0 in the second.
        const float right = c.left.back() + 350;
        EXPECT_FLOAT_EQ(shop->bigItemScroll()->maxScrollX(), std::max(0.0f, right + 18 - 820)) << c.view;
        shop->removeFromParent();
    }

    // After the offerwall or free-coins item, 30 before each pack.
    auto coins = openShop(ShopViewCoins);
    coins->changeView(ShopViewPremiumCurrency);
    coins->addOfferwallTab();
    // Adding by product id does not look for duplicates, so both packs end up in the list twice.
    // The offerwall item comes 18 after its neighbour (386 + 368 = 754), the packs behind it 30
    // (754 + 380 = 1134).
    coins->tryToAddCurrencyItemWithProductId("plut.1");
    coins->tryToAddCurrencyItemWithProductId("plut.2");
    EXPECT_EQ(listed(*coins), (std::vector<std::string>{"plut.1", "plut.2", "offerwall", "plut.1", "plut.2"}));
    EXPECT_EQ(leftSides(*coins), (std::vector<float>{18, 386, 754, 1134, 1514}));
    // The node holding the items must have lost those of the coins view too, not just the list of
    // items.
    EXPECT_EQ(coins->bigItemList()->children().size(), 5u);
}

TEST_F(ShopCurrencyTest, TheFreeCoinsItemIsTheOneRemoved) {
    packs({{"coins.1", 0}, {"coins.2", 0}});
    auto shop = openShop(ShopViewCoins);
    ASSERT_EQ(listed(*shop), (std::vector<std::string>{"free coins", "coins.1", "coins.2"}));
    EXPECT_EQ(leftSides(*shop), (std::vector<float>{18, 398, 778}));
    // Removal leaves a hole: the packs keep their places at 398 and 778 and do not move up to 18.
    shop->removeFreeCoinsShopItem();
    EXPECT_EQ(listed(*shop), (std::vector<std::string>{"coins.1", "coins.2"}));
    // A list without it keeps every item.
    shop->removeFreeCoinsShopItem();
    EXPECT_EQ(listed(*shop).size(), 2u);
    EXPECT_EQ(leftSides(*shop), (std::vector<float>{398, 778}));
}

TEST_F(ShopCurrencyTest, ItemsShowAmountStickersSaleAndGiftAsTheirPackSays) {
    packs({{"plain", 0, 1234567}, {"sale.plut", 1, 80}, {"sale.coins", 0, 80}, {"stickers", 1, 0}, {"gift", 1, 10},
           {"bundle", 1, 10, true}, {"old", 1, 10}});
    // The two sales take their old value from different places: saleType 1 shows saleOldAmount as
    // it stands, while the coin sale, with its type left alone, shows the price string of the pack
    // named in saleOriginalPId, here 9.99.
    pack("sale.plut")->isSale = true;
    pack("sale.plut")->saleType = 1;
    pack("sale.plut")->saleOldAmount = "10,000,000";
    pack("sale.coins")->isSale = true;
    pack("sale.coins")->saleOriginalPId = "old";
    pack("old")->priceString = "9.99";
    pack("stickers")->bestValue = true;
    pack("stickers")->mostPopular = true;
    pack("stickers")->isNoMoreAdItem = true;
    pack("gift")->hasGift = true;
    pack("gift")->gift.giftLabel = "+";
    auto shop = openShop(ShopViewCurrency);
    // Looks by tag because the bundle is not listed, so list positions can differ from pack order.
    // An empty pointer means the item is not listed, which the bundle check below relies on.
    auto find = [&](int tag) {
        for (std::size_t i = 0; i < shop->bigItems().size(); ++i)
            if (item(*shop, i)->buttonTag() == tag) return item(*shop, i);
        return std::shared_ptr<CurrencyShopItem>();
    };

    const auto plain = find(100);
    EXPECT_EQ(plain->amountLabel()->text(), "1,234,567");
    EXPECT_EQ(plain->boxFill()->creationWidth(), 362);
    EXPECT_EQ(plain->boxFill()->piece(0)->colour(), engine::Color3B(55, 55, 55));
    EXPECT_FALSE(plain->saleSticker() || plain->oldPriceLabel() || plain->valueSticker());
    EXPECT_EQ(plain->buyButton()->position(), engine::Vec2(0, -142));
    EXPECT_EQ(plain->buyButton()->priceTTFLabel()->text(), "1.99 USD");

    const auto salePlutonium = find(101);
    const auto saleCoins = find(102);
    EXPECT_EQ(salePlutonium->boxFill()->piece(0)->colour(), engine::Color3B(38, 110, 38));
    EXPECT_FALSE(salePlutonium->boxShade()->isVisible());
    ASSERT_TRUE(salePlutonium->oldPriceLabel() && saleCoins->oldPriceLabel());
    EXPECT_EQ(salePlutonium->oldPriceLabel()->text(), "10,000,000");
    EXPECT_FLOAT_EQ(salePlutonium->oldPriceLabel()->scaleX(), 0.7f);
    EXPECT_EQ(salePlutonium->oldPriceLabel()->position(), engine::Vec2(-28, -85));
    EXPECT_EQ(salePlutonium->amountLabel()->position(), engine::Vec2(-28, -45));

    EXPECT_EQ(saleCoins->boxFill()->piece(0)->colour(), engine::Color3B(149, 131, 68));
    EXPECT_EQ(saleCoins->oldPriceLabel()->text(), "9.99");
    EXPECT_FLOAT_EQ(saleCoins->oldPriceLabel()->scaleX(), 1);
    EXPECT_EQ(saleCoins->oldPriceLabel()->position(), engine::Vec2(-130, -140));

    const auto stickers = find(103);
    ASSERT_TRUE(stickers->valueSticker());
    // With bestValue and mostPopular both set there is one sticker, and best value wins.
    EXPECT_EQ(static_cast<engine::Sprite*>(stickers->valueSticker().get())->frameName(), "best_value_sticker.png");
    ASSERT_TRUE(stickers->namePlate() && stickers->noAdsBadge());
    EXPECT_FLOAT_EQ(stickers->namePlate()->creationHeight(), 74);
    EXPECT_EQ(stickers->noAdsBadge()->z(), 10000);

    const auto gift = find(104);
    ASSERT_TRUE(gift->getGiftAccessory());
    EXPECT_FLOAT_EQ(gift->getGiftAccessory()->position().x, 130);
    EXPECT_FALSE(gift->getGiftAccessory()->isVisible());
    ASSERT_TRUE(gift->giftButton());
    EXPECT_EQ(gift->giftButton()->buttonId, CurrencyShopItem::kGiftButtonId);

    // Bundles are listed only while a bundle offer runs; the item alone shows the wide layout.
    EXPECT_FALSE(find(105));
    const auto bundle = CurrencyShopItem::createWithButtonTag(105, nullptr, true, nullptr);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->bundleLayout());
    EXPECT_EQ(bundle->boxBorder()->creationWidth(), 514);
}

// Moving a button into its item keeps it working: its text follows the pressed part and the
// purchase loader turns.
TEST_F(ShopCurrencyTest, ButtonsMovedIntoTheirItemsKeepRunning) {
    packs({{"coins.1", 0}});
    auto shop = openShop(ShopViewCoins);
    ASSERT_EQ(listed(*shop), (std::vector<std::string>{"free coins", "coins.1"}));
    EXPECT_TRUE(item(*shop, 0)->plainButton()->hasFrameUpdate());
    const auto buy = item(*shop, 1)->buyButton();
    EXPECT_EQ(buy->parent(), item(*shop, 1).get());
    EXPECT_TRUE(buy->hasFrameUpdate());
    // Exactly one action: moving the button must neither stop the loader nor start a second turn
    // on top of the first.
    EXPECT_EQ(engine::Director::shared().actionManager().runningActionCount(buy->loader().get()), 1u);
}

TEST_F(ShopCurrencyTest, APackThatCannotBeFoundIsNeitherListedNorBought) {
    packs({{"coins.1", 0}});
    auto shop = openShop(ShopViewCoins);
    const std::size_t before = shop->bigItems().size();
    shop->tryToAddCurrencyItemWithProductId("coins.unknown");
    shop->addCurrencyItemWithCurrencyInfo(nullptr);
    EXPECT_EQ(shop->bigItems().size(), before);
    EXPECT_FALSE(CurrencyShopItem::createWithButtonTag(999, nullptr, false, nullptr));
    // A tag without a pack must stop the purchase before any state changes; otherwise the shop
    // would be left waiting for an answer that cannot come. A pending id of -1 means no button is
    // waiting.
    shop->buttonClickedIAP(999, nullptr, nullptr);
    EXPECT_FALSE(shop->isWaitingForStore());
    EXPECT_EQ(shop->pendingStoreButtonId(), -1);
}

} // namespace
