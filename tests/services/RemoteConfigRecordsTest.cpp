/*
 * Feeds JSON texts straight to the wrapper's parsers and reads the records back through the
 * holder, with no fetch and no frame step in between. A text whose outermost value has the wrong
 * type leaves the held records alone, while a bad member inside a good text reads as absent. A
 * text of the right shape replaces the earlier records instead of adding to them.
 */
#include "tests/services/RemoteConfigFixture.h"

#include "services/IAPProductIds.h"

using RemoteConfigRecords = RemoteConfigTest;
using gn::FirebaseRCWrapper;

TEST_F(RemoteConfigRecords, InAppOffersFromTheAssetDocument) {
    FirebaseRCWrapper::parseInAppData(readFixture("inAppData.txt"));
    auto offers = holder()->getInAppData();
    ASSERT_EQ(offers.size(), 11u);
    // Ordered by product id, whatever the document's order.
    EXPECT_EQ(offers.begin()->first, "net.grimnet.game.bundle1");

    const InAppModel& coins3 = offers.at("net.grimnet.game.coins3");
    EXPECT_EQ(coins3.iconName, "coins_pack_3.png");
    EXPECT_EQ(coins3.tag, 103);
    EXPECT_EQ(coins3.currencyType, 0);
    EXPECT_EQ(coins3.rewardAmounts, std::vector<int32_t>{12000});
    EXPECT_TRUE(coins3.mostPopular);
    EXPECT_TRUE(coins3.available);
    EXPECT_FALSE(coins3.hasGift);
    EXPECT_EQ(coins3.gift.giftLabel, "");
    EXPECT_EQ(coins3.tracking.productId, "net.grimnet.game.coins3");
    EXPECT_EQ(coins3.tracking.currency, "USD");
    EXPECT_EQ(coins3.tracking.price, 0.0f);

    const InAppModel& pluto2 = offers.at("net.grimnet.game.plutonium2");
    EXPECT_EQ(pluto2.offsetX, -12.0f);
    EXPECT_EQ(pluto2.offsetY, 4.0f);

    const InAppModel& pluto3 = offers.at("net.grimnet.game.plutonium3");
    ASSERT_TRUE(pluto3.hasGift);
    EXPECT_EQ(pluto3.gift.giftLabel, "Includes a free gift!");
    EXPECT_EQ(pluto3.gift.giftTitle, "Free Extra Gift");
    EXPECT_EQ(pluto3.gift.giftOfferText, "Buy this package and get the following items for free!");
    EXPECT_EQ(pluto3.gift.giftReceivedText,
              "These items have been added to your inventory together with your package content!");
    ASSERT_EQ(pluto3.gift.gifts.size(), 2u);
    EXPECT_EQ(pluto3.gift.gifts[1].type, 2);
    EXPECT_EQ(pluto3.gift.gifts[1].value, 7);

    const InAppModel& sale0 = offers.at("net.grimnet.game.plutonium4");
    EXPECT_TRUE(sale0.isSale);
    EXPECT_EQ(sale0.sale.saleImageName, "sale_badge_30.png");
    EXPECT_EQ(sale0.sale.saleOriginalPId, "net.grimnet.game.plutonium3");
    EXPECT_EQ(sale0.sale.saleOldAmount, "");
    const InAppModel& sale2 = offers.at("net.grimnet.game.plutonium5");
    // Sale type 2 comes with an old amount and an empty original id, the reverse of plutonium4
    // above.
    EXPECT_EQ(sale2.sale.saleType, 2);
    EXPECT_EQ(sale2.sale.saleOldAmount, "1000");
    EXPECT_EQ(sale2.sale.saleOriginalPId, "");
    EXPECT_TRUE(sale2.isNoMoreAdItem);

    const InAppModel& bundle = offers.at("net.grimnet.game.bundle1");
    EXPECT_TRUE(bundle.isBundle);
    EXPECT_EQ(bundle.bundle.bundleMainTitleText, "TEXT_BUNDLE_MAIN_TITLE");
    EXPECT_EQ(bundle.rewardAmounts, (std::vector<int32_t>{420, 25000}));
    EXPECT_EQ(bundle.gift.gifts.size(), 3u);

    // The shipped document names the store's eleven products.
    for (const std::string* id : {&IAP_PRODUCT_ID_COINS_1, &IAP_PRODUCT_ID_COINS_5, &IAP_PRODUCT_ID_PLUTONIUM_1,
                                  &IAP_PRODUCT_ID_PLUTONIUM_5, &IAP_PRODUCT_ID_BUNDLE_1})
        EXPECT_EQ(offers.count(*id), 1u) << *id;
}

