#include "app/AppDelegate.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/SceneIds.h"
#include "engine/io/Files.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/SaveProgressInfo.h"
#include "platform/CallbackRegistry.h"
#include "platform/CloudWrapper.h"
#include "platform/PropertyListText.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "tests/frontend/SettingsSceneFixture.h"
#include "tests/support/HeldAnswers.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScalableBgSprite.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace {

using engine::Value;
using engine::ValueMap;
using testing_support::HeldAnswers;
using testing_support::Jvm;

constexpr int kNewerGameVersion = 99999999;

constexpr double kFirstStamp = 1600000000.0, kLaterStamp = 1700000000.0;

ValueMap image(int level, int minutes, const std::string& device, int version = 0, double stamp = kFirstStamp) {
    ValueMap meta{{"jgnndjs1", Value("Tablet")}, {"jgnndjs2", Value(stamp)}, {"jgnndjs3", Value(device)}};
    if (version) meta["jgnndjs4"] = Value(version);
    return ValueMap{{"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(level)}})},
                    {"kfkjbnn44gfkj", Value(ValueMap{{"gkmnff6", Value(minutes)}})},
                    {"jjjfurhsnn", Value(std::move(meta))}};
}

class SettingsCloudViewTest : public SettingsSceneTest {
protected:
    void SetUp() override {
        SettingsSceneTest::SetUp();
        Jvm::setSetting("signedIn", "true");
        Jvm::setSetting("deviceId", "this-device");
        setLocal(10, 100);
    }
    void setLocal(int level, int minutes) {
        GameData::sharedData()->setPlayerLevel(level);
        GameData::sharedData()->getMiscData()->minutesPlayed = minutes;
    }
    // The platform's saved game holds the image and the cloud sync has read it.
    void cloudHolds(const ValueMap& map) {
        const std::string path = folder() + "/data/snapshots/clouddata";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::Files::shared().writeText(path, gn::propertyListText(map));
        CloudUtil::sharedUtil();
        ASSERT_TRUE(Jvm::pumpUntil([] { return !gn::CloudWrapper::isOperationPending(); }));
        harness.step();
    }
    SettingsScene* openCloud(CloudInitialViewTypes type) {
        SettingsScene::updateToCloudSettingsView(type);
        return open([] { SettingsScene::updateToCloudSettingsView(); });
    }
    bool shown(int buttonId) {
        GNButtonData* button = scene->buttonData(buttonId);
        return button && button->getContainerNode()->isVisible();
    }
    // The platform's saved game now holds the image; the sync reads it at its next download.
    void cloudNowHolds(const ValueMap& map) {
        engine::Files::shared().writeText(folder() + "/data/snapshots/clouddata", gn::propertyListText(map));
    }
    ValueMap cloudFile() {
        ValueMap map;
        gn::readPropertyListFile(engine::Files::shared().readText(folder() + "/data/snapshots/clouddata"), map);
        return map;
    }
    // The answer of the dialog shown last, taken from the bridge before the activity's own answer arrives: the
    // player has not pressed a button yet. Needs recorded calls.
    std::shared_ptr<std::function<void(int)>> takeOpenDialog() {
        const std::string calls = Jvm::takeCalls();
        const size_t at = calls.rfind("showDialog(");
        if (at == std::string::npos) return nullptr;
        const size_t end = calls.find(')', at), comma = calls.rfind(", ", end);
        return JNI::CallbackRegistry::take<void(int)>(std::stoll(calls.substr(comma + 2, end - comma - 2)),
                                                      "dialogResult");
    }
    float bgOpacityOf(int buttonId) {
        auto* graphic = static_cast<ButtonGraphics*>(scene->buttonData(buttonId)->getContainerNode().get());
        return graphic->background() ? graphic->background()->piece(4)->opacity() : -1;
    }
};

// The view by its rule: cloud available, saving on, the cloud save's device and age, the type it was opened with
// and the game version that wrote it.
TEST_F(SettingsCloudViewTest, TheViewFollowsItsRule) {
    struct Case {
        const char* name;
        bool signedIn, enabled;
        ValueMap cloud;
        CloudInitialViewTypes type;
        int view;
    };
    const Case cases[] = {
        {"not available", false, true, image(12, 10, "other"), CloudInitialViewPlain, CloudViewNotAvailable},
        {"saving off", true, false, image(12, 10, "other"), CloudInitialViewPlain, CloudViewDisabled},
        {"own, older", true, true, image(9, 500, "this-device"), CloudInitialViewPlain, CloudViewInSync},
        {"own, same", true, true, image(10, 100, "this-device"), CloudInitialViewCompare, CloudViewInSync},
        {"own, newer", true, true, image(10, 101, "this-device"), CloudInitialViewCompare, CloudViewSaveOrLoad},
        {"other, plain", true, true, image(12, 10, "other"), CloudInitialViewPlain, CloudViewSaveOrLoad},
        {"other, plain, older", true, true, image(2, 10, "other"), CloudInitialViewPlain, CloudViewSaveOrLoad},
        {"other, to load, older", true, true, image(9, 10, "other"), CloudInitialViewCompare, CloudViewSaveOrLoad},
        {"other, to load, newer", true, true, image(11, 10, "other"), CloudInitialViewCompare,
         CloudViewAutomaticLoad},
        {"other, to load, equal", true, true, image(10, 100, "other"), CloudInitialViewCompare,
         CloudViewAutomaticLoad},
        {"other, to load, newer game", true, true, image(11, 10, "other", kNewerGameVersion),
         CloudInitialViewCompare, CloudViewLoadOffer},
    };
    for (const Case& c : cases) {
        CloudUtil::resetSharedUtilForTesting();
        gn::CloudWrapper::resetForTesting();
        Jvm::setSetting("signedIn", c.signedIn ? "true" : "false");
        GameSettings::sharedSettings()->updateCloudSave(c.enabled);
        cloudHolds(c.cloud);
        openCloud(c.type);
        EXPECT_EQ(scene->currentCloudView(), c.view) << c.name;
        EXPECT_EQ(SettingsScene::cloudInitialViewType(), CloudInitialViewPlain) << c.name;
        EXPECT_EQ(scene->warningIcon()->isVisible(), c.view == CloudViewNotAvailable) << c.name;
        EXPECT_EQ(shown(SettingsScene::kCloudSaveToggle), c.view != CloudViewNotAvailable &&
                                                              c.view != CloudViewAutomaticLoad)
            << c.name;
        EXPECT_EQ(scene->cloudSaveInfo()->isVisible(), c.view == CloudViewLoadOffer || c.view == CloudViewSaveOrLoad)
            << c.name;
        EXPECT_EQ(scene->syncingLabel()->isVisible(), c.view == CloudViewInSync) << c.name;
        EXPECT_EQ(shown(SettingsScene::kSaveToCloudButton), c.view == CloudViewSaveOrLoad) << c.name;
        EXPECT_EQ(shown(SettingsScene::kBackButton), c.view != CloudViewAutomaticLoad) << c.name;
        // Only the save of a newer game version warns while the view is built.
        EXPECT_EQ(Jvm::takeCalls().find("TEXT_GOOGLE_PLAY_OLD_GAME_VERSION_TITLE") != std::string::npos,
                  c.view == CloudViewLoadOffer)
            << c.name;
        scene->leftScene();
    }
}

// Opened to load a newer save of another device: after half a second the progress is replaced, the push forced
// and the main menu told to show the loaded alert.
TEST_F(SettingsCloudViewTest, TheAutomaticLoadLeavesAfterHalfASecond) {
    cloudHolds(image(30, 10, "other"));
    openCloud(CloudInitialViewCompare);
    ASSERT_EQ(scene->currentCloudView(), CloudViewAutomaticLoad);
    harness.stepFrames(25);
    EXPECT_EQ(target(), 0);
    harness.stepFrames(10);
    EXPECT_EQ(GameData::sharedData()->playerLevel(), 30);
    EXPECT_TRUE(GameState::sharedState()->cloudProgressLoaded);
    EXPECT_EQ(target(), SceneIdMainMenu);
    EXPECT_TRUE(scene->hasLeftScene());
}

// Opened to load another device's newer save, the view goes to the background within its half second, and the
// return's download brings another image, or has not answered when the half second ends: the automatic load never
// runs against an image the return may have replaced. Nothing is loaded, no push is forced, and the view is the one
// the image now in the cloud gives.
TEST_F(SettingsCloudViewTest, AReturnThatBringsAnotherImageStopsTheAutomaticLoad) {
    AppDelegate app;
    const struct {
        const char* name;
        ValueMap brought;
        bool downloadLate; // still on its way when the half second ends
        int view;
    } cases[] = {
        {"another device, newer, a newer game version", image(82, 500, "other", kNewerGameVersion), false,
         CloudViewSaveOrLoad},
        {"this device, same level", image(10, 100, "this-device"), false, CloudViewInSync},
        {"the same save, its download late", image(30, 10, "other"), true, CloudViewSaveOrLoad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudUtil::resetSharedUtilForTesting();
        gn::CloudWrapper::resetForTesting();
        GameState::sharedState()->cloudProgressLoaded = false;
        setLocal(10, 100);
        cloudHolds(image(30, 10, "other"));
        openCloud(CloudInitialViewCompare);
        ASSERT_EQ(scene->currentCloudView(), CloudViewAutomaticLoad);
        harness.stepFrames(10);
        harness.enterBackground();
        cloudNowHolds(c.brought);
        Jvm::setSetting("recordCalls", "true");
        Jvm::takeCalls();
        std::optional<HeldAnswers> held;
        if (c.downloadLate) held.emplace();
        harness.enterForeground();
        if (!c.downloadLate) {
            ASSERT_TRUE(Jvm::pumpUntil([] { return !gn::CloudWrapper::isOperationPending(); }));
        }
        harness.stepFrames(40);
        if (held) held->deliver();
        Jvm::pump();
        harness.stepFrames(40);
        Jvm::pump();

        EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
        EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
        EXPECT_EQ(target(), 0);
        EXPECT_FALSE(scene->hasLeftScene());
        EXPECT_EQ(scene->currentCloudView(), c.view);
        EXPECT_TRUE(shown(SettingsScene::kBackButton));
        const std::string calls = Jvm::takeCalls();
        if (CloudUtil::deviceIdFromDictionary(c.brought) != "this-device") {
            // Another device's save: nothing may replace it (this device's own image takes a plain push).
            EXPECT_EQ(calls.find("saveSnapshot("), std::string::npos) << calls;
            EXPECT_EQ(CloudUtil::playerLevelFromDictionary(CloudUtil::sharedUtil()->currentCloudSaveDictionary()),
                      CloudUtil::playerLevelFromDictionary(c.brought));
        }
        Jvm::setSetting("recordCalls", "false");
        scene->leftScene();
    }
}

// A dialog's answer applies to the cloud image the dialog showed: another device's level-12 save. The player answers
// after a return, once its download has brought another image or the same one, or before that download has
// answered. Only an answer given against the image it showed acts: the load replaces the progress and forces a push,
// the save pushes. Otherwise the load loads nothing (the old-version dialog on a newer game version), the save pushes
// nothing, and the view is the one the cloud now gives. The cancel declines the save it showed while the cache still
// holds it, whether or not the download has answered, and nothing once the download brought another.
TEST_F(SettingsCloudViewTest, ADialogAnsweredAfterAReturnActsOnlyOnTheImageItShowed) {
    AppDelegate app;
    enum Dialog { Load, Save, NewerSave };
    const struct {
        const char* name;
        Dialog dialog;
        int button;
    } dialogs[] = {
        {"the load confirmation, confirmed", Load, -1},
        {"the save confirmation, confirmed", Save, -1},
        {"the loader's newer-save dialog, cancelled", NewerSave, SettingsScene::kCancelAnswer},
    };
    const ValueMap seen = image(12, 10, "other");
    const ValueMap newer = image(40, 10, "other", 0, kLaterStamp);
    const ValueMap newerGame = image(40, 10, "other", kNewerGameVersion, kLaterStamp);
    const struct {
        const char* name;
        const ValueMap& brought;
        bool beforeTheDownload; // the answer comes while the return's download has not answered
    } returns[] = {
        {"another device's newer save", newer, false},
        {"another device's newer save of a newer game version", newerGame, false},
        {"the same save", seen, false},
        {"another device's newer save, answered before the download", newer, true},
        {"the same save, answered before the download", seen, true},
    };
    for (const auto& d : dialogs) {
        for (const auto& r : returns) {
            SCOPED_TRACE(std::string(d.name) + "; the return brings " + r.name);
            CloudUtil::resetSharedUtilForTesting();
            gn::CloudWrapper::resetForTesting();
            GameState::sharedState()->cloudProgressLoaded = false;
            GameSettings::sharedSettings()->updateLastIgnoredSave(0);
            setLocal(10, 100);
            cloudHolds(seen);
            openCloud(CloudInitialViewPlain);
            ASSERT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
            int cancelled = 0;
            auto listener = GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudUserCanceledCloudDialog,
                                                                        [&] { ++cancelled; });

            Jvm::setSetting("recordCalls", "true");
            Jvm::takeCalls();
            HeldAnswers held;
            if (d.dialog == Load) {
                tap(SettingsScene::kLoadFromCloudButton);
            } else if (d.dialog == Save) {
                tap(SettingsScene::kSaveToCloudButton);
            } else {
                ASSERT_TRUE(CloudUtil::sharedUtil()->openCloudPopupIfNeeded());
            }
            const auto answer = takeOpenDialog();
            ASSERT_TRUE(answer);
            held.deliver(); // the activity's own answer finds no dialog waiting

            harness.enterBackground();
            cloudNowHolds(r.brought);
            harness.enterForeground();
            if (!r.beforeTheDownload) {
                held.deliver();
                harness.step();
                ASSERT_FALSE(gn::CloudWrapper::isOperationPending());
            }
            (*answer)(d.button);
            for (int i = 0; i < 3; ++i) { // the download, a push's half second, its upload
                held.deliver();
                harness.stepFrames(40);
            }

            const bool applies = !r.beforeTheDownload && r.brought == seen;
            const std::string calls = Jvm::takeCalls();
            const ValueMap cloud = cloudFile();
            if (applies && d.dialog != NewerSave) {
                EXPECT_EQ(CloudUtil::deviceIdFromDictionary(cloud), "this-device");
            } else {
                EXPECT_EQ(calls.find("saveSnapshot("), std::string::npos) << calls;
                EXPECT_EQ(CloudUtil::playerLevelFromDictionary(cloud), CloudUtil::playerLevelFromDictionary(r.brought));
                EXPECT_EQ(CloudUtil::deviceIdFromDictionary(cloud), "other");
            }
            if (d.dialog == Load) {
                EXPECT_EQ(GameData::sharedData()->playerLevel(), applies ? 12 : 10);
                EXPECT_EQ(target(), applies ? SceneIdMainMenu : 0);
                if (!applies) {
                    EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
                }
                EXPECT_EQ(calls.find("TEXT_GOOGLE_PLAY_OLD_GAME_VERSION_TITLE") != std::string::npos,
                          &r.brought == &newerGame)
                    << calls;
            } else {
                EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
            }
            if (d.dialog == NewerSave) {
                EXPECT_EQ(cancelled, 1) << "the loader goes on at the cancel either way";
                // A decline names the save by its time stamp, so declining the one shown before the download has
                // answered hides no other: a download that brings it again must not offer it again.
                const bool declined = r.beforeTheDownload || r.brought == seen;
                EXPECT_EQ(GameSettings::sharedSettings()->lastIgnoredSaveId(), declined ? int64_t(kFirstStamp) : 0);
                EXPECT_EQ(CloudUtil::sharedUtil()->currentCloudStatus(), r.brought == seen ? 3 : 1);
            }
            if (!(applies && d.dialog == Load)) {
                EXPECT_FALSE(scene->hasLeftScene());
                EXPECT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
                EXPECT_TRUE(shown(SettingsScene::kLoadFromCloudButton));
            }
            Jvm::setSetting("recordCalls", "false");
            scene->leftScene();
        }
    }
}

// The return's download has not answered when the half second ends: the image cached before the background may no
// longer be the cloud's, and the load's forced push would be refused until the new state comes. Nothing is loaded,
// no push goes, and the view offers what is known; the state that comes later shows what the cloud holds.
TEST_F(SettingsCloudViewTest, TheAutomaticLoadDoesNotRunBeforeTheReturnsCloudStateHasCome) {
    AppDelegate app;
    const ValueMap chosen = image(30, 10, "other");
    const struct {
        const char* name;
        ValueMap brought;
        int levelShownAfter; // the cloud panel's level once the state has come
    } cases[] = {
        {"another device, newer, a newer game version", image(82, 500, "other", kNewerGameVersion), 82},
        {"the image the view chose", chosen, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudUtil::resetSharedUtilForTesting();
        gn::CloudWrapper::resetForTesting();
        GameState::sharedState()->cloudProgressLoaded = false;
        setLocal(10, 100);
        cloudHolds(chosen);
        openCloud(CloudInitialViewCompare);
        ASSERT_EQ(scene->currentCloudView(), CloudViewAutomaticLoad);
        harness.stepFrames(10);
        harness.enterBackground();
        engine::Files::shared().writeText(folder() + "/data/snapshots/clouddata", gn::propertyListText(c.brought));
        Jvm::setSetting("recordCalls", "true");
        Jvm::takeCalls();
        {
            testing_support::HeldAnswers held;
            harness.enterForeground();
            harness.stepFrames(40);
            EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
            EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
            EXPECT_EQ(target(), 0);
            EXPECT_FALSE(scene->hasLeftScene());
            EXPECT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
            EXPECT_TRUE(shown(SettingsScene::kBackButton));
            held.deliver();
        }
        harness.stepFrames(40);
        Jvm::pump();
        harness.stepFrames(40);
        EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
        EXPECT_FALSE(scene->hasLeftScene());
        EXPECT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
        EXPECT_EQ(CloudUtil::playerLevelFromDictionary(CloudUtil::sharedUtil()->currentCloudSaveDictionary()),
                  c.levelShownAfter);
        const std::string calls = Jvm::takeCalls();
        EXPECT_EQ(calls.find("saveSnapshot("), std::string::npos) << calls;
        Jvm::setSetting("recordCalls", "false");
        scene->leftScene();
    }
}

// An upload of this device's progress within the half second makes its own image the cloud's without a notification:
// the automatic load looks at the image again when it runs, loads nothing and shows the view that image gives.
TEST_F(SettingsCloudViewTest, TheAutomaticLoadLooksAtTheCloudImageWhenItRuns) {
    cloudHolds(image(30, 10, "other"));
    openCloud(CloudInitialViewCompare);
    ASSERT_EQ(scene->currentCloudView(), CloudViewAutomaticLoad);
    harness.stepFrames(10);
    CloudUtil::sharedUtil()->saveLocalDataToCloud(0);
    harness.stepFrames(30);
    EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
    EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
    EXPECT_EQ(target(), 0);
    EXPECT_EQ(scene->currentCloudView(), CloudViewInSync);
    EXPECT_TRUE(shown(SettingsScene::kBackButton));
}

// The load button of a newer-version save opens the old-version dialog; a load that replaces nothing keeps the
// scene and its back button.
TEST_F(SettingsCloudViewTest, ALoadThatReplacesNothingStays) {
    cloudHolds(image(5, 10, "other"));
    openCloud(CloudInitialViewPlain);
    ASSERT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
    // The local save is ahead: the save button is bright, the load button dim.
    EXPECT_GT(bgOpacityOf(SettingsScene::kSaveToCloudButton), bgOpacityOf(SettingsScene::kLoadFromCloudButton));
    EXPECT_EQ(scene->buttonData(SettingsScene::kSaveToCloudButton)->getContainerNode()->position().x,
              scene->localSaveInfo()->position().x);

    tapAndAnswer(SettingsScene::kLoadFromCloudButton, "-1");
    EXPECT_EQ(GameData::sharedData()->playerLevel(), 10);
    EXPECT_FALSE(GameState::sharedState()->cloudProgressLoaded);
    EXPECT_FALSE(scene->hasLeftScene());
    EXPECT_EQ(target(), 0);
    EXPECT_TRUE(shown(SettingsScene::kBackButton));
}

// Only a confirmed save pushes, and it pushes over another device's save; once the cloud copy has changed, the
// view is chosen again from it.
TEST_F(SettingsCloudViewTest, AConfirmedSaveReplacesTheCloudCopyAndTheViewFollowsIt) {
    cloudHolds(image(5, 10, "other"));
    openCloud(CloudInitialViewPlain);
    ASSERT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
    auto cloudDevice = [] {
        return CloudUtil::deviceIdFromDictionary(CloudUtil::sharedUtil()->currentCloudSaveDictionary());
    };
    tapAndAnswer(SettingsScene::kSaveToCloudButton, "-2");
    harness.stepSeconds(1);
    EXPECT_EQ(cloudDevice(), "other");

    tapAndAnswer(SettingsScene::kSaveToCloudButton, "-1");
    EXPECT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad) << "the push starts half a second later";
    harness.stepSeconds(1);
    EXPECT_EQ(cloudDevice(), "this-device");
    GNUtils::dispatchCustomEvent(CloudUtil::kCloudSyncNotification);
    EXPECT_EQ(scene->currentCloudView(), CloudViewInSync);
    EXPECT_TRUE(scene->syncingLabel()->isVisible());
    EXPECT_FALSE(shown(SettingsScene::kLoadFromCloudButton));
}

TEST_F(SettingsCloudViewTest, TheToggleSwitchesSavingAndReChoosesTheView) {
    cloudHolds(image(12, 10, "other"));
    openCloud(CloudInitialViewPlain);
    ASSERT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
    tap(SettingsScene::kCloudSaveToggle);
    EXPECT_FALSE(GameSettings::sharedSettings()->isCloudSaveEnabled());
    EXPECT_EQ(scene->currentCloudView(), CloudViewDisabled);
    tap(SettingsScene::kCloudSaveToggle);
    EXPECT_TRUE(GameSettings::sharedSettings()->isCloudSaveEnabled());
    EXPECT_EQ(scene->currentCloudView(), CloudViewSaveOrLoad);
}

// Pictures for a person: build/pictures/settings_cloud.png (both panels) and settings_cloud_unavailable.png.
TEST_F(SettingsCloudViewTest, PicturesShowTheCloudViews) {
    cloudHolds(image(12, 10, "other"));
    openCloud(CloudInitialViewPlain);
    harness.step();
    EXPECT_TRUE(harness.renderPNG(picturePath("settings_cloud")));
    const engine::Size window = HardwareDetection::realWinSize();
    EXPECT_EQ(scene->localSaveInfo()->position(), engine::Vec2(std::round(0.3f * window.width), 0.6f * window.height));
    // Screens under 768 points shrink the panels by half the shortfall.
    const float c = scene->cloudSaveInfo()->contentHeight();
    EXPECT_FLOAT_EQ(scene->cloudSaveInfo()->scaleY(),
                    window.height < 768 ? ((window.height - 768) * 0.5f + c) / c : 1.0f);
    scene->leftScene();
    CloudUtil::resetSharedUtilForTesting();
    gn::CloudWrapper::resetForTesting();
    Jvm::setSetting("signedIn", "false");
    cloudHolds(image(12, 10, "other"));
    openCloud(CloudInitialViewPlain);
    harness.step();
    EXPECT_TRUE(harness.renderPNG(picturePath("settings_cloud_unavailable")));
}

} // namespace
