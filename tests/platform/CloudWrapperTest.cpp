#include "platform/CloudWrapper.h"

#include "engine/base/GameThread.h"
#include "engine/io/Files.h"
#include "platform/PropertyListText.h"
#include "tests/support/BridgeTest.h"

#include <filesystem>
#include <fstream>
#include <string>

using engine::Value;
using engine::ValueMap;
using gn::CloudWrapper;
using testing_support::Jvm;

namespace {

// Builds the smallest image the tests need: one number inside one group. Each test uses different
// numbers, so the number read back tells which save it came from.
ValueMap image(int level) {
    return ValueMap{{"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(level)}})}};
}

// Gives -1 both when the group is missing and when the number inside it is, so an empty map reads
// as -1.
int levelOf(const ValueMap& map) {
    auto group = map.find("dkkkvdnhgjtd");
    if (group == map.end()) return -1;
    auto level = group->second.map().find("gndjeud5");
    return level == group->second.map().end() ? -1 : level->second.toInt();
}

class CloudWrapperTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::Files::shared().setWritableFolder(folder() + "/writable");
        // Counts the state changes through the fixture, so a test can tell a silent operation from
        // one that was reported.
        CloudWrapper::setStateChangeCallback([this] { ++stateChanges; });
        Jvm::setSetting("signedIn", "true");
        Jvm::takeCalls();
    }
    std::string cachePath() const { return folder() + "/writable/cloudcache"; }
    std::string cloudPath() const { return folder() + "/data/snapshots/clouddata"; }

    // The level of the image in the desktop's saved game; -1 when there is none.
    int cloudLevel() const {
        // Reads the file itself and not through the wrapper, so the cache can't hide an upload
        // that never arrived.
        std::ifstream in(cloudPath(), std::ios::binary);
        if (!in) return -1;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ValueMap map;
        gn::readPropertyListFile(text, map);
        return levelOf(map);
    }

    void waitUntilIdle() {
        // An ASSERT in a helper ends only the helper: after a timeout the test is marked as failed
        // but still runs on.
        ASSERT_TRUE(Jvm::pumpUntil([] { return !CloudWrapper::isOperationPending(); }));
    }

    int count(const std::string& calls, const std::string& what) {
        int n = 0;
        for (size_t at = calls.find(what); at != std::string::npos; at = calls.find(what, at + 1))
            ++n;
        return n;
    }

    int stateChanges = 0;
};

TEST_F(CloudWrapperTest, ProgressTravelsThroughTheCacheAndTheSavedGame) {
    CloudWrapper::saveCloudData(image(7), false, 70000012, 12000);
    // The operation is still pending here while the cache already gives 7 on the next line, so
    // progress can be read back before the upload has ended.
    EXPECT_TRUE(CloudWrapper::isOperationPending());
    EXPECT_EQ(levelOf(CloudWrapper::getCloudSaveDictionary()), 7);
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("saveSnapshot(clouddata, desc, 70000012, 12000, "), std::string::npos) << calls;
    waitUntilIdle();
    EXPECT_EQ(cloudLevel(), 7);
    EXPECT_EQ(stateChanges, 0) << "a save calls no state change";
    EXPECT_TRUE(log.contains("CloudWrapper: saveCloudData"));
    EXPECT_TRUE(log.contains("CloudWrapper: callback@operator() : 1"));

    // Another device's image arrives through a refresh.
    std::filesystem::remove(cachePath());
    // With the file gone the dictionary is empty, which shows that it is read from the file and
    // not from memory. The 9 expected below can therefore come only from the download.
    EXPECT_TRUE(CloudWrapper::getCloudSaveDictionary().empty());
    {
        std::string text = gn::propertyListText(image(9));
        std::ofstream(cloudPath(), std::ios::binary) << text;
    }
    CloudWrapper::init();
    EXPECT_NE(Jvm::takeCalls().find("loadSnapshot(false, clouddata, false, "), std::string::npos);
    waitUntilIdle();
    EXPECT_EQ(levelOf(CloudWrapper::getCloudSaveDictionary()), 9);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_TRUE(log.contains("CloudWrapper: init"));
    EXPECT_TRUE(log.contains("CloudWrapper: updateCloudCache"));

