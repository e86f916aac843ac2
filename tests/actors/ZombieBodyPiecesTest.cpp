// The armour of every type and the extra pieces of the templates that have them: wings, tails, tentacles, the
// boombox, the ball, the umbrella, the dummy's stick and the suit.

#include "ZombieBodyFixture.h"

#include "engine/audio/Audio.h"
#include "engine/nodes/FrameCache.h"
#include "platform/SoundSource.h"
#include "tests/support/SoundsPlayed.h"

namespace {

using Sprite = std::shared_ptr<engine::Sprite>;

// The tint expected on second-side limbs and on pieces such as the boombox; comparisons are exact,
// so all three channels must match.
const engine::Color3B kGrey(190, 190, 190);

} // namespace

TEST_F(ZombieBodyTest, EachArmourTypeDressesTheUpperBodyAtTheRowsOffsetAndScale) {
    struct Case {
        int armor;
        const char *front, *damaged2, *back;
    };
    // Types 0 and 12 sit just outside the worn range of 1 to 11. Type 11 still builds its front
    // and back, using the frame empty.png, so it counts as worn. frameOf turns a missing sprite
    // into empty text, which lets unbuilt pieces be compared without touching null.
    const Case cases[] = {
        {0, "", "", ""},
        {1, "zombie_armor_1_front.png", "", "zombie_armor_1_back.png"},
        {4, "zombie_armor_4_front.png", "", "zombie_armor_4_back.png"},
        {5, "zombie_armor_5_front.png", "zombie_armor_5_front_broken2.png", "zombie_armor_5_back.png"},
        {6, "zombie_armor_6_front.png", "zombie_armor_6_front_broken2.png", "zombie_armor_6_back.png"},
        {10, "zombie_armor_10_front.png", "", "zombie_armor_10_back.png"},
        {11, "empty.png", "", "empty.png"},
        {12, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        auto z = zombie(Spec{12, 0, c.armor});
        const bool worn = c.armor >= 1 && c.armor <= 11;
        EXPECT_EQ(z->_wearsArmor, worn);
        EXPECT_EQ(z->armorType, c.armor);
        EXPECT_EQ(frameOf(z->_armorSprite3), c.front);
        EXPECT_EQ(frameOf(z->_armorSprite2), c.damaged2);
        EXPECT_EQ(frameOf(z->_armorSprite4), c.back);
        EXPECT_EQ(bool(z->_armorSprite1), worn);
        // Worn armour drops the front leg from 4 to 1, which changes what it is drawn over.
        EXPECT_EQ(z->_legSprite1->z(), worn ? 1 : 4);
        for (const Sprite& piece : {z->_armorSprite1, z->_armorSprite2, z->_armorSprite3, z->_armorSprite4}) {
            if (!piece) continue;
            EXPECT_EQ(piece->parent(), z->_upperBodyContainer.get());
            // This offset and scale belong to template 12, the one used for all rows here, so they
            // do not vary with the armour type.
            EXPECT_EQ(piece->position(), engine::Vec2(6, 18));
            EXPECT_FLOAT_EQ(piece->scale(), 0.8f);
        }
    }
    // Rows without armour values of their own place it at the origin at the speed factor; a boss keeps scale 1.
    for (auto [t, at, scale] :
         {std::tuple{20, engine::Vec2(0, 0), 1.0f}, std::tuple{47, engine::Vec2(0, 0), 1.0f},
          std::tuple{51, engine::Vec2(0, 14), 0.9f}, std::tuple{24, engine::Vec2(-1, 14), 0.75f}}) {
        // Armour type 2 stays fixed, so any difference in place or scale comes from the template.
        auto z = zombie(Spec{t, 0, 2});
        EXPECT_EQ(z->_armorSprite3->position(), at) << t;
        EXPECT_FLOAT_EQ(z->_armorSprite3->scale(), scale) << t;
    }
}

TEST_F(ZombieBodyTest, TheSuitZombieAlwaysWearsTheInvisibleSuitWithItsHeadHidden) {
    // One pass asks for no armour and one for type 3; both must end up with the suit, and the info
    // the zombie holds must say so too.
    for (int asked : {0, 3}) {
        auto z = zombie(Spec{41, 0, asked});
        EXPECT_EQ(z->_zombieInfo->armorType, ArmorTypeInvisibleSuit);
        EXPECT_TRUE(z->_wearsArmor);
        EXPECT_EQ(frameOf(z->_armorSprite4), "empty.png");
        EXPECT_EQ(z->_legSprite1->z(), 4) << "the suit's back piece leaves the front leg in front";
        EXPECT_FALSE(z->_head->isVisible());
        EXPECT_EQ(z->_armorSprite3->position(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(z->_armorSprite3->scale(), 1);
    }
}

TEST_F(ZombieBodyTest, TheWingedZombieFlapsHiddenWingsAndShowsTheClosedOnes) {
    auto z = zombie(33);
    EXPECT_TRUE(z->_hasWings);
    EXPECT_TRUE(z->_hasBodyArmor);
    for (const Sprite& hidden : {z->_wingSprite1, z->_wingSprite2, z->_upperArmSprite1, z->_upperArmSprite2,
                                 z->_forearmSprite1, z->_forearmSprite2})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(z->_wingSprite3->isVisible());
    EXPECT_EQ(z->_wingSprite3->position(), engine::Vec2(0, 10));
    EXPECT_EQ(z->_wingSprite1->anchorPoint(), engine::Vec2(0.87f, 0.66f));
    EXPECT_EQ(z->_wingSprite1->position(), engine::Vec2(0, 21));
    EXPECT_EQ(z->_wingSprite2->position(), engine::Vec2(-5, 17));
    // The loops run while hidden: the left wing reaches 42 degrees after 0.2 s, the right one 40 after 0.22 s.
    frames(12);
    EXPECT_NEAR(z->_wingSprite1->rotation(), 42, 1.5f);
    // 13 frames are 0.217 s, just short of the right wing's 0.22 s, which the tolerance of 1.5
    // degrees absorbs.
    frames(1);
    EXPECT_NEAR(z->_wingSprite2->rotation(), 40, 1.5f);
    // 23 frames are 0.383 s, slightly past the cycle's end, so the tolerance widens to 2 degrees
    // for a wing already on its next stroke.
    frames(10); // 0.37 s: a whole cycle, back down
    EXPECT_NEAR(z->_wingSprite1->rotation(), -17, 2);
    EXPECT_NEAR(z->_wingSprite2->rotation(), -15, 2);
}

TEST_F(ZombieBodyTest, TailedZombiesHangTheirTailPiecesWithTheFrontLeg) {
    struct Case {
        int bodyTemplate;
        const char *piece1, *piece3;
        float lengths[3];
    };
    const Case cases[] = {
        {37, "zombie_21_tail_2.png", "zombie_21_tail_4.png", {7, 9, 2}},
        {51, "zombie_boss_5_tail_2.png", "zombie_boss_5_tail_4.png", {8, 10, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        auto z = zombie(c.bodyTemplate);
        EXPECT_EQ(frameOf(z->_chainSegment1), c.piece1);
        EXPECT_EQ(frameOf(z->_chainSegment3), c.piece3);
        EXPECT_FLOAT_EQ(z->_chainSegmentLength1, c.lengths[0]);
        EXPECT_FLOAT_EQ(z->_chainSegmentLength2, c.lengths[1]);
        EXPECT_FLOAT_EQ(z->_chainSegmentLength3, c.lengths[2]);
        for (const Sprite& piece : {z->_chainSegment1, z->_chainSegment2, z->_chainSegment3}) {
            // The pieces hang on the zombie itself, not on the upper body container, so turning
            // that container does not move them.
            EXPECT_EQ(piece->parent(), z.get());
            EXPECT_EQ(piece->z(), 1);
        }
        // The foot slot shows the tail's end that the last piece draws; the empty second side stays tinted.
        for (const Sprite& hidden : {z->_footSprite1, z->_legSprite2, z->_footSprite2})
            EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(z->_footSprite2->colour(), kGrey);
    }
    EXPECT_FALSE(zombie(12)->_chainSegment1);
}

TEST_F(ZombieBodyTest, TheTentacledZombieLayersItsEightTentaclesBehindAndInFront) {
    auto z = zombie(46);
    // Listed in number order, so index i holds strand i + 1, which is also its frame number.
    const Sprite strands[] = {z->_hairStrand1, z->_hairStrand2, z->_hairStrand3, z->_hairStrand4,
                              z->_hairStrand5, z->_hairStrand6, z->_hairStrand7, z->_hairStrand8};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(strands[i]) << i;
        EXPECT_EQ(frameOf(strands[i]), "zombie_p5_tentacle_" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(strands[i]->parent(), z->_upperBodyContainer.get());
        // Strands 4 and 8 (i = 3 and 7) sit at 0, the other six at -1 and so drawn before them.
        EXPECT_EQ(strands[i]->z(), i % 4 == 3 ? 0 : -1);
    }
    EXPECT_EQ(z->_hairStrand7->position(), engine::Vec2(-10.5f, 0));
    EXPECT_EQ(z->_hairStrand4->anchorPoint(), engine::Vec2(0.3181818f, 0.40625f));
    // Among the rear ones the first added is drawn first: 3, 2, 1, then 7, 6, 5.
    const auto rear =
        drawn(*z->_upperBodyContainer, {z->_hairStrand1.get(), z->_hairStrand2.get(), z->_hairStrand3.get(),
                                        z->_hairStrand5.get(), z->_hairStrand6.get(), z->_hairStrand7.get()});
    // All six share z -1, and drawn() sorts stably over the children's order, so this order comes
    // from when each was added, not from the candidate list.
    EXPECT_EQ(rear, (std::vector<engine::Node*>{z->_hairStrand3.get(), z->_hairStrand2.get(), z->_hairStrand1.get(),
                                                z->_hairStrand7.get(), z->_hairStrand6.get(), z->_hairStrand5.get()}));
}

TEST_F(ZombieBodyTest, TheBoomboxPulsesToABeatAndLoopsItsSoundOnce) {
    auto z = zombie(43);
    ASSERT_TRUE(z->_extraPart1);
    EXPECT_EQ(frameOf(z->_extraPart1), "zombie_p2_boombox.png");
    EXPECT_EQ(z->_extraPart1->colour(), kGrey);
    EXPECT_EQ(z->_extraPart1->anchorPoint(), engine::Vec2(0.5f, 0.11111111f));
    EXPECT_FALSE(z->_upperArmSprite2->isVisible());
    EXPECT_FALSE(z->_forearmSprite2->isVisible());
    // 5 frames are 0.083 s, just past the peak, so the scale is still above 1 on its way back.
    frames(5); // the small beat peaked at 0.075 s
    EXPECT_GT(z->_extraPart1->scale(), 1.0f);
    EXPECT_EQ(soundsPlayed("zombie_boombox_loop.aifc"), 1);
    ASSERT_TRUE(z->_secondLoopingSound);
    // However the zombie goes, its loop ends with it.
    const int id = z->_secondLoopingSound->audioId();
    auto stops = [id] {
        int count = 0;
        for (const auto& call : engine::Audio::calls())
            if (call.call == engine::Audio::Call::Stop && call.id == id) ++count;
        return count;
    };
    EXPECT_EQ(stops(), 0);
    // Both ties to the zombie are cut, the layer's child entry and the test's own pointer, and a
    // frame runs before the stops are counted again.
    layer->removeAllChildren();
    z.reset();
    frames(1);
    EXPECT_EQ(stops(), 1);
}

TEST_F(ZombieBodyTest, TheBallBossStartsWithItsBallHiddenButRolling) {
    auto z = zombie(49);
    ASSERT_TRUE(z->_ballSprite);
    EXPECT_FALSE(z->_ballSprite->isVisible());
    EXPECT_EQ(z->_ballSprite->parent(), z.get());
    EXPECT_EQ(z->_ballSprite->z(), 100);
    EXPECT_EQ(z->_ballSprite->position(), engine::Vec2(0, 6));
    ASSERT_EQ(z->_ballSprite->childCount(), 1u);
    // The turn is on the child and the squash on the parent, so the ball flattens vertically
    // however far it has rolled.
    engine::Node* ball = z->_ballSprite->children().front();
    frames(9); // 0.15 s of a turn in 0.6 s
    // 0.15 / 0.6 of 360 degrees is 90. One frame turns the ball 10 degrees, so a tolerance of 6
    // does not forgive a whole frame.
    EXPECT_NEAR(ball->rotation(), 90, 6);
    EXPECT_LT(z->_ballSprite->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(z->_ballSprite->scaleX(), 1.0f);
}

TEST_F(ZombieBodyTest, SmallPiecesSitOnTheirParents) {
    // Half the side of a placeholder frame, so 2 * c in the table is the full side. The banjo's
    // position is a fraction of that side, plus 13.5 in x, and so follows the constant if it
    // changes.
    constexpr float c = engine::FrameCache::kPlaceholderSize / 2;
    struct Case {
        int bodyTemplate;
        const char* frame;
        int parent; // 0 torso, 1 second forearm, 2 upper body
        engine::Vec2 position;
        int z;
        bool tinted;
    };
    const Case cases[] = {
        {34, "zombie_18_backpack.png", 0, {21, 30}, 0, false},
        {37, "zombie_21_bra.png", 0, {21, 30}, 0, false},
        {40, "zombie_24_backpack.png", 0, {8, 22}, 0, false},
        {48, "zombie_boss_2_whistle.png", 0, {30, 57}, 0, false},
        {52, "zombie_dummy_stick.png", 0, {0, 10}, -1, false},
        {38, "air_bubble_big_growing.png", 0, {10, 8}, 0, false},
        {32, "zombie_umbrella_1.png", 1, {20, 24}, 0, false},
        {42, "zombie_p1_banjo.png", 1, {0.118421055f * 2 * c + 13.5f, 0.6904762f * 2 * c}, 0, false},
        {42, "zombie_p1_arm_fist_front.png", 1, {0, 0}, 0, true},
        {44, "zombie_p3_bag_arm.png", 2, {19, 24}, 0, false},
        {45, "zombie_p4_shoulder_right.png", 2, {16, 17}, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.frame);
        auto z = zombie(k.bodyTemplate);
        // Indexed by the row's parent number, so this order has to match the comment on that
        // field.
        engine::Node* parents[] = {z->_torsoSprite.get(), z->_forearmSprite2.get(), z->_upperBodyContainer.get()};
        engine::Node* found = nullptr;
        // Finds the piece by its frame name. The two upper arms are ruled out, so a limb with the
        // same frame cannot stand in for the extra piece; if several children match, the last one
        // wins.
        for (engine::Node* child : parents[k.parent]->children())
            if (static_cast<engine::Sprite*>(child)->frameName() == k.frame && child != z->_upperArmSprite1.get() &&
                child != z->_upperArmSprite2.get())
                found = child;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->position(), k.position);
        EXPECT_EQ(found->z(), k.z);
        EXPECT_EQ(found->colour() == kGrey, k.tinted);
    }
    auto umbrella = zombie(32);
    EXPECT_TRUE(umbrella->_hasUmbrella);
    // Two fields point to one sprite: what is done to the hand item also happens to the umbrella.
    EXPECT_EQ(umbrella->_umbrellaSprite, umbrella->_handItemSprite);
    EXPECT_FLOAT_EQ(umbrella->_handItemSprite->scale(), 0.2f);
    ASSERT_EQ(umbrella->_handItemSprite->childCount(), 1u) << "the fist's hand over the umbrella";
    EXPECT_EQ(umbrella->_handItemSprite->children().front()->position(), engine::Vec2(49, 30));
    auto diver = zombie(38);
    EXPECT_FALSE(diver->_carriedPropSprite->isVisible());
    EXPECT_FLOAT_EQ(diver->_carriedPropSprite->scale(), 0.1f);
    auto tilted = zombie(45);
    const auto& upper = tilted->_upperBodyContainer->children();
    ASSERT_GE(upper.size(), 2u);
    // The tilted piece is reached by its index, so the stun star holder must be the first child
    // for index 1 to be the right one; the asserts end the test before a wrong child is read.
    ASSERT_EQ(upper.front(), tilted->_stunStarHolder.get()) << "the stun stars come first";
    EXPECT_EQ(upper[1]->rotation(), 30);
}

TEST_F(ZombieBodyTest, JetpacksCarryAFlickeringFlameOfTheirOwnSize) {
    struct Case {
        int bodyTemplate;
        const char* frame;
        engine::Vec2 position, flame;
        float flameMaxScale;
    };
    const Case cases[] = {
        {25, "zombie_9_jetpack_back.png", {0, 0}, {11, 13}, 1},
        {35, "zombie_19_jetpack.png", {-17, 2}, {17, 15}, 2},
        {45, "zombie_p4_jetpack.png", {-18, 0}, {18, 13}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        auto z = zombie(c.bodyTemplate);
        ASSERT_TRUE(z->_jetpackSprite);
        EXPECT_EQ(frameOf(z->_jetpackSprite), c.frame);
        EXPECT_EQ(z->_jetpackSprite->position(), c.position);
        EXPECT_EQ(z->_jetpackSprite->anchorPoint(), z->_torsoSprite->anchorPoint());
        EXPECT_EQ(z->_jetpackFlame->parent(), z->_jetpackSprite.get());
        EXPECT_EQ(z->_jetpackFlame->position(), c.flame);
        // The flame is built at scale 0 and so cannot be seen at first; the row's largest scale is
        // held in its own field.
        EXPECT_FLOAT_EQ(z->_jetpackFlame->scale(), 0);
        EXPECT_FLOAT_EQ(z->_jetpackFlameMaxScale, c.flameMaxScale);
        // Template 25 carries a jetpack but is the one row here whose flying flag stays off.
        EXPECT_EQ(z->_jetpackFlies, c.bodyTemplate != 25);
        // 4 frames are 0.067 s, enough for the flame's animation to have reached its second
        // picture.
        frames(4);
        EXPECT_EQ(frameOf(z->_jetpackFlame), "jetpack_flame_2.png");
    }
    EXPECT_FALSE(zombie(50)->_jetpackSprite) << "the gliding boss has no jetpack";
}
