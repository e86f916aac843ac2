#pragma once

// Equipment of the player. The values are persisted and compared everywhere.
enum EquipmentIds : int {
    EquipmentIdNone = -1,
    EquipmentIdHarpoon1 = 0,
    EquipmentIdHarpoon2 = 1,
    EquipmentIdHarpoon3 = 2,
    EquipmentIdDefaultHarpoon = 3,
    EquipmentIdNetGun = 4,
    EquipmentIdTranquilizer = 5,
    EquipmentIdBombGun = 6,
    EquipmentIdTeslaGun = 7,
    EquipmentIdFreezerGun = 8,
    EquipmentIdBossTranquilizer = 9,
    EquipmentIdBossHarpoon = 10,
    EquipmentIdNoItem = 11,
    EquipmentIdBait = 12,
    EquipmentIdTrap = 13,
    EquipmentIdTeslaTrap = 14,
    EquipmentIdJetpack = 15,
    EquipmentIdCityJetpack = 16,
};

// Kind of an equipment record.
enum EquipmentTypes : int {
    EquipmentTypeNone = 0,
    EquipmentTypeHarpoon = 1,
    EquipmentTypeGun = 2,
    EquipmentTypeBait = 3,
    EquipmentTypeTrap = 4,
    EquipmentTypeJetpack = 5,
    // The droid popup's accessory roll; no equipment record has it.
    EquipmentTypeAccessory = 6,
};
