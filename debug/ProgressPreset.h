#pragma once

#include <utility>
#include <vector>

// One fixed state of the player's progress, told as the values of a common sequence of GameData calls. The steps
// run in the order of the members; an empty or unset member skips its step.
struct ProgressPreset {
    enum class Guard {
        None,          // always runs
        NormalPlayOff, // only with normal play off
        Early,         // done flag unset, normal play off, not a beta build
        Late,          // done flag unset, late presets not disabled, not a beta build
    };
    // One equipment item's upgrade calls, made in this order.
    struct Upgrade {
        int equipmentId;
        int level1 = 0, level2 = 0, ammo = 0, refill = 0;
    };
    using Counts = std::vector<std::pair<int, int>>; // (id, count)

    Guard guard = Guard::None;
    bool reset = true;
    // Tested by the early and late guards; set right after the reset.
    bool* doneFlag = nullptr;
    bool zeroCurrencies = false;
    int cash = 0, premium = 0;
    int premiumFromZombies = 0;
    int machineParts[3] = {};
    std::vector<int> tutorials; // numbers N of the tutorial ids "jjdibdsf" N
    std::vector<int> accessories;
    int wornAccessory = -1;
    std::vector<int> equipment;
    bool useCityJetpack = false;
    int primary = -1, secondary = -1, special = -1;
    std::vector<Upgrade> upgrades;
    int level = 1;
    int missionScore = 0; // the first three mission counters
    bool zeroMissionBaseScores = false;
    // The droid steps, given the level read back.
    void (*droids)(int level) = nullptr;
    void (*challenge)() = nullptr;
    Counts storedZombies; // (zombie id, count); empty empties the storage
    bool endTutorialBoost = false;
    // Machines not yet built are bought below the level, or up to it.
    bool sweepIncludesLevel = false;
    int sweepUpgrades = 0;
    Counts machineUpgrades; // (machine id, upgrade calls)
};

// Runs the preset on the shared GameData; nothing when its guard says so.
void applyProgressPreset(const ProgressPreset& preset);
