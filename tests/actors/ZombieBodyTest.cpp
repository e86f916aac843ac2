// A zombie's second phase: the body of every template, its limb drivers, the layering of its sprites, its kind and
// weapon, its speeds and the markers it leaves in the front layer.

#include "ZombieBodyFixture.h"

#include "actors/AnimationPoint.h"
#include "actors/ZombieBodyTemplates.h"
#include "app/DebugVariables.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/IKSystem.h"
#include "hud/ChallengeIndicator.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"

#include <set>

namespace {

using Sprite = std::shared_ptr<engine::Sprite>;

// The names of the zombie's own sprites in a container, in drawing order; other sprites by their frame.
std::vector<std::string> layers(const Zombie& z, const engine::Node& container) {
    // Sprites are matched by address, so parts this zombie does not have are null here and match
    // no child. The holder of the head stands in the table as "head", since the head is not a
    // plain sprite.
    const std::pair<const char*, engine::Node*> named[] = {
        {"torso", z._torsoSprite.get()},         {"head", z._headHolder.get()},
        {"leg1", z._legSprite1.get()},           {"leg2", z._legSprite2.get()},
        {"foot1", z._footSprite1.get()},         {"foot2", z._footSprite2.get()},
        {"shoulder1", z._upperArmSprite1.get()}, {"shoulder2", z._upperArmSprite2.get()},
        {"arm1", z._forearmSprite1.get()},       {"arm2", z._forearmSprite2.get()},
        {"back", z._armorSprite4.get()},         {"front", z._armorSprite3.get()},
        {"damaged1", z._armorSprite1.get()},     {"damaged2", z._armorSprite2.get()},
        {"backItem", z._extraPart1.get()},       {"jetpack", z._jetpackSprite.get()},
        {"wingLeft", z._wingSprite1.get()},      {"wingRight", z._wingSprite2.get()},
        {"wingsClosed", z._wingSprite3.get()},   {"chain1", z._chainSegment1.get()},
        {"chain2", z._chainSegment2.get()},      {"chain3", z._chainSegment3.get()},
    };
    // The sort works on a copy, so the container's own list of children keeps its order.
    std::vector<engine::Node*> children(container.children());
    // Children of equal z must keep the order in which the container lists them, hence the stable
    // sort: z values 1, 0, 1 come out as 0, 1, 1 with the two ones as they were. Several expected
    // lists differ only in that order, such as arm before shoulder.
    std::stable_sort(children.begin(), children.end(),
                     [](engine::Node* a, engine::Node* b) { return a->z() < b->z(); });
    std::vector<std::string> out;
    for (engine::Node* child : children) {
        // The test of the type name also guards the cast below: IK systems, markers and other
        // nodes without a frame are dropped before they could be read as sprites.
        if (child == z._stunStarHolder.get() || (child->typeName() != "Sprite" && child->typeName() != "ZombieHead"))
            continue;
        // These pass the type test or may do so, but they group or decorate the limbs. Left in,
        // they would show up in the expected lists of the zombie node.
        if (child == z._upperBodyContainer.get() || child == z._backLayerContainer.get() ||
            child == z._effectsContainer.get() || child == z._plutoniumShine.get())
            continue;
        std::string label = static_cast<engine::Sprite*>(child)->frameName();
        // The frame name stays as the label when no member of the table holds the child. That is
        // how "zombie_13_scarf.png" gets into the list for template 29.
        for (const auto& [name, node] : named)
            if (node == child) label = name;
        // A sprite found in the table is listed by its role, so the expected orders hold for rows
        // with quite different frames.
        out.push_back(label);
    }
    return out;
}

} // namespace

