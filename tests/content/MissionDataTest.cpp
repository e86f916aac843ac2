/*
 * Checks how MissionData objects are made and drawn. Each factory fills in the kind, the target
 * and a title, and leaves the fields of other kinds at their defaults, so a reader must look at
 * the kind before using an id. Kinds without a factory are made with alloc, init and then
 * initWithMissionType. iconForMissionData turns a finished mission into a base sprite with up to
 * two pictures on it, and some of these depend on the levels in the player's machine records.
 */
#include "content/MissionData.h"
#include "ContentFixture.h"
#include "app/Allocators.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "engine/nodes/Sprite.h"

namespace {

using MissionDataTest = ContentFixture;

TEST_F(MissionDataTest, FactoriesSetTheirKindTargetAndTitle) {
    auto none = MissionData::missionDataForNoMission();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->_missionType, MissionTypeNoMission);
    EXPECT_EQ(none->_targetCount, 1);
    // The title is empty, yet the target is 1 and not 0, so a score of 0 does not count as
    // reaching it.
    EXPECT_EQ(none->_title, "");

    struct Case {
        std::shared_ptr<MissionData> mission;
        MissionType type;
        int target;
        const char* title;
    };
    // Titles are compared with text keys, so the text lookup has to hand back the key itself here.
    // Jetpacks have their own buy title, and harpoons and jetpacks have upgrade titles of their
    // own. Other equipment, and an id such as -1, share one general upgrade title whichever line
    // is upgraded.
    const Case cases[] = {
        {MissionData::missionDataForBuyingItem(EquipmentIdHarpoon2), MissionTypeBuyEquipment, 1,
         "TEXT_MISSIONS_TITLE_BUY_EQUIPMENT"},
        {MissionData::missionDataForBuyingItem(EquipmentIdNetGun), MissionTypeBuyEquipment, 1,
         "TEXT_MISSIONS_TITLE_BUY_EQUIPMENT"},
        {MissionData::missionDataForBuyingItem(EquipmentIdJetpack), MissionTypeBuyEquipment, 1,
         "TEXT_MISSIONS_TITLE_BUY_JETPACK"},
        {MissionData::missionDataForBuyingItem(EquipmentIdCityJetpack), MissionTypeBuyEquipment, 1,
         "TEXT_MISSIONS_TITLE_BUY_JETPACK"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdHarpoon1, 3, MissionUpgradeTypeFirstLine),
         MissionTypeUpgradeEquipment, 3, "TEXT_MISSIONS_TITLE_UPGRADE_HARPOON_POWER"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdHarpoon3, 2, MissionUpgradeTypeSecondLine),
         MissionTypeUpgradeEquipment, 2, "TEXT_MISSIONS_TITLE_UPGRADE_HARPOON_ROPE"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdCityJetpack, 1, MissionUpgradeTypeSecondLine),
         MissionTypeUpgradeEquipment, 1, "TEXT_MISSIONS_TITLE_UPGRADE_JETPACK_FLYTIME"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdTranquilizer, 1, MissionUpgradeTypeFirstLine),
         MissionTypeUpgradeEquipment, 1, "TEXT_MISSIONS_TITLE_UPGRADE_EQUIPMENT"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdTranquilizer, 1, MissionUpgradeTypeSecondLine),
         MissionTypeUpgradeEquipment, 1, "TEXT_MISSIONS_TITLE_UPGRADE_EQUIPMENT"},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIds(-1), 1, MissionUpgradeTypeFirstLine),
         MissionTypeUpgradeEquipment, 1, "TEXT_MISSIONS_TITLE_UPGRADE_EQUIPMENT"},
        {MissionData::missionDataForBuyingMachineUpgrade(MachineIds(5), 2), MissionTypeUpgradeMachine, 2,
         "TEXT_MISSIONS_TITLE_UPGRADE_SQUEEZER"},
        {MissionData::missionDataForBuyingMachine(MachineIds(3)), MissionTypeBuyMachine, 1,
         "TEXT_MISSIONS_TITLE_BUY_SQUEEZER"},
        {MissionData::missionDataForBuyingAccessory(AccessoryIdCowboyHat), MissionTypeBuyAccessory, 1,
         "TEXT_MISSIONS_TITLE_BUY_ACCESSORY_HAT"},
        {MissionData::missionDataForBuyingDroidWithCount(2), MissionTypeBuyDroids, 2, "TEXT_MISSIONS_TITLE_BUY_DRONE"},
        {MissionData::missionDataForSellAnyProductsWithCount(3000), MissionTypeSellAnyProducts, 3000,
         "TEXT_MISSIONS_TITLE_ANY_PRODUCT"},
        {MissionData::missionDataForSellCertainProductType(ProductTypes(130), 40), MissionTypeSellProductType, 40,
         "TEXT_MISSIONS_TITLE_CERTAIN_PRODUCT"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.mission);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.mission->_missionType, c.type);
        EXPECT_EQ(c.mission->_targetCount, c.target);
        EXPECT_EQ(c.mission->_title, c.title);
        // These values are the same for each factory listed, whatever the kind: a new mission
        // starts open, with display state 2 and no base score.
        EXPECT_EQ(c.mission->_displayState, 2);
        EXPECT_EQ(c.mission->_baseScore, 0);
        EXPECT_FALSE(c.mission->_isCompleted);
        const bool equipment = c.type == MissionTypeBuyEquipment || c.type == MissionTypeUpgradeEquipment;
        if (!equipment) {
            // The unset equipment id is -2 because 0 is a real one, that of harpoon 1. Accessories
            // use 0 for unset.
            EXPECT_EQ(c.mission->_equipmentId, -2);
        }
        if (c.type != MissionTypeBuyAccessory) {
            EXPECT_EQ(c.mission->_accessoryId, 0);
        }
    }
    auto upgrade = MissionData::missionDataForBuyingItemUpgrade(EquipmentIdHarpoon1, 3, MissionUpgradeTypeFirstLine);
    // An upgrade stores the wanted level twice, as the target count and as the target level, so a
    // change to one has to be made to the other.
    EXPECT_EQ(upgrade->_targetLevel, 3);
    EXPECT_EQ(upgrade->_equipmentId, EquipmentIdHarpoon1);
    EXPECT_EQ(MissionData::missionDataForBuyingAccessory(AccessoryIdCowboyHat)->_accessoryId, AccessoryIdCowboyHat);
}

