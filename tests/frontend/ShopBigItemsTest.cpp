/*
 * Opens the shop's views of large items, which are the zombie cards, the other games and the
 * currency packs, and checks their places, rewards and clicks. A test first prepares the shared
 * state that the view is built from, such as the player level, the install reward or the list of
 * packs, then opens the shop and reads the built items. State changed later shows in the games
 * view after changeView() builds it again. Clicks are mostly passed straight to the shop by id,
 * and their effects are read from GameData and the list of opened addresses.
 */
#include "tests/frontend/ShopFixture.h"

#include "app/TextContainer.h"
#include "content/ZombieInfoForCards.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/director/Application.h"
#include "frontend/MoreGameItem.h"
#include "frontend/ZombieCardItem.h"
#include "services/CurrencyPackInfo.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "tests/support/Pictures.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScrollController.h"

#include <rapidjson/document.h>

namespace {

class ShopBigItemsTest : public ShopScreenTest {
protected:
    // The cast is not checked at run time, so the caller must name the item type that belongs to
    // the view the shop is showing.
    template <typename Item> static std::vector<std::shared_ptr<Item>> items(const ShopScreen& shop) {
        std::vector<std::shared_ptr<Item>> found;
        for (const auto& item : shop.bigItems())
            found.push_back(std::static_pointer_cast<Item>(item));
        return found;
    }
    // Counts the stars by frame name among the direct children only; stars nested deeper in the
    // card would not be found.
    static int starsOn(const engine::Node& card) {
        int n = 0;
        for (const engine::Node* child : card.children())
            if (auto sprite = dynamic_cast<const engine::Sprite*>(child); sprite && sprite->frameName() == "zombie_card_star.png")
                ++n;
        return n;
    }
    // Sets the reward through a parsed JSON document, the form the helper takes. The joined text
    // is a temporary, but it lives until Parse() returns, and Parse() does not keep pointing into
    // it.
    static void installReward(int premium) {
        rapidjson::Document placements;
        placements.Parse(("{\"androidInstallReward\": " + std::to_string(premium) + "}").c_str());
        FirebaseRCHelper::sharedHelper()->setMoreGamePlacements(placements);
    }
    // Order equals tag, so games come out in the order of their numbers. The tracking id, not the
    // tag, is what a paid reward is remembered by.
    static MoreGamesModel game(int tag, const char* url, const char* tracking) {
        MoreGamesModel entry;
        entry.tag = tag;
        entry.order = tag;
        entry.gameName = "Game " + std::to_string(tag);
        entry.googlePlayURL = url;
        entry.trackingId = tracking;
        entry.enabled = true;
        return entry;
    }
};

TEST_F(ShopBigItemsTest, CardsStand326ApartWorldByWorldWithTheirStars) {
    GameData::sharedData()->setPlayerLevel(30);
    // The expected order: worlds 0 to 4, and within a world the order in which GameData lists its
    // unlocked zombies.
    std::vector<int> unlocked;
    for (int world = 0; world <= 4; ++world)
        for (const auto& zombie : GameData::sharedData()->arrayWithCurrentlyUnlockedZombiesWithTheme(world))
            unlocked.push_back(zombie->zombieId);
    ASSERT_GE(unlocked.size(), 3u);
    auto shop = openShop(ShopViewZombieCards);
    const auto cards = items<ZombieCardItem>(*shop);
    ASSERT_EQ(cards.size(), unlocked.size());
    for (std::size_t n = 0; n < cards.size(); ++n) {
        EXPECT_EQ(cards[n]->zombieId(), unlocked[n]);
        // A card is 296 wide with 30 between cards, which makes the step of 326. The first centre
        // is 18 + 148 = 166, the next 492.
        EXPECT_EQ(cards[n]->position(), engine::Vec2(166 + 326 * float(n), -250)) << n;
        EXPECT_EQ(starsOn(*cards[n]), ZombieInfoForCards::infoWithZombieId(ZombieIds(unlocked[n]))->juiciness) << n;
        EXPECT_FALSE(cards[n]->shareGraphic()->isVisible()) << n;
        // The button of a card has the id 5000 plus the zombie id, the same number the click test
        // passes in.
        EXPECT_EQ(shop->buttonWithId(5000 + unlocked[n])->buttonId, 5000 + unlocked[n]);
    }
    // From the first card to the last, plus 18 at both ends. Three cards give 652 + 296 + 36 =
    // 984, which leaves 984 - 820 = 164 to scroll; a row narrower than the visible 820 does not
    // scroll at all.
    const float width = 326 * float(cards.size() - 1) + 296 + 36;
    EXPECT_FLOAT_EQ(shop->bigItemScroll()->maxScrollX(), std::max(0.0f, width - 820));
}

TEST_F(ShopBigItemsTest, AFirstShareIsRecordedAndOnlyItsCardChanges) {
    GameData::sharedData()->setPlayerLevel(30);
    auto shop = openShop(ShopViewZombieCards);
    const auto cards = items<ZombieCardItem>(*shop);
    ASSERT_GE(cards.size(), 2u);
    const ZombieIds shared = cards[1]->zombieId();
    const float otherX = cards[0]->shareGraphic()->position().x;
    // Moves the graphic to a place it would not have by itself, so its return to 0 proves that the
    // click laid this card out again. The other card's x is noted above to show that it was left
    // alone.
    cards[1]->shareGraphic()->setPositionX(40);
    shop->buttonClicked(5000 + shared);
    EXPECT_TRUE(GameData::sharedData()->isZombieCardSharedWithZombieId(shared));
    EXPECT_FLOAT_EQ(cards[1]->shareGraphic()->position().x, 0);
    EXPECT_FLOAT_EQ(cards[0]->shareGraphic()->position().x, otherX);
    EXPECT_FALSE(GameData::sharedData()->isZombieCardSharedWithZombieId(cards[0]->zombieId()));
    // Ids outside the zombies share nothing.
    shop->buttonClicked(5000 + 131);
    EXPECT_FALSE(GameData::sharedData()->isZombieCardSharedWithZombieId(ZombieIds(131)));
}

TEST_F(ShopBigItemsTest, MoreGamesPayTheirInstallRewardOnceAndOpenOnlyStorePages) {
    installReward(15);
    FirebaseRCHelper::sharedHelper()->setMoreGamesData({game(1, "https://play.google.com/store/apps/details?id=a", "a"),
                                                        game(2, "market://details?id=b", "b"),
                                                        game(3, "http://example.com/c", "c")});
    auto shop = openShop(ShopViewMoreGames);
    const auto entries = items<MoreGameItem>(*shop);
    ASSERT_EQ(entries.size(), 3u);
    // Positions are centres and an item is 630 wide, so 315 is half of it. The first centre is 18
    // + 315 = 333, and after a gap of 30 the second is 333 + 315 + 30 + 315 = 993.
    EXPECT_FLOAT_EQ(entries[0]->position().x - 315, 18);
    EXPECT_FLOAT_EQ(entries[1]->position().x - 315, entries[0]->position().x + 315 + 30);
    EXPECT_FLOAT_EQ(shop->bigItemScroll()->maxScrollX(), entries[2]->position().x + 315 + 18 - 820);
    EXPECT_TRUE(entries[0]->rewardLabel()->isVisible());
    EXPECT_EQ(entries[0]->rewardLabel()->text(), "15");
    EXPECT_EQ(entries[0]->playButton()->position(), engine::Vec2(0, -142));
    EXPECT_EQ(entries[0]->playButton()->parent(), entries[0].get());
    // Moved without losing its frame update (its text follows the pressed part).
    EXPECT_TRUE(entries[0]->playButton()->hasFrameUpdate());

    const auto data = GameData::sharedData();
    const int premium = data->currentPremiumCurrencyAmount();
    // The first game is clicked twice: its page opens both times, but the 15 are paid once.
    shop->buttonClickedMoreGames(1, nullptr, nullptr);
    shop->buttonClickedMoreGames(1, nullptr, nullptr);
    EXPECT_EQ(data->currentPremiumCurrencyAmount(), premium + 15);
    EXPECT_TRUE(data->isMoreGameItemRewardedWithId("a"));
    shop->buttonClickedMoreGames(2, nullptr, nullptr);
    shop->buttonClickedMoreGames(3, nullptr, nullptr);
    // The play.google.com address and the market link are opened; the http address of the third
    // game is not in the list.
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=a",
                                        "https://play.google.com/store/apps/details?id=a", "market://details?id=b"}));
    // 45 is 15 for each of the three games, the third included, although its page was not opened.
    EXPECT_EQ(data->currentPremiumCurrencyAmount(), premium + 45);

    // A built item of a rewarded game, or with no reward at all, shows no reward.
    shop->changeView(ShopViewMoreGames);
    EXPECT_FALSE(items<MoreGameItem>(*shop)[0]->rewardLabel()->isVisible());
    // The reward must be set before the view is changed, because the texts are decided when the
    // items are built.
    installReward(0);
    shop->changeView(ShopViewMoreGames);
    EXPECT_FALSE(items<MoreGameItem>(*shop)[0]->installText()->isVisible());
}

