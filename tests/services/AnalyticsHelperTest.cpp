/*
 * Calls the static AnalyticsHelper functions and checks which events reach the scripted event log.
 * The usual order is startSendingEverything(), which gives the tracker a country, a network and
 * the lowest level, then initializeHelper(), which opens the session with StartGame, then clearing
 * the log so that only the call under test is seen. Requests are logged as soon as they are sent,
 * so no frames are stepped after a call. events() reads just the first member of meta: a plain
 * design event has the value -1, and a resource event shows up as "flowType". Game data, the shop
 * packs, the session flag and the last shop route are shared state that carries over between
 * calls.
 */
#include "content/ItemsInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/ZombieIds.h"
#include "levels/WorldThemes.h"
#include "services/TutorialIds.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/services/AnalyticsFixture.h"

#include <functional>

using namespace analytics_test;

namespace {

// Fills only the fields the challenge events read here. Difficulty 2 yields the "Hard" ids and 1
// the "Normal" ones.
std::shared_ptr<GameDataForChallengeItem> challenge(int type, int subType, bool hard) {
    auto item = std::make_shared<GameDataForChallengeItem>();
    item->type = type;
    item->subType = subType;
    item->difficulty = hard ? 2 : 1;
    return item;
}

// Both product ids are the same, so a lookup by either finds the pack. Currency type 0 is a coin
// pack and 1 a plutonium pack; the price stays in cents, so 199 is sent as "199".
std::shared_ptr<CurrencyPackInfo> pack(const std::string& id, int currencyType, int amount) {
    auto info = std::make_shared<CurrencyPackInfo>();
    info->productId = info->trackingProductId = id;
    info->currencyType = currencyType;
    info->rewardAmounts = {amount};
    info->priceInCents = 199;
    info->currency = "EUR";
    return info;
}

class AnalyticsCatalogue : public AnalyticsTest {};

} // namespace

// A design event sent before the session is open starts it and is itself lost: the first credits
// call yields StartGame, only the second yields its own id, and the later initializeHelper() adds
// nothing.
TEST_F(AnalyticsCatalogue, StartGameIsTheFirstEventAndReplacesTheFirstCall) {
    startSendingEverything();
    AnalyticsHelper::trackNavigationCredits(true);
    AnalyticsHelper::trackNavigationCredits(true);
    AnalyticsHelper::initializeHelper();
    EXPECT_EQ(events(), (std::vector<SentEvent>{{"StartGame"}, {"Navigation:Credits:Launch"}}));

    // The same start made explicitly: after the reset the first initializeHelper() sends StartGame
    // and the second is silent.
    AnalyticsHelper::resetForTesting();
    transport->clearLog();
    AnalyticsHelper::initializeHelper();
    AnalyticsHelper::initializeHelper();
    AnalyticsHelper::trackEarnedPlutoniumFromRankUp(0); // nothing for amounts below 1
    EXPECT_EQ(events(), (std::vector<SentEvent>{{"StartGame"}}));
}

TEST_F(AnalyticsCatalogue, SwitchedOffSendsNothingNotEvenTheStart) {
    startSendingEverything();
    // Set after the tracker is ready to send, so the switch alone accounts for the empty log.
    DebugVariables::sharedVariables()->analyticsOff = true;
    AnalyticsHelper::initializeHelper();
    AnalyticsHelper::trackDesignEvent("x");
    IAPInfo::sharedInfo()->packs = {pack("coins1", 0, 100)};
    // A purchase is tried as well because it does not wait for the session and so takes a
    // different way out than the design event.
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId("coins1");
    EXPECT_TRUE(sentTo(kEvents).empty());
    // The session is not marked as started while analytics are off, since no StartGame was sent.
    EXPECT_FALSE(AnalyticsHelper::sessionStarted);
}

