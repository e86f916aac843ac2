/*
 * Takes the kiosk scene through entering, going to the background, coming back and leaving, and
 * checks what is saved, reloaded, played or released on the way. The background event makes the
 * scene save and leave; the foreground event merely marks a restart, which the next frame carries
 * out. A running intro, a purchase dialog or an ad suspends both, by way of the scene's mode and
 * flags in the shared GameState. Java calls, cloud pushes and sounds are recorded, so the tests
 * empty the record or take a baseline before the event they measure.
 */
#include "app/GameState.h"
#include "app/MusicIds.h"
#include "app/SoundPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/events/EventDispatcher.h"
#include "services/AnalyticsTracker.h"
#include "app/GNUtils.h"
#include "content/MachineIds.h"
#include "engine/nodes/FrameCache.h"
#include "frontend/ShopScreen.h"
#include "frontend/ShopViews.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForMachine.h"
#include "ui/GNButtonData.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/CloudPushes.h"
#include "tests/support/JavaStored.h"
#include "tests/support/Jvm.h"

namespace {

using KioskLifeCycleTest = KioskSceneTest;

// Searches the recorded Java calls for the save call's name and opening bracket. It tells whether
// something was saved, not how often or what.
bool saved(const std::string& calls) {
    return calls.find("saveDictionary(") != std::string::npos;
}

TEST_F(KioskLifeCycleTest, BackgroundSavesAndLeavesForegroundReloadsOnTheNextFrame) {
    // The cloud is made ready before the scene opens, and the pushes are counted against a
    // baseline taken afterwards, so that opening the kiosk does not add to the one push expected
    // below.
    testing_support::CloudPushes::readyCloud();
    ASSERT_TRUE(open());
    testing_support::CloudPushes pushes;
    const int cloudBefore = pushes.count();
    // Empties the record, so that a save made while opening cannot pass for the one the background
    // must make.
    testing_support::Jvm::takeCalls();
    // Without buttons at this point, the check that leaving empties the list would prove nothing.
    ASSERT_FALSE(kiosk->buttons().empty());
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_TRUE(kiosk->wasInBackground());
    EXPECT_TRUE(kiosk->sceneLeft());
    EXPECT_TRUE(kiosk->buttons().empty()) << "a left scene takes no presses";
    EXPECT_TRUE(saved(testing_support::Jvm::takeCalls()));
    EXPECT_EQ(pushes.count(), cloudBefore + 1);
    EXPECT_FALSE(kiosk->restartPending()) << "the background does not reload";

    GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
    // The event sets just the flag; the scene is still the same until the step below runs the
    // restart.
    EXPECT_TRUE(kiosk->restartPending());
    harness.step();
    EXPECT_NE(engine::Director::shared().runningScene(), kiosk) << "the reload ran on the next frame";
}

// The music's gain as the audio engine holds it: the newest looping sound.
float musicGain() {
    // Searches from the newest call back and skips sounds that do not loop. The ambience loops
    // too, so the music must be started after open() to be the one found. With no loop played the
    // result is -1, which no expected volume can match.
    for (auto it = engine::Audio::calls().rbegin(); it != engine::Audio::calls().rend(); ++it)
        if (it->call == engine::Audio::Call::Play && it->loop) return engine::Audio::volume(it->id);
    return -1;
}

// A slot machine over the kiosk plays with the music turned low, whatever the scroll; it comes back once it closes.
TEST_F(KioskLifeCycleTest, TheMusicPlaysLowWhileASlotMachineIsOpen) {
    engine::Audio::setStrict(false); // no music ships: a missing file still plays, silently
    loadPopupAtlases();
    ASSERT_TRUE(open());
    SoundPlayer::sharedPlayer()->playBackgroundMusic(MusicIdDrivethru);
    harness.step();
    const float full = SoundPlayer::sharedPlayer()->musicVolume();
    // The low level is a tenth of this one, for example 0.05 for 0.5; a full volume near zero
    // would make the two hard to tell apart.
    ASSERT_GT(full, 0.1f);
    EXPECT_FLOAT_EQ(musicGain(), full) << "at the top of the kiosk the music plays at its full volume";
    for (const bool miniGame : {false, true}) {
        if (miniGame)
            kiosk->openMiniGameSlotMachine();
        else
            kiosk->openSlotMachine();
        harness.step();
        EXPECT_FLOAT_EQ(musicGain(), full * 0.1f) << miniGame;
        // A reference to the kiosk's own slot, not a copy: the slot empties when the popup has
        // closed, and a copied pointer would stay set and fail the check below.
        auto& slot = kiosk->popupSlot(miniGame ? KioskScene::PopupSlot::MiniGame : KioskScene::PopupSlot::SlotMachine);
        ASSERT_TRUE(slot);
        slot->animateOut();
        harness.stepSeconds(1.0f);
        EXPECT_FALSE(slot) << miniGame;
        EXPECT_FLOAT_EQ(musicGain(), full) << miniGame;
    }
}

// The juice lab hums louder as the world scrolls down to the machines, and falls silent when the kiosk is left.
TEST_F(KioskLifeCycleTest, TheAmbienceFollowsTheScrollAndStopsWithTheScene) {
    engine::Audio::setStrict(false); // no ambience ships: a missing file still plays, silently
    ASSERT_TRUE(open());
    // The loop keeps the last match, so the id is that of the newest ambience should several have
    // been started.
    int id = engine::Audio::kInvalidId;
    for (const auto& record : engine::Audio::calls())
        if (record.call == engine::Audio::Call::Play && record.file == "amb_juice_lab.ogg" && record.loop) id = record.id;
    ASSERT_NE(id, engine::Audio::kInvalidId);
    // The volume is set from the scroll position during a frame, so a step is needed here and
    // again after the world is moved.
    harness.step();
    EXPECT_FLOAT_EQ(engine::Audio::volume(id), 0) << "silent at the top of the kiosk";
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    EXPECT_FLOAT_EQ(engine::Audio::volume(id), 1) << "full among the machines";
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    // The record has to exist still before its stopped flag can be read.
    ASSERT_TRUE(engine::Audio::sound(id));
    EXPECT_TRUE(engine::Audio::sound(id)->stopped);
}

// An animation that the background cut short leaves no button locked when the kiosk comes back.
TEST_F(KioskLifeCycleTest, TheBackgroundReleasesTheButtonsAnimationLock) {
    ASSERT_TRUE(open());
    // The lock belongs to the class, not to a button or scene. Left set, it would outlive this
    // kiosk and hold back the buttons of the next one.
    GNButtonData::setIsAnyUIAnimationRunning(true);
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    EXPECT_FALSE(GNButtonData::isAnyUIAnimationRunning());
}

TEST_F(KioskLifeCycleTest, APurchaseReturnStillReloadsAfterTheSceneLeftItself) {
    ASSERT_TRUE(open());
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
    // Set after the background event, when the scene has already left itself. The flag is used up
    // by the foreground, yet the reload must go ahead, because a left scene has no buttons and
    // would otherwise stay on screen unusable.
    GameState::sharedState()->skipNextForeground = true;
    GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
    EXPECT_TRUE(kiosk->restartPending());
    EXPECT_FALSE(GameState::sharedState()->skipNextForeground);
}

TEST_F(KioskLifeCycleTest, PurchasesAdsAndLessonsKeepTheSceneUntouched) {
    struct Case {
        const char* name;
        int level;
        bool purchase, ad;
    } cases[] = {// first: a visit at level 7 completes the intro
                 {"first intro", 1, false, false}, {"purchase dialog", 7, true, false}, {"ad showing", 7, false, true}};
    for (const auto& c : cases) {
        data()->setPlayerLevel(c.level);
        auto state = GameState::sharedState();
        // Both flags are in place before open() and stay set through both events, so the kiosk
        // finds the dialog or the ad still up when it is asked to leave.
        state->purchaseInProgress = c.purchase;
        state->externalScreenOpen = c.ad;
        ASSERT_TRUE(open()) << c.name;
        testing_support::Jvm::takeCalls();
        GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
        GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
        EXPECT_FALSE(kiosk->wasInBackground()) << c.name;
        EXPECT_FALSE(kiosk->restartPending()) << c.name;
        EXPECT_FALSE(saved(testing_support::Jvm::takeCalls())) << c.name;
        // The state is shared, so a flag left set would also keep the next case's scene from
        // leaving.
        state->purchaseInProgress = state->externalScreenOpen = false;
    }
}

TEST_F(KioskLifeCycleTest, TheSceneDrawsOverTheFrameWithoutClearingIt) {
    ASSERT_TRUE(open());
    EXPECT_FALSE(kiosk->clearsBackground());
}

TEST_F(KioskLifeCycleTest, LevelsAboveTheLessonsCompleteThemAndTheFirstVisitRunsTheIntro) {
    // No level is set here: the one the fixture starts with is already above these lessons, and
    // opening the kiosk is enough to have them stored.
    ASSERT_TRUE(open());
    for (const char* id : {"jjdibdsf2", "jjdibdsf3", "jjdibdsf4", "jjdibdsf5", "jjdibdsf7", "jjdibdsf8"})
        EXPECT_TRUE(data()->isTutorialCompleted(id)) << id;
    EXPECT_FALSE(kiosk->kioskIntroMode());
}

TEST_F(KioskLifeCycleTest, TheIntroCreditsNoAwayProductsButStillResetsThem) {
    data()->setPlayerLevel(1);
    auto record = data()->machineDataWithIdNumber(MachineIdFirst);
    // The same record is read again after opening, so the 4 must have been set back to 0 by the
    // scene. The intro's id stays open, as starting the intro does not complete it.
    record->productsMadeWhileAway = 4;
    ASSERT_TRUE(open());
    EXPECT_TRUE(kiosk->kioskIntroMode());
    EXPECT_EQ(record->productsMadeWhileAway, 0);
    EXPECT_FALSE(data()->isTutorialCompleted("jjdibdsf2"));
}

// What the Java side holds under a save key.
engine::ValueMap javaStored(const std::string& name) {
    // The helper fills the map it is handed, and its own result is not passed on; a caller has to
    // check for the key it needs.
    engine::ValueMap map;
    testing_support::javaStored(name, map);
    return map;
}

TEST_F(KioskLifeCycleTest, ProductsSoldWhileAwayLeaveStorageOnceCredited) {
    auto record = data()->machineDataWithIdNumber(MachineIdFirst);
    ASSERT_TRUE(record->isBought);
    record->isRunning = true;
    record->isBoosted = true; // the whole batch is due at the next catch-up
    // Machine and kiosk are saved before the clock moves, so the catch-up has a starting point 60
    // earlier than the new time and a running machine to work on.
    data()->saveMachineDataWithObject(record);
    data()->saveKioskData(); // the last kiosk save, from which the catch-up counts
    now += 60;
    data()->updateKioskSceneDataToCurrentTime();
    ASSERT_GT(record->productsMadeWhileAway, 0);
    EXPECT_GT(javaStored(record->idString)["hjdu15"].toInt(), 0) << "the catch-up stores what it sold";

    ASSERT_TRUE(open());
    EXPECT_EQ(record->productsMadeWhileAway, 0);
    const engine::ValueMap stored = javaStored(record->idString);
    // The key must exist before its value counts: reading an absent one with [] would give a
    // default that could pass for a stored zero.
    ASSERT_TRUE(stored.count("hjdu15"));
    EXPECT_EQ(stored.at("hjdu15").toInt(), 0) << "a restart must not credit the same products again";
}

TEST_F(KioskLifeCycleTest, TheBackKeyLeavesForTheMainMenu) {
    ASSERT_TRUE(open());
    harness.keyBack();
    // The scene counts as left right after the key press, but the director needs some frames to
    // change over, hence the five steps before the running scene is checked.
    EXPECT_TRUE(kiosk->sceneLeft());
    harness.stepFrames(5);
    EXPECT_EQ(engine::Director::shared().runningScene()->typeName(), "LoaderScene");
}

} // namespace