TEST_F(ZombieBodyTest, EveryTemplateBuildsItsRowsBodyWithLegsAndArmsOnTwoJointChains) {
    // The trace adds the template number to a failure, as the same checks run for 55 bodies.
    for (int t = 1; t <= 55; ++t) {
        SCOPED_TRACE(t);
        auto z = zombie(t);
        const BodyTemplateRow& row = bodyTemplateRow(ActorTemplates(t));
        // The single templates 12, 15 and 18 and the range 20 to 51 make 35 rows of their own. The
        // other 20 templates share the row whose bodyTemplate is 0, so a new row needs a change
        // here too.
        const bool ownRow = t == 12 || t == 15 || t == 18 || (t >= 20 && t <= 51);
        EXPECT_EQ(row.bodyTemplate, ownRow ? t : 0);
        EXPECT_EQ(frameOf(z->_torsoSprite), bodyFrameName(row, row.frames.torso));
        // This asserts instead of expecting, because the checks below go through these pointers
        // and would crash on a missing limb.
        for (const Sprite& limb : {z->_legSprite1, z->_legSprite2, z->_footSprite1, z->_footSprite2,
                                   z->_upperArmSprite1, z->_upperArmSprite2, z->_forearmSprite1, z->_forearmSprite2})
            ASSERT_TRUE(limb);
        // The holder and the head are one and the same object here, so moving one moves the other.
        // Its place comes from the head's own offset.
        EXPECT_EQ(z->_headHolder, z->_head);
        EXPECT_EQ(z->_headHolder->position(), z->_head->_headOffset);
        EXPECT_EQ(z->_torsoSprite->parent(), z->_upperBodyContainer.get());
        EXPECT_EQ(z->_legSprite2->parent(), z.get());
        // The second leg is the far one: z 0 puts it behind the upper body container at z 2, and
        // the grey of 190 darkens it. The first leg keeps plain white, which leaves its frame
        // untinted.
        EXPECT_EQ(z->_legSprite2->z(), 0);
        EXPECT_EQ(z->_legSprite2->colour(), engine::Color3B(190, 190, 190));
        EXPECT_EQ(z->_legSprite1->colour(), engine::Color3B(255, 255, 255));

        // The feet rest under the legs by both bones and 2 more.
        const float drop = row.legBone + row.footBone + 2;
        // The names cross over: the "back" foot hangs from leg 1 and the "front" foot from leg 2.
        // With bones of 20 and 18, for example, the drop is 40, straight down from the leg's own
        // position.
        EXPECT_EQ(z->_backFootDefaultPosition, z->_legSprite1->position() - engine::Vec2(0, drop));
        EXPECT_EQ(z->_frontFootDefaultPosition, z->_legSprite2->position() - engine::Vec2(0, drop));
        EXPECT_EQ(z->_backFootPoint->_defaultPosition, z->_backFootDefaultPosition);
        EXPECT_FLOAT_EQ(z->_frontFootPoint->phase, 0.5f);
        // The second arm swings about its own shoulder's position, so a row that moves the
        // shoulder moves the swing with it.
        EXPECT_EQ(z->_armSwingPoint2->_defaultPosition, z->_upperArmSprite2->position());
        EXPECT_EQ(z->_armSwingPoint1->_waypoints.size(), 4u);
        // The leg solvers hang in the zombie node and the arm solvers in the upper body container,
        // the same parents as the limbs they drive. A target point is thus given in the space of
        // its own limbs.
        for (IKSystem* leg : {z->_legIK1.get(), z->_legIK2.get()}) {
            EXPECT_TRUE(leg->isCalculating());
            EXPECT_EQ(leg->parent(), z.get());
            EXPECT_FLOAT_EQ(leg->smoothingRatio(), 0.8f);
        }
        EXPECT_EQ(z->_armIK1->parent(), z->_upperBodyContainer.get());
        EXPECT_EQ(z->_armIK1->targetPoint(), engine::Vec2(38, 12));
        EXPECT_EQ(z->_armIK2->targetPoint(), engine::Vec2(31, 18));
        // The first walking call hands the arms the actor's smoothing.
        EXPECT_FLOAT_EQ(z->_armIK2->smoothingRatio(), z->_armSmoothingRatio);

        ASSERT_EQ(z->_bodyParts.size(), 2u);
        EXPECT_EQ(z->_head->_defaultFaceType, FaceTypeClosedEyes);
        EXPECT_TRUE(z->_zombieTickEnabled);
        EXPECT_FALSE(z->_inMeleeHitReaction);
    }
    // One count for each body built. The sum holds only if the counter stands at zero when the
    // test starts and the loop builds no extra zombie.
    EXPECT_EQ(GameState::sharedState()->spawnedZombieCount, 55);
}

