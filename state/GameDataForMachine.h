#pragma once

#include <string>

// The player's record of one kiosk machine (only the fields the content tables use).
struct GameDataForMachine {
    std::string idString;
    int machineId = 0;   // MachineIds
    int productType = 0; // ProductTypes, copied from the machine table
    bool isBought = false;
    int productLevel = 0; // product upgrade level
    int speedLevel = 0;   // second upgrade level
};