TEST_F(ShopBigItemsTest, TheCurrencyViewAndTheCardsLeavePictures) {
    GameData::sharedData()->setPlayerLevel(30);
    auto cards = openShop(ShopViewZombieCards);
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-zombie-cards")));
    EXPECT_FALSE(cards->bigItems().empty());
    // Takes the first shop out of the scene, so that the second picture shows the currency view
    // alone.
    cards->removeFromParent();

    auto store = IAPInfo::sharedInfo();
    // These two entries come first in the list and push the packs made below to the indexes 2, 3
    // and 4.
    store->packs = {CurrencyPackInfo::createOfferwallItem(), CurrencyPackInfo::createFreeCoinsItem()};
    const char* names[] = {"coins.small", "plutonium.best", "coins.sale"};
    for (int i = 0; i < 3; ++i) {
        auto pack = std::make_shared<CurrencyPackInfo>();
        pack->productId = names[i];
        pack->itemName = names[i];
        pack->tag = 100 + i;
        // Only the middle pack has currency type 1; the other two have 0.
        pack->currencyType = i == 1 ? 1 : 0;
        pack->rewardAmounts = {1000 * (i + 1)};
        pack->priceString = "1.99 USD";
        pack->available = true;
        store->packs.push_back(pack);
    }
    // Index 3 is plutonium.best and index 4 is coins.sale, counted after the two entries at the
    // front.
    store->packs[3]->bestValue = true;
    store->packs[4]->isSale = true;
    store->packs[4]->saleType = 1;
    store->packs[4]->saleOldAmount = "6,000";
    auto currency = openShop(ShopViewCurrency);
    ASSERT_TRUE(harness.renderPNG(picturePath("shop-currency-view")));
    // Five entries are in the list, but only three big items are built.
    EXPECT_EQ(currency->bigItems().size(), 3u);
}

} // namespace
