/*
 * Tests the two offer popups of the map, the boss popup and the free zombies popup, by pressing
 * their buttons through code and reading back the player's data. A popup is either opened through
 * the map, which holds it and reacts to its events, or created alone when just its own state
 * matters. The videos are played by a scripted Jvm: its settings decide whether a video is offered
 * and how it ends, and its answers arrive when a test flushes them. Settings and player data
 * therefore have to be in place before the step that reads them.
 */
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "frontend/TutorialLayer.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMiscData.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/support/Jvm.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/PopupBossZombiesOnMap.h"
#include "worldmap/PopupZombiesOnMap.h"

#include <algorithm>
#include <map>

using testing_support::Jvm;

namespace {

// Starts each test with a veteran player, no droids and an open map. A test that needs the map's
// icons to reflect other data opens the map again after changing it.
class MapOfferPopupsTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
        setDroids({});
        map = openMap();
    }
    // Sets the hunts of world 0, the world most boss tests open.
    void setHunts(int hunts) { data()->getGeneralInfo()->perfectHunts[0] = hunts; }
    // Zombie 126 is the boss of world 0; the kiosk test below shows 129 for world 3, so the ids
    // follow the world number.
    void storeBoss() {
        auto entry = std::make_shared<StoredZombiesDataObject>();
        entry->zombieId = 126;
        entry->zombieCount = 1;
        data()->getKioskInfo()->storedZombies.push_back(entry);
    }
    // The map keeps the popup, and the reference is good just as long as the map holds it. The
    // steps let the opening animation finish before a test presses anything.
    PopupBossZombiesOnMap& openBoss() {
        map->openBossZombiePopupWithTheme(0, nullptr);
        auto* popup = static_cast<PopupBossZombiesOnMap*>(map->heldPopup(WorldMap::HeldPopup::Boss));
        EXPECT_TRUE(popup);
        harness.stepSeconds(0.4f);
        return *popup;
    }
    bool enabled(PopupController& popup, int buttonId) { return !popup.buttonWithId(buttonId)->isDisabled(); }
    // Adds up the counts and not the entries, since one entry can stand for several zombies.
    int storedCount() {
        int total = 0;
        for (const auto& entry : data()->getKioskInfo()->storedZombies) total += entry->zombieCount;
        return total;
    }

    std::shared_ptr<WorldMap> map;
};

TEST_F(MapOfferPopupsTest, TheBossPopupShowsTheViewOfTheBossesState) {
    using View = PopupBossZombiesOnMap::View;
    // The price is 10 for each hunt missing from 5: no hunts cost 50, 4 hunts cost 10 and 2 hunts
    // cost 30. With 7 hunts the difference would be -2, so the price stops at 0.
    struct Case {
        int hunts;
        bool caught;
        View view;
        int price;
        const char* count;
    } cases[] = {
        {0, false, View::NoBoss, 50, "0/1"},
        {4, false, View::NoBoss, 10, "0/1"},
        {7, false, View::HasBoss, 0, "0/1"},
        {2, true, View::Caught, 30, "1/1"},
    };
    for (const Case& c : cases) {
        // The stored zombies are cleared for each case, because a boss left over from an earlier
        // one would turn the view to Caught whatever the hunts are.
        data()->getKioskInfo()->storedZombies.clear();
        if (c.caught) storeBoss();
        setHunts(c.hunts);
        auto popup = PopupBossZombiesOnMap::createWithTheme(0, nullptr);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->view(), c.view) << c.hunts;
        EXPECT_EQ(popup->lureOutPrice(), c.price) << "never negative";
        EXPECT_EQ(enabled(*popup, PopupBossZombiesOnMap::kLureOutButtonId), c.view == View::NoBoss)
            << "only the no-boss view sells hunts";
        EXPECT_EQ(enabled(*popup, PopupBossZombiesOnMap::kBossLevelButtonId), c.view == View::HasBoss);
        EXPECT_EQ(enabled(*popup, PopupBossZombiesOnMap::kKioskButtonId), c.caught);
        EXPECT_EQ(popup->lureOutBuyButton()->isVisible(), c.view == View::NoBoss);
        EXPECT_EQ(popup->countText()->text(), c.count);
        // Black as the picture's colour leaves just its outline, so an uncaught boss appears as a
        // silhouette.
        EXPECT_EQ(popup->bossPicture()->colour(), c.caught ? engine::Color3B(255, 255, 255) : engine::Color3B(0, 0, 0));
    }
}

