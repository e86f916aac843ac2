/*
 * Walks a table of code paths that each open a platform dialog, and runs each path twice: with a
 * dialog that answers and with one that fails to show. For each entry the test body arranges the
 * state, then sets the answer or the failure, opens the dialog, lets a few frames pass and runs
 * the entry's checks. The table's lambdas work on the running fixture, which is passed to them by
 * reference and carries results from the open step to the check step. Checks shared by all entries
 * follow at the end of the body.
 */
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/SceneChanger.h"
#include "app/SceneInfo.h"
#include "engine/director/Director.h"
#include "frontend/SettingsScene.h"
#include "kiosk/IAPGiftPopup.h"
#include "platform/CallbackRegistry.h"
#include "platform/CloudWrapper.h"
#include "platform/PropertyListText.h"
#include "services/FirebaseRCHelper.h"
#include "services/GameCenterHelper.h"
#include "services/IAPHelper.h"
#include "services/IAPInfo.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "tests/frontend/MainMenuFixture.h"
#include "tests/support/Jvm.h"
#include "worldmap/WorldMap.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

using engine::Value;
using engine::ValueMap;
using testing_support::Jvm;

namespace {

// Written as the save stamp of the cloud image and expected back as the id of the declined save,
// so both sides must use this one constant.
constexpr double kCloudStamp = 1600000000;

// Every caller of the platform's dialog, once with the dialog call throwing and once with the dialog answering.
// A dialog that cannot be shown never answers: nothing may wait for it, and nothing may act as if a button was
// pressed.
class NativeDialogCallers;

// The steps take the fixture as an argument because the table is a namespace constant, built
// before a fixture exists.
struct DialogCaller {
    const char* name;
    const char* answer; // the button the working dialog answers with
    std::function<void(NativeDialogCallers&)> arrange;
    std::function<void(NativeDialogCallers&)> open; // opens the caller's dialog
    // Gets the run's outcome, so one lambda states what must differ between the two runs and what
    // must hold in both.
    std::function<void(NativeDialogCallers&, bool shown)> check;
};

// The parameter is a position in kCallers and whether the dialog can show. The using declarations
// make the base fixture's members reachable from the table's lambdas, which are not members of
// this class.
class NativeDialogCallers : public MainMenuTest, public testing::WithParamInterface<std::tuple<int, bool>> {
public:
    using MainMenuTest::harness;
    using MainMenuTest::open;
    using MainMenuTest::returningPlayer;

    // The platform's saved game holds another device's image (level, minutes).
    void cloudHolds(int level, int minutes) {
        const std::string path = folder() + "/data/snapshots/clouddata";
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const ValueMap image{
            {"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(level)}})},
            {"kfkjbnn44gfkj", Value(ValueMap{{"gkmnff6", Value(minutes)}})},
            {"jjjfurhsnn", Value(ValueMap{{"jgnndjs2", Value(kCloudStamp)}, {"jgnndjs3", Value("other-device")}})}};
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the game looks for it.
        std::ofstream(path) << gn::propertyListText(image);
    }
    // Signed in, with local progress at the level, and the first download answered.
    void cloudStarted(int localLevel) {
        // Settings and local progress are put in place before the shared cloud object is asked for
        // below.
        Jvm::setSetting("signedIn", "true");
        Jvm::setSetting("deviceId", "this-device");
        GameData::sharedData()->setPlayerLevel(localLevel);
        GameData::sharedData()->getMiscData()->minutesPlayed = 10;
        CloudUtil::sharedUtil();
        // A failed ASSERT leaves only this helper; the test body notices it through
        // HasFatalFailure().
        ASSERT_TRUE(Jvm::pumpUntil([] { return !gn::CloudWrapper::isOperationPending(); }));
        harness.step();
    }
    // Lets the activity's answers reach the game, a few frames.
    void settle(int frames = 5) {
        // Each round delivers answers before it steps the frame, so the frame can act on them.
        // Several rounds are run because one answer may lead to another request.
        for (int i = 0; i < frames; ++i) {
            Jvm::flushAnswers();
            Jvm::pump();
            harness.step();
        }
    }
    bool settleOn(const std::string& scene) {
        // Gives up after 400 frames, so a scene that never arrives becomes a failed check and not
        // an endless test. A scene still in transition does not count as arrived.
        for (int i = 0; i < 400; ++i) {
            if (running() == scene && !engine::Director::shared().isTransitioning()) return true;
            settle(1);
        }
        return false;
    }
    static std::string running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? scene->typeName() : "";
    }
    // Calls taken from the record are gathered in a member, so a later question still finds what
    // an earlier one took out. The added bracket keeps a longer method name with the same
    // beginning from matching.
    bool called(const std::string& method) {
        calls += Jvm::takeCalls();
        return calls.find(method + "(") != std::string::npos;
    }
    static bool paused() { return PauseManager::sharedManager()->isGamePaused(); }
    static int64_t declinedSave() { return GameSettings::sharedSettings()->lastIgnoredSaveId(); }

