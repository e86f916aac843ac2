// The two pop-ups over the player's head: the weapon change (icon rising with the name, the previous one dropping
// away) and the pick-up (icon with a rising plus one).
#include "LayersFixture.h"

#include "app/TextContainer.h"
#include "content/EquipmentIds.h"
#include "hud/PickUpIndicator.h"
#include "hud/WeaponChangeIndicator.h"
#include "tests/support/SoundsPlayed.h"

namespace {

using PlayerIndicators = LayersTest;
using testing_support::soundsPlayed;

TEST_F(PlayerIndicators, AWeaponChangeShowsTheNewIconAndNameAndDropsThePreviousOne) {
    auto indicator = WeaponChangeIndicator::create();
    ASSERT_TRUE(indicator);
    front->addChild(indicator.get());
    indicator->weaponChanged(EquipmentIdHarpoon1); // the starting weapon: nothing
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), 0);
    EXPECT_TRUE(indicator->children().empty());

    const struct {
        int id;
        const char* icon;
    } cases[] = {{EquipmentIdBossTranquilizer, "tranquilizer_ammo_icon.png"},
                 {EquipmentIdBombGun, "harpoon_ammo_icon.png"},
                 {EquipmentIdFreezerGun, "freezer_ammo_icon.png"}};
    for (const auto& c : cases) {
        indicator->weaponChanged(c.id);
        ASSERT_TRUE(indicator->_weaponIcon) << c.id;
        EXPECT_EQ(indicator->_weaponIcon->frameName(), c.icon);
        ASSERT_TRUE(indicator->_weaponNameLabel);
        EXPECT_EQ(indicator->_weaponNameLabel->position(), engine::Vec2(25, 0));
    }
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), 3);

    // Risen into place in 0.1 s; a change then drops it to y -100 in 0.05 s and the name goes at once.
    harness.stepSeconds(0.1f);
    auto previous = indicator->_weaponIcon;
    auto previousName = indicator->_weaponNameLabel;
    EXPECT_EQ(previous->position(), engine::Vec2(-5, 0));
    indicator->weaponChanged(EquipmentIdNetGun);
    EXPECT_FALSE(previousName->parent());
    EXPECT_EQ(indicator->_weaponIcon->position(), engine::Vec2(-5, -100));
    EXPECT_EQ(indicator->_weaponIcon->opacity(), 0);
    harness.stepSeconds(0.05f);
    EXPECT_EQ(previous->position(), engine::Vec2(-5, -100));
    harness.step();
    EXPECT_FALSE(previous->parent());

    // -1 sounds and drops the icon without a new one; a shown icon and name are gone 0.75 s after their change.
    harness.stepSeconds(0.5f);
    auto last = indicator->_weaponIcon;
    indicator->weaponChanged(EquipmentIdNone);
    EXPECT_EQ(soundsPlayed("wpn_change_02.aifc"), 5);
    EXPECT_FALSE(indicator->_weaponIcon || indicator->_weaponNameLabel);
    indicator->weaponChanged(EquipmentIdTeslaGun);
    harness.stepSeconds(0.7f);
    EXPECT_TRUE(indicator->_weaponIcon->parent());
    harness.stepSeconds(0.1f);
    EXPECT_TRUE(indicator->children().empty());
}

TEST_F(PlayerIndicators, EachPickUpPopsItsIconWithAPlusOneThatRemoveThemselves) {
    auto indicator = PickUpIndicator::create();
    ASSERT_TRUE(indicator);
    front->addChild(indicator.get());
    const struct {
        int id;
        const char* icon;
    } cases[] = {{EquipmentIdTeslaTrap, "trap_flying_icon.png"}, {EquipmentIdBossTranquilizer, "net_ammo_icon.png"},
                 {EquipmentIdTranquilizer, "tranquilizer_ammo_icon.png"}};
    for (const auto& c : cases) {
        indicator->addPickedUpItemWithId(c.id);
        const auto& kids = indicator->children();
        ASSERT_GE(kids.size(), 2u);
        auto* icon = static_cast<engine::Sprite*>(kids[kids.size() - 2]);
        auto* plus = static_cast<engine::Sprite*>(kids.back());
        EXPECT_EQ(icon->frameName(), c.icon);
        EXPECT_EQ(icon->position(), engine::Vec2(-38, 0));
        EXPECT_EQ(plus->frameName(), "plus_one_ammo.png");
        EXPECT_EQ(plus->position(), engine::Vec2(10, -100));
    }
    EXPECT_EQ(indicator->children().size(), 6u); // quick pick-ups overlap
    harness.stepSeconds(0.2f);
    EXPECT_EQ(indicator->children().back()->position(), engine::Vec2(10, 0));
    harness.stepSeconds(0.37f);
    EXPECT_EQ(indicator->children().size(), 3u); // the icons have gone, the plus ones stay 0.6 s
    harness.stepSeconds(0.05f);
    EXPECT_TRUE(indicator->children().empty());
}

} // namespace
