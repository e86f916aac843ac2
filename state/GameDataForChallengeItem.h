#pragma once

// One daily challenge (least form: only the fields the machine-part drops read).
struct GameDataForChallengeItem {
    int type = 0;    // ChallengeTypes
    int subType = 0; // ChallengeSubTypes
};
