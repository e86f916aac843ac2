/*
 * Follows the reward machine from opening to closing: the prizes are fixed when the popup is made
 * and credited as it opens, a first touch pulls the lever, the reels stop on timers, and a second
 * touch sends the won symbols flying and closes the popup. The tests step the clock to moments
 * around each change and read the reels, the lights and the log of sounds. The credit comes before
 * the spin, so the later stages only show what the player already owns. Tests that tap first mark
 * the tutorial as completed or hide its conversation.
 */
#include "content/MachineInfo.h"
#include "engine/audio/Audio.h"
#include "frontend/PopupSlotMachine.h"
#include "state/GameDataForCompetitionInfo.h"
#include "tests/frontend/SlotMachineFixture.h"
#include "ui/CurrencyIndicator.h"
#include "ui/MaskedContainer.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The challenge reward over the host scene, for a player past the first rewards unless a test says otherwise.
class PopupSlotMachineTest : public SlotMachineTest {
protected:
    void SetUp() override {
        SlotMachineTest::SetUp();
        // Has to be set before a popup is made, because the count decides which prizes the reels
        // get.
        data()->getCompetitionInfo()->challengesCompleted = 5;
    }
    // Past the first use, whose conversation would take the touches.
    std::shared_ptr<PopupSlotMachine> openedAfterFirstUse() {
        data()->updateTutorialAsCompleted("jjdibdsf31");
        return opened();
    }
    // Returns with the opening under way or just done, not with the machine ready: a test that
    // wants to pull must wait with untilPullAllowed().
    std::shared_ptr<PopupSlotMachine> opened() {
        auto popup = PopupSlotMachine::createWithTutorialLayer(tutorial);
        open(popup);
        return popup;
    }
    void tap(const std::shared_ptr<SlotMachinePopup>& popup) {
        harness->tap(popup->machineNode()->toWorld(engine::Vec2(0, 0)));
    }
    // The reel loop the popup holds is the latest loop started, of that file.
    static bool loopPlaying(const std::shared_ptr<SlotMachinePopup>& popup, const std::string& file) {
        // The log names the .ogg file while callers pass the .aifc name, so
        // "_slotmachine_3_slots_rolling.aifc" is looked up as "_slotmachine_3_slots_rolling.ogg".
        // The argument must contain ".aifc", since replace() throws when find() gives npos.
        std::string played = file;
        played.replace(played.find(".aifc"), 5, ".ogg");
        // Walks back to the newest looped play and judges that one alone, so an older loop of the
        // right name does not count. The log entry says only that a loop was started; the popup's
        // own handle tells whether it still holds one.
        const auto& calls = engine::Audio::calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->call == engine::Audio::Call::Play && it->loop) return it->file == played && popup->rollLoopSound();
        return false;
    }
    static std::map<int, int> amountsByType(const std::shared_ptr<SlotMachinePopup>& popup) {
        std::map<int, int> sums;
        for (const auto& roll : popup->rolls()) sums[roll->getPrizeInfo()->type] += roll->getPrizeInfo()->amount;
        return sums;
    }
};

// The prizes go in as the opening starts, once; the first use explains the machine when the opening has ended.
TEST_F(PopupSlotMachineTest, ThePrizesReachTheGameStateOnceAsTheOpeningStartsAndTheFirstUseExplainsIt) {
    // Read before the popup exists, so that a credit at any point up to the checks is noticed.
    const int cash = data()->currentCashAmount(), premium = data()->currentPremiumCurrencyAmount();
    auto popup = PopupSlotMachine::createWithTutorialLayer(tutorial);
    ASSERT_TRUE(popup);
    // Added by hand instead of through open(), so the balance can be checked right after
    // animateIn(), with no frame in between.
    scene->addChild(popup.get(), PopupController::kPopupZOrder);
    std::map<int, int> sums = amountsByType(popup);
    popup->animateIn();
    EXPECT_EQ(data()->currentCashAmount(), cash + sums[SlotPrizeTypeCash]);
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), premium + sums[SlotPrizeTypePlutonium]);
    EXPECT_FALSE(tutorial->isShowingConversation()) << "the explanation waits for the opening's end";
    // Carries the popup past the end of its opening. The amounts are compared again because the
    // end of the opening must not credit them a second time.
    harness->stepSeconds(0.4f);
    EXPECT_EQ(data()->currentCashAmount(), cash + sums[SlotPrizeTypeCash]) << "once";
    EXPECT_EQ(data()->currentPremiumCurrencyAmount(), premium + sums[SlotPrizeTypePlutonium]);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf31"));
    EXPECT_TRUE(tutorial->isShowingConversation());
    EXPECT_EQ(tutorial->conversationId(), 25);
    tutorial->hideConversation();
    harness->stepSeconds(0.5f);

    auto second = opened();
    EXPECT_FALSE(tutorial->isShowingConversation()) << "the explanation comes once";
}

