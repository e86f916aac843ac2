#pragma once

#include <cstdint>

// What a background item shows: snow props sway in the wind, city and lagoon objects stand still.
enum LevelBgItemTypes : int32_t {
    SnowPalm = 0,
    SnowFrontItem = 1,
    CityObject = 2,
    CityObjectShaded = 3,
    LagoonObject = 4,
    LagoonObjectShaded = 5,
};
