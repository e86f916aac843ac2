/*
 * Feeds the loading code stored groups that are broken, of the wrong kind, out of range or dated
 * in the future, and checks what the game makes of them. Each test writes its data first, as a
 * file for the general group and on the Java side for the others, then restarts so that the next
 * access has to load it. The expected results form a ladder: an unreadable text gives a whole
 * new-game group, a wrong field gives that field's default, a number out of range is clamped, and
 * an unknown id is dropped. Some tests also read the stored form back, to see whether loading
 * repaired it.
 */
#include "content/ItemsInfo.h"
#include "engine/io/Files.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "platform/JNIDevice.h"
#include "platform/PropertyListText.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/GameDataFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Texts the Java side may hand back after a crash or a bad write: each loads as a new game's group.
TEST_F(GameDataTest, UnreadableStoredTextsGiveTheNewGameGroups) {
    // The values differ from a new game's on purpose. If the readable half of the truncated text
    // were used, gkmnff6 could show up as 5 minutes played instead of 0.
    const std::string whole = gn::propertyListText(
        {{"jgeuufjbn1", Value(999)}, {"gkmnff6", Value(5)}, {"grgbdsserefs", Value(ValueVector{Value(1)})}});
    const std::string damaged[] = {
        whole.substr(0, whole.size() / 2), // truncated
        "", "not a property list",
        "<plist><array><integer>1</integer></array></plist>", // no dictionary
    };
    for (const std::string& text : damaged) {
        // The same text goes under the misc, equipment, accessory and tutorial groups and the one
        // of machine 2.
        for (const char* key : {"kfkjbnn44gfkj", "grgbdsserefs", "gdmmbdyrjfk", "gkdmmbb36ddk", "x_jmbuenmbjjv"})
            storeTextOnJavaSide(key, text);
        restart();
        auto game = data();
        EXPECT_EQ(game->getMiscData()->minutesPlayed, 0);
        // A new game starts with 10, while the field-by-field test below, which has a readable
        // group, expects 0.
        EXPECT_EQ(game->getMiscData()->armorShotCount, 10) << "new-game value, not the absent-key one";
        EXPECT_EQ(game->getEquipmentData().size(), 14u);
        EXPECT_EQ(game->numberOfBoughtAccessories(), 0);
        EXPECT_TRUE(game->completedTutorials()->empty());
        EXPECT_FALSE(game->machineDataWithIdNumber(MachineIds(2))->isBought);
        // The game goes on: a minute is counted and saved.
        stepFrames(1);
        // 61 seconds pass exactly one minute mark, so the count must be 1 and not 2.
        advanceClock(61);
        stepFrames(1);
        EXPECT_EQ(game->getMiscData()->minutesPlayed, 1);
    }
}

