// Heads assembled from a zombie's record: every template with every armour type, mask flag and peeking flag keeps
// the rules every head keeps, and chosen rows show their drawings, pieces, offsets and z-orders.

#include "HeadFixture.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Member = std::shared_ptr<engine::Sprite> ZombieHead::*;

// Pointers to members let one loop check the same rules on each of these sprites. The two laugh
// faces are left out because some heads have none, while these thirteen must exist on every head
// tested.
constexpr Member kNonLaughFaces[] = {
    &ZombieHead::_normalFace,   &ZombieHead::_closedEyesFace, &ZombieHead::_panicFace,  &ZombieHead::_caughtFace,
    &ZombieHead::_harpoonFace,  &ZombieHead::_growlFace1,     &ZombieHead::_growlFace2, &ZombieHead::_growlFace3,
    &ZombieHead::_blinkFace1,   &ZombieHead::_blinkFace2,     &ZombieHead::_blinkFace3, &ZombieHead::_trappedFace1,
    &ZombieHead::_trappedFace2,
};

// Both ends count, so this covers the five templates 42 to 46, the ones that may show the shine
// when peeking.
bool plutonium(int t) {
    return t >= 42 && t <= 46;
}

// How many rand() draws the head took.
int drawsTaken(unsigned seed, int after) {
    // Replays the sequence from the same seed and looks for the number that came after the head
    // was made. If it is the first number, the head drew nothing; if it is the second, the head
    // drew once.
    std::srand(seed);
    for (int draws = 0; draws < 4; ++draws)
        if (std::rand() == after) return draws;
    // The number was not among the first four of the sequence, so the head drew more than three
    // times or the generator was seeded again in between. No expected count is negative, so this
    // fails the check.
    return -1;
}

} // namespace

using HeadAssembly = HeadTest;

