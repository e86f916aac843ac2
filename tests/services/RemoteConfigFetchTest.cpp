/*
 * Runs remote config fetches against the SDK's test hooks and checks what reaches the holder, the
 * key-value store, the log and the event list. The usual path is startPlay(), which initialises,
 * sets the defaults and begins a fetch that the fixture keeps pending, then a completion on a
 * second thread, then harness.step(), which runs the posted work on the game thread. Tests that
 * need special SDK results or stored values put them in place before startPlay().
 */
#include "tests/services/RemoteConfigFixture.h"

#include "engine/io/KeyValueStore.h"
#include "sdk/firebase/Future.h"

#include <chrono>
#include <map>
#include <thread>

namespace rcs = sdk::remote_config::testing;
using RemoteConfigFetch = RemoteConfigTest;

namespace {

// Completes the pending fetch from another thread, as the SDK does.
void completeFromServer(const std::map<std::string, std::string>& values) {
    // Written by the server thread through the reference capture and read after join(), which
    // orders the two accesses, so a plain bool is enough.
    bool completed = false;
    std::thread server([&] { completed = rcs::completeFetch(values); });
    server.join();
    ASSERT_TRUE(completed);
}

} // namespace

TEST_F(RemoteConfigFetch, StartsOneFetchThatAlwaysAsksTheServer) {
    startPlay();
    EXPECT_EQ(rcs::initializeCount(), 1);
    EXPECT_EQ(rcs::configSetting(sdk::remote_config::ConfigSetting::DeveloperMode), "0");
    EXPECT_EQ(rcs::fetchCount(), 1);
    // An expiration of 0 makes cached values count as stale at once, so the fetch goes to the
    // server.
    EXPECT_EQ(rcs::lastCacheExpiration(), 0u);
    EXPECT_TRUE(rcs::hasPendingFetch());
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: InitRemoteConfig Result: 0"));
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Fetch..."));

    holder()->initRemoteConfig();
    EXPECT_TRUE(log.contains("main: FirebaseRCHelper RemoteConfig already inited!"));
    EXPECT_EQ(rcs::initializeCount(), 1);
}

TEST_F(RemoteConfigFetch, AppliesOnlyServerValuesOnTheGameThreadThenAnnouncesAndChecksConsent) {
    startPlay();
    events.clear();
    completeFromServer({{"limitPerDayMap", "3"}});
    // Nothing touches game state before the game thread runs the posted work.
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace1(), 6);
    EXPECT_TRUE(events.empty());

    // Runs the work that the completion posted; the values, events and stored checksums below come
    // from this step.
    harness.step();
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace1(), 3);
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace2(), 10);
    // The default of 1200 must survive although the read of frequencyMap yields 0, as the log
    // shows below.
    EXPECT_EQ(holder()->getDelayBetweenAdsPlace1(), 1200);
    EXPECT_FALSE(holder()->isBannerAdEnable());
    EXPECT_EQ(holder()->getTermsChecksum(), "123");
    EXPECT_EQ(holder()->getInAppData().size(), 11u);
    EXPECT_EQ(events, (std::vector<std::string>{"REMOTE_CONFIG_UPDATED", "REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY"}));

    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Fetch Complete"));
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: ActivateFetched succeeded"));
    EXPECT_EQ(log.count("main: FirebaseRCWrapper: Info last_fetch_time_ms="), 1);
    // 35 keys, two of them read for a parser without a log line.
    EXPECT_EQ(log.count("main: FirebaseRCWrapper: Get "), 33);
    EXPECT_EQ(log.count(" Remote"), 1);
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Get limitPerDayMap 3 Remote"));
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Get frequencyMap 0.000000 Static"));
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Get freeCoinsRewardedVideoLimit 0 Static"));

    // First fetch on this device: both checksums are stored and both consent texts emptied.
    auto& store = engine::KeyValueStore::shared();
    EXPECT_EQ(store.getString("terms_checksum_v2"), "123");
    EXPECT_EQ(store.getString("privacy_checksum_v2"), "456");
    EXPECT_TRUE(store.has("terms_text_v2"));
    EXPECT_EQ(store.getString("terms_text_v2", "unset"), "");
    EXPECT_EQ(store.getString("privacy_text_v2", "unset"), "");
}

