/*
 * Checks which zombies a machine accepts, where they go and how it reacts while they are dragged
 * or the kiosk scrolls. Adding a zombie looks for the slot of its kind, refuses it when that slot
 * is full, and starts the batch once the recipe is complete. The special zombie goes round the
 * slots: it clears them, fills the machine alone and starts the batch. Machine record, storage and
 * the caught total are shared game data, so the tests compare them before and after.
 */
#include "state/StoredZombiesDataObject.h"
#include "tests/kiosk/MachineFixture.h"

namespace {

class SlotsTest : public MachineTest {
protected:
    // Builds storage records from pairs of id and count. Order and repeated ids are kept, which
    // the test with two records of one kind depends on.
    static std::vector<std::shared_ptr<StoredZombiesDataObject>> records(std::vector<std::pair<int, int>> pairs) {
        std::vector<std::shared_ptr<StoredZombiesDataObject>> out;
        for (auto [id, count] : pairs) {
            auto entry = std::make_shared<StoredZombiesDataObject>();
            entry->zombieId = id;
            entry->zombieCount = count;
            out.push_back(entry);
        }
        return out;
    }
};

TEST_F(SlotsTest, ZombiesFillTheirSlotsByRecipe) {
    const MachineIds id = machineWithSlots(2);
    ASSERT_NE(id, MachineIdNone);
    buy(id);
    auto m = make(id);
    ZombieMachine& machine = *m->machine;
    const int kind1 = machine.machineData()->slotZombieIds[0], kind2 = machine.machineData()->slotZombieIds[1];
    const int need1 = machine.machineInfo()->neededZombies[0], need2 = machine.machineInfo()->neededZombies[1];

    // Tries kind 125, or 124 if slot two happens to take 125, so that the refusal is not spoiled
    // by the recipe.
    EXPECT_FALSE(machine.addZombieWithId(ZombieIds(kind2 == 125 ? 124 : 125))) << "a kind of no slot";
    for (int i = 0; i < need1; ++i)
        EXPECT_TRUE(machine.addZombieWithId(ZombieIds(kind1)));
    // The need is also the limit: one more zombie of the right kind is refused although the
    // machine as a whole is not full yet.
    EXPECT_FALSE(machine.addZombieWithId(ZombieIds(kind1))) << "slot one holds its need";
    EXPECT_EQ(int(machine.machineData()->slotZombies[0].size()), need1);
    EXPECT_FALSE(machine.isMachineFull());
    EXPECT_EQ(machine.currentZombieCount(), need1);
    for (int i = 0; i < need2; ++i)
        EXPECT_TRUE(machine.addZombieWithId(ZombieIds(kind2)));
    EXPECT_TRUE(machine.isMachineFull());
    EXPECT_TRUE(machine.isMachineRunning()) << "the last zombie of the recipe starts the batch";
    EXPECT_EQ(int(machine.figures().size()), need1 + need2);
}

TEST_F(SlotsTest, AMachineNotBoughtTakesNothing) {
    const MachineIds id = machineWithSlots(2);
    auto m = make(id);
    ASSERT_FALSE(m->machine->machineData()->isBought);
    // The zombie is of slot one's own kind, so what refuses it is the missing purchase and not the
    // recipe.
    EXPECT_FALSE(m->machine->addZombieWithId(ZombieIds(m->machine->machineData()->slotZombieIds[0])));
}

// The special zombie fills the machine alone and sends the slot zombies back to storage, counted as no catch.
TEST_F(SlotsTest, TheSpecialZombieSendsTheSlotZombiesBackAndStartsTheBatch) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    const int special = machine.machineData()->specialZombieId;
    ASSERT_TRUE(machine.isAllowedSpecialZombie(ZombieIds(special)));
    int updates = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid("STORED_ZOMBIES_UPDATED", [&] { ++updates; });
    // Zombies sent back go through storage again, so the total is noted here to show that they are
    // not counted as newly caught.
    const int caught = data()->getGeneralInfo()->zombiesCaughtTotal;

    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(101)));
    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(special)));
    // One event for both calls: putting in the ordinary zombie sends none, and the special one
    // sends a single one.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(stored(101), 1);
    EXPECT_EQ(data()->getGeneralInfo()->zombiesCaughtTotal, caught);
    ASSERT_EQ(machine.machineData()->slotZombies[0].size(), 1u);
    // The special zombie is kept in slot one's list, in place of the zombie 101 that went back.
    EXPECT_EQ(machine.machineData()->slotZombies[0][0]->zombieId, special);
    EXPECT_TRUE(machine.isMachineFull());
    EXPECT_TRUE(machine.isMachineRunning());
    ASSERT_EQ(machine.figures().size(), 1u);
    EXPECT_EQ(int(machine.figures()[0]->zombieId()), special);
    EXPECT_FALSE(shown(machine, "_slotIcon1"));

    // An empty idle machine takes it too, and still tells the kiosk.
    buy(machineWithSlots(2));
    auto other = make(machineWithSlots(2), 1);
    const int otherSpecial = other->machine->machineData()->specialZombieId;
    EXPECT_TRUE(other->machine->addZombieWithId(ZombieIds(otherSpecial)));
    // Nothing had to go back to storage this time, yet the event is sent again and the count goes
    // from 1 to 2.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(other->machine->isMachineRunning());
}