// Wrong kinds take the field's default one by one; readable neighbours keep their values.
TEST_F(GameDataTest, WronglyTypedKeysFallBackFieldByField) {
    // The general group is the one kept as a file, so it is written there and not on the Java
    // side. Bad and good entries are mixed: the real 1.5 must give the default cash of 50, while
    // the 77 beside it survives.
    storeFile("dkkkvdnhgjtd", {
                                  {"jgeuufjbn1", Value(1.5)},          // real: not an int
                                  {"jgeuufjbn2", Value(77)},           // kept
                                  {"gndjeud5", Value("abc")},          // text without LONG
                                  {"gndjeud2", Value(5)},              // a 64-bit field needs text
                                  {"gndjeud3", Value("LONG")},         // no digits
                                  {"gndjeud36", Value(12)},            // a time needs a double
                                  {"gndjeud49", Value("true")},        // text is no bool
                                  {"gndjeud63", Value(ValueVector{})}, // array is no map
                                  {"gndjeud57", Value(3)},             // greater than 0: caught
                              });
    storeOnJavaSide("kfkjbnn44gfkj", {
                                         {"gkmnff1", Value("gndjguue13")}, // not accepted when reading
                                         {"gkmnff2", Value(4)},            // an id travels as save-id text
                                         {"gkmnff5", Value("hdjvnngj16")}, // no accessory has it
                                         {"gkmnff6", Value(30)},
                                         {"gkmnff14", Value(1.7)},
                                         {"gkmnff15", Value(-0.2)},
                                         {"gkmnff19", Value(0)},
                                         {"gkmnff21", Value("x")},
                                         {"gkmnff7", Value(ValueMap{})},
                                     });
    // Of the five entries only the first and the last are kept. Both name the net gun, and the
    // last has a text for its stock, which is read as 0.
    storeOnJavaSide(
        "grgbdsserefs",
        {{"grgbdsserefs", Value(ValueVector{
                              Value(ValueMap{{"mffnbf1", Value("gndjguue3")}, {"mffnbf4", Value(1)}}),
                              Value(ValueMap{{"mffnbf1", Value(3)}, {"mffnbf4", Value(true)}}),            // dropped
                              Value(ValueMap{{"mffnbf1", Value("gndjguue14")}, {"mffnbf4", Value(true)}}), // dropped
                              Value("not a map"),
                              Value(ValueMap{{"mffnbf1", Value("gndjguue3")}, {"mffnbf2", Value("seven")}}),
                          })}});
    // The entries are out of order and use save ids, whose numbers do not match the accessory ids.
    // One has a number where the save id text belongs.
    storeOnJavaSide("gdmmbdyrjfk",
                    {{"gdmmbdyrjfk", Value(ValueVector{
                                         Value(ValueMap{{"ndjejd1", Value("hdjvnngj2")}, {"ndjejd2", Value(1)}}),
                                         Value(ValueMap{{"ndjejd1", Value("hdjvnngj29")}, {"ndjejd2", Value(true)}}),
                                         Value(ValueMap{{"ndjejd1", Value(4)}, {"ndjejd2", Value(true)}}),
                                         Value(ValueMap{{"ndjejd1", Value("hdjvnngj1")}, {"ndjejd2", Value("yes")}}),
                                     })}});
    // The wrong kinds under hjdu1 and hjdu7 must not cost the machine its readable product level
    // of 2.
    storeOnJavaSide("x_jmbuenmbjjv", {{"hjdu1", Value("yes")}, {"hjdu2", Value(2)}, {"hjdu7", Value(5)}});
    storeOnJavaSide("x_bndeyfujdks", {{"hjdu1", Value(1)}});
    // Neither value is a plain true, yet both tutorials count as completed below: the key being
    // there is enough.
    storeOnJavaSide("gkdmmbb36ddk", {{"jjdibdsf3", Value(false)}, {"jjdibdsf9", Value(2)}});
    restart();
    auto game = data();

    auto general = game->getGeneralInfo();
    EXPECT_EQ(general->cashAmount, 50);
    EXPECT_EQ(general->premiumCurrencyAmount, 77);
    EXPECT_EQ(general->playerLevel, 1);
    EXPECT_EQ(general->cashEarnedTotal, 0);
    EXPECT_EQ(general->cashEarnedSinceLevelup, 0);
    // The integer under the time key is refused and the current time is used instead.
    EXPECT_EQ(general->droidSearchStart[0], kStartTime);
    EXPECT_TRUE(general->machinePartDropped);
    EXPECT_TRUE(general->moreGameRewards.empty());
    EXPECT_TRUE(general->bossCaught[0]);
    EXPECT_EQ(general->openedZombieCardAmount, 1);
    // With no version stored, the field takes the one the device reports.
    EXPECT_EQ(general->gameVersion, JNI::getVersionName());
    // Required keys were missing: the group was written again, now complete.
    ValueMap saved;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", saved));
    EXPECT_EQ(saved.at("gndjeud5"), Value(1));
    EXPECT_EQ(saved.at("gndjeud40"), Value(1));
    // The refused integer 5 was replaced by the default in the form a 64-bit field needs, digits
    // after the text LONG.
    EXPECT_EQ(saved.at("gndjeud2"), Value("LONG0"));

    auto misc = game->getMiscData();
    // The fallback depends on the field: 0 for the primary weapon and the accessory, -2 for the
    // secondary weapon.
    EXPECT_EQ(misc->selectedPrimaryWeaponId, 0);
    EXPECT_EQ(misc->selectedSecondaryWeaponId, -2);
    EXPECT_EQ(misc->selectedAccessoryId, 0);
    EXPECT_EQ(misc->minutesPlayed, 30);
    // The seconds agree with the stored minutes: 30 times 60 is 1800.
    EXPECT_EQ(misc->secondsPlayed, 1800);
    EXPECT_EQ(misc->armorShotCount, 0);
    EXPECT_EQ(misc->freeZombieOfferWorld, 6);
    // The offer position is held between 0 and 1, so 1.7 becomes 1 and -0.2 becomes 0.
    EXPECT_EQ(misc->freeZombieOfferX, 1.0f);
    EXPECT_EQ(misc->freeZombieOfferY, 0.0f);
    EXPECT_FALSE(misc->reservedFlag1);
    // The stored text is no bool, so the highlight falls back to on.
    EXPECT_TRUE(misc->bundleSaleHighlighted);
    EXPECT_TRUE(misc->sharedZombieCards.empty());

    // Two net-gun records (the stored order first), then every missing item in the default order.
    auto equipment = game->getEquipmentData();
    // A new game has 14 items. The two net-gun records stay, and the 13 items other than the net
    // gun are added, which makes 15.
    ASSERT_EQ(equipment.size(), 15u);
    EXPECT_EQ(equipment[0]->equipmentId, EquipmentIdNetGun);
    EXPECT_TRUE(equipment[0]->isOwned);
    // The record had no refill time, so the time of loading is taken.
    EXPECT_EQ(equipment[0]->refillStartTime, kStartTime);
    EXPECT_EQ(equipment[1]->equipmentId, EquipmentIdNetGun);
    EXPECT_EQ(equipment[1]->ammoCount, 0);
    EXPECT_EQ(equipment[2]->equipmentId, EquipmentIdHarpoon1);
    auto bossHarpoon = game->equipmentDataWithId(EquipmentIdBossHarpoon);
    EXPECT_FALSE(bossHarpoon->isOwned);

    auto accessories = game->getAccessoryData();
    // The missing accessories are filled in, so the list has its full length whatever was stored.
    ASSERT_EQ(accessories.size(), 29u);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(accessories[i]->accessoryId, i + 1) << "sorted by id";
    EXPECT_TRUE(accessories[0]->isOwned);  // "hdjvnngj29" with true
    EXPECT_TRUE(accessories[2]->isOwned);  // "hdjvnngj2" is accessory 3, owned by the integer 1
    EXPECT_FALSE(accessories[3]->isOwned); // the text "yes" is no bool
    // This save id belongs to no accessory. It gives the none id, just as the empty text does.
    EXPECT_EQ(game->accessoryIdWithIdString("hdjvnngj16"), AccessoryIdNone);
    EXPECT_EQ(game->accessoryIdWithIdString(""), AccessoryIdNone);

    // A machine with a text for "hjdu1" is not built and is written again complete.
    auto second = game->machineDataWithIdNumber(MachineIds(2));
    EXPECT_FALSE(second->isBought);
    EXPECT_EQ(second->productLevel, 2);
    EXPECT_TRUE(second->slotZombies[0].empty());
    ValueMap machine;
    ASSERT_TRUE(javaStored("x_jmbuenmbjjv", machine));
    // Only three keys were stored. All 13 are there after loading, with the unreadable slot entry
    // replaced by an empty list.
    EXPECT_EQ(machine.size(), 13u);
    EXPECT_EQ(machine.at("hjdu7"), Value(ValueVector{}));
    // Only "hjdu1" stored: built, the rest defaults.
    auto third = game->machineDataWithIdNumber(MachineIds(3));
    // The integer 1 is accepted as true, unlike the text on machine 2.
    EXPECT_TRUE(third->isBought);
    EXPECT_EQ(third->productionStartTime, kStartTime);
    ASSERT_TRUE(javaStored("x_bndeyfujdks", machine));
    EXPECT_EQ(machine.size(), 13u);

    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf3"));
    EXPECT_TRUE(game->isTutorialCompleted("jjdibdsf9"));
}

