#pragma once

// The player's record of one owned droid (only the fields the content tables use).
struct GameDataForDroids {
    int droidType = 100; // DroidTypes
    int worldTheme = 6;  // WorldThemes; 6 = no world
};
