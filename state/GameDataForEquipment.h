#pragma once

#include <string>

// The player's record of one equipment item.
struct GameDataForEquipment {
    int ammoCount = 0;          // ammunition, or the count of bait and traps
    double refillStartTime = 0; // trusted seconds at which the refill timer last started
    bool isOwned = false;
    int generalLevel1 = 0; // upgrade line 1 (ammunition count for ammunition items)
    int generalLevel2 = 0; // upgrade line 2 (refill rate for ammunition items)
    std::string idString;  // save id
    int equipmentId = 0;   // EquipmentIds
    int equipmentType = 0; // EquipmentTypes, from the table at every load; not saved
};