// A general group that lacks only a key marked as not required is not written again for it.
TEST_F(GameDataTest, OnlyMissingRequiredGeneralKeysCauseAResave) {
    // Loading the group for the first time also writes the new game's file, which then serves as
    // the complete sample.
    data()->getGeneralInfo();
    ValueMap complete;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", complete));

    ValueMap withoutCash = complete;
    // Cash and the consent flag are the two keys taken out here. Neither may cause a save on its
    // own.
    withoutCash.erase("jgeuufjbn1");
    withoutCash.erase("gdpropen");
    storeFile("dkkkvdnhgjtd", withoutCash);
    restart();
    // The default is used in memory even though the file still lacks the key.
    EXPECT_EQ(data()->getGeneralInfo()->cashAmount, 50);
    ValueMap stored;
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    EXPECT_EQ(stored.count("jgeuufjbn1"), 0u) << "not saved again";

    // Starts again from the complete group, so the level is the only key missing.
    ValueMap withoutLevel = complete;
    withoutLevel.erase("gndjeud5");
    storeFile("dkkkvdnhgjtd", withoutLevel);
    restart();
    EXPECT_EQ(data()->playerLevel(), 1);
    ASSERT_TRUE(fileStored("dkkkvdnhgjtd", stored));
    // The level is a required key, so loading must have written the group again with the default
    // of 1.
    EXPECT_EQ(stored.at("gndjeud5"), Value(1));
}

