/*
 * Checks how zombies get from storage into a machine and what starts it. Ordinary zombies go in
 * one per tap, through a real touch or a direct machineClicked() call, until the machine is full
 * and runs; a boss goes in through its own call and starts the batch alone. Results are read from
 * the stored counts, the list labels, the message bubbles, the sounds played and the recorded Jvm
 * calls.
 */
#include "app/DebugVariables.h"
#include "engine/io/KeyValueStore.h"
#include "kiosk/ZombieListItem.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Jvm.h"
#include "tests/support/SoundsPlayed.h"

#include <string>

namespace {

// Machine 1 takes three zombies of kind 101; a player at level 1 of its boss cannot use the boss yet.
class KioskFeedingTest : public KioskSceneTest {
protected:
    std::shared_ptr<ZombieMachine> machineOne() { return kiosk->machineWithId(MachineIds(1)); }
    // A kind without a record counts as zero, so a test need not know whether using up the last
    // zombie removes the record.
    int stored(int kind) {
        auto record = data()->getStoredZombieDataWithZombieId(ZombieIds(kind));
        return record ? record->zombieCount : 0;
    }
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    static int count(const std::string& calls, const std::string& call) {
        int n = 0;
        for (std::size_t at = calls.find(call); at != std::string::npos; at = calls.find(call, at + 1)) ++n;
        return n;
    }
};

TEST_F(KioskFeedingTest, EachTapMovesOneZombieAndTheOneThatFillsTheMachineStartsIt) {
    store({{101, 5}});
    ASSERT_TRUE(open());
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    auto machine = machineOne();
    ASSERT_FALSE(machine->isMachineRunning());
    // Worked out after the world has moved to the first row and a frame has run. A point taken
    // earlier would belong to the machine's old place.
    const engine::Vec2 onMachine = machine->toWorld(engine::Vec2(0, 50));
    // Drops the calls recorded while the scene opened, so the counts below belong to the taps.
    testing_support::Jvm::takeCalls();
    for (int tap = 1; tap <= 3; ++tap) {
        // Counted anew before each tap, because bubbles of earlier taps may still be on the layer.
        const std::size_t bubbles = kiosk->messageLayer()->childCount();
        harness.tap(onMachine);
        EXPECT_EQ(stored(101), 5 - tap) << tap;
        EXPECT_EQ(kiosk->zombieListItems()[0]->countLabel()->text(), std::to_string(5 - tap)) << tap;
        EXPECT_EQ(kiosk->messageLayer()->childCount(), bubbles + 1) << "one bubble a tap";
        harness.stepFrames(2);
    }
    EXPECT_TRUE(machine->isMachineRunning());
    // Which of the three sounds a tap plays is left open; together they must come to one per tap.
    EXPECT_EQ(testing_support::soundsPlayed("results_zombie_counter_01.aifc") +
                  testing_support::soundsPlayed("results_zombie_counter_02.aifc") +
                  testing_support::soundsPlayed("results_zombie_counter_03.aifc"),
              3);
    const std::string calls = testing_support::Jvm::takeCalls();
    EXPECT_EQ(count(calls, "trackAdjustEvent(a8vs5q)"), 1);
    EXPECT_EQ(count(calls, "trackAdjustEvent(w3ge8t)"), 1);
    EXPECT_TRUE(engine::KeyValueStore::shared().getBool("w3ge8t"));

    // Just started: a tap does nothing for 30 frames.
    harness.tap(onMachine);
    EXPECT_EQ(stored(101), 2);
}

TEST_F(KioskFeedingTest, AMachineNothingFitsShowsOneNoZombiesBubbleAtATime) {
    store({{102, 4}});
    ASSERT_TRUE(open());
    kiosk->machineClicked(machineOne());
    // The second click comes while the first bubble is still up, so it adds neither a bubble nor a
    // sound.
    kiosk->machineClicked(machineOne());
    EXPECT_EQ(stored(102), 4);
    EXPECT_EQ(kiosk->messageLayer()->childCount(), 1u);
    EXPECT_EQ(testing_support::soundsPlayed("no_zombies_for_machine_02.aifc"), 1);
    harness.stepSeconds(1);
    EXPECT_EQ(kiosk->messageLayer()->childCount(), 0u) << "the bubble goes";
    kiosk->machineClicked(machineOne());
    EXPECT_EQ(testing_support::soundsPlayed("no_zombies_for_machine_02.aifc"), 2);
}

// In the clean view feeding shows no bubble, but a machine nothing fits still says so.
TEST_F(KioskFeedingTest, TheCleanViewHidesTheFeedingBubbles) {
    DebugVariables::sharedVariables()->kioskDebugOption = true;
    store({{101, 3}});
    ASSERT_TRUE(open());
    for (int tap = 0; tap < 3; ++tap) kiosk->machineClicked(machineOne());
    EXPECT_TRUE(machineOne()->isMachineRunning());
    EXPECT_EQ(kiosk->messageLayer()->childCount(), 0u);
    auto two = kiosk->machineWithId(MachineIds(2));
    // The three clicks above used up the whole store, so nothing is left that could fit machine 2.
    kiosk->machineClicked(two);
    EXPECT_EQ(kiosk->messageLayer()->childCount(), 1u);
}

TEST_F(KioskFeedingTest, AFullMachineThatDidNotStartIsStartedByATap) {
    ASSERT_TRUE(open());
    auto record = machineOne()->machineData();
    // Fills the slot through the record and not by taps, which gives a full machine that no last
    // tap has started.
    for (int i = 0; i < 3; ++i) {
        auto zombie = std::make_shared<ZombieDataObject>();
        zombie->zombieId = 101;
        record->slotZombies[0].push_back(zombie);
    }
    ASSERT_TRUE(machineOne()->isMachineFull());
    kiosk->machineClicked(machineOne());
    EXPECT_TRUE(machineOne()->isMachineRunning());
}

TEST_F(KioskFeedingTest, TheBossGlideWaitsForItsLessonThenGoesToTheRowOfTheMachineThatTakesIt) {
    auto record = data()->machineDataWithIdNumber(MachineIds(7));
    record->isBought = true;
    ASSERT_TRUE(open());
    auto kioskInfo = data()->getKioskInfo();
    kioskInfo->bossZombieToShow = record->specialZombieId;
    kiosk->scrollToBossZombieMachine();
    harness.stepSeconds(1.1f);
    EXPECT_EQ(kioskInfo->bossZombieToShow, record->specialZombieId) << "waits for its lesson";
    data()->updateTutorialAsCompleted("jjdibdsf42");
    // The request is not made a second time. The one from before has to notice the finished lesson
    // by itself, and it then clears bossZombieToShow to 0.
    harness.stepSeconds(0.6f);
    EXPECT_EQ(kioskInfo->bossZombieToShow, 0);
    EXPECT_EQ(kiosk->snapIndex(), 3);
    EXPECT_EQ(kiosk->fingerTarget(), kiosk->machineWithId(MachineIds(7)).get());
}

TEST_F(KioskFeedingTest, UsingABossWithoutOneInStorageLeavesForTheWorldMap) {
    ASSERT_TRUE(open());
    kiosk->addBossZombieToMachine(MachineIds(1));
    EXPECT_TRUE(kiosk->sceneLeft());
    // sceneLeft() is already true before these frames, but the director needs them to bring up the
    // next scene.
    harness.stepFrames(3);
    EXPECT_EQ(engine::Director::shared().runningScene()->typeName(), "LoaderScene");
}

TEST_F(KioskFeedingTest, AStoredBossGoesIntoItsMachine) {
    auto record = data()->machineDataWithIdNumber(MachineIds(1));
    store({{record->specialZombieId, 1}});
    ASSERT_TRUE(open());
    testing_support::Jvm::takeCalls();
    kiosk->addBossZombieToMachine(MachineIds(1));
    EXPECT_FALSE(kiosk->sceneLeft());
    EXPECT_EQ(stored(record->specialZombieId), 0);
    EXPECT_TRUE(kiosk->zombieListItems().empty());
    ASSERT_TRUE(kiosk->machineWithId(MachineIds(1))->isMachineRunning()) << "the boss starts the batch";
    // The boss's start is not a tap's: no attribution events.
    const std::string calls = testing_support::Jvm::takeCalls();
    // The search text stops at the bracket, so it matches an event with any id, not just the two
    // that a tap sends.
    EXPECT_EQ(count(calls, "trackAdjustEvent("), 0) << calls;
    EXPECT_FALSE(engine::KeyValueStore::shared().getBool("w3ge8t"));
}

} // namespace
