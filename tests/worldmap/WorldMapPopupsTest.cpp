/*
 * Follows popups over the world map from opening to closing: the UI sliding away and back, the dim
 * layer, the event listeners, and which popup is given back when another one above it closes. The
 * map keeps popups in named slots, and a test first puts a popup in its slot with holdPopup() and
 * then opens it, or lets an event or a map method do both. Events of a popup carry its type as a
 * suffix, such as ANIMATED_OUT_0, while map-wide ones have none. Animations need stepped time, so
 * the tests let each slide end before they go on. The last tests run rewarded videos through
 * scripted Java answers and count what was reported.
 */
#include "app/GameState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "services/AnalyticsTracker.h"
#include "frontend/PopupSlotMachine.h"
#include "frontend/ShopScreen.h"
#include "frontend/ShopViews.h"
#include "services/IAPInfo.h"
#include "kiosk/PopupChallenge.h"
#include "kiosk/PopupConfirmNewChallenge.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameDataForChallengeItem.h"
#include "services/IAPTransactionInfo.h"
#include "services/IronSourceHelper.h"
#include "tests/support/Jvm.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"
#include "ui/PopupNotEnoughResources.h"
#include "ui/RankProgressButton.h"
#include "worldmap/PopupWatchVideo.h"

#include <algorithm>

using engine::Vec2;
using testing_support::Jvm;

namespace {

// A popup of a chosen type that counts what its host asks of it.
class FakePopup : public PopupController {
public:
    // The type is set before init() so that the set-up already runs with it; the host's event
    // names end in this number. A failed init() gives null.
    static std::shared_ptr<FakePopup> make(int type) {
        auto popup = gn_vantic_allocator<FakePopup>::alloc();
        popup->_popupType = type;
        return popup->init() ? popup : nullptr;
    }
    // Both overrides count and then hand on to the base class, so the popup still behaves like a
    // real one while the test watches its host.
    void maximizePopup() override {
        ++maximized;
        PopupController::maximizePopup();
    }
    void minimizePopup() override {
        ++minimized;
        PopupController::minimizePopup();
    }
    int maximized = 0, minimized = 0;
};

class WorldMapPopupsTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
        map = openMap();
    }
    std::size_t listeners(const std::string& event) {
        return engine::Director::shared().eventDispatcher().customListenerCount(event);
    }
    // Opens a fake droid popup as a droid's tap does and lets the slides end.
    std::shared_ptr<FakePopup> openDroidPopup(const Vec2& from = Vec2(300, 200)) {
        // Type 0 is the droid popup's, so its events end in _0. The popup goes into its slot
        // before it opens, and the 0.4 s let the UI finish sliding before positions are compared.
        auto popup = FakePopup::make(0);
        map->holdPopup(WorldMap::HeldPopup::Droid, popup);
        map->openPopupWithPopupController(popup, from);
        harness.stepSeconds(0.4f);
        return popup;
    }
    void closeAndSettle(PopupController& popup) {
        popup.animateOut();
        harness.stepSeconds(0.5f);
    }
    Vec2 at(int buttonId) { return map->cornerButton(buttonId)->position(); }
    Vec2 home(int buttonId) { return map->cornerButtonHome(buttonId); }

    std::shared_ptr<WorldMap> map;
};