// The rows run in order and share the game data. The second row sets level 12, and the later
// Gameplay rows count on it, so moving or removing a row can change the ids expected further down.
// Each row lists every event of its call, in order, which is why some have two entries and the
// rank-up of 0 has none.
TEST_F(AnalyticsCatalogue, IdsAndValues) {
    startSendingEverything();
    AnalyticsHelper::initializeHelper();
    struct Case {
        std::function<void()> call;
        std::vector<SentEvent> sent;
    };
    // Levels are padded to two digits in the ids: 7 gives "ValueAtLevel07". The catch percentage
    // in the rows below is cut to an integer, so 0.9 is sent as 0 and only a full 1.0 as 1. A boss
    // failure count of 5 is reported as "Failed3".
    auto level = [](int value) { GameData::sharedData()->getGeneralInfo()->playerLevel = value; };
    // Taken from the item catalogue, so that a renamed item does not break the expected ids.
    auto harpoon = ItemsInfo::infoWithEquipmentId(EquipmentIdHarpoon1)->trackingName;
    const Case cases[] = {
        {[&] { level(7), AnalyticsHelper::trackGameplayCatchEvent(EquipmentIdHarpoon1, 3, WorldThemeCity); },
         {{"Gameplay:ValueAtLevel07:CatchWith" + harpoon + ":City", 3}}},
        {[&] { level(12), AnalyticsHelper::trackGameplayStartEventWithTheme(WorldThemes(9)); },
         {{"Gameplay:ValueAtLevel12:StartedLevel:Swamp"}}},
        {[] { AnalyticsHelper::trackGameplayCompletedEventWithCatchPercentage(0.9f, WorldThemeBeach); },
         {{"Gameplay:ValueAtLevel12:CompletedLevel:Beach", 0}}},
        {[] { AnalyticsHelper::trackGameplayLeftEventWithCatchPercentage(1.0f, WorldThemeLagoon); },
         {{"Gameplay:ValueAtLevel12:LeftLevel:Lagoon", 1}}},
        {[] { AnalyticsHelper::trackBossLevelFail(WorldThemeSnow, 5); }, {{"Boss:Failed3:Snow"}}},
        {[] { AnalyticsHelper::trackBossLevelSuccess(WorldThemeSnow, 2); }, {{"Boss:Success2:Snow"}}},
        {[] { AnalyticsHelper::trackNavigationPerfectScoreSharedViaTwitter(); },
         {{"Navigation:PerfectHuntSharedFacebook"}}},
        {[] { AnalyticsHelper::trackNavigationGameCenter(false); }, {{"Navigation:GameCenterOpened:FromEndingScreen"}}},
        {[] { AnalyticsHelper::trackZombieCardShare(ZombieIds(104)); }, {{"Navigation:zombieCardShared104"}}},
        {[] { AnalyticsHelper::trackBuyItemEventForWatchVideoForZombiesWithTheme(WorldThemes(0)); },
         {{"Navigation:FreeZombiesSwamp"}}},
        {[] { AnalyticsHelper::trackBuyItemEventForWatchVideoWithTheme(WorldThemes(7), 2); },
         {{"BuyItem:Plutonium:WatchVideoLagoon", 2}}},
        {[] { AnalyticsHelper::trackBuyItemEventForFindZombiesWithTheme(WorldThemes(8), 15); },
         {{"BuyItem:Plutonium:FindZombiesFromLagoon", 15}, {"flowType", 2}}},
        {[] { AnalyticsHelper::trackBuyItemEventForMachineUpgrade(MachineIds(2), 3); },
         {{"BuyItem:Coins:Machine2Upgrade:UpgradeLevel3"}}},
        {[] { AnalyticsHelper::trackBuyItemEventForDroid(4); }, {{"BuyItem:Plutonium:DroidBought4"}}},
        {[] { AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIdWorldMap, 3); },
         {{"Tutorial:TutorialWorldMap:Task03"}}},
        {[] { AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(12)); }, {{"Tutorial:NotDefined:End"}}},
        {[] { AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIdDroidTransfer); },
         {{"Tutorial:TutorialDroidTransfer:Begin"}}},
        {[] { AnalyticsHelper::trackSpawnedPlutoniumZombieWithTheme(WorldThemeCity); },
         {{"Gameplay:PlutZombie:Spawned:City"}}},
        {[] { AnalyticsHelper::trackEscapedPlutoniumZombieWithTheme(WorldThemeBeach); },
         {{"Gameplay:PlutZombie:Escaped:Beach"}}},
        {[] { AnalyticsHelper::trackGameplayTimePassedInHours(3); }, {{"GameplayTime:Hours3"}}},
        {[] { AnalyticsHelper::trackChallengeStartedEventWithChallengeItem(challenge(3, 0, true)); },
         {{"ChallengeStarted:Headshots:Hard"}, {"ChallengeStarted:AnyHard"}}},
        {[] {
             auto item = challenge(5, 4, false); // net gun
             // The number of levels played becomes the value of both events, the one for this kind
             // of challenge and the one for any challenge of that difficulty. The false in the
             // next call selects the "ChallengeFailed" ids.
             item->levelsPlayed = 4;
             AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(item, false);
         },
         {{"ChallengeFailed:Net:Normal", 4}, {"ChallengeFailed:AnyNormal", 4}}},
        {[] { AnalyticsHelper::trackEarnedPlutoniumFromRankUp(0); }, {}},
        {[] { AnalyticsHelper::trackUsedPlutoniumForDrone(30, 3); }, {{"flowType", 2}}},
    };
    int row = 0;
    for (const auto& c : cases) {
        // Cleared for each row, otherwise the events of earlier rows would be counted again.
        transport->clearLog();
        c.call();
        // The call itself cannot be printed, so the row number identifies a failing case; EXPECT
        // lets the remaining rows run.
        EXPECT_EQ(events(), c.sent) << "case " << row;
        ++row;
    }
}