TEST_F(HeadAssembly, EveryTemplateArmourMaskAndPeekKeepsTheRulesOfEveryHead) {
    // The loops make 61 x 12 x 4 = 2928 heads. Armour 0 is the unarmoured case and 11 lies past
    // the helmets numbered 1 to 10, so both edges are covered.
    for (int t = 0; t <= 60; ++t) {
        for (int armor = 0; armor <= 11; ++armor) {
            for (int flags = 0; flags < 4; ++flags) {
                // The lowest bit stands for the mask and the next one for peeking, so the values 0
                // to 3 give the four combinations; 2, for instance, is peeking without a mask.
                const bool mask = flags & 1, peeking = flags & 2;
                SCOPED_TRACE(testing::Message() << "template " << t << " armour " << armor << " mask " << mask
                                                << " peeking " << peeking);
                const unsigned seed = 100 + t;
                const auto info = record(t, armor, mask);
                // Seeded only after the record is made, so that a draw taken while building the
                // record cannot be counted as one of the head's.
                std::srand(seed);
                auto h = ZombieHead::createWithZombieInfo(info, peeking);
                ASSERT_TRUE(h);
                // One exchange draw per head, none on the two heads without an exchange.
                EXPECT_EQ(drawsTaken(seed, std::rand()), t == 8 || t == 32 ? 0 : 1);

                EXPECT_EQ(h->_headTemplate, t);
                EXPECT_EQ(h->anchorPoint(), engine::Vec2(0, 0));
                EXPECT_EQ(h->_spawnPeekOffset, engine::Vec2(0, -10));
                EXPECT_FLOAT_EQ(h->_faceFrameDelay, 0.1f);
                // A new head has no resting face yet: the type is -1, the pointer is null and the
                // faces below are hidden until one is asked for.
                EXPECT_EQ(h->_defaultFaceType, FaceTypes(-1));
                EXPECT_FALSE(h->_defaultFace);
                for (Member m : kNonLaughFaces) {
                    const auto& face = (*h).*m;
                    ASSERT_TRUE(face);
                    EXPECT_EQ(face->parent(), h.get());
                    EXPECT_FALSE(face->isVisible());
                    EXPECT_EQ(face->z(), 0);
                    // A shared anchor and scale let one face replace another without the head
                    // jumping or changing size. A face with an anchor of its own would shift each
                    // time it was shown.
                    EXPECT_EQ(face->anchorPoint(), h->_normalFace->anchorPoint());
                    EXPECT_FLOAT_EQ(face->scale(), h->_faceScale);
                }
                // The laugh needs both of its faces, so a head has the pair or neither; code that
                // finds the first may count on the second.
                EXPECT_EQ(bool(h->_laughFace1), bool(h->_laughFace2));
                if (h->_laughFace1) { EXPECT_FALSE(h->_laughFace1->isVisible() || h->_laughFace2->isVisible()); }

                // Masks only on unarmoured heads with the flag, and never on the small, big and dummy heads.
                if (!mask || armor != 0 || t == 3 || t == 4 || t == 8) {
                    EXPECT_FALSE(h->_halloweenMask1);
                    EXPECT_FALSE(h->_halloweenMask2);
                    EXPECT_EQ(h->_bodyHeightBonus, 0);
                }
                if (h->_halloweenMask1) { EXPECT_EQ(h->_halloweenMask1->z(), 1); }
                // The second mask piece goes with the first and may not appear alone. The reverse
                // is allowed, as many masks have no second piece.
                if (h->_halloweenMask2) { EXPECT_TRUE(h->_halloweenMask1); }
                // The helmet of the armour type, when worn, sits in front of the faces.
                if (armor >= 1 && armor <= 10 && frameOf(h->_helmetSprite).rfind("zombie_armor_", 0) == 0) {
                    // The rfind call from position 0 is a prefix test, so hats held in the same
                    // member are passed over. For a real helmet the number in the name must be the
                    // armour type: armour 3 needs zombie_armor_3_helmet.png.
                    EXPECT_EQ(frameOf(h->_helmetSprite), "zombie_armor_" + std::to_string(armor) + "_helmet.png");
                    EXPECT_EQ(h->_helmetSprite->z(), 1);
                    EXPECT_FALSE(h->_halloweenMask1);
                }
                // The shine takes both conditions: template 42 shows one when peeking and none
                // otherwise, while template 22 shows none either way.
                EXPECT_EQ(childrenWithFrame(*h, "plutonium_zombie_shine.png").size(), plutonium(t) && peeking ? 1u : 0u);
            }
        }
    }
}

