#pragma once

// The five worlds.
enum WorldThemes : int {
    WorldThemeSwamp = 0,
    WorldThemeBeach = 1,
    WorldThemeSnow = 2,
    WorldThemeCity = 3,
    WorldThemeLagoon = 4,
};
