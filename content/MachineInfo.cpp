/*
 * Answers what a machine makes, needs and costs from one fixed table of rows. A lookup builds a
 * new MachineInfo: it clamps the level, takes the batch size from a small step table, copies the
 * row and, unless told otherwise, adds the best matching world bonus from GameData. Costs, parts
 * and product ids come from static functions that need no such record. The list of single-product
 * machines steers the level limit, the cost and part indices and the product ids, so it has to
 * agree with the rows.
 */
#include "content/MachineInfo.h"

#include "app/Allocators.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "content/ZombieIds.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <string>

namespace {

// One bit per world, so a row can combine them: machine 29 has Beach, Snow and Swamp and may take
// its bonus from any of the three.
enum BonusWorlds : unsigned { Swamp = 1, Beach = 2, Snow = 4, City = 8, Lagoon = 16 };

// A zombie id and how many of them are needed; slots left out of a row are zero-filled by the
// language.
struct Slot {
    int zombie;
    int need;
};

// One machine's data: seconds is indexed by level, upgradeCosts by the level being left, and parts
// by that level minus one. Single-product machines stop at level 3, so their rows fill four times,
// three costs and two part lines, and the functions below do not index past those. The table's
// braces follow the field order, so a field has to be added in both places.
struct MachineRow {
    int id;
    int juice;
    Slot slots[3];
    int boss;
    int unlockLevel;
    int upgradeUnlockLevel;
    int seconds[6];
    unsigned bonusWorlds;
    int buildCost;
    int upgradeCosts[5];
    int parts[4][3]; // from level 1, 2, 3 and 4 on
};

// Production times for levels 0 to 5, shared by several machines. They are macros because an array
// member can't be initialised from a named array, only from a braced list.
#define SECONDS_A                                                                                                      \
    { 60, 90, 120, 150, 180, 210 }
#define SECONDS_B                                                                                                      \
    { 90, 120, 150, 180, 210, 240 }
#define SECONDS_C                                                                                                      \
    { 120, 150, 180, 210, 240, 270 }
// The two zeros stand for levels 4 and 5, which single-product machines do not have; a machine
// with five upgrade levels must not use this list or SECONDS_F.
#define SECONDS_D                                                                                                      \
    { 2400, 3000, 3600, 4800, 0, 0 }
#define SECONDS_E                                                                                                      \
    { 240, 270, 300, 330, 360, 390 }
#define SECONDS_F                                                                                                      \
    { 3600, 4200, 4800, 5400, 0, 0 }
#define SECONDS_G                                                                                                      \
    { 600, 660, 720, 780, 840, 900 }

// Row 0 is machine 1, also the row of every id without one of its own.
const MachineRow kMachineRows[] = {
    {1,
     1,
     {{101, 3}},
     126,
     1,
     5,
     SECONDS_A,
     Swamp,
     10,
     {20, 300, 1000, 9000, 20000},
     {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 1}}},
    {2,
     2,
     {{102, 3}},
     126,
     4,
     6,
     SECONDS_B,
     Swamp,
     200,
     {300, 1000, 3000, 12000, 25000},
     {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 1}}},
    {3,
     3,
     {{103, 2}},
     126,
     7,
     8,
     SECONDS_C,
     Swamp,
     400,
     {500, 2000, 5000, 15000, 30000},
     {{1, 0, 0}, {2, 1, 0}, {2, 2, 0}, {3, 2, 2}}},
    {4, 6, {{101, 2}, {103, 2}}, 126, 10, 11, SECONDS_D, Swamp, 700, {2500, 10000, 35000}, {{2, 2, 0}, {3, 2, 2}}},
    {5,
     4,
     {{104, 2}},
     126,
     12,
     13,
     SECONDS_E,
     Swamp,
     1500,
     {2000, 5000, 9000, 18000, 40000},
     {{1, 0, 0}, {2, 2, 0}, {3, 2, 0}, {3, 2, 2}}},
    {6, 7, {{102, 2}, {104, 2}}, 126, 14, 15, SECONDS_F, Swamp, 2000, {3000, 12000, 45000}, {{3, 2, 0}, {3, 2, 2}}},
    {7,
     5,
     {{105, 1}},
     126,
     16,
     17,
     SECONDS_G,
     Swamp,
     4000,
     {4000, 9000, 16000, 24000, 50000},
     {{1, 0, 0}, {3, 2, 0}, {3, 2, 1}, {4, 3, 2}}},
    {8,
     8,
     {{106, 3}},
     127,
     18,
     20,
     SECONDS_A,
     Beach,
     4000,
     {4000, 8000, 18000, 30000, 60000},
     {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 1, 1}}},
    {9,
     9,
     {{107, 3}},
     127,
     19,
     21,
     SECONDS_B,
     Beach,
     4000,
     {5000, 10000, 20000, 35000, 70000},
     {{0, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}}},
    {10,
     10,
     {{108, 3}},
     127,
     22,
     23,
     SECONDS_C,
     Beach,
     6000,
     {5000, 14000, 24000, 40000, 80000},
     {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {3, 2, 2}}},
    {11, 11, {{106, 2}, {108, 2}}, 127, 24, 25, SECONDS_D, Beach, 7000, {7000, 25000, 90000}, {{2, 2, 0}, {3, 2, 2}}},
    {12,
     12,
     {{109, 2}},
     127,
     26,
     27,
     SECONDS_E,
     Beach,
     8000,
     {8000, 15000, 25000, 45000, 100000},
     {{0, 0, 0}, {2, 2, 0}, {3, 2, 0}, {3, 2, 2}}},
    {13, 13, {{107, 2}, {109, 2}}, 127, 28, 29, SECONDS_F, Beach, 9000, {9000, 40000, 120000}, {{2, 2, 1}, {3, 2, 2}}},
    {14,
     14,
     {{110, 1}},
     127,
     30,
     31,
     SECONDS_G,
     Beach,
     10000,
     {10000, 25000, 35000, 55000, 150000},
     {{2, 0, 0}, {3, 2, 0}, {3, 2, 1}, {4, 3, 2}}},
    {15,
     15,
     {{111, 4}},
     128,
     32,
     34,
     SECONDS_A,
     Snow,
     10000,
     {10000, 20000, 30000, 50000, 120000},
     {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 1}}},
    {16,
     16,
     {{112, 3}},
     128,
     36,
     37,
     SECONDS_C,
     Snow,
     20000,
     {20000, 30000, 50000, 80000, 180000},
     {{0, 0, 0}, {2, 1, 0}, {2, 2, 0}, {3, 2, 1}}},
    {17,
     17,
     {{113, 3}},
     128,
     33,
     35,
     SECONDS_B,
     Snow,
     15000,
     {15000, 25000, 40000, 65000, 150000},
     {{0, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}}},
    {18, 18, {{111, 2}, {113, 2}}, 128, 38, 39, SECONDS_D, Snow, 20000, {25000, 80000, 200000}, {{2, 2, 0}, {3, 2, 2}}},
    {19,
     19,
     {{114, 2}},
     128,
     40,
     41,
     SECONDS_E,
     Snow,
     25000,
     {30000, 40000, 60000, 100000, 250000},
     {{2, 1, 0}, {2, 2, 0}, {3, 2, 0}, {3, 2, 2}}},
    {20,
     20,
     {{112, 2}, {114, 2}},
     128,
     42,
     43,
     SECONDS_F,
     Snow,
     25000,
     {35000, 100000, 300000},
     {{2, 2, 1}, {3, 2, 2}}},
    {21,
     21,
     {{115, 1}},
     128,
     44,
     45,
     SECONDS_G,
     Snow,
     30000,
     {40000, 50000, 80000, 150000, 350000},
     {{2, 0, 0}, {3, 2, 0}, {3, 2, 1}, {4, 3, 2}}},
    {22,
     22,
     {{116, 4}},
     129,
     46,
     50,
     SECONDS_A,
     City,
     25000,
     {25000, 50000, 70000, 120000, 200000},
     {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 1}}},
    {23,
     23,
     {{117, 3}},
     129,
     48,
     51,
     SECONDS_B,
     City,
     30000,
     {30000, 60000, 80000, 140000, 250000},
     {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}}},
    {24,
     24,
     {{118, 3}},
     129,
     52,
     53,
     SECONDS_C,
     City,
     35000,
     {35000, 70000, 90000, 160000, 280000},
     {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {3, 2, 1}}},
    {25,
     25,
     {{116, 2}, {118, 2}},
     129,
     54,
     55,
     SECONDS_D,
     City,
     40000,
     {40000, 120000, 300000},
     {{2, 2, 0}, {3, 2, 2}}},
    {26,
     26,
     {{119, 2}},
     129,
     56,
     57,
     SECONDS_E,
     City,
     40000,
     {40000, 80000, 120000, 200000, 350000},
     {{2, 1, 0}, {2, 2, 0}, {3, 2, 0}, {3, 2, 2}}},
    {27,
     27,
     {{117, 2}, {119, 2}},
     129,
     58,
     59,
     SECONDS_F,
     City,
     40000,
     {40000, 160000, 400000},
     {{2, 2, 1}, {3, 2, 2}}},
    {28,
     28,
     {{120, 1}},
     129,
     60,
     61,
     SECONDS_G,
     City,
     40000,
     {40000, 100000, 140000, 250000, 400000},
     {{2, 0, 0}, {3, 2, 0}, {3, 2, 1}, {4, 3, 2}}},
    {29,
     29,
     {{108, 3}, {113, 3}, {103, 3}},
     126,
     62,
     63,
     SECONDS_F,
     Beach | Snow | Swamp,
     50000,
     {50000, 200000, 400000},
     {{2, 2, 1}, {3, 2, 2}}},
    {30,
     30,
     {{105, 2}, {110, 2}},
     126,
     64,
     65,
     SECONDS_F,
     Swamp | Beach,
     50000,
     {50000, 400000, 800000},
     {{2, 2, 1}, {3, 2, 2}}},
    {31,
     31,
     {{120, 2}, {115, 2}},
     129,
     66,
     67,
     SECONDS_F,
     City | Snow,
     50000,
     {50000, 400000, 800000},
     {{2, 2, 1}, {3, 2, 2}}},
    {32,
     32,
     {{121, 4}},
     130,
     68,
     71,
     SECONDS_A,
     Lagoon,
     40000,
     {40000, 120000, 150000, 250000, 500000},
     {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 1}}},
    {33,
     33,
     {{122, 3}},
     130,
     70,
     72,
     SECONDS_B,
     Lagoon,
     45000,
     {45000, 120000, 150000, 250000, 500000},
     {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}}},
    {34,
     34,
     {{123, 3}},
     130,
     73,
     74,
     SECONDS_C,
     Lagoon,
     50000,
     {50000, 140000, 180000, 300000, 500000},
     {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {3, 2, 1}}},
    {35,
     35,
     {{121, 2}, {123, 2}},
     130,
     75,
     76,
     SECONDS_D,
     Lagoon,
     50000,
     {50000, 150000, 500000},
     {{2, 2, 0}, {3, 2, 2}}},
    {36,
     36,
     {{124, 2}},
     130,
     77,
     78,
     SECONDS_E,
     Lagoon,
     55000,
     {55000, 150000, 200000, 350000, 550000},
     {{2, 1, 0}, {2, 2, 0}, {3, 2, 0}, {3, 2, 2}}},
    {37,
     37,
     {{122, 2}, {124, 2}},
     130,
     79,
     80,
     SECONDS_F,
     Lagoon,
     60000,
     {60000, 220000, 600000},
     {{2, 2, 1}, {3, 2, 2}}},
    {38,
     38,
     {{125, 1}},
     130,
     81,
     82,
     SECONDS_G,
     Lagoon,
     60000,
     {60000, 175000, 225000, 400000, 600000},
     {{2, 0, 0}, {3, 2, 0}, {3, 2, 1}, {4, 3, 2}}},
    {40,
     1,
     {{101, 1}},
     0,
     83,
     0,
     {240, 240, 240, 240, 240, 240},
     Swamp,
     10,
     {20, 300, 1000, 9000, 20000},
     {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 1}}},
};

