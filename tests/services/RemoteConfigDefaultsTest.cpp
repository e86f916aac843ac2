/*
 * Checks what the remote configuration answers without a fetched value: zeroes in a fresh holder,
 * then the defaults and bundled documents of the Play and the Amazon build, and the built-in
 * answers where a document is broken or missing. The tests that load values call initRemoteConfig
 * before setDefaults, which reads the documents and announces them with one REMOTE_CONFIG_UPDATED
 * event. Expected numbers are written as a Scalars row and compared getter by getter in
 * expectScalars.
 */
#include "tests/services/RemoteConfigFixture.h"

#include "tests/support/BridgeTest.h"
#include "tests/support/Jvm.h"

#include <cctype>

using RemoteConfigDefaults = RemoteConfigTest;

namespace {

// Rows are filled by position, so the order of the fields is part of every row below. Many
// neighbours have the same type, and the compiler would not notice two fields that changed places.
struct Scalars {
    double delay1, delay2, delay3;
    int limit1, limit2, limit3, unlock1, unlock2, unlock3;
    bool banner, interstitial;
    int bundleLevel, bundle, bundleAlt, minInterstitial, minBanner, doubleZombies, maxDrones;
    bool rvInTutorial;
    double droneShare, squeezerShare;
    int minRemaining, freeCoinsUnlock, freeCoinsLimit, freeCoinsAmount;
};

// The delays used here are whole numbers, exact in a double, so plain equality will do. The two
// shares, such as 0.2, have no exact form and are compared with a small tolerance.
void expectScalars(FirebaseRCHelper& h, const Scalars& s) {
    EXPECT_EQ(h.getDelayBetweenAdsPlace1(), s.delay1);
    EXPECT_EQ(h.getDelayBetweenAdsPlace2(), s.delay2);
    EXPECT_EQ(h.getDelayBetweenAdsPlace3(), s.delay3);
    EXPECT_EQ(h.getAdsPerDayLimitPlace1(), s.limit1);
    EXPECT_EQ(h.getAdsPerDayLimitPlace2(), s.limit2);
    EXPECT_EQ(h.getAdsPerDayLimitPlace3(), s.limit3);
    EXPECT_EQ(h.getLevelWhenAdsUnlockAtPlace1(), s.unlock1);
    EXPECT_EQ(h.getLevelWhenAdsUnlockAtPlace2(), s.unlock2);
    EXPECT_EQ(h.getLevelWhenAdsUnlockAtPlace3(), s.unlock3);
    EXPECT_EQ(h.isBannerAdEnable(), s.banner);
    EXPECT_EQ(h.isInterstitialAdEnable(), s.interstitial);
    EXPECT_EQ(h.getLevelWhenBundleOfferShown(), s.bundleLevel);
    EXPECT_EQ(h.getRewardedAmountForBundle(), s.bundle);
    EXPECT_EQ(h.getAlternativeRewardedAmountForBundle(), s.bundleAlt);
    EXPECT_EQ(h.getMinLevelToShowInterstitial(), s.minInterstitial);
    EXPECT_EQ(h.getMinLevelforActivateBanner(), s.minBanner);
    EXPECT_EQ(h.getMinLevelForDoubleZombies(), s.doubleZombies);
    EXPECT_EQ(h.getMaxDronePurchaseCount(), s.maxDrones);
    EXPECT_EQ(h.isRVAvailableInTutorial(), s.rvInTutorial);
    EXPECT_DOUBLE_EQ(h.getReducedPercentageTimerForDrone(), s.droneShare);
    EXPECT_DOUBLE_EQ(h.getReducedPercentageTimerForSqueezer(), s.squeezerShare);
    EXPECT_EQ(h.getMinRemainingTimeToFinish(), s.minRemaining);
    EXPECT_EQ(h.getFreeCoinsUnlockLevel(), s.freeCoinsUnlock);
    EXPECT_EQ(h.getFreeCoinsRewardedAdVideoLimit(), s.freeCoinsLimit);
    // This answer also depends on the player's level once free-coins rows are loaded, so a caller
    // has to set the level first or the row's amount may replace the expected one.
    EXPECT_EQ(h.getFreeCoinsRewardedVideoRewardAmount(), s.freeCoinsAmount);
}

} // namespace

// Shows that the built-in values come from setDefaults and not from construction: a getter asked
// too early answers 0, false or empty.
TEST_F(RemoteConfigDefaults, HolderStartsAtZeroBeforeAnyDefaults) {
    Scalars zero{0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0};
    expectScalars(*holder(), zero);
    EXPECT_EQ(holder()->getTermsChecksum(), "");
    EXPECT_TRUE(holder()->getInAppData().empty());
}