TEST_F(WorldMapPopupsTest, APopupSlidesTheUiAwayUntilItHasClosed) {
    // These are copies taken before anything moves; the rank button and the challenge bar are
    // compared with them rather than with a stored home.
    const Vec2 rank = map->rankButton()->position(), bar = map->challengeBar()->position();
    auto popup = openDroidPopup();
    EXPECT_TRUE(map->popupOpen());
    EXPECT_FALSE(map->mapTouching());
    EXPECT_EQ(popup->dimLayer().get(), map->dimLayer()) << "the first popup takes the dim layer";
    struct Slide {
        int id;
        Vec2 by;
    };
    // The offsets are from each button's home: 1, 3 and 23 leave downward by 250, 4 upward by 250,
    // and 2 to the right by 200.
    for (const Slide& s : {Slide{1, {0, -250}}, Slide{3, {0, -250}}, Slide{23, {0, -250}}, Slide{4, {0, 250}},
                           Slide{2, {200, 0}}}) {
        EXPECT_NEAR(at(s.id).x, home(s.id).x + s.by.x, 0.01f) << s.id;
        EXPECT_NEAR(at(s.id).y, home(s.id).y + s.by.y, 0.01f) << s.id;
    }
    EXPECT_NEAR(map->rankButton()->position().x, rank.x - 250, 0.01f);
    EXPECT_NEAR(map->challengeBar()->position().y, bar.y + 250, 0.01f);

    closeAndSettle(*popup);
    EXPECT_FALSE(map->popupOpen());
    EXPECT_TRUE(map->mapTouching());
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::Droid));
    for (int id : {1, 2, 3, 4, 23}) EXPECT_NEAR(at(id).distance(home(id)), 0, 0.01f) << id;
    EXPECT_NEAR(map->rankButton()->position().distance(rank), 0, 0.01f);
}

TEST_F(WorldMapPopupsTest, SuffixedListenersLiveWithTheirPopupAndThePlainOnesOncePerMap) {
    // Taken before any popup opens, as the number to return to once both have closed.
    const std::size_t plain = listeners("DROID_BOUGHT");
    EXPECT_EQ(plain, 1u);
    auto first = openDroidPopup();
    auto second = FakePopup::make(2);
    map->holdPopup(WorldMap::HeldPopup::NotEnoughResources, second);
    map->openPopupWithPopupController(second);
    // The host's listeners are stored on the popup they serve, 14 for each opening, and the list
    // is empty again after the close. Registering a plain event with them would raise its count to
    // 2 with two popups open.
    EXPECT_EQ(first->hostEventListeners().size(), 14u);
    EXPECT_EQ(listeners("ANIMATED_OUT_0"), 1u);
    EXPECT_EQ(listeners("ANIMATED_OUT_2"), 1u);
    for (const char* event : {"DROID_BOUGHT", "CHALLENGE_REWARD_CLAIMED", "CHALLENGE_CHANGE", "RESTART_SCENE_EVENT",
                              "FREE_ZOMBIE_VIDEO_WATCHED", "ACCESSORY_BOUGHT"})
        EXPECT_EQ(listeners(event), 1u) << event;

    closeAndSettle(*second);
    closeAndSettle(*first);
    EXPECT_EQ(listeners("ANIMATED_OUT_0"), 0u);
    EXPECT_EQ(listeners("WANTS_TO_UPGRADE_EQUIPMENT_0"), 0u);
    EXPECT_TRUE(first->hostEventListeners().empty());
    EXPECT_EQ(listeners("DROID_BOUGHT"), plain);
}

// The missing-currency popup over the droid popup: no dim layer of its own; its close maximizes the droid popup and
// the UI stays away until the droid popup is gone too.
TEST_F(WorldMapPopupsTest, TheMissingCurrencyPopupOverAnotherGivesItBackWhenItCloses) {
    auto droid = openDroidPopup();
    PopupController::NotEnoughResourcesInfo info;
    info.currencyType = CurrencyTypes(1);
    info.amount = 40;
    // The info is a local passed by address, which works because the map handles the event before
    // the dispatch returns; the new popup is in its slot on the next line.
    GNUtils::dispatchCustomEvent("NOT_ENOUGH_RESOURCES_0", &info);
    PopupController* missing = map->heldPopup(WorldMap::HeldPopup::NotEnoughResources);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->dimLayer()) << "the dim layer is the droid popup's";
    harness.stepSeconds(0.4f);

    closeAndSettle(*missing);
    EXPECT_EQ(droid->maximized, 1);
    // The closing popup was not the last one, so the map still counts as covered and touching
    // stays off until the droid popup closes as well.
    EXPECT_TRUE(map->popupOpen());
    EXPECT_FALSE(map->mapTouching());
    closeAndSettle(*droid);
    EXPECT_TRUE(map->mapTouching());
}