TEST_F(MapOfferPopupsTest, LuringTheBossOutBuysTheMissingHuntsOnceAndTellsTheMap) {
    setHunts(3);
    // With this lesson already done, opening the popup does not start conversation 69, and the 70
    // checked below can come from the purchase alone.
    data()->updateTutorialAsCompleted("jjdibdsf40");
    // The map from the setup was opened before the hunts were set, so a new one is needed for the
    // icon to start as Collecting.
    map = openMap();
    ASSERT_EQ(map->bossIcons()[0]->look(), BossZombiesOnMap::Look::Collecting);
    // Two missing hunts cost 20, which leaves 5 of the 25.
    data()->updateCurrentPremiumCurrencyAmount(25);
    PopupBossZombiesOnMap& popup = openBoss();
    popup.onBuyButtonAction(popup.buttonWithId(PopupBossZombiesOnMap::kLureOutButtonId));
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), 5);
    EXPECT_EQ(data()->perfectHuntsForTheme(0), 5);
    EXPECT_EQ(popup.view(), PopupBossZombiesOnMap::View::HasBoss);
    EXPECT_EQ(map->bossIcons()[0]->look(), BossZombiesOnMap::Look::Ready);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf41"));
    EXPECT_EQ(map->tutorialLayer()->conversationId(), 70);
    popup.onBuyButtonAction(popup.buttonWithId(PopupBossZombiesOnMap::kLureOutButtonId));
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), 5) << "a boss already out is not sold again";
}

TEST_F(MapOfferPopupsTest, TheBossPopupsWaysOutReachTheMap) {
    struct Sent {
        std::vector<std::string> names;
        GNUtils::DoubleIntIdInfo info;
    } sent;
    // The handles are kept for the whole test so that the listeners stay registered while the
    // buttons are pressed.
    std::vector<EventListenerHandle> listeners;
    for (const char* name : {"PLAYER_WENT_TO_BOSS_LEVEL_11", "PLAYER_WANTS_TO_KIOSK_11"})
        listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(name, [&sent, name](engine::CustomEvent* e) {
            sent.names.push_back(name);
            // The payload is copied out during the event, as the pointer belongs to the sender.
            if (e->userData()) sent.info = *static_cast<GNUtils::DoubleIntIdInfo*>(e->userData());
        }));
    setHunts(5);
    auto hunt = PopupBossZombiesOnMap::createWithTheme(2, nullptr);
    // The hunts of world 2 are set after the popup was created, so it has to be told to read them
    // again before its boss button can be used.
    data()->getGeneralInfo()->perfectHunts[2] = 5;
    hunt->updateAppearance();
    hunt->buttonClicked(PopupBossZombiesOnMap::kBossLevelButtonId, nullptr, nullptr);
    ASSERT_EQ(sent.names, std::vector<std::string>{"PLAYER_WENT_TO_BOSS_LEVEL_11"});
    EXPECT_EQ(sent.info.firstId, 2);
    EXPECT_TRUE(hunt->isAnimatingOut());

    auto kiosk = PopupBossZombiesOnMap::createWithTheme(3, nullptr);
    kiosk->buttonClicked(PopupBossZombiesOnMap::kKioskButtonId, nullptr, nullptr);
    EXPECT_EQ(sent.names.back(), "PLAYER_WANTS_TO_KIOSK_11");
    // World 3 asks the kiosk for its own boss: 126 + 3 = 129.
    EXPECT_EQ(data()->getKioskInfo()->bossZombieToShow, 129);
}

TEST_F(MapOfferPopupsTest, TheBossLessonsShowOncePerPlayer) {
    setHunts(1);
    openBoss();
    EXPECT_EQ(map->tutorialLayer()->conversationId(), 69);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf40"));
    // The second opening uses a new map, which shows that the lesson is remembered in the player's
    // data and not in the map.
    map = openMap();
    openBoss();
    EXPECT_FALSE(map->tutorialLayer()->isShowingConversation());
}

TEST_F(MapOfferPopupsTest, TheBossSwitchKeepsTheBossLessonsAway) {
    DebugVariables::sharedVariables()->bossDebugOption = true;
    setHunts(1);
    openBoss();
    EXPECT_FALSE(map->tutorialLayer()->isShowingConversation());
}

