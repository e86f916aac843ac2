#include "state/GameData.h"

#include "platform/GNLOG.h"

#include "app/Allocators.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"

#include <algorithm>

std::shared_ptr<GameData> GameData::sharedData() {
    static std::shared_ptr<GameData> data = gn_managed_allocator<GameData>::alloc();
    return data;
}

int GameData::playerLevel() {
    return getGeneralInfo()->playerLevel;
}

void GameData::setPlayerLevel(int level) {
    getGeneralInfo()->playerLevel = std::clamp(level, 1, 82);
    saveGeneralData();
}

bool GameData::isPaidUser() {
    return _isPaidUser != 0;
}

void GameData::setIsPaidUser(int flag) {
    _isPaidUser = flag;
    saveGeneralData();
}

std::shared_ptr<GameDataForGeneralInfo> GameData::getGeneralInfo() {
    if (!_generalInfo) _generalInfo = gn_managed_allocator<GameDataForGeneralInfo>::alloc();
    return _generalInfo;
}

void GameData::saveGeneralData() {}

void GameData::updateStatIncreaseValues() {
    _loadAccessoryData();
    _statIncreaseZombieCount = 0.0f;
    for (int& bonus : _statIncreaseProductCount)
        bonus = 0;
    for (const auto& record : _accessoryData) {
        if (!record->isOwned) continue;
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(record->accessoryId));
        const int bonuses[5] = {info->swampProductBonus, info->beachProductBonus, info->snowProductBonus,
                                info->cityProductBonus, info->lagoonProductBonus};
        for (int i = 0; i < 5; ++i) {
            if (bonuses[i] > 0) _statIncreaseProductCount[i] += bonuses[i];
        }
        if (info->zombieCountBonus > 0.0f) _statIncreaseZombieCount += info->zombieCountBonus;
    }
}

float GameData::statIncreaseZombieCount() {
    return _statIncreaseZombieCount;
}
int GameData::statIncreaseProductCountSwamp() {
    return _statIncreaseProductCount[0];
}
int GameData::statIncreaseProductCountBeach() {
    return _statIncreaseProductCount[1];
}
int GameData::statIncreaseProductCountSnow() {
    return _statIncreaseProductCount[2];
}
int GameData::statIncreaseProductCountCity() {
    return _statIncreaseProductCount[3];
}
int GameData::statIncreaseProductCountLagoon() {
    return _statIncreaseProductCount[4];
}

void GameData::_loadMachineData() {
    if (!_machineData.empty()) return;
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id) {
        auto record = gn_managed_allocator<GameDataForMachine>::alloc();
        record->machineId = id;
        record->productType = MachineInfo::infoWithMachineId(MachineIds(id), 0, 0, true)->productType;
        _machineData.push_back(record);
    }
}

std::vector<std::shared_ptr<GameDataForMachine>> GameData::machineDataArray() {
    _loadMachineData();
    return _machineData;
}

std::shared_ptr<GameDataForMachine> GameData::machineDataWithIdNumber(MachineIds id) {
    _loadMachineData();
    if (id < MachineIdFirst || id > MachineIdLast) return {};
    return _machineData[id - MachineIdFirst];
}

void GameData::_loadEquipmentData() {
    if (!_equipmentData.empty()) return;
    const EquipmentIds ids[] = {
        EquipmentIdHarpoon1,     EquipmentIdHarpoon2,   EquipmentIdHarpoon3,   EquipmentIdNetGun,
        EquipmentIdTranquilizer, EquipmentIdTeslaGun,   EquipmentIdFreezerGun, EquipmentIdBossTranquilizer,
        EquipmentIdBossHarpoon,  EquipmentIdBait,       EquipmentIdTrap,       EquipmentIdTeslaTrap,
        EquipmentIdJetpack,      EquipmentIdCityJetpack};
    for (EquipmentIds id : ids) {
        auto info = ItemsInfo::infoWithEquipmentId(id);
        auto record = gn_managed_allocator<GameDataForEquipment>::alloc();
        record->equipmentId = id;
        record->idString = info->saveId;
        record->ammoCount = info->baseAmmo;
        record->isOwned = id == EquipmentIdHarpoon1 || id == EquipmentIdBait;
        _equipmentData.push_back(record);
    }
}

