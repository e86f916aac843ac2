#pragma once

#include <memory>
#include <string>

// The game's achievements; the values are persisted (through their keys) and passed by every raiser.
enum AchievementIds : int {
    AchievementIdNone = 0,
    AchievementIdFirst = 1,
    AchievementIdZombiesCaught1 = 2,
    AchievementIdZombiesCaught2 = 3,
    AchievementIdZombiesCaught3 = 4,
    AchievementIdZombiesCaught4 = 5,
    AchievementIdEquipmentUsed = 6,
    AchievementIdProductsSold1 = 19,
    AchievementIdProductsSold2 = 20,
    AchievementIdProductsSold3 = 21,
    AchievementIdAnimalsKilled = 28,
    AchievementIdZombieTick = 29,
    AchievementIdArmorsBroken = 30,
    AchievementIdMachineProduction = 33,
    AchievementIdScore1 = 34,
    AchievementIdScore2 = 35,
    AchievementIdScore3 = 36,
    AchievementIdHarpoonHeadshots = 37,
    AchievementIdZombieCardShared = 38,
    AchievementIdLast = 38,
};

// One achievement: its platform id, the key of its saved progress, its progress and target.
class AchievementData {
public:
    static std::shared_ptr<AchievementData> create(AchievementIds achievementId);
    // Key, id, platform id and target from the table; an id outside 1..38 keeps only its id.
    bool initWithAchievementId(AchievementIds achievementId);

    // "" for an id outside the table.
    static std::string achievementSaveStringWithId(AchievementIds achievementId);
    // AchievementIdNone for a key outside the table (exact comparison).
    static AchievementIds achievementIdWithSaveString(const std::string& saveString);
    // 0 for an id outside the table.
    static int targetWithId(AchievementIds achievementId);

    std::string _platformId;
    std::string _saveString;
    AchievementIds _achievementId = AchievementIdNone;
    int _progress = 0;
    int _target = 0;
    // Updated in this run: set on the first stored update, never cleared.
    bool _isQueued = false;
};