TEST_F(RemoteConfigRecords, InAppElementsAreReadMemberByMember) {
    FirebaseRCWrapper::parseInAppData(R"([
        {"productId":"b","iconName":"first.png","order":1},
        {"productId":"b","iconName":"second.png"},
        {"productId":"a","isBundle":false,"bundleTitle":"x","isSale":true,"saleType":0,"saleImageName":"s.png",
         "saleOriginalPId":"b","saleOldAmount":"9","giftRewards":[],"available":1,"mostPopular":"true"},
        {"productId":7,"iconName":["x"],"tag":"3","order":1.5,"rewardAmount":5,"giftRewards":{"type":1},
         "offsetX":"4","isNoMoreAdItem":1,"itemName":null},
        "not an object",
        {"productId":"c","rewardAmount":[1,"2",3],"giftRewards":[{"type":1},"x",{"value":4}]}
    ])");
    auto offers = holder()->getInAppData();
    // Six elements make four records: the two with id b fall together, the bare string is skipped,
    // and the numeric id 7 reads as absent, which files that element under the empty id.
    ASSERT_EQ(offers.size(), 4u);

    // A repeated id replaces the earlier element entirely.
    EXPECT_EQ(offers.at("b").iconName, "second.png");
    EXPECT_EQ(offers.at("b").order, 0);

    const InAppModel& a = offers.at("a");
    EXPECT_FALSE(a.isBundle);
    EXPECT_EQ(a.bundle.bundleTitle, "");
    EXPECT_EQ(a.sale.saleOriginalPId, "b");
    // Sale type 0 keeps the original product id and drops the old amount, so the 9 in the text is
    // not stored.
    EXPECT_EQ(a.sale.saleOldAmount, "");
    // The presence of a giftRewards array makes a gift, even an empty one, and the missing title
    // gets the built-in text.
    EXPECT_TRUE(a.hasGift);
    EXPECT_TRUE(a.gift.gifts.empty());
    EXPECT_EQ(a.gift.giftTitle, "Free Extra Gift");
    // Flags need a JSON boolean: neither the number 1 nor the string "true" turns one on.
    EXPECT_FALSE(a.available);
    EXPECT_FALSE(a.mostPopular);

    // Wrongly typed members read as absent.
    const InAppModel& wrong = offers.at("");
    EXPECT_EQ(wrong.iconName, "");
    EXPECT_EQ(wrong.tag, 0);
    // 1.5 is a number but not an integer, so it reads as 0 and is not cut to 1.
    EXPECT_EQ(wrong.order, 0);
    EXPECT_TRUE(wrong.rewardAmounts.empty());
    EXPECT_FALSE(wrong.hasGift);
    EXPECT_EQ(wrong.offsetX, 0.0f);
    EXPECT_FALSE(wrong.isNoMoreAdItem);
    EXPECT_EQ(wrong.tracking.currency, "USD");

    const InAppModel& c = offers.at("c");
    // Wrong elements are dropped, not kept as zero: the string between 1 and 3 vanishes and the
    // list closes up.
    EXPECT_EQ(c.rewardAmounts, (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(c.gift.gifts.size(), 2u);
    EXPECT_EQ(c.gift.gifts[0].type, 1);
    EXPECT_EQ(c.gift.gifts[0].value, 0);
    EXPECT_EQ(c.gift.gifts[1].value, 4);
}

TEST_F(RemoteConfigRecords, InAppTextOfTheWrongShapeLeavesTheOffers) {
    // Puts one known offer in place, so a parse that wrongly cleared or replaced the list would
    // show up.
    FirebaseRCWrapper::parseInAppData(R"([{"productId":"kept"}])");
    for (const char* text : {"", "[{", "{\"productId\":\"x\"}", "42", "null"}) {
        FirebaseRCWrapper::parseInAppData(text);
        ASSERT_EQ(holder()->getInAppData().size(), 1u) << text;
        EXPECT_EQ(holder()->getInAppData().begin()->first, "kept") << text;
    }
    // An empty array does have the right shape, so it replaces the list with nothing.
    FirebaseRCWrapper::parseInAppData("[]");
    EXPECT_TRUE(holder()->getInAppData().empty());
}

TEST_F(RemoteConfigRecords, DeeplyNestedTextDoesNotExhaustTheStack) {
    // The main check is that the calls return at all. The outer array holds no object, so the
    // lists stay empty whether the parser refuses the depth or skips the element.
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    FirebaseRCWrapper::parseInAppData(deep);
    FirebaseRCWrapper::parseMoreGamesData(deep);
    FirebaseRCWrapper::parseFreeCoinsData(std::string(200000, '[')); // unterminated
    EXPECT_TRUE(holder()->getInAppData().empty());
    EXPECT_TRUE(holder()->getMoreGamesData().empty());
}

TEST_F(RemoteConfigRecords, MoreGamesFromTheAssetDocument) {
    FirebaseRCWrapper::parseMoreGamesData(readFixture("moreGamesData.txt"));
    auto games = holder()->getMoreGamesData();
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].gameName, "Mine Rush"); // order 1
    EXPECT_EQ(games[0].tag, 2);
    EXPECT_EQ(games[0].gameImage, "more_games_mine_rush.png");
    EXPECT_EQ(games[0].playButtonImage, "more_games_play_button.png");
    EXPECT_EQ(games[0].googlePlayURL, "https://play.example.invalid/mine-rush");
    EXPECT_EQ(games[0].appStoreURL, "https://apps.example.invalid/mine-rush");
    EXPECT_EQ(games[0].trackingId, "mg_mine_rush");
    EXPECT_EQ(games[1].gameName, "Sky Harbor");
    for (const auto& game : games)
        EXPECT_TRUE(game.enabled);

    // Sorting by order puts the third element first. The bare 3 is skipped, and the tag "1" and
    // the name 5, being of the wrong type, read as 0 and as empty text.
    FirebaseRCWrapper::parseMoreGamesData(R"([{"order":2,"gameName":5}, 3, {"order":1,"tag":"1","gameName":"x"}])");
    games = holder()->getMoreGamesData();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].gameName, "x");
    EXPECT_EQ(games[0].tag, 0);
    EXPECT_EQ(games[1].gameName, "");

    FirebaseRCWrapper::parseMoreGamesData("{\"order\":1}");
    EXPECT_EQ(holder()->getMoreGamesData().size(), 2u);
}

