/*
 * Changes the player's equipment records and selections, and derives weapon power and angle from
 * them. An equipment change finds the record by id, does nothing when there is none, and otherwise
 * alters it and saves the equipment group at once. Selections go to the misc group and are saved
 * there. Stock limits are worked out from the item's table entry and its current generalLevel1, so
 * an upgrade moves the limit too.
 */
#include "app/TimerController.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"

#include <algorithm>

namespace {

// The stock that counts as full. With baseAmmo 10, ammoPerLevel 5 and level 2 it is 10 + 2 * 5 =
// 20; level 0 gives the base alone.
int fullAmmo(const ItemsInfo& info, int level1) {
    return info.baseAmmo + level1 * info.ammoPerLevel;
}

} // namespace

void GameData::buyEquipmentWithId(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    item->isOwned = true;
    saveEquipmentData();
}

void GameData::buyFullAmmoForEquipment(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    item->ammoCount = fullAmmo(*ItemsInfo::infoWithEquipmentId(id), item->generalLevel1);
    AnalyticsHelper::trackBuyItemEventForAmmoStock(id);
    saveEquipmentData();
}

void GameData::buyOneAmmoForEquipment(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    // Single pieces may go up to ten over a full stock.
    const int cap = fullAmmo(*ItemsInfo::infoWithEquipmentId(id), item->generalLevel1) + 10;
    // With a full stock of 20 the cap is 30: 29 becomes 30, and 30 stays 30.
    item->ammoCount = std::min(item->ammoCount + 1, cap);
    item->refillStartTime = TimerController::currentTimeStamp();
    AnalyticsHelper::trackBuyItemEventForSingleAmmoStock(id);
    saveEquipmentData();
}

void GameData::equipmentUpgradedGeneralLevel1(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    item->generalLevel1 = std::min(item->generalLevel1 + 1, ItemsInfo::infoWithEquipmentId(id)->upgrade1Max);
    saveEquipmentData();
}

void GameData::equipmentUpgradedAmmoCount(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    auto info = ItemsInfo::infoWithEquipmentId(id);
    // The level goes up first because the cap below is worked out from it. With base 10 and 5 per
    // level, going from level 1 to 2 with 15 pieces gives min(15 + 5, 20 + 10) = 20, so a full
    // stock stays full.
    item->generalLevel1 = std::min(item->generalLevel1 + 1, info->upgrade1Max);
    item->ammoCount = std::min(item->ammoCount + info->ammoPerLevel, fullAmmo(*info, item->generalLevel1) + 10);
    saveEquipmentData();
}

void GameData::equipmentUpgradedGeneralLevel2(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    item->generalLevel2 = std::min(item->generalLevel2 + 1, ItemsInfo::infoWithEquipmentId(id)->upgrade2Max);
    saveEquipmentData();
}

// For ammunition items the second upgrade line is the refill rate, so both names raise the same
// level.
void GameData::equipmentUpgradedRefillRate(EquipmentIds id) {
    equipmentUpgradedGeneralLevel2(id);
}

void GameData::itemUsedWithEquipmentWithId(EquipmentIds id) {
    auto item = equipmentDataWithId(id);
    if (!item) return;
    // The refill timer starts when a full stock is first used.
    if (item->ammoCount == fullAmmo(*ItemsInfo::infoWithEquipmentId(id), item->generalLevel1))
        item->refillStartTime = TimerController::currentTimeStamp();
    // Must come after the comparison, which needs the count before this use. A stock above full
    // leaves the timer alone: with 20 as full, uses at 22 and 21 change nothing, and the use at 20
    // starts it. The floor keeps an empty stock at 0.
    item->ammoCount = std::max(item->ammoCount - 1, 0);
    saveEquipmentData();
}

void GameData::updateSelectedPrimaryWeaponWithId(EquipmentIds id) {
    getMiscData()->selectedPrimaryWeaponId = id;
    saveMiscData();
}

void GameData::updateSelectedSecondaryWeaponWithId(EquipmentIds id) {
    getMiscData()->selectedSecondaryWeaponId = id;
    saveMiscData();
}

void GameData::updateSelectedSpecialEquipmentWithId(EquipmentIds id) {
    getMiscData()->selectedSpecialEquipmentId = id;
    saveMiscData();
}

void GameData::updateSelectedShipWithId(AccessoryIds id) {
    getMiscData()->selectedShipId = id;
    saveMiscData();
}

float GameData::currentHarpoonPowerUpgradeRatio() {
    const EquipmentIds primary = EquipmentIds(getMiscData()->selectedPrimaryWeaponId);
    auto item = equipmentDataWithId(primary);
    const int top = ItemsInfo::infoWithEquipmentId(primary)->upgrade1Max;
    // An item without upgrades has no power to add.
    if (!item || top <= 0) return 0;
    // Level 3 of 6 gives 0.5. Without the casts the integer division would give 0 at every level
    // below the top.
    return float(item->generalLevel1) / float(top);
}

float GameData::weaponDefaultAngleWithId(EquipmentIds id) {
    // The ratio belongs to the selected primary weapon, whichever id is asked for.
    const float r = currentHarpoonPowerUpgradeRatio();
    // This accessory overrides the whole table below: the freezer gun goes from 40 to 30, the net
    // gun keeps its 30 and the rest get 0.
    if (getMiscData()->selectedAccessoryId == AccessoryIdDobb)
        return id == EquipmentIdNetGun || id == EquipmentIdFreezerGun ? 30 : 0;
    switch (id) {
    case EquipmentIdHarpoon1:
        // Upgrades narrow the angle: 5 at ratio 0, 4 at 0.5 and 3 at full power.
        return 5 - 2 * r;
    case EquipmentIdHarpoon2:
        return 4 - r;
    case EquipmentIdHarpoon3:
    case EquipmentIdBossHarpoon:
        return 3 - r;
    case EquipmentIdNetGun:
        return 30;
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer:
        return 2;
    case EquipmentIdTeslaGun:
        return 0;
    case EquipmentIdFreezerGun:
        return 40;
    default:
        return 3;
    }
}
