/*
 * Feeds JSON text straight into the document setters of FirebaseRCHelper and checks what the
 * getters answer, without asset files or a fetch. The text goes through give, which parses it and
 * hands over the result even when parsing failed, so the getters have to cope with any shape. Some
 * answers also depend on the player's level and paid flag in GameData or on plain setters of the
 * helper, and the tests set these before they ask. Several tests build on the state left by their
 * earlier steps, so the order of their checks matters.
 */
#include "tests/services/RemoteConfigFixture.h"

#include "services/JsonReaders.h"

#include <functional>

using RemoteConfigDocuments = RemoteConfigTest;

namespace {

using Setter = void (FirebaseRCHelper::*)(rapidjson::Document&);

// The outcome of the parse is not looked at, on purpose: for broken text the setter gets the
// document as the parser left it. The setter takes a mutable reference and may change the local
// document, which ends with this call.
void give(FirebaseRCHelper& holder, Setter setter, const std::string& text) {
    rapidjson::Document document;
    JsonReaders::parse(document, text);
    (holder.*setter)(document);
}

// One row per getter. Everything is read as double so that flags, whole numbers and probabilities
// fit into one table: false is 0 and true is 1.
struct Lookup {
    const char* name;
    Setter setter;
    const char* key;
    std::function<double(FirebaseRCHelper&)> get;
    // Fallbacks of float getters are written with an f, such as 0.3f. Widened to double, that is
    // not the same number as 0.3, and the comparison would fail without the suffix.
    double builtIn;
    const char* good; // a well-typed value for the key
    double goodAnswer;
};

} // namespace