namespace {

// The version popup comes a second after entry when the tracker asks, with input left on.
TEST_F(KioskLifeCycleTest, AVersionConflictShowsThePopupOnTopAndPostponingClearsIt) {
    auto& tracker = AnalyticsTracker::instance();
    // Set before open(), so that the entry already finds the conflict.
    tracker.setVersionConflict(true);
    ASSERT_TRUE(open());
    // Counts the popups among the kiosk's direct children and checks the depth of each one found.
    // The exact count below would also show a popup put up twice.
    auto popupCount = [this] {
        int count = 0;
        for (engine::Node* child : kiosk->children())
            if (child->typeName() == "VersionConflictPopup") {
                ++count;
                EXPECT_EQ(child->z(), 5001);
            }
        return count;
    };
    EXPECT_EQ(popupCount(), 0);
    harness.stepSeconds(1.1f);
    EXPECT_EQ(popupCount(), 1);
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().inputEnabled());
    // Postponing clears the tracker's flag. The tracker is a shared instance, so the conflict
    // would otherwise still stand at the next entry.
    kiosk->versionOk();
    EXPECT_FALSE(tracker.getVersionConflict());
}

} // namespace

namespace {

// The shop's free-coins video over the kiosk: however it ends, and whether the shop is still open, the kiosk sells,
// saves and reloads across the next background and foreground.
TEST_F(KioskLifeCycleTest, AfterTheShopsFreeCoinsVideoTheBackgroundSavesAndTheForegroundReloads) {
    loadPopupAtlases();
    ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(std::string(GAME_TEST_SOURCE_DIR) + "/tests/frontend/fixtures/shop.plist"));
    // Ads, the video limit and the single free coins pack are set before the first kiosk opens, so
    // the shop has that item to offer in each round. A limit of 10 leaves room for the five
    // rounds.
    testing_support::Jvm::setSetting("ads", "true");
    FirebaseRCHelper::sharedHelper()->setFreeCoinsRewardedAdVideoLimit(10);
    IAPInfo::sharedInfo()->productInfoReceived = true;
    IAPInfo::sharedInfo()->packs = {CurrencyPackInfo::createFreeCoinsItem()};
    IronSourceHelper::sharedHelper()->initSDK();
    struct Case {
        const char* outcome;
        bool shopClosed;
    };
    for (const Case& c : {Case{"watched", false}, Case{"skipped", false}, Case{"failStart", false},
                          Case{"watched", true}, Case{"skipped", true}}) {
        SCOPED_TRACE(std::string(c.outcome) + (c.shopClosed ? ", shop closed" : ""));
        ASSERT_TRUE(open());
        kiosk->openCurrencyShopWithDefaultCurrency(0);
        auto& slot = kiosk->popupSlot(KioskScene::PopupSlot::Shop);
        auto shop = std::dynamic_pointer_cast<ShopScreen>(slot);
        ASSERT_TRUE(shop);
        // The outcome is chosen before the tap, so it is known when the video starts.
        testing_support::Jvm::setSetting("videoOutcome", c.outcome);
        shop->buttonClicked(TabButtonFreeCoins);
        // While this flag is set the kiosk neither saves nor reloads, as for an ad. The test
        // depends on its being cleared again, whatever the outcome.
        ASSERT_TRUE(GameState::sharedState()->externalScreenOpen) << "the video is up";
        if (c.shopClosed) {
            // The kiosk's child list, the popup slot and the local pointer can each keep the shop
            // alive. They are all let go, so that the video's result arrives with no shop to
            // receive it.
            shop->removeFromParent();
            slot.reset();
            shop.reset();
        }
        // The answers are released from the Java side first and then handed over in the kiosk's
        // update; either step alone would leave the result undelivered.
        testing_support::Jvm::flushAnswers();
        harness.step(); // the kiosk's update hands the result over
        EXPECT_FALSE(GameState::sharedState()->externalScreenOpen);

        testing_support::Jvm::takeCalls();
        GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
        EXPECT_TRUE(kiosk->wasInBackground());
        EXPECT_TRUE(saved(testing_support::Jvm::takeCalls()));
        GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
        EXPECT_TRUE(kiosk->restartPending());
        harness.step();
        EXPECT_NE(engine::Director::shared().runningScene(), kiosk) << "reloaded";
        // Resets the shared flag even after a failed expectation, so one bad round does not spoil
        // the next.
        GameState::sharedState()->externalScreenOpen = false;
    }
}

} // namespace