TEST_F(RemoteConfigRecords, FreeCoinsFromTheAssetDocument) {
    FirebaseRCWrapper::parseFreeCoinsData(readFixture("freeCoinsRewardData.txt"));
    EXPECT_EQ(holder()->getFreeCoinsUnlockLevel(), 3);
    auto rows = holder()->getFreeCoinsData();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[4].playerLevel, 5);
    EXPECT_EQ(rows[4].currentVariant, 2);
    EXPECT_EQ(rows[4].variants, (std::vector<int32_t>{200, 275, 350}));
    GameData::sharedData()->setPlayerLevel(5);
    // Row 4 is for player level 5, and variants count from 1: currentVariant 2 picks 275 from 200,
    // 275, 350.
    EXPECT_EQ(holder()->getFreeCoinsRewardedVideoRewardAmount(), 275);

    // Without the unlock level it becomes 0; rows without variants or of the wrong type.
    FirebaseRCWrapper::parseFreeCoinsData(R"({"data":[{"playerLevel":2}, [], {"playerLevel":"3","variants":{}}]})");
    EXPECT_EQ(holder()->getFreeCoinsUnlockLevel(), 0);
    rows = holder()->getFreeCoinsData();
    // The array between the two objects is skipped, so rows[1] comes from the third element, whose
    // text level "3" reads as 0.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].variants.empty());
    EXPECT_EQ(rows[1].playerLevel, 0);

    // The outer object is enough for the text to be taken: the level becomes 6, and data of the
    // wrong type empties the rows.
    FirebaseRCWrapper::parseFreeCoinsData(R"({"featureUnlockPlayerLevel":6,"data":"none"})");
    EXPECT_EQ(holder()->getFreeCoinsUnlockLevel(), 6);
    EXPECT_TRUE(holder()->getFreeCoinsData().empty());

    // Puts a row back without touching the unlock level, so both must outlast the three bad texts:
    // one cut short and two that are not objects.
    holder()->setFreeCoinsData({{1, 1, {5}}});
    for (const char* text : {"{", "[1]", "\"x\""})
        FirebaseRCWrapper::parseFreeCoinsData(text);
    EXPECT_EQ(holder()->getFreeCoinsUnlockLevel(), 6);
    EXPECT_EQ(holder()->getFreeCoinsData().size(), 1u);
}
