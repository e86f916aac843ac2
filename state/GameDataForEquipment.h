#pragma once

#include <string>

// The player's record of one equipment item (only the fields the content tables use).
struct GameDataForEquipment {
    int ammoCount = 0;
    bool isOwned = false;
    int generalLevel1 = 0; // upgrade line 1
    int generalLevel2 = 0; // upgrade line 2
    std::string idString;
    int equipmentId = 0; // EquipmentIds
};
