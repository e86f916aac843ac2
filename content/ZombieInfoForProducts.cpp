/*
 * Turns a zombie id into its product record, player-facing name and unlock level, using fixed
 * tables and id ranges. The factory runs the node's own init before the id-based fill, which picks
 * either a computed boss record or a table row. Ids 102 to 125 are ordinary kinds, 126 to 130
 * bosses and 132 to 136 plutonium kinds. These ranges recur as literals in the functions below, so
 * a new kind means changing the tables and the range tests together.
 */
#include "content/ZombieInfoForProducts.h"

#include "app/Allocators.h"
#include "app/TextManager.h"

namespace {

// One ordinary kind; lower and upper become the stock thresholds of the record.
struct ProductZombieRow {
    int id;
    int actorTemplate;
    int world;
    int lower;
    int upper;
};

// The first row is also the row of every id without one of its own.
const ProductZombieRow kRows[] = {
    {101, 12, 0, 4, 6}, {102, 15, 0, 4, 6}, {103, 18, 0, 2, 4}, {104, 20, 0, 1, 3}, {105, 21, 0, 1, 1},
    {106, 22, 1, 4, 6}, {107, 23, 1, 4, 6}, {108, 24, 1, 2, 4}, {109, 25, 1, 1, 3}, {110, 26, 1, 1, 1},
    {111, 27, 2, 4, 6}, {112, 28, 2, 4, 6}, {113, 29, 2, 4, 6}, {114, 30, 2, 1, 3}, {115, 31, 2, 1, 1},
    {116, 32, 3, 4, 6}, {117, 33, 3, 4, 6}, {118, 34, 3, 4, 6}, {119, 35, 3, 1, 3}, {120, 36, 3, 1, 1},
    {121, 37, 4, 4, 6}, {122, 38, 4, 4, 6}, {123, 39, 4, 4, 6}, {124, 40, 4, 1, 3}, {125, 41, 4, 1, 1},
};

// Indexed by id - 102, so the order and the filler for 131 matter: 35 entries cover 102 to 136.
// Levels do not always rise with the id; 112 has 36 and 113 has 33.
const int kUnlockLevels[] = {
    4,  7,  12, 16, 18, 19, 22, 26, 30, 32, 36, 33, 40, 44, 46, 48, 52, 56, 60, 68, 70, 73, 77, 81, // 102..125
    20, 32, 46, 68, 82,                                                                             // bosses
    0,                                                                                              // 131
    10, 10, 10, 10, 10,                                                                             // plutonium
};

} // namespace

ZombieInfoForProducts::~ZombieInfoForProducts() = default;

std::shared_ptr<ZombieInfoForProducts> ZombieInfoForProducts::infoWithZombieId(ZombieIds id) {
    auto info = gn_vantic_allocator<ZombieInfoForProducts>::alloc();
    if (!info->init()) return {};
    info->initWithZombieId(id);
    return info;
}

void ZombieInfoForProducts::initWithZombieId(ZombieIds id) {
    zombieId = id;
    actorTemplate = ActorTemplates(12);
    spareNumber = 0;
    fixedNumber = 1000;
    machineIconFrame.clear();
    greyMachineIconFrame.clear();
    greenMachineIconFrame.clear();
    world = 6;
    lowerStockThreshold = 4;
    upperStockThreshold = 8;
    boss = false;

    // Bosses have no table row: everything follows from k, 1 to 5. Id 128 gives k 3, template 49,
    // world 2 and zombie_head_boss_3.png, which also serves for all three machine icons.
    if (id >= 126 && id <= 130) {
        const int k = id - 125;
        const std::string head = "zombie_head_boss_" + std::to_string(k);
        actorTemplate = ActorTemplates(46 + k);
        world = k - 1;
        lowerStockThreshold = upperStockThreshold = 1;
        boss = true;
        headFrame = head + ".png";
        greyHeadFrame = head + "_grey.png";
        machineIconFrame = greyMachineIconFrame = greenMachineIconFrame = headFrame;
        return;
    }
    // The row index is id - 101, so id 113 reads kRows[12] and gets number 13 in its frame names.
    // Plutonium ids land on the first row and share its body and pictures, while zombieId keeps
    // the id that was passed in.
    const ProductZombieRow& row = (id >= 102 && id <= 125) ? kRows[id - 101] : kRows[0];
    const std::string number = std::to_string(row.id - 100);
    actorTemplate = ActorTemplates(row.actorTemplate);
    world = row.world;
    lowerStockThreshold = row.lower;
    upperStockThreshold = row.upper;
    headFrame = "zombie_head_" + number + ".png";
    greyHeadFrame = "zombie_head_" + number + "_grey.png";
    machineIconFrame = "zombie_icon_" + number + "_on_machine.png";
    greyMachineIconFrame = "zombie_icon_" + number + "_on_machine_grey.png";
    greenMachineIconFrame = "zombie_icon_" + number + "_on_machine_green.png";
}

int ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds id) {
    // The bounds must match the table's length, since the index below is not checked again.
    if (id < 102 || id > 136) return 0;
    return kUnlockLevels[id - 102];
}

std::string ZombieInfoForProducts::zombieNameWithId(ZombieIds id) {
    static const char* const kPlutonium[] = {"plutonium swamp", "plutonium beach", "plutonium snow", "plutonium city",
                                             "plutonium lagoon"};
    auto text = TextManager::sharedManager();
    if (id >= 102 && id <= 125) return text->localizedStringForKey("TEXT_ZOMBIE_NAME_" + std::to_string(id - 100));
    if (id >= 126 && id <= 130) return text->localizedStringForKey("TEXT_ZOMBIE_NAME_BOSS_" + std::to_string(id - 125));
    // Plutonium names are fixed texts that bypass the localised keys.
    if (id >= 132 && id <= 136) return kPlutonium[id - 132];
    return text->localizedStringForKey("TEXT_ZOMBIE_NAME_1");
}
