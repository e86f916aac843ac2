// The level end's rewarded videos against the desktop activity's ad network: the double-the-zombies offer and
// the rank-up reward video, with the answers the test scripts.
#include "tests/hud/GameplayPopupFixture.h"

#include "actors/Zombie.h"
#include "levels/CatchLevel.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameDataForRankInfo.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/PhysicsWorld.h"
#include "ui/GNButtonData.h"
#include "worldmap/PopupWatchVideo.h"

#include <rapidjson/document.h>

using namespace popup_test;
using testing_support::Jvm;

namespace {

// Plays the level end's rewarded videos with scripted outcomes and checks what is stored, paid and
// shown. A test opens the popup, lets the results run until the offer or claim is ready, presses
// the video button and calls videoEnds, which carries the answer back to the popup. The stored
// zombies and plutonium change on that answer, while the badge catches up during a second flight.
// The harness and the world live between the bridge's own SetUp and TearDown, which wrap them.
class GameplayPopupVideo : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Held by pointer so that it can be built after the bridge is up; a plain member would be
        // constructed before SetUp runs.
        harness = std::make_unique<engine::Harness>(harnessConfig());
        world = std::make_unique<PopupWorld>();
        // Set before initSDK so that the ad network starts with ads turned on.
        Jvm::setSetting("ads", "true");
        IronSourceHelper::sharedHelper()->initSDK();
        FirebaseRCHelper::sharedHelper()->setMinLevelForDoubleZombies(5);
        harness->step();
    }
    void TearDown() override {
        // The reverse of SetUp: world, harness, then the bridge beneath them.
        world.reset();
        harness.reset();
        BridgeTest::TearDown();
    }
    // The activity answers the video and the popup's frames deliver the answer.
    void videoEnds(const char* outcome) {
        Jvm::setSetting("videoOutcome", outcome);
        Jvm::flushAnswers();
        // The flushed answer takes effect in the popup's own frames, so checks made before these
        // steps would come too early.
        harness->stepFrames(2);
    }
    // Gives 0 when the kiosk holds no yellow zombie.
    static int storedYellow() {
        for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
            if (entry->zombieId == kYellowZombie) return entry->zombieCount;
        return 0;
    }

    // The plutonium paid since the last look.
    std::vector<std::string> claims() {
        std::vector<std::string> paid;
        // take() empties the whole list, so events other than payments are discarded here too.
        // rfind with position 0 tests for the prefix only.
        for (const auto& event : world->take())
            if (event.rfind("plutonium ", 0) == 0) paid.push_back(event);
        return paid;
    }

    std::unique_ptr<engine::Harness> harness;
    std::unique_ptr<PopupWorld> world;
};

} // namespace

TEST_F(GameplayPopupVideo, AWatchedVideoStoresTheCatchOnceMoreAndCountsItAgain) {
    // Two stored to match the two caught below: the hunt helper fills the catch, not the kiosk.
    PopupWorld::stored(2);
    PopupWorld::hunt({kYellowZombie, kYellowZombie});
    auto popup = world->end(kSwampLevel);
    harness->stepSeconds(6);
    ASSERT_TRUE(popup->_watchVideoPopup);
    EXPECT_EQ(popup->_watchVideoPopup->parent(), popup.get());
    EXPECT_EQ(popup->_watchVideoPopup->z(), 800);
    EXPECT_FALSE(popup->_watchVideoPopup->shouldCheckAdAvailability());
    EXPECT_EQ(popup->_zombieCountLabel->text(), "2");

    // Skipped: nothing doubles and the offer stays up for another try.
    Jvm::setSetting("videoOutcome", "skipped");
    popup->_watchVideoPopup->buttonClicked(PopupWatchVideo::kDoubleZombiesButtonId);
    videoEnds("skipped");
    EXPECT_EQ(storedYellow(), 2);
    EXPECT_FALSE(popup->_doubleZombiesOfferUsed);
    EXPECT_FALSE(popup->_watchVideoPopup->isAnimatingOut());

    Jvm::setSetting("videoOutcome", "watched");
    // The same button works again because the skipped video did not use up the offer.
    popup->_watchVideoPopup->buttonClicked(PopupWatchVideo::kDoubleZombiesButtonId);
    videoEnds("watched");
    // The 2 stored plus the same 2 again. The store doubles with the answer, before the second
    // flight starts.
    EXPECT_EQ(storedYellow(), 4);
    EXPECT_TRUE(popup->_doubleZombiesOfferUsed);
    // The flag must be down again once the video is over.
    EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);
    EXPECT_TRUE(popup->_watchVideoPopup->isAnimatingOut());
    // The second flight counts on the button; no second offer follows.
    harness->stepSeconds(2);
    // The badge counts up as the second flight lands, so it is read two seconds later than the
    // store.
    EXPECT_EQ(popup->_zombieCountLabel->text(), "4");
    EXPECT_EQ(storedYellow(), 4);
}

TEST_F(GameplayPopupVideo, AWatchedVideoStoresAgainOnlyWhatTheCatchStored) {
    // A zombie the kiosk takes only at a later level counts for the play, but the catch did not store it.
    PopupWorld::hunt({kYellowZombie, kLateZombie});
    PopupWorld::stored(1); // what the catch stored
    auto popup = world->end(kSwampLevel);
    harness->stepSeconds(8);
    ASSERT_TRUE(popup->_watchVideoPopup);
    Jvm::setSetting("videoOutcome", "watched");
    popup->_watchVideoPopup->buttonClicked(PopupWatchVideo::kDoubleZombiesButtonId);
    videoEnds("watched");
    harness->stepSeconds(2);
    int stored = 0;
    for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies) {
        // The late zombie must not get into the kiosk by way of the video.
        EXPECT_EQ(entry->zombieId, kYellowZombie);
        stored += entry->zombieCount;
    }
    // One stored by the catch and one by the video, although two zombies were caught.
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(popup->_zombieCountLabel->text(), std::to_string(stored));
}

