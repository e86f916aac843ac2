#pragma once

#include <string>

// The player's record of one accessory.
struct GameDataForAccessory {
    int accessoryId = 0; // AccessoryIds
    std::string idString;
    bool isOwned = false;
};