// An upgrade sends its design event in both cases. A second resource event, the plutonium spent,
// follows for the net gun but not for the harpoon.
TEST_F(AnalyticsCatalogue, EquipmentUpgradeSinkOnlyForGunsAndTrapsPricedInPlutonium) {
    startSendingEverything();
    AnalyticsHelper::initializeHelper();
    const std::string harpoon = ItemsInfo::infoWithEquipmentId(EquipmentIdHarpoon1)->trackingName;
    transport->clearLog();
    AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade1(EquipmentIdHarpoon1, 2); // kind 1
    // The whole list is compared, so an extra sink event would fail here.
    EXPECT_EQ(events(), (std::vector<SentEvent>{{"BuyItem:Coins:" + harpoon + "Upgrade1:UpgradeLevel2"}}));

    transport->clearLog();
    AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade1(EquipmentIdNetGun, 2); // a gun, ammo priced in plutonium
    auto sent = sentTo(kEvents);
    ASSERT_EQ(sent.size(), 2u);
    // Index 0 is the design event and index 1 the sink. The raw body is needed because events()
    // would show only its flow type.
    auto sink = parsed(sent[1].body);
    EXPECT_STREQ(sink["meta"]["itemType"].GetString(), "ItemUpgrade");
    // The price is looked up one step below the level passed in: reaching level 2 costs the price
    // at 1. The amount is compared as text because the body holds it as a string.
    EXPECT_EQ(std::string(sink["meta"]["amount"].GetString()),
              std::to_string(ItemsInfo::ammoUpgradePriceForItemId(EquipmentIdNetGun, 1)));
}

