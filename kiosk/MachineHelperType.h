#pragma once

// Where a machine shows the mission pointer of the player's current missions.
enum MachineHelperType : int {
    MachineHelperTypeNone = 0,
    MachineHelperTypeUpgrade = 1,    // at the upgrade button
    MachineHelperTypeProduction = 2, // above the capacity bar of an idle machine
    MachineHelperTypeNotBought = 3,  // over a machine not yet built
};
