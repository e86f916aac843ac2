/*
 * Fixes what a player finds in a new game: the list of save keys, the starting values of the
 * groups and the moment a group first reaches storage. Groups differ in that last point, so the
 * main test fetches a group through the game data and then looks directly at the Java side or the
 * file. Machines and tutorials are stored as soon as they are made, equipment and accessories stay
 * in memory, and misc waits for a counted minute. The last test checks that data() returns one
 * shared object.
 */
#include "content/ItemsInfo.h"
#include "content/EquipmentIds.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/GameDataFixture.h"

#include <set>

using engine::Value;
using engine::ValueMap;

namespace {

// Entry i is the save key of machine i + 1. Both the key list and the stored records are compared
// with it by position, so the order here matters.
const char* const kMachineKeys[38] = {
    "j_letayqnutbb", "x_jmbuenmbjjv", "x_bndeyfujdks", "x_jfwuaakfmbu", "x_ikfmdyrhaqw", "x_vjfhrugkefidf",
    "x_olkfukdjsyc", "x_tjdmcjsueks", "x_gksdvjrlfjs", "x_kfjjdiemcjs", "x_jfiekksjdye", "x_gjdngmdksie",
    "x_fokfjsjhekd", "x_ikjfnwkdjjs", "x_jgkdmmsjdue", "x_kgmdjgurksj", "x_polksujfhss", "x_vdjgmdhsyed",
    "x_juhsmgpslte", "x_ujmdjaaikde", "x_kkdjgitkdhs", "x_nchdnapldjr", "x_aujssogkrsu", "x_fmfkrusjdks",
    "x_ihksdmbjdhg", "x_ldkfiirsjfk", "x_vlffjeubksd", "x_bndkirjskfv", "x_dkaoorubkds", "x_nvskkgssria",
    "x_oeksjuuvdka", "x_lmanmdveiad", "x_ordkkqesdat", "x_mdkssjdertk", "x_llakdmreois", "x_paldmreejfk",
    "x_zmrrogkyjsd", "x_kasdmmaserq",
};

TEST_F(GameDataTest, TheSaveKeysAreTheFortyEightInTheirOrder) {
    std::vector<std::string> keys = data()->getDataSaveKeys();
    // 48 is nine groups, then 38 machines, then one last key: indexes 0 to 8, 9 to 46 and 47.
    ASSERT_EQ(keys.size(), 48u);
    const std::vector<std::string> groups = {"pL7S1wgahClxjqnieD", "kfkjbnn44gfkj", "grgbdsserefs",
                                             "gdmmbdyrjfk",        "dkkkvdnhgjtd",  "ujfhvndjnjn",
                                             "gjejncjfheh",        "gkdmmbb36ddk",  "jgikmacbgter"};
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(keys[i], groups[i]) << i;
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(keys[9 + i], kMachineKeys[i]) << i;
    EXPECT_EQ(keys[47], "gjdjbdjjds");
    // A set folds duplicates together, so a size of 48 proves that no two groups share a key and
    // overwrite each other's save.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 48u);
}

TEST_F(GameDataTest, ANewGameStoresItsDefaultsUnderTheirKeys) {
    auto game = data();
    auto general = game->getGeneralInfo();
    EXPECT_EQ(general->cashAmount, 50);
    EXPECT_EQ(general->premiumCurrencyAmount, 10);
    EXPECT_EQ(general->playerLevel, 1);
    EXPECT_EQ(general->openedZombieCardAmount, 1);
    EXPECT_TRUE(general->machinePartDropped);
    for (double start : general->droidSearchStart)
        EXPECT_EQ(start, kStartTime);

    // The general group lives only in its file, never on the Java side.
    ValueMap stored;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    EXPECT_FALSE(isJavaStored("dkkkvdnhgjtd"));
    EXPECT_EQ(stored.at("jgeuufjbn1"), Value(50));
    EXPECT_EQ(stored.at("jgeuufjbn2"), Value(10));
    EXPECT_EQ(stored.at("gndjeud5"), Value(1));
    EXPECT_EQ(stored.at("gdpropen"), Value(0));
    // A 64-bit field is stored as text with a LONG prefix even when it is zero, so a string is
    // expected here and not a number.
    EXPECT_EQ(stored.at("gndjeud2"), Value("LONG0"));
    EXPECT_EQ(stored.count("gndjeud28"), 0u);

    // 38 machines, each saved the moment it is made, only the first one built.
    auto machines = game->machineDataArray();
    ASSERT_EQ(machines.size(), 38u);
    for (int i = 0; i < 38; ++i) {
        EXPECT_EQ(machines[i]->machineId, i + 1);
        EXPECT_EQ(machines[i]->isBought, i == 0) << i;
        ValueMap machine;
        ASSERT_TRUE(javaStored(kMachineKeys[i], machine)) << kMachineKeys[i];
        EXPECT_EQ(machine.size(), 13u);
        EXPECT_EQ(machine.at("hjdu13"), Value(kMachineKeys[i]));
        EXPECT_EQ(machine.at("hjdu1"), Value(i == 0));
        EXPECT_EQ(machine.at("hjdu7"), Value(engine::ValueVector{}));
    }
    // The late machine is not among the 38 and has no save while nobody has asked for its record.
    EXPECT_FALSE(isJavaStored("x_plfmasollwm"));

    // 14 equipment records in the default order, harpoon 1 and bait owned; not stored until changed.
    auto equipment = game->getEquipmentData();
    // Position and id differ: position 3 holds id 10, and position 10 holds id 12, the bait. Ids
    // 3, 6 and 11 do not occur, so an id cannot serve as an index.
    const int order[] = {0, 1, 2, 10, 4, 5, 9, 7, 13, 14, 12, 15, 16, 8};
    ASSERT_EQ(equipment.size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(equipment[i]->equipmentId, order[i]);
        EXPECT_EQ(equipment[i]->isOwned, order[i] == 0 || order[i] == 12) << order[i];
        auto info = ItemsInfo::infoWithEquipmentId(EquipmentIds(order[i]));
        EXPECT_EQ(equipment[i]->idString, info->saveId);
        EXPECT_EQ(equipment[i]->ammoCount, info->baseAmmo);
        EXPECT_EQ(equipment[i]->equipmentType, int(info->equipmentType));
        EXPECT_EQ(equipment[i]->refillStartTime, kStartTime);
    }
    EXPECT_FALSE(isJavaStored("grgbdsserefs"));

    // 29 accessories in id order, none owned, not stored until the first purchase.
    auto accessories = game->getAccessoryData();
    ASSERT_EQ(accessories.size(), 29u);
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(accessories[i]->accessoryId, i + 1);
        EXPECT_FALSE(accessories[i]->isOwned);
    }
    EXPECT_EQ(game->numberOfBoughtAccessories(), 0);
    EXPECT_FALSE(isJavaStored("gdmmbdyrjfk"));