// Opening the shop records the route, and the next purchase reports it as cartType. A later
// navigation call replaces the earlier route.
TEST_F(AnalyticsCatalogue, PurchaseReportsTheShopRouteAndNothingWithoutAPack) {
    startSendingEverything();
    AnalyticsHelper::initializeHelper();
    IAPInfo::sharedInfo()->packs = {pack("coins1", 0, 100), pack("plut1", 1, 50)};
    // Reads the last event sent, since the business event follows a possible plutonium source. The
    // explicit return type matters: it copies the text while the temporary document still exists,
    // whereas a returned pointer would dangle.
    auto cart = [&]() -> std::string {
        auto sent = sentTo(kEvents);
        return sent.empty() ? "" : parsed(sent.back().body)["meta"]["cartType"].GetString();
    };

    AnalyticsHelper::trackNavigationGetMorePlutonium(40);
    // The navigation call sends an event of its own, which must not be counted with the purchase.
    transport->clearLog();
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId("plut1");
    auto sent = sentTo(kEvents);
    ASSERT_EQ(sent.size(), 2u); // the plutonium source first, then the business event
    EXPECT_STREQ(parsed(sent[0].body)["meta"]["itemType"].GetString(), "IAP");
    EXPECT_STREQ(parsed(sent[0].body)["meta"]["amount"].GetString(), "50");
    auto business = parsed(sent[1].body);
    EXPECT_STREQ(business["meta"]["currency"].GetString(), "EUR");
    EXPECT_STREQ(business["meta"]["amount"].GetString(), "199");
    EXPECT_STREQ(business["meta"]["itemType"].GetString(), "Plutonium");
    EXPECT_EQ(cart(), "FromGetMoreButton");

    AnalyticsHelper::trackNavigationCurrencyShop(false);
    transport->clearLog();
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId("coins1");
    // A coin pack sends the business event alone; only the plutonium pack above also reports a
    // source.
    EXPECT_EQ(sentTo(kEvents).size(), 1u);
    EXPECT_EQ(cart(), "FromWorldMap");

    transport->clearLog();
    // No pack has this id, so there is no price or currency to report and nothing goes out,
    // although a route is still remembered.
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId("unknown.product");
    EXPECT_TRUE(sentTo(kEvents).empty());
}

// Unlike a design event, the first purchase is sent itself instead of being replaced by StartGame,
// and it leaves the session unopened.
TEST_F(AnalyticsCatalogue, BusinessEventDoesNotWaitForTheSession) {
    startSendingEverything();
    IAPInfo::sharedInfo()->packs = {pack("coins1", 0, 100)};
    AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId("coins1");
    ASSERT_EQ(sentTo(kEvents).size(), 1u);
    EXPECT_FALSE(AnalyticsHelper::sessionStarted);
}

// One progression event and seventeen counters make eighteen requests, in a fixed order that the
// indexes below depend on. The level is padded in the counters ("ValueAtLevel09") but not in the
// progression name ("ProgressionLevelUp9").
TEST_F(AnalyticsCatalogue, LevelUpReportSendsTheProgressionThenSeventeenCounters) {
    startSendingEverything();
    AnalyticsHelper::initializeHelper();
    auto data = GameData::sharedData();
    auto general = data->getGeneralInfo();
    general->playerLevel = 9;
    general->zombiesCaughtSinceLevelup = 4;
    general->premiumCurrencyFromZombies = 3;
    general->premiumCurrencyFromLevelups = 5;
    // This counter comes from the competition data, while the others set here come from the
    // general info.
    data->getCompetitionInfo()->challengesFailed = 2;
    transport->clearLog();
    AnalyticsHelper::trackCurrentLevelUpInformation();
    auto sent = events();
    // Stops the test on a wrong count, before sent[17] could read past the end.
    ASSERT_EQ(sent.size(), 18u);
    // events() keeps only the first member, the progression status, so the name is read from the
    // raw body.
    auto progression = parsed(sentTo(kEvents)[0].body);
    EXPECT_STREQ(progression["meta"]["progression1"].GetString(), "ProgressionLevelUp9");
    EXPECT_EQ(sent[1], (SentEvent{"LevelUp:ValueAtLevel09:ZombiesCaught", 4}));
    // The lifetime figure is a sum: 3 from zombies and 5 from level-ups give 8.
    EXPECT_EQ(sent[7], (SentEvent{"LevelUp:ValueAtLevel09:EarnedPlutoniumLifetime", 8}));
    EXPECT_EQ(sent[17], (SentEvent{"LevelUp:ValueAtLevel09:ChallengesFailed", 2}));
}