const MachineRow& machineRow(MachineIds id) {
    // The index is the id minus one, which holds only while the rows stay in order without gaps up
    // to 38. Id 40 follows directly at index 38.
    if (id >= 1 && id <= 38) return kMachineRows[id - 1];
    if (id == MachineIdLate) return kMachineRows[38];
    return kMachineRows[0];
}

// These are the machines whose rows fill more than one zombie slot. They have one product and
// three upgrade levels, where the others have three products and five levels. Taking an id off
// this list would make the code read times, costs and part lines that its row leaves at zero.
bool isSingleProduct(MachineIds id) {
    switch (int(id)) {
    case 4:
    case 6:
    case 11:
    case 13:
    case 18:
    case 20:
    case 25:
    case 27:
    case 29:
    case 30:
    case 31:
    case 35:
    case 37:
        return true;
    default:
        return false;
    }
}

} // namespace

int MachinePartsInfo::partCountWithMachinePartsId(MachinePartIds id) const {
    switch (id) {
    case MachinePart1:
        return part1Count;
    case MachinePart2:
        return part2Count;
    case MachinePart3:
        return part3Count;
    default:
        return 0;
    }
}

void MachinePartsInfo::addPartsWithPartId(MachinePartIds id, int amount) {
    // Zero and negative amounts are ignored, so adding can't be used to take parts away; an
    // unknown kind changes nothing.
    if (amount <= 0) return;
    switch (id) {
    case MachinePart1:
        part1Count += amount;
        break;
    case MachinePart2:
        part2Count += amount;
        break;
    case MachinePart3:
        part3Count += amount;
        break;
    default:
        break;
    }
}