TEST_F(PopupSlotMachineTest, ATouchSpinsTheReelsOnTheirTimersAndASecondFliesTheWinsAndCloses) {
    auto popup = openedAfterFirstUse();
    EXPECT_FALSE(popup->isPullAllowed());
    tap(popup);
    EXPECT_FALSE(popup->isPulled()) << "a touch before the sign is idle does nothing";
    ASSERT_TRUE(untilPullAllowed(popup));
    EXPECT_EQ(sounds("_slotmachine_power_on.aifc"), 1);
    EXPECT_EQ(sounds("_slotmachine_start_melody.aifc"), 1);

    tap(popup);
    ASSERT_TRUE(popup->isPulled());
    EXPECT_TRUE(popup->isChasing());
    EXPECT_EQ(sounds("_slotmachine_lever_pull.aifc"), 1);
    EXPECT_TRUE(loopPlaying(popup, "_slotmachine_3_slots_rolling.aifc"));
    for (const auto& roll : popup->rolls()) EXPECT_TRUE(roll->isRolling());
    // These 0.3 seconds count towards the time since the pull, which is why elapsed starts at 0.3
    // below.
    harness->stepSeconds(0.3f);
    EXPECT_GT(popup->leverPhase(), 0.5f) << "the lever is down";
    // (seconds after the pull, what holds then)
    // The reels are asked to stop at 2, 4 and 6 s and leave their spin at their next wrap, within 0.25 s.
    struct Moment {
        // A reel that leaves its spin has not ended yet: at 2.3 s two are rolling and none has
        // ended, so the three-reel loop still plays; by 3.5 s the first has ended and the two-reel
        // loop has taken over. At 6.9 s the sound is already off although the third reel has not
        // ended.
        float at;
        const char* loop; // nullptr: silent
        int reelsRolling, reelsEnded;
    } moments[] = {{1.95f, "_slotmachine_3_slots_rolling.aifc", 3, 0}, {2.3f, "_slotmachine_3_slots_rolling.aifc", 2, 0},
                   {2.6f, "_slotmachine_3_slots_rolling.aifc", 2, 0}, {3.5f, "_slotmachine_2_slots_rolling.aifc", 2, 1},
                   {3.95f, "_slotmachine_2_slots_rolling.aifc", 2, 1}, {4.3f, "_slotmachine_2_slots_rolling.aifc", 1, 1},
                   {5.5f, "_slotmachine_1_slots_rolling.aifc", 1, 2}, {5.95f, "_slotmachine_1_slots_rolling.aifc", 1, 2},
                   {6.3f, "_slotmachine_1_slots_rolling.aifc", 0, 2}, {6.9f, nullptr, 0, 2}};
    float elapsed = 0.3f;
    for (const auto& m : moments) {
        // The times in the table are measured from the pull, so only the difference is stepped:
        // from 1.95 to 2.3 that is 0.35 s.
        harness->stepSeconds(m.at - elapsed);
        elapsed = m.at;
        int rolling = 0, ended = 0;
        for (const auto& roll : popup->rolls()) {
            rolling += roll->isRolling();
            ended += roll->hasEnded();
        }
        EXPECT_EQ(rolling, m.reelsRolling) << m.at;
        EXPECT_EQ(ended, m.reelsEnded) << m.at;
        if (m.loop)
            EXPECT_TRUE(loopPlaying(popup, m.loop)) << m.at;
        else
            EXPECT_FALSE(popup->rollLoopSound()) << m.at;
        EXPECT_FALSE(popup->prizesClaimable()) << m.at;
    }
    EXPECT_EQ(sounds("_slotmachine_middle_melody.aifc"), 1);
    EXPECT_FLOAT_EQ(popup->leverPhase(), 0);
    tap(popup);
    EXPECT_FALSE(popup->prizesClaimable()) << "a touch during the spin does nothing";
    // Moves from 6.9 to 7.1 s, so the two checks of prizesClaimable() lie on either side of the 7
    // second mark.
    harness->stepSeconds(0.2f);
    ASSERT_TRUE(popup->prizesClaimable()) << "7 s after the pull";
    EXPECT_GT(popup->signText()->runningActionCount(), 0u) << "the sign text pulses on";
    EXPECT_TRUE(popup->isIdleBlinking());
    EXPECT_EQ(sounds("_slotmachine_end_melody.aifc"), 1);
    // The prizes can be claimed slightly before the last reel has settled, so the resting
    // positions are checked only after another half second.
    harness->stepSeconds(0.5f);
    for (const auto& roll : popup->rolls()) {
        EXPECT_TRUE(roll->hasEnded());
        EXPECT_FLOAT_EQ(roll->strip()->position().y, roll->stopPoint());
    }
    EXPECT_EQ(sounds("_slotmachine_slot_lock.aifc"), 3);

    int wins = 0;
    // An empty reel sends nothing: cash, empty and plutonium make two flying symbols and, later,
    // two landing sounds.
    for (const auto& roll : popup->rolls()) wins += roll->getPrizeInfo()->type != SlotPrizeTypeEmpty;
    tap(popup);
    EXPECT_FALSE(popup->prizesClaimable());
    int flying = 0;
    for (engine::Node* child : popup->children()) flying += dynamic_cast<SlotItem*>(child) != nullptr;
    EXPECT_EQ(flying, wins);
    // The two steps, 1.9 and 0.15 s, bracket the 2 second delay: every symbol has landed before
    // the first check, and closing has begun by the second.
    harness->stepSeconds(1.9f);
    EXPECT_EQ(sounds("_squeezer_part_tween_complete.aifc"), wins);
    EXPECT_FALSE(popup->isAnimatingOut());
    harness->stepSeconds(0.15f);
    EXPECT_TRUE(popup->isAnimatingOut()) << "the popup closes 2 s after the claim";
}