TEST_F(MissionDataTest, SellMissionsNameTheMachineOfTheirProductType) {
    auto fixed = MissionData::missionDataForSellCertainProductType(ProductTypes(130), 40);
    EXPECT_EQ(fixed->_productType, 130);
    // The machine is looked up from the product type while the mission is made: 130 leads to
    // machine 4 and 470 to machine 38.
    EXPECT_EQ(fixed->_machineId, 4);
    auto ratio = MissionData::missionDataForSellCertainProductTypeWithRatio(ProductTypes(470), 3.0f);
    EXPECT_EQ(ratio->_machineId, 38);
    // A ratio mission leaves the factory with a target of 0, since the real number depends on the
    // player's machines and is worked out by LevelProgressionInfo. Until then the 0 must not be
    // read as a goal already reached.
    EXPECT_EQ(ratio->_targetCount, 0);
    EXPECT_FLOAT_EQ(ratio->_productTypeRatio, 3.0f);
    EXPECT_FLOAT_EQ(ratio->_anyProductRatio, 0.0f);
    auto any = MissionData::missionDataForSellAnyProductsWithRatio(1.5f);
    EXPECT_EQ(any->_targetCount, 0);
    EXPECT_FLOAT_EQ(any->_anyProductRatio, 1.5f);
    // Each kind of ratio has its own field and leaves the other at 0, so the two can be told apart
    // by which one is set.
    EXPECT_FLOAT_EQ(any->_productTypeRatio, 0.0f);
}

TEST_F(MissionDataTest, BareMissionOfAKind) {
    auto mission = gn_vantic_allocator<MissionData>::alloc();
    // init has to come first, because initWithMissionType sets only what belongs to the kind,
    // while the defaults such as the equipment id of -2 must already be there or be filled in
    // along the way.
    ASSERT_TRUE(mission->init());
    mission->initWithMissionType(MissionTypeCatchZombies, 4);
    EXPECT_EQ(mission->_missionType, MissionTypeCatchZombies);
    EXPECT_EQ(mission->_targetCount, 4);
    EXPECT_EQ(mission->_displayState, 2);
    EXPECT_EQ(mission->_equipmentId, -2);
}

} // namespace

