#pragma once

// What stands on the lagoon's horizon: five small houses; any other value is the sign.
enum BgItemTypes : int {
    BgItemHouseOne = 1,
    BgItemHouseTwo = 2,
    BgItemHouseThree = 3,
    BgItemHouseFour = 4,
    BgItemHouseFive = 5,
    BgItemSign = 7,
};