// The subtraction has no floor: taking 3 from 2 leaves -1, so the caller has to make sure enough
// parts are there.
void MachinePartsInfo::removePartsWithPartId(MachinePartIds id, int amount) {
    if (amount <= 0) return;
    switch (id) {
    case MachinePart1:
        part1Count -= amount;
        break;
    case MachinePart2:
        part2Count -= amount;
        break;
    case MachinePart3:
        part3Count -= amount;
        break;
    default:
        break;
    }
}

// The shorter overloads end in the four-argument one; this form describes level 0 with the world
// bonus included.
std::shared_ptr<MachineInfo> MachineInfo::infoWithMachineId(MachineIds id) {
    return infoWithMachineId(id, 0, 0, false);
}

std::shared_ptr<MachineInfo> MachineInfo::infoWithMachineId(MachineIds id, int level, int unused) {
    return infoWithMachineId(id, level, unused, false);
}

std::shared_ptr<MachineInfo> MachineInfo::infoWithMachineId(MachineIds id, int level, int unused, bool withoutBonus) {
    auto info = gn_managed_allocator<MachineInfo>::alloc();
    info->initWithMachineId(id, level, unused, withoutBonus);
    return info;
}

void MachineInfo::initWithMachineId(MachineIds id, int level, int, bool withoutBonus) {
    // The id is kept as asked for even when the data comes from machine 1's row: id 39 gives
    // machineId 39 with the name Machine1.
    machineId = id;
    name = "Undefined";
    titleSpriteName = "product_1_title_graphics.png";
    isSingleProductMachine = isSingleProduct(id);
    maxUpgradeLevel = isSingleProductMachine ? 3 : 5;
    // Needs maxUpgradeLevel set first. Clamping keeps level inside the step tables and the filled
    // part of row.seconds: level 5 on machine 4 becomes 3 and reads 60 products and 4800 seconds.
    level = std::clamp(level, 0, maxUpgradeLevel);

    // Products per batch, then upgradeStep, by level. With several products, levels 1 and 2 share
    // a step, as do 3 and 4, so going from 1 to 2 leaves the base batch at 20 and changes the
    // product id and the time instead.
    static const int kSeveral[6][2] = {{10, 1}, {20, 2}, {20, 2}, {40, 3}, {40, 3}, {60, 4}};
    static const int kSingle[4][2] = {{10, 1}, {20, 2}, {40, 3}, {60, 4}};
    const int* step = isSingleProductMachine ? kSingle[level] : kSeveral[level];
    productsPerBatch = step[0];
    upgradeStep = step[1];

    // Machine 40 keeps this product type, along with the name and title sprite set above, because
    // the block below skips it; the other values here are replaced from the row.
    productType = ProductTypeFirst;
    productionSeconds = 240;
    juiceType = JuiceTypeFirst;
    slotZombieIds[0] = ZombieIdFirst, slotZombieIds[1] = slotZombieIds[2] = ZombieIdNone;
    neededZombies[0] = 1, neededZombies[1] = neededZombies[2] = 0;
    bossZombieId = ZombieIdNone;
    unlockLevel = upgradeUnlockLevel = 0;

    const MachineRow& row = machineRow(id);
    if (row.id != MachineIdLate) {
        name = "Machine" + std::to_string(row.id);
        titleSpriteName = "product_" + std::to_string(row.id) + "_title_graphics.png";
        // Product types run in tens from 100: machine 3 gets 120 and machine 38 gets 470.
        productType = ProductTypes(100 + 10 * (row.id - 1));
    }
    juiceType = JuiceTypes(row.juice);
    for (int i = 0; i < 3; ++i) {
        slotZombieIds[i] = ZombieIds(row.slots[i].zombie);
        neededZombies[i] = row.slots[i].need;
    }
    bossZombieId = ZombieIds(row.boss);
    unlockLevel = row.unlockLevel;
    upgradeUnlockLevel = row.upgradeUnlockLevel;
    productionSeconds = row.seconds[level];

    // Skipping the bonus also skips GameData, so such a record depends on id and level alone.
    if (!withoutBonus) {
        auto data = GameData::sharedData();
        // The largest matching bonus is added, not the sum: machine 29 with 2 for Swamp, 5 for
        // Beach and 3 for Snow gets 5 more per batch. Starting at 0 keeps a negative value from
        // shrinking the batch.
        int bonus = 0;
        if (row.bonusWorlds & Swamp) bonus = std::max(bonus, data->statIncreaseProductCountSwamp());
        if (row.bonusWorlds & Beach) bonus = std::max(bonus, data->statIncreaseProductCountBeach());
        if (row.bonusWorlds & Snow) bonus = std::max(bonus, data->statIncreaseProductCountSnow());
        if (row.bonusWorlds & City) bonus = std::max(bonus, data->statIncreaseProductCountCity());
        if (row.bonusWorlds & Lagoon) bonus = std::max(bonus, data->statIncreaseProductCountLagoon());
        productsPerBatch += bonus;
    }
}