    // The tutorial set starts empty and is stored at once.
    EXPECT_TRUE(game->completedTutorials()->empty());
    ValueMap tutorials;
    // An empty dictionary under the key is not the same as no key, so presence is checked apart
    // from content.
    EXPECT_TRUE(javaStored("gkdmmbb36ddk", tutorials));
    EXPECT_TRUE(tutorials.empty());

    // Misc holds its new-game values but is written only by the first counted minute.
    auto misc = game->getMiscData();
    EXPECT_EQ(misc->selectedSecondaryWeaponId, -2);
    EXPECT_EQ(misc->selectedSpecialEquipmentId, -2);
    EXPECT_EQ(misc->armorShotCount, 10);
    EXPECT_EQ(misc->freeZombieOfferWorld, 0);
    EXPECT_TRUE(misc->bundleSaleHighlighted);
    EXPECT_FALSE(isJavaStored("kfkjbnn44gfkj"));
    // Crosses the minute in two steps: after 59 seconds the frames write nothing, and at 61
    // seconds the next frame counts one minute and saves the group, which leaves 1 under gkmnff6.
    stepFrames(1);
    advanceClock(59);
    stepFrames(2);
    EXPECT_FALSE(isJavaStored("kfkjbnn44gfkj"));
    advanceClock(2);
    stepFrames(1);
    ValueMap savedMisc;
    ASSERT_TRUE(javaStored("kfkjbnn44gfkj", savedMisc));
    EXPECT_EQ(savedMisc.at("gkmnff6"), Value(1));
    EXPECT_EQ(savedMisc.at("gkmnff2"), Value("gndjguue0"));
}

TEST_F(GameDataTest, SharedDataIsOneObjectThatStartsOnce) {
    // Start-up logs the missing file-store address, so a single log entry after two calls shows
    // that the second call did not start the data again.
    auto first = data();
    auto second = data();
    EXPECT_EQ(first.get(), second.get());
    // The misc group is loaded at start; nothing else is.
    EXPECT_EQ(log.count("no address is set for the static file store"), 1);
}

} // namespace
