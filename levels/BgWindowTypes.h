#pragma once

// The windows of the lagoon's horizon houses: house 1, house 2, house 3's upper and lower, house 4, house 5.
enum BgWindowTypes : int {
    BgWindowHouseOne = 0,
    BgWindowHouseTwo = 1,
    BgWindowHouseThreeUpper = 2,
    BgWindowHouseThreeLower = 3,
    BgWindowHouseFour = 4,
    BgWindowHouseFive = 5,
};
