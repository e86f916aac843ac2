/*
 * Pins down how the game data hands out machine records and what it pays for a caught zombie. A
 * record is made on the first request and kept, so later requests return the same object, and its
 * fixed fields come from the machine table. Saves show up among the recorded Java calls, which the
 * tests empty before the step they measure. Stored state is planted first and followed by a
 * restart, so that the next data() call reads it.
 */
#include "content/MachineInfo.h"
#include "actors/ActorTemplates.h"
#include "content/MachineIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "state/GameDataForMachine.h"
#include "tests/state/GameDataFixture.h"
#include "tests/support/Jvm.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

TEST_F(GameDataTest, MachineRecordsAreMadeOnceAndCopyTheTable) {
    auto game = data();
    auto first = game->machineDataWithIdNumber(MachineIds(5));
    // The first request may have touched storage, so its calls are thrown away; the search below
    // then covers the second request alone.
    testing_support::Jvm::takeCalls();
    auto again = game->machineDataWithIdNumber(MachineIds(5));
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(testing_support::Jvm::takeCalls().find("x_ikfmdyrhaqw"), std::string::npos) << "storage untouched";

    auto info = MachineInfo::infoWithMachineId(MachineIds(5), 0, 0, true);
    EXPECT_EQ(first->productType, int(info->productType));
    EXPECT_EQ(first->juiceType, int(info->juiceType));
    EXPECT_EQ(first->specialZombieId, int(info->bossZombieId));
    EXPECT_EQ(first->levelWhenCanBuild, info->unlockLevel);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(first->slotZombieIds[i], int(info->slotZombieIds[i]));

    // Id 39 is one past the 38 machines and gives an empty string and no record, while the late
    // machine has an id of its own. An unknown string maps to MachineIdNone.
    EXPECT_EQ(game->machineIdStringWithIdNumber(MachineIds(39)), "");
    EXPECT_EQ(game->machineIdNumberWithString("x_plfmasollwm"), MachineIdLate);
    EXPECT_EQ(game->machineIdNumberWithString("x_nothing"), MachineIdNone);
    EXPECT_FALSE(game->machineDataWithIdNumber(MachineIds(39)));
    EXPECT_FALSE(game->machineDataWithIdString(""));
}

TEST_F(GameDataTest, TheLateMachineIsNeverBought) {
    // Plants the bought flag hjdu1 as true, so the record must ignore its own stored flag to come
    // back unbought.
    storeOnJavaSide("x_plfmasollwm", {{"hjdu1", Value(true)}});
    restart();
    auto late = data()->machineDataWithIdNumber(MachineIdLate);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->isBought);
    EXPECT_EQ(data()->machineDataArray().size(), 39u) << "asked for, so kept beside the 38";
    EXPECT_EQ(data()->createMachineDataArray().size(), 38u);
}

// The array form of the cloud image: 38 machine dictionaries in id order; applying it saves every record.
TEST_F(GameDataTest, TheArrayFormRoundTrips) {
    auto game = data();
    auto machine = game->machineDataWithIdNumber(MachineIds(9));
    machine->isBought = true;
    machine->productLevel = 1;
    auto zombie = std::make_shared<ZombieDataObject>();
    zombie->zombieId = 111;
    machine->slotZombies[1].push_back(zombie);
    game->saveMachineDataWithObject(machine);

    ValueVector form = game->createMachineDataArray();
    ASSERT_EQ(form.size(), 38u);
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(form[i].map().at("hjdu13"), Value(game->machineIdStringWithIdNumber(MachineIds(i + 1))));

    // The later clock shows that applying the array stamps the record again. The two extra
    // entries, one with an unknown id and one with none, must be skipped: a save for either would
    // push the count past 38.
    advanceClock(25);
    form.push_back(Value(ValueMap{{"hjdu13", Value("x_unknown")}, {"hjdu1", Value(true)}}));
    form.push_back(Value(ValueMap{{"hjdu1", Value(true)}}));
    testing_support::Jvm::takeCalls();
    game->updateMachineDataWithArray(form);
    const std::string calls = testing_support::Jvm::takeCalls();
    int saves = 0;
    for (size_t at = calls.find("saveDictionary("); at != std::string::npos; at = calls.find("saveDictionary(", at + 1))
        ++saves;
    EXPECT_EQ(saves, 38);
    EXPECT_EQ(machine->slotZombies[1].size(), 1u) << "applied, not appended";
    EXPECT_EQ(machine->productLevel, 1);
    EXPECT_TRUE(machine->isBought);
    EXPECT_EQ(machine->saveTimeStamp, kStartTime + 25);
    ValueVector after = game->createMachineDataArray();
    for (int i = 0; i < 38; ++i) {
        ValueMap a = after[i].map(), b = form[i].map();
        // Records saved again 25 seconds later differ in hjdu5, so it is taken out of both sides
        // before the rest is compared.
        a.erase("hjdu5");
        b.erase("hjdu5");
        EXPECT_EQ(a, b) << i;
    }
}

TEST_F(GameDataTest, CashOfACaughtZombieFollowsItsTemplate) {
    struct Case {
        int zombieTemplate;
        int cash;
    };
    const Case cases[] = {{1, 20},   {15, 20},  {6, 10},  {19, 10}, {8, 0},   {18, 40}, {20, 60},  {21, 80},
                          {22, 40},  {37, 40},  {23, 60}, {28, 60}, {24, 80}, {39, 80}, {25, 100}, {40, 100},
                          {26, 120}, {41, 120}, {42, 0},  {51, 0},  {52, 10}, {0, 10},  {-3, 10}};
    auto game = data();
    // One object serves every case with its template overwritten, so the amount has to follow the
    // field's current value.
    auto zombie = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
    for (const Case& c : cases) {
        zombie->zombieTemplate = ActorTemplates(c.zombieTemplate);
        EXPECT_EQ(game->cashAmountForZombieInfo(zombie), c.cash) << c.zombieTemplate;
    }
}

} // namespace