TEST_F(PopupSlotMachineTest, WonCashWaitsHiddenInTheLinkedCounterUntilItsSymbolLands) {
    data()->updateTutorialAsCompleted("jjdibdsf31");
    std::shared_ptr<PopupSlotMachine> popup;
    // The prizes differ from machine to machine, so up to 30 are made until one wins cash. Those
    // passed over are not opened, and it is the opening that credits prizes.
    for (int tries = 0; tries < 30 && !popup; ++tries) {
        auto made = PopupSlotMachine::createWithTutorialLayer(tutorial);
        if (amountsByType(made)[SlotPrizeTypeCash] > 0) popup = made;
    }
    ASSERT_TRUE(popup) << "some machine wins cash";
    auto counter = CurrencyIndicator::createWithCashPosition(engine::Vec2(100, 680), engine::Vec2(300, 680),
                                                             engine::Vec2(100, 600), 20);
    ASSERT_TRUE(counter);
    scene->addChild(counter.get(), 900);
    // Linked before opening, because the opening credits the cash and the counter must hold it
    // back from that moment: with 30 won, the delayed amount is 30 until the symbols land and then
    // 0.
    popup->linkCurrencyIndicator(counter);
    open(popup);
    const int cash = amountsByType(popup)[SlotPrizeTypeCash];
    EXPECT_EQ(counter->currentDelayedCashAmount(), cash);
    ASSERT_TRUE(untilPullAllowed(popup));
    popup->pullHandle();
    ASSERT_TRUE(harness->runUntil([&] { return popup->prizesClaimable(); }, 60 * 8));
    popup->claimPrizes();
    harness->stepSeconds(1.9f);
    EXPECT_EQ(counter->currentDelayedCashAmount(), 0) << "every symbol has landed";
    counter->removeFromParent();
}

TEST_F(PopupSlotMachineTest, APopupGoneMidSpinLeavesNoTimerOrFlightBehind) {
    auto popup = openedAfterFirstUse();
    ASSERT_TRUE(untilPullAllowed(popup));
    popup->pullHandle();
    // Stops in the middle of the spin: the first reel has been asked to stop, the others still
    // roll and the loop is playing.
    harness->stepSeconds(2.5f);
    ASSERT_TRUE(popup->rollLoopSound());
    // The weak pointer watches without owning. Once the scene and the test have let go, a timer or
    // action with a strong reference to the popup would keep it alive and fail the check below.
    std::weak_ptr<PopupSlotMachine> gone = popup;
    popup->removeFromParent();
    popup.reset();
    harness->step();
    EXPECT_TRUE(gone.expired());
    harness->stepSeconds(8.0f); // past every timer the spin had set
}