std::shared_ptr<GameDataForEquipment> GameData::equipmentDataWithId(EquipmentIds id) {
    _loadEquipmentData();
    for (const auto& record : _equipmentData) {
        if (record->equipmentId == id) return record;
    }
    return {};
}

void GameData::_loadAccessoryData() {
    if (!_accessoryData.empty()) return;
    for (int id = 1; id <= 29; ++id) {
        auto record = gn_managed_allocator<GameDataForAccessory>::alloc();
        record->accessoryId = id;
        record->idString = ItemsInfo::accessoryInfoWithId(AccessoryIds(id))->saveId;
        _accessoryData.push_back(record);
    }
}

std::shared_ptr<GameDataForAccessory> GameData::accessoryDataWithId(AccessoryIds id) {
    _loadAccessoryData();
    if (id < 1 || id > 29) return {};
    return _accessoryData[id - 1];
}

void GameData::droidBoughtWithType(DroidTypes type) {
    auto record = gn_managed_allocator<GameDataForDroids>::alloc();
    record->droidType = type;
    _droidData.push_back(record);
}

int GameData::currentDroidCountForDroidType(DroidTypes, bool) {
    return int(_droidData.size());
}

const std::vector<std::string> GameData::_dataSaveKeys = {
    "pL7S1wgahClxjqnieD", // trusted-time record
    "kfkjbnn44gfkj",      // misc
    "grgbdsserefs",       // equipment
    "gdmmbdyrjfk",        // accessories
    "dkkkvdnhgjtd",       // general
    "ujfhvndjnjn",        // kiosk
    "gjejncjfheh",        // droids
    "gkdmmbb36ddk",       // completed tutorials
    "jgikmacbgter",       // daily challenges
    // machines 1 to 38
    "j_letayqnutbb", "x_jmbuenmbjjv", "x_bndeyfujdks", "x_jfwuaakfmbu", "x_ikfmdyrhaqw", "x_vjfhrugkefidf",
    "x_olkfukdjsyc", "x_tjdmcjsueks", "x_gksdvjrlfjs", "x_kfjjdiemcjs", "x_jfiekksjdye", "x_gjdngmdksie",
    "x_fokfjsjhekd", "x_ikjfnwkdjjs", "x_jgkdmmsjdue", "x_kgmdjgurksj", "x_polksujfhss", "x_vdjgmdhsyed",
    "x_juhsmgpslte", "x_ujmdjaaikde", "x_kkdjgitkdhs", "x_nchdnapldjr", "x_aujssogkrsu", "x_fmfkrusjdks",
    "x_ihksdmbjdhg", "x_ldkfiirsjfk", "x_vlffjeubksd", "x_bndkirjskfv", "x_dkaoorubkds", "x_nvskkgssria",
    "x_oeksjuuvdka", "x_lmanmdveiad", "x_ordkkqesdat", "x_mdkssjdertk", "x_llakdmreois", "x_paldmreejfk",
    "x_zmrrogkyjsd", "x_kasdmmaserq",
    "gjdjbdjjds", // ad service counters
};

bool GameData::isTutorialCompleted(const std::string& tutorialId) {
    return _completedTutorials.count(tutorialId) > 0;
}

void GameData::updateTutorialAsCompleted(const std::string& tutorialId) {
    _completedTutorials.insert(tutorialId);
}

void GameData::removeCompletedTutorial(const std::string& tutorialId) {
    _completedTutorials.erase(tutorialId);
}

void GameData::updateAchievements() {
    GNLOG::LOG("GameData: updateAchievements");
}

void GameData::checkLeagueRewards() {
    GNLOG::LOG("GameData: checkLeagueRewards");
}

void GameData::updateKioskSceneDataToCurrentTime() {
    GNLOG::LOG("GameData: updateKioskSceneDataToCurrentTime");
}