// The rows mix templates with armour they have a helmet for, such as 12 with armour 2, and armour
// they ignore, such as 14 with armour 5. Rows 48 and 3 ask for a mask without armour and still get
// none.
TEST_F(HeadAssembly, ChosenRowsShowTheirDrawingsOffsetsAndHelmets) {
    struct Case {
        int headTemplate, armor;
        bool mask;
        const char* normal;
        const char* growl3;
        const char* laugh1; // "" for none
        engine::Vec2 anchor;
        float faceScale, peekOffsetY;
        engine::Vec2 headOffset;
        const char* helmet; // "" for none
        engine::Vec2 helmetAt;
        float helmetScale, helmetRotation;
        const char* damaged;
    };
    // Fills the helmet position in rows without a helmet. It is not compared there, because the
    // position checks run only when a helmet sprite exists.
    const engine::Vec2 none;
    const Case cases[] = {
        {12, 2, true, "zombie_1_head_a1.png", "zombie_1_head_c3.png", "zombie_1_head_b1.png", {0.47727272f, 0.275f},
         0.9f, 4, {4, 35}, "zombie_armor_2_helmet.png", {0, 22}, 0.9f, 0, ""},
        {15, 3, false, "zombie_2_head_a1.png", "zombie_2_head_c3.png", "zombie_2_head_b1.png", {0.49f, 0.28f}, 0.9f,
         2, {-1, 30}, "zombie_armor_3_helmet.png", {0, 29}, 0.9f, -7, ""},
        {17, 4, false, "zombie_3_head_a1.png", "zombie_3_head_c3.png", "zombie_3_head_b1.png",
         {0.5083333f, 0.16935484f}, 0.8f, 2, {1, 15}, "zombie_armor_4_helmet.png", {2, 26}, 0.8f, 0, ""},
        {14, 5, false, "zombie_2_head_a1.png", "zombie_2_head_c3.png", "zombie_2_head_b1.png", {0.49f, 0.28f}, 0.8f,
         1, {-1, 18}, "", none, 0, 0, ""},
        {20, 1, false, "zombie_4_head_a1.png", "zombie_4_head_c2.png", "zombie_4_head_b1.png",
         {0.54545456f, 0.2638889f}, 1, 0, {2, 18}, "", none, 0, 0, ""},
        {22, 3, true, "zombie_6_head_a1.png", "zombie_6_head_c3.png", "zombie_6_head_b1.png", {0.5f, 0.23913044f}, 1,
         4, {0, 30}, "zombie_armor_3_helmet.png", {2, 25}, 1, 0, ""},
        {23, 1, false, "zombie_7_head_a1.png", "zombie_7_head_c3.png", "zombie_7_head_b1.png",
         {0.53125f, 0.18965517f}, 1, 4, {-1, 27}, "zombie_armor_1_helmet.png", {-1, 28}, 1, 0, ""},
        {23, 2, false, "zombie_7_head_a1.png", "zombie_7_head_c3.png", "zombie_7_head_b1.png",
         {0.53125f, 0.18965517f}, 1, 4, {-1, 27}, "zombie_armor_2_helmet.png", {-1, 31}, 1, 0, ""},
        {27, 5, false, "zombie_11_head_a1.png", "zombie_11_head_c3.png", "zombie_11_head_b1.png",
         {0.5f, 0.23913044f}, 1, 4, {0, 30}, "zombie_armor_5_helmet.png", {0, 18}, 0.75f, 0,
         "zombie_armor_1_helmet.png"},
        {29, 6, false, "zombie_13_head_a1.png", "zombie_13_head_c3.png", "zombie_13_head_b1.png",
         {0.5083333f, 0.16935484f}, 1, 4, {-1, 28}, "zombie_armor_6_helmet.png", {0, 31}, 0.92f, 0,
         "zombie_armor_2_helmet.png"},
        {32, 8, false, "zombie_16_head_a1.png", "zombie_16_head_c3.png", "zombie_16_head_b1.png",
         {0.5f, 0.23913044f}, 1, 4, {0, 30}, "zombie_armor_8_helmet.png", {1, 22}, 0.85f, 0, ""},
        {34, 7, false, "zombie_18_head_a1.png", "zombie_18_head_c3.png", "zombie_18_head_b1.png",
         {0.5083333f, 0.16935484f}, 1, 4, {-1, 28}, "zombie_armor_7_helmet.png", {-1, 29}, 0.9f, 0, ""},
        {37, 10, false, "zombie_21_head_a1.png", "zombie_21_head_c3.png", "zombie_21_head_b1.png",
         {0.5f, 0.23913044f}, 1, 4, {0, 30}, "zombie_armor_10_helmet.png", {1, 24}, 1.05f, 0, ""},
        {39, 10, false, "zombie_23_head_a1.png", "zombie_23_head_c3.png", "zombie_23_head_b1.png",
         {0.5083333f, 0.16935484f}, 1, 4, {-1, 28}, "zombie_armor_10_helmet.png", {0, 31}, 0.97f, 0, ""},
        {36, 9, false, "zombie_20_head_a1.png", "zombie_20_head_c2.png", "zombie_20_head_b1.png",
         {0.47142857f, 0.40384614f}, 1, 0, {0, 45}, "zombie_20_hat_0.png", {1, 36}, 1, 0, ""},
        {44, 3, false, "zombie_p3_head_a1.png", "zombie_p3_head_c3.png", "zombie_p3_head_b1.png",
         {0.5083333f, 0.16935484f}, 1, -7, {-3, 25}, "", none, 0, 0, ""},
        {48, 0, true, "zombie_boss_2_head_a1.png", "zombie_boss_2_head_a1.png", "zombie_boss_2_head_d1.png",
         {0.47142857f, 0.40384614f}, 1, 0, {3, 70}, "", none, 0, 0, ""},
        {3, 0, true, "zombie_small_head_a1.png", "zombie_small_head_c2.png", "zombie_small_head_c1.png",
         {0.54545456f, 0.2638889f}, 1, 0, {2, 15}, "", none, 0, 0, ""},
        {4, 1, false, "zombie_big_head_a1.png", "zombie_big_head_c3.png", "", {0.45714286f, 0.4551282f}, 1, 2,
         {8, 42}, "", none, 0, 0, ""},
        {8, 2, true, "zombie_dummy_head.png", "zombie_dummy_head.png", "", {0.48809522f, 0.23809524f}, 1, -2,
         {0, 26}, "zombie_dummy_hat.png", {-4, 26}, 1, 0, ""},
        {60, 1, false, "zombie_normal_1_head_a1.png", "zombie_normal_1_head_c3.png", "",
         {0.48809522f, 0.23809524f}, 1, -2, {0, 26}, "", none, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.headTemplate << " armour " << c.armor);
        auto h = head(c.headTemplate, c.armor, c.mask);
        EXPECT_EQ(frameOf(h->_normalFace), c.normal);
        // Some heads have fewer than three growl drawings, and the third growl face then reuses
        // another one: template 20 shows its c2 drawing, template 48 its normal face and template
        // 8 its single drawing.
        EXPECT_EQ(frameOf(h->_growlFace3), c.growl3);
        EXPECT_EQ(frameOf(h->_laughFace1), c.laugh1);
        EXPECT_EQ(h->_normalFace->anchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(h->_faceScale, c.faceScale);
        EXPECT_FLOAT_EQ(h->_peekOffsetY, c.peekOffsetY);
        EXPECT_EQ(h->_headOffset, c.headOffset);
        // Compared before the pointer test below, so a helmet that is missing where the row names
        // one fails here and does not slip through the skipped checks.
        EXPECT_EQ(frameOf(h->_helmetSprite), c.helmet);
        // Only some rows change to another drawing when the helmet is damaged. Template 27 with
        // armour 5 falls back to the helmet of armour 1, and template 29 with armour 6 to that of
        // armour 2.
        EXPECT_EQ(h->_damagedHelmetFrame, c.damaged);
        if (h->_helmetSprite) {
            EXPECT_EQ(h->_helmetSprite->position(), c.helmetAt);
            // The helmet's scale is its own value and does not always follow the face: template 12
            // uses 0.9 for both, but template 27 with armour 5 has faces at 1 and a helmet at
            // 0.75.
            EXPECT_FLOAT_EQ(h->_helmetSprite->scale(), c.helmetScale);
            EXPECT_FLOAT_EQ(h->_helmetSprite->rotation(), c.helmetRotation);
        }
        // An armoured zombie never wears a mask.
        EXPECT_FALSE(h->_halloweenMask1);
    }
}

// Each row is an unarmoured head with the mask flag set. The bonus belongs to the template and not
// to the mask alone: the witch mask adds 15 on template 11, 16 on 22, 10 on 29 and 13 on 35.
TEST_F(HeadAssembly, MasksWithTheirNosesAndHeightBonusesOnUnarmouredHeads) {
    struct Case {
        int headTemplate;
        const char* mask;
        engine::Vec2 at;
        float scale;
        const char* nose; // "" for none
        engine::Vec2 noseAt;
        float bonus;
    };
    // Template 11's faces shrink to 0.8; its mask keeps scale 1.
    const Case cases[] = {
        {11, "halloween_mask_witch.png", {0, 34}, 1, "halloween_mask_witch_nose.png", {12, 0}, 15},
        {16, "halloween_mask_quix.png", {-3, 26}, 1, "", {}, 5},
        {19, "halloween_mask_frankenstein.png", {-4, 25}, 1, "", {}, 8},
        {21, "halloween_mask_wolf.png", {0, -2}, 1, "", {}, 0},
        {22, "halloween_mask_witch.png", {0, 37}, 1, "halloween_mask_witch_nose.png", {12, 4}, 16},
        {26, "halloween_mask_wolf.png", {3, 0}, 1, "", {}, 2},
        {29, "halloween_mask_witch.png", {-2, 34}, 1, "halloween_mask_witch_nose.png", {11, 2}, 10},
        {35, "halloween_mask_witch.png", {-2, 35}, 1, "halloween_mask_witch_nose.png", {10, 2}, 13},
        {36, "halloween_mask_hockey.png", {3, 16}, 1.15f, "", {}, 0},
        {38, "halloween_mask_wolf.png", {0, 13}, 1, "", {}, 6},
        {40, "halloween_mask_hockey.png", {0, 8}, 0.9f, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headTemplate);
        auto h = head(c.headTemplate, 0, true);
        EXPECT_EQ(frameOf(h->_halloweenMask1), c.mask);
        // Stops the test before the mask is dereferenced. The frame check above runs first, so the
        // message still tells which drawing was expected.
        ASSERT_TRUE(h->_halloweenMask1);
        EXPECT_EQ(h->_halloweenMask1->position(), c.at);
        EXPECT_FLOAT_EQ(h->_halloweenMask1->scale(), c.scale);
        EXPECT_EQ(frameOf(h->_halloweenMask2), c.nose);
        if (h->_halloweenMask2) { EXPECT_EQ(h->_halloweenMask2->position(), c.noseAt); }
        EXPECT_FLOAT_EQ(h->_bodyHeightBonus, c.bonus);
    }
    // The animated hat stays under the hockey mask, which lies in front of it.
    auto hatted = head(36, 0, true);
    const auto& children = hatted->children();
    const auto hat = std::find(children.begin(), children.end(), hatted->_helmetSprite.get());
    // The hat has to be found among the children first, since the comparison below is one of
    // places in the list.
    ASSERT_NE(hat, children.end());
    // Among children at the same z, the one added later is drawn on top, so the hat must come
    // before the mask in the list.
    EXPECT_LT(hat, std::find(children.begin(), children.end(), hatted->_halloweenMask1.get()));
    // Templates 41 and 47 stay without a mask even when unarmoured and flagged for one, so the
    // flag alone does not promise a mask.
    EXPECT_FALSE(head(41, 0, true)->_halloweenMask1);
    EXPECT_FALSE(head(47, 0, true)->_halloweenMask1);
}

TEST_F(HeadAssembly, HatsAndHeadgearStandInForTheHelmetAndAreKeptOnlyWhereTheyAnimate) {
    // The swamp's third zombie wears its headgear behind the face whenever it has no helmet.
    auto headgear = head(18, 0, true);
    auto* gear = childWithFrame(*headgear, "zombie_3_headgear.png");
    ASSERT_TRUE(gear);
    // The faces lie at z 0, so -10 puts the headgear behind them whatever the order in which they
    // were added.
    EXPECT_EQ(gear->z(), -10);
    EXPECT_EQ(gear->position(), engine::Vec2(0, 32));
    EXPECT_FLOAT_EQ(gear->scale(), 1);
    // The headgear is only a child of the head. Code that works on the helmet member, such as the
    // handling of damage, does not find it there.
    EXPECT_FALSE(headgear->_helmetSprite);
    EXPECT_EQ(frameOf(headgear->_halloweenMask1), "halloween_mask_frankenstein.png");
    // Armour 2 gives this template a helmet, and the headgear is then not added at all.
    EXPECT_FALSE(childWithFrame(*head(18, 2), "zombie_3_headgear.png"));

    // City hats: worn without a city helmet, held by no member, the mask in front of them.
    for (int armor : {0, 1, 9}) {
        // Armour 1 and 9 give this template no helmet, so the hat stays on as it does with no
        // armour. With armour 8 the same template wears a helmet.
        auto h = head(32, armor, true);
        auto* cityHat = childWithFrame(*h, "zombie_16_hat.png");
        ASSERT_TRUE(cityHat) << armor;
        EXPECT_EQ(cityHat->position(), engine::Vec2(0, 26));
        EXPECT_EQ(cityHat->z(), 1);
        EXPECT_FALSE(h->_helmetSprite);
        // The mask exists only without armour, so the order of hat and mask can be compared in
        // this pass alone.
        if (armor == 0) {
            const auto& children = h->children();
            const auto at = [&](engine::Node* n) { return std::find(children.begin(), children.end(), n); };
            EXPECT_LT(at(cityHat), at(h->_halloweenMask1.get()));
        }
    }
    EXPECT_FALSE(childWithFrame(*head(33, 7), "zombie_17_hat.png"));

    // The snow hat of template 27 makes way for the mask.
    EXPECT_TRUE(childWithFrame(*head(27, 0), "zombie_11_hat.png"));
    // The mask flag is set here too, but armour rules the mask out, so the hat has nothing to make
    // way for and stays.
    EXPECT_TRUE(childWithFrame(*head(27, 3, true), "zombie_11_hat.png"));
    auto masked = head(27, 0, true);
    EXPECT_FALSE(childWithFrame(*masked, "zombie_11_hat.png"));
    EXPECT_EQ(frameOf(masked->_halloweenMask1), "halloween_mask_quix.png");
    EXPECT_FLOAT_EQ(masked->_bodyHeightBonus, 2);

    // The dummy's hat is its helmet, behind its face and not scaled.
    auto dummy = head(8);
    EXPECT_EQ(dummy->_helmetSprite->z(), -10);
    // Each of the thirteen faces other than the laughs is a sprite of its own with the same
    // drawing, so changing the expression works as on other heads but looks the same.
    EXPECT_EQ(childrenWithFrame(*dummy, "zombie_dummy_head.png").size(), 13u);
}

TEST_F(HeadAssembly, HairShowsUnderAHelmetOnlyWhereTheRowLetsIt) {
    auto beach = head(23, 2);
    EXPECT_EQ(frameOf(beach->_hairSprite), "zombie_7_hair.png");
    EXPECT_EQ(beach->_hairSprite->position(), engine::Vec2(-3, 24));
    // Template 23 keeps its hair in view beneath the helmet of armour 2, and the flag for hidden
    // hair stays down. Template 24 below does the opposite with armour 3.
    EXPECT_TRUE(beach->_hairSprite->isVisible());
    EXPECT_FALSE(beach->_hairHiddenByHelmet);

    auto covered = head(24, 3);
    EXPECT_EQ(frameOf(covered->_hairSprite), "zombie_8_hair.png");
    // The hair sprite is still created under a covering helmet and only hidden, so it is there to
    // be shown again.
    EXPECT_FALSE(covered->_hairSprite->isVisible());
    EXPECT_EQ(covered->_helmetSprite->position(), engine::Vec2(0, 30));
    // Added after the faces: in front of them, behind the helmet.
    EXPECT_EQ(covered->children().back(), covered->_hairSprite.get());
    // The hair was added last but shares z 0 with the faces, so it covers them and still lies
    // behind the helmet at z 1. Raising its z to 1 would bring it in front of the helmet.
    EXPECT_EQ(covered->_hairSprite->z(), 0);
    for (int armor : {0, 5, 11})
        EXPECT_TRUE(head(24, armor)->_hairSprite->isVisible()) << armor;
    // Template 22 has no hair with this armour, so users of the member must expect null.
    EXPECT_FALSE(head(22, 1)->_hairSprite);
}

TEST_F(HeadAssembly, ExtrasOfThePlutoniumSuitAndCityHeadsAndThePeekingShine) {
    auto backed = head(34, 0);
    auto* backing = childWithFrame(*backed, "zombie_18_head_bg.png");
    ASSERT_TRUE(backing);
    EXPECT_EQ(backed->children().front(), backing); // behind every face at the same z
    // At z 0 only the order of adding keeps the backing behind the faces, which share that z.
    // Adding it after them would cover them.
    EXPECT_EQ(backing->z(), 0);
    EXPECT_EQ(backing->position(), engine::Vec2(0, 0));

    struct Case {
        int headTemplate;
        bool peeking;
        const char* extra; // "" for none
        engine::Vec2 at, anchor;
        int z;
        float rotation;
        float shineY; // 0: no shine
    };
    // Peeking may add a piece, a shine or both. Template 41 gets its torso only when peeking, 42
    // keeps its straw either way and gains the shine, 45 gets the shine alone, and 46 gets a piece
    // and a shine.
    const Case cases[] = {
        {41, true, "zombie_25_suit_torso.png", {0, -45}, {0.5f, 0.33620688f}, 1, 0, 0},
        {41, false, "", {}, {}, 0, 0, 0},
        {42, true, "zombie_p1_straw.png", {22, 10}, {0.5f, 0.5f}, -1, -20, -10},
        {42, false, "zombie_p1_straw.png", {22, 10}, {0.5f, 0.5f}, -1, -20, 0},
        {45, true, "", {}, {}, 0, 0, -10},
        {46, true, "zombie_p5_peaking_head.png", {0, 1}, {0.5f, 0}, 1, 0, 10},
        {46, false, "", {}, {}, 0, 0, 0},
        {22, true, "", {}, {}, 0, 0, 0},
    };
    const char* extras[] = {"zombie_25_suit_torso.png", "zombie_p1_straw.png", "zombie_p5_peaking_head.png"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headTemplate << (c.peeking ? " peeking" : ""));
        auto h = head(c.headTemplate, 0, false, c.peeking);
        // Looks for all three extras on each head, so a piece that strays onto the wrong template
        // fails as surely as one that is missing. The names are compared as text, not as pointers.
        for (const char* extra : extras)
            EXPECT_EQ(childrenWithFrame(*h, extra).size(), extra == std::string(c.extra) ? 1u : 0u) << extra;
        if (auto* piece = childWithFrame(*h, c.extra)) {
            EXPECT_EQ(piece->position(), c.at);
            EXPECT_EQ(piece->anchorPoint(), c.anchor);
            EXPECT_EQ(piece->z(), c.z);
            EXPECT_FLOAT_EQ(piece->rotation(), c.rotation);
        }
        auto* shine = childWithFrame(*h, "plutonium_zombie_shine.png");
        EXPECT_EQ(shine != nullptr, c.shineY != 0);
        if (shine) {
            EXPECT_EQ(shine->position(), engine::Vec2(0, c.shineY));
            EXPECT_EQ(shine->z(), 10);
            // The shine is narrowed to 0.7 across and keeps its full height, so the two scales are
            // checked apart.
            EXPECT_FLOAT_EQ(shine->scaleX(), 0.7f);
            EXPECT_FLOAT_EQ(shine->scaleY(), 1.0f);
        }
    }
}