// Adds a video service that may pay 5 times a day without a delay and whose videos end as watched.
// The stored zombies start empty, so what storedCount returns is what the offer gave.
class FreeZombiesPopupTest : public MapOfferPopupsTest {
protected:
    void SetUp() override {
        MapOfferPopupsTest::SetUp();
        auto rc = FirebaseRCHelper::sharedHelper();
        rc->setAdsPerDayLimitPlace3(5);
        rc->setDelayBetweenAdsPlace3(0);
        IronSourceHelper::sharedHelper()->initSDK();
        Jvm::setSetting("videoOutcome", "watched");
        data()->getMiscData()->freeZombiesPending = true;
        data()->getKioskInfo()->storedZombies.clear();
    }
    // The popup checks for a video when it opens, so the "ads" setting has to be chosen before
    // this call.
    PopupZombiesOnMap& openOffer(int theme) {
        map->openZombiePopupWithTheme(theme, nullptr);
        auto* popup = static_cast<PopupZombiesOnMap*>(map->heldPopup(WorldMap::HeldPopup::FreeZombies));
        EXPECT_TRUE(popup);
        harness.stepSeconds(0.4f);
        return *popup;
    }
    // Presses the video button, delivers the pending answers and runs a few frames so that the
    // popup can act on them.
    void playVideo(PopupZombiesOnMap& popup) {
        popup.buttonClicked(PopupZombiesOnMap::kVideoButtonId);
        Jvm::flushAnswers();
        frames(3);
    }
};

TEST_F(FreeZombiesPopupTest, AWatchedVideoStoresTheZombiesAtOnceAndOnlyTheClaimEndsTheOffer) {
    Jvm::setSetting("ads", "true");
    int watchedEvents = 0;
    EventListenerHandle listener =
        GNUtils::addCustomEventListenerCallWithVoid("FREE_ZOMBIE_VIDEO_WATCHED", [&watchedEvents] { ++watchedEvents; });
    PopupZombiesOnMap& popup = openOffer(0);
    ASSERT_TRUE(popup.videoReady());
    playVideo(popup);
    EXPECT_EQ(watchedEvents, 1);
    EXPECT_GE(popup.zombieCount(), 1);
    EXPECT_LE(popup.zombieCount(), 3);
    EXPECT_EQ(storedCount(), popup.zombieCount()) << "stored before any claim";
    EXPECT_EQ(data()->getMiscData()->lastFreeZombieId, popup.zombieId());
    EXPECT_EQ(popup.countText()->text(), GNUtils::sprintf("+%d", popup.zombieCount()));
    EXPECT_TRUE(data()->getMiscData()->freeZombiesPending);
    EXPECT_TRUE(popup.closeButton()->isDisabled()) << "the claim view closes only by its claim";
    // The title is read after the catch animation has had time to reach the claim view.
    harness.stepSeconds(1.5f);
    const bool several = popup.zombieCount() >= 2;
    EXPECT_EQ(popup.title(), several ? "TEXT_VIDEO_ZOMBIES_CAUGHT" : "TEXT_VIDEO_ZOMBIE_CAUGHT");

    // Copied now, because the popup is closed at the end of its flight and must not be read after
    // that.
    const int given = popup.zombieCount();
    popup.buttonClicked(PopupZombiesOnMap::kClaimButtonId); // the popup goes after its flight
    EXPECT_FALSE(data()->getMiscData()->freeZombiesPending);
    harness.stepSeconds(1.5f);
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::FreeZombies)) << "the flight ends by closing the popup";
    EXPECT_EQ(storedCount(), given);
}

// The video goes between the popup's check and the play: the refused play is answered, and the button comes back.
TEST_F(FreeZombiesPopupTest, AVideoThatCannotStartAfterTheCheckGivesTheButtonBack) {
    Jvm::setSetting("ads", "true");
    PopupZombiesOnMap& popup = openOffer(0);
    ASSERT_TRUE(popup.videoReady());
    // Set after the opening, so that the opening's own check does not use up the one ask that is
    // still answered.
    Jvm::setSetting("videoAsks", "1");
    playVideo(popup);
    EXPECT_FALSE(popup.buttonWithId(PopupZombiesOnMap::kVideoButtonId)->isDisabled());
    EXPECT_EQ(storedCount(), 0);
    // Both flags are back to their idle state: while a video is up, the first is false and the
    // second true.
    EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
}

// A video that ends after the popup has closed pays nothing but hands the screen back.
TEST_F(FreeZombiesPopupTest, AVideoAnswerAfterTheCloseStoresNothingAndStillEndsTheVideo) {
    Jvm::setSetting("ads", "true");
    PopupZombiesOnMap& popup = openOffer(0);
    ASSERT_TRUE(popup.videoReady());
    popup.buttonClicked(PopupZombiesOnMap::kVideoButtonId);
    EXPECT_TRUE(GameState::sharedState()->externalScreenOpen);
    EXPECT_FALSE(GameSettings::sharedSettings()->rewardedVideoAvailable);
    // Ends the closing at once without its animation, so the video's answer finds no open popup.
    // The reference is not used after this.
    popup.animateOutComplete(); // closed before the answer
    Jvm::flushAnswers();
    frames(3);
    EXPECT_EQ(storedCount(), 0);
    EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
    EXPECT_TRUE(GameSettings::sharedSettings()->rewardedVideoAvailable);
}

