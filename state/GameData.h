#pragma once

#include "app/GNBase.h"
#include "app/GNUtils.h"
#include "content/AccessoryInfo.h"
#include "content/DroidInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForMiscData.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct ConnectionResult;
class ZombieInfoForGameplay;
class GameDataForKiosk;
class GameDataForCompetitionInfo;
class MachinePartsInfo;

// The one game-state object: every byte of the player's progress is one of its groups, each saved as a
// dictionary under a fixed key. A group loads on first use and is saved in full after every change. It also
// counts played time (trusted seconds, not while in the background) and reads the server-side settings file.
// Game thread only.
class GameData : public GNBase<engine::Node> {
public:
    static std::shared_ptr<GameData> sharedData();

    void _init();
    // Per frame at scheduler priority -1; the delta is not used: time comes from the trusted clock.
    void update(float dt) override;
    void minutePassed();
    void secondPassed();
    void enteredBackground();
    void enteredForeground();

    void loadServerSideSettings();
    void connectionFinished(ConnectionResult* result);
    void handleSettingsWithDictionary(const engine::ValueMap& settings);
    bool isStarterPackEnabled() const { return _starterPackEnabled; }
    bool isStoreEnabled() const { return _storeEnabled; }

    std::vector<std::string> getDataSaveKeys() const { return _dataSaveKeys; }

    void setGDPRCached();
    bool isGDPRCached();
    void resetGDPRCacheing();

    // Clears every stored group and forgets every record; the next use of a group builds a new game's.
    void emptyCurrentGameProgress();
    // Empties, loads every group again as a new game and marks the consent as given.
    void resetCurrentGameProgressWithDefaultData();

    int cashAmountForZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& zombie);

    // --- general group --------------------------------------------------------------------------------------------
    void loadGeneralInfo();
    std::shared_ptr<GameDataForGeneralInfo> getGeneralInfo();
    // True when a required key was absent or unreadable.
    bool updateGeneralDataWithDictionary(const engine::ValueMap& dictionary);
    // The cloud image also carries the currencies, parts, level, rank score and version name.
    engine::ValueMap createGeneralDataDictionary(bool forCloud);
    void saveGeneralData();

    int playerLevel();
    void setPlayerLevel(int level);
    bool isPaidUser();
    void setIsPaidUser(int value);
    int currentCashAmount();
    int currentPremiumCurrencyAmount();
    // Perfect hunts of all worlds together.
    int perfectHuntsTotal();
    // a.b or a.b.c as a x 10000 + b x 100 + c; the empty text stands for the running version. A text without two
    // whole-number parts reads as 0.
    int currentGameVersionInteger(std::string version);

    // --- misc group -----------------------------------------------------------------------------------------------
    void loadMiscData();
    std::shared_ptr<GameDataForMiscData> getMiscData();
    void updateMiscDataWithDictionary(const engine::ValueMap& dictionary);
    engine::ValueMap createMiscDataDictionary();
    void saveMiscData();

    // --- completed tutorials --------------------------------------------------------------------------------------
    std::shared_ptr<std::set<std::string>> completedTutorials();
    bool isTutorialCompleted(const std::string& tutorialId);
    void updateTutorialAsCompleted(const std::string& tutorialId);
    void removeCompletedTutorial(const std::string& tutorialId);
    void updateCompletedTutorialsWithDictionary(const engine::ValueMap& dictionary);
    engine::ValueMap createTutorialsDataDictionary();
    void saveCompletedTutorials();

    // --- machines -------------------------------------------------------------------------------------------------
    void _initMachineIds();
    std::string machineIdStringWithIdNumber(MachineIds id);
    MachineIds machineIdNumberWithString(const std::string& idString);
    bool isValidMachineIdString(const std::string& idString);
    std::shared_ptr<GameDataForMachine> machineDataWithIdString(const std::string& idString);
    std::shared_ptr<GameDataForMachine> machineDataWithIdNumber(MachineIds id);
    void loadMachineData();
    std::vector<std::shared_ptr<GameDataForMachine>> machineDataArray();
    // True when a scalar key was absent or unreadable.
    bool updateMachineDataWithDictionary(const engine::ValueMap& dictionary,
                                         const std::shared_ptr<GameDataForMachine>& machine);
    engine::ValueMap createMachineDataDictionaryWithData(const std::shared_ptr<GameDataForMachine>& machine);
    void saveMachineDataWithObject(const std::shared_ptr<GameDataForMachine>& machine);
    engine::ValueVector createMachineDataArray();
    void updateMachineDataWithArray(const engine::ValueVector& machines);

    // Machine-part totals, recomputed after the machines load.
    void updateTotalMachinePartsSpent();
    void updateTotalMachinePartsPlayerCouldSpent();

    // --- equipment ------------------------------------------------------------------------------------------------
    void loadEquipmentData();
    std::vector<std::shared_ptr<GameDataForEquipment>> getEquipmentData();
    void updateEquipmentDataWithArray(const engine::ValueVector& items);
    void updateEquipmentDefaultInfo();
    engine::ValueVector createEquipmentDataArray();
    void saveEquipmentData();
    bool isValidEquipmentIdString(const std::string& idString);
    EquipmentIds equipmentIdWithIdString(const std::string& idString);
    void addEquipmentWithItemId(EquipmentIds id);
    // Empty when the list has no record of the item.
    std::shared_ptr<GameDataForEquipment> equipmentDataWithId(EquipmentIds id);
    // One shot, bait or trap used: the count drops by one, never below 0.
    void itemUsedWithEquipmentWithId(EquipmentIds id);

    // --- game services -----------------------------------------------------------------------------------------
    // The player level at which leaderboards open.
    int levelWhenLeaderboardsUnlocks() { return 6; }
    // Recomputes achievement progress and reports it to the game services.
    void updateAchievements();
    // The leaderboard service's latest position and number of ranked players.
    void updatePlayerGlobalRank(int rank, int total);
    int globalRank() const { return _globalRank; }
    int globalTotal() const { return _globalTotal; }

    // --- accessories ----------------------------------------------------------------------------------------------
    void loadAccessoryData();
    std::vector<std::shared_ptr<GameDataForAccessory>> getAccessoryData();
    void updateAccessoryDataWithArray(const engine::ValueVector& accessories);
    void updateAccessoryDefaultInfo();
    engine::ValueVector createAccessoryDataArray();
    void saveAccessoryData();
    bool isValidAccessoryIdString(const std::string& idString);
    AccessoryIds accessoryIdWithIdString(const std::string& idString);
    int totalNumberOfAccessories();
    int numberOfBoughtAccessories();
    void addAccessoryWithItemId(AccessoryIds id);
    // Empty when the list has no record of the accessory.
    std::shared_ptr<GameDataForAccessory> accessoryDataWithId(AccessoryIds id);
    void buyAccessoryWithId(AccessoryIds id);
    void updateSelectedAccessoryWithId(AccessoryIds id);

    // Bonuses of the owned accessories, cached: fractions for coins and zombie count, whole products per batch.
    void updateStatIncreaseValues();
    float statIncreaseCoins() const { return _statIncreaseCoins; }
    int statIncreaseProductCount() const { return _statIncreaseProductCount; }
    int statIncreaseProductCountSwamp() const { return _statIncreaseProductCountWorld[0]; }
    int statIncreaseProductCountBeach() const { return _statIncreaseProductCountWorld[1]; }
    int statIncreaseProductCountSnow() const { return _statIncreaseProductCountWorld[2]; }
    int statIncreaseProductCountCity() const { return _statIncreaseProductCountWorld[3]; }
    int statIncreaseProductCountLagoon() const { return _statIncreaseProductCountWorld[4]; }
    float statIncreaseZombieCount() const { return _statIncreaseZombieCount; }

    bool showSaleBundleInShop();
    bool hightlightCurrentBundleSale();
    void stopCurrentBundleSaleHighlight();
    void giftAwardedForBundleWithAccessoryItem(AccessoryIds id);
    void giftAwardedWithAccessoryItem(AccessoryIds id);

    // --- groups of the droid, kiosk and challenge rules -------------------------------------------------------------
    void loadDroidData();
    void droidBoughtWithType(DroidTypes type);
    int currentDroidCountForDroidType(DroidTypes type, bool load);
    void syncDroidsWithFirebase(float dt);
    void loadKioskInfo();
    void loadCompetitionInfo();
    std::shared_ptr<GameDataForCompetitionInfo> getCompetitionInfo();

    // Tests: drops the instance (as a new process would start without one).
    static void resetSharedDataForTesting();

    ~GameData() override;

