#pragma once

// Zombie kinds: five per world (swamp 101..105, beach 106..110, snow 111..115, city 116..120, lagoon 121..125),
// the fourth the world's small zombie and the fifth its big one; bosses 126..130 and plutonium zombies 132..136
// in the same world order; 131 is no zombie.
enum ZombieIds : int {
    ZombieIdNone = 0,
    ZombieIdFirst = 101,
    ZombieIdLastOrdinary = 125,
    ZombieIdFirstBoss = 126,
    ZombieIdLastBoss = 130,
    ZombieIdNoZombie = 131,
    ZombieIdFirstPlutonium = 132,
    ZombieIdLastPlutonium = 136,
};
