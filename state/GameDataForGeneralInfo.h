#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>

// The general group: currencies, machine parts, player level and rank score, the level-up counters (each pair:
// since the last level-up, then lifetime), mission scores, the per-world droid search clocks, perfect hunts and
// boss catches. Worlds are in WorldThemes order: swamp, beach, snow, city, lagoon.
struct GameDataForGeneralInfo {
    int cashAmount = 0;
    int premiumCurrencyAmount = 0;
    int machinePart1Amount = 0;
    int machinePart2Amount = 0;
    int machinePart3Amount = 0;
    // Version name of the release that wrote the parsed dictionary.
    std::string gameVersion;
    int playerLevel = 0; // 1 to 82
    int rankScore = 0;
    int zombieCountForPremiumCurrency = 0;
    int premiumCurrencyFromZombies = 0;
    int premiumCurrencyFromLevelups = 0;
    int64_t cashEarnedSinceLevelup = 0;
    int64_t cashEarnedTotal = 0;
    int64_t cashSpentSinceLevelup = 0;
    int64_t cashSpentTotal = 0;
    int premiumCurrencySpentTotal = 0;
    int premiumCurrencySpentSinceLevelup = 0;
    int zombiesCaughtSinceLevelup = 0;
    int zombiesCaughtTotal = 0;
    int missionScores[5] = {};     // mission slots 0 to 4
    int missionBaseScores[5] = {}; // mission slots 0 to 4
    int premiumCurrencyBoughtTotal = 0;
    int premiumCurrencyBoughtSinceLevelup = 0;
    int isPaidUser = 0;
    int cashBoughtSinceLevelup = 0;
    int cashBoughtTotal = 0;
    int levelStartsSinceLevelup = 0;
    int levelStartsTotal = 0;
    // Set by the missions when they recompute the current ones; cleared at each level-up.
    int missionValues[4] = {};
    int openedZombieCardAmount = 0;
    double droidSearchStart[5] = {};   // trusted seconds
    double droidBankedSeconds[5] = {}; // seconds
    int levelsBeforeMachinePartDrop = 0;
    // A part dropped since the drop interval was drawn: the next hunt draws a new one.
    bool machinePartDropped = false;
    int perfectHunts[5] = {};
    bool bossCaught[5] = {};
    // More-games item ids (text) whose reward was given (bool true).
    engine::ValueMap moreGameRewards;
};
