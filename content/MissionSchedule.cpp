/*
 * Turns a player level into its list of missions. Short lambdas wrap the MissionData factories and
 * hand each result to _append, and one switch case per level calls them in the order the missions
 * are to have. Levels 1 to 3 get one mission, 4 and 5 get two, and 6 to 81 get three; every other
 * level gets the single no-mission record. Targets come in three forms: a fixed number, a number
 * worked out from a machine while the list is built, or a ratio stored with a target of 0.
 */
#include "content/LevelProgressionInfo.h"

#include "content/MissionData.h"

// The missions of each player level, in mission-index order.
void LevelProgressionInfo::_appendScheduledMissions(int playerLevel) {
    // The factory searches the player's records for the machine behind the type, so those records
    // must be ready before the list is built.
    auto sell = [this](ProductTypes type, int count) {
        _append(MissionData::missionDataForSellCertainProductType(type, count));
    };
    // Here the second argument is a ratio, not a count: 2.0f ends up in _productTypeRatio and the
    // target count stays 0.
    auto sellRatio = [this](ProductTypes type, float ratio) {
        _append(MissionData::missionDataForSellCertainProductTypeWithRatio(type, ratio));
    };
    // Used for a single level, the last one with missions of its own; the other missions for any
    // product go through sellAnyRatio.
    auto sellAny = [this](int count) { _append(MissionData::missionDataForSellAnyProductsWithCount(count)); };
    auto sellAnyRatio = [this](float ratio) { _append(MissionData::missionDataForSellAnyProductsWithRatio(ratio)); };
    auto buyItem = [this](EquipmentIds id) { _append(MissionData::missionDataForBuyingItem(id)); };
    auto upgradeItem = [this](EquipmentIds id, int level, MissionUpgradeType line) {
        _append(MissionData::missionDataForBuyingItemUpgrade(id, level, line));
    };
    auto buyMachine = [this](MachineIds id) { _append(MissionData::missionDataForBuyingMachine(id)); };
    // Level means the machine level to reach. The schedule uses only 1 and 2, and a machine asked
    // for 2 has always been asked for 1 at an earlier player level.
    auto upgradeMachine = [this](MachineIds id, int level) {
        _append(MissionData::missionDataForBuyingMachineUpgrade(id, level));
    };
    auto buyAccessory = [this](AccessoryIds id) { _append(MissionData::missionDataForBuyingAccessory(id)); };
    auto ownDroids = [this](int count) { _append(MissionData::missionDataForBuyingDroidWithCount(count)); };

    // The order of calls in a case sets the mission order, so swapping two lines gives those
    // missions each other's index. Each case needs its break, or the next level's missions would
    // be added to the same list.
    switch (playerLevel) {
    case 1:
        sell(ProductTypes(100), 1);
        break;
    case 2:
        buyItem(EquipmentIds(15));
        break;
    case 3:
        // The count is worked out while the list is built and then stored as a plain number, so
        // later changes to the machine do not move this mission's target.
        sell(ProductTypes(100), productCountWithCurrentMachine(MachineIds(1)));
        break;
    case 4:
        buyMachine(MachineIds(2));
        // Item 0 has no buying mission anywhere in the schedule. Its upgrades alternate between
        // the lines: power 1 here, rope 1 at level 7, power 2 at 8, rope 2 at 11, power 3 at 13
        // and rope 3 at 14.
        upgradeItem(EquipmentIds(0), 1, MissionUpgradeType(0));
        break;
    case 5:
        upgradeMachine(MachineIds(1), 1);
        // Where a count comes from a machine, the type is 90 plus ten times the machine id: 110
        // goes with machine 2, and 220 with machine 13 at level 28. Change both numbers together,
        // or the target is taken from a machine that does not belong to the product.
        sell(ProductTypes(110), productCountWithMachineId(MachineIds(2), 0));
        break;
    case 6:
        sellAnyRatio(1.5f);
        upgradeMachine(MachineIds(2), 1);
        buyItem(EquipmentIds(4));
        break;
    case 7:
        // Machines 2 and 3 are the only ones with a buying mission. From machine 4 on, the
        // schedule goes straight to selling and upgrading.
        buyMachine(MachineIds(3));
        upgradeItem(EquipmentIds(0), 1, MissionUpgradeType(1));
        ownDroids(2);
        break;
    case 8:
        sell(ProductTypes(120), productCountWithMachineId(MachineIds(3), 0));
        upgradeMachine(MachineIds(3), 1);
        upgradeItem(EquipmentIds(0), 2, MissionUpgradeType(0));
        break;
    case 9:
        sellAnyRatio(1.5f);
        buyItem(EquipmentIds(5));
        // Second step for machine 1, whose first upgrade is asked for at level 5.
        upgradeMachine(MachineIds(1), 2);
        break;
    case 10:
        // First appearance of type 130, so a single sale is enough; level 11 then asks for a count
        // based on machine 4.
        sell(ProductTypes(130), 1);
        // Item 15 is bought at level 2. Both of its lines are raised to 1 here and to 2 at level
        // 12.
        upgradeItem(EquipmentIds(15), 1, MissionUpgradeType(0));
        upgradeItem(EquipmentIds(15), 1, MissionUpgradeType(1));
        break;
    case 11:
        sell(ProductTypes(130), productCountWithMachineId(MachineIds(4), 1));
        upgradeMachine(MachineIds(4), 1);
        upgradeItem(EquipmentIds(0), 2, MissionUpgradeType(1));
        break;
    case 12:
        sell(ProductTypes(140), productCountWithMachineId(MachineIds(5), 0));
        upgradeItem(EquipmentIds(15), 2, MissionUpgradeType(0));
        upgradeItem(EquipmentIds(15), 2, MissionUpgradeType(1));
        break;
    case 13:
        buyAccessory(AccessoryIds(4));
        upgradeMachine(MachineIds(5), 1);
        upgradeItem(EquipmentIds(0), 3, MissionUpgradeType(0));
        break;
    case 14:
        sellAnyRatio(2.0f);
        sell(ProductTypes(150), productCountWithMachineId(MachineIds(6), 0));
        upgradeItem(EquipmentIds(0), 3, MissionUpgradeType(1));
        break;
    case 15:
        sellAnyRatio(3.0f);
        upgradeMachine(MachineIds(6), 1);
        // Has to come before level 16, where the upgrades of item 1 begin; they run through level
        // 19, one line at a time.
        buyItem(EquipmentIds(1));
        break;
    case 16:
        sell(ProductTypes(160), productCountWithMachineId(MachineIds(7), 1));
        sellRatio(ProductTypes(140), 2.0f);
        upgradeItem(EquipmentIds(1), 1, MissionUpgradeType(0));
        break;
    case 17:
        sellAnyRatio(4.0f);
        upgradeMachine(MachineIds(7), 1);
        upgradeItem(EquipmentIds(1), 1, MissionUpgradeType(1));
        break;
    case 18:
        sell(ProductTypes(170), productCountWithMachineId(MachineIds(8), 1));
        sellRatio(ProductTypes(100), 1.0f);
        upgradeItem(EquipmentIds(1), 2, MissionUpgradeType(0));
        break;
    case 19:
        sell(ProductTypes(180), productCountWithMachineId(MachineIds(9), 1));
        sellRatio(ProductTypes(120), 2.0f);
        upgradeItem(EquipmentIds(1), 2, MissionUpgradeType(1));
        break;
    case 20:
        sellAnyRatio(4.0f);
        upgradeMachine(MachineIds(8), 1);
        buyItem(EquipmentIds(13));
        break;
    case 21:
        // Same product and machine as at level 19. Only the second argument differs, 4 instead of
        // 1, so any change in the target comes from that call.
        sell(ProductTypes(180), productCountWithMachineId(MachineIds(9), 4));
        sellRatio(ProductTypes(110), 2.0f);
        upgradeMachine(MachineIds(9), 1);
        break;
    case 22:
        // These two targets are written as plain numbers, so they stay at 30 and 60 whatever the
        // machine data says.
        sell(ProductTypes(190), 30);
        sell(ProductTypes(170), 60);
        upgradeMachine(MachineIds(8), 2);
        break;
    case 23:
        sellAnyRatio(4.0f);
        sellRatio(ProductTypes(160), 3.0f);
        upgradeMachine(MachineIds(10), 1);
        break;
    case 24:
        sellRatio(ProductTypes(150), 1.0f);
        sell(ProductTypes(200), productCountWithMachineId(MachineIds(11), 0));
        sellRatio(ProductTypes(190), 2.0f);
        break;
    case 25:
        sellAnyRatio(5.0f);
        upgradeMachine(MachineIds(9), 2);
        upgradeMachine(MachineIds(11), 1);
        break;
    case 26:
        sell(ProductTypes(210), productCountWithMachineId(MachineIds(12), 0));
        // Returns to machine 5 with 4 as the second argument, where level 12 passed 0.
        sell(ProductTypes(140), productCountWithMachineId(MachineIds(5), 4));
        upgradeMachine(MachineIds(10), 2);
        break;
    case 27:
        sellRatio(ProductTypes(180), 3.0f);
        sell(ProductTypes(210), productCountWithMachineId(MachineIds(12), 4));
        upgradeMachine(MachineIds(12), 1);
        break;
    case 28:
        sellAnyRatio(6.0f);
        sell(ProductTypes(220), productCountWithMachineId(MachineIds(13), 0));
        sellRatio(ProductTypes(130), 1.0f);
        break;
    case 29:
        sell(ProductTypes(190), 80);
        sell(ProductTypes(120), 120);
        upgradeMachine(MachineIds(13), 1);
        break;
    case 30:
        sellRatio(ProductTypes(160), 2.0f);
        sellRatio(ProductTypes(230), 2.0f);
        sellRatio(ProductTypes(150), 1.0f);
        break;
    case 31:
        sellAnyRatio(6.0f);
        upgradeMachine(MachineIds(12), 2);
        upgradeMachine(MachineIds(14), 1);
        break;
    case 32:
        buyAccessory(AccessoryIds(11));
        sellRatio(ProductTypes(240), 2.0f);
        sellRatio(ProductTypes(180), 1.0f);
        break;
    case 33:
        sellRatio(ProductTypes(260), 3.0f);
        sellRatio(ProductTypes(240), 3.0f);
        sellRatio(ProductTypes(170), 2.0f);
        break;
    case 34:
        sellAnyRatio(8.0f);
        upgradeMachine(MachineIds(15), 1);
        buyItem(EquipmentIds(7));
        break;
    case 35:
        sell(ProductTypes(260), 60);
        sellRatio(ProductTypes(140), 2.0f);
        // Machines are not upgraded strictly in id order: 17 comes here, while 16 waits until
        // level 37.
        upgradeMachine(MachineIds(17), 1);
        break;
    case 36:
        sellRatio(ProductTypes(250), 3.0f);
        sellRatio(ProductTypes(190), 1.0f);
        upgradeMachine(MachineIds(15), 2);
        break;
    case 37:
        sellAnyRatio(10.0f);
        sellRatio(ProductTypes(240), 3.0f);
        upgradeMachine(MachineIds(16), 1);
        break;
    case 38:
        sellRatio(ProductTypes(270), 1.0f);
        sellRatio(ProductTypes(220), 1.0f);
        sellRatio(ProductTypes(130), 1.0f);
        break;
    case 39:
        sellAnyRatio(10.0f);
        upgradeMachine(MachineIds(18), 1);
        upgradeMachine(MachineIds(17), 2);
        break;
    case 40:
        sellRatio(ProductTypes(280), 2.0f);
        sellRatio(ProductTypes(250), 2.0f);
        upgradeMachine(MachineIds(16), 2);
        break;
    case 41:
        // Type 100 comes back with a fixed 150, after a single sale at level 1, and again with 200
        // at level 63.
        sell(ProductTypes(100), 150);
        sell(ProductTypes(280), 40);
        upgradeMachine(MachineIds(19), 1);
        break;
    case 42:
        sellRatio(ProductTypes(290), 1.0f);
        sellRatio(ProductTypes(270), 1.0f);
        sellRatio(ProductTypes(150), 1.0f);
        break;
    case 43:
        sellAnyRatio(11.0f);
        sellRatio(ProductTypes(260), 4.0f);
        upgradeMachine(MachineIds(20), 1);
        break;
    case 44:
        sellRatio(ProductTypes(300), 2.0f);
        sellRatio(ProductTypes(250), 3.0f);
        sellRatio(ProductTypes(160), 2.0f);
        break;
    case 45:
        sellAnyRatio(11.0f);
        sell(ProductTypes(280), 60);
        upgradeMachine(MachineIds(21), 1);
        break;
    case 46:
        sellRatio(ProductTypes(310), 3.0f);
        sellRatio(ProductTypes(230), 2.0f);
        // The purchase must stay ahead of level 47, which asks for both lines of item 16 at level
        // 1.
        buyItem(EquipmentIds(16));
        break;
    case 47:
        // Bought one level before its first upgrades, which level 48 asks for on both lines.
        buyItem(EquipmentIds(2));
        upgradeItem(EquipmentIds(16), 1, MissionUpgradeType(0));
        upgradeItem(EquipmentIds(16), 1, MissionUpgradeType(1));
        break;
    case 48:
        sellRatio(ProductTypes(320), 4.0f);
        upgradeItem(EquipmentIds(2), 1, MissionUpgradeType(0));
        upgradeItem(EquipmentIds(2), 1, MissionUpgradeType(1));
        break;
    case 49:
        sellAnyRatio(11.0f);
        buyItem(EquipmentIds(14));
        // For item 2 the second line reaches level 2 first, and power follows at level 50; items 0
        // and 1 take power first.
        upgradeItem(EquipmentIds(2), 2, MissionUpgradeType(1));
        break;
    case 50:
        sell(ProductTypes(310), 80);
        upgradeMachine(MachineIds(22), 1);
        upgradeItem(EquipmentIds(2), 2, MissionUpgradeType(0));
        break;
    case 51:
        upgradeMachine(MachineIds(23), 1);
        upgradeItem(EquipmentIds(16), 2, MissionUpgradeType(0));
        upgradeItem(EquipmentIds(16), 2, MissionUpgradeType(1));
        break;
    case 52:
        sellRatio(ProductTypes(330), 2.0f);
        sellRatio(ProductTypes(140), 2.0f);
        sellRatio(ProductTypes(280), 2.0f);
        break;
    case 53:
        sell(ProductTypes(330), 80);
        sellRatio(ProductTypes(190), 3.0f);
        upgradeMachine(MachineIds(24), 1);
        break;
    case 54:
        sellRatio(ProductTypes(340), 1.0f);
        sellRatio(ProductTypes(320), 3.0f);
        sellRatio(ProductTypes(120), 3.0f);
        break;
    case 55:
        sell(ProductTypes(340), 40);
        sellRatio(ProductTypes(250), 3.0f);
        upgradeMachine(MachineIds(25), 1);
        break;
    case 56:
        sellAnyRatio(11.0f);
        sellRatio(ProductTypes(350), 2.0f);
        sellRatio(ProductTypes(210), 2.0f);
        break;
    case 57:
        sellRatio(ProductTypes(320), 3.0f);
        sellRatio(ProductTypes(150), 2.0f);
        upgradeMachine(MachineIds(26), 1);
        break;
    case 58:
        sellRatio(ProductTypes(360), 2.0f);
        sellRatio(ProductTypes(260), 3.0f);
        sellRatio(ProductTypes(180), 3.0f);
        break;
    case 59:
        sellRatio(ProductTypes(330), 3.0f);
        sellRatio(ProductTypes(300), 3.0f);
        upgradeMachine(MachineIds(27), 1);
        break;
    case 60:
        sellRatio(ProductTypes(370), 3.0f);
        sellRatio(ProductTypes(350), 3.0f);
        sellRatio(ProductTypes(160), 3.0f);
        break;
    case 61:
        sellAnyRatio(11.0f);
        sell(ProductTypes(370), 60);
        upgradeMachine(MachineIds(28), 1);
        break;
    case 62:
        sellRatio(ProductTypes(380), 1.0f);
        sellRatio(ProductTypes(230), 2.0f);
        sellRatio(ProductTypes(270), 1.0f);
        break;
    case 63:
        sell(ProductTypes(380), 40);
        sell(ProductTypes(100), 200);
        upgradeMachine(MachineIds(29), 1);
        break;
    case 64:
        sellRatio(ProductTypes(390), 1.0f);
        sellRatio(ProductTypes(280), 2.0f);
        sellRatio(ProductTypes(110), 4.0f);
        break;
    case 65:
        sellRatio(ProductTypes(370), 2.0f);
        sell(ProductTypes(170), 200);
        upgradeMachine(MachineIds(30), 1);
        break;
    case 66:
        sellRatio(ProductTypes(240), 3.0f);
        sellRatio(ProductTypes(400), 1.0f);
        sellRatio(ProductTypes(350), 2.0f);
        break;
    case 67:
        sellAnyRatio(11.0f);
        sellRatio(ProductTypes(120), 3.0f);
        upgradeMachine(MachineIds(31), 1);
        break;
    case 68:
        sellRatio(ProductTypes(410), 3.0f);
        sellRatio(ProductTypes(110), 2.0f);
        sellRatio(ProductTypes(120), 2.0f);
        break;
    case 69:
        // The ratio for any product drops here from 11 at level 67 to 5, then is 8 at levels 73
        // and 77. The values do not rise steadily, so do not sort or derive them from the level.
        sellAnyRatio(5.0f);
        sellRatio(ProductTypes(190), 2.0f);
        buyItem(EquipmentIds(8));
        break;
    case 70:
        sellRatio(ProductTypes(420), 4.0f);
        sellRatio(ProductTypes(310), 2.0f);
        sellRatio(ProductTypes(350), 2.0f);
        break;
    case 71:
        sell(ProductTypes(410), 80);
        sellRatio(ProductTypes(250), 3.0f);
        upgradeMachine(MachineIds(32), 1);
        break;
    case 72:
        sellRatio(ProductTypes(260), 2.0f);
        sellRatio(ProductTypes(180), 2.0f);
        upgradeMachine(MachineIds(33), 1);
        break;
    case 73:
        sellAnyRatio(8.0f);
        sellRatio(ProductTypes(430), 3.0f);
        sellRatio(ProductTypes(220), 1.0f);
        break;
    case 74:
        sell(ProductTypes(430), 80);
        sellRatio(ProductTypes(150), 1.0f);
        upgradeMachine(MachineIds(34), 1);
        break;
    case 75:
        sellRatio(ProductTypes(440), 1.0f);
        sellRatio(ProductTypes(420), 4.0f);
        sellRatio(ProductTypes(340), 1.0f);
        break;
    case 76:
        sell(ProductTypes(440), 40);
        sellRatio(ProductTypes(300), 2.0f);
        upgradeMachine(MachineIds(35), 1);
        break;
    case 77:
        sellAnyRatio(8.0f);
        sellRatio(ProductTypes(450), 3.0f);
        sellRatio(ProductTypes(430), 4.0f);
        break;
    case 78:
        sellRatio(ProductTypes(420), 3.0f);
        sellRatio(ProductTypes(170), 3.0f);
        upgradeMachine(MachineIds(36), 1);
        break;
    case 79:
        sellRatio(ProductTypes(460), 2.0f);
        sellRatio(ProductTypes(410), 4.0f);
        sellRatio(ProductTypes(130), 2.0f);
        break;
    case 80:
        sellRatio(ProductTypes(430), 4.0f);
        sellRatio(ProductTypes(390), 1.0f);
        // Last machine upgrade in the schedule; level 81 holds only sales.
        upgradeMachine(MachineIds(37), 1);
        break;
    case 81:
        // A fixed 3000 sales, so the record has a real target count and its _anyProductRatio is
        // not set.
        sellAny(3000);
        sellRatio(ProductTypes(470), 3.0f);
        sellRatio(ProductTypes(400), 1.0f);
        break;
    default:
        // Catches 0, negative numbers and anything from 82 up. The record has a target of 1 and no
        // title, so the list gets an entry even without a task. A new level needs its own case
        // above, or it ends here.
        _append(MissionData::missionDataForNoMission());
        break;
    }
}
