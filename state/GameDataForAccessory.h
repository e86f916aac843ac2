#pragma once

#include <memory>
#include <string>

// The player's record of one accessory.
struct GameDataForAccessory {
    int accessoryId = 0;  // AccessoryIds
    std::string idString; // save id
    bool isOwned = false;

    // The order of the accessory list: ascending id.
    static bool sortAccessoriesWithComparison(const std::shared_ptr<GameDataForAccessory>& a,
                                              const std::shared_ptr<GameDataForAccessory>& b) {
        return a->accessoryId < b->accessoryId;
    }
};
