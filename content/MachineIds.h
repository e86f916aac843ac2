#pragma once

// Kiosk machines 1 to 38, plus 40 (unlocks at player level 83); any other value reads as machine 1.
enum MachineIds : int {
    MachineIdNone = 0,
    MachineIdFirst = 1,
    MachineIdLast = 38,
    MachineIdLate = 40,
};

// The three kinds of machine part.
enum MachinePartIds : int {
    MachinePart1 = 1,
    MachinePart2 = 2,
    MachinePart3 = 3,
};