TEST_F(RemoteConfigFetch, ChangedTermsChecksumClearsOnlyTheTermsText) {
    auto& store = engine::KeyValueStore::shared();
    // The stored checksums equal the built-in 123 and 456, as after an earlier run. The server
    // then changes the terms to 789 and leaves privacy alone, so one comparison differs and one
    // text is cleared.
    store.setString("terms_checksum_v2", "123");
    store.setString("terms_text_v2", "old terms");
    store.setString("privacy_checksum_v2", "456");
    store.setString("privacy_text_v2", "privacy");
    startPlay();
    completeFromServer({{"terms_checksum", "789"}});
    harness.step();

    EXPECT_EQ(holder()->getTermsChecksum(), "789");
    EXPECT_EQ(store.getString("terms_checksum_v2"), "789");
    EXPECT_EQ(store.getString("terms_text_v2", "unset"), "");
    EXPECT_EQ(store.getString("privacy_text_v2"), "privacy");
    // Persisted across a restart of the store.
    harness.restartStore();
    EXPECT_EQ(engine::KeyValueStore::shared().getString("terms_checksum_v2"), "789");
}

TEST_F(RemoteConfigFetch, ServerValuesOfEveryKindReachTheirSetters) {
    startPlay();
    completeFromServer({
        {"frequencySqueezer", "45.5"},
        {"limitPerDayZombies", "4294967299"}, // beyond 32 bits: the low 32 bits
        {"enableBannerAds", "maybe"},         // no boolean: the SDK's conversion
        {"enableInterstitialAds", "true"},
        {"minLevelForDoubleZombiesPopup", "9"},
        {"reducedPercentageTimerForDrone", "35"},
        {"freeCoinsRewardedVideoLimitPerDay", "8"},
        {"privacy_policy_checksum", "abc"},
        {"droneLevelTimer", R"([{"startLevel":1,"endLevel":10,"time":300},{"startLevel":5,"endLevel":20,"time":900}])"},
        {"interstitialPlacements", "{not json"},
        {"iapData", R"([{"productId":"p.one","iconName":"i.png","itemName":"One","priceString":"$1"}])"},
        {"freeCoinsRewardAmounts",
         R"({"featureUnlockPlayerLevel":4,"data":[{"playerLevel":1,"currentVariant":1,"variants":[77]}]})"},
    });
    harness.step();

    auto h = holder();
    EXPECT_DOUBLE_EQ(h->getDelayBetweenAdsPlace2(), 45.5);
    // 4294967299 is 2^32 + 3, so the low 32 bits leave 3.
    EXPECT_EQ(h->getAdsPerDayLimitPlace3(), 3);
    EXPECT_FALSE(h->isBannerAdEnable());
    EXPECT_TRUE(h->isInterstitialAdEnable());
    EXPECT_EQ(h->getMinLevelForDoubleZombies(), 9);
    EXPECT_DOUBLE_EQ(h->getReducedPercentageTimerForDrone(), 0.35);
    EXPECT_EQ(h->getFreeCoinsRewardedAdVideoLimit(), 8);
    EXPECT_EQ(h->getPrivacyPolicyChecksum(), "abc");
    // Level 7 lies in both ranges, 1 to 10 and 5 to 20, and the earlier entry wins with 300. Level
    // 15 is in the second alone and gives 900; level 21 is in neither and gets the built-in 600.
    EXPECT_EQ(h->getDroneTimerByLevel(7), 300);
    EXPECT_EQ(h->getDroneTimerByLevel(15), 900);
    EXPECT_EQ(h->getDroneTimerByLevel(21), 600);
    // A server document that does not parse replaces the default with null: built-in answers.
    EXPECT_EQ(h->getInterstitialLevelUpInterval(), 3);
    EXPECT_EQ(h->getMinUserLevelToShowLevelPlayAd(), 6);
    ASSERT_EQ(h->getInAppData().size(), 1u);
    EXPECT_EQ(h->getInAppData().begin()->first, "p.one");
    EXPECT_EQ(h->getFreeCoinsUnlockLevel(), 4);
    // Variants are counted from 1: currentVariant 1 picks the first entry, 77, of the row for
    // player level 1, the level set by the fixture.
    EXPECT_EQ(h->getFreeCoinsRewardedVideoRewardAmount(), 77);
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Get limitPerDayZombies 4294967299 Remote"));
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Get enableBannerAds 0 Remote"));
}

