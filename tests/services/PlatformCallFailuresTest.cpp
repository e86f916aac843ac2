#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "tests/support/BridgeTest.h"

#include <rapidjson/document.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using testing_support::Jvm;

namespace {

// What the caller asks of the platform.
enum class Ask { Video, VideoWithoutPlacement, Offerwall };

// A platform call whose answer the game waits on, made to fail as a device can make it fail: the activity throws in
// `fail`, or it lacks the method `missing` points at. A failure made before the helpers start breaks their start.
struct Case {
    const char* name;
    const char* fail;
    jmethodID* missing;
    bool beforeStart;
    Ask ask;
    // What holds right after the request: a screen over the game until its answer comes.
    bool screenOpenAfterAsk;
    // What the video callback hears, and the plays counted.
    std::vector<bool> heard;
    int plays;
    // The offerwall's closes the places heard.
    int closes;
    // Listeners the helpers left with the bridge.
    int listenersKept;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The desktop ad network and offerwall behind the real bridge, both started, over a scene that shows alerts.
class PlatformCallFailures : public testing_support::BridgeTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness->step();
        TimerController::setClockForTesting([] { return 1781524800.0; });
        Jvm::setSetting("recordCalls", "true");
        Jvm::setSetting("ads", "true");
        Jvm::setSetting("offerwall", "true");
        auto rc = FirebaseRCHelper::sharedHelper();
        rc->setAdsPerDayLimitPlace3(10);
        rc->setDelayBetweenAdsPlace3(0);
        rapidjson::Document offerwall;
        offerwall.Parse(R"({"isDriveThruOfferwallEnabled": true})");
        rc->setOfferWallData(offerwall);
        engine::KeyValueStore::shared().setBool("isTapjoyOfferOpenedOnce", true); // no first-time note
        closeListener = GNUtils::addCustomEventListenerCallWithVoid("TAPJOY_OFFER_CLOSE", [this] { ++closes; });
    }

    void TearDown() override {
        Jvm::setSetting("fail", "");
        closeListener.reset();
        harness.reset();
        BridgeTest::TearDown();
    }

    void breakTheCall(const Case& c) {
        Jvm::setSetting("fail", c.fail);
        if (c.missing) *c.missing = nullptr;
    }

    void startServices() {
        IronSourceHelper::sharedHelper()->initSDK();
        TapjoyHelper::sharedHelper()->initSDK();
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
        ASSERT_TRUE(TapjoyHelper::sharedHelper()->isConnected());
    }

    // The activity's answers reach the game over a few frames; the kiosk's per-frame update delivers a video result.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            Jvm::flushAnswers();
            harness->step();
            IronSourceHelper::sharedHelper()->update();
        }
    }

    std::unique_ptr<engine::Harness> harness;
    engine::Scene* scene = nullptr;
    EventListenerHandle closeListener;
    int closes = 0;
};

TEST_P(PlatformCallFailures, ACallThatCannotBeMadeAnswersItsCallerAndIsNeverASuccess) {
    const Case& c = GetParam();
    const int listeners = JNI::CallbackRegistry::size();
    if (c.beforeStart) breakTheCall(c);
    startServices();
    if (!c.beforeStart) breakTheCall(c);

    auto ads = IronSourceHelper::sharedHelper();
    auto state = GameState::sharedState();
    std::vector<bool> heard;
    switch (c.ask) {
    case Ask::Video:
        ads->playAdWithPlacementId(FAVideoPlacementFreeZombies, [&](bool watched) {
            heard.push_back(watched);
            state->externalScreenOpen = false; // as every receiver does
        });
        break;
    case Ask::VideoWithoutPlacement: ads->showRewardedVideo(); break;
    case Ask::Offerwall: TapjoyHelper::sharedHelper()->showOfferwall(); break;
    }
    EXPECT_EQ(state->externalScreenOpen, c.screenOpenAfterAsk);
    settle();
    Jvm::setSetting("fail", "");

    EXPECT_FALSE(state->externalScreenOpen) << "the kiosk would skip its background save and its reload for good";
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(ads->playsToday(FAVideoPlacementFreeZombies), c.plays);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(JNI::CallbackRegistry::size() - listeners, c.listenersKept);

    // The callback was let go: a video someone else asks for later does not answer it.
    ads->rewardedVideoControllerVideoEnded(true);
    ads->update();
    EXPECT_EQ(heard, c.heard);
}

// Listeners the ad network (3) and the offerwall (4) keep with the bridge.
constexpr int kAll = 7;
constexpr int kOfferwallOnly = 4;

INSTANTIATE_TEST_SUITE_P(
    EachCallAndHowItFails, PlatformCallFailures,
    testing::Values(
        Case{"a video that plays", "", nullptr, false, Ask::Video, true, {true}, 1, 0, kAll},
        Case{"a video the activity throws on", "ironSourcePlayAd", nullptr, false, Ask::Video, false, {false}, 0, 0,
             kAll},
        Case{"a video the activity cannot play", "", &Env::mid_ironSourcePlayAd, false, Ask::Video, false, {false}, 0,
             0, kAll},
        Case{"a video without placement the activity throws on", "ironSourcePlayAd", nullptr, false,
             Ask::VideoWithoutPlacement, false, {}, 0, 0, kAll},
        Case{"a video whose listeners the activity refused", "ironSourceSetCallbacks", nullptr, true, Ask::Video,
             false, {false}, 0, 0, kOfferwallOnly},
        Case{"an offerwall that opens and closes", "", nullptr, false, Ask::Offerwall, true, {}, 0, 1, kAll},
        Case{"an offerwall the activity throws on", "callShowTJOfferWall", nullptr, false, Ask::Offerwall, true, {},
             0, 1, kAll},
        Case{"an offerwall the activity cannot open", "", &Env::mid_callShowTJOW, false, Ask::Offerwall, true, {}, 0,
             1, kAll}),
    [](const testing::TestParamInfo<Case>& info) {
        // "a video that plays" -> "AVideoThatPlays"
        std::string name;
        bool wordStart = true;
        for (const char* at = info.param.name; *at; ++at) {
            if (*at == ' ') {
                wordStart = true;
                continue;
            }
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*at))) : *at;
            wordStart = false;
        }
        return name;
    });

} // namespace
