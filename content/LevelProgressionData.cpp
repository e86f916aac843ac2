/*
 * Turns a player level into the things it unlocks and the premium currency it pays. The codes sit
 * in a fixed table whose row order is the level order, so row 0 belongs to level 1. The factory
 * allocates and initialises the node first and fills it only when that succeeded. Filling wraps
 * the codes of one row in DataNode objects and keeps their order.
 */
#include "content/LevelProgressionData.h"

#include "app/Allocators.h"

#include <vector>

namespace {

// Unlock codes of player levels 1 to 82, in display order.
const std::vector<int> kUnlockCodes[] = {
    {16, 92},           // 1
    {12},               // 2
    {2},                // 3
    {17, 93},           // 4
    {54},               // 5
    {55, 10, 4},        // 6
    {18, 94},           // 7
    {56},               // 8
    {11},               // 9
    {19},               // 10
    {57},               // 11
    {20, 95},           // 12
    {58},               // 13
    {21},               // 14
    {59, 6, 5},         // 15
    {22, 96},           // 16
    {60},               // 17
    {23, 97},           // 18
    {24, 98},           // 19
    {61, 8, 117},       // 20
    {62},               // 21
    {25, 99},           // 22
    {63},               // 23
    {26},               // 24
    {64},               // 25
    {27, 100},          // 26
    {65},               // 27
    {28},               // 28
    {66},               // 29
    {29, 101},          // 30
    {67},               // 31
    {30, 102, 118},     // 32
    {32, 104},          // 33
    {68, 13},           // 34
    {70},               // 35
    {31, 103},          // 36
    {69},               // 37
    {33},               // 38
    {71},               // 39
    {34, 105},          // 40
    {72},               // 41
    {35},               // 42
    {73},               // 43
    {36, 106},          // 44
    {74},               // 45
    {37, 107, 14, 119}, // 46
    {7},                // 47
    {38, 108},          // 48
    {9},                // 49
    {75},               // 50
    {76},               // 51
    {39, 109},          // 52
    {77},               // 53
    {40},               // 54
    {78},               // 55
    {41, 110},          // 56
    {79},               // 57
    {42},               // 58
    {80},               // 59
    {43, 111},          // 60
    {81},               // 61
    {44},               // 62
    {82},               // 63
    {45},               // 64
    {83},               // 65
    {46},               // 66
    {84},               // 67
    {47, 112, 120},     // 68
    {15},               // 69
    {48, 113},          // 70
    {85},               // 71
    {86},               // 72
    {49, 114},          // 73
    {87},               // 74
    {50},               // 75
    {88},               // 76
    {51, 115},          // 77
    {89},               // 78
    {52},               // 79
    {90},               // 80
    {53, 116},          // 81
    {91, 121},          // 82
};

} // namespace

LevelProgressionData::~LevelProgressionData() = default;

std::shared_ptr<LevelProgressionData> LevelProgressionData::levelProgressionDataForLevel(int playerLevel) {
    auto data = gn_vantic_allocator<LevelProgressionData>::alloc();
    if (!data->init()) return {};
    data->initWithPlayerLevel(playerLevel);
    return data;
}

// Can be called again on the same object: the list is emptied and the reward set anew, so nothing
// of the former level stays.
void LevelProgressionData::initWithPlayerLevel(int playerLevel) {
    _itemIds.clear();
    _showZombiesFound = true;
    // Level 1 grants nothing; every other level, in the table or not, grants 2.
    _premiumCurrencyReward = playerLevel == 1 ? 0 : 2;
    // A level outside 1 to 82 has no row, so it ends with an empty list but keeps the reward set
    // above: level 90 still grants 2.
    if (playerLevel < 1 || playerLevel > 82) return;
    // Level 46 reads row 45 and yields 37, 107, 14 and 119, which by the code ranges in the header
    // are machine 22, zombie 16, an equipment item and boss 3.
    for (int code : kUnlockCodes[playerLevel - 1]) {
        // A code whose DataNode could not be made is left out, so the list holds no null entries
        // but can be shorter than the row.
        if (auto item = DataNode::dataWithInt(code)) _itemIds.push_back(item);
    }
}
