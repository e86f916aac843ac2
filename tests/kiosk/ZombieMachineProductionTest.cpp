/*
 * Follows a batch from the last zombie put in to the last product handed over. A machine's record
 * keeps the start time and the number of products made, and the tests move the clock or rewrite
 * the record to reach a moment without waiting for it. Products are offered through the fixture,
 * which notes the time of each offer and, while `answers` is true, accepts it. Values written into
 * the record must come after the filling, because the start of a batch sets both of them.
 */
#include "tests/kiosk/MachineFixture.h"
#include "tests/support/Jvm.h"

#include <cctype>
#include <cmath>

namespace {

using ProductionTest = MachineTest;

// The timer text as the style shows it: upper case.
std::string timerText(int seconds) {
    std::string text = TimerController::formatTime(seconds);
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Machine 1 is bought in a new game and takes three zombies 101.
TEST_F(ProductionTest, AFullRecipeStartsABatchAtTrustedTime) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    ASSERT_EQ(machine.machineInfo()->neededZombies[0], 3);
    // Drops the calls recorded while the machine was made, so that the searches below see what
    // adding zombies has caused.
    testing_support::Jvm::takeCalls();

    EXPECT_FALSE(machine.addZombieWithId(ZombieIds(102))) << "not a kind of the recipe";
    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(101)));
    EXPECT_NE(testing_support::Jvm::takeCalls().find("saveDictionary(j_letayqnutbb"), std::string::npos)
        << "a zombie taken is saved at once";
    EXPECT_FALSE(machine.isMachineRunning());
    // Five seconds pass between the first and the last zombie, so the start time can match `now`
    // only if it is taken when the recipe is complete.
    advanceClock(5);
    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(101)));
    EXPECT_TRUE(machine.addZombieWithId(ZombieIds(101)));
    EXPECT_TRUE(machine.isMachineRunning());
    EXPECT_DOUBLE_EQ(machine.machineData()->productionStartTime, now);
    EXPECT_EQ(machine.machineData()->productsMade, 0);
    EXPECT_FLOAT_EQ(machine.startCooldown(), 30);
    EXPECT_FALSE(machine.addZombieWithId(ZombieIds(101))) << "a running machine takes nothing";
    EXPECT_EQ(machine.currentProductAmount(), machine.machineInfo()->productsPerBatch);
    // The earlier calls were taken already, so this save comes from completing the recipe and
    // starting the batch.
    EXPECT_NE(testing_support::Jvm::takeCalls().find("saveDictionary(j_letayqnutbb"), std::string::npos);
}

// Products leave one at a time, each only after its share of the batch time, a full glass and its fade.
TEST_F(ProductionTest, ProductsLeaveOneAtATimeNeverBeforeTheirShare) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    const double start = now;
    const int batch = machine.machineInfo()->productsPerBatch;
    const double perProduct = double(machine.machineInfo()->productionSeconds) / batch;

    int fullFrames = 0;
    std::vector<int> fullFramesAtHandOver;
    size_t seen = 0;
    // The loop is bounded at ten seconds beyond the batch time, at 60 frames a second, so that a
    // batch which does not end fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * int(machine.machineInfo()->productionSeconds + 10); ++frame) {
        run(1);
        // The hand-over is looked at before this frame is counted, so a full glass seen in the
        // same frame belongs to the next product.
        if (m->readyTimes.size() > seen) {
            fullFramesAtHandOver.push_back(fullFrames);
            seen = m->readyTimes.size();
            fullFrames = 0;
        }
        // The target is in thousandths of a glass, so 1000 is full.
        if (machine.juiceTarget() >= 1000) ++fullFrames;
        if (!machine.isMachineRunning()) break;
    }

    ASSERT_EQ(int(m->readyTimes.size()), batch);
    for (int k = 0; k < batch; ++k) {
        // Product k is due after k + 1 shares. A batch of 3 in 30 seconds, for example, may hand
        // over at 10, 20 and 30 seconds and not before.
        EXPECT_GE(m->readyTimes[k], start + perProduct * (k + 1)) << "product " << k;
        EXPECT_GE(fullFramesAtHandOver[k], 8) << "the full glass fades before product " << k << " leaves";
    }
    EXPECT_FALSE(machine.isMachineRunning());
    // The count stays at the full batch after the end, while the slots and figures are emptied for
    // the next recipe.
    EXPECT_EQ(machine.machineData()->productsMade, batch);
    for (const auto& slot : machine.machineData()->slotZombies)
        EXPECT_TRUE(slot.empty());
    EXPECT_TRUE(machine.figures().empty());
    EXPECT_FALSE(shown(machine, "_timerBar"));
    EXPECT_FALSE(m->timerText->isVisible());
    EXPECT_EQ(machine.currentProductAmount(), 0);
}

