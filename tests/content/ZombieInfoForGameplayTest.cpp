/*
 * Checks the gameplay record built for a zombie template, and the static rules for armour amounts
 * and for how many zombies appear. Fixed tables cover the record and the modifiers that leave
 * nothing to chance. For the random rules the tests seed std::rand, work out the expected draws
 * with ratio and drawFrom, then seed again before calling the real code, so both sides read the
 * same numbers in the same order. An extra or missing rand call in the tested code shifts that
 * sequence and can fail them.
 */
#include "content/ZombieInfoForGameplay.h"
#include "actors/ActorTemplates.h"
#include "content/AccessoryInfo.h"
#include "content/ZombieIds.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Maps a std::rand result to a fraction from 0 up to but not including 1, given a RAND_MAX of
// 2147483647: the divisor is one more than that, so 1073741824 becomes exactly 0.5.
double ratio(int value) {
    return double(value) / 2147483648.0;
}

// Draws an integer from low to high, both included. For 2 to 5 the span is 3.99999, so a fraction
// of 0.5 gives floor(1.999995) + 2 = 3, where a span of 4 would give 4. The constant has to match
// the tested code for seeded comparisons to hold at such edges.
int drawFrom(int low, int high, int value) {
    return int(std::floor((high - low + 0.99999) * ratio(value)) + low);
}

class ZombieInfoForGameplayTest : public testing_support::TextsFromTheActivity {
protected:
    // Three accessories with 0.05 each lift the bonus above 0.1.
    static void setZombieBonus(bool on) {
        auto data = GameData::sharedData();
        for (AccessoryIds id : {AccessoryIdChickenSuit, AccessoryIdSpiderHelmet, AccessoryIdGoblinSuit})
            data->accessoryDataWithId(id)->isOwned = on;
        // Has to follow the ownership changes, since the bonus is derived from the accessories
        // owned at this moment.
        data->updateStatIncreaseValues();
    }
};

TEST_F(ZombieInfoForGameplayTest, TemplatesFillTheRecord) {
    struct Case {
        int templ, zombie;
        const char* endScreen;
        const char* white;
        const char* laugh;
        bool special, armor, idle, small, big;
    };
    // Templates can share a zombie id but differ elsewhere: 2, 5 and 12 are all zombie 101, yet 5
    // lacks idle animations and 12 has another end screen. The two numbers do not run in step: 46
    // is zombie 136, 47 is zombie 126.
    const Case cases[] = {
        {2, 101, "zombie_end_screen_1_1.png", "zombie_end_screen_1_1_white.png", "vo_zombie_laugh_yellow_01.aifc", true,
         true, true, false, false},
        {5, 101, "zombie_end_screen_1_1.png", "zombie_end_screen_1_1_white.png", "vo_zombie_laugh_yellow_01.aifc", true,
         true, false, false, false},
        {12, 101, "zombie_end_screen_1_2.png", "zombie_end_screen_1_2_white.png", "vo_zombie_laugh_yellow_01.aifc",
         true, true, true, false, false},
        {15, 102, "zombie_end_screen_2_2.png", "zombie_end_screen_2_2_white.png", "vo_zombie_laugh_blue_01.aifc", true,
         true, true, false, false},
        {18, 103, "zombie_end_screen_3_2.png", "zombie_end_screen_3_2_white.png", "vo_zombie_laugh_green_01.aifc", true,
         true, true, false, false},
        {20, 104, "zombie_end_screen_4.png", "zombie_end_screen_4_white.png", "vo_zombie_laugh_pink_01.aifc", false,
         false, true, true, false},
        {23, 107, "zombie_end_screen_7.png", "zombie_end_screen_7_white.png", "vo_zombie_laugh_blue_01.aifc", false,
         true, true, false, false},
        {33, 117, "zombie_end_screen_17.png", "zombie_end_screen_17_white.png", "vo_zombie_laugh_blue_01.aifc", true,
         false, true, false, false},
        {41, 125, "zombie_end_screen_25.png", "zombie_end_screen_25_white.png", "vo_zombie_laugh_white_01.aifc", false,
         false, true, false, true},
        {32, 116, "zombie_end_screen_16.png", "zombie_end_screen_16_white.png", "vo_zombie_laugh_yellow_01.aifc", true,
         true, true, false, false},
        {42, 132, "empty.png", "empty.png", "vo_zombie_laugh_white_01.aifc", false, false, true, false, false},
        {46, 136, "empty.png", "empty.png", "vo_zombie_laugh_white_01.aifc", false, false, true, false, false},
        {47, 126, "zombie_end_screen_boss_1.png", "zombie_end_screen_boss_1_white.png", "vo_zombie_laugh_white_01.aifc",
         false, true, true, false, false},
        {51, 130, "zombie_end_screen_boss_5.png", "zombie_end_screen_boss_5_white.png", "vo_zombie_laugh_white_01.aifc",
         false, true, true, false, false},
    };
    for (const auto& c : cases) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(c.templ));
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(info->zombieTemplate, c.templ);
        EXPECT_EQ(info->zombieId, c.zombie);
        EXPECT_EQ(info->endScreenSpriteName, c.endScreen);
        EXPECT_EQ(info->endScreenWhiteSpriteName, c.white);
        EXPECT_EQ(info->laughSoundName, c.laugh);
        EXPECT_EQ(info->canHaveSpecialFeature, c.special);
        EXPECT_EQ(info->canHaveArmor, c.armor);
        EXPECT_EQ(info->hasIdleAnimations, c.idle);
        EXPECT_EQ(info->isSmallZombie, c.small);
        EXPECT_EQ(info->isBigZombie, c.big);
        EXPECT_EQ(info->actorSubType, 1);
        EXPECT_FALSE(info->hasHalloweenMask);
    }
}

