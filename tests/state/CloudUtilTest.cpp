#include "state/CloudUtil.h"
#include "app/AppDelegate.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/PauseManager.h"
#include "engine/io/Files.h"
#include "frontend/SettingsScene.h"
#include "platform/CloudWrapper.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "tests/state/GameDataFixture.h"
#include "tests/support/HeldAnswers.h"
#include "tests/support/Jvm.h"

#include <filesystem>

using engine::Value;
using engine::ValueMap;
using gn::CloudWrapper;
using testing_support::HeldAnswers;
using testing_support::Jvm;

namespace {

// An image as another device (or this one) would have left it.
ValueMap image(int level, int minutes, const std::string& device, double stamp = 1600000000) {
    return ValueMap{{"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(level)}})},
                    {"kfkjbnn44gfkj", Value(ValueMap{{"gkmnff6", Value(minutes)}})},
                    {"jjjfurhsnn", Value(ValueMap{{"jgnndjs2", Value(stamp)}, {"jgnndjs3", Value(device)}})}};
}

class CloudUtilTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Jvm::setSetting("signedIn", "true");
        Jvm::setSetting("deviceId", "this-device");
    }

    // The platform's saved game holds this image.
    void cloudHolds(const ValueMap& map) {
        const std::string path = folder() + "/data/snapshots/clouddata";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::Files::shared().writeText(path, gn::propertyListText(map));
    }

    // Starts cloud sync and lets the first download answer.
    std::shared_ptr<CloudUtil> startedUtil() {
        auto util = CloudUtil::sharedUtil();
        settle();
        return util;
    }

    void settle() {
        ASSERT_TRUE(Jvm::pumpUntil([] { return !CloudWrapper::isOperationPending(); }));
        stepFrames(1);
    }

    int uploads() {
        int n = 0;
        for (const std::string& line : log.lines())
            n += line.find("saveCloudData") != std::string::npos && line.find("saveCloudData:") == std::string::npos;
        return n;
    }

    void setLocal(int level, int minutes) {
        data()->setPlayerLevel(level);
        data()->getMiscData()->minutesPlayed = minutes;
    }

    // What the platform's saved game holds now.
    ValueMap cloudImage() {
        ValueMap map;
        const std::string path = folder() + "/data/snapshots/clouddata";
        if (std::filesystem::exists(path)) gn::readPropertyListFile(engine::Files::shared().readText(path), map);
        return map;
    }
};

TEST_F(CloudUtilTest, TheNewerRuleComparesLevelThenMinutes) {
    auto util = CloudUtil::sharedUtil();
    const struct {
        int localLevel, localMinutes, cloudLevel, cloudMinutes;
        bool tie, newer;
    } cases[] = {
        {12, 300, 13, 10, false, true},  {13, 10, 12, 300, true, false}, {12, 300, 12, 301, false, true},
        {12, 301, 12, 300, true, false}, {12, 300, 12, 300, true, true}, {12, 300, 12, 300, false, false},
        {12, 1, 12, 0, false, false}, // below 2 minutes both count as 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util->hasNewerSaveOnTheCloudWithLocalDict(image(c.localLevel, c.localMinutes, "a"),
                                                            image(c.cloudLevel, c.cloudMinutes, "b"), c.tie),
                  c.newer);
    }
    EXPECT_FALSE(util->hasNewerSaveOnTheCloudWithLocalDict({}, image(50, 50, "b"), true));
}

