#pragma once

#include <cstdint>
#include <vector>

// One row of the free-coins table: the coins of one video at a player level.
struct FreeCoinsRewardModel {
    int32_t playerLevel = 0;
    int32_t currentVariant = 0; // position in variants, counted from 1
    std::vector<int32_t> variants;
};
