#pragma once

// A mission row's look. Any other value looks like a large row on the small background.
enum LevelUpMissionItemGraphicTypes : int {
    LevelUpMissionItemGraphicTypeBig = 0,
    LevelUpMissionItemGraphicTypeBigWithTitle = 1,
    LevelUpMissionItemGraphicTypeSmall = 2,
};