// The droid popup short of plutonium sends the player to the shop and stays minimized below it; a purchase the
// shop cannot pay then asks for one missing-currency popup, though both share the event.
TEST_F(WorldMapPopupsTest, AShopOverTheMinimizedDroidPopupShortOfCurrencyOpensOneMissingCurrencyPopup) {
    auto droid = openDroidPopup();
    // This goes through the popup's own method rather than a dispatched event, so the whole chain
    // is played: shortage, missing-currency popup, wish to buy, shop.
    droid->playerHasNotEnoughCurrency(CurrencyTypes(1), 40);
    PopupController* missing = map->heldPopup(WorldMap::HeldPopup::NotEnoughResources);
    ASSERT_TRUE(missing);
    harness.stepSeconds(0.4f);
    missing->playerWantsToBuyResources(40, CurrencyTypes(1));
    harness.stepSeconds(0.5f);
    auto shop = map->heldPopup(WorldMap::HeldPopup::Shop);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(map->heldPopup(WorldMap::HeldPopup::Droid)) << "minimized below the shop";

    shop->playerHasNotEnoughCurrency(CurrencyTypes(0), 500);
    // The slot can hold one popup and would hide a second, so the map's children are counted
    // instead. With the droid popup still listening below the shop, a request answered twice would
    // show up here as 2.
    const auto& children = map->children();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* n) { return dynamic_cast<PopupNotEnoughResources*>(n) != nullptr; }),
              1);
}

TEST_F(WorldMapPopupsTest, TheShopToBuyResourcesOpensOnTheirViewAndAnOpenShopOnlySwitches) {
    struct Case {
        int currency;
        ShopViews view;
    } cases[] = {{-1, ShopViewCurrency}, {0, ShopViewCoins}, {1, ShopViewPremiumCurrency}, {7, ShopViewCurrency}};
    // Currency 0 leads to the coins view and 1 to the premium one. The values -1 and 7 match
    // neither and fall back to the general currency view.
    for (const Case& c : cases) {
        map = openMap();
        map->setCachedDroid(data()->getDroidData().empty() ? nullptr : data()->getDroidData().front());
        PopupController::NotEnoughResourcesInfo info;
        info.currencyType = CurrencyTypes(c.currency);
        map->openShopToBuyResources(info);
        auto shop = dynamic_cast<ShopScreen*>(map->heldPopup(WorldMap::HeldPopup::Shop));
        ASSERT_TRUE(shop) << c.currency;
        EXPECT_EQ(shop->currentView(), c.view) << c.currency;
        EXPECT_FALSE(map->cachedDroid()) << "the droid popup is not reopened after a purchase trip";
    }
    // The loop ended on currency 7, so the shop is open on the general view and the switch to
    // coins is a real change. Comparing the pointers shows that it is the same shop.
    PopupController* shop = map->heldPopup(WorldMap::HeldPopup::Shop);
    map->openCurrencyShopWithDefaultCurrency(0);
    EXPECT_EQ(map->heldPopup(WorldMap::HeldPopup::Shop), shop) << "switched, not made again";
    EXPECT_EQ(static_cast<ShopScreen*>(shop)->currentView(), ShopViewCoins);
}