// Every getter gives its built-in answer when its key is missing, holds another type, or the document did not
// parse; a well-typed value is read.
TEST_F(RemoteConfigDocuments, GettersFallBackOnMissingKeysWrongTypesAndBrokenDocuments) {
    using H = FirebaseRCHelper;
    auto I = &H::setInterstitialData;
    auto O = &H::setOfferWallData;
    auto M = &H::setMiniGameData;
    auto P = &H::setMoreGamePlacements;
    // A fresh holder has 0 here. The levelPlayAdMinUserLevel row below expects 6 as its fallback,
    // the value set in this line.
    holder()->setMinLevelToShowInterstitial(6);
    // In every row the good answer differs from the built-in one, so a getter that ignored its
    // document would be caught. The good probabilities, 0.5 and 1, are exact in float, and the 1
    // shows that a whole number is accepted for a probability.
    const Lookup lookups[] = {
        {"levelUpAdInterval", I, "levelUpAdInterval", [](H& h) { return h.getInterstitialLevelUpInterval(); }, 3, "5",
         5},
        {"timeSpentInSession", I, "timeSpentInSession", [](H& h) { return h.getTimeSpentInSessionInterval(); }, 180,
         "60", 60},
        {"levelUpAdEnabled", I, "levelUpAdEnabled", [](H& h) { return h.isInterstitialOnLevelUpEnable(); }, 0, "true",
         1},
        {"levelPlayAdInterval", I, "levelPlayAdInterval", [](H& h) { return h.getInterstitialLevelPlayInterval(); }, 3,
         "4", 4},
        {"levelPlayAdMinUserLevel", I, "levelPlayAdMinUserLevel",
         [](H& h) { return h.getMinUserLevelToShowLevelPlayAd(); }, 6, "9", 9},
        {"firstTimeBundleAdEnabled", I, "firstTimeBundleAdEnabled",
         [](H& h) { return h.isInterstitialOnFirstTimeBundleEnable(); }, 0, "true", 1},
        {"driveThru", O, "isDriveThruOfferwallEnabled", [](H& h) { return h.isDriveThuruOfferWallEnable(); }, 0, "true",
         1},
        {"squeezer", O, "isSqueezerOfferwallEnabled", [](H& h) { return h.isSqueezerOfferWallEnable(); }, 0, "true", 1},
        {"ammoRefill", O, "isAmmoRefillOfferwallEnabled", [](H& h) { return h.isAmmoRefillOfferWallEnable(); }, 0,
         "true", 1},
        {"inApp", O, "isInAppOfferwallEnabled", [](H& h) { return h.isInAppOfferWallEnable(); }, 0, "true", 1},
        {"spender", O, "isOfferwallEnabledForSpender", [](H& h) { return h.isSpenderOfferWallEnable(); }, 0, "true", 1},
        {"minLevelToShowOfferWall", O, "minLevelToShowOfferWall", [](H& h) { return h.getMinLevelforShowOffwerWall(); },
         8, "10", 10},
        {"minSecondsLeftOnSqueezer", O, "minSecondsLeftOnSqueezer",
         [](H& h) { return h.getMinSecondsLeftOnSqueezer(); }, 0, "90", 90},
        {"priceForPlay", M, "priceForPlay", [](H& h) { return h.getPriceForPlayMiniGame(); }, 5, "7", 7},
        {"onePartWinProb", M, "onePartWinProb", [](H& h) { return h.getOnePartWinProb(); }, 0.3f, "1", 1},
        {"twoPartsWinProb", M, "twoPartsWinProb", [](H& h) { return h.getTwoPartsWinProb(); }, 0.4f, "0.5", 0.5},
        {"threePartsWinProb", M, "threePartsWinProb", [](H& h) { return h.getThreePartsWinProb(); }, 0.2f, "0.5", 0.5},
        {"noPartWinProb", M, "noPartWinProb", [](H& h) { return h.getNoPartWinProb(); }, 0.1f, "0.5", 0.5},
        {"doublePartsWinProb", M, "doublePartsWinProb", [](H& h) { return h.getDoublePartsWinProb(); }, 0.3f, "0.5",
         0.5},
        {"emptySlotProb", M, "emptySlotProb", [](H& h) { return h.getEmptySlotProb(); }, 0.2f, "0.5", 0.5},
        {"plutoWinProb", M, "plutoWinProb", [](H& h) { return h.getPlutoWinProb(); }, 0.3f, "0.5", 0.5},
        {"zombieWinProb", M, "zombieWinProb", [](H& h) { return h.getZombieWinProb(); }, 0.25f, "0.5", 0.5},
        {"coinsWinProb", M, "coinsWinProb", [](H& h) { return h.getCoinsWinProb(); }, 0.25f, "0.5", 0.5},
        {"twoPlutoProb", M, "twoPlutoProb", [](H& h) { return h.getTwoPlutoWinProb(); }, 0.75f, "0.5", 0.5},
        {"fourPlutoProb", M, "fourPlutoProb", [](H& h) { return h.getFourPlutoWinProb(); }, 0.2f, "0.5", 0.5},
        {"fivePlutoProb", M, "fivePlutoProb", [](H& h) { return h.getFivePlutoWinProb(); }, 0.05f, "0.5", 0.5},
        {"coinsFirstPrizeProb", M, "coinsFirstPrizeProb", [](H& h) { return h.getCoinsFirstPrizeWinProb(); }, 0.4f,
         "0.5", 0.5},
        {"coinsSecondPrizeProb", M, "coinsSecondPrizeProb", [](H& h) { return h.getCoinsSecondPrizeWinProb(); }, 0.3f,
         "0.5", 0.5},
        {"coinsThirdPrizeProb", M, "coinsThirdPrizeProb", [](H& h) { return h.getCoinsThirdPrizeWinProb(); }, 0.2f,
         "0.5", 0.5},
        {"coinsFourthPrizeProb", M, "coinsFourthPrizeProb", [](H& h) { return h.getCoinsFourthPrizeWinProb(); }, 0.1f,
         "0.5", 0.5},
        {"videoAdsLimitPerDay", M, "videoAdsLimitPerDay", [](H& h) { return h.getAdsPerDayLimitMiniGame(); }, 0, "4",
         4},
        {"delayBetweenTwoAds", M, "delayBetweenTwoAds", [](H& h) { return h.getDelayBetweenAdsMiniGame(); }, 1200,
         "90.5", 90.5},
        {"miniGameUnlockLevel", M, "miniGameUnlockLevel", [](H& h) { return h.getLevelWhenAdsUnlockAtMiniGame(); }, 1,
         "3", 3},
        {"minLevelToShowMoreGame", P, "minLevelToShowMoreGame", [](H& h) { return h.minLevelForMoreGame(); }, 7, "9",
         9},
        {"maxLevelToShowMoreGame", P, "maxLevelToShowMoreGame", [](H& h) { return h.maxLevelForMoreGame(); }, 83, "50",
         50},
        {"androidInstallReward", P, "androidInstallReward", [](H& h) { return h.getAndroidRewardForInstallGame(); }, 0,
         "15", 15},
        {"iOSInstallReward", P, "iOSInstallReward", [](H& h) { return h.getIOSRewardForInstallGame(); }, 0, "15", 15},
    };
    auto& h = *holder();
    for (const auto& l : lookups) {
        std::string key = l.key;
        // The good document goes first. For levelUpAdInterval it gives 5, and the documents after
        // it must bring back 3, which shows that an old value does not survive a new document.
        give(h, l.setter, "{\"" + key + "\": " + l.good + "}");
        EXPECT_DOUBLE_EQ(l.get(h), l.goodAnswer) << l.name << " well typed";
        // In turn: the key is missing, holds digits as text, a list, or null; then the root is a
        // list, and last the text does not parse. The text "12" must not be converted to a number.
        const std::string documents[] = {
            "{}",     "{\"" + key + "\": \"12\"}", "{\"" + key + "\": [1]}", "{\"" + key + "\": null}", "[1, 2]",
            "{broken"};
        for (const auto& text : documents) {
            give(h, l.setter, text);
            EXPECT_DOUBLE_EQ(l.get(h), l.builtIn) << l.name << " with " << text;
        }
    }
}