    // Offers one gifted coin pack, priced by the desktop store.
    void giftedPack() {
        InAppModel model;
        model.productId = "coins.1";
        model.order = 1;
        model.tag = 101;
        model.currencyType = 0;
        model.rewardAmounts = {1000};
        model.priceString = "remote";
        model.available = true;
        model.tracking.productId = "coins.1";
        model.tracking.currency = "USD";
        model.hasGift = true;
        model.gift.gifts = {{0, 5}};
        FirebaseRCHelper::sharedHelper()->setInAppData({{model.productId, model}});
        // The result is dropped: the shared object has to exist before the event below is sent.
        IAPInfo::sharedInfo();
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
    }
    static bool giftPopupShown() {
        // Looks at direct children of the running scene and does not search deeper.
        for (engine::Node* child : engine::Director::shared().runningScene()->children())
            if (child->typeName() == "IAPGiftPopup") return true;
        return false;
    }

    void TearDown() override {
        // The listener's callback refers to this fixture, so it goes before the rest is torn down.
        listener.reset();
        if (settings) settings->release();
        MainMenuTest::TearDown();
    }

    std::string calls;
    int events = 0;
    EventListenerHandle listener;
    // Stays false for entries whose open step reports nothing.
    bool opened = false;
    // Holds a reference of its own, so the check can still question the scene after the reset has
    // left it.
    SettingsScene* settings = nullptr;
};

// An entry's position is its test parameter and its name becomes part of the test name, so names
// must be unique and made of letters and digits.
const DialogCaller kCallers[] = {
    {"CloudLoadDialog", "-2",
     [](NativeDialogCallers& t) {
         // Level 30 in the cloud against 5 here, with equal minutes: the cloud is ahead.
         t.cloudHolds(30, 10);
         t.cloudStarted(5);
     },
     [](NativeDialogCallers& t) { t.opened = CloudUtil::sharedUtil()->openCloudPopupIfNeeded(); },
     [](NativeDialogCallers& t, bool shown) {
         EXPECT_EQ(t.opened, shown);
         EXPECT_FALSE(t.paused());
         // Declined by its cancel button; a newer save that nobody declined is offered again.
         EXPECT_EQ(t.declinedSave(), shown ? int64_t(kCloudStamp) : 0);
         EXPECT_EQ(CloudUtil::sharedUtil()->currentCloudStatus(), shown ? 3 : 1);
     }},
    {"CloudConflictDialog", "1",
     [](NativeDialogCallers& t) {
         // Level 2 in the cloud against 5 here: now the local game is ahead.
         t.cloudHolds(2, 10);
         t.cloudStarted(5);
         t.listener = GNUtils::addCustomEventListenerCallWithVoid(CloudUtil::kCloudUserWantsToLoadFromCloud,
                                                                  [&t] { ++t.events; });
     },
     [](NativeDialogCallers& t) { t.opened = CloudUtil::sharedUtil()->openCloudPopupIfNeeded(); },
     [](NativeDialogCallers& t, bool shown) {
         EXPECT_EQ(t.opened, shown);
         EXPECT_FALSE(t.paused());
         EXPECT_EQ(t.events, shown ? 1 : 0);
         EXPECT_EQ(t.declinedSave(), 0);
         EXPECT_EQ(CloudUtil::sharedUtil()->currentCloudStatus(), 2);
     }},
    {"CloudLoadedPopup", "-2", [](NativeDialogCallers& t) { t.cloudStarted(5); },
     [](NativeDialogCallers&) { CloudUtil::sharedUtil()->openCloudLoadedSuccessfullyPopup(); },
     [](NativeDialogCallers& t, bool) { EXPECT_FALSE(t.paused()); }},
    {"LoaderWithANewerCloudSave", "-2",
     [](NativeDialogCallers& t) {
         t.cloudHolds(30, 10);
         WorldMap* map = new WorldMap();
         map->init();
         map->autorelease();
         engine::Director::shared().replaceRunningScene(map);
         // The map was handed to the director directly, so the shown scene is recorded by hand.
         SceneInfo::sharedInfo()->shownScene = SceneIdWorldMap;
         t.cloudStarted(5);
         ASSERT_TRUE(t.settleOn("WorldMap"));
     },
     [](NativeDialogCallers&) { SceneChanger::sharedChanger()->changeScene(SceneIdKiosk); },
     [](NativeDialogCallers& t, bool shown) {
         // The scene change must finish in both runs; a loader waiting for a lost answer would
         // stay here.
         EXPECT_TRUE(t.settleOn("KioskScene")) << "still on " << t.running();
         EXPECT_FALSE(t.paused());
         EXPECT_EQ(t.declinedSave(), shown ? int64_t(kCloudStamp) : 0);
     }},
    {"PurchaseSucceeded", "-2", [](NativeDialogCallers& t) { t.giftedPack(); },
     [](NativeDialogCallers&) { IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1"); },
     [](NativeDialogCallers& t, bool) {
         EXPECT_FALSE(GameState::sharedState()->purchaseInProgress);
         EXPECT_TRUE(t.giftPopupShown()) << "the gift step follows the purchase's end";
     }},
    {"PurchaseFailed", "-2",
     [](NativeDialogCallers& t) {
         t.giftedPack();
         Jvm::setSetting("purchaseOutcome", "fail");
     },
     [](NativeDialogCallers&) { IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1"); },
     [](NativeDialogCallers& t, bool) {
         EXPECT_FALSE(GameState::sharedState()->purchaseInProgress);
         EXPECT_FALSE(t.giftPopupShown());
     }},
    {"TitleExitDialog", "0",
     [](NativeDialogCallers& t) {
         t.returningPlayer();
         t.open();
         t.harness.stepSeconds(3.6f); // past the title's opening
     },
     [](NativeDialogCallers& t) { t.harness.keyBack(); },
     [](NativeDialogCallers& t, bool shown) { EXPECT_EQ(t.called("quitApplication"), shown); }},
    {"SettingsResetDialog", "-1",
     [](NativeDialogCallers& t) {
         GameData::sharedData()->setPlayerLevel(7);
         SettingsScene::updateToResetProgressView();
         t.settings = SettingsScene::createScene();
         ASSERT_NE(t.settings, nullptr);
         t.settings->retain();
         engine::Director::shared().replaceRunningScene(t.settings);
         ASSERT_TRUE(t.settleOn("SettingsScene"));
         // Cleared last, so a kiosk target seen by the check can come only from the reset.
         SceneInfo::sharedInfo()->targetScene = 0;
     },
     [](NativeDialogCallers& t) { t.settings->resetProgressButtonPressed(); },
     [](NativeDialogCallers& t, bool shown) {
         EXPECT_EQ(GameData::sharedData()->playerLevel(), shown ? 1 : 7);
         EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, shown ? SceneIdKiosk : 0);
         EXPECT_EQ(t.settings->hasLeftScene(), shown);
     }},
    {"SignInQuestion", "1", [](NativeDialogCallers&) { Jvm::setSetting("autoLogin", "true"); },
     [](NativeDialogCallers& t) { t.opened = GameCenterHelper::sharedHelper()->handleGooglePlayAutologin(); },
     [](NativeDialogCallers& t, bool shown) {
         EXPECT_EQ(t.opened, shown) << "the question was shown";
         EXPECT_EQ(t.called("signIn"), shown);
         EXPECT_FALSE(t.called("signOut"));
     }},
};

TEST_P(NativeDialogCallers, ACallerWhoseDialogCannotShowWaitsForNothingAndPressesNoButton) {
    const DialogCaller& caller = kCallers[std::get<0>(GetParam())];
    const bool shown = std::get<1>(GetParam());
    caller.arrange(*this);
    // An ASSERT that failed inside a lambda does not end this body by itself.
    if (HasFatalFailure()) return;
    // Set after the arrangement, so the chosen answer or failure applies to the dialog under test.
    Jvm::setSetting("dialogAnswer", caller.answer);
    if (!shown) Jvm::setSetting("fail", "showDialog");
    log.clear();
    Jvm::takeCalls();
    calls.clear();
    caller.open(*this);
    settle();
    caller.check(*this, shown);
    EXPECT_EQ(called("showDialog"), shown);
    EXPECT_EQ(log.contains("JNI Exception detected in show"), !shown);
    // A failed call must leave no registered callback behind, just as an answered one must.
    EXPECT_EQ(JNI::CallbackRegistry::sizeAnsweredBy("dialogResult"), 0) << "a dialog answer still waits";
}

// Range leaves out its end, so nine entries with two outcomes give 18 tests, named like
// CloudLoadDialog_Shown.
INSTANTIATE_TEST_SUITE_P(Table, NativeDialogCallers,
                         testing::Combine(testing::Range(0, int(std::size(kCallers))), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(kCallers[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "_Shown" : "_CannotShow");
                         });

} // namespace
