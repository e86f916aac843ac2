#pragma once

#include "content/AccessoryInfo.h"
#include "content/CurrencyTypes.h"
#include "content/EquipmentIds.h"

#include <memory>
#include <string>

// Projectile record of a weapon: what a bullet takes when it is created.
struct WeaponInfo {
    float speed = 50.0f;
    float secondValue = 1.0f;
    bool stretch = true; // sprite stretched along the flight: x scale 0.04 x velocity length
    bool isNet = false;
    float furtherValue1 = 1.0f;
    float furtherValue2 = 1.0f;
    float size1 = 1.0f;
    float size2 = 0.5f;
    std::string bulletFrame = "empty.png";
    std::string stuckFrame = "empty.png";
};

// Harpoon values at two upgrade levels; the controls add each base to its bonus.
struct HarpoonInfo {
    float speedBase = 0.0f;
    float speedPowerFactor = 0.0f;
    float pullFactor = 0.0f;
    float reloadSeconds = 0.0f;
    int ropeSegments = 0;
    float speedBaseBonus = 0.0f;
    float speedPowerFactorBonus = 0.0f;
    float pullBonus = 0.0f;
    float spareFloat = 0.0f;
    int segmentBonus = 0;
    int valueBase = 0;
    int valuePowerFactor = 0;
    int spareInt = 0; // the harpoon gun's reload delay in frames: 0 for every harpoon
    bool isHarpoon = false;
};

// Jetpack values at two upgrade levels.
struct JetpackInfo {
    float thrustBonus = 0.0f;
    float fuel = 0.0f; // the longest flight
    int rampSteps = 0;
    float spareValue1 = 0.25f;
    float spareValue2 = 30.0f;
};

// The equipment table: each operation builds a fresh record from fixed values.
class ItemsInfo {
public:
    static std::shared_ptr<ItemsInfo> infoWithEquipmentId(EquipmentIds id);
    static std::shared_ptr<WeaponInfo> weaponInfoById(EquipmentIds id, bool flag);
    static std::shared_ptr<WeaponInfo> weaponInfoById(EquipmentIds id);
    static std::shared_ptr<HarpoonInfo> harpoonInfoWithId(EquipmentIds id, int level1, int level2);
    static std::shared_ptr<JetpackInfo> jetpackInfoWithGeneralLevel1(int level1, int level2);
    static std::shared_ptr<JetpackInfo> jetpackCityInfoWithGeneralLevel1(int level1, int level2);
    static std::shared_ptr<AccessoryInfo> accessoryInfoWithId(AccessoryIds id);

    // Cash prices of raising an upgrade line from `level`.
    static int generalUpgrade1PriceForItemId(EquipmentIds id, int level);
    static int generalUpgrade2PriceForItemId(EquipmentIds id, int level);
    static CurrencyTypes ammoUpgradeCurrencyTypeForItemId(EquipmentIds id, int level);
    static int ammoUpgradePriceForItemId(EquipmentIds id, int level);
    static CurrencyTypes refillTimeUpgradeCurrencyTypeForItemId(EquipmentIds id, int level);
    static int refillTimeUpgradePriceForItemId(EquipmentIds id, int level);
    // Seconds between refills at refill-time level `level`.
    static float refillIntervalForItemId(EquipmentIds id, int level);
    static bool isValidEquipment(int value);
    static bool isWeaponWithItemId(EquipmentIds id);

    EquipmentTypes equipmentType = EquipmentTypeNone;
    EquipmentIds equipmentId = EquipmentIdNone; // always the id asked for
    std::string saveId;
    std::string name;
    std::string gameplayName;
    std::string selectName;
    std::string trackingName; // fixed English name for analytics
    std::string iconFrame = "empty_popup.png";
    std::string missionIconFrame = "empty_popup.png";
    bool unlimited = false;      // no ammunition count, no refill timer
    float refillNowPrice = 1.0f; // premium-currency basis of refilling at once
    int unlockLevel = 0;
    int choiceLevel = 0; // player level from which the droid popup offers the equipment choice
    int upgrade1Max = 0;
    int upgrade2Max = 0;
    int ammoPerLevel = 1;
    int baseAmmo = 0; // maximum ammunition = baseAmmo + ammoPerLevel x line-1 level
    int cashPrice = 0;
    int premiumPrice = 0; // buying before the unlock level
};