TEST_F(GameplayPopupVideo, AfterCatchingTheDummyTheSecondFlightEndsOnTheStoredTotal) {
    // One net catches a yellow zombie and the training dummy: the catch stores the yellow one only.
    PopupWorld::stored(1);
    auto level = gn_vantic_allocator<CatchLevel>::alloc();
    level->_levelInfo = LevelInfo::create();
    // The net holds weak pointers only, so this list keeps the actors alive until zombiesCaught
    // has run. Without it each would be gone at the end of its loop pass.
    std::vector<std::shared_ptr<Zombie>> zombies;
    std::vector<std::weak_ptr<Actor>> net;
    for (const int kind : {12, 8}) {
        auto zombie = testing_support::makeNode<Zombie>();
        ASSERT_TRUE(zombie);
        zombie->_team = 2;
        zombie->_zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(kind));
        GameState::sharedState()->spawnedZombies.push_back(zombie->_zombieInfo);
        zombies.push_back(zombie);
        net.push_back(zombie);
    }
    level->zombiesCaught(net, CatchTypeNetOrChain, EquipmentIds(4));
    // Both count as caught, but the store rises only from 1 to 2.
    ASSERT_EQ(GameState::sharedState()->caughtZombies.size(), 2u);
    ASSERT_EQ(storedYellow(), 2);

    auto popup = world->end(kSwampLevel);
    harness->stepSeconds(8);
    ASSERT_TRUE(popup->_watchVideoPopup);
    // The first flight ends on the stored total, not on 1 + 2 = 3.
    EXPECT_EQ(popup->_zombieCountLabel->text(), "2");
    Jvm::setSetting("videoOutcome", "watched");
    popup->_watchVideoPopup->buttonClicked(PopupWatchVideo::kDoubleZombiesButtonId);
    videoEnds("watched");
    harness->stepSeconds(2);
    EXPECT_EQ(storedYellow(), 3) << "the dummy is not stored the second time either";
    EXPECT_EQ(popup->_zombieCountLabel->text(), "3");
}

TEST_F(GameplayPopupVideo, BelowTheRemoteLevelNoOfferIsMade) {
    // One below the level 5 set in SetUp.
    GameData::sharedData()->setPlayerLevel(4);
    PopupWorld::hunt({kYellowZombie});
    auto popup = world->end(kSwampLevel);
    harness->stepSeconds(6);
    EXPECT_FALSE(popup->_watchVideoPopup);
}

TEST_F(GameplayPopupVideo, TheRankUpVideoPaysTheRewardAndTheRemoteExtraOnce) {
    struct Case {
        const char* name;
        int remoteExtra;
        bool rankReward; // false: a rank without plutonium of its own
        // What the payment holds on top of the rank's reward: 3 for an extra of 3, 0 for an extra
        // of -5.
        int paidBeyondReward;
    };
    const Case cases[] = {
        {"extra", 3, true, 3},
        {"a negative extra counts as none", -5, true, 0},
        {"no reward of its own: only the screen goes", 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = GameData::sharedData();
        // Adds the difference, so each case starts at 4 whatever the one before left: from 5 it
        // adds -1. One more point then completes the first rank.
        data->addCurrentRankScore(4 - data->currentRankScore());
        // Read before the level end, which adds the point and moves the player to the next rank.
        const int reward = GameDataForRankInfo::createWithStatus(false)->premiumReward;
        rapidjson::Document table;
        table.Parse(("[{\"perfectCatchesStart\": 0, \"perfectCatchesEnd\": 100, \"reward\": " +
                     std::to_string(c.remoteExtra) + "}]")
                        .c_str());
        FirebaseRCHelper::sharedHelper()->setAdditionalRankUpRewardData(table);
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt({kYellowZombie});
        // Clears events left by the previous case, so claims() sees this popup's alone.
        world->take();
        auto popup = world->end(kSwampLevel, GameplayPopupTypeLevelEndRankUp);
        // Overwritten after the popup is built, since the first rank does carry a reward.
        if (!c.rankReward) popup->_premiumFromRankUp = 0;
        // The claim opens at about 4.05 s.
        harness->stepSeconds(4.2f);
        ASSERT_TRUE(popup->_rewardClaimable);
        Jvm::setSetting("videoOutcome", "watched");
        popup->buttonClicked(GameplayPopup::RankUpVideoButton);
        videoEnds("watched");
        const auto paid = claims();
        // Reward and extra arrive as one payment, not two. Without a reward the extra of 1 is not
        // paid either.
        if (c.rankReward)
            EXPECT_EQ(paid, std::vector<std::string>{"plutonium " + std::to_string(reward + c.paidBeyondReward)});
        else
            EXPECT_TRUE(paid.empty());
        EXPECT_FALSE(popup->_rewardClaimable);
        // The video has used up the claim, so the ordinary button pays nothing more.
        popup->buttonClicked(GameplayPopup::RankUpClaimButton);
        EXPECT_TRUE(claims().empty());
        popup->removeFromParent();
        popup.reset();
        harness->step();
    }
}