    // Deleting removes both and tells the cloud rules.
    CloudWrapper::clearCloudData();
    EXPECT_FALSE(std::filesystem::exists(cachePath()));
    EXPECT_NE(Jvm::takeCalls().find("deleteSnapshot(clouddata, true, "), std::string::npos);
    waitUntilIdle();
    EXPECT_EQ(cloudLevel(), -1);
    // One change came from the refresh and one from the deletion; the save at the start added
    // none.
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(CloudWrapperTest, AvailabilityFollowsSignInAndRefreshesUntilTheCloudAnswered) {
    // Signed out, asking for availability must answer no and start no refresh.
    Jvm::setSetting("signedIn", "false");
    EXPECT_FALSE(CloudWrapper::isCloudAvailable());
    EXPECT_FALSE(CloudWrapper::isOperationPending());
    EXPECT_TRUE(log.contains("CloudWrapper: isCloudAvailable: 0"));

    Jvm::setSetting("signedIn", "true");
    EXPECT_TRUE(CloudWrapper::isCloudAvailable());
    EXPECT_TRUE(CloudWrapper::isOperationPending()) << "not answered yet: a refresh starts";
    waitUntilIdle();
    EXPECT_EQ(stateChanges, 1) << "an empty saved game still counts as an answer";
    Jvm::takeCalls();
    // The cloud has answered once by now, so the same question starts no further load.
    EXPECT_TRUE(CloudWrapper::isCloudAvailable());
    EXPECT_FALSE(CloudWrapper::isOperationPending());
    EXPECT_EQ(Jvm::takeCalls().find("loadSnapshot"), std::string::npos);

    // A failed load keeps the cache and tells nobody.
    CloudWrapper::saveCloudData(image(3), false, 1, 2);
    waitUntilIdle();
    // Signing out after the save is what makes the next load fail. The cache must still hold 3,
    // and the count stays at 1 because neither the save nor the failed load reports a change.
    Jvm::setSetting("signedIn", "false");
    CloudWrapper::preloadDataFromCloud();
    waitUntilIdle();
    EXPECT_EQ(levelOf(CloudWrapper::getCloudSaveDictionary()), 3);
    EXPECT_EQ(stateChanges, 1);
}

TEST_F(CloudWrapperTest, OneOperationAtATimeAndSavesMadeMeanwhileFollowIt) {
    CloudWrapper::saveCloudData(image(1), false, 10, 1000);
    waitUntilIdle();
    Jvm::takeCalls();

    // A refresh is outstanding (its answer waits for the game thread).
    CloudWrapper::preloadDataFromCloud();
    // Even with the answers flushed, the operation counts as outstanding until the game thread is
    // pumped, so the calls below all meet a closed guard.
    Jvm::flushAnswers();
    CloudWrapper::preloadDataFromCloud(); // dropped
    CloudWrapper::clearCloudData();       // dropped: the cache stays
    EXPECT_TRUE(std::filesystem::exists(cachePath()));
    CloudWrapper::saveCloudData(image(2), false, 20, 2000);
    CloudWrapper::saveCloudData(image(4), false, 40, 4000); // both write the cache, the last one is sent
    EXPECT_EQ(levelOf(CloudWrapper::getCloudSaveDictionary()), 4);
    // Saves differ from the refresh and the deletion above: they are not dropped but leave an
    // upload waiting for its turn.
    EXPECT_TRUE(CloudWrapper::isUploadQueued());
    std::string calls = Jvm::takeCalls();
    // Of the five requests only the first refresh has reached Java so far.
    EXPECT_EQ(count(calls, "loadSnapshot("), 1) << calls;
    EXPECT_EQ(count(calls, "saveSnapshot("), 0) << calls;
    EXPECT_EQ(count(calls, "deleteSnapshot("), 0) << calls;

    // The refresh brings the older cloud image: the newer cache stays and is uploaded after it.
    waitUntilIdle();
    // The saved game still holds 1 when the refresh answers, while the cache holds 4. Copying the
    // download over the cache would lose the newer progress.
    EXPECT_EQ(levelOf(CloudWrapper::getCloudSaveDictionary()), 4);
    EXPECT_TRUE(log.contains("a save wrote the cache after the download was asked"));
    calls = Jvm::takeCalls();
    // The one upload carries the values of the last save, 40 and 4000; image 2 was replaced in the
    // cache before it could be sent.
    EXPECT_EQ(count(calls, "saveSnapshot(clouddata, desc, 40, 4000, "), 1) << calls;
    EXPECT_EQ(cloudLevel(), 4);
    EXPECT_FALSE(CloudWrapper::isUploadQueued());

    // Two saves in a row: the first goes at once, the second when the first has answered.
    CloudWrapper::saveCloudData(image(5), false, 50, 5000);
    CloudWrapper::saveCloudData(image(6), false, 60, 6000);
    waitUntilIdle();
    calls = Jvm::takeCalls();
    // Both saves are sent this time, unlike the two made during the refresh, because the guard was
    // open for the first one. Image 5 leaves at once and image 6 follows it, so the cloud ends at
    // 6.
    EXPECT_EQ(count(calls, "saveSnapshot("), 2) << calls;
    EXPECT_LT(calls.find("saveSnapshot(clouddata, desc, 50,"), calls.find("saveSnapshot(clouddata, desc, 60,"));
    EXPECT_EQ(cloudLevel(), 6);
}

// A request whose answer can never come (the Java call throws) is answered as a failure on the game thread, so
// the one-operation guard opens again and cloud sync goes on for the rest of the run.
TEST_F(CloudWrapperTest, ARequestThatThrowsEndsAsAFailureAndTheNextOneGoesThrough) {
    const std::function<void()> requests[] = {
        [] { CloudWrapper::preloadDataFromCloud(); },
        [] { CloudWrapper::saveCloudData(image(3), false, 30, 3000); },
        [] { CloudWrapper::clearCloudData(); },
    };
    // Matched by index with the requests above: each entry is the Java method that the request
    // calls and that is made to throw.
    const char* const methods[] = {"loadSnapshot", "saveSnapshot", "deleteSnapshot"};
    for (int i = 0; i < 3; ++i) {
        // Puts the cloud back to 1 in each round, as the round before left it at 2 and the check
        // below needs a known level.
        CloudWrapper::saveCloudData(image(1), false, 10, 1000);
        waitUntilIdle();
        Jvm::setSetting("fail", methods[i]);
        requests[i]();
        // The failure is lifted right after the request, so only that call throws and the save
        // further down can go through.
        Jvm::setSetting("fail", "");
        EXPECT_TRUE(log.contains(std::string("JNI Exception detected in ") + methods[i])) << methods[i];
        waitUntilIdle();
        EXPECT_EQ(cloudLevel(), 1) << methods[i] << ": nothing reached the cloud";
        // This save is the proof that the guard opened again: had the failed request stayed
        // pending, level 2 would not arrive.
        CloudWrapper::saveCloudData(image(2), false, 20, 2000);
        waitUntilIdle();
        EXPECT_EQ(cloudLevel(), 2) << methods[i];
    }
}

TEST_F(CloudWrapperTest, EmptyOrUnreadableCachesAreNeverUploaded) {
    CloudWrapper::saveCloudData(image(8), false, 80, 8000);
    waitUntilIdle();
    Jvm::takeCalls();

    // An empty image must not replace good progress in the cloud, so no operation is started for
    // it.
    CloudWrapper::saveCloudData(ValueMap{}, false, 1, 1);
    EXPECT_FALSE(CloudWrapper::isOperationPending());
    EXPECT_TRUE(log.contains("the cache is empty or unreadable; nothing uploaded"));

    // A queued upload finds the cache damaged by the time it may go.
    CloudWrapper::preloadDataFromCloud();
    CloudWrapper::saveCloudData(image(9), false, 90, 9000);
    // Cuts the file down to a broken start while the upload is still queued behind the refresh.
    // The upload works from the cache as it is when its turn comes, not as it was when the save
    // was made.
    std::ofstream(cachePath(), std::ios::binary | std::ios::trunc) << "<plist";
    waitUntilIdle();
    EXPECT_EQ(Jvm::takeCalls().find("saveSnapshot("), std::string::npos);
    EXPECT_EQ(cloudLevel(), 8) << "the cloud keeps the last good image";

    // So does a deleted one.
    CloudWrapper::preloadDataFromCloud();
    CloudWrapper::saveCloudData(image(10), false, 100, 10000);
    std::filesystem::remove(cachePath());
    waitUntilIdle();
    EXPECT_EQ(Jvm::takeCalls().find("saveSnapshot("), std::string::npos);
    EXPECT_EQ(cloudLevel(), 8);
}

TEST_F(CloudWrapperTest, DialogsShowTheirTextsAndReportTheButton) {
    // The other button where there is one; a dialog without one can only answer with its cancel button.
    Jvm::setSetting("dialogAnswer", "-1");
    CloudWrapper::initAlertView(gn::kAlertViewConflict, "Cloud", "Conflict", "Cancel", "Settings");
    std::vector<std::pair<int, int>> answers;
    CloudWrapper::setAlertViewCallback([&](gn::AlertViews view, int button) { answers.emplace_back(view, button); });
    CloudWrapper::showAlertView(gn::kAlertViewConflict);
    CloudWrapper::showAlertView(gn::kAlertViewProgressLoaded); // texts never set: empty
    // The answers arrive through the pump, and both must be there before they are read by index.
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], std::make_pair(1, -1));
    // This dialog was given no second button, so the requested -1 can't be used and the cancel
    // button's -2 comes back.
    EXPECT_EQ(answers[1], std::make_pair(2, -2));
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("showDialog(Cloud, Conflict, Cancel, Settings, "), std::string::npos) << calls;
    EXPECT_NE(calls.find("showDialog(, , , , "), std::string::npos) << calls;
    CloudWrapper::setDefaultStoreValue("k", "v");
    EXPECT_TRUE(log.contains("CloudWrapper: setDefaultStoreValue"));
}

} // namespace
