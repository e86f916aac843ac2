#pragma once

// One zombie fed into a machine slot.
struct ZombieDataObject {
    int zombieId = 0; // ZombieIds
};
