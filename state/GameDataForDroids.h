#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <memory>

// The player's record of one owned droid.
class GameDataForDroids {
public:
    // Every field 0 but the world (6, none) and the search interval (900 s).
    static std::shared_ptr<GameDataForDroids> create();
    void localInit() { findInterval = 900; }
    // Sends the droid to world t; its search interval follows.
    void updateCurrentTheme(int t);

    int droidType = 0;  // DroidTypes; every purchase uses 100
    int worldTheme = 6; // WorldThemes; 6 = no world
    int radarLevel = 0;
    float findInterval = 900; // seconds; not saved
    bool hasFoundZombies = false;
    int carriedValue = 0;
    engine::Vec2 positionRatio; // where it stands in its world's map area, each coordinate 0 to 1
    // Kept for the map; a purchase and the tutorial reset copy A into B. Not saved.
    int64_t mapValueA = 0;
    int64_t mapValueB = 0;
    int droidId = 0; // unique within the list; not saved
};
