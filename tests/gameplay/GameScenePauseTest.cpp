/*
 * Checks how a hunt stops, resumes and ends, and what each way of leaving it records. The tests
 * send the events that buttons, popups and conversations send, let frames pass for the popups'
 * movements, and then read the scene's flags and the shared game data. An event may count only
 * while its popup is up, so the order of pausing, ending and leaving matters. Game data, debug
 * variables and the stored advert count outlive a hunt, and tests that start several hunts reset
 * or carry them on purpose.
 */
#include "HuntFixture.h"

#include "content/ZombieInfoForGameplay.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/LayerColor.h"
#include "hud/MiddleGraphicsHolder.h"
#include "weapons/Bullet.h"
#include "app/TimerController.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForRankInfo.h"

#include <rapidjson/document.h>

#include <functional>

namespace {

class HuntPause : public HuntTest {
protected:
    // Counts the popups among the scene's children and not through the scene's own pointers, so a
    // second popup that no pointer holds would show up too.
    int popups() const {
        int count = 0;
        for (const engine::Node* child : scene->children())
            if (child->typeName() == "GameplayPopup") ++count;
        return count;
    }
    // The level end as the step or a conversation asks for it, after its delay.
    void endTheHunt() {
        // The frames cover the delay before the popup appears. This works on a paused hunt as
        // well, so the delay does not depend on the hunt's own step.
        send("SHOW_ENDING_SCREEN");
        harness.stepFrames(80);
    }
    // The default of -1 tells a count that was never stored from one that was set back to 0.
    static int interstitialCount() { return engine::KeyValueStore::shared().getInt("tap_count_catch_zombies", -1); }
};

} // namespace

TEST_F(HuntPause, ThePauseButtonPausesTheHuntUnderItsPopupOnce) {
    ASSERT_TRUE(startHunt());
    send("PAUSE_BUTTON_PRESSED");
    EXPECT_TRUE(scene->_paused);
    ASSERT_TRUE(scene->_pausePopup);
    EXPECT_EQ(scene->_pausePopup->_popupType, GameplayPopupTypePause);
    EXPECT_EQ(scene->_pausePopup->z(), 1);
    // These listeners live as long as the popup: they are gone once it has closed, so a later
    // popup does not answer twice.
    EXPECT_EQ(scene->_pausePopupListeners.size(), 4u);
    EXPECT_TRUE(controls()._pausedByPlayer);
    // The player's node stops with its body, and the step does nothing.
    const b2Vec2 before = scene->_player->_body->GetPosition();
    harness.stepFrames(10);
    EXPECT_EQ(scene->_player->_body->GetPosition(), before);

    send("PAUSE_BUTTON_PRESSED");
    // The second press finds the hunt already paused and must not stack another popup on the
    // first.
    EXPECT_EQ(popups(), 1);

    // Resume on the popup once it has come in: the popup closes, then the hunt runs again.
    harness.stepFrames(31);
    scene->_pausePopup->buttonClicked(GameplayPopup::PauseResumeButton);
    // The click only starts the closing. The scene stays paused until the popup has gone, which
    // the next 30 frames allow for.
    EXPECT_TRUE(scene->_paused);
    harness.stepFrames(30);
    EXPECT_FALSE(scene->_paused);
    EXPECT_FALSE(scene->_pausePopup);
    EXPECT_TRUE(scene->_pausePopupListeners.empty());
    EXPECT_EQ(popups(), 0);
    EXPECT_FALSE(controls()._pausedByPlayer);
}

TEST_F(HuntPause, AConversationPausesWithoutPopupAndOnlyItsEndResumes) {
    ASSERT_TRUE(startHunt());
    // A resume sent to a running hunt changes nothing.
    send("RESUME_BUTTON_PRESSED");
    EXPECT_FALSE(scene->_paused);
    send("PAUSE_GAME");
    EXPECT_TRUE(scene->_paused);
    EXPECT_FALSE(scene->_pausePopup);
    // The pause button does nothing meanwhile.
    send("PAUSE_BUTTON_PRESSED");
    EXPECT_FALSE(scene->_pausePopup);
    // This event does not end a pause that came from PAUSE_GAME; only RESUME_BUTTON_PRESSED does,
    // so a conversation cannot be cut short by it.
    send("UNPAUSE_BUTTON_PRESSED");
    EXPECT_TRUE(scene->_paused);
    send("RESUME_BUTTON_PRESSED");
    EXPECT_FALSE(scene->_paused);
}