// Covers gaps in the template numbers as well as 0 and 52. The end screen 1_2 tells the default
// row from that of template 2, which is also zombie 101 but shows 1_1.
TEST_F(ZombieInfoForGameplayTest, TemplatesWithoutARowGiveTheDefaultRow) {
    for (int templ : {9, 10, 11, 13, 14, 16, 17, 19, 0, 52}) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(templ));
        EXPECT_EQ(info->zombieId, 101) << templ;
        EXPECT_EQ(info->actorSubType, 1) << templ;
        EXPECT_EQ(info->endScreenSpriteName, "zombie_end_screen_1_2.png") << templ;
    }
}

TEST_F(ZombieInfoForGameplayTest, TemplateOneDrawsItsSubType) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::srand(seed);
        int expected = ratio(std::rand()) < 0.5 ? 1 : 2;
        // Rewinds the sequence so that the factory reads the number used for the prediction. This
        // works only while the sub type is the first thing the factory draws.
        std::srand(seed);
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(1));
        EXPECT_EQ(info->actorSubType, expected) << seed;
        EXPECT_EQ(info->endScreenSpriteName, "zombie_end_screen_1_1.png");
    }
}

TEST_F(ZombieInfoForGameplayTest, FactoriesAndUpdatesSetTheirFields) {
    auto info = ZombieInfoForGameplay::createWithZombieTemplate(
        ActorTemplates(22), ZombieSpecialFeatureHammer, ZombieSecondSpecialFeatureEvadesOtherDirection,
        ArmorTypeMetalBeach, ZombieDifficyltyLevel(3), ZombieHealthLevel(2));
    EXPECT_EQ(info->specialFeature, ZombieSpecialFeatureHammer);
    EXPECT_EQ(info->secondSpecialFeature, ZombieSecondSpecialFeatureEvadesOtherDirection);
    EXPECT_EQ(info->armorType, ArmorTypeMetalBeach);
    EXPECT_EQ(info->difficultyLevel, 3);
    EXPECT_EQ(info->healthLevel, 2);
    info->printDescription();
    info->updateHalloweenMask(true);
    info->setZombieId(ZombieIds(110));
    info->updateArmor(ArmorTypeNone);
    EXPECT_TRUE(info->hasHalloweenMask);
    EXPECT_EQ(info->zombieId, 110);
    // Refilling resets every field from the template and the given values.
    info->updateInfoWithZombieTemplate(ActorTemplates(15), ZombieSpecialFeatureNone, ZombieSecondSpecialFeatureNone,
                                       ArmorTypeWoodSwamp, ZombieDifficyltyLevel(1), ZombieHealthNotSet);
    // Before the refill the mask was on and the id was 110; now both follow the new call, so a
    // reused record carries over no old state.
    EXPECT_FALSE(info->hasHalloweenMask);
    EXPECT_EQ(info->zombieId, 102);
    EXPECT_EQ(info->armorType, ArmorTypeWoodSwamp);
    auto four = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(27), ZombieSpecialFeatureStealsBait,
                                                                ZombieSecondSpecialFeatureNone, ArmorTypeWoodSnow);
    // Left out of the call, difficulty and health default to 0.
    EXPECT_EQ(four->difficultyLevel, 0);
    EXPECT_EQ(four->healthLevel, 0);
    auto initial = InitialZombieInfo::createWithZombieInfo(four, engine::Vec2(12, -4));
    EXPECT_EQ(initial->zombieInfo, four);
    EXPECT_EQ(initial->position, engine::Vec2(12, -4));
}

TEST_F(ZombieInfoForGameplayTest, ArmorAmounts) {
    // Indexed by armour type, so the order of the entries matters. Types 0 and 12 give no armour,
    // and neither does -1, below the range.
    const int amounts[] = {0, 4, 8, 6, 10, 8, 12, 6, 10, 8, 12, 20, 0};
    for (int armor = 0; armor <= 12; ++armor)
        EXPECT_EQ(ZombieInfoForGameplay::armorAmountWithArmorType(ArmorTypes(armor)), amounts[armor]) << armor;
    EXPECT_EQ(ZombieInfoForGameplay::armorAmountWithArmorType(ArmorTypes(-1)), 0);
}