// A figure whose picture is missing is left out; the zombie still counts and the batch still runs.
TEST_F(SlotsTest, AZombieWithoutAFigureStillFillsItsSlot) {
    engine::FrameCache::shared().removeFrame("machine_zombie_1_2.png");
    auto m = make(MachineIdFirst);
    fill(*m->machine);
    EXPECT_TRUE(m->machine->isMachineRunning());
    EXPECT_TRUE(m->machine->figures().empty());
    run(120);
    // The figures do the squeezing, so without them the juice does not rise even though the batch
    // is running.
    EXPECT_EQ(m->machine->juiceTarget(), 0) << "no figure, no squeeze";
}

TEST_F(SlotsTest, StoredZombiesCompleteASlotOnlyByCoveringItsWholeGap) {
    auto m = make(MachineIdFirst); // one slot: three zombies 101
    ZombieMachine& machine = *m->machine;
    // One of three zombies is in, which leaves a gap of 2. That gap decides the cases below: a
    // single record must hold at least two zombies 101, and records of other kinds do not matter.
    machine.addZombieWithId(ZombieIds(101));
    struct Case {
        std::vector<std::pair<int, int>> stored;
        bool complete;
    };
    const Case cases[] = {
        {{}, false},
        {{{101, 1}}, false},
        {{{101, 1}, {101, 1}}, false}, // two records do not add up
        {{{101, 2}}, true},
        {{{102, 5}, {101, 3}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(machine.hasAllNeededZombies(records(c.stored)), c.complete) << c.stored.size();
    EXPECT_TRUE(machine.hasBossZombie(records({{126, 1}})));
    // A record with a count of 0 does not make the boss available, although its id is there.
    EXPECT_FALSE(machine.hasBossZombie(records({{126, 0}, {101, 4}})));
}

TEST_F(SlotsTest, ADraggedZombieOfTheFirstTwoSlotsHighlightsTheMachine) {
    const MachineIds id = machineWithSlots(3);
    ASSERT_NE(id, MachineIdNone);
    buy(id);
    auto m = make(id);
    ZombieMachine& machine = *m->machine;
    // The size is given time to settle before it is taken as the base for the differences that
    // follow.
    run(30);
    const float base = machine.machineSizeRatio();
    const auto kinds = machine.machineData()->slotZombieIds;

    machine.draggedZombieOverWithId(ZombieIds(kinds[2]));
    run(30);
    EXPECT_FLOAT_EQ(machine.machineSizeRatio(), base) << "slot three's kind takes no highlight";
    machine.draggedZombieOverWithId(ZombieIds(kinds[0]));
    run(30);
    // A suitable zombie over the machine adds 0.12 to the size ratio, and a touch adds another
    // 0.12 on top, so both together give 0.24.
    EXPECT_NEAR(machine.machineSizeRatio(), base + 0.12f, 1e-4);
    machine.touchedAtWorldPosition(engine::Vec2());
    run(30);
    EXPECT_NEAR(machine.machineSizeRatio(), base + 0.24f, 1e-4);
    // The two enlargements are undone separately, and the base size returns after both have ended.
    machine.touchEnded();
    machine.draggedZombieOutWithId(ZombieIds(kinds[0]));
    run(30);
    EXPECT_NEAR(machine.machineSizeRatio(), base, 1e-4);

    machine.stoppedDraggingZombieWithId(ZombieIds(kinds[2]));
    // The missing highlight says nothing about acceptance: the kind that was ignored while dragged
    // is still taken by its slot.
    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(kinds[2])));
    EXPECT_EQ(machine.machineData()->slotZombies[2].size(), 1u) << "the drop puts it into slot three";
}

TEST_F(SlotsTest, ScrollingSlidesTheSceneNodesAndHidesFarMachines) {
    auto m = make(MachineIdFirst, 2);
    ZombieMachine& machine = *m->machine;
    // Positions are noted before scrolling, because the slide is measured from them.
    const engine::Vec2 capacity = machine.node("_capacityBar")->position();
    const engine::Vec2 timer = m->timerText->position();
    // The machine stands in row 2, so a ratio of 3 is one row away and slides its bar by 50. The
    // timer text lies outside the machine's tree and must be moved by the same amount.
    machine.updateSnapRatio(3);
    EXPECT_EQ(machine.node("_capacityBar")->position(), capacity + engine::Vec2(0, 50));
    EXPECT_EQ(m->timerText->position(), timer + engine::Vec2(0, 50));
    // Visibility depends on the distance from row 2 and works the same both ways: 3.2 and 0.8 are
    // 1.2 rows away and still shown, 3.25 and 0.75 are 1.25 away and hidden.
    machine.updateSnapRatio(3.2f);
    EXPECT_TRUE(machine.isVisible());
    machine.updateSnapRatio(3.25f);
    EXPECT_FALSE(machine.isVisible());
    machine.updateSnapRatio(0.75f);
    EXPECT_FALSE(machine.isVisible());
    machine.updateSnapRatio(0.8f);
    EXPECT_TRUE(machine.isVisible());
}

} // namespace
