/*
 * Takes saved state through a restart and compares what comes back. Each test changes or plants
 * stored data, calls restart() to end the current run, and fetches a new object with data(), which
 * reads storage again. The first test compares mostly the dictionary and array forms, so a field
 * lost or swapped on the way shows up as a differing key. The later tests cover the text form of
 * 64-bit numbers and the removal of unread keys.
 */
#include "tests/state/GameDataFixture.h"

#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Every field of every group takes a value other than its default, is saved, and comes back after a restart.
TEST_F(GameDataTest, ARestartRestoresEveryFieldOfEveryGroup) {
    auto game = data();

    auto general = game->getGeneralInfo();
    {
        GameDataForGeneralInfo& g = *general;
        // Counts up from 101 to 122 over the 22 fields, so no two hold the same value and a pair
        // of swapped keys would be noticed.
        int n = 100;
        for (int* field : {&g.cashAmount,
                           &g.premiumCurrencyAmount,
                           &g.machinePart1Amount,
                           &g.machinePart2Amount,
                           &g.machinePart3Amount,
                           &g.rankScore,
                           &g.zombieCountForPremiumCurrency,
                           &g.premiumCurrencyFromZombies,
                           &g.premiumCurrencyFromLevelups,
                           &g.premiumCurrencySpentTotal,
                           &g.premiumCurrencySpentSinceLevelup,
                           &g.zombiesCaughtSinceLevelup,
                           &g.zombiesCaughtTotal,
                           &g.premiumCurrencyBoughtTotal,
                           &g.premiumCurrencyBoughtSinceLevelup,
                           &g.isPaidUser,
                           &g.cashBoughtSinceLevelup,
                           &g.cashBoughtTotal,
                           &g.levelStartsSinceLevelup,
                           &g.levelStartsTotal,
                           &g.openedZombieCardAmount,
                           &g.levelsBeforeMachinePartDrop})
            *field = ++n;
        g.playerLevel = 57;
        // The scores and hunts get separate ranges, 10 to 14, 20 to 24 and 30 to 34, so a value
        // read from the wrong place is seen. The times keep to quarters and halves, which binary
        // floating point holds exactly: slot 0 starts its search 100.25 seconds before kStartTime,
        // slot 4 500.25 seconds before.
        for (int i = 0; i < 5; ++i) {
            g.missionScores[i] = 10 + i;
            g.missionBaseScores[i] = 20 + i;
            g.perfectHunts[i] = 30 + i;
            g.bossCaught[i] = i % 2 == 0;
            g.droidSearchStart[i] = kStartTime - 100 * (i + 1) - 0.25;
            g.droidBankedSeconds[i] = 12.5 * (i + 1);
        }
        for (int i = 0; i < 4; ++i)
            g.missionValues[i] = 40 + i;
        // These values do not fit in 32 bits, apart from the -5, which checks that the sign
        // survives.
        g.cashEarnedSinceLevelup = 9000000000LL;
        g.cashEarnedTotal = 9000000001LL;
        g.cashSpentSinceLevelup = -5;
        g.cashSpentTotal = 1LL << 40;
        g.machinePartDropped = false;
        g.moreGameRewards = ValueMap{{"item7", Value(true)}};
    }
    game->setGDPRCached(); // saves the general group

    auto misc = game->getMiscData();
    {
        GameDataForMiscData& m = *misc;
        m.selectedPrimaryWeaponId = 2;
        m.selectedSecondaryWeaponId = 4;
        m.selectedSpecialEquipmentId = 13;
        m.selectedAccessoryId = 16;
        m.selectedShipId = 22;
        // Minutes and seconds disagree, as 77 minutes are 4620 seconds, so the seconds must come
        // back from their own key and not be worked out from the minutes.
        m.minutesPlayed = 77;
        m.secondsPlayed = 5000000000LL;
        m.armorShotCount = 3;
        m.plutoniumZombieCountdown = 4;
        m.reservedFlag1 = false;
        m.reservedFlag2 = true;
        m.bundleSaleHighlighted = false;
        m.bundleGiftReceived = true;
        m.freeZombieOfferX = 0.5f;
        m.freeZombieOfferY = 0.25f;
        m.freeZombieOfferWorld = 9;
        m.lastFreeZombieId = 107;
        m.freeZombiesPending = true;
        m.creationTime = int64_t(kStartTime) - 86400;
        m.sharedZombieCards = ValueVector{Value(101), Value(102)};
        m.introducedZombieCards = ValueVector{Value(103)};
        m.openedZombieCards = ValueVector{Value(104), Value(105), Value(106)};
    }
    game->saveMiscData();

    game->updateTutorialAsCompleted("jjdibdsf0");
    game->updateTutorialAsCompleted("jjdibdsf44");

    auto machine = game->machineDataWithIdNumber(MachineIds(7));
    machine->isBought = true;
    machine->productLevel = 2;
    machine->isRunning = true;
    machine->isBoosted = true;
    machine->productsMade = 3;
    machine->productsMadeWhileAway = 4;
    machine->productionStartTime = kStartTime - 30.5;
    // Slot s gets s + 1 zombies of id 101 + s: one 101, two 102 and three 103. Number and id both
    // tell the slots apart.
    for (int slot = 0; slot < 3; ++slot) {
        for (int k = 0; k <= slot; ++k) {
            auto zombie = std::make_shared<ZombieDataObject>();
            zombie->zombieId = 101 + slot;
            machine->slotZombies[slot].push_back(zombie);
        }
    }
    game->saveMachineDataWithObject(machine);

    auto net = game->equipmentDataWithId(EquipmentIdNetGun);
    net->isOwned = true;
    net->ammoCount = 17;
    net->generalLevel1 = 1;
    net->generalLevel2 = 1;
    net->refillStartTime = kStartTime - 12.75;
    game->saveEquipmentData();

    // Buying also selects the accessory, replacing the 16 set above with 5, so the purchase has to
    // come before the misc snapshot. No separate save of misc follows it.
    game->buyAccessoryWithId(AccessoryIds(5));

    const ValueMap generalBefore = game->createGeneralDataDictionary(true);
    const ValueMap miscBefore = game->createMiscDataDictionary();
    const ValueMap machineBefore = game->createMachineDataDictionaryWithData(machine);
    const ValueVector equipmentBefore = game->createEquipmentDataArray();
    const ValueVector accessoriesBefore = game->createAccessoryDataArray();
    const ValueMap tutorialsBefore = game->createTutorialsDataDictionary();

    restart();
    // The pointer must be fetched again, since the one above still leads to the object of the
    // earlier run.
    game = data();
    EXPECT_EQ(game->createGeneralDataDictionary(true), generalBefore);
    EXPECT_TRUE(game->isGDPRCached());
    EXPECT_EQ(game->getGeneralInfo()->cashEarnedSinceLevelup, 9000000000LL);
    EXPECT_EQ(game->getGeneralInfo()->cashSpentSinceLevelup, -5);
    EXPECT_EQ(game->createMiscDataDictionary(), miscBefore);
    EXPECT_EQ(game->getMiscData()->secondsPlayed, 5000000000LL);
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, 5); // the purchase wore it
    EXPECT_EQ(game->createTutorialsDataDictionary(), tutorialsBefore);
    // The boss items are never read back: they come last, as new-game records.
    ValueVector equipmentExpected;
    // Filtering out ids 13 and 14 leaves 12 of the 14 records in their saved order. After the
    // restart those two sit at indexes 12 and 13, with 14 first, so cutting the array to 12 leaves
    // the same records to compare.
    for (const Value& item : equipmentBefore) {
        const std::string id = item.map().at("mffnbf1").toString();
        if (id != "gndjguue13" && id != "gndjguue14") equipmentExpected.push_back(item);
    }
    ValueVector equipmentAfter = game->createEquipmentDataArray();
    ASSERT_EQ(equipmentAfter.size(), 14u);
    EXPECT_EQ(equipmentAfter[12].map().at("mffnbf1"), Value("gndjguue14"));
    EXPECT_EQ(equipmentAfter[13].map().at("mffnbf1"), Value("gndjguue13"));
    equipmentAfter.resize(12);
    EXPECT_EQ(equipmentAfter, equipmentExpected);
    EXPECT_EQ(game->createAccessoryDataArray(), accessoriesBefore);
    EXPECT_TRUE(game->accessoryDataWithId(AccessoryIds(5))->isOwned);

    auto restored = game->machineDataWithIdNumber(MachineIds(7));
    EXPECT_EQ(game->createMachineDataDictionaryWithData(restored), machineBefore);
    EXPECT_EQ(restored->slotZombies[2].size(), 3u);
    EXPECT_EQ(restored->slotZombies[2][0]->zombieId, 103);
    // Restoring is no change: nothing is written again for it.
    EXPECT_EQ(javaSaves("x_olkfukdjsyc"), 0);
}

