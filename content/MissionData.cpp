/*
 * Builds the mission records of a player level, with one factory for each task, and composes the
 * small picture that goes with a mission. The factories share _create, which allocates the record,
 * resets the common fields and fetches the title; the factory then sets the product, machine, item
 * or accessory together with the target. iconForMissionData later reads those fields back, chosen
 * by _missionType. For machine products it also asks the player's machine records, so the picture
 * follows the player's state when it is drawn, not when the mission was made.
 */
#include "content/MissionData.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextManager.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/ProductTypes.h"
#include "content/ProductsInfo.h"
#include "engine/nodes/Sprite.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

MissionData::~MissionData() = default;

// Gives an empty pointer when init fails, which is why each factory tests the result before it
// writes its own fields.
std::shared_ptr<MissionData> MissionData::_create(MissionType type, const char* titleKey) {
    auto mission = gn_vantic_allocator<MissionData>::alloc();
    if (!mission->init()) return {};
    mission->_missionType = type;
    mission->_accessoryId = AccessoryIdNone;
    // The value for none has to be negative: 0 is a real item, which the level schedule asks the
    // player to upgrade.
    mission->_equipmentId = EquipmentIds(-2);
    mission->_baseScore = 0;
    // The field starts at 0 in the header, so this assignment is what makes a new mission visible
    // in the compact panel.
    mission->_displayState = 2;
    mission->_title.clear();
    // The translated text is stored, not the key, so the title keeps the language that was active
    // at creation. A null key leaves it empty.
    if (titleKey) mission->_title = TextManager::sharedManager()->localizedStringForKey(titleKey);
    return mission;
}

// Resets only the fields named here. Product, machine, level, ratios and upgrade line keep what
// the record already held, which matters if a record is used again.
void MissionData::initWithMissionType(MissionType type, int count) {
    _missionType = type;
    _targetCount = count;
    _accessoryId = AccessoryIdNone;
    _equipmentId = EquipmentIds(-2);
    _baseScore = 0;
    _displayState = 2;
    _title.clear();
}