TEST_F(CloudUtilTest, TheStatusTellsWhoseImageTheCloudHoldsAndWhetherItIsNewer) {
    const struct {
        int localLevel, localMinutes, cloudLevel, cloudMinutes;
        const char* device;
        int status;
    } cases[] = {
        {12, 300, 12, 300, "other-device", 1}, {12, 300, 12, 300, "this-device", 0},
        {13, 10, 12, 300, "other-device", 2},  {13, 10, 12, 300, "this-device", 0},
        {12, 10, 14, 300, "this-device", 2},   {12, 10, 14, 300, "other-device", 1},
    };
    for (const auto& c : cases) {
        CloudUtil::resetSharedUtilForTesting();
        CloudWrapper::resetForTesting();
        cloudHolds(image(c.cloudLevel, c.cloudMinutes, c.device));
        auto util = startedUtil();
        setLocal(c.localLevel, c.localMinutes);
        EXPECT_EQ(util->currentCloudStatus(), c.status) << c.localLevel << " " << c.device;
        EXPECT_EQ(util->shouldDisplayNoticeIcon(), c.status != 0);
    }
    GameSettings::sharedSettings()->cloudSaveEnabled = false;
    EXPECT_EQ(CloudUtil::sharedUtil()->currentCloudStatus(), 0);
}

TEST_F(CloudUtilTest, ADeclinedImageIsNotOfferedAgainUntilAnotherReachesTheCloud) {
    const double after2038 = double(int64_t(1) << 32) + 0.75;
    cloudHolds(image(30, 10, "other-device", after2038));
    auto util = startedUtil();
    setLocal(2, 10);
    ASSERT_EQ(util->currentCloudStatus(), 1);
    Jvm::setSetting("dialogAnswer", "-2");
    int cancelled = 0;
    auto listener =
        GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudUserCanceledCloudDialog, [&] { ++cancelled; });
    EXPECT_TRUE(util->openCloudPopupIfNeeded());
    EXPECT_TRUE(PauseManager::sharedManager()->isGamePaused());
    ASSERT_TRUE(Jvm::pumpUntil([&] { return cancelled == 1; }));
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_EQ(GameSettings::sharedSettings()->lastIgnoredSaveId(), int64_t(1) << 32);
    EXPECT_EQ(util->currentCloudStatus(), 3);
    EXPECT_TRUE(util->shouldDisplayNoticeIcon());
    EXPECT_FALSE(util->openCloudPopupIfNeeded());

    // The other button sends the player to the settings scene, which compares on entry.
    int wantsToLoad = 0;
    auto load =
        GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudUserWantsToLoadFromCloud, [&] { ++wantsToLoad; });
    util->alertView(gn::kAlertViewNewerSave, 1);
    EXPECT_EQ(wantsToLoad, 1);
    EXPECT_EQ(SettingsScene::cloudInitialViewType(), CloudInitialViewCompare);

    // A time stamp stored as an integer reads as -1 and matches no declined id.
    EXPECT_EQ(CloudUtil::timeStampFromDictionary(
                  ValueMap{{"jjjfurhsnn", Value(ValueMap{{"jgnndjs2", Value(int(1600000000))}})}}),
              -1);
}

TEST_F(CloudUtilTest, PushesWaitHalfASecondAndThenAMinuteUnlessForced) {
    // No image in the cloud: the first answer asks for a push.
    auto util = startedUtil();
    util->tryToUpdateCurrentGameStateToCloud();
    stepFrames(6); // 0.1 s
    util->tryToUpdateCurrentGameStateToCloud();
    EXPECT_EQ(uploads(), 0);
    stepFrames(22);
    EXPECT_EQ(uploads(), 0);
    stepFrames(4);
    EXPECT_EQ(uploads(), 1) << "one upload half a second after the first request";
    EXPECT_TRUE(util->isSaveDelayRunning());
    settle();

    stepFrames(30 * 60); // 30 s
    util->tryToUpdateCurrentGameStateToCloud();
    stepFrames(60);
    EXPECT_EQ(uploads(), 1) << "refused while the save delay runs";
    util->tryToUpdateCurrentGameStateToCloud(true);
    stepFrames(60);
    EXPECT_EQ(uploads(), 2) << "a forced push goes through";
    settle();

    stepFrames(61 * 60);
    EXPECT_FALSE(util->isSaveDelayRunning());
    util->enteredBackground();
    stepFrames(60);
    EXPECT_EQ(uploads(), 3);
}