protected:
    GameData() = default;

private:
    static const std::vector<std::string> _dataSaveKeys;
    static std::shared_ptr<GameData> _sharedData;

    std::vector<EventListenerHandle> _listenerHandles;
    std::vector<std::shared_ptr<GameDataForEquipment>> _equipmentData;
    std::vector<std::shared_ptr<GameDataForAccessory>> _accessoryData;
    std::vector<std::shared_ptr<GameDataForDroids>> _droidData;
    std::vector<std::shared_ptr<GameDataForMachine>> _machineData;
    std::shared_ptr<std::set<std::string>> _completedTutorials;
    std::shared_ptr<GameDataForGeneralInfo> _generalInfo;
    std::shared_ptr<GameDataForKiosk> _kioskInfo;
    std::shared_ptr<GameDataForMiscData> _miscData;
    double _lastTimeStamp = 0; // trusted seconds
    float _minuteTimer = 0;    // seconds toward the next played minute
    float _secondTimer = 0;    // seconds toward the next played second
    float _statIncreaseCoins = 0;
    int _statIncreaseProductCount = 0;
    int _statIncreaseProductCountWorld[5] = {}; // swamp, beach, snow, city, lagoon
    float _statIncreaseZombieCount = 0;
    int _globalRank = 0;
    int _globalTotal = 0;
    bool _isInBackground = false;
    bool _storeEnabled = false;
    std::map<MachineIds, std::string> _machineIdStrings;
    std::shared_ptr<GameDataForCompetitionInfo> _competitionInfo;
    // One flag per challenge type, in the order 4, 3, 2, 1, 6, 5, 10, 11, 13, 14, 12, 9, 7, 8.
    bool _challengeIconFlags[14] = {};
    int _challengeEquipmentId = -2; // EquipmentIds; -2 none
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsNeeded;
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsSpent;
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsPlayerCouldSpent;
    int _machinePartDropCountdown = 0;
    int _challengeHistoryLimit = 0;
    std::shared_ptr<ConnectionResult> _serverSettingsRequest;
    bool _starterPackEnabled = false;
    int _gdprCached = 0;
    int _bundleSaleAccessoryId = 2; // AccessoryIds
};
