#pragma once

#include "app/GNBase.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

enum MissionType : std::int32_t {
    MissionTypeNoMission = 0,
    MissionTypeSellProductType = 1,
    MissionTypeSellAnyProducts = 2,
    MissionTypeCatchZombies = 3,
    MissionTypeBuyEquipment = 4,
    MissionTypeUpgradeEquipment = 5,
    MissionTypeUpgradeMachine = 6,
    MissionTypeBuyMachine = 7,
    MissionTypeBuyAccessory = 8,
    MissionTypeBuyDroids = 9,
};

// Upgrade line an equipment-upgrade mission asks for.
enum MissionUpgradeType : std::int32_t {
    MissionUpgradeTypeFirstLine = 0,  // power
    MissionUpgradeTypeSecondLine = 1, // rope length of a harpoon, flying time of a jetpack
};

// One task of the current player level. Complete when its factory returns; the missions keep its progress.
class MissionData : public GNBase<engine::Node> {
public:
    static std::shared_ptr<MissionData> missionDataForNoMission();
    static std::shared_ptr<MissionData> missionDataForSellCertainProductType(ProductTypes type, int count);
    static std::shared_ptr<MissionData> missionDataForSellCertainProductTypeWithRatio(ProductTypes type, float ratio);
    static std::shared_ptr<MissionData> missionDataForSellAnyProductsWithCount(int count);
    static std::shared_ptr<MissionData> missionDataForSellAnyProductsWithRatio(float ratio);
    static std::shared_ptr<MissionData> missionDataForBuyingItem(EquipmentIds id);
    static std::shared_ptr<MissionData> missionDataForBuyingItemUpgrade(EquipmentIds id, int level,
                                                                        MissionUpgradeType line);
    static std::shared_ptr<MissionData> missionDataForBuyingMachineUpgrade(MachineIds id, int level);
    static std::shared_ptr<MissionData> missionDataForBuyingMachine(MachineIds id);
    static std::shared_ptr<MissionData> missionDataForBuyingAccessory(AccessoryIds id);
    static std::shared_ptr<MissionData> missionDataForBuyingDroidWithCount(int count);

    // Bare mission of a kind on a record made by the allocator.
    void initWithMissionType(MissionType type, int count);

    // The small picture in front of a mission row.
    static std::shared_ptr<engine::Sprite> iconForMissionData(std::shared_ptr<MissionData> mission);

    ~MissionData() override;

    std::string _title;
    AccessoryIds _accessoryId = AccessoryIdNone;
    EquipmentIds _equipmentId = EquipmentIds(-2); // none
    ProductTypes _productType = ProductTypes(0);
    MachineIds _machineId = MachineIdNone;
    MissionType _missionType = MissionTypeNoMission;
    std::int32_t _displayState = 0; // 2 for every mission; the compact panel hides any other value
    std::int32_t _baseScore = 0;    // progress at which the mission's bar starts
    std::int32_t _currentScore = 0;
    std::int32_t _targetCount = 0;
    std::int32_t _targetLevel = 0;
    float _anyProductRatio = 0.0f;
    float _productTypeRatio = 0.0f;
    MissionUpgradeType _upgradeType = MissionUpgradeTypeFirstLine;
    bool _isCompleted = false;

private:
    static std::shared_ptr<MissionData> _create(MissionType type, const char* titleKey);
};
