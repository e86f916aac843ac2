#pragma once

// Playable levels 2 to 213; the boss levels are 209 + the world's theme.
enum LevelNumbers : int {
    LevelNumberFirst = 2,
    LevelNumberFirstBoss = 209,
    LevelNumberLast = 213,
};
