#pragma once

// Where zombies come from in a level: holes of four sizes, the hole type the city builds as a roof hatch, and
// breakable containers.
enum SpawnPositionTypes : int {
    SpawnPositionHoleOne = 5700,
    SpawnPositionHoleTwo = 5701,
    SpawnPositionHoleThree = 5702,
    SpawnPositionHoleFour = 5703,
    SpawnPositionHoleHatch = 5704,
    // A breakable container whose kind the level build chooses by world.
    SpawnPositionBreakableByWorld = 5706,
    // 5707 and above: breakable containers of a fixed kind.
    SpawnPositionFirstBreakable = 5707,
};

constexpr bool isSpawnHole(int type) {
    return type >= SpawnPositionHoleOne && type <= SpawnPositionHoleHatch;
}
