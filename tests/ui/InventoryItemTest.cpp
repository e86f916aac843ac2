/*
 * These tests create inventory slots from an equipment id and a count, then check what the id
 * decides: icon, usage limit, usage group and kind. Uses are recorded on single slots, but the
 * number left is worked out over a whole list of slots, so slots of one group draw on the same
 * allowance. The last test covers the icon's look through selection and presses, and the link to a
 * count label that the slot does not own.
 */
#include "ui/InventoryItem.h"
#include "app/Allocators.h"
#include "engine/labels/Label.h"
#include "tests/ui/BarsFixture.h"

namespace {

using InventoryItemTest = BarsTest;

TEST_F(InventoryItemTest, SlotsGiveTheirLimitsAndGroups) {
    struct Case {
        EquipmentIds id;
        const char* icon;
        int limit, group;
        bool weapon, bait, trap;
    };
    // Weapons carry -1 for both limit and group. The two trap ids have different icons but the
    // same limit of 2 and the same group 2, which is what makes them share uses in the next test.
    const Case cases[] = {
        {EquipmentIds(0), "empty_hud.png", -1, -1, true, false, false},
        {EquipmentIds(10), "empty_hud.png", -1, -1, true, false, false},
        {EquipmentIdBait, "inventory_bait_normal.png", 3, 1, false, true, false},
        {EquipmentIdTrap, "inventory_trap_normal.png", 2, 2, false, false, true},
        {EquipmentIdTeslaTrap, "inventory_trap_flying.png", 2, 2, false, false, true},
    };
    for (const Case& c : cases) {
        auto slot = InventoryItem::createWithItemId(c.id, 4);
        ASSERT_TRUE(slot) << c.id;
        ASSERT_TRUE(slot->icon()) << c.id;
        EXPECT_EQ(slot->icon()->frameName(), c.icon);
        EXPECT_FLOAT_EQ(slot->icon()->scale(), 0.6f);
        EXPECT_EQ(slot->usageLimit(), c.limit) << c.id;
        EXPECT_EQ(slot->usageGroup(), c.group) << c.id;
        EXPECT_EQ(slot->isWeapon(), c.weapon);
        EXPECT_EQ(slot->isBait(), c.bait);
        EXPECT_EQ(slot->isTrap(), c.trap);
        EXPECT_EQ(slot->count(), 4);
        EXPECT_EQ(slot->anchorPoint(), engine::Vec2(0, 0));
    }
    // An id for no item still yields a slot object, but one without an icon, so callers must check
    // icon() before using it.
    EXPECT_FALSE(InventoryItem::createWithItemId(EquipmentIdNoItem, 1)->icon());
}

TEST_F(InventoryItemTest, TrapsShareTheirUsesAndWeaponsHaveNoLimit) {
    // The later lines address slots by index: 0 is the weapon, 1 the bait, 2 and 3 the two traps.
    const std::vector<std::shared_ptr<InventoryItem>> slots = {
        InventoryItem::createWithItemId(EquipmentIds(0), 1), InventoryItem::createWithItemId(EquipmentIdBait, 5),
        InventoryItem::createWithItemId(EquipmentIdTrap, 3), InventoryItem::createWithItemId(EquipmentIdTeslaTrap, 3)};
    // The slot holds 3 traps, yet 2 uses are left, because the limit caps what the count would
    // allow.
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIdTrap), 2);
    slots[2]->itemUsed();
    slots[3]->itemUsed();
    // One use of each trap kind adds up to 2 for the group, and 2 - 2 leaves 0 for both ids,
    // though neither slot reached the limit alone.
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIdTrap), 0);
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIdTeslaTrap), 0);
    slots[1]->itemUsed();
    // Bait is in a group of its own, so the trap uses do not count against it: 3 - 1 = 2.
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIdBait), 2);
    slots[0]->itemUsed();
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIds(0)), InventoryItem::kNoLimit);
    EXPECT_EQ(InventoryItem::usesLeftForItem(slots, EquipmentIds(5)), 0); // no slot holds it
}

TEST_F(InventoryItemTest, TheLookFollowsSelectionAndPressesAndTheLabelLinkIsWeak) {
    auto slot = place(InventoryItem::createWithItemId(EquipmentIdBait, 2), 100, 100);
    slot->selectItem();
    // 102 is 0.4 of 255. Disabling the still selected slot lowers it further, and deselecting
    // brings back full opacity from either state.
    EXPECT_EQ(slot->icon()->opacity(), 102);
    slot->disableItem();
    EXPECT_EQ(slot->icon()->opacity(), 2);
    slot->deselectItem();
    EXPECT_EQ(slot->icon()->opacity(), 255);
    slot->itemPressed();
    // A press halves the icon from its resting scale of 0.6, and the release must return to
    // exactly that value.
    EXPECT_FLOAT_EQ(slot->icon()->scale(), 0.3f);
    slot->itemReleased();
    EXPECT_FLOAT_EQ(slot->icon()->scale(), 0.6f);

    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("number_font.fnt", "2"));
    slot->linkLabel(label);
    EXPECT_EQ(slot->getLinkedLabel(), label);
    // The test drops its own reference. If the slot held a strong one, the label would live on and
    // the link would still answer.
    label.reset();
    frames(1);
    EXPECT_FALSE(slot->getLinkedLabel());
    // Changing the count after the label has gone must cope with the dead link and still store the
    // new number.
    slot->setCount(slot->count() - 1);
    EXPECT_EQ(slot->count(), 1);
}

} // namespace