TEST_F(HeadAssembly, ThePanicAndCaughtFacesExchangeOnTheirRowsDraw) {
    struct Case {
        int headTemplate;
        const char* set;
        bool exchangeBelowHalf; // else from half up
    };
    const Case cases[] = {{20, "zombie_4", true}, {47, "zombie_boss_1", true}, {3, "zombie_small", false},
                          {60, "zombie_normal_1", false}};
    for (const Case& c : cases) {
        int exchanged = 0;
        for (unsigned seed = 1; seed <= 24; ++seed) {
            std::srand(seed);
            // The factor turns the draw into a fraction: a draw of 1,000,000,000 becomes about
            // 0.466 and counts as below half, while 1,500,000,000 becomes about 0.699 and does
            // not.
            const bool below = static_cast<float>(std::rand()) * 4.656613e-10f < 0.5f;
            // Seeded again so that the head meets the very number just looked at. This works only
            // while the exchange is the first draw taken in making the record and head.
            std::srand(seed);
            auto h = head(c.headTemplate);
            // Equal truth values mean an exchange, which covers both kinds of row. Template 20
            // swaps on a draw of 0.3, template 3 on a draw of 0.7.
            const bool swapped = below == c.exchangeBelowHalf;
            // Template 47 uses one drawing for both faces, so its expected names are the same with
            // or without an exchange; the other rows have a d1 and a d2 drawing that trade places.
            const std::string panic = std::string(c.set) + (c.headTemplate == 47 ? "_head_b1.png" : "_head_d1.png");
            const std::string caught = std::string(c.set) + (c.headTemplate == 47 ? "_head_b1.png" : "_head_d2.png");
            EXPECT_EQ(frameOf(h->_panicFace), swapped ? caught : panic) << c.headTemplate << " seed " << seed;
            EXPECT_EQ(frameOf(h->_caughtFace), swapped ? panic : caught) << c.headTemplate << " seed " << seed;
            exchanged += swapped;
        }
        // Both outcomes have to turn up among the 24 seeds; otherwise the loop would have tested
        // only one side of the half.
        EXPECT_GT(exchanged, 0) << c.headTemplate;
        EXPECT_LT(exchanged, 24) << c.headTemplate;
    }
    // The first city zombie never exchanges them.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        // Template 32 takes no draw at all, so the panic face keeps its d1 drawing whatever the
        // seed.
        EXPECT_EQ(frameOf(head(32)->_panicFace), "zombie_16_head_d1.png");
    }
}