// An image built before the saved progress has arrived would be a new game's: it never reaches the cloud.
TEST_F(CloudUtilTest, NothingIsUploadedBeforeTheSavedProgressHasArrived) {
    auto util = startedUtil();
    gn::SaveLoadWrapper::preloadDictionary("kfkjbnn44gfkj");
    util->saveLocalDataToCloud(0);
    EXPECT_EQ(uploads(), 0);
    EXPECT_TRUE(log.contains("CloudUtil: the saved progress has not arrived yet; nothing uploaded"));
    settle();
    util->saveLocalDataToCloud(0);
    EXPECT_EQ(uploads(), 1);
}

TEST_F(CloudUtilTest, AnUploadCarriesProgressAndPlayedTime) {
    auto util = startedUtil();
    setLocal(3, 7);
    data()->getMiscData()->secondsPlayed = 0;
    Jvm::takeCalls();
    util->saveLocalDataToCloud(0);
    settle();
    const std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("saveSnapshot(clouddata, desc, 30000420, 420000, "), std::string::npos) << calls;
    EXPECT_TRUE(util->isSyncingThisDeviceToCloud());
    EXPECT_EQ(CloudUtil::playerLevelFromDictionary(util->currentCloudSaveDictionary()), 3);
}

TEST_F(CloudUtilTest, PushesNeverOverwriteAnotherDevicesImage) {
    cloudHolds(image(2, 2, "other-device"));
    auto util = startedUtil();
    setLocal(40, 500);
    util->tryToUpdateCurrentGameStateToCloud();
    stepFrames(60);
    EXPECT_EQ(uploads(), 0);
}

// As at a launch: the title reads the cache of the last run (this device's image) before the first download
// answers with another device's newer one. The answer replaces what the cloud is believed to hold, so that image is
// offered, and never overwritten by the older progress.
TEST_F(CloudUtilTest, TheFirstDownloadReplacesTheImageTheTitleReadFromTheLastRunsCache) {
    setLocal(5, 100);
    const std::string cache = engine::Files::shared().writableFolder() + "cloudcache";
    engine::Files::shared().writeText(cache, gn::propertyListText(image(5, 100, "this-device", 1600000000)));
    cloudHolds(image(20, 900, "other-device", 1700000000));
    auto util = CloudUtil::sharedUtil();
    ASSERT_TRUE(CloudWrapper::isOperationPending()) << "the first download is still on its way";
    EXPECT_EQ(util->currentCloudStatus(), 0);
    settle();
    stepFrames(60);
    EXPECT_EQ(uploads(), 0);
    EXPECT_EQ(CloudUtil::deviceIdFromDictionary(util->currentCloudSaveDictionary()), "other-device");
    EXPECT_EQ(util->currentCloudStatus(), 1);
    util->updateLastIgnoredSaveId();
    EXPECT_EQ(GameSettings::sharedSettings()->lastIgnoredSaveId(), 1700000000);
}

// A return to the foreground while an upload is on its way asks for a download that must wait for the upload's
// answer; the download then comes, and with it the cloud state that pushes wait for.
TEST_F(CloudUtilTest, AForegroundDuringAnUploadStillLetsLaterPushesThrough) {
    auto util = startedUtil();
    stepFrames(40);
    settle();
    ASSERT_EQ(uploads(), 1);
    for (bool force : {true, false}) {
        util->saveLocalDataToCloud(0);
        ASSERT_TRUE(CloudWrapper::isOperationPending());
        util->enteredForeground();
        settle();
        stepFrames(61 * 60);
        const int before = uploads();
        util->tryToUpdateCurrentGameStateToCloud(force);
        stepFrames(60);
        EXPECT_EQ(uploads(), before + 1) << (force ? "forced" : "not forced");
        settle();
    }
}

