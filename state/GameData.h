#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/base/Value.h"
#include "engine/nodes/Node.h"
#include "platform/SaveLoadWrapper.h"
#include "state/SavedValueReport.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Only named in signatures here: each user includes what it reads.
enum AccessoryIds : int;
enum ActorTemplates : int;
enum ChallengeSubTypes : int;
enum ChallengeTypes : int;
enum DroidTypes : int;
enum EquipmentIds : int;
enum EquipmentTypes : int;
enum MachineIds : int;
enum MachinePartIds : int;
enum ProductIds : int;
enum ProductTypes : int;
enum WorldThemes : int;
enum ZombieIds : int;
struct ConnectionResult;
class DataNode;
class DroidSearchInfo;
struct GameDataForAccessory;
class GameDataForChallengeItem;
class GameDataForCompetitionInfo;
class GameDataForDroids;
struct GameDataForEquipment;
struct GameDataForGeneralInfo;
struct GameDataForKiosk;
struct GameDataForMachine;
struct GameDataForMiscData;
class MachinePartsInfo;
struct StoredZombiesDataObject;
class ZombieInfoForGameplay;
class ZombieInfoForProducts;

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
    // The same list without creating the object (which loads groups): the preloader asks for them first.
    static const std::vector<std::string>& dataSaveKeys() { return _dataSaveKeys; }
    // True while a preload of a save key has not answered: the player's progress is not all here yet, and what
    // a group shows until then is not theirs.
    static bool isSavedProgressPending();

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
    // The accessory that the bundle sale offers (AccessoryIds).
    int bundleSaleAccessoryId() const { return _bundleSaleAccessoryId; }
    void giftAwardedForBundleWithAccessoryItem(AccessoryIds id);
    void giftAwardedWithAccessoryItem(AccessoryIds id);

    // --- daily challenges: the competition group ------------------------------------------------------------------
    void loadCompetitionInfo();
    std::shared_ptr<GameDataForCompetitionInfo> getCompetitionInfo();
    void updateCompetitionDataWithDictionary(const engine::ValueMap& dictionary);
    engine::ValueMap createCompetitionDataDictionary();
    void saveCompetitionData();
    std::shared_ptr<GameDataForChallengeItem> dictionaryToChallengeItem(const engine::ValueMap& dictionary);
    engine::ValueMap challengeItemToDictionary(const std::shared_ptr<GameDataForChallengeItem>& item);
    std::shared_ptr<GameDataForChallengeItem> getCurrentChallengeData();
    // Empty unless the current challenge runs.
    std::shared_ptr<GameDataForChallengeItem> getCurrentChallengeDataInProgress();
    engine::ValueVector arrayFromDictionary(const engine::ValueMap& dictionary, const std::string& key);
    engine::ValueMap dictionaryFromDictionary(const engine::ValueMap& dictionary, const std::string& key);
    void updatePlayerGlobalRank(int rank, int total);
    void playerRefreshedRank();
    int globalRank();
    int globalTotal();
    void resetWinStreak();
    void printOldChallenges();

    // --- daily challenges: drawing and the day roll ---------------------------------------------------------------
    void checkIfChallengesAreOver();
    double timeLeftForCompetitionToday();
    double timeStampForMidnight();
    void generateRandomChallenges();
    std::shared_ptr<GameDataForChallengeItem>
    randomChallengeWithOldChallenges(std::vector<std::shared_ptr<GameDataForChallengeItem>> oldChallenges);
    int randomChallengeDifficulty();
    int levelWhenChallengesUnlocks() { return 15; }
    int challengeMaxTimeLimit() { return 3600; }

    // --- daily challenges: lifecycle, scoring and hunt icons ------------------------------------------------------
    void challengeAcceptedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void acceptFirstChallenge();
    void challengeRewardClaimedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void challengeChangedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void changeChallengeToNewWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void challengeFinishAnimationPlayed();
    void challengeCanceledWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void challengeSkippedWithData(const std::shared_ptr<GameDataForChallengeItem>& challenge);
    void challengeSkipToNextDay();
    int numberOfChallengesCompleted();
    bool isAnyChallengeRunning();
    bool matchesCurrentChallengeType(ChallengeTypes type, ChallengeSubTypes subType);
    void increaseChallengeScoreBy(int points, ChallengeTypes type, ChallengeSubTypes subType);
    void updateChallengeScoreTo(int score, ChallengeTypes type, ChallengeSubTypes subType);
    void increaseOpportunityCountBy(int count, ChallengeTypes type, ChallengeSubTypes subType);
    // Once per hunt: a hunt that ends and is then left for the map counts one level.
    void increaseCompletedLevelCountForChallenge();
    void addTestChallengePoint();
    void resetChallengeIcons();
    int challengeActiveForEquipment();
    bool shouldAddChallengeIconForMulticatch();
    bool shouldAddChallengeIconForHazard();
    bool shouldAddChallengeIconForHeadshot();
    bool shouldAddChallengeIconForArmor();
    bool shouldAddChallengeIconForCatchWithCertainEquipment();
    bool shouldAddChallengeIconForPerfectHunt();
    bool shouldAddChallengeIconForCatchingSmallZombies();
    bool shouldAddChallengeIconForCatchingBigZombies();
    bool shouldAddChallengeIconForStunnedByZombie();
    bool shouldAddChallengeIconForNailToGround();
    bool shouldAddChallengeIconForCollectCoins();
    bool shouldAddChallengeIconForMachineParts();
    bool shouldAddChallengeIconForScareZombies();
    bool shouldAddChallengeIconForFeedBrains();

    // --- random zombie sets -----------------------------------------------------------------------------------------
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> arrayOfRandomZombiesWithTheme(WorldThemes theme);
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> arrayOfRandomZombiesWithZombieCount(int count,
                                                                                            WorldThemes theme);
    // Minimum and maximum.
    std::pair<int, int> preferedZombieCountWithTheme(WorldThemes theme);
    int randomZombieCountWithTheme(WorldThemes theme);
    int numberOfHazardsOnLevel();
    int zombieDifficultyLevelForRandomZombie(const std::shared_ptr<ZombieInfoForGameplay>& zombie);
    int zombieHealthLevelForRandomZombie() { return 1; }
    int zombieHealthForHealthLevel(int level) { return level < 1 ? 1 : level; }
    ActorTemplates plutoniumZombieWithTheme(WorldThemes theme);
    std::shared_ptr<StoredZombiesDataObject> getStoredZombieDataWithZombieId(ZombieIds id);
    void printCurrentRandomZombieArrayWithTheme(WorldThemes theme);
    void printZombieArrayDescription(const std::vector<std::shared_ptr<ZombieInfoForGameplay>>& zombies);
    void printAllZombieCountVariations();

    // --- the cloud progress image -----------------------------------------------------------------------------------
    engine::ValueMap getGameProgressDictionary();
    engine::ValueMap createMetaData();
    std::string currentDeviceId();
    int currentGameVersionInteger(const std::string& versionName);
    std::string currentGameVersionString();
    // Replaces all local progress by the image; false, with local progress untouched, for a damaged image.
    bool updateGameProgressWithDictionary(const engine::ValueMap& image);
    // Empty when every entry of the image has the kind and range its reader accepts; otherwise what is wrong.
    static std::string problemInProgressImage(const engine::ValueMap& image);

    // --- droids ---------------------------------------------------------------------------------------------------
    void loadDroidData();
    void updateDroidDataWithArray(const engine::ValueVector& droids);
    engine::ValueVector createDroidDataArray();
    void saveDroidData();
    // Adds one droid unless the remote cap is reached; the caller takes the payment first.
    void droidBoughtWithType(DroidTypes type);
    void syncDroidsWithFirebase(float dt);
    std::vector<std::shared_ptr<GameDataForDroids>> getDroidData();
    std::shared_ptr<GameDataForDroids> droidWithDroidId(int droidId);
    int highestDroidId();
    int currentDroidCount() const { return int(_droidData.size()); }
    int currentDroidCountForDroidType(DroidTypes type, bool load);
    int currentDroidCountWithWorldTheme(int theme);
    DroidTypes droidTypeForWorldTheme(int theme);
    int levelWhenThemeUnlocks(int theme);
    void updateDroidDataOnLevelUpByTheme();

    // --- droid search clocks: one per world, each search completing one more droid ---------------------------------
    int currentSearchingDroidCountWithWorldTheme(int theme);
    bool allDroidsFoundZombiesWithTheme(int theme);
    int timeUntilAllDroidsFindZombiesWithTheme(int theme);
    int timeUntilAllZombiesFound(bool addMargin);
    std::shared_ptr<DroidSearchInfo> nextDroidToFindZombiesWithTheme(int theme);
    std::shared_ptr<DroidSearchInfo> nextDroidToFindZombies();
    bool allDroidsHaveFoundZombies();
    bool droidsHaveFoundZombies();
    // 6 when no world has a find waiting.
    int latestWorldThemeWithDroidHaveFoundZombies();
    double timeUntilDroidFindsZombiesWithDroidType(DroidTypes type);
    // At a level-up: completes the searches of up to the remote number of worlds.
    void makeDroidFindOneZombie();
    void resetFirstDroidForWorldMapTutorial();
    void resetDroidStateWithDroidId(int droidId);

    // --- kiosk and stored zombies ---------------------------------------------------------------------------------
    void loadKioskInfo();
    std::shared_ptr<GameDataForKiosk> getKioskInfo();
    void updateKioskDataWithDictionary(const engine::ValueMap& dictionary);
    engine::ValueMap createKioskDataDictionary();
    void saveKioskData();
    void sortStoredZombies();
    void addZombieToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info);
    void addZombieToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, int amount);
    // Zombies a machine gives back: into storage only, counted as no catch.
    void returnZombiesToStorageWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, int amount);
    void increaseZombieInStorage(ZombieIds id);
    void replaceStoredZombieWithDataObject(const std::shared_ptr<StoredZombiesDataObject>& entry);
    void replaceStoredZombiesWithArray(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& entries);
    void raiseCaughtZombiesCount();
    void raiseLevelStartTimeCount();
    int currentProductLevelWithProductType(ProductTypes type);
    // Lets every running machine make, and sell, what it would have made since the last kiosk save.
    void updateKioskSceneDataToCurrentTime();

    // --- currencies, player level, achievements -------------------------------------------------------------------
    int currentCashAmount();
    void updateCurrentCashAmount(int value);
    void addCashWithAmount(int amount, bool earned);
    void cashBoughtWithAmount(int amount);
    // Never below 0; `spent` counts the whole amount asked for.
    void removeCashWithAmount(int amount, bool spent);
    int currentPremiumCurrencyAmount();
    // Every premium-currency change goes through here and asks for a cloud push.
    void updateCurrentPremiumCurrencyAmount(int value);
    void premiumCurrencyBoughtWithAmount(int amount);
    void addPremiumCurrencyWithAmount(int amount);
    void removePremiumCurrencyWithAmount(int amount, bool spent);
    void addEarnedPremiumCurrencyFromRankUp(int amount);
    void addEarnedPremiumCurrencyFromZombies(int amount);
    void addEarnedPremiumCurrencyFromLevelups(int amount);
    int currentZombieCountForPremiumCurrency();
    void updateCurrentZombieCountForPremiumCurrency(int count);
    int neededZombieCountForPremiumCurrency(bool next);
    void playerLeveledUp();
    int64_t earnedCashSinceLastLevelup();
    float globalMoneyRatio() const { return 1.0f; }
    int currentRankScore();
    void addCurrentRankScore(int amount);
    void updateRankScore(int value);
    bool isMoreGameItemRewardedWithId(const std::string& itemId);
    void updateMoreGameItemRecordWithId(const std::string& itemId);
    void updateAchievements();

    // --- unlock levels and world facts ----------------------------------------------------------------------------
    int levelWhenBeachUnlocks() const { return 18; }
    int levelWhenSnowUnlocks() const { return 32; }
    int levelWhenCityUnlocks() const { return 46; }
    int levelWhenLagoonUnlocks() const { return 68; }
    int levelWhenPlutoniumZombiesUnlocks() const { return 16; }
    int levelWhenHalloweenMasksAppear() const { return 5; }
    int levelWhenLeaderboardsUnlocks() const { return 6; }
    int levelWhenCanWatchVideos();
    int levelWhenCanWatchVideosForBoost();
    int levelWhenCanWatchVideosForFreeZombies();
    int levelWhenBossLevelForThemeUnlocks(int theme);
    std::string themeNameWithTheme(int theme);
    int plutoniumPriceForBuyingPerfectHunts() const { return 10; }
    int plutoniumPriceForBuyingBossRetry() const { return 10; }
    int numberOfPlutoniumWithZombieId(ZombieIds) const { return 5; }
    int scoreFromAllZombiesWithTheme(int theme) const { return theme == 0 ? 10 : 30; }
    bool allowBonusMission() const { return false; }
    bool givePlayerACatchingMission();
    int perfectHuntsForTheme(int theme);
    int perfectHuntsTotal();
    void addPerfectHuntsForTheme(int theme, int count);
    void bossCatched(int theme);
    bool bossCatchedAtleastOnce(int theme);
    bool playerHasBossZombie();

    // --- machine purchase, upgrades and production (the caller takes the price first) -----------------------------
    void buyMachine(const std::shared_ptr<GameDataForMachine>& machine);
    void buyUpgradeForProduct(const std::shared_ptr<GameDataForMachine>& machine);
    void buyUpgradeForCapacity(const std::shared_ptr<GameDataForMachine>& machine);
    void buyUpgradeForSpeed(const std::shared_ptr<GameDataForMachine>& machine);
    void buyUpgradeForProductionAmount(const std::shared_ptr<GameDataForMachine>& machine);
    void startMachineProduction(const std::shared_ptr<GameDataForMachine>& machine);
    void machineProductionFinished(const std::shared_ptr<GameDataForMachine>& machine);
    void machineBoosted(const std::shared_ptr<GameDataForMachine>& machine);
    // True when the video finished the batch.
    bool updateMachineDataOnVideoWatched(const std::shared_ptr<GameDataForMachine>& machine, int secondsLeft);
    std::vector<std::shared_ptr<DataNode>> unlockedProductTypes();

    // --- machine parts --------------------------------------------------------------------------------------------
    int currentMachinePart1Amount();
    int currentMachinePart2Amount();
    int currentMachinePart3Amount();
    void updateCurrentMachinePart1Amount(int value);
    void updateCurrentMachinePart2Amount(int value);
    void updateCurrentMachinePart3Amount(int value);
    void addMachinePart1Amount(int amount);
    void addMachinePart2Amount(int amount);
    void addMachinePart3Amount(int amount);
    void addMachinePartWithId(MachinePartIds id, int amount);
    void removeMachineParts(const std::shared_ptr<MachinePartsInfo>& parts);
    int machinePart1Cost() const { return 10; }
    int machinePart2Cost() const { return 20; }
    int machinePart3Cost() const { return 30; }
    std::shared_ptr<MachinePartsInfo> totalMachinePartsNeeded();
    std::shared_ptr<MachinePartsInfo> totalMachinePartsSpent();
    std::shared_ptr<MachinePartsInfo> totalMachinePartsPlayerCouldSpent();
    void playerEnteredLevel(int zombieCount);
    // The part the zombie now dropping its items carries, or 0.
    int machinePartIdToDropFromZombie();
    int numberOfLevelsBeforeMachinePartDrop();
    void calculateNewMachinePartDropRate();
    // The kind to drop, or 0 when every kind has all it needs.
    int randomMachinePartId();

    // --- equipment and ammunition (the caller takes the price first) ----------------------------------------------
    void buyEquipmentWithId(EquipmentIds id);
    void buyFullAmmoForEquipment(EquipmentIds id);
    void buyOneAmmoForEquipment(EquipmentIds id);
    void equipmentUpgradedGeneralLevel1(EquipmentIds id);
    void equipmentUpgradedAmmoCount(EquipmentIds id);
    void equipmentUpgradedGeneralLevel2(EquipmentIds id);
    void equipmentUpgradedRefillRate(EquipmentIds id);
    void itemUsedWithEquipmentWithId(EquipmentIds id);
    void updateSelectedPrimaryWeaponWithId(EquipmentIds id);
    void updateSelectedSecondaryWeaponWithId(EquipmentIds id);
    void updateSelectedSpecialEquipmentWithId(EquipmentIds id);
    void updateSelectedShipWithId(AccessoryIds id);
    float currentHarpoonPowerUpgradeRatio();
    float weaponDefaultAngleWithId(EquipmentIds id);

    // --- league ranks ---------------------------------------------------------------------------------------------
    // Gives the reward accessories of the ranks passed.
    void checkLeagueRewards();

    // --- zombie cards and zombie lists ----------------------------------------------------------------------------
    bool isZombieCardOpenedWithZombieId(ZombieIds id);
    bool isZombieCardIntroedWithZombieId(ZombieIds id);
    bool isZombieCardSharedWithZombieId(ZombieIds id);
    void zombieCardOpenedWithZombieId(ZombieIds id);
    void zombieCardIntroedWithZombieId(ZombieIds id);
    void zombieCardSharedWithZombieId(ZombieIds id);
    void updateOpenedZombieCardAmount(int count);
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithAllZombiesWithTheme(int theme);
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithAllZombies();
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithCurrentlyUnlockedZombies();
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithCurrentlyUnlockedZombiesWithTheme(int theme);
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithCurrentlyUnlockedZombiesWithTheme(int theme,
                                                                                                   bool withBoss);
    std::vector<std::shared_ptr<ZombieInfoForProducts>> arrayWithCurrentlyLockedZombies(int theme);
    std::shared_ptr<ZombieInfoForProducts> nextUnlockedZombie(int theme);
    bool isValidZombieId(int id) const { return id >= 101 && id <= 130; }
    bool isValidProductId(int id) const { return id != 0; }

    // Tests: drops the instance (as a new process would start without one).
    static void resetSharedDataForTesting();

    ~GameData() override;

