#pragma once

// What crossed the water line, as the hunt reports it to the level.
enum WaterSplashTypes : int {
    WaterSplashActor = 0,
    WaterSplashBait = 1,
    WaterSplashThrownItem = 2,
    WaterSplashTrap = 3,
    // The bullet chooses between the two by a flag of its own.
    WaterSplashHarpoon = 4,
    WaterSplashBullet = 5,
};