// Stored values outside their range never reach a table: levels and counts are clamped, unknown ids dropped.
TEST_F(GameDataTest, OutOfRangeValuesAreClampedOrDropped) {
    struct Case {
        int stored;
        int level;
    };
    // Levels run from 1 to 82. The cases take a value beyond each end, the upper limit itself, and
    // one in the middle that must come through unchanged.
    const Case levels[] = {{100, 82}, {82, 82}, {0, 1}, {-3, 1}, {40, 40}};
    for (const Case& c : levels) {
        GameData::resetSharedDataForTesting();
        // No earlier copy to take the level from.
        engine::Files::shared().remove(engine::Files::shared().writableFolder() + "dkkkvdnhgjtd.previous");
        // The two negative counts are stored along with each level and must load as 0.
        storeFile("dkkkvdnhgjtd", {{"gndjeud5", Value(c.stored)}, {"gndjeud52", Value(-4)}, {"gndjeud48", Value(-1)}});
        restart();
        EXPECT_EQ(data()->playerLevel(), c.level) << c.stored;
        EXPECT_EQ(data()->getGeneralInfo()->perfectHunts[0], 0);
        EXPECT_EQ(data()->getGeneralInfo()->levelsBeforeMachinePartDrop, 0);
    }

    auto table = ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun);
    // Stock and first level lie below zero and must become 0. The 99 lies above the second level's
    // maximum and must become the table's upgrade2Max.
    storeOnJavaSide("grgbdsserefs", {{"grgbdsserefs", Value(ValueVector{Value(ValueMap{
                                                          {"mffnbf1", Value("gndjguue3")},
                                                          {"mffnbf2", Value(-8)},
                                                          {"mffnbf5", Value(-5)},
                                                          {"mffnbf6", Value(99)},
                                                      })})}});
    // The product level has no fixed limit in the test. It is asked from the machine table, and
    // the stored 9 must come down to it.
    const int singleProduct = MachineInfo::infoWithMachineId(MachineIds(4), 0, 0, true)->maxUpgradeLevel;
    // Only known zombie ids may reach the slots. The first list keeps 101 alone, and the second
    // reads 102 from its LONG text and drops the bool. The third keeps 126 and 136 but not 137.
    storeOnJavaSide("x_jfwuaakfmbu", {{"hjdu1", Value(true)},
                                      {"hjdu2", Value(9)},
                                      {"hjdu3", Value(4)},
                                      {"hjdu7", Value(ValueVector{Value(101), Value(0), Value(131), Value(99999)})},
                                      {"hjdu9", Value(ValueVector{Value("LONG102"), Value(true)})},
                                      {"hjdu14", Value(ValueVector{Value(126), Value(136), Value(137)})}});
    storeOnJavaSide("x_ikfmdyrhaqw", {{"hjdu2", Value(-2)}, {"hjdu12", Value(-1)}});
    // Both save ids are unknown, so the primary weapon and the ship must both fall back to 0.
    storeOnJavaSide("kfkjbnn44gfkj", {{"gkmnff1", Value("gndjguue77")}, {"gkmnff11", Value("hdjvnngj99")}});
    restart();
    auto game = data();

    auto net = game->equipmentDataWithId(EquipmentIdNetGun);
    EXPECT_EQ(net->ammoCount, 0);
    EXPECT_EQ(net->generalLevel1, 0);
    EXPECT_EQ(net->generalLevel2, table->upgrade2Max);

    auto fourth = game->machineDataWithIdNumber(MachineIds(4));
    EXPECT_EQ(fourth->productLevel, singleProduct);
    EXPECT_EQ(fourth->speedLevel, 0);
    ASSERT_EQ(fourth->slotZombies[0].size(), 1u);
    EXPECT_EQ(fourth->slotZombies[0][0]->zombieId, 101);
    ASSERT_EQ(fourth->slotZombies[1].size(), 1u);
    EXPECT_EQ(fourth->slotZombies[1][0]->zombieId, 102);
    ASSERT_EQ(fourth->slotZombies[2].size(), 2u);
    // The order of the stored list is kept, so 136 is the second entry of this slot.
    EXPECT_EQ(fourth->slotZombies[2][1]->zombieId, 136);

    auto fifth = game->machineDataWithIdNumber(MachineIds(5));
    EXPECT_EQ(fifth->productLevel, 0);
    EXPECT_EQ(fifth->productsMade, 0);

    EXPECT_EQ(game->getMiscData()->selectedPrimaryWeaponId, 0);
    EXPECT_EQ(game->getMiscData()->selectedShipId, 0);
}

