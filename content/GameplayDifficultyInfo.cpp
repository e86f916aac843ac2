/*
 * Returns fixed player levels between 4 and 9 and leaves the comparison to the callers; keep the
 * steps of one theme in rising order, such as armour at 4, 6 and 9 or hazards at 4 and 5.
 */
#include "content/GameplayDifficultyInfo.h"

int GameplayDifficultyInfo::levelWhenZombiesWalkNormalSpeed() {
    return 4;
}
int GameplayDifficultyInfo::levelWhenZombieArmorLevel1Unlocks() {
    return 4;
}
int GameplayDifficultyInfo::levelWhenZombieArmorsRaiseToNormalLevel() {
    return 6;
}
int GameplayDifficultyInfo::levelWhenZombieArmorLevel2Unlocks() {
    return 9;
}
int GameplayDifficultyInfo::levelWhenHazardsUnlock() {
    return 4;
}
int GameplayDifficultyInfo::levelWhenHazardsRaiseToNormalLevel() {
    return 5;
}
int GameplayDifficultyInfo::levelWhenZombiesThrowWeapons() {
    return 7;
}
int GameplayDifficultyInfo::levelWhenZombiesThrowWeaponsFaster() {
    return 9;
}
int GameplayDifficultyInfo::levelWhenZombiesStealBaits() {
    return 8;
}
int GameplayDifficultyInfo::levelWhenZombiesEvadesToOtherDirection() {
    return 9;
}