TEST_F(ZombieBodyTest, RowsShowTheirOwnFramesInEachSlot) {
    // Only seven of the slots are listed. The second foot and the first shoulder have no column,
    // so a wrong frame there would not show in this test.
    struct Case {
        int bodyTemplate;
        const char *torso, *leg1, *leg2, *foot1, *shoulder2, *arm1, *arm2;
    };
    // Rows are picked for their differences. 32 and 42 have a fist on the second arm only, 26 and
    // 42 use the left shoulder frame for shoulder 2, and 37 and 51 have a tail: leg 1 is its first
    // piece, foot 1 its fourth, and leg 2 shows "empty.png". 52 has no row of its own and so shows
    // the shared dummy frames.
    const Case cases[] = {
        {12, "zombie_1_2_torso.png", "zombie_1_2_leg_right.png", "zombie_1_2_leg_right.png",
         "zombie_1_2_foot_right.png", "zombie_1_2_shoulder_right.png", "zombie_1_2_arm_normal.png",
         "zombie_1_2_arm_normal.png"},
        {26, "zombie_10_torso.png", "zombie_10_leg_right.png", "zombie_10_leg_right.png", "zombie_10_foot_right.png",
         "zombie_10_shoulder_left.png", "zombie_10_arm_normal.png", "zombie_10_arm_normal.png"},
        {32, "zombie_16_torso.png", "zombie_16_leg_right.png", "zombie_16_leg_right.png", "zombie_16_foot_right.png",
         "zombie_16_shoulder_right.png", "zombie_16_arm_normal.png", "zombie_16_arm_fist.png"},
        {37, "zombie_21_torso.png", "zombie_21_tail_1.png", "empty.png", "zombie_21_tail_4.png",
         "zombie_21_shoulder_right.png", "zombie_21_arm.png", "zombie_21_arm.png"},
        {41, "zombie_25_suit_torso.png", "zombie_25_suit_leg_right.png", "zombie_25_suit_leg_right.png",
         "zombie_25_suit_foot_right.png", "zombie_25_suit_shoulder_right.png", "zombie_25_suit_arm_normal.png",
         "zombie_25_suit_arm_normal.png"},
        {42, "zombie_p1_torso.png", "zombie_p1_leg_right.png", "zombie_p1_leg_right.png", "zombie_p1_foot_right.png",
         "zombie_p1_shoulder_left.png", "zombie_p1_arm_normal.png", "zombie_p1_arm_fist.png"},
        {51, "zombie_boss_5_torso.png", "zombie_boss_5_tail_1.png", "empty.png", "zombie_boss_5_tail_4.png",
         "zombie_boss_5_shoulder_right.png", "zombie_boss_5_arm_normal.png", "zombie_boss_5_arm_normal.png"},
        {52, "zombie_dummy_torso.png", "zombie_dummy_leg.png", "zombie_dummy_leg.png", "zombie_dummy_foot.png",
         "zombie_dummy_shoulder.png", "zombie_dummy_arm.png", "zombie_dummy_arm.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        // The frames are read from a fully built zombie and not from the row, so the test also
        // covers the way from a row's slot to the right sprite.
        auto z = zombie(c.bodyTemplate);
        EXPECT_EQ(frameOf(z->_torsoSprite), c.torso);
        EXPECT_EQ(frameOf(z->_legSprite1), c.leg1);
        EXPECT_EQ(frameOf(z->_legSprite2), c.leg2);
        EXPECT_EQ(frameOf(z->_footSprite1), c.foot1);
        EXPECT_EQ(frameOf(z->_upperArmSprite2), c.shoulder2);
        EXPECT_EQ(frameOf(z->_forearmSprite1), c.arm1);
        EXPECT_EQ(frameOf(z->_forearmSprite2), c.arm2);
    }
}

TEST_F(ZombieBodyTest, PlacementPutsTheSecondSideOnTheFirstSidesAnchors) {
    // Positions are listed for both sides but anchors for the first side only, as the second side
    // has to repeat them.
    struct Case {
        int bodyTemplate;
        engine::Vec2 torsoAnchor, leg1, leg1Anchor, leg2, foot1Anchor, shoulder1, shoulder1Anchor, shoulder2,
            arm1Anchor;
    };
    // 13 has no row of its own, so its numbers are those of the shared row. The other three cases
    // each test a row that belongs to one template.
    const Case cases[] = {
        {15,
         {0.48863637f, 0.1953125f},
         {-4, -3},
         {0.23214285f, 0.53125f},
         {4, 3},
         {0.28333333f, 0.3f},
         {-8, 25},
         {0.171875f, 0.5f},
         {0, 29},
         {0.09090909f, 0.70454544f}},
        {33,
         {0.5131579f, 0.22727273f},
         {-4, -4},
         {0.20454545f, 0.53571427f},
         {1, 0},
         {0.15625f, 0.21875f},
         {-5, 17},
         {0.2f, 0.5f},
         {0, 21},
         {0.09210526f, 0.6184211f}},
        {46,
         {0.5f, 0.14285715f},
         {-5, -6},
         {0.1923077f, 0.5f},
         {3, -2},
         {0.11666667f, 0.16666667f},
         {-8, 15},
         {0.20588236f, 0.5f},
         {-1, 19},
         {0.118421055f, 0.6904762f}},
        {13,
         {0.46875f, 0.225f},
         {-3, -2},
         {0.325f, 0.5416667f},
         {1, 2},
         {0.175f, 0.25f},
         {-4, 19},
         {0.22916667f, 0.5f},
         {1, 21},
         {0.125f, 0.8333333f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        auto z = zombie(c.bodyTemplate);
        EXPECT_EQ(z->_torsoSprite->anchorPoint(), c.torsoAnchor);
        EXPECT_EQ(z->_legSprite1->position(), c.leg1);
        EXPECT_EQ(z->_legSprite2->position(), c.leg2);
        EXPECT_EQ(z->_upperArmSprite1->position(), c.shoulder1);
        EXPECT_EQ(z->_upperArmSprite2->position(), c.shoulder2);
        // Each pair of lines gives both sides the same expected anchor. A row that needs another
        // anchor on its second limb would break this rule, even if its frames differ.
        const std::pair<Sprite, engine::Vec2> anchors[] = {
            {z->_legSprite1, c.leg1Anchor},           {z->_legSprite2, c.leg1Anchor},
            {z->_footSprite1, c.foot1Anchor},         {z->_footSprite2, c.foot1Anchor},
            {z->_upperArmSprite1, c.shoulder1Anchor}, {z->_upperArmSprite2, c.shoulder1Anchor},
            {z->_forearmSprite1, c.arm1Anchor},       {z->_forearmSprite2, c.arm1Anchor},
        };
        for (const auto& [sprite, anchor] : anchors)
            EXPECT_EQ(sprite->anchorPoint(), anchor) << frameOf(sprite);
    }
}

TEST_F(ZombieBodyTest, SpecialFeaturesGiveTheKindAndTheWeaponItThrows) {
    // The special feature is the second value of the Spec. It decides the weapon type, whether a
    // weapon sprite is made, and the flags for stealing bait and surfing.
    struct Case {
        int special;
        int throwWeaponType;
        bool weapon;
    };
    // Weapon type 1 does not tell whether something is held: features 0, 1, 8, 9 and 12 have it
    // without a weapon sprite, feature 4 has it with one. Code that needs to know must look at the
    // sprite.
    const Case cases[] = {{0, 1, false}, {1, 1, false}, {2, 0, true},  {3, 0, true},  {4, 1, true},
                          {5, 2, true},  {6, 4, true},  {7, 3, true},  {8, 1, false}, {9, 1, false},
                          {10, 5, true}, {11, 6, true}, {12, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        auto z = zombie(Spec{12, c.special});
        EXPECT_EQ(z->_throwWeaponType, c.throwWeaponType);
        EXPECT_EQ(bool(z->_weaponSprite), c.weapon);
        // The fist frame goes together with the weapon sprite for this body. A feature that added
        // one without the other would leave an open hand holding a weapon, or an empty fist.
        EXPECT_EQ(frameOf(z->_forearmSprite1), c.weapon ? "zombie_1_2_arm_fist.png" : "zombie_1_2_arm_normal.png");
        EXPECT_EQ(z->_stealsBait, c.special == 1);
        EXPECT_EQ(z->_canSurf, c.special == 8);
        // Feature 11 holds and throws without a roll, so both flags can be checked on a single
        // zombie.
        if (c.special == 11) {
            EXPECT_TRUE(z->_holdsThrowable && z->_isWeaponThrower);
        }
        // Type 1 is left out because its flags depend on a roll, which the loop further down
        // samples. Feature 5 with type 2 gets here and must have neither flag, while feature 0
        // with type 1 is skipped.
        if (c.throwWeaponType != 1 && c.special != 11) {
            EXPECT_FALSE(z->_holdsThrowable || z->_isWeaponThrower);
        }
    }
    // A dynamite holder of second feature 5 holds it and never rolls to throw; the others sometimes both.
    int throwers = 0;
    // The fourth Spec value is the second special feature. Feature 5 is fixed, so each build must
    // agree; feature 0 is random, so only the link between its two flags can be checked on each
    // build.
    for (int i = 0; i < 40; ++i) {
        auto holder = zombie(Spec{12, 0, 0, 5});
        EXPECT_TRUE(holder->_holdsThrowable);
        EXPECT_FALSE(holder->_isWeaponThrower);
        auto other = zombie(Spec{12, 0, 0, 0});
        EXPECT_EQ(other->_holdsThrowable, other->_isWeaponThrower);
        throwers += other->_isWeaponThrower;
    }
    // Both outcomes must turn up within 40 builds. With even odds a one-sided run has a chance of
    // about 2 in a million million, but with odds of 1 in 10 about 1.5 % of runs would have no
    // thrower, so a change of the odds may call for more builds.
    EXPECT_GT(throwers, 0);
    EXPECT_LT(throwers, 40);
}

TEST_F(ZombieBodyTest, ArmedVariantsPutTheWeaponAtTheFistsCentreBehindIt) {
    // Frames in the tests have one placeholder size, so half of it is the centre of any fist,
    // whatever the real picture measures.
    constexpr float c = engine::FrameCache::kPlaceholderSize / 2; // a frame's centre
    struct Case {
        int bodyTemplate;
        int special;
        const char *arm1, *arm2, *weapon;
        engine::Vec2 weaponAt;
        const char* emptyHand;
        int throwSpeed;
    };
    // The weapon's place is written as the fist's centre plus the row's own offset: for template
    // 15 that is 3.5 across and 17 up. Template 38 does get a weapon sprite, but with "empty.png",
    // no offset, and both arms left as they were.
    const Case cases[] = {
        {15,
         2,
         "zombie_2_2_arm_fist.png",
         "zombie_2_2_arm_normal.png",
         "zombie_weapon_1.png",
         {c + 3.5f, c + 17},
         "zombie_2_2_arm_normal.png",
         0},
        {29,
         3,
         "zombie_13_arm_fist.png",
         "zombie_13_arm_normal.png",
         "zombie_weapon_snowball_1.png",
         {c + 8, c + 7},
         "zombie_13_arm_normal.png",
         1},
        {38, 6, "zombie_22_arm_normal.png", "zombie_22_arm_normal.png", "empty.png", {0, 0}, "", 0},
        {39,
         10,
         "zombie_23_arm_jelly_fish.png",
         "zombie_23_arm.png",
         "empty.png",
         {c + 6, c + 7},
         "zombie_23_arm.png",
         1},
        // Rows without an armed variant keep their arms and hold nothing.
        {21, 3, "zombie_5_arm_normal.png", "zombie_5_arm_normal.png", "", {}, "", 0},
        {42, 3, "zombie_p1_arm_normal.png", "zombie_p1_arm_fist.png", "", {}, "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bodyTemplate);
        auto z = zombie(Spec{k.bodyTemplate, k.special});
        EXPECT_EQ(frameOf(z->_forearmSprite1), k.arm1);
        EXPECT_EQ(frameOf(z->_forearmSprite2), k.arm2);
        // Swapping in the fist frame must not move the arm, so the armed side keeps the same
        // anchor as the other one.
        EXPECT_EQ(z->_forearmSprite2->anchorPoint(), z->_forearmSprite1->anchorPoint());
        EXPECT_EQ(frameOf(z->_weaponSprite), k.weapon);
        EXPECT_EQ(z->_emptyHandFrameName, k.emptyHand);
        EXPECT_EQ(z->_weaponThrowSpeed, k.throwSpeed);
        // Rows 21 and 42 make no weapon sprite, so the checks that go through it have to stop
        // here.
        if (!z->_weaponSprite) continue;
        // As a child of the first forearm the weapon follows the arm's swing, and its position
        // counts from that sprite's origin. The negative z draws it behind the fist.
        EXPECT_EQ(z->_weaponSprite->parent(), z->_forearmSprite1.get());
        EXPECT_EQ(z->_weaponSprite->z(), -1);
        EXPECT_EQ(z->_weaponSprite->position(), k.weaponAt);
    }
    auto hammer = zombie(Spec{24, 2});
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(hammer->_weaponSprite->childCount(), 1u);
    engine::Node* cord = hammer->_weaponSprite->children().front();
    EXPECT_EQ(static_cast<engine::Sprite*>(cord)->frameName(), "zombie_weapon_2_cord.png");
    // The cord hangs on the weapon and not on the arm, so its position is measured within the
    // weapon's frame: the centre, 12 higher.
    EXPECT_EQ(cord->position(), engine::Vec2(c, c + 12));
    EXPECT_EQ(cord->anchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(cord->z(), -1);
}

TEST_F(ZombieBodyTest, TheSilverwareThrowerDrawsOneOfFourPiecesAndAlwaysWearsItsBackpack) {
    std::set<std::string> drawn;
    // With four equally likely pieces, 30 builds miss one of them in less than 0.1 % of runs: 4
    // times 0.75 to the power of 30 is about 0.0007.
    for (int i = 0; i < 30; ++i) {
        auto z = zombie(Spec{34, 6});
        drawn.insert(frameOf(z->_weaponSprite));
        EXPECT_EQ(frameOf(z->_forearmSprite1), "zombie_18_arm_fist.png");
        EXPECT_EQ(z->_emptyHandFrameName, "zombie_18_arm_normal.png");
    }
    // Comparing whole sets also catches a frame that does not belong to the four.
    EXPECT_EQ(drawn, (std::set<std::string>{"zombie_18_silver_1.png", "zombie_18_silver_2.png",
                                            "zombie_18_silver_3.png", "zombie_18_silver_4.png"}));
    auto unarmed = zombie(Spec{34, 0});
    EXPECT_FALSE(unarmed->_weaponSprite);
    EXPECT_EQ(frameOf(unarmed->_forearmSprite1), "zombie_18_arm_normal.png");
    // The one child of the torso is the backpack, looked up on the zombie without a weapon to show
    // that it does not depend on being armed.
    ASSERT_EQ(unarmed->_torsoSprite->childCount(), 1u);
    EXPECT_EQ(unarmed->_torsoSprite->children().front()->position(), engine::Vec2(21, 30));
}

TEST_F(ZombieBodyTest, TheAssemblyLayersEachBodyInItsRowsOrder) {
    using Layers = std::vector<std::string>;
    // Both lists run from the back to the front, as layers() returns them, so the last name is
    // drawn on top.
    struct Case {
        Spec spec;
        Layers upper;
        Layers zombie; // the limbs in the zombie node
        int frontLegZ;
    };
    // The third Spec value brings the armour: 12 with 5 adds a back, a front and two damaged
    // plates, while 41 with 3 has a single damaged one. 31 and 41 draw the arm before its
    // shoulder, and the tail of 37 puts its chain between foot 1 and leg 1, last link first.
    const Case cases[] = {
        {{12}, {"shoulder2", "arm2", "torso", "head", "shoulder1", "arm1"}, {"leg2", "foot2", "leg1", "foot1"}, 4},
        {{12, 0, 5},
         {"back", "shoulder2", "arm2", "torso", "head", "front", "damaged1", "damaged2", "shoulder1", "arm1"},
         {"leg2", "foot2", "leg1", "foot1"},
         1},
        {{31}, {"arm2", "shoulder2", "torso", "head", "arm1", "shoulder1"}, {"leg2", "foot2", "leg1", "foot1"}, 4},
        {{29},
         {"shoulder2", "arm2", "torso", "head", "zombie_13_scarf.png", "shoulder1", "arm1"},
         {"foot2", "leg2", "foot1", "leg1"},
         4},
        {{33},
         {"shoulder2", "arm2", "wingLeft", "torso", "head", "wingsClosed", "shoulder1", "arm1", "wingRight"},
         {"leg2", "foot2", "leg1", "foot1"},
         1},
        {{25},
         {"shoulder2", "arm2", "jetpack", "torso", "head", "zombie_9_jetpack_front.png", "shoulder1", "arm1"},
         {"leg2", "foot2", "leg1", "foot1"},
         4},
        {{45},
         {"zombie_p4_shoulder_right.png", "shoulder2", "arm2", "jetpack", "head", "torso", "backItem", "shoulder1",
          "arm1"},
         {"leg2", "foot2", "leg1", "foot1"},
         1},
        {{43},
         {"backItem", "shoulder2", "arm2", "torso", "head", "shoulder1", "arm1"},
         {"leg2", "foot2", "leg1", "foot1"},
         4},
        {{37},
         {"shoulder2", "arm2", "torso", "head", "shoulder1", "arm1"},
         {"foot2", "leg2", "foot1", "chain3", "chain2", "chain1", "leg1"},
         1},
        {{41, 0, 3},
         {"back", "arm2", "shoulder2", "torso", "head", "front", "damaged1", "arm1", "shoulder1"},
         {"leg2", "foot2", "leg1", "foot1"},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.bodyTemplate);
        auto z = zombie(c.spec);
        EXPECT_EQ(layers(*z, *z->_upperBodyContainer), c.upper);
        EXPECT_EQ(layers(*z, *z), c.zombie);
        // The front leg's z is set against the upper body's 2. At 4, as for plain 12, the leg
        // covers the torso; at 1, as for the armoured 12, the torso and its plates cover the leg.
        // The foot shares the leg's z, so the order in which they were added decides between the
        // two.
        EXPECT_EQ(z->_legSprite1->z(), c.frontLegZ);
        EXPECT_EQ(z->_footSprite1->z(), c.frontLegZ);
        EXPECT_EQ(z->_upperBodyContainer->z(), 2);
        // Unarmoured bodies have no damaged plates, hence the null check. Where they exist they
        // start hidden, although layers() still lists them, since it does not look at visibility.
        for (const Sprite& damaged : {z->_armorSprite1, z->_armorSprite2}) {
            if (damaged) {
                EXPECT_FALSE(damaged->isVisible());
            }
        }
    }
}

TEST_F(ZombieBodyTest, SpeedsScaleByTheRowAndTheTuningFactor) {
    struct Case {
        int bodyTemplate;
        float sizeFactor;
        float walkLow, walkHigh, runLow, runHigh;
    };
    // The factors multiply the drawn range. The boss turns 4.5 to 5 into 9 to 10, and a size
    // factor of 2 turns the 3.5 to 4 of template 12 into 7 to 8; running goes from 7.9 to 8.1 up
    // to 15.8 to 16.2 in both cases.
    const Case cases[] = {
        {26, 1, 3.5f, 4.0f, 7.9f, 8.1f},    // zombie 110: one walking draw
        {27, 1, 4.5f, 5.0f, 7.9f, 8.1f},    // zombie 111 and above: a second, faster draw
        {48, 1, 9.0f, 10.0f, 15.8f, 16.2f}, // a boss: twice the drawn speeds
        {12, 2, 7.0f, 8.0f, 15.8f, 16.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        // The factor has to be set before the zombie is built, because the speeds are drawn during
        // the build. It is shared state, so each case writes it, even when it is 1.
        DebugVariables::sharedVariables()->zombieSizeFactor = c.sizeFactor;
        // Speeds are random, so ten zombies are drawn for each case. The lower bound may be
        // reached, the upper one may not.
        for (int i = 0; i < 10; ++i) {
            auto z = zombie(c.bodyTemplate);
            EXPECT_GE(z->_walkSpeed, c.walkLow);
            EXPECT_LT(z->_walkSpeed, c.walkHigh);
            EXPECT_GE(z->_runSpeed, c.runLow);
            EXPECT_LT(z->_runSpeed, c.runHigh);
            // A new zombie's top speed is the running speed it drew, not a second draw.
            EXPECT_EQ(z->_maxSpeed, z->_runSpeed);
        }
    }
}

TEST_F(ZombieBodyTest, GlidersGetGlidesAStrongerJumpAndLoseTheOtherWayEvasion) {
    // The jump count and the threshold are drawn at random, so the ranges are tried on 20 gliders:
    // 1 to 5 jumps with both ends possible, and a threshold from 40 up to but not including 170.
    for (int i = 0; i < 20; ++i) {
        auto glider = zombie(Spec{32, 0, 0, 1});
        EXPECT_GE(glider->_roofJumpCount, 1);
        EXPECT_LE(glider->_roofJumpCount, 5);
        EXPECT_GE(glider->_roofJumpThreshold, 40);
        EXPECT_LT(glider->_roofJumpThreshold, 170);
        // The stronger jump has to be in both fields, the current speed and the base speed: 13,
        // against the 12 of the walker below.
        EXPECT_FLOAT_EQ(glider->_currentJumpSpeed, 13);
        EXPECT_FLOAT_EQ(glider->_jumpSpeed, 13);
        // The glider was asked for with second feature 1, and the build clears it in the zombie's
        // own info. Code that reads the info afterwards no longer sees the evasion.
        EXPECT_EQ(glider->_zombieInfo->secondSpecialFeature, ZombieSecondSpecialFeatureNone);
    }
    // The same Spec on a body that cannot glide keeps its feature, which shows that the gliding
    // body and not the feature itself causes the change.
    auto walker = zombie(Spec{12, 0, 0, 1});
    EXPECT_EQ(walker->_roofJumpCount, 0);
    EXPECT_FLOAT_EQ(walker->_jumpSpeed, 12);
    EXPECT_EQ(walker->_zombieInfo->secondSpecialFeature, ZombieSecondSpecialFeatureEvadesOtherDirection);
    // The jetpack zombie of the city always takes the cliff areas.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(zombie(35)->_canMakeLongJumps);
}

TEST_F(ZombieBodyTest, RowsSetTheirZombiesFields) {
    // One row of expectations covers flags, rates and scale together, so a row that sets a field
    // by mistake fails here as well as one that forgets it.
    struct Case {
        int bodyTemplate;
        float tranquilizer;
        engine::Vec2 steps;
        bool heavy, boss, plutonium, glides, jetpack, shielded, noRise, stealsBait;
        float scale;
    };
    // 31 is the one shielded case, 35 glides with a jetpack but is not plutonium while 45 is all
    // three, and 8 is a dummy with a tranquilizer rate of 0. Bosses 47, 50 and 51 are heavy too.
    const Case cases[] = {
        {12, 6, {0.9f, 0.9f}, false, false, false, false, false, false, false, false, 1},
        {20, 6, {1, 1}, false, false, false, false, false, false, false, true, 1},
        {21, 0.8f, {1, 1}, true, false, false, false, false, false, false, false, 1},
        {31, 0.8f, {1, 1}, true, false, false, false, false, true, false, false, 1},
        {35, 6, {1, 1}, false, false, false, true, true, false, true, true, 1},
        {45, 6, {1, 1}, false, false, true, true, true, false, true, false, 1},
        {47, 6, {1, 1}, true, true, false, false, false, false, false, false, 1.15f},
        {50, 6, {1, 1}, true, true, false, true, false, false, true, false, 1},
        {51, 6, {2.2f, 1.2f}, true, true, false, false, false, false, false, false, 1},
        {8, 0, {1, 1}, true, false, false, false, false, false, false, false, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyTemplate);
        auto z = zombie(c.bodyTemplate);
        EXPECT_FLOAT_EQ(z->_tranquilizerRate, c.tranquilizer);
        EXPECT_EQ(z->_walkAnimationScale, c.steps);
        EXPECT_EQ(z->_isHeavy, c.heavy);
        EXPECT_EQ(z->_isBoss, c.boss);
        EXPECT_EQ(z->_isPlutoniumZombie, c.plutonium);
        // The same fact is kept in two fields, which have to agree after the build.
        EXPECT_EQ(z->plutonium, c.plutonium);
        EXPECT_EQ(z->_canGlide, c.glides);
        EXPECT_EQ(z->_hasJetpack, c.jetpack);
        EXPECT_EQ(z->_hasBodyArmor, c.shielded);
        EXPECT_EQ(z->_noGroundRise, c.noRise);
        EXPECT_EQ(z->_stealsBait, c.stealsBait);
        EXPECT_FLOAT_EQ(z->scaleX(), c.scale);
        // The base scale is stored next to the current one, so 1.15 for template 47 must appear in
        // both.
        EXPECT_FLOAT_EQ(z->_baseScaleX, c.scale);
        EXPECT_EQ(z->_isDummy, c.bodyTemplate == 8);
        // A boss has its bar above the body: at a body height of 100 it would sit at 140, or at
        // 156 for template 50. The others keep -50, which does not depend on the height.
        EXPECT_FLOAT_EQ(z->_healthBarOffsetY, c.boss ? z->_bodyHeight + (c.bodyTemplate == 50 ? 56 : 40) : -50);
    }
    EXPECT_FALSE(zombie(46)->_canSwitchToRagdoll) << "the tentacled zombie's head stays fixed";
    // Template 51 swims three times as deep as the ordinary 40.
    EXPECT_FLOAT_EQ(zombie(51)->_swimDepth, 120);
    EXPECT_FLOAT_EQ(zombie(12)->_swimDepth, 40);
}

TEST_F(ZombieBodyTest, TheHintCrosshairZombieShowsItFromTheThirdArmourShot) {
    // The pairs sit on both sides of the limit: 2 shots are too few, 3 are enough, and 10 shows
    // that the hint does not go away again at a higher count.
    for (auto [shots, shows] : {std::pair{2, false}, std::pair{3, true}, std::pair{10, true}}) {
        // The count is written before the build, since the flag is checked on a newly made zombie.
        // Template 30 is the counter-check: no count may turn its hint on.
        GameData::sharedData()->getMiscData()->armorShotCount = shots;
        EXPECT_EQ(zombie(31)->_showsHintCrosshair, shows) << shots;
        EXPECT_FALSE(zombie(30)->_showsHintCrosshair);
    }
}

TEST_F(ZombieBodyTest, MarkersWaitHiddenInTheFrontLayer) {
    auto z = zombie(12);
    // The markers are already in the scene when the zombie is built and are merely invisible, so
    // showing one later needs no new parent.
    for (const Sprite& marker : {z->_awareMarkSprite1, z->_awareMarkSprite2, z->_hintCrosshair}) {
        EXPECT_FALSE(marker->isVisible());
        EXPECT_NE(marker->parent(), nullptr);
    }
    EXPECT_EQ(frameOf(z->_awareMarkSprite1), "zombie_notice_mark.png");
    // The third mark sits on the second and starts out transparent instead of hidden, so it can
    // fade in on its own once its parent shows.
    EXPECT_EQ(z->_awareMarkSprite3->parent(), z->_awareMarkSprite2.get());
    EXPECT_EQ(z->_awareMarkSprite3->opacity(), 0);
    // 153 of 255 is 60 % opacity, set in advance while the crosshair is still hidden.
    EXPECT_EQ(z->_hintCrosshair->opacity(), 153);
    EXPECT_EQ(z->_challengeIndicator->parent(), z->_awareMarkSprite1->parent());
    EXPECT_FALSE(z->_challengeIndicator->isVisible()) << "no challenge runs";
    EXPECT_FALSE(z->_plutoniumShine);
}

TEST_F(ZombieBodyTest, PlutoniumZombiesShineAsHighAsTheirRowSays) {
    for (auto [t, height] : {std::pair{42, 1.0f}, std::pair{43, 1.2f}}) {
        auto z = zombie(t);
        // Asserted, as the checks below go through the shine. Other bodies have none, as the
        // markers test shows for template 12.
        ASSERT_TRUE(z->_plutoniumShine) << t;
        EXPECT_EQ(z->_plutoniumShine->parent(), z.get());
        // At z 20 the shine lies over the upper body at 2 and over a front leg at 4.
        EXPECT_EQ(z->_plutoniumShine->z(), 20);
        // The shine is centred on the body: a height of 120 would put it at 60. The row changes
        // only its vertical scale, 1.2 for template 43, while the width stays 0.7.
        EXPECT_EQ(z->_plutoniumShine->position(), engine::Vec2(0, z->_bodyHeight / 2));
        EXPECT_FLOAT_EQ(z->_plutoniumShine->scaleX(), 0.7f);
        EXPECT_FLOAT_EQ(z->_plutoniumShine->scaleY(), height);
    }
}

TEST_F(ZombieBodyTest, AZombieNotHeldByItsSharedPointerIsNotBuilt) {
    auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    // A bare new leaves the object without an owning shared pointer, so the build has nothing from
    // which to hand out shared references to the zombie.
    Zombie* loose = new Zombie();
    // The refusal must come before any part is made: no torso and no body parts may be left behind
    // by the failed call.
    EXPECT_FALSE(loose->initWithWorld(&world, engine::Vec2(100, 100), info));
    EXPECT_FALSE(loose->_torsoSprite);
    EXPECT_TRUE(loose->_bodyParts.empty());
    // No shared pointer frees this zombie, so the test has to let go of it itself.
    loose->release();
}

// The ragdoll's head body sits where the zombie's face is, not where the helmet drawn first on the head is.
TEST_F(ZombieBodyTest, TheRagdollsHeadIsMadeFromTheFace) {
    // The third Spec value puts a helmet on the head, which gives the head two sprites at
    // different places to choose from.
    auto z = zombie(Spec{12, 0, 1});
    ASSERT_TRUE(z && z->_head && z->_head->normalFace());
    ASSERT_NE(z->_headHolder->children().front(), z->_head->normalFace().get()) << "the helmet comes first";
    z->_upperBodyContainer->setRotation(0); // the ragdoll measures the limbs unrotated
    // A sprite's position counts within its parent, so it goes through the parent to the world,
    // from there into the layer, and then into metres, the units of the physics bodies.
    const auto place = [&](const engine::Node* sprite) {
        return Box2dHelper::toMeters(layer->toLocal(sprite->parent()->toWorld(sprite->position())));
    };
    // Measured before the switch, because turning into a ragdoll may move the sprites.
    const b2Vec2 face = place(z->_head->normalFace().get());
    // Without a clear gap the test would prove nothing: 0.1 m is a thousand times the tolerance of
    // 1e-4 used below, so a body placed on the helmet cannot pass for one on the face.
    ASSERT_GT((face - place(z->_headHolder->children().front())).Length(), 0.1f);
    z->switchBodyToRagdollAndApplyRecentBulletForces();
    // The first ragdoll body is the head. It exists only once the switch has run, so it is
    // asserted before its position is read.
    ASSERT_TRUE(z->_ragdollBody1);
    EXPECT_NEAR(z->_ragdollBody1->GetPosition().x, face.x, 1e-4f);
    EXPECT_NEAR(z->_ragdollBody1->GetPosition().y, face.y, 1e-4f);
}
