#pragma once

#include "state/ZombieDataObject.h"

#include <memory>
#include <string>
#include <vector>

// The player's record of one kiosk machine, saved on its own under its id string.
struct GameDataForMachine {
    std::string idString; // the machine's save key
    int machineId = 0;    // MachineIds
    // Copied from the machine table when the record is made; never saved.
    int juiceType = 0;         // JuiceTypes
    int slotZombieIds[3] = {}; // ZombieIds each slot takes; 0 none
    int productType = 0;       // ProductTypes
    int specialZombieId = 0;   // boss the machine also accepts (126 to 130)
    int levelWhenCanBuild = 0; // player level
    bool isBought = false;
    int productLevel = 0;           // upgrade stars, at most the table's product maximum
    int speedLevel = 0;             // at most the table's speed maximum
    double saveTimeStamp = 0;       // trusted seconds of the last save
    double productionStartTime = 0; // trusted seconds; 0 for a boosted batch
    bool isRunning = false;
    int productsMade = 0; // of the running batch
    bool isBoosted = false;
    // Made and sold by the catch-up while the kiosk was away, not yet reported to the missions.
    int productsMadeWhileAway = 0;
    std::vector<std::shared_ptr<ZombieDataObject>> slotZombies[3];
};