// A push asked for as the app leaves still waits on the return (the director was paused), when a download is asked
// for; another device may have saved meanwhile. Whether the download answers before the push's half second ends or
// after it, the push goes only if the cloud the download brought may take it: forced or not once the cloud holds
// another image, as asked while it holds the same one. A refresh at the sign-in overtakes a waiting push the same way.
TEST_F(CloudUtilTest, APushThatACloudRefreshOvertookGoesOnlyAgainstTheNewState) {
    AppDelegate app;
    enum Refresh { Return, SignIn };
    const ValueMap own = image(5, 100, "this-device");
    const ValueMap othersNewer = image(40, 900, "other-device", 1700000000);
    const ValueMap othersOlder = image(3, 50, "other-device", 1500000000);
    const struct {
        const char* name;
        Refresh refresh;
        bool forced;
        const ValueMap& before;
        const ValueMap* meanwhile; // another device's save while the push waits
        bool downloadFails;
        bool uploaded; // this device's progress reaches the cloud
        int status;
    } cases[] = {
        {"another device's newer save", Return, false, own, &othersNewer, false, false, 1},
        {"this device's own image", Return, false, own, nullptr, false, true, 0},
        {"the download fails", Return, false, own, nullptr, true, false, 0},
        {"forced, another device's newer save", Return, true, own, &othersNewer, false, false, 1},
        {"the sign-in's refresh, another device's newer save", SignIn, false, own, &othersNewer, false, false, 1},
        {"the sign-in's refresh, forced over an unchanged cloud", SignIn, true, othersOlder, nullptr, false, true, 0},
    };
    for (const auto& c : cases) {
        for (bool answersFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (answersFirst ? ", the download answers first" : ", the push first"));
            CloudUtil::resetSharedUtilForTesting();
            CloudWrapper::resetForTesting();
            setLocal(5, 100);
            cloudHolds(c.before);
            auto util = startedUtil();
            stepFrames(40); // the first state's push, when the cloud takes one
            settle();
            stepFrames(61 * 60); // its save delay
            setLocal(10, 200);

            HeldAnswers held;
            Jvm::setSetting("recordCalls", "true");
            Jvm::takeCalls();
            if (c.forced) util->tryToUpdateCurrentGameStateToCloud(true);
            if (c.refresh == Return) {
                harness->enterBackground();
            } else {
                util->tryToUpdateCurrentGameStateToCloud();
            }
            if (c.meanwhile) cloudHolds(*c.meanwhile);
            if (c.downloadFails) Jvm::setSetting("snapshotLoadSucceeds", "false");
            if (c.refresh == Return) {
                harness->enterForeground();
            } else {
                util->preloadDataFromCloud();
            }
            if (answersFirst) held.deliver();
            stepFrames(40); // the waiting push's half second ends
            for (int i = 0; i < 3; ++i) {
                held.deliver();
                stepFrames(40);
            }
            Jvm::setSetting("snapshotLoadSucceeds", "true");
            // The first push after the save delay that the return started.
            stepFrames(61 * 60);
            util->tryToUpdateCurrentGameStateToCloud();
            stepFrames(40);
            held.deliver();

            const std::string calls = Jvm::takeCalls();
            const ValueMap cloud = cloudImage();
            if (c.uploaded) {
                EXPECT_EQ(CloudUtil::deviceIdFromDictionary(cloud), "this-device");
                EXPECT_EQ(CloudUtil::playerLevelFromDictionary(cloud), 10);
            } else {
                EXPECT_EQ(calls.find("saveSnapshot("), std::string::npos) << calls;
                const ValueMap& kept = c.meanwhile ? *c.meanwhile : c.before;
                EXPECT_EQ(CloudUtil::deviceIdFromDictionary(cloud), CloudUtil::deviceIdFromDictionary(kept));
                EXPECT_EQ(CloudUtil::playerLevelFromDictionary(cloud), CloudUtil::playerLevelFromDictionary(kept));
            }
            EXPECT_EQ(util->currentCloudStatus(), c.status);
            Jvm::setSetting("recordCalls", "false");
        }
    }
}

