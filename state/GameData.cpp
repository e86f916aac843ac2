#include "state/GameData.h"

#include "app/Allocators.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"

std::shared_ptr<GameData> GameData::sharedData() {
    static std::shared_ptr<GameData> data = gn_managed_allocator<GameData>::alloc();
    return data;
}

int GameData::playerLevel() {
    return getGeneralInfo()->playerLevel;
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