TEST_F(ProductionTest, TheTimerCountsDownAndShowsOneWhenTheTimeIsUp) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    m->answers = false; // nothing leaves: the timer alone is watched
    const int seconds = machine.machineInfo()->productionSeconds;
    run(1);
    EXPECT_EQ(m->timerText->text(), timerText(seconds));
    EXPECT_TRUE(m->timerText->isVisible());
    EXPECT_TRUE(shown(machine, "_speedUpIcon"));
    // The clock is moved 100 seconds past the end; the text must stop at one second and not run
    // into zero or below.
    advanceClock(seconds + 100);
    run(1);
    EXPECT_EQ(m->timerText->text(), timerText(1));
}

// With the product at 37.2 per cent, a squeeze sets the fill target to 372 and the column springs to 3.7944.
TEST_F(ProductionTest, ASqueezeFillsTheColumnToTheProductsShare) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    // With one product in the batch its share is the whole time, so 93 of 250 seconds give 0.372,
    // or 372 thousandths.
    machine.machineInfo()->productsPerBatch = 1;
    machine.machineInfo()->productionSeconds = 250;
    machine.machineData()->productionStartTime = now - 93;
    ASSERT_TRUE(harness.runUntil([&] { return machine.juiceTarget() != 0; }, 240));
    EXPECT_EQ(machine.juiceTarget(), 372);
    harness.stepFrames(120); // the clock stands still: later squeezes give the same share
    // The full column is 204 high and the piece is 20, so the fill is 0.372 * 204 = 75.888 high, a
    // scale of 3.7944. The cap sits at that same height.
    EXPECT_NEAR(machine.node("_juicePiece")->scaleY(), 0.372f * 204 / 20, 1e-3);
    const engine::Node* top = machine.node("_juicePieceTop");
    EXPECT_NEAR(top->position().y, machine.node("_juicePiece")->scaleY() * 20, 1e-3) << "the cap rides on the fill";
}

TEST_F(ProductionTest, AStartInTheFutureFillsNothingAndShowsTheWholeTime) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    machine.machineData()->productionStartTime = now + 1000; // the clock was set back
    runSeconds(5);
    EXPECT_EQ(machine.juiceTarget(), 0);
    EXPECT_TRUE(m->readyTimes.empty());
    // Time before the start counts as none passed. The extra second fits a display of whole
    // seconds left plus one, which also gives 1 when the time is up.
    EXPECT_EQ(m->timerText->text(), timerText(machine.machineInfo()->productionSeconds + 1));
}

TEST_F(ProductionTest, AnUnansweredProductComesAgain) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    m->answers = false;
    machine.machineData()->productionStartTime = 0; // every product due
    runSeconds(6);
    EXPECT_GE(m->readyTimes.size(), 2u);
    // The count moves on when a product is accepted, not when it is offered, so the same product
    // is offered again and the batch stays open.
    EXPECT_EQ(machine.machineData()->productsMade, 0);
    EXPECT_TRUE(machine.isMachineRunning());
}

