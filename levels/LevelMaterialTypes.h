#pragma once

// The material of a level or obstacle fixture; 0 when a fixture has none.
enum LevelMaterialTypes : int {
    LevelMaterialNone = 0,
    LevelMaterialGround = 1,
    LevelMaterialWood = 2,
    LevelMaterialRock = 3,
    LevelMaterialMetal = 4,
};