// A server text over 1 MiB is refused whole with a log line and the built-in default stays; one at the limit is
// taken.
TEST_F(RemoteConfigFetch, ServerTextsOverOneMebibyteAreRefusedAndTheDefaultsStay) {
    const std::size_t limit = 1024 * 1024;
    const auto padded = [](const std::string& head, std::size_t size) { // a JSON object of exactly size bytes
        std::string document = head + ",\"pad\":\"";
        // The 2 leaves room for the closing quote and brace; the head must come without its own
        // brace. With the 22-byte interval head the document is 30 bytes here, so a size of
        // 1048577 takes 1048545 fill characters. A size below the document's length plus 2 would
        // wrap the unsigned subtraction.
        document += std::string(size - document.size() - 2, 'x');
        return document + "\"}";
    };
    startPlay();
    auto h = holder();
    const int interval = h->getInterstitialLevelUpInterval();
    const std::size_t offers = h->getInAppData().size();
    const std::string terms = h->getTermsChecksum();
    // The first and third texts are one byte too long, the offers two. The offers text is a valid
    // empty array that would clear the list if it were taken, so an unchanged list shows the
    // refusal.
    completeFromServer({{"interstitialPlacements", padded(R"({"levelUpAdInterval":7)", limit + 1)},
                        {"iapData", "[" + std::string(limit, ' ') + "]"},
                        {"terms_checksum", std::string(limit + 1, 'a')},
                        {"offerwallPlacements", padded(R"({"minLevelToShowOfferWall":2)", limit)}});
    harness.step();

    EXPECT_EQ(h->getInterstitialLevelUpInterval(), interval);
    EXPECT_EQ(h->getInAppData().size(), offers);
    EXPECT_EQ(h->getTermsChecksum(), terms);
    EXPECT_EQ(h->getMinLevelforShowOffwerWall(), 2) << "a document at the limit is taken";
    EXPECT_EQ(log.count(" is over the limit of 1048576; the built-in default stays"), 3);
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: interstitialPlacements refused: 1048577 bytes is over"));
    EXPECT_FALSE(log.contains("FirebaseRCWrapper: Get interstitialPlacements"));
}

// Broken record texts leave the default 11 offers and 30 rows in place, unlike a broken placements
// document, which replaces its default with null.
TEST_F(RemoteConfigFetch, RecordTextsThatDoNotParseKeepTheRecords) {
    startPlay();
    completeFromServer({{"iapData", "[{]"}, {"freeCoinsRewardAmounts", "{\"data\":"}});
    harness.step();
    EXPECT_EQ(holder()->getInAppData().size(), 11u);
    EXPECT_EQ(holder()->getFreeCoinsData().size(), 30u);
    EXPECT_EQ(holder()->getFreeCoinsUnlockLevel(), 1);
}

TEST_F(RemoteConfigFetch, ServerPlacementsSwitchPromotedGamesBeforeTheEvents) {
    startPlay();
    // Starts as true so that the test fails if the listener does not run: the expected false can
    // come from the callback alone.
    bool tagTwoEnabledAtEvent = true;
    engine::Director::shared().eventDispatcher().onCustom("REMOTE_CONFIG_UPDATED", [&](engine::CustomEvent*) {
        tagTwoEnabledAtEvent = holder()->getMoreGameUnitWithTag(2).enabled;
    });
    completeFromServer({{"moreGamesPlacements", R"({"isMineRushEnabled": false, "isSkyHarborEnabled": 1})"}});
    harness.step();

    EXPECT_FALSE(tagTwoEnabledAtEvent);
    EXPECT_FALSE(holder()->getMoreGameUnitWithTag(2).enabled);
    EXPECT_FALSE(holder()->getMoreGameUnitWithTag(1).enabled); // only the literal true enables
    EXPECT_TRUE(holder()->getMoreGameUnitWithTag(3).enabled);  // key missing: unchanged
    EXPECT_TRUE(holder()->isMoreGameAvailable());
    EXPECT_EQ(holder()->minLevelForMoreGame(), 7); // the new document has no level: built-in
}