TEST_F(FreeZombiesPopupTest, WithoutAVideoTheFirstOpeningWaitsAndLaterOnesGiveUpAtOnce) {
    Jvm::setSetting("ads", "false");
    PopupZombiesOnMap& first = openOffer(0);
    EXPECT_FALSE(first.videoReady());
    EXPECT_TRUE(first.buttonWithId(PopupZombiesOnMap::kVideoButtonId)->isDisabled());
    EXPECT_TRUE(first.spinner()->isVisible());
    EXPECT_FALSE(first.noVideoText()->isVisible());
    // The wait for a first video is measured by the clock, the poll by frames: 11 seconds pass at
    // once, and 31 frames are enough for one poll to notice.
    advanceClock(11);
    frames(31);
    EXPECT_FALSE(first.spinner()->isVisible());
    EXPECT_TRUE(first.noVideoText()->isVisible());
    first.animateOut();
    harness.stepSeconds(0.5f);

    PopupZombiesOnMap& second = openOffer(0);
    EXPECT_TRUE(second.noVideoText()->isVisible()) << "a second opening in the same map";
    // The popup is already showing that there is no video, yet it goes on asking, so one more poll
    // finds the new one.
    Jvm::setSetting("ads", "true");
    frames(31);
    EXPECT_TRUE(second.videoReady()) << "polled until a video comes";
    second.animateOut();
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(data()->getMiscData()->freeZombiesPending) << "closing before the claim keeps the offer";
}

TEST_F(FreeZombiesPopupTest, AWorldWithoutUnlockedZombiesGivesNothingAndKeepsTheOffer) {
    // At level 1 nothing of world 4 is unlocked, so there is no zombie to draw from.
    data()->setPlayerLevel(1);
    auto popup = PopupZombiesOnMap::createWithTheme(4);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->catchRandomZombies());
    // Calls the video's answer directly: even a fully watched video pays nothing here, and the
    // button must come back for another try.
    popup->videoWatched(true);
    EXPECT_EQ(storedCount(), 0);
    EXPECT_TRUE(data()->getMiscData()->freeZombiesPending);
    EXPECT_FALSE(popup->buttonWithId(PopupZombiesOnMap::kVideoButtonId)->isDisabled());
}

// The poll waits 30 frames at 60 fps and the same half second at a lower frame rate.
TEST_F(FreeZombiesPopupTest, TheVideoPollCountsDownByTheFrameRatio) {
    struct Case {
        float ratio;
        int framesBeforePoll;
    };
    DebugVariables::sharedVariables()->useRawFrameTime = true;
    // Each frame takes its ratio off the 30. At 1.4, 21 frames make 29.4 and the 22nd passes 30;
    // at 1.9, 15 frames make 28.5 and the 16th passes it.
    for (const Case& c : {Case{1.0f, 30}, Case{1.4f, 22}, Case{1.9f, 16}}) {
        FPSManager::sharedManager()->update(c.ratio / 60);
        // No video at creation, or the popup would be ready before a poll; the video appears
        // straight after, so the first poll finds it.
        Jvm::setSetting("ads", "false");
        auto popup = PopupZombiesOnMap::createWithTheme(0);
        ASSERT_TRUE(popup);
        Jvm::setSetting("ads", "true");
        // The time handed to update is 0, so the countdown depends on the frame ratio alone.
        for (int i = 0; i < c.framesBeforePoll - 1; ++i) popup->update(0);
        EXPECT_FALSE(popup->videoReady()) << c.ratio;
        popup->update(0);
        EXPECT_TRUE(popup->videoReady()) << c.ratio;
    }
    // The managers are shared between tests, so the normal frame rate and the switch are put back.
    FPSManager::sharedManager()->update(1.0f / 60);
    DebugVariables::sharedVariables()->useRawFrameTime = false;
}

// Only zombies 124 and 125 come one at a time; the other worlds' small and big zombies come one to three.
TEST_F(FreeZombiesPopupTest, OnlyTheLastWorldsSmallestAndBiggestZombiesComeOneAtATime) {
    data()->setPlayerLevel(81); // every zombie unlocked
    std::map<int, int> most;
    for (int theme : {0, 1, 4}) {
        auto popup = PopupZombiesOnMap::createWithTheme(theme);
        ASSERT_TRUE(popup);
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(popup->catchRandomZombies());
            // Keeps the largest count seen for each zombie over 40 draws per world. An id that was
            // never drawn reads as 0 and fails the checks below as well.
            most[popup->zombieId()] = std::max(most[popup->zombieId()], popup->zombieCount());
        }
    }
    EXPECT_EQ(most[124], 1);
    EXPECT_EQ(most[125], 1);
    for (int id : {101, 104, 105, 109, 110, 121}) EXPECT_GT(most[id], 1) << id;
}

} // namespace