TEST_F(RemoteConfigDocuments, PrizeListsKeepWholeNumbersInOrder) {
    auto& h = *holder();
    give(h, &FirebaseRCHelper::setMiniGameData,
         R"({"lagoonCoinsPrizes":[5,"x",3,1.5,2],"cityCoinsPrizes":7,"snowCoinsPrizes":[],"beachCoinsPrizes":[1]})");
    // The text and the 1.5 are dropped, and the rest keeps its order. A number in place of a list,
    // an empty list and a missing key all give an empty result.
    EXPECT_EQ(h.getLagoonCoinsPrizes(), (std::vector<int32_t>{5, 3, 2}));
    EXPECT_TRUE(h.getCityCoinsPrizes().empty());
    EXPECT_TRUE(h.getSnowCoinsPrizes().empty());
    EXPECT_EQ(h.getBeachCoinsPrizes(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(h.getDefaultCoinsPrizes().empty());
}

TEST_F(RemoteConfigDocuments, RangeTablesTakeTheFirstMatchingRow) {
    auto& h = *holder();
    EXPECT_EQ(h.getDroneTimerByLevel(1), 600); // null documents
    EXPECT_EQ(h.getDroneResetNumberByLevel(1), 1);
    EXPECT_EQ(h.getAdditionalRankUpRewardByTotalPerfectCatches(1), 1);

    // For level 3 the text row is skipped, the row ending in "9" covers 1 to 0 and so matches
    // nothing, and the third row, 1 to 9, matches but has no count. A matching row without its
    // value gives 0, while no matching row, as for level 13, gives the built-in 1.
    give(
        h, &FirebaseRCHelper::setDroneResetMetaData,
        R"(["row", {"startLevel":1,"endLevel":"9","droneCount":5}, {"startLevel":1,"endLevel":9}, {"startLevel":10,"endLevel":12,"droneCount":4}])");
    EXPECT_EQ(h.getDroneResetNumberByLevel(3), 0); // a wrongly typed end reads 0; then a row without a count
    EXPECT_EQ(h.getDroneResetNumberByLevel(11), 4);
    EXPECT_EQ(h.getDroneResetNumberByLevel(13), 1);

    give(
        h, &FirebaseRCHelper::setAdditionalRankUpRewardData,
        R"([{"perfectCatchesStart":0,"perfectCatchesEnd":10,"reward":4}, {"perfectCatchesStart":11,"perfectCatchesEnd":20}])");
    // Both ends of a range belong to it: 10 still falls in the first row. 15 finds the second row,
    // which has no reward and gives 0, and 21 is past the table and gives the built-in 1.
    EXPECT_EQ(h.getAdditionalRankUpRewardByTotalPerfectCatches(10), 4);
    EXPECT_EQ(h.getAdditionalRankUpRewardByTotalPerfectCatches(15), 0);
    EXPECT_EQ(h.getAdditionalRankUpRewardByTotalPerfectCatches(21), 1);

    give(h, &FirebaseRCHelper::setDroneTimerMetaData, R"({"startLevel":1,"endLevel":10,"time":300})");
    EXPECT_EQ(h.getDroneTimerByLevel(5), 600); // not a table
}

TEST_F(RemoteConfigDocuments, DroidPriceIsLookedUpByItsNumber) {
    auto& h = *holder();
    // The keys are the numbers written as text. A price of 0 is a real answer and must not be
    // mistaken for a missing one. The text "40", the 5000000000 that does not fit into 32 bits,
    // and the ids without a key all give the built-in 1.
    give(h, &FirebaseRCHelper::setDroneMetaData, R"({"1":0,"2":20,"4":"40","5":5000000000})");
    EXPECT_EQ(h.getDronePriceByDroneId(1), 0);
    EXPECT_EQ(h.getDronePriceByDroneId(2), 20);
    EXPECT_EQ(h.getDronePriceByDroneId(3), 1);
    EXPECT_EQ(h.getDronePriceByDroneId(4), 1);
    EXPECT_EQ(h.getDronePriceByDroneId(5), 1);
    EXPECT_EQ(h.getDronePriceByDroneId(-1), 1);
}

TEST_F(RemoteConfigDocuments, DocumentSetterSwapsContents) {
    auto& h = *holder();
    give(h, &FirebaseRCHelper::setInterstitialData, R"({"levelUpAdInterval":5})");
    rapidjson::Document next;
    JsonReaders::parse(next, R"({"levelUpAdInterval":9})");
    // The holder takes the new contents and leaves its old ones in next. A caller must not go on
    // using the document it passed in as if it were unchanged.
    h.setInterstitialData(next);
    EXPECT_EQ(h.getInterstitialLevelUpInterval(), 9);
    // Has to be an assertion that stops the test, because looking up a key is valid on a JSON
    // object alone.
    ASSERT_TRUE(next.IsObject());
    EXPECT_EQ(next["levelUpAdInterval"].GetInt(), 5);
}

TEST_F(RemoteConfigDocuments, FreeCoinsAmountFollowsThePlayersRow) {
    auto& h = *holder();
    h.setFreeCoinsRewardedVideoRewardAmount(300);
    // A row holds the level, the variant number and the amounts, and variants count from 1: level
    // 5 with variant 2 of 100, 250, 400 gives 250. The second row for level 5 is never reached.
    h.setFreeCoinsData({{5, 2, {100, 250, 400}}, {6, 4, {10, 20}}, {7, 0, {10}}, {8, 1, {}}, {5, 1, {999}}});
    auto data = GameData::sharedData();

    // The getter remembers the last amount it found, so these checks cannot be reordered. Level 4
    // has to be asked before any row has matched, and the 250 for level 9 is left over from level
    // 5.
    data->setPlayerLevel(4);
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 300); // no row yet: the built-in amount
    data->setPlayerLevel(5);
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 250); // first matching row, variant 2
    data->setPlayerLevel(9);
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 250); // no row: the last amount stays
    // A variant number outside its row keeps the amount in force.
    data->setPlayerLevel(6);
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 250);
    data->setPlayerLevel(7);
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 250);
    data->setPlayerLevel(8);
    // An empty row is not treated like a variant number out of range: it sets the amount to 0 and
    // does not keep the 250.
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), 0); // a row without variants
}

