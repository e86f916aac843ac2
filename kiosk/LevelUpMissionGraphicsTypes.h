#pragma once

// The missions board's layout: the full board with the missions ribbon and large titled rows, or the compact
// board with small rows.
enum LevelUpMissionGraphicsTypes : int {
    LevelUpMissionGraphicsTypeFull = 0,
    LevelUpMissionGraphicsTypeCompact = 1,
};
