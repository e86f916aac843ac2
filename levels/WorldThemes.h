#pragma once

// The five worlds, in map order.
enum WorldThemes : int {
    WorldThemeSwamp = 0,
    WorldThemeBeach = 1,
    WorldThemeSnow = 2,
    WorldThemeCity = 3,
    WorldThemeLagoon = 4,
};