namespace {

std::vector<std::pair<std::string, float>> pictures(const std::shared_ptr<engine::Sprite>& icon) {
    std::vector<std::pair<std::string, float>> out;
    for (engine::Node* child : icon->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // A child that is not a sprite is listed as "?" and not skipped, so an unexpected node
        // makes the comparison fail. The children are borrowed pointers, valid only while the icon
        // lives.
        out.emplace_back(sprite ? sprite->frameName() : "?", child->scale());
    }
    return out;
}

TEST_F(MissionDataTest, IconsShowTheThingOfTheMission) {
    using Pictures = std::vector<std::pair<std::string, float>>;
    // Levels are set before the missions and icons are made, because the picture follows the
    // product of the machine's level: machine 2 at level 4 makes its third product, hence the
    // ending 2_3, while machine 4 at level 0 shows 4_1.
    machine(2)->productLevel = 4;
    machine(5)->productLevel = 2;
    auto catching = gn_vantic_allocator<MissionData>::alloc();
    ASSERT_TRUE(catching->init());
    catching->initWithMissionType(MissionTypeCatchZombies, 3);
    auto unknown = gn_vantic_allocator<MissionData>::alloc();
    ASSERT_TRUE(unknown->init());
    // A kind that matches no case must still give an icon, just one without pictures.
    unknown->initWithMissionType(MissionType(99), 1);

    // The order of the pictures counts, as later children are drawn over earlier ones: the product
    // comes first, then the upgrade or build mark. Machine 39 falls back to the picture of machine
    // 1. Scales are compared exactly, which works because 1 and 0.5 have exact float values.
    const std::pair<std::shared_ptr<MissionData>, Pictures> cases[] = {
        {MissionData::missionDataForNoMission(), {}},
        {unknown, {}},
        {MissionData::missionDataForSellCertainProductType(ProductTypes(130), 1),
         {{"mission_icon_product_4_1.png", 1}}},
        {MissionData::missionDataForSellCertainProductTypeWithRatio(ProductTypes(110), 2),
         {{"mission_icon_product_2_3.png", 1}}},
        {MissionData::missionDataForSellAnyProductsWithRatio(2), {{"mission_icon_any_product.png", 1}}},
        {catching, {{"zombies_found_icon.png", 0.5f}}},
        {MissionData::missionDataForBuyingItem(EquipmentIdNetGun), {{"mission_icon_netgun.png", 1}}},
        {MissionData::missionDataForBuyingItemUpgrade(EquipmentIdJetpack, 2, MissionUpgradeTypeSecondLine),
         {{"mission_icon_jetpack.png", 1}}},
        {MissionData::missionDataForBuyingMachineUpgrade(MachineIds(5), 3),
         {{"mission_icon_product_5_2.png", 1}, {"mission_icon_upgrade_machine.png", 1}}},
        {MissionData::missionDataForBuyingMachineUpgrade(MachineIds(39), 1),
         {{"mission_icon_product_1_1.png", 1}, {"mission_icon_upgrade_machine.png", 1}}},
        {MissionData::missionDataForBuyingMachine(MachineIds(7)),
         {{"mission_icon_product_7_1.png", 1}, {"mission_icon_build_machine.png", 1}}},
        {MissionData::missionDataForBuyingAccessory(AccessoryIdWinterCap), {{"mission_icon_wintercap.png", 1}}},
        {MissionData::missionDataForBuyingDroidWithCount(2), {{"mission_icon_drone.png", 1}}},
    };
    for (const auto& [mission, expected] : cases) {
        auto icon = MissionData::iconForMissionData(mission);
        ASSERT_TRUE(icon);
        SCOPED_TRACE(mission->_missionType);
        EXPECT_EQ(icon->frameName(), "empty_kiosk.png");
        // Base and pictures share the lower left corner as origin, so whoever places the icon
        // positions it by that corner and not by its centre.
        EXPECT_EQ(icon->anchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(pictures(icon), expected);
        for (engine::Node* child : icon->children())
            EXPECT_EQ(child->position(), engine::Vec2(0, 0));
    }
}

} // namespace
