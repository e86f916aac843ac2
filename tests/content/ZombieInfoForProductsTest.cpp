/*
 * Checks lookups keyed by zombie id: the product record with its stock thresholds and frame names,
 * the unlock level, the display name, and the record shown on a zombie's card. Some ids borrow the
 * row of zombie 101, while the returned record keeps the id it was asked for. Most names and the
 * taste texts appear here as their keys, because the desktop activity answers with the key when it
 * has no text.
 */
#include "content/ZombieInfoForProducts.h"
#include "content/ZombieInfoForCards.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

using ZombieInfoForProductsTest = testing_support::TextsFromTheActivity;
using ZombieInfoForCardsTest = testing_support::TextsFromTheActivity;

TEST_F(ZombieInfoForProductsTest, RowsBossesAndFallback) {
    struct Case {
        int id, templ, world, lower, upper;
        const char* head;
        const char* machineIcon;
        bool boss;
    };
    // For ordinary zombies the frame number is the id less 100, for bosses the id less 125: 113
    // gives zombie_head_13 and 128 gives zombie_head_boss_3. A boss reuses its head as the machine
    // icon. Ids 132 and 0 take the row of 101, template included.
    const Case cases[] = {
        {101, 12, 0, 4, 6, "zombie_head_1.png", "zombie_icon_1_on_machine.png", false},
        {102, 15, 0, 4, 6, "zombie_head_2.png", "zombie_icon_2_on_machine.png", false},
        {103, 18, 0, 2, 4, "zombie_head_3.png", "zombie_icon_3_on_machine.png", false},
        {105, 21, 0, 1, 1, "zombie_head_5.png", "zombie_icon_5_on_machine.png", false},
        {109, 25, 1, 1, 3, "zombie_head_9.png", "zombie_icon_9_on_machine.png", false},
        {113, 29, 2, 4, 6, "zombie_head_13.png", "zombie_icon_13_on_machine.png", false},
        {125, 41, 4, 1, 1, "zombie_head_25.png", "zombie_icon_25_on_machine.png", false},
        {126, 47, 0, 1, 1, "zombie_head_boss_1.png", "zombie_head_boss_1.png", true},
        {128, 49, 2, 1, 1, "zombie_head_boss_3.png", "zombie_head_boss_3.png", true},
        {130, 51, 4, 1, 1, "zombie_head_boss_5.png", "zombie_head_boss_5.png", true},
        {132, 12, 0, 4, 6, "zombie_head_1.png", "zombie_icon_1_on_machine.png", false},
        {0, 12, 0, 4, 6, "zombie_head_1.png", "zombie_icon_1_on_machine.png", false},
    };
    for (const auto& c : cases) {
        auto info = ZombieInfoForProducts::infoWithZombieId(ZombieIds(c.id));
        // Ends the test on a missing record before the lines below would dereference it.
        ASSERT_TRUE(info);
        SCOPED_TRACE(c.id);
        // Holds for 132 and 0 too, so zombieId does not reveal that the rest of the record was
        // borrowed.
        EXPECT_EQ(info->zombieId, c.id);
        EXPECT_EQ(info->actorTemplate, c.templ);
        EXPECT_EQ(info->world, c.world);
        EXPECT_EQ(info->lowerStockThreshold, c.lower);
        EXPECT_EQ(info->upperStockThreshold, c.upper);
        EXPECT_EQ(info->headFrame, c.head);
        EXPECT_EQ(info->machineIconFrame, c.machineIcon);
        EXPECT_EQ(info->boss, c.boss);
        EXPECT_EQ(info->fixedNumber, 1000);
    }
    auto boss = ZombieInfoForProducts::infoWithZombieId(ZombieIds(128));
    // On a boss the grey head has its own frame, but the green machine icon is again the plain
    // head. Zombie 124 shows the ordinary case, with one suffix for grey and one for green.
    EXPECT_EQ(boss->greyHeadFrame, "zombie_head_boss_3_grey.png");
    EXPECT_EQ(boss->greenMachineIconFrame, "zombie_head_boss_3.png");
    auto small = ZombieInfoForProducts::infoWithZombieId(ZombieIds(124));
    EXPECT_EQ(small->greyMachineIconFrame, "zombie_icon_24_on_machine_grey.png");
    EXPECT_EQ(small->greenMachineIconFrame, "zombie_icon_24_on_machine_green.png");
}