TEST_F(ZombieInfoForGameplayTest, FixedModifiersGiveTheEndsAndTheMiddle) {
    struct Case {
        int id, kinds, modifier, expected;
    };
    // Modifier 1 takes the low end of a range, 2 the high end and 6 the middle rounded down.
    // Zombie 101 with one kind ranges from 2 to 5; zombie 126, from 1 to 2, gives (1 + 2) / 2 = 1.
    // No seed is set, as these answers must not depend on a draw.
    const Case cases[] = {
        {101, 1, 1, 2}, {101, 1, 2, 5}, {101, 2, 6, 2}, {101, 3, 2, 3}, {106, 4, 6, 1}, {111, 3, 2, 4},
        {102, 2, 1, 2}, {102, 1, 2, 3}, {103, 3, 2, 2}, {108, 1, 2, 2}, {117, 2, 2, 3}, {117, 1, 2, 4},
        {118, 2, 2, 3}, {124, 1, 2, 1}, {125, 3, 2, 1}, {126, 1, 6, 1}, {136, 2, 2, 2}, {100, 1, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(c.id), c.kinds, ZombieCountModifiers(c.modifier)),
            c.expected)
            << c.id << " u=" << c.kinds << " m=" << c.modifier;
}

TEST_F(ZombieInfoForGameplayTest, BonusWidensSomeRanges) {
    // Without the bonus the test above expects 3 both for zombie 101 with three kinds and for 102
    // with one; here both rise to 4.
    setZombieBonus(true);
    EXPECT_EQ(ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(101), 3, ZombieCountModifierMaximum), 4);
    EXPECT_EQ(ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(102), 1, ZombieCountModifierMaximum), 4);
    EXPECT_EQ(ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(103), 1, ZombieCountModifierMaximum), 3);
    // Where the table gives no wider range the bonus changes nothing.
    EXPECT_EQ(ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(103), 3, ZombieCountModifierMaximum), 2);
    EXPECT_EQ(ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(111), 3, ZombieCountModifierMaximum), 4);
}

// The draw replayed from the same seed: skip check, draw, then the modifier's own check.
TEST_F(ZombieInfoForGameplayTest, SeededDrawsFollowTheRule) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        // Braced initialisers are evaluated from left to right, so r[0] is the first number drawn.
        // Function arguments would not promise that order.
        int r[3] = {std::rand(), std::rand(), std::rand()};
        // Seeds anew on each call, so that the modifiers are compared on the same three numbers.
        auto count = [&](int id, int kinds, ZombieCountModifiers modifier) {
            std::srand(seed);
            return ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(id), kinds, modifier);
        };
        // Zombie 101 in a world of one kind: 2..5.
        int n = drawFrom(2, 5, r[1]);
        // The skip check spends r[0] even for a zombie that is not skipped, which is why the draw
        // uses r[1].
        EXPECT_EQ(count(101, 1, ZombieCountModifierNone), n) << seed;
        // Halving is integer division: a draw of 5 becomes 2, and 3 becomes 1. This modifier and
        // the next both read r[2] and differ in the chance, 0.8 against 0.5.
        EXPECT_EQ(count(101, 1, ZombieCountModifierHalfOften), ratio(r[2]) < 0.8 ? n / 2 : n) << seed;
        EXPECT_EQ(count(101, 1, ZombieCountModifierHalfMaybe), ratio(r[2]) < 0.5 ? n / 2 : n) << seed;
        // A big zombie: skipped half the time; a drawn 0 may become 1 under modifier 5, a skipped one never.
        bool skipped = ratio(r[0]) < 0.5;
        int big = skipped ? 0 : drawFrom(0, 1, r[1]);
        int third = skipped ? r[1] : r[2];
        EXPECT_EQ(count(105, 2, ZombieCountModifierNone), big) << seed;
        // With fractions 0.7, 0.2 and 0.3 the zombie is not skipped, draws floor(1.99999 * 0.2) =
        // 0 and is then raised to 1, because 0.3 is below 0.5.
        int atLeastOne = (!skipped && big == 0) ? (ratio(third) < 0.5 ? 1 : 0) : big;
        EXPECT_EQ(count(105, 2, ZombieCountModifierAtLeastOne), atLeastOne) << seed;
    }
}

TEST_F(ZombieInfoForGameplayTest, DrawsStayInRangeWithTheExpectedShares) {
    std::srand(77);
    const int runs = 4000;
    int bigZeros = 0, bossOnes = 0;
    for (int i = 0; i < runs; ++i) {
        int big = ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(105), 1, ZombieCountModifierNone);
        ASSERT_TRUE(big == 0 || big == 1);
        bigZeros += big == 0;
        int boss = ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(126), 1, ZombieCountModifierNone);
        ASSERT_TRUE(boss == 1 || boss == 2);
        bossOnes += boss == 1;
        int many = ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds(113), 4, ZombieCountModifierHalfMaybe);
        ASSERT_TRUE(many >= 0 && many <= 4);
    }
    // A zero comes from the skip, 0.5, or from drawing 0 after no skip, 0.5 * 0.5, together 0.75.
    // Over 4000 runs the standard deviation is about 0.007, so 0.03 allows for chance but not for
    // a clearly different share.
    EXPECT_NEAR(double(bigZeros) / runs, 0.75, 0.03);
    EXPECT_NEAR(double(bossOnes) / runs, 0.5, 0.03);
}

} // namespace
