#pragma once

// The ground material of a level or obstacle fixture; it chooses footstep sounds and hit effects. Level builders
// use 1 to 4; a fixture without level data counts as 0.
enum LevelMaterialTypes : int {
    LevelMaterialNone = 0,
    LevelMaterialGround = 1,
    LevelMaterialWood = 2,
    // Ceramic tiles in the city.
    LevelMaterialRock = 3,
    LevelMaterialMetal = 4,
};