// Machines 3 to 38 each have a block of ids at 100 x (id + 3): machine 4 gives 701, and machine 3
// at product level 4 gives 603. Levels up to 1, 2 to 3, and above pick the first, second and third
// product; a single-product machine ignores the level.
ProductIds MachineInfo::productIdWithMachineId(MachineIds id, int productLevel) {
    if (isSingleProduct(id)) return ProductIds(100 * (id + 3) + 1);
    int index = productLevel <= 1 ? 0 : productLevel <= 3 ? 1 : 2;
    // The general formula would give machine 2 the ids 501 to 503, overlapping machine 1's 500 to
    // 502, so it has its own range from 551.
    if (id == 2) return ProductIds(551 + index);
    if (id < 3 || id > 38) return ProductIds(500 + index);
    return ProductIds(100 * (id + 3) + 1 + index);
}

// The id and both numbers are ignored; the slow flag alone decides.
float MachineInfo::pumpingSpeedWithId(MachineIds, int, int, bool slow) {
    return slow ? 0.3f : 1.0f;
}

int MachineInfo::buildCostWithId(MachineIds id) {
    return machineRow(id).buildCost;
}

// currentLevel is the level being left, so machine 3 at level 2 pays 5000 to reach level 3. A
// level outside the range gets the last price and not an error: machine 4 at its top level 3 still
// returns 35000, so the caller must check maxUpgradeLevel.
int MachineInfo::upgradeCostWithId(MachineIds id, int currentLevel) {
    const MachineRow& row = machineRow(id);
    if (isSingleProduct(id))
        return currentLevel == 0 ? row.upgradeCosts[0] : currentLevel == 1 ? row.upgradeCosts[1] : row.upgradeCosts[2];
    return currentLevel >= 0 && currentLevel <= 3 ? row.upgradeCosts[currentLevel] : row.upgradeCosts[4];
}