TEST_F(RemoteConfigFetch, FailedFetchStillAppliesEarlierActivatedValues) {
    // These are already active in the SDK when play starts. The failed fetch brings nothing new,
    // yet the read that follows must pick up the 2.
    rcs::setActiveValues({{"limitPerDaySqueezer", "2"}});
    startPlay();
    bool failed = false;
    std::thread server([&] { failed = rcs::failFetch(sdk::remote_config::FetchFailureReason::Throttled); });
    server.join();
    ASSERT_TRUE(failed);
    harness.step();

    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: ActivateFetched failed"));
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace2(), 2);
    EXPECT_EQ(count("REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY"), 1);
    EXPECT_EQ(engine::KeyValueStore::shared().getString("terms_checksum_v2"), "123");
}

TEST_F(RemoteConfigFetch, OfflineDeviceFailsTheFetchOnItsOwn) {
    // Undoes the hold set by the fixture, so the SDK finishes the fetch itself; it has to come
    // before startPlay() begins one.
    rcs::holdFetches(false);
    startPlay();
    // The SDK's worker thread runs in real time; frames do not wait for it.
    for (int tries = 0; tries < 2000 && count("REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY") == 0; ++tries) {
        // Up to 2000 tries of at least 1 ms give the worker two seconds or more, and the loop ends
        // as soon as the event arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.step();
    }
    ASSERT_EQ(count("REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY"), 1);
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: ActivateFetched failed"));
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace1(), 6);
}

TEST_F(RemoteConfigFetch, IncompleteFetchChangesNothing) {
    startPlay();
    events.clear();
    // Calls the callback directly with an empty future and then a pending one. The fetch from
    // startPlay() stays held, so both Incomplete lines come from these calls.
    gn::FirebaseRCWrapper::OnFetchCompletionCallback(sdk::Future());
    gn::FirebaseRCWrapper::OnFetchCompletionCallback(sdk::Future::pending());
    // Gives wrongly posted work a chance to run; without these frames the empty checks below would
    // prove little.
    harness.stepFrames(2);
    EXPECT_EQ(log.count("main: FirebaseRCWrapper: Fetch Incomplete"), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine::KeyValueStore::shared().has("terms_checksum_v2"));
}

TEST_F(RemoteConfigFetch, FailedInitialisationStillSetsUpAndFetches) {
    // The result 3 counts as a failure: setup and fetch go on, but the holder does not take itself
    // as initialised, so the later call reaches the SDK again and the count becomes 2.
    rcs::setInitializeResult(3);
    startPlay();
    harness.step();
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: InitRemoteConfig Result: 3"));
    EXPECT_EQ(rcs::configSetting(sdk::remote_config::ConfigSetting::DeveloperMode), "0");
    EXPECT_EQ(rcs::fetchCount(), 1);
    // The SDK refuses a fetch before it started; the defaults stay.
    EXPECT_TRUE(log.contains("main: FirebaseRCWrapper: Fetch Incomplete"));
    EXPECT_EQ(holder()->getAdsPerDayLimitPlace1(), 6);
    // Not initialised: a later start tries again.
    rcs::setInitializeResult(0);
    holder()->initRemoteConfig();
    EXPECT_EQ(rcs::initializeCount(), 2);
}

TEST_F(RemoteConfigFetch, SkippingTheReadsOnlySendsTheEvents) {
    // Called without a start or a step: both events are sent within the call itself, in the same
    // order as after a fetch.
    gn::FirebaseRCWrapper::getValues(true);
    EXPECT_EQ(log.count("FirebaseRCWrapper: Get "), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"REMOTE_CONFIG_UPDATED", "REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY"}));
}