TEST_F(RemoteConfigDocuments, MoreGamesAreSortedAndFoundByTag) {
    auto& h = *holder();
    EXPECT_EQ(h.getMoreGameUnitWithTag(1).gameName, ""); // empty list: an empty entry
    EXPECT_FALSE(h.isMoreGameAvailable());

    MoreGamesModel a, b, c;
    // The list is given out of order, a with order 3 first, and b and c share tag 2, so the checks
    // cover both the sorting and the choice between equal tags.
    a.order = 3, a.tag = 1, a.gameName = "a", a.enabled = false;
    b.order = 1, b.tag = 2, b.gameName = "b", b.enabled = false;
    c.order = 2, c.tag = 2, c.gameName = "c", c.enabled = true;
    h.setMoreGamesData({a, b, c});
    auto games = h.getMoreGamesData();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].gameName, "b");
    EXPECT_EQ(games[1].gameName, "c");
    EXPECT_EQ(games[2].gameName, "a");
    // Of the two entries with tag 2, b wins because the search runs over the sorted list, where b
    // has order 1 and c order 2.
    EXPECT_EQ(h.getMoreGameUnitWithTag(2).gameName, "b");
    EXPECT_EQ(h.getMoreGameUnitWithTag(9).gameName, "b"); // unknown tag: the first entry
    // Of the three games c alone is enabled, and one is enough.
    EXPECT_TRUE(h.isMoreGameAvailable());
}