protected:
    GameData() = default;

private:
    // The hunt icons' flags for the current challenge as the group holds it now.
    void _prepareChallengeIcons();
    // One group's stored dictionary while its loader parses it. Made before the dictionary's preload has answered,
    // it holds nothing and marks the group as read too early: the group then holds a new game's values, is never
    // saved, and is loaded again once the preload answers. What the load met on the way (a damaged copy kept
    // aside, values of the wrong kind) is logged under the group's name; values found wanting keep the stored
    // copy aside before it can be saved over.
    class GroupLoad {
    public:
        // `mayBeEmpty`: an empty dictionary is a stored state of the group (no tutorial completed), not damage.
        GroupLoad(GameData& data, const char* group, const std::string& key, bool mayBeEmpty = false);
        ~GroupLoad();
        const engine::ValueMap& stored() const { return _stored; }
        // Before the first save of a group whose stored values were found wanting (at the latest at the end of
        // its load): keeps the stored copy aside, once.
        void keepAsideIfWanting();
        const std::string& key() const { return _key; }
        GroupLoad* outer() const { return _outer; }

    private:
        GameData& _data;
        GroupLoad* _outer;
        std::string _group;
        std::string _key;
        engine::ValueMap _stored;
        gn::SaveLoadWrapper::LoadNotes::Source _source = gn::SaveLoadWrapper::LoadNotes::Source::None;
        // The copy after the one read, loaded at the first value that the stored one lacks.
        std::unique_ptr<engine::ValueMap> _earlier;
        SavedValueReport _report;
        bool _keptAside = false;
    };

    // False, with a log line, for a group read before its dictionary arrived: what it holds is not the player's.
    bool _maySave(const char* group, const std::string& key);
    // Forgets the groups read too early whose dictionaries have arrived since, so their next use loads them.
    void _reloadGroupsReadTooEarly();

    static const std::vector<std::string> _dataSaveKeys;
    static std::shared_ptr<GameData> _sharedData;
    // The general group's write held back until the frame's work is done.
    static void _writeHeldGeneralData();

    std::vector<EventListenerHandle> _listenerHandles;
    std::set<std::string> _groupsReadTooEarly; // save keys
    GroupLoad* _currentLoad = nullptr;          // innermost load under way (loads nest: droids read the level)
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
    bool _isInBackground = false;
    bool _storeEnabled = false;
    std::map<MachineIds, std::string> _machineIdStrings;
    std::shared_ptr<GameDataForCompetitionInfo> _competitionInfo;
    // One flag per challenge type 1 to 14, at index type - 1.
    bool _challengeIconFlags[14] = {};
    int _challengeEquipmentId = -2; // EquipmentIds; -2 none
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsNeeded;
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsSpent;
    std::shared_ptr<MachinePartsInfo> _totalMachinePartsPlayerCouldSpend;
    int _machinePartDropCountdown = 0; // zombies of the current hunt before the part carrier
    int _challengeHistoryLimit = 0;
    // The running hunt has been counted for the challenge; cleared when the next hunt is set up.
    bool _challengeLevelCounted = false;
    std::shared_ptr<ConnectionResult> _serverSettingsRequest;
    bool _starterPackEnabled = false;
    int _gdprCached = 0;
    int _bundleSaleAccessoryId = 2; // AccessoryIds
};