TEST_F(HeadAssembly, AHeadNeedsARecordAndAnEmptyNode) {
    EXPECT_FALSE(ZombieHead::createWithZombieInfo(nullptr, false));
    // In strict mode a frame that was not registered counts as missing. The node's own frame is
    // not there yet, so no head is made even from a good record.
    engine::FrameCache::shared().setStrict(true);
    EXPECT_FALSE(ZombieHead::createWithZombieInfo(record(20), true));
    // With the node's frame but none of the drawings, the head is made bare and its expressions show nothing.
    engine::FrameCache::shared().registerFrame("empty.png", engine::Size(1, 1));
    auto bare = ZombieHead::createWithZombieInfo(record(24, 1, false), true);
    ASSERT_TRUE(bare);
    // Missing drawings leave their pieces out instead of failing the whole head, so the face, hair
    // and helmet members of a bare head may be null.
    EXPECT_EQ(bare->childCount(), 0u);
    scene->addChild(bare.get());
    // From here on the expression, hat and armour calls run on a head without sprites. Each has to
    // get by without the piece it would change.
    bare->changeDefaultFace(FaceTypeNormal);
    bare->makeFace(FaceTypeLaugh);
    bare->startHatAnimation();
    bare->armorGotDamaged();
    bare->armorBroken();
    // Three seconds give whatever the calls above started the time to run and end, so the flag
    // below must have come down again.
    harness.stepSeconds(3);
    EXPECT_FALSE(bare->_isMakingFace);
    // Asking for the mask later gives nothing either, as there is no drawing to make it from.
    EXPECT_FALSE(bare->giveHalloweenMask1());
}
