#pragma once

#include "content/CurrencyTypes.h"

#include <memory>
#include <string>

// Droid types; the game uses 100 in every world.
enum DroidTypes : int {
    DroidTypeSwamp = 100,
    DroidTypeBeach = 150,
    DroidTypeSnow = 200,
    DroidTypeCity = 250,
    DroidTypeLagoon = 300,
};

// Display record of a search droid; every type shows the same frames.
class DroidInfo {
public:
    static std::shared_ptr<DroidInfo> droidInfoWithDroidType(DroidTypes type, int radarLevel);
    static int maxDroidCountWithDroidType(DroidTypes type);
    // Price of the droid numbered n, and its currency: cash up to the first, premium after.
    static int droidCostWithDroidType(DroidTypes type, int n);
    static CurrencyTypes droidCostCurrencyTypeWithDroidType(DroidTypes type, int n);
    static std::string droidIconFrameWithDroidType(DroidTypes type);
    static int maxRadarUpgradeLevelWithDroidType(DroidTypes type);
    static int upgradeCostForRadarWithDroidType(DroidTypes type, int level);
    // Bounds, in premium currency, of the price of finding zombies at once.
    static int maximumZombieFindCostWithDroidType(DroidTypes type);
    static int minimumZombieFindCost();
    // Seconds of one search at the player's current level (remote timer table).
    static float zombieFindIntervalWithDroidType(DroidTypes type);

    std::string iconBaseFrame;
    std::string radarIconFrame;
    std::string name;
    std::string baseFrame;
    std::string landedBaseFrame;
    std::string motorFrame;
    std::string flameFrame;
    std::string poleHoleFrame;
    std::string firstPoleFrame;
    std::string secondPoleFrame;
    std::string radarFrame;
    int spareNumber = 0;
};

// Timing record of one droid's search.
class DroidSearchInfo {
public:
    static std::shared_ptr<DroidSearchInfo> searchInfoWithDroidType(DroidTypes type);
    void initWithDroidType(DroidTypes type);

    DroidTypes droidType = DroidTypeSwamp;
    int secondsLeft = 0; // whole seconds, rounded up, until the next find
    int droidId = -1;    // none
    float searchInterval = 0.0f;
    bool flag = false;
};