TEST_F(ProductionTest, ABoostEmptiesTheBatchQuicklyAndEndsWithIt) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    fill(machine);
    runSeconds(1);
    data()->machineBoosted(machine.machineData());
    machine.enableBoost();
    EXPECT_FALSE(shown(machine, "_speedUpIcon"));
    run(1);
    EXPECT_EQ(m->timerText->text(), "TEXT_MACHINE_TURBO_MODE");
    const auto tint = machine.node("_bottomSprite")->colour();
    EXPECT_EQ(tint.g, 255);
    EXPECT_GE(tint.r, 50);
    EXPECT_LE(tint.r, 100);

    const int batch = machine.machineInfo()->productsPerBatch;
    // Two seconds are allowed for each product, however long the normal batch time is.
    runSeconds(2.0 * batch);
    EXPECT_EQ(int(m->readyTimes.size()), batch) << "the boosted pump hands everything over within seconds";
    EXPECT_FALSE(machine.isMachineRunning());
    // The boost belongs to one batch: its end clears the flag in the record and takes the tint
    // off.
    EXPECT_FALSE(machine.machineData()->isBoosted);
    EXPECT_EQ(machine.node("_bottomSprite")->colour(), engine::Color3B(255, 255, 255));
}

// Products counted by the catch-up before the kiosk was built are not handed over again.
TEST_F(ProductionTest, ARecordBroughtUpToDateContinuesWithoutAProductTwice) {
    {
        auto m = make(MachineIdFirst);
        fill(*m->machine);
        // The state is saved and the first machine is gone before the clock moves, so the record
        // alone carries the batch on.
        m->machine->saveCurrentStateToFile();
        m->machine->removeFromParent();
    }
    auto record = data()->machineDataWithIdNumber(MachineIdFirst);
    auto info = MachineInfo::infoWithMachineId(MachineIdFirst, record->productLevel, record->speedLevel);
    const int batch = info->productsPerBatch;
    const double perProduct = double(info->productionSeconds) / batch;
    // One and a half shares count as one whole product. The half share is not lost, since the
    // start time stays in the record.
    advanceClock(perProduct * 1.5); // one product's time passed while away
    data()->updateKioskSceneDataToCurrentTime();
    ASSERT_EQ(record->productsMade, 1);

    auto m = make(MachineIdFirst);
    runSeconds(info->productionSeconds + 10);
    // With a batch of 3, for example, one is already counted and the new machine hands over the
    // other 2.
    EXPECT_EQ(int(m->readyTimes.size()), batch - 1);
    EXPECT_FALSE(m->machine->isMachineRunning());
}

TEST_F(ProductionTest, TheKioskIntroHandsOverExactlyTwoProducts) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    for (int i = 0; i < 3; ++i)
        machine.addZombieWithId(ZombieIds(101));
    const int batch = machine.machineInfo()->productsPerBatch;
    // A start time of 0 makes everything due, and a count two short of the batch leaves two to
    // hand over. Both are written after the third zombie, whose arrival would otherwise reset
    // them.
    machine.machineData()->productionStartTime = 0;
    machine.machineData()->productsMade = batch - 2;
    runSeconds(10);
    EXPECT_EQ(m->readyTimes.size(), 2u);
    EXPECT_FALSE(machine.isMachineRunning());
}

TEST_F(ProductionTest, ATapHurriesARunningBatchByTwoSeconds) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    EXPECT_EQ(machine.machineClicked(), 0) << "idle";
    fill(machine);
    const double start = machine.machineData()->productionStartTime;
    // The return value is the number of seconds gained. The gain is made by moving the start time
    // back, so products and timer both come forward.
    EXPECT_EQ(machine.machineClicked(), 2);
    EXPECT_DOUBLE_EQ(machine.machineData()->productionStartTime, start - 2);
    // A second tap at once gains nothing, because the quick stroke of the first is still under
    // way.
    EXPECT_EQ(machine.machineClicked(), 0) << "one quick stroke at a time";
}

TEST_F(ProductionTest, OnlyTheThreeTweenKeysAreStored) {
    auto m = make(MachineIdFirst);
    ZombieMachine& machine = *m->machine;
    machine.updateTweenAction(0.4f, "_machineSizeRatio");
    EXPECT_FLOAT_EQ(machine.machineSizeRatio(), 0.4f);
    // A key has to match as a whole: a longer, a shortened and an unprefixed form all leave the
    // ratio at 0.4.
    for (const char* key : {"_machineSizeRatioX", "_machineSize", "", "machineSizeRatio"})
        machine.updateTweenAction(0.9f, key);
    EXPECT_FLOAT_EQ(machine.machineSizeRatio(), 0.4f);
}

} // namespace