// The map keeps the more-games shop after it has closed; a later purchase must still reach only the open shop.
TEST_F(WorldMapPopupsTest, APurchaseAfterTheMoreGamesShopClosedReachesOnlyTheOpenShop) {
    map->openMoreGamesShop();
    PopupController* moreGames = map->heldPopup(WorldMap::HeldPopup::MoreGamesShop);
    ASSERT_TRUE(moreGames);
    harness.stepSeconds(0.4f);
    closeAndSettle(*moreGames);
    // The closed shop is still an object in its slot, so it could go on hearing purchases unless
    // its listeners went away with the close.
    EXPECT_EQ(map->heldPopup(WorldMap::HeldPopup::MoreGamesShop), moreGames);
    map->openCurrencyShopWithDefaultCurrency(0);
    ASSERT_TRUE(map->heldPopup(WorldMap::HeldPopup::Shop));
    int cashUpdates = 0;
    EventListenerHandle counter = GNUtils::addCustomEventListenerCallWithEventCustom(
        "CASH_AMOUNT_UPDATED_0", [&cashUpdates](engine::CustomEvent*) { ++cashUpdates; });
    // One listener means the open shop alone hears the purchase. Were the closed one still
    // listening, the single dispatch below would raise the cash update twice.
    EXPECT_EQ(listeners("EVENT_IAP_TRANSACTION_SUCCESS"), 1u);
    IAPTransactionInfo record;
    GNUtils::dispatchCustomEvent("EVENT_IAP_TRANSACTION_SUCCESS", &record);
    EXPECT_EQ(cashUpdates, 1);
}

TEST_F(WorldMapPopupsTest, AShopClosedOverTheDroidPopupMaximizesIt) {
    auto droid = openDroidPopup();
    map->openEquipmentShop();
    PopupController* shop = map->heldPopup(WorldMap::HeldPopup::Shop);
    ASSERT_TRUE(shop);
    harness.stepSeconds(0.4f);
    closeAndSettle(*shop);
    // The close of the shop, not of the droid popup, is what brings the droid popup back; the
    // count of 1 also rules out a second call.
    EXPECT_EQ(droid->maximized, 1);
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::Shop));
    EXPECT_TRUE(map->popupOpen()) << "the droid popup is still up";
}

TEST_F(WorldMapPopupsTest, TheSlotMachineOverTheChallengeMinimizesItAndGivesItBack) {
    auto challenge = FakePopup::make(9);
    map->holdPopup(WorldMap::HeldPopup::Challenge, challenge);
    map->openPopupWithPopupController(challenge);
    harness.stepSeconds(0.4f);
    // The claim is dispatched once and must lead to one slot machine. The challenge popup stays in
    // its own slot, minimized, so that it can be maximized when the spin is over.
    GNUtils::dispatchCustomEvent("CHALLENGE_REWARD_CLAIMED");
    PopupController* spin = map->heldPopup(WorldMap::HeldPopup::SlotMachine);
    ASSERT_TRUE(dynamic_cast<PopupSlotMachine*>(spin)) << "one claim, one slot machine";
    EXPECT_EQ(challenge->minimized, 1);
    harness.stepSeconds(0.4f);
    closeAndSettle(*spin);
    EXPECT_EQ(challenge->maximized, 1);
}

TEST_F(WorldMapPopupsTest, AConfirmedNewChallengeChangesTheChallengeAndADeclinedOneOnlyGivesItBack) {
    data()->setPlayerLevel(20);
    data()->updateTutorialAsCompleted("jjdibdsf30");
    data()->updateTutorialAsCompleted("jjdibdsf32");
    auto record = data()->getCurrentChallengeData();
    // Cleared first so that the flag can be set by the confirmation alone.
    record->changed = false;
    map->openChallenges();
    auto challenge = dynamic_cast<PopupChallenge*>(map->heldPopup(WorldMap::HeldPopup::Challenge));
    ASSERT_TRUE(challenge);
    harness.stepSeconds(0.4f);
    // Declining comes first for a reason: confirming sets the record's changed flag, which would
    // make the check of the declined pass fail if the order were turned round.
    for (bool confirm : {false, true}) {
        GNUtils::dispatchCustomEvent("CHALLENGE_CHANGE");
        auto ask = dynamic_cast<PopupConfirmNewChallenge*>(map->heldPopup(WorldMap::HeldPopup::NewChallengeConfirm));
        ASSERT_TRUE(ask) << confirm;
        harness.stepSeconds(0.4f);
        if (confirm)
            ask->buttonClicked(PopupConfirmNewChallenge::kConfirmButtonId);
        else
            ask->animateOut();
        harness.stepSeconds(0.6f);
        EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::NewChallengeConfirm));
        EXPECT_TRUE(challenge->isVisible()) << confirm;
        EXPECT_EQ(record->changed, confirm);
    }
}