std::shared_ptr<MissionData> MissionData::missionDataForNoMission() {
    auto mission = _create(MissionTypeNoMission, nullptr);
    if (mission) mission->_targetCount = 1;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForSellCertainProductType(ProductTypes type, int count) {
    auto mission = _create(MissionTypeSellProductType, "TEXT_MISSIONS_TITLE_CERTAIN_PRODUCT");
    if (!mission) return mission;
    mission->_productType = type;
    // Looked up from the player's records now and then kept, so a machine that starts making this
    // type later does not change the mission. The id is 0 when no record matches.
    mission->_machineId = MachineInfo::machineIdWithProductType(type);
    mission->_targetCount = count;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForSellCertainProductTypeWithRatio(ProductTypes type,
                                                                                        float ratio) {
    auto mission = _create(MissionTypeSellProductType, "TEXT_MISSIONS_TITLE_CERTAIN_PRODUCT");
    if (!mission) return mission;
    mission->_productType = type;
    mission->_machineId = MachineInfo::machineIdWithProductType(type);
    mission->_productTypeRatio = ratio;
    // A target of 0 goes with a ratio here: the goal is held as _productTypeRatio, and nothing in
    // this class turns it into a count. Do not read the 0 as a goal already reached.
    mission->_targetCount = 0;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForSellAnyProductsWithCount(int count) {
    auto mission = _create(MissionTypeSellAnyProducts, "TEXT_MISSIONS_TITLE_ANY_PRODUCT");
    if (mission) mission->_targetCount = count;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForSellAnyProductsWithRatio(float ratio) {
    auto mission = _create(MissionTypeSellAnyProducts, "TEXT_MISSIONS_TITLE_ANY_PRODUCT");
    if (!mission) return mission;
    mission->_anyProductRatio = ratio;
    mission->_targetCount = 0;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingItem(EquipmentIds id) {
    const bool jetpack = id == EquipmentIdJetpack || id == EquipmentIdCityJetpack;
    auto mission = _create(MissionTypeBuyEquipment,
                           jetpack ? "TEXT_MISSIONS_TITLE_BUY_JETPACK" : "TEXT_MISSIONS_TITLE_BUY_EQUIPMENT");
    if (!mission) return mission;
    mission->_equipmentId = id;
    mission->_targetCount = 1;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingItemUpgrade(EquipmentIds id, int level,
                                                                          MissionUpgradeType line) {
    // As unsigned, a negative id such as -2 becomes a huge number, so it fails the test for ids up
    // to 2 and keeps the general title.
    const unsigned item = static_cast<unsigned>(id);
    const char* key = "TEXT_MISSIONS_TITLE_UPGRADE_EQUIPMENT";
    if (item <= 2u)
        key = line == 0 ? "TEXT_MISSIONS_TITLE_UPGRADE_HARPOON_POWER" : "TEXT_MISSIONS_TITLE_UPGRADE_HARPOON_ROPE";
    else if (item == 15u || item == 16u)
        key = line == 0 ? "TEXT_MISSIONS_TITLE_UPGRADE_JETPACK_POWER" : "TEXT_MISSIONS_TITLE_UPGRADE_JETPACK_FLYTIME";
    auto mission = _create(MissionTypeUpgradeEquipment, key);
    if (!mission) return mission;
    mission->_equipmentId = id;
    // Both fields hold the level to reach, not the number of steps: asking for level 2 stores 2 in
    // each, even if the item is at level 1 already.
    mission->_targetCount = level;
    mission->_targetLevel = level;
    mission->_upgradeType = line;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingMachineUpgrade(MachineIds id, int level) {
    auto mission = _create(MissionTypeUpgradeMachine, "TEXT_MISSIONS_TITLE_UPGRADE_SQUEEZER");
    if (!mission) return mission;
    mission->_machineId = id;
    mission->_targetCount = level;
    mission->_targetLevel = level;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingMachine(MachineIds id) {
    auto mission = _create(MissionTypeBuyMachine, "TEXT_MISSIONS_TITLE_BUY_SQUEEZER");
    if (!mission) return mission;
    mission->_machineId = id;
    mission->_targetCount = 1;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingAccessory(AccessoryIds id) {
    auto mission = _create(MissionTypeBuyAccessory, "TEXT_MISSIONS_TITLE_BUY_ACCESSORY_HAT");
    if (!mission) return mission;
    mission->_accessoryId = id;
    mission->_targetCount = 1;
    return mission;
}

std::shared_ptr<MissionData> MissionData::missionDataForBuyingDroidWithCount(int count) {
    auto mission = _create(MissionTypeBuyDroids, "TEXT_MISSIONS_TITLE_BUY_DRONE");
    if (mission) mission->_targetCount = count;
    return mission;
}

namespace {

// Mission icon frame of the product a player's machine makes now; a machine without a record counts as level 0.
std::string currentProductIconOfMachine(MachineIds id, ProductTypes type) {
    // Level and the passed type are only fallbacks. A record replaces both together, so the
    // picture never mixes the fallback type with the player's level.
    int level = 0;
    if (auto record = GameData::sharedData()->machineDataWithIdNumber(id)) {
        type = ProductTypes(record->productType);
        level = record->productLevel;
    }
    return ProductsInfo::infoWithProductId(ProductsInfo::productIdWithProductType(type, level))->missionIconSpriteName;
}

} // namespace

// The blank sprite is the container, and the pictures are its children. A null mission still gives
// the blank one, while a failure to create it gives an empty pointer.
std::shared_ptr<engine::Sprite> MissionData::iconForMissionData(std::shared_ptr<MissionData> mission) {
    auto icon = GNUtils::createSprite("empty_kiosk.png");
    if (!icon || !mission) return icon;
    icon->setAnchorPoint(engine::Vec2(0, 0));
    // A frame that cannot be loaded is skipped, so the rest of the icon still appears.
    auto add = [&icon](const std::string& frame, float scale) {
        if (auto picture = GNUtils::createSprite(frame)) {
            picture->setScale(scale);
            icon->addChild(picture.get());
        }
    };
    switch (mission->_missionType) {
    case MissionTypeSellProductType:
        add(currentProductIconOfMachine(mission->_machineId, mission->_productType), 1.0f);
        break;
    case MissionTypeSellAnyProducts:
        add("mission_icon_any_product.png", 1.0f);
        break;
    case MissionTypeCatchZombies:
        // None of the factories above makes this kind; a record can get it through
        // initWithMissionType.
        add("zombies_found_icon.png", 0.5f);
        break;
    case MissionTypeBuyEquipment:
    case MissionTypeUpgradeEquipment:
        add(ItemsInfo::infoWithEquipmentId(mission->_equipmentId)->missionIconFrame, 1.0f);
        break;
    case MissionTypeUpgradeMachine:
        // The fixed level 0 record is needed only for its product type, the fallback for a player
        // without this machine. The upgrade mark is added second, after the product.
        add(currentProductIconOfMachine(mission->_machineId,
                                        MachineInfo::infoWithMachineId(mission->_machineId, 0, 0, true)->productType),
            1.0f);
        add("mission_icon_upgrade_machine.png", 1.0f);
        break;
    case MissionTypeBuyMachine:
        // Takes the level 0 product straight from the machine id, without the player's records,
        // because the machine is still to be bought.
        add(ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(mission->_machineId, 0))
                ->missionIconSpriteName,
            1.0f);
        add("mission_icon_build_machine.png", 1.0f);
        break;
    case MissionTypeBuyAccessory:
        add(ItemsInfo::accessoryInfoWithId(mission->_accessoryId)->missionIconFrame, 1.0f);
        break;
    case MissionTypeBuyDroids:
        add("mission_icon_drone.png", 1.0f);
        break;
    case MissionTypeNoMission:
        break;
    }
    return icon;
}
