#pragma once

// Player levels from which the hunts grow harder; a step is active once the player's level reaches it.
class GameplayDifficultyInfo {
public:
    static int levelWhenZombiesWalkNormalSpeed();
    static int levelWhenZombieArmorLevel1Unlocks();
    static int levelWhenZombieArmorsRaiseToNormalLevel();
    static int levelWhenZombieArmorLevel2Unlocks();
    static int levelWhenHazardsUnlock();
    static int levelWhenHazardsRaiseToNormalLevel();
    static int levelWhenZombiesThrowWeapons();
    static int levelWhenZombiesThrowWeaponsFaster();
    static int levelWhenZombiesStealBaits();
    static int levelWhenZombiesEvadesToOtherDirection();
};
