/*
 * Checks that the game stays paused as long as at least one reason holds, and that the director
 * and the audio are told only when that combined state changes. The tests set and clear reasons on
 * the shared manager, then compare its own answer with the director's state and with the number of
 * pauseAll and resumeAll calls the fixture recorded.
 */
#include "app/PauseManager.h"
#include "engine/director/Director.h"
#include "tests/app/ShellFixture.h"

namespace {

using PauseReasons = ShellTest;

TEST_F(PauseReasons, TheFirstReasonPausesAndTheLastOneResumes) {
    std::shared_ptr<PauseManager> pause = PauseManager::sharedManager();
    engine::Director& director = engine::Director::shared();

    pause->devicePaused();
    EXPECT_TRUE(pause->isGamePaused());
    EXPECT_TRUE(director.isPaused());
    pause->ironSourcePaused(); // overlapping: nothing more happens
    pause->deviceResumed();
    EXPECT_TRUE(pause->isGamePaused());
    EXPECT_TRUE(director.isPaused());
    // Two reasons were set and one cleared, yet there is one call and no resume: the second reason
    // found the game paused already, and the first one left while the other still held.
    EXPECT_EQ(countCalls("pauseAll"), 1);
    EXPECT_EQ(countCalls("resumeAll"), 0);

    pause->ironSourceResumed();
    EXPECT_FALSE(pause->isGamePaused());
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(countCalls("pauseAll"), 1);
    EXPECT_EQ(countCalls("resumeAll"), 1);
}

TEST_F(PauseReasons, EveryReasonHoldsOnItsOwn) {
    std::shared_ptr<PauseManager> pause = PauseManager::sharedManager();
    struct Reason {
        void (PauseManager::*set)();
        void (PauseManager::*clear)();
    };
    const Reason reasons[] = {{&PauseManager::devicePaused, &PauseManager::deviceResumed},
                              {&PauseManager::popupPaused, &PauseManager::popupResumed},
                              {&PauseManager::cloudPopupPaused, &PauseManager::cloudPopupResumed},
                              {&PauseManager::ironSourcePaused, &PauseManager::ironSourceResumed},
                              {&PauseManager::tapJoyPaused, &PauseManager::tapJoyResumed}};
    // The same manager goes through the whole loop, so a reason that stayed set would fail its own
    // second check, and the call counts add up to one pause and one resume for each of the five
    // pairs.
    for (const Reason& reason : reasons) {
        ((*pause).*reason.set)();
        EXPECT_TRUE(pause->isGamePaused());
        ((*pause).*reason.clear)();
        EXPECT_FALSE(pause->isGamePaused());
    }
    EXPECT_EQ(countCalls("pauseAll"), 5);
    EXPECT_EQ(countCalls("resumeAll"), 5);
}

// The reason is not counted: set, set, clear ends unpaused, with one pauseAll and one resumeAll.
TEST_F(PauseReasons, TwoCloudDialogsKeepThePauseUntilTheLastAnswer) {
    std::shared_ptr<PauseManager> pause = PauseManager::sharedManager();
    pause->cloudPopupPaused();
    pause->cloudPopupPaused();
    EXPECT_EQ(countCalls("pauseAll"), 1);
    pause->cloudPopupResumed();
    EXPECT_FALSE(pause->isGamePaused()); // one flag per reason: the answer clears it
    EXPECT_EQ(countCalls("resumeAll"), 1);
}

// A resume reaches the audio only when it ends a real pause, so the list of audio calls stays
// empty here.
TEST_F(PauseReasons, ClearingAReasonNeverSetDoesNothing) {
    PauseManager::sharedManager()->popupResumed();
    PauseManager::sharedManager()->tapJoyResumed();
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_FALSE(engine::Director::shared().isPaused());
}

TEST_F(PauseReasons, TheVideoOpeningReasonIsClearedByTheAdAndOfferwallCallbacks) {
    std::shared_ptr<PauseManager> pause = PauseManager::sharedManager();
    pause->pauseForVideoOpening();
    EXPECT_TRUE(pause->isGamePaused());
    // Two reasons hold from here on, the opening and the ad, and the single resume below has to
    // clear both.
    pause->ironSourcePaused();
    pause->ironSourceResumed();
    EXPECT_FALSE(pause->isGamePaused());

    pause->pauseForVideoOpening();
    pause->tapJoyResumed(); // closing the offerwall also ends the opening
    EXPECT_FALSE(pause->isGamePaused());
}

} // namespace