// Starts from a state in which all the rules hold, then breaks one at a time and restores it
// before the next, so that every refusal has a single cause.
TEST_F(RemoteConfigDocuments, LevelPlayInterstitialNeedsEveryRule) {
    auto& h = *holder();
    auto data = GameData::sharedData();
    h.setEnableInterstitialAds(true);
    h.setMinLevelToShowInterstitial(6);
    give(h, &FirebaseRCHelper::setInterstitialData, R"({"levelPlayAdEnabled":true,"levelPlayAdMinUserLevel":8})");
    // Level 8 equals the document's minimum, so the limit itself is allowed.
    data->setPlayerLevel(8);
    EXPECT_TRUE(h.isInterstitialLevelPlayEnable());

    data->setIsPaidUser(1);
    EXPECT_FALSE(h.isInterstitialLevelPlayEnable());
    data->setIsPaidUser(0);
    data->setPlayerLevel(7);
    EXPECT_FALSE(h.isInterstitialLevelPlayEnable()); // below the document's level
    data->setPlayerLevel(8);
    // The document's minimum of 8 is still met, but the helper's own minimum is now 9. Both must
    // be reached.
    h.setMinLevelToShowInterstitial(9);
    EXPECT_FALSE(h.isInterstitialLevelPlayEnable());
    h.setMinLevelToShowInterstitial(6);
    h.setEnableInterstitialAds(false);
    EXPECT_FALSE(h.isInterstitialLevelPlayEnable());
    h.setEnableInterstitialAds(true);
    // The flag has to be a JSON true; the number 1 does not count. The document no longer names a
    // minimum level, but level 8 is above the fallback of 6, so the flag is what decides.
    give(h, &FirebaseRCHelper::setInterstitialData, R"({"levelPlayAdEnabled":1})");
    EXPECT_FALSE(h.isInterstitialLevelPlayEnable());
}
