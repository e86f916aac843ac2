#pragma once

#include <cstdint>

// What a reel symbol stands for. Only 3 to 7 are prizes; 0 to 2 only fill the reels.
enum SlotPrizeTypes : int32_t {
    SlotPrizeTypeBlurred = 0,
    SlotPrizeTypeBlank = 1,
    SlotPrizeTypeStart = 2,
    SlotPrizeTypeEmpty = 3,
    SlotPrizeTypeZombies = 4,
    SlotPrizeTypeCash = 5,
    SlotPrizeTypePlutonium = 6,
    SlotPrizeTypeMachinePart = 7,
};

// One prize, shared by pointer between the machine, its reel and the reel's symbol.
struct SlotPrizeInfo {
    int32_t type = 0;     // SlotPrizeTypes
    int32_t amount = 0;   // cash, plutonium, zombies or parts
    int32_t zombieId = 0; // ZombieIds of a zombie prize
    int32_t partId = 0;   // MachinePartIds (1-3) of a machine-part prize

    bool isPrize() const { return type >= SlotPrizeTypeZombies && type <= SlotPrizeTypeMachinePart; }
};

// The mini game's prize record: the same four fields.
struct MiniGameSlotPrizeInfo : SlotPrizeInfo {};