TEST_F(CloudUtilTest, WithCloudSaveOffAStateChangeTellsNobody) {
    int notifications = 0;
    auto listener =
        GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudSyncNotification, [&] { ++notifications; });
    GameSettings::sharedSettings()->cloudSaveEnabled = false;
    auto util = startedUtil();
    util->cloudStateChanged();
    EXPECT_EQ(notifications, 0);
    GameSettings::sharedSettings()->cloudSaveEnabled = true;
    util->cloudStateChanged();
    EXPECT_EQ(notifications, 1);
}

TEST_F(CloudUtilTest, RestoringTakesANewerImageAndRefusesADamagedOne) {
    data()->setPlayerLevel(2);
    ValueMap newer = data()->getGameProgressDictionary();
    newer["dkkkvdnhgjtd"].map()["gndjeud5"] = Value(30);
    newer["jjjfurhsnn"].map()["jgnndjs3"] = Value("other-device");
    ValueMap damaged = newer;
    damaged["dkkkvdnhgjtd"].map()["jgeuufjbn1"] = Value("LONGlots");

    cloudHolds(damaged);
    auto util = startedUtil();
    log.clear();
    EXPECT_FALSE(util->updateCurrentStateFromCloud());
    EXPECT_EQ(data()->playerLevel(), 2);
    EXPECT_TRUE(log.contains("Cloud image refused, local progress kept"));

    CloudUtil::resetSharedUtilForTesting();
    CloudWrapper::resetForTesting();
    cloudHolds(newer);
    util = startedUtil();
    EXPECT_TRUE(util->updateCurrentStateFromCloud());
    EXPECT_EQ(data()->playerLevel(), 30);
}

// The test reset of the cloud save stops cloud sync, but clears the cloud only when normal play routing is off.
TEST_F(CloudUtilTest, TheTestResetClearsTheCloudOnlyOutsideNormalPlay) {
    auto variables = DebugVariables::sharedVariables();
    const std::string snapshot = folder() + "/data/snapshots/clouddata";
    for (bool normalPlay : {true, false}) {
        cloudHolds(image(12, 300, "other-device"));
        CloudUtil::resetSharedUtilForTesting();
        CloudWrapper::resetForTesting();
        variables->clearCloudOnStart = true;
        variables->releaseBuild = normalPlay;
        auto util = startedUtil();
        util->start();
        settle();
        variables->clearCloudOnStart = false;
        variables->releaseBuild = true;
        EXPECT_EQ(std::filesystem::exists(snapshot), normalPlay) << normalPlay;
        EXPECT_FALSE(log.contains("setDefaultStoreValue")) << "sync stops either way";
        log.clear();
    }
}

TEST_F(CloudUtilTest, ImageReadersFallBackOnTheirDefaults) {
    const ValueMap odd{{"dkkkvdnhgjtd", Value("not a record")},
                       {"kfkjbnn44gfkj", Value(ValueMap{{"gkmnff12", GameDataValues::longValue(1234)}})},
                       {"jjjfurhsnn", Value(ValueMap{{"jgnndjs3", Value(7)}, {"jgnndjs4", Value(10203)}})}};
    EXPECT_EQ(CloudUtil::playerLevelFromDictionary(odd), 1);
    EXPECT_EQ(CloudUtil::playerPlutonimFromDictionary(odd), 1);
    EXPECT_EQ(CloudUtil::timePlayedFromDictionary(odd), 1);
    EXPECT_EQ(CloudUtil::secondsPlayedFromDictionary(odd), 1234);
    EXPECT_EQ(CloudUtil::timeStampFromDictionary(odd), -1);
    EXPECT_EQ(CloudUtil::deviceIdFromDictionary(odd), "");
    EXPECT_EQ(CloudUtil::saveVersionFromDictionary(odd), 10203);
    EXPECT_EQ(CloudUtil::saveVersionFromDictionary({}), 103);
    EXPECT_EQ(CloudUtil::secondsPlayedFromDictionary({}), 0);
}

} // namespace