TEST_F(PopupSlotMachineTest, TheSignChasesWhileSpinningAndBlinksOddAndEvenWhileIdle) {
    auto popup = openedAfterFirstUse();
    ASSERT_EQ(popup->signLights().size(), 28u);
    ASSERT_TRUE(untilPullAllowed(popup));
    // Writes the first eight lights as 1 for lit and 0 for dark, enough to hold the chase's
    // pattern of four twice.
    auto lit = [&] {
        std::string pattern;
        for (const auto& light : popup->signLights()) pattern += light->isOn() ? '1' : '0';
        return pattern.substr(0, 8);
    };
    // The patterns over `frames` slow frames, one a frame; the gaps between the frames where the pattern changes.
    auto watch = [&](int frames, std::vector<std::string>& patterns) {
        // The first change only sets the starting point, so four changes give three gaps: changes
        // at frames 12, 27, 42 and 57 yield 15, 15, 15.
        std::vector<int> gaps;
        int last = -1;
        for (int frame = 0; frame < frames; ++frame) {
            harness->step(1.0f / 30);
            if (!patterns.empty() && lit() != patterns.back()) {
                if (last >= 0) gaps.push_back(frame - last);
                last = frame;
            }
            patterns.push_back(lit());
        }
        return gaps;
    };
    // Counted in frames, whatever their length: a flip every 15th frame while idle, a step every 3rd in the chase.
    std::vector<std::string> idlePatterns;
    // The first frame has nothing to be compared with, which leaves 60 frames. These hold exactly
    // four flips 15 frames apart, wherever in the cycle the watch begins.
    EXPECT_EQ(watch(61, idlePatterns), std::vector<int>(3, 15));
    std::vector<std::string> idle;
    // Samples 15 frames apart fall one in each phase, so neighbours differ and every second one is
    // equal.
    for (int i = 0; i < 4; ++i) idle.push_back(idlePatterns[15 * i]);
    EXPECT_NE(idle[0], idle[1]);
    EXPECT_EQ(idle[0], idle[2]);
    EXPECT_TRUE(idle[0] == "10101010" || idle[0] == "01010101") << idle[0];
    tap(popup);
    std::vector<std::string> chasePatterns;
    // By the same count, 15 compared frames hold five steps and so four gaps of 3.
    EXPECT_EQ(watch(16, chasePatterns), std::vector<int>(4, 3));
    std::vector<std::string> chase;
    for (int i = 0; i < 5; ++i) chase.push_back(chasePatterns[3 * i + 2]);
    std::vector<std::string> expected = {"10001000", "01000100", "00100010", "00010001"};
    // The chase may be at any of its four steps when first sampled, so the comparison starts from
    // the step found: beginning at index 2, the samples must follow 2, 3, 0, 1, 2.
    const auto at = std::find(expected.begin(), expected.end(), chase[0]);
    ASSERT_NE(at, expected.end()) << chase[0];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(chase[i], expected[(at - expected.begin() + i) % 4]) << i;
}

TEST_F(PopupSlotMachineTest, TheFirstRewardsAreThePartsStillNeededAndTwoPlutonium) {
    data()->getCompetitionInfo()->challengesCompleted = 1;
    // Repeated so that a prize set that comes out right only some of the time is caught.
    for (int trial = 0; trial < 6; ++trial) {
        auto popup = PopupSlotMachine::createWithTutorialLayer(tutorial);
        ASSERT_TRUE(popup);
        // A multiset ignores which reel holds which prize but still notices a duplicate.
        std::multiset<std::pair<int, int>> got; // (type, part) with amount checked
        for (const auto& roll : popup->rolls()) {
            const auto prize = roll->getPrizeInfo();
            EXPECT_EQ(prize->amount, prize->type == SlotPrizeTypePlutonium ? 2 : 1);
            got.insert({prize->type, prize->partId});
        }
        const std::multiset<std::pair<int, int>> expected = {
            {SlotPrizeTypeMachinePart, 1}, {SlotPrizeTypeMachinePart, 2}, {SlotPrizeTypePlutonium, 0}};
        EXPECT_EQ(got, expected) << trial;
    }
    // With every part already held, plutonium in their place.
    auto needed = data()->totalMachinePartsNeeded();
    // Adds the full number needed of both parts, so none is missing any more and all three reels
    // must switch to plutonium.
    data()->addMachinePartWithId(MachinePart1, needed->part1Count);
    data()->addMachinePartWithId(MachinePart2, needed->part2Count);
    auto popup = PopupSlotMachine::createWithTutorialLayer(tutorial);
    for (const auto& roll : popup->rolls()) EXPECT_EQ(roll->getPrizeInfo()->type, SlotPrizeTypePlutonium);
}

TEST_F(PopupSlotMachineTest, TheMachineLiesInItsMaskedWindowWithTheLeverAtRest) {
    auto popup = opened();
    ASSERT_TRUE(popup->reelWindow());
    // The reels are children of the window, so these are positions in its space: 191 apart, with
    // the middle reel at the centre.
    const float x[3] = {-191, 0, 191};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->rolls()[i]->parent(), popup->reelWindow().get());
        EXPECT_FLOAT_EQ(popup->rolls()[i]->position().x, x[i]);
        // Reel and light are paired by index and must be the same object, so that the light a reel
        // holds is the one shown for it.
        EXPECT_EQ(popup->rolls()[i]->lockLight(), popup->lockLights()[i]);
    }
    EXPECT_FLOAT_EQ(popup->lever()->rotation(), 18);
    EXPECT_NEAR(popup->lever()->position().x, 358, 1e-4);
    EXPECT_FLOAT_EQ(popup->lever()->scaleY(), 1);
    EXPECT_EQ(popup->popupType(), 10);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

} // namespace