std::shared_ptr<MachinePartsInfo> MachineInfo::partsNeededForUpgradeWithId(MachineIds id, int currentLevel) {
    auto parts = gn_managed_allocator<MachinePartsInfo>::alloc();
    // Leaving level 0 takes no parts, so no counts are filled in.
    if (currentLevel <= 0) return parts;
    // Machines 1, 39 and 40 share machine 1's row; every other id outside 2..38 does too.
    const MachineRow& row = (id >= 2 && id <= 38) ? kMachineRows[id - 1] : kMachineRows[0];
    // Index of the last part line the machine has; higher levels stay on it. Machine 4 reads 2, 2,
    // 0 at level 1 and 3, 2, 2 from level 2 on, while machine 5 at level 3 reads 3, 2, 0.
    int lastRow = isSingleProduct(id) ? 1 : 3;
    const int* counts = row.parts[std::min(currentLevel - 1, lastRow)];
    parts->part1Count = counts[0];
    parts->part2Count = counts[1];
    parts->part3Count = counts[2];
    return parts;
}

MachineIds MachineInfo::machineIdWithProductType(ProductTypes type) {
    // The first record with the type decides, whether or not the machine is bought. The
    // MachineIdNone of a failed search reads as machine 1 in the lookups above, so callers have to
    // test for it.
    for (const auto& record : GameData::sharedData()->machineDataArray()) {
        if (record->productType == type) return MachineIds(record->machineId);
    }
    return MachineIdNone;
}

void MachineInfo::printPriceListForMachine(MachineIds id) {
    auto first = infoWithMachineId(id);
    for (int level = 0; level <= first->maxUpgradeLevel; ++level) {
        auto current = infoWithMachineId(id, level, 0);
        auto next = infoWithMachineId(id, level + 1, 0);
        (void)productIdWithMachineId(id, level);
        (void)productIdWithMachineId(id, level + 1);
        (void)current;
        (void)next;
    }
}
