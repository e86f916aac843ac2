#pragma once

#include <memory>

#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/MissionData.h"
#include "content/ProductTypes.h"
#include "content/ZombieIds.h"
#include <vector>

enum AccessoryIds : int;
enum EquipmentIds : int;
enum MachineIds : int;
enum ProductIds : int;
enum ZombieIds : int;
class MissionData;

// The missions of the player's current level, their scores (kept in the general save group), and the hooks
// that count sales, catches and purchases toward them. Sends "LEVEL_PROGRESSION_CHANGED" when a score changes
// and "LEVEL_PROGRESSION_MISSION_COMPLETED" when a mission is found complete, with the instance as user data.
class LevelProgressionInfo {
public:
    static std::shared_ptr<LevelProgressionInfo> sharedInfo();
    static std::shared_ptr<LevelProgressionInfo> create();

    std::vector<std::shared_ptr<MissionData>>& currentMissionArray();
    // Rebuilds the list for the current player level and evaluates it.
    void updateCurrentMissions();

    void productSold(ProductIds id, int count);
    void zombieCaught(ZombieIds zombie, EquipmentIds equipment);
    void machineBought(MachineIds id);
    void machineUpgraded(MachineIds id);
    void droidBought();
    void accessoryBought(AccessoryIds id);
    void itemBought(EquipmentIds id);
    void itemUpgraded(EquipmentIds id);

    bool areAllMissionsCompleted();
    // Once, after the player level was raised.
    void playerLevelUpped();

    int currentMissionScoreWithIndex(int index);
    void updateMissionScoreWithIndex(int index, int value);
    int currentMissionBaseScoreWithIndex(int index);
    void updateMissionBaseScoreWithIndex(int index, int value);
    void resetBaseScores();
    void updateBaseScoresToCurrentMissions();

    // Products per run of the player's machine at a level, or at the level the player has.
    int productCountWithMachineId(MachineIds id, int level);
    int productCountWithCurrentMachine(MachineIds id);
    int anyProductTargetWithRatio(float ratio);
    int productTargetWithRatio(float ratio, ProductTypes type);

private:
    // Appends the scheduled missions of a player level (levels 1 to 81; any other gets the no-mission record).
    void _appendScheduledMissions(int playerLevel);
    void _append(std::shared_ptr<MissionData> mission);
    void _sendEvent(const char* name);

    static std::shared_ptr<LevelProgressionInfo> _sharedInfo;
    std::vector<std::shared_ptr<MissionData>> _currentMissions;
};