TEST_F(HuntPause, TheLevelEndPopupIsBuiltOnceOverTheDimLayer) {
    ASSERT_TRUE(startHunt());
    // Pausing first puts a popup in the way, so the test also shows that the level end replaces
    // the pause popup and does not lie beside it.
    send("PAUSE_BUTTON_PRESSED");
    endTheHunt();
    ASSERT_TRUE(scene->_endingPopup);
    EXPECT_TRUE(scene->_endingScreenShown);
    EXPECT_EQ(scene->_endingPopup->_popupType, GameplayPopupTypeLevelEnd);
    EXPECT_EQ(scene->_endingPopup->_levelInfo, scene->levelInfo());
    EXPECT_EQ(scene->_endingPopup->_plutoniumEndPosition, controls().plutoniumPosition());
    EXPECT_EQ(scene->_endingPopupListeners.size(), 5u);
    EXPECT_TRUE(scene->_dimLayer->isVisible());
    EXPECT_EQ(scene->_dimLayer->opacity(), 76);
    // The pause popup closed under it and the controls stay paused.
    EXPECT_FALSE(scene->_pausePopup);
    EXPECT_TRUE(controls()._pausedByPlayer);
    EXPECT_TRUE(controls()._endScreenShowing);

    // Asks for the end screen three more times, by the event and by the debug call. The popup and
    // listener counts must stay as they were.
    endTheHunt();
    scene->debugEndScreenAnimation();
    scene->debugEndScreenAnimation();
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(scene->_endingPopupListeners.size(), 5u);

    const int before = GameData::sharedData()->currentPremiumCurrencyAmount();
    int plutonium = 3;
    // The payload is the address of an int and gives the amount, despite the "one" in the event's
    // name: 3 raises the currency by 3.
    send("ADD_ONE_PLUTONIUM_TO_PLAYER", &plutonium);
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), before + 3);
}

TEST_F(HuntPause, APerfectHuntThatReachesTheNextRankEndsOnTheRankUpScreen) {
    ASSERT_TRUE(startHunt());
    // Setting the flag directly spares the test a whole perfect hunt; the end screen picks its
    // type from it.
    scene->_perfectHuntForRank = true;
    endTheHunt();
    ASSERT_TRUE(scene->_endingPopup);
    EXPECT_EQ(scene->_endingPopup->_popupType, GameplayPopupTypeLevelEndRankUp);
    EXPECT_EQ(scene->_endingPopup->_premiumFromRankUp, GameDataForRankInfo::createWithStatus(false)->premiumReward);
}

// What each way out records and asks of the step.
TEST_F(HuntPause, EachWayOutSetsItsRequestsAndBookkeeping) {
    struct Case {
        const char* name;
        int level;
        // Most cases only send an event. The scene is passed for the one that has to change the
        // kind of pause before it leaves.
        std::function<void(GameScene&)> leave;
        bool map, kiosk, menu, restart, next;
        int bossToShow;
    };
    const Case cases[] = {
        {"next level", kSwampLevel, [](GameScene&) { send("PLAYER_LEFT_TO_NEXT_LEVEL"); }, false, false, false, false,
         true, 0},
        {"map", kSwampLevel, [](GameScene&) { send("PLAYER_LEFT_TO_MAP"); }, true, false, false, false, false, 0},
        {"map from the popup", kSwampLevel, [](GameScene&) { send("GAMEPLAY_POPUP_LEAVE_TO_MAP"); }, true, false,
         false, false, false, 0},
        {"menu from the pause", kSwampLevel,
         [](GameScene& s) {
             // The loop has paused the hunt without a popup. Resuming and pausing again as the
             // button does brings up the pause popup, whose listeners hear the way to the menu.
             s.resumeGame();
             s.pauseButtonPressed(true);
             send("GAMEPLAY_POPUP_LEAVE_TO_MENU");
         },
         false, false, true, false, false, 0},
        {"kiosk after the city boss", LevelNumberBossCity, [](GameScene&) { send("GAMEPLAY_POPUP_LEAVE_TO_KIOSK"); },
         true, true, false, false, false, 129},
        {"retry", LevelNumberBossSwamp, [](GameScene&) { send("GAMEPLAY_POPUP_RETRY_LEVEL"); }, false, false, false,
         true, false, 0},
    };
    for (const auto& c : cases) {
        // The kiosk's boss number lives in the shared game data. Without the reset, the 129 left
        // by the kiosk case would still be there in the retry case, which expects 0.
        GameData::sharedData()->getKioskInfo()->bossZombieToShow = 0;
        ASSERT_TRUE(startHunt(c.level)) << c.name;
        // The popups' ways out are heard while their popup is up.
        if (std::string(c.name).find("popup") != std::string::npos || c.kiosk || c.restart) endTheHunt();
        // Pausing here makes the later check of _paused mean something: the way out itself has to
        // set the hunt running again.
        scene->pauseGame();
        c.leave(*scene);
        EXPECT_FALSE(scene->_paused) << c.name;
        EXPECT_EQ(scene->_leaveToMap, c.map) << c.name;
        // The way to the kiosk raises _leaveToMap as well, so code that reads these requests must
        // not take the map flag alone to mean the map.
        EXPECT_EQ(scene->_leaveToKiosk, c.kiosk) << c.name;
        EXPECT_EQ(scene->_leaveToMenu, c.menu) << c.name;
        EXPECT_EQ(scene->_restartLevel, c.restart) << c.name;
        EXPECT_EQ(scene->_leaveToNextLevel, c.next) << c.name;
        EXPECT_EQ(GameData::sharedData()->getKioskInfo()->bossZombieToShow, c.bossToShow) << c.name;
    }
}