TEST_F(ZombieInfoForProductsTest, UnlockLevelsAndNames) {
    struct Case {
        int id, level;
    };
    // Levels do not rise steadily with the id: 112 unlocks at 36 but 113 at 33. Id 132 has a level
    // of its own, 10, although its product record is borrowed. The answer 0 is given for 101 as
    // well as for 131, 137 and -1, so it does not tell a known id from an unknown one.
    const Case cases[] = {{101, 0},  {102, 4}, {112, 36}, {113, 33}, {125, 81}, {126, 20},
                          {130, 82}, {131, 0}, {132, 10}, {136, 10}, {137, 0},  {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(c.id)), c.level) << c.id;
    // The number in the key follows the frame numbers: 127 is boss 127 - 125 = 2. Ids 132 and 136
    // answer with plain words instead of a key, while 131 falls back to the name of 101.
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(102)), "TEXT_ZOMBIE_NAME_2");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(125)), "TEXT_ZOMBIE_NAME_25");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(127)), "TEXT_ZOMBIE_NAME_BOSS_2");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(132)), "plutonium swamp");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(136)), "plutonium lagoon");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(131)), "TEXT_ZOMBIE_NAME_1");
    EXPECT_EQ(ZombieInfoForProducts::zombieNameWithId(ZombieIds(101)), "TEXT_ZOMBIE_NAME_1");
}

TEST_F(ZombieInfoForCardsTest, CardsByZombie) {
    struct Case {
        int id;
        const char* card;
        const char* name;
        const char* taste;
        const char* world;
        engine::Color3B color;
        int juiciness;
        const char* code;
    };
    // Ids 134 and 0 receive the card of 101, share code included. The colour goes with the world:
    // 125 and 130 are both lagoon and both expect 205, 190, 255.
    const Case cases[] = {
        {101,
         "zombie_graphics_1.png",
         "TEXT_ZOMBIE_NAME_1",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_1",
         "TEXT_WORLD_MAP_LEVEL_THEME_SWAMP",
         {194, 247, 255},
         2,
         "yhfr"},
        {110,
         "zombie_graphics_10.png",
         "TEXT_ZOMBIE_NAME_10",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_10",
         "TEXT_WORLD_MAP_LEVEL_THEME_BEACH",
         {255, 246, 224},
         4,
         "mcuj"},
        {119,
         "zombie_graphics_19.png",
         "TEXT_ZOMBIE_NAME_19",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_19",
         "TEXT_WORLD_MAP_LEVEL_THEME_CITY",
         {240, 180, 200},
         1,
         "vmrd"},
        {125,
         "zombie_graphics_25.png",
         "TEXT_ZOMBIE_NAME_25",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_25",
         "TEXT_WORLD_MAP_LEVEL_THEME_LAGOON",
         {205, 190, 255},
         4,
         "rmmd"},
        {128,
         "zombie_graphics_boss_3.png",
         "TEXT_ZOMBIE_NAME_BOSS_3",
         "TEXT_ZOMBIE_CARD_ZOMBIE_BOSS_TASTE_3",
         "TEXT_WORLD_MAP_LEVEL_THEME_SNOW",
         {190, 210, 255},
         5,
         "mcxu"},
        {130,
         "zombie_graphics_boss_5.png",
         "TEXT_ZOMBIE_NAME_BOSS_5",
         "TEXT_ZOMBIE_CARD_ZOMBIE_BOSS_TASTE_5",
         "TEXT_WORLD_MAP_LEVEL_THEME_LAGOON",
         {205, 190, 255},
         5,
         "uacq"},
        {134,
         "zombie_graphics_1.png",
         "TEXT_ZOMBIE_NAME_1",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_1",
         "TEXT_WORLD_MAP_LEVEL_THEME_SWAMP",
         {194, 247, 255},
         2,
         "yhfr"},
        {0,
         "zombie_graphics_1.png",
         "TEXT_ZOMBIE_NAME_1",
         "TEXT_ZOMBIE_CARD_ZOMBIE_TASTE_1",
         "TEXT_WORLD_MAP_LEVEL_THEME_SWAMP",
         {194, 247, 255},
         2,
         "yhfr"},
    };
    for (const auto& c : cases) {
        auto card = ZombieInfoForCards::infoWithZombieId(ZombieIds(c.id));
        ASSERT_TRUE(card);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(card->zombieId, c.id);
        EXPECT_EQ(card->cardSpriteName, c.card);
        EXPECT_EQ(card->zombieName, c.name);
        EXPECT_EQ(card->tasteText, c.taste);
        EXPECT_EQ(card->worldName, c.world);
        EXPECT_EQ(card->worldColor, c.color);
        EXPECT_EQ(card->juiciness, c.juiciness);
        EXPECT_EQ(card->shareCode, c.code);
    }
    auto boss = ZombieInfoForCards::infoWithZombieId(ZombieIds(128));
    // The quote is compared as readable text, unlike the names and tastes, which come back as
    // keys.
    EXPECT_EQ(boss->quote, "You know what they say about zombies with big feet?");
    EXPECT_EQ(boss->titleSpriteName, "zombie_title_boss_3.png");
    EXPECT_EQ(ZombieInfoForCards::infoWithZombieId(ZombieIds(102))->titleSpriteName, "zombie_title_2.png");
}

} // namespace
