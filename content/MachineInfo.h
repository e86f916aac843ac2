#pragma once

#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "content/ZombieIds.h"

#include <memory>
#include <string>

// Counts of the three machine-part kinds.
class MachinePartsInfo {
public:
    int partCountWithMachinePartsId(MachinePartIds id) const;
    // Positive amounts only; no lower bound on the count.
    void addPartsWithPartId(MachinePartIds id, int amount);
    void removePartsWithPartId(MachinePartIds id, int amount);

    int part1Count = 0;
    int part2Count = 0;
    int part3Count = 0;
};

// Fixed record of one kiosk machine at one upgrade level.
class MachineInfo {
public:
    static std::shared_ptr<MachineInfo> infoWithMachineId(MachineIds id);
    static std::shared_ptr<MachineInfo> infoWithMachineId(MachineIds id, int level, int unused);
    // withoutBonus: leave out the player's accessory bonus on the products per run.
    static std::shared_ptr<MachineInfo> infoWithMachineId(MachineIds id, int level, int unused, bool withoutBonus);
    void initWithMachineId(MachineIds id, int level, int unused, bool withoutBonus);

    static ProductIds productIdWithMachineId(MachineIds id, int productLevel);
    static float pumpingSpeedWithId(MachineIds id, int, int, bool slow);
    static int buildCostWithId(MachineIds id);
    static int upgradeCostWithId(MachineIds id, int currentLevel);
    static std::shared_ptr<MachinePartsInfo> partsNeededForUpgradeWithId(MachineIds id, int currentLevel);
    // The machine among the player's records that makes this type; 0 when none does.
    static MachineIds machineIdWithProductType(ProductTypes type);
    static void printPriceListForMachine(MachineIds id);

    MachineIds machineId = MachineIdNone;
    bool isSingleProductMachine = false;
    ProductTypes productType = ProductTypeFirst;
    int productsPerBatch = 0;
    int productionSeconds = 0; // one whole run
    int upgradeStep = 0;       // 1 to 4
    JuiceTypes juiceType = JuiceTypeFirst;
    ZombieIds slotZombieIds[3] = {};
    int neededZombies[3] = {};
    ZombieIds bossZombieId = ZombieIdNone;
    int maxUpgradeLevel = 0;
    int unlockLevel = 0;
    int upgradeUnlockLevel = 0;
    std::string name;
    std::string titleSpriteName;
    float fixedFloat = 2.0f;
    int fixedInt1 = 10;
    int turboThreshold = 5; // seconds: the kiosk offers the boost only while more than this remain
    int secondMaxLevel = 0;
};
