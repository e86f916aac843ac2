#pragma once

#include "content/AccessoryInfo.h"
#include "content/DroidInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// The one game-state object (the part of it the content tables use; in memory only).
class GameData {
public:
    static std::shared_ptr<GameData> sharedData();

    int playerLevel();
    // Clamped to 1..82.
    void setPlayerLevel(int level);
    // Whether the player has ever paid in the store.
    bool isPaidUser();
    void setIsPaidUser(int flag);

    std::shared_ptr<GameDataForGeneralInfo> getGeneralInfo();
    void saveGeneralData();

    // Accessory bonuses of the owned accessories, recomputed by updateStatIncreaseValues.
    void updateStatIncreaseValues();
    float statIncreaseZombieCount();
    int statIncreaseProductCountSwamp();
    int statIncreaseProductCountBeach();
    int statIncreaseProductCountSnow();
    int statIncreaseProductCountCity();
    int statIncreaseProductCountLagoon();

    // Machines 1 to 38 in id order.
    std::vector<std::shared_ptr<GameDataForMachine>> machineDataArray();
    // Empty for an id without a machine record.
    std::shared_ptr<GameDataForMachine> machineDataWithIdNumber(MachineIds id);
    // Empty for an id without an equipment record (3, 6, 11 and ids outside the table).
    std::shared_ptr<GameDataForEquipment> equipmentDataWithId(EquipmentIds id);
    // Empty for an id outside 1..29.
    std::shared_ptr<GameDataForAccessory> accessoryDataWithId(AccessoryIds id);

    void droidBoughtWithType(DroidTypes type);
    // Droids owned, of every type.
    int currentDroidCountForDroidType(DroidTypes type, bool reload);

    // The keys of the save groups, in order (48).
    std::vector<std::string> getDataSaveKeys() const { return _dataSaveKeys; }
    bool isTutorialCompleted(const std::string& tutorialId);
    void updateTutorialAsCompleted(const std::string& tutorialId);
    void removeCompletedTutorial(const std::string& tutorialId);
    // Scene-change bookkeeping (these log only).
    void updateAchievements();
    void checkLeagueRewards();
    void updateKioskSceneDataToCurrentTime();

private:
    static const std::vector<std::string> _dataSaveKeys;

    void _loadMachineData();
    void _loadEquipmentData();
    void _loadAccessoryData();

    std::shared_ptr<GameDataForGeneralInfo> _generalInfo;
    std::vector<std::shared_ptr<GameDataForMachine>> _machineData;
    std::vector<std::shared_ptr<GameDataForEquipment>> _equipmentData;
    std::vector<std::shared_ptr<GameDataForAccessory>> _accessoryData;
    std::vector<std::shared_ptr<GameDataForDroids>> _droidData;
    float _statIncreaseZombieCount = 0.0f;
    int _statIncreaseProductCount[5] = {};
    std::set<std::string> _completedTutorials;
    int _isPaidUser = 0;
};
