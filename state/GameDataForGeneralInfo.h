#pragma once

// The general save group's record (only the fields the content tables use).
struct GameDataForGeneralInfo {
    int playerLevel = 1;
    int missionScores[5] = {};     // mission slots 0 to 4
    int missionBaseScores[5] = {}; // mission slots 0 to 4
    // Stored mission targets: sell-any, then sell-type of slots 0, 1 and any other; 0 = none.
    int missionValues[4] = {};
};