// The watch-video popup closed with its button pressed plays the droid-timer video; the UI comes back with its
// result, or on the next frame when no video can start; the impression is reported only for a video it asks for.
TEST_F(WorldMapPopupsTest, TheDroidTimerVideoPlaysAfterItsPopupAndTheUiReturnsWithItsResult) {
    auto rc = FirebaseRCHelper::sharedHelper();
    // Up to 5 videos a day and no delay between them, so that the cases below can run one after
    // another without the limits turning one away.
    rc->setAdsPerDayLimitPlace1(5);
    rc->setDelayBetweenAdsPlace1(0);
    auto ads = IronSourceHelper::sharedHelper();
    ads->initSDK();
    Jvm::setSetting("videoOutcome", "watched");
    Jvm::setSetting("recordCalls", "true");
    // The event log held or sent: either way it went to the tracker.
    auto& transport = engine::Http::shared().useScriptedTransport();
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/log");
    // A request may still wait in one of the tracker's three priority queues or may have gone to
    // the transport, so the bodies of both are gathered. The result is a running total, which is
    // why each case compares it with the count from before.
    auto impressions = [&transport] {
        std::vector<std::string> bodies;
        for (int priority = 0; priority <= 2; ++priority)
            for (engine::HttpCall* request : AnalyticsTracker::instance().heldRequests(priority).requests())
                bodies.push_back(request->data());
        for (const auto& request : transport.requests()) bodies.push_back(request.body);
        return std::count_if(bodies.begin(), bodies.end(), [](const std::string& body) {
            return body.find("ad_impression") != std::string::npos && body.find("Drone Timer") != std::string::npos;
        });
    };
    struct Case {
        const char* name;
        const char* ads;       // the network while the popup closes
        const char* videoAsks; // availability asks that still see a video
        bool played;
    };
    // In the first row the network is gone when the map checks, so nothing is asked or reported.
    // In the second, one availability ask still sees a video and later ones do not: the impression
    // is reported though nothing plays. The third has no such limit and plays.
    const Case cases[] = {{"the network went away", "false", "-1", false},
                          {"the video went after the offer check", "true", "1", false},
                          {"played", "true", "-1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto impressionsBefore = impressions();
        // Both settings are put back before the map opens, since the case before may have taken
        // the video away and the button needs one to be accepted.
        Jvm::setSetting("ads", "true");
        Jvm::setSetting("videoAsks", "-1");
        map = openMap();
        data()->removeCompletedTutorial("jjdibdsf9"); // the map retires it at this level
        auto popup = PopupWatchVideo::createWithTheme(0);
        ASSERT_TRUE(popup);
        // With the check on, the popup would close by itself once the offer goes; here its button
        // has to be what closes it.
        popup->setShouldCheckAdAvailability(false);
        map->holdPopup(WorldMap::HeldPopup::WatchVideo, popup);
        map->openPopupWithPopupController(popup);
        harness.stepSeconds(0.4f);
        popup->buttonClicked(PopupWatchVideo::kMapOfferButtonId);
        ASSERT_TRUE(popup->videoRequested());
        // The offer is changed between the press and the end of the closing animation, because the
        // map decides about the video when the popup has closed.
        Jvm::setSetting("ads", c.ads);
        Jvm::setSetting("videoAsks", c.videoAsks);
        // Emptying the call record here leaves only the calls made from now on for the check after
        // the step.
        Jvm::takeCalls();
        harness.stepSeconds(0.3f);
        EXPECT_EQ(Jvm::takeCalls().find("ironSourcePlayAd(") != std::string::npos, c.played);
        // The map reports the impression when it asks for a video its check offered: one that goes after the
        // check is answered "not watched" later, which the map cannot see coming.
        EXPECT_EQ(impressions() - impressionsBefore, std::string(c.ads) == "true" ? 1 : 0) << "an impression per play";
        // The Java side's answers are held until this call. The frames after it let the map take
        // up the result and bring the UI back.
        Jvm::flushAnswers();
        frames(3);
        EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::WatchVideo));
        EXPECT_FALSE(map->popupOpen());
        EXPECT_TRUE(map->mapTouching());
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
        EXPECT_EQ(data()->isTutorialCompleted("jjdibdsf9"), c.played);
    }
}