// A stored time later than now (the clock was set back since) is taken as now when read.
TEST_F(GameDataTest, TimeStampsInTheFutureArePulledBackToNow) {
    // One hour ahead of the test clock. Left as it is, such a time would make every elapsed time
    // negative until the clock caught up.
    const double hourLater = kStartTime + 3600;
    storeFile("dkkkvdnhgjtd",
              {{"gndjeud36", Value(hourLater)}, {"gndjeud38", Value(-5.0)}, {"gndjeud37", Value(-1.0)}});
    // Both times of machine 2 lie ahead, so neither can supply a valid start and the current time
    // is expected.
    storeOnJavaSide("x_jmbuenmbjjv", {{"hjdu5", Value(hourLater)}, {"hjdu11", Value(hourLater)}});
    // Both times of machine 3 lie in the past and differ, so the result tells which one is used:
    // it is the value under hjdu11, 20 seconds ago.
    storeOnJavaSide("x_bndeyfujdks", {{"hjdu5", Value(kStartTime - 10)}, {"hjdu11", Value(kStartTime - 20)}});
    storeOnJavaSide("grgbdsserefs", {{"grgbdsserefs", Value(ValueVector{Value(ValueMap{
                                                          {"mffnbf1", Value("gndjguue4")},
                                                          {"mffnbf3", Value(hourLater)},
                                                      })})}});
    // The cast to an integer matters. Converting the double to text directly would add a decimal
    // point and zeros after the digits.
    storeOnJavaSide("kfkjbnn44gfkj", {{"gkmnff23", Value("LONG" + std::to_string(int64_t(hourLater)))}});
    restart();
    auto game = data();
    EXPECT_EQ(game->getGeneralInfo()->droidSearchStart[0], kStartTime);
    // A negative time is raised to 0 and not to the current time, and the negative banked seconds
    // become 0 as well.
    EXPECT_EQ(game->getGeneralInfo()->droidSearchStart[1], 0);
    EXPECT_EQ(game->getGeneralInfo()->droidBankedSeconds[0], 0);
    auto second = game->machineDataWithIdNumber(MachineIds(2));
    EXPECT_EQ(second->productionStartTime, kStartTime);
    auto third = game->machineDataWithIdNumber(MachineIds(3));
    EXPECT_EQ(third->productionStartTime, kStartTime - 20);
    EXPECT_EQ(game->equipmentDataWithId(EquipmentIdTranquilizer)->refillStartTime, kStartTime);
    EXPECT_EQ(game->getMiscData()->creationTime, int64_t(kStartTime));
}

} // namespace
