#pragma once

// The kinds of daily challenge.
enum ChallengeTypes : int {
    ChallengeTypeNone = 0,
    ChallengeTypeMultiCatch = 1,
    ChallengeTypeWildAnimals = 2,
    ChallengeTypeHeadshots = 3,
    ChallengeTypeZombieArmors = 4,
    ChallengeTypeCertainEquipment = 5,
    ChallengeTypePerfectHunts = 6,
    ChallengeTypeSmallZombies = 7,
    ChallengeTypeBigZombies = 8,
    ChallengeTypeGetStunned = 9,
    ChallengeTypeNailToGround = 10,
    ChallengeTypeCollectCoins = 11,
    ChallengeTypeSqueezerParts = 12,
    ChallengeTypeScareZombies = 13,
    ChallengeTypeFeedBrains = 14,
};

// Multi-catch size (type 1) or the equipment of a certain-equipment challenge (type 5); 0 for every other type.
enum ChallengeSubTypes : int {
    ChallengeSubTypeDoubleCatch = 0,
    ChallengeSubTypeTripleCatch = 1,
    ChallengeSubTypeNetGun = 4,
    ChallengeSubTypeTranquilizer = 5,
    ChallengeSubTypeTeslaGun = 6,
    ChallengeSubTypeZombieTrap = 7,
    ChallengeSubTypeTeslaTrap = 8,
    ChallengeSubTypeFreezerGun = 9,
};

// The `state` of a challenge record.
enum ChallengeStates : int {
    ChallengeStateUnset = -1,
    ChallengeStateNew = 0,
    ChallengeStateChanged = 1,
    ChallengeStateSuccess = 2,
    ChallengeStateFailed = 3,
    ChallengeStateInProgress = 4,
    ChallengeStateCanceled = 5,
};