// After the shop's free-coins video, however it ended, a return to the foreground rebuilds the map again.
TEST_F(WorldMapPopupsTest, AfterTheShopsFreeCoinsVideoAReturnRebuildsTheMap) {
    Jvm::setSetting("ads", "true");
    FirebaseRCHelper::sharedHelper()->setFreeCoinsRewardedAdVideoLimit(10);
    IAPInfo::sharedInfo()->productInfoReceived = true;
    IAPInfo::sharedInfo()->packs = {CurrencyPackInfo::createFreeCoinsItem()};
    IronSourceHelper::sharedHelper()->initSDK();
    for (const char* outcome : {"watched", "skipped", "failStart"}) {
        SCOPED_TRACE(outcome);
        map = openMap();
        map->openCurrencyShopWithDefaultCurrency(0);
        auto shop = dynamic_cast<ShopScreen*>(map->heldPopup(WorldMap::HeldPopup::Shop));
        ASSERT_TRUE(shop);
        // The outcome has to be in place before the click, which starts the video at once: the
        // next check already expects the external screen to be open.
        Jvm::setSetting("videoOutcome", outcome);
        shop->buttonClicked(TabButtonFreeCoins);
        ASSERT_TRUE(GameState::sharedState()->externalScreenOpen);
        Jvm::flushAnswers();
        frames(1); // the map's update hands the result over
        // If the result had left the external screen marked as open, the return would be taken for
        // the end of a video and no rebuild would be requested.
        map->enteredForeground();
        EXPECT_TRUE(map->restartRequested());
        frames(1); // the rebuild leaves for the loader, so the next map runs alone
        // Put back by hand for the next outcome. Left on, it would satisfy the check after the
        // click even if no video had started.
        GameState::sharedState()->externalScreenOpen = false;
    }
}

TEST_F(WorldMapPopupsTest, TheWatchVideoPopupAsksNothingWithoutAVideo) {
    Jvm::setSetting("ads", "false");
    auto popup = PopupWatchVideo::createWithTheme(0);
    ASSERT_TRUE(popup);
    // Switched off first so that the popup stays up without a video and the refused button press
    // can be seen by itself.
    popup->setShouldCheckAdAvailability(false);
    map->holdPopup(WorldMap::HeldPopup::WatchVideo, popup);
    map->openPopupWithPopupController(popup);
    harness.stepSeconds(0.4f);
    popup->buttonClicked(PopupWatchVideo::kMapOfferButtonId);
    EXPECT_FALSE(popup->videoRequested());
    EXPECT_FALSE(popup->isAnimatingOut()) << "the popup stays open";
    // The world's search stops offering the video: the popup closes by itself, asking for nothing.
    popup->setShouldCheckAdAvailability(true);
    // Index 0 is the world the popup was made for. Once its video is no longer offered, the
    // popup's own check closes it without a press, and the map clears the slot as after any other
    // close.
    GameState::sharedState()->searchVideoAvailable[0] = false;
    harness.stepSeconds(0.5f);
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::WatchVideo));
    EXPECT_FALSE(map->popupOpen());
}

TEST_F(WorldMapPopupsTest, AnEmptyPopupOpensNothing) {
    // Both overloads have to return before touching any state: had the UI been sent away for a
    // null popup, no close would ever bring it back.
    map->openPopupWithPopupController(nullptr);
    map->openPopupWithPopupController(nullptr, Vec2(10, 10));
    EXPECT_FALSE(map->popupOpen());
    EXPECT_TRUE(map->mapTouching());
}

} // namespace