// A 64-bit field is text on disk and on the Java side, and an integer field also reads that text.
TEST_F(GameDataTest, SixtyFourBitValuesTravelAsLongText) {
    auto game = data();
    game->getGeneralInfo()->cashEarnedTotal = 9000000000LL;
    game->saveGeneralData();
    ValueMap stored;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    EXPECT_EQ(stored.at("gndjeud2"), Value("LONG9000000000"));
    EXPECT_EQ(stored.at("gndjeud3"), Value("LONG0"));

    // Puts the text form under the plain integer cashAmount and a negative number under a 64-bit
    // field. Both must be read, giving 12 and -42.
    stored["jgeuufjbn1"] = Value("LONG12");
    stored["gndjeud30"] = Value("LONG-42");
    storeFile("dkkkvdnhgjtd", stored);
    restart();
    auto general = data()->getGeneralInfo();
    EXPECT_EQ(general->cashEarnedTotal, 9000000000LL);
    EXPECT_EQ(general->cashAmount, 12);
    EXPECT_EQ(general->cashSpentSinceLevelup, -42);
    // Saving again settles the form by field type: cashAmount goes back to the plain number 12,
    // while the 64-bit fields stay text.
    data()->saveGeneralData();
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    EXPECT_EQ(stored.at("gndjeud2"), Value("LONG9000000000"));
    EXPECT_EQ(stored.at("gndjeud30"), Value("LONG-42"));
    EXPECT_EQ(stored.at("jgeuufjbn1"), Value(12));
}

// Keys no field reads disappear at the next save.
TEST_F(GameDataTest, UnknownKeysAreDroppedAtTheNextSave) {
    // The planted group holds 3 minutes and no seconds, so the seconds are derived from the
    // minutes: 3 times 60 gives the LONG180 expected below.
    ValueMap misc = {{"gkmnff6", Value(3)}, {"legacy", Value("x")}};
    storeOnJavaSide("kfkjbnn44gfkj", misc);
    restart();
    // A save writes the group from its fields and does not merge with what is stored, which is why
    // legacy is gone afterwards.
    data()->saveMiscData();
    ValueMap stored;
    ASSERT_TRUE(javaStored("kfkjbnn44gfkj", stored));
    EXPECT_EQ(stored.count("legacy"), 0u);
    EXPECT_EQ(stored.at("gkmnff6"), Value(3));
    EXPECT_EQ(stored.at("gkmnff12"), Value("LONG180"));
}

} // namespace