// What carries over is the hit points left, not the damage: with 4 points, 0, 1 and 3 hits leave
// 4, 3 and 1.
TEST_F(HuntPause, ARetriedBossKeepsTheDamageDone) {
    struct Case {
        int hits;
        int carried;
    };
    for (const Case c : {Case{0, 4}, Case{1, 3}, Case{3, 1}}) {
        // The previous round stored a reduced value. Without a refill the second round would start
        // from what the first left behind, and the table's numbers would depend on its order.
        DebugVariables::sharedVariables()->bossHitPointsLeft = DebugVariables::sharedVariables()->bossHitPoints;
        ASSERT_TRUE(startHunt(LevelNumberBossSwamp));
        CatchLevel::ZombieSpawnInfo info;
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        send("EVENT_ZOMBIE_SPAWNED", &info);
        ASSERT_FALSE(level()._zombies.empty());
        auto boss = level()._zombies.front();
        ASSERT_TRUE(boss->_isBoss);
        // The table is worked out for 4 hit points, so a changed setting stops the test here and
        // not at a puzzling difference below.
        ASSERT_EQ(DebugVariables::sharedVariables()->bossHitPoints, 4);
        for (int i = 0; i < c.hits; ++i) {
            auto harpoon = scene->_middleGraphicsHolder->shootBulletType(
                EquipmentIdHarpoon1, 1, boss->position(), 0, scene->_player, scene->_world, false, 0);
            ASSERT_TRUE(harpoon);
            boss->weaponHitAtPosition(engine::Vec2(0, 10), harpoon, 1);
            // Letting the boss go between hits makes each new harpoon meet a boss that is not
            // already held by one.
            boss->_isHarpooned = false;
        }
        // The retry event is heard from the level-end popup, so the hunt has to end before it is
        // sent.
        endTheHunt();
        send("GAMEPLAY_POPUP_RETRY_LEVEL");
        EXPECT_EQ(DebugVariables::sharedVariables()->bossHitPointsLeft, c.carried) << c.hits << " hits";
    }
}

TEST_F(HuntPause, InterstitialsFollowTheirIntervalAndTheSessionTimer) {
    auto rc = FirebaseRCHelper::sharedHelper();
    rc->setEnableInterstitialAds(true);
    // With a minimum level of 0 and an interval of 3, only the count and the timer are left to
    // decide whether an advert shows.
    rc->setMinLevelToShowInterstitial(0);
    rapidjson::Document remote;
    remote.Parse(R"({"levelPlayAdEnabled":true,"levelPlayAdInterval":3})");
    rc->setInterstitialData(remote);
    double now = 1700000000;
    // The clock reads the local variable by reference, so raising it later moves time without
    // waiting. The session timer is reset only after this, so that it starts from the test's
    // clock.
    TimerController::setClockForTesting([&now] { return now; });
    IronSourceHelper::sharedHelper()->resetTimeSpentInSessionTimer();
    ASSERT_TRUE(startHunt());
    // Leaving from the pause shows none and counts nothing.
    scene->pauseButtonPressed(true);
    send("GAMEPLAY_POPUP_LEAVE_TO_MAP");
    EXPECT_EQ(interstitialCount(), -1);
    // Every third finished hunt left to the map or the kiosk shows one, and the count starts again.
    const int expected[] = {1, 2, 0, 1};
    // The third exit brings the count to 3, which shows an advert and stores 0; the fourth starts
    // again at 1.
    for (const int count : expected) {
        ASSERT_TRUE(startHunt());
        endTheHunt();
        // The expected count also picks the exit: 1, 2, 0, 1 gives map, kiosk, kiosk, map, so both
        // exits are shown to feed the same count.
        send(count % 2 ? "GAMEPLAY_POPUP_LEAVE_TO_MAP" : "GAMEPLAY_POPUP_LEAVE_TO_KIOSK");
        EXPECT_EQ(interstitialCount(), count);
    }
    // Once the session timer is up the next such exit shows one whatever the count.
    now += FirebaseRCHelper::sharedHelper()->getTimeSpentInSessionInterval();
    ASSERT_TRUE(startHunt());
    endTheHunt();
    send("GAMEPLAY_POPUP_LEAVE_TO_MAP");
    // The loop left the count at 1, so by the interval alone this exit would have stored 2. The 0
    // shows that the timer brought the advert on.
    EXPECT_EQ(interstitialCount(), 0);
}