TEST_F(RemoteConfigDefaults, PlayBuildLoadsItsValuesAndDocumentsAndAnnouncesThem) {
    holder()->initRemoteConfig();
    holder()->setDefaults();

    // The free-coins document says 3; the value written after it stays. The double-zombies level is not set.
    Scalars play{1200, 30, 1200, 6, 10, 10,   4,   7,   12, false, false, 7,  420,
                 400,  6,  6,    0, 6,  true, 0.2, 0.2, 60, 1,     5,     300};
    GameData::sharedData()->setPlayerLevel(40); // no free-coins row for 40: the built-in amount
    expectScalars(*holder(), play);
    EXPECT_EQ(holder()->getTermsChecksum(), "123");
    EXPECT_EQ(holder()->getPrivacyPolicyChecksum(), "456");

    // Every document of the Play column arrived.
    EXPECT_EQ(holder()->getInterstitialLevelPlayInterval(), 3);
    // The values from here to the install reward differ from what the getters give without a
    // document, for example 8 against 6 for this level and 300 against 600 for the drone timer, so
    // they show that the documents were read.
    EXPECT_EQ(holder()->getMinUserLevelToShowLevelPlayAd(), 8);
    EXPECT_TRUE(holder()->isSqueezerOfferWallEnable());
    EXPECT_EQ(holder()->getMinSecondsLeftOnSqueezer(), 300);
    EXPECT_EQ(holder()->getAdsPerDayLimitMiniGame(), 3);
    EXPECT_EQ(holder()->getDronePriceByDroneId(2), 20);
    EXPECT_EQ(holder()->getDroneTimerByLevel(3), 300);
    EXPECT_EQ(holder()->getDroneResetNumberByLevel(20), 2);
    EXPECT_EQ(holder()->getAdditionalRankUpRewardByTotalPerfectCatches(60), 2);
    EXPECT_EQ(holder()->getAndroidRewardForInstallGame(), 10);
    EXPECT_EQ(holder()->getInAppData().size(), 11u);
    EXPECT_EQ(holder()->getMoreGamesData().size(), 4u);
    EXPECT_EQ(holder()->getFreeCoinsData().size(), 30u);
    // Default placements are not applied: every promoted game stays enabled.
    for (const auto& game : holder()->getMoreGamesData())
        EXPECT_TRUE(game.enabled) << game.gameName;

    // One event for the whole load, although many documents and values were set.
    EXPECT_EQ(events, std::vector<std::string>{"REMOTE_CONFIG_UPDATED"});
}

// The flavour comes from the activity.
class RemoteConfigAmazon : public testing_support::BridgeTest {
protected:
    // The setting is stored after the bridge is up and before the test builds its harness, so the
    // game sees the Amazon flavour from its first step.
    void SetUp() override {
        BridgeTest::SetUp();
        testing_support::Jvm::setSetting("amazonBuild", "true");
    }
};

TEST_F(RemoteConfigAmazon, AmazonBuildRunsOnItsOwnDefaultsWithoutTheSdk) {
    engine::Harness harness(harnessWithAssets(fixtureAssets()));
    std::vector<std::string> events;
    prepareRemoteConfig(events);
    auto holder = [] { return FirebaseRCHelper::sharedHelper(); };

    holder()->initRemoteConfig();
    EXPECT_TRUE(log.contains("main: JNI::isAmazonBuild() returned true"));
    holder()->setDefaults();
    // The fetch and three frames give the SDK every chance to be called; the two counters below
    // must still be 0.
    holder()->fetchValues();
    harness.stepFrames(3);
    holder()->initRemoteConfig(); // initialised without the SDK
    EXPECT_TRUE(log.contains("main: FirebaseRCHelper RemoteConfig already inited!"));

    EXPECT_EQ(sdk::remote_config::testing::initializeCount(), 0);
    EXPECT_EQ(sdk::remote_config::testing::fetchCount(), 0);
    Scalars amazon{1200, 30, 1200, 20, 10, 10,   84,  84,  84, true, true, 7,  420,
                   400,  6,  6,    5,  6,  true, 0.2, 0.2, 60, 0,    5,    300};
    // No player level is set here: without free-coins rows the amount is 300 at any level.
    expectScalars(*holder(), amazon);
    std::string checksum = holder()->getTermsChecksum();
    EXPECT_EQ(checksum.size(), 32u);
    // Checks the form of the checksum, 32 lower-case hexadecimal digits, and not its text. The
    // cast is needed because the character functions are undefined for negative values.
    for (char c : checksum)
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << checksum;
    EXPECT_EQ(holder()->getPrivacyPolicyChecksum(), checksum);

    // The Amazon twins were read, and there is no free-coins document.
    EXPECT_FALSE(holder()->getInAppData().at("net.grimnet.game.bundle1").available);
    // The Play documents give 3 and an enabled squeezer here, so 10 and false tell the two sets
    // apart.
    EXPECT_EQ(holder()->getAdsPerDayLimitMiniGame(), 10);
    EXPECT_FALSE(holder()->isSqueezerOfferWallEnable());
    EXPECT_TRUE(holder()->getFreeCoinsData().empty());
    EXPECT_EQ(events, std::vector<std::string>{"REMOTE_CONFIG_UPDATED"});
}

TEST_F(RemoteConfigDefaults, BrokenOrMissingDocumentGivesBuiltInAnswersAndLeavesTheOthers) {
    // Works on a copy, so the shared fixture files stay as they are. The root has to be switched
    // before setDefaults, which reads the files.
    AssetCopy assets;
    // Three kinds of damage: text without an enclosing object, a document that breaks off after a
    // key, and a missing file.
    assets.write("interstitialData.txt", "levelUpAdInterval: 9");
    assets.write("inAppData.txt", "[{\"productId\": ");
    assets.remove("miniGameData.txt");
    engine::Files::shared().setAssetRoot(assets.root());

    holder()->initRemoteConfig();
    holder()->setDefaults();

    // The built-in 3 and not the 9 in the broken text: nothing is picked out of a document that
    // does not parse.
    EXPECT_EQ(holder()->getInterstitialLevelUpInterval(), 3);
    EXPECT_EQ(holder()->getTimeSpentInSessionInterval(), 180);
    EXPECT_FALSE(holder()->isInterstitialOnLevelUpEnable());
    EXPECT_EQ(holder()->getPriceForPlayMiniGame(), 5);
    EXPECT_EQ(holder()->getDelayBetweenAdsMiniGame(), 1200.0);
    EXPECT_TRUE(holder()->getInAppData().empty());
    // The rest is untouched.
    EXPECT_EQ(holder()->getDroneTimerByLevel(3), 300);
    EXPECT_EQ(holder()->getMoreGamesData().size(), 4u);
    EXPECT_EQ(count("REMOTE_CONFIG_UPDATED"), 1);
}
