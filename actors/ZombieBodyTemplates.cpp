/*
 * Holds the fixed tables from which a zombie's body is built: one row for each body template that
 * has its own look and one entry for each armour type. Rows and extra pieces are put together at
 * compile time by small chained helpers, so a row names only what differs from the defaults. The
 * build steps turn a row's frame names into full ones with bodyFrameName and look up armour with
 * bodyArmorRow. The tables are constant and shared by all zombies, and the lookups hand out
 * references or pointers into them. A template without a row gets the last one.
 */
#include "actors/ZombieBodyTemplates.h"

#include <iterator>

namespace {

// Builds a row from its template and sprite set; the rest is added by name.
struct Row {
    BodyTemplateRow r;

    // `r()` gives every field its default first, so a row that leaves out a setter keeps that
    // default: templates 20 and 25 name no bones.
    constexpr Row(int bodyTemplate, const char* set) : r() {
        r.bodyTemplate = bodyTemplate;
        r.set = set;
    }
    // Each setter returns the same builder, so the calls can be chained in any order until `.r`
    // copies the finished row out.
    constexpr Row& tranquilizer(float rate) {
        r.tranquilizerRate = rate;
        return *this;
    }
    constexpr Row& steps(BodyPoint scale) {
        r.stepScale = scale;
        return *this;
    }
    // Takes the whole set joined with |; a second call would replace the bits, not add to them.
    constexpr Row& traits(std::uint32_t traits) {
        r.traits = traits;
        return *this;
    }
    // Leg, foot, upper-arm and forearm bone lengths and the speed factor.
    constexpr Row& bones(float leg, float foot, float upperArm, float forearm, float speedFactor = 1) {
        // buildZombieLimbs adds leg and foot for the foot's rest position and hands all four
        // lengths to the IK joints. The five boss rows pass 2 as the speed factor.
        r.legBone = leg;
        r.footBone = foot;
        r.upperArmBone = upperArm;
        r.forearmBone = forearm;
        r.speedFactor = speedFactor;
        return *this;
    }
    constexpr Row& armour(float scale, BodyPoint offset = {}) {
        r.armorScale = scale;
        r.armorOffset = offset;
        return *this;
    }
    constexpr Row& shine(float height) {
        r.shineHeight = height;
        return *this;
    }
    constexpr Row& layering(std::uint8_t flags) {
        r.layering = flags;
        return *this;
    }
    // The columns of the placement table, in its order.
    constexpr Row& place(BodyPoint torsoAnchor, BodyPoint leg1Position, BodyPoint leg1Anchor, BodyPoint leg2Position,
                         BodyPoint foot1Anchor, BodyPoint shoulder1Position, BodyPoint shoulder1Anchor,
                         BodyPoint shoulder2Position, BodyPoint arm1Anchor) {
        // Positions are in points and anchors are fractions of the sprite. There is one anchor for
        // a pair of limbs, as the second side copies the first. All nine arguments are BodyPoint,
        // so a swapped pair still compiles.
        r.torsoAnchor = torsoAnchor;
        r.leg1Position = leg1Position;
        r.leg1Anchor = leg1Anchor;
        r.leg2Position = leg2Position;
        r.foot1Anchor = foot1Anchor;
        r.shoulder1Position = shoulder1Position;
        r.shoulder1Anchor = shoulder1Anchor;
        r.shoulder2Position = shoulder2Position;
        r.arm1Anchor = arm1Anchor;
        return *this;
    }
    // The usual armed variant: the set's fist in the front hand holding the weapon.
    constexpr Row& weapon(BodyFrame frame, BodyPoint offset, BodyFrame cord = nullptr) {
        // In order: weapon, fist, empty hand, placed, offset, cord, silverware. Names starting
        // with an underscore take the row's set, so one call serves many rows: for zombie_6 the
        // fist is zombie_6_arm_fist.png. The cord does not go through bodyFrameName and needs its
        // full name.
        r.armed = BodyArmedVariant{frame, "_arm_fist.png", "_arm_normal.png", true, offset, cord, false};
        return *this;
    }
    constexpr Row& armed(BodyArmedVariant variant) {
        r.armed = variant;
        return *this;
    }
    constexpr Row& frames(BodyFrames frames) {
        r.frames = frames;
        return *this;
    }
    constexpr Row& hides(std::uint8_t slots) {
        // Bits of BodyHiddenSlots; the sprites are still made and only switched invisible.
        r.hidden = slots;
        return *this;
    }
    // Takes the array by reference so that N is its real length and the count cannot go wrong. The
    // row keeps only a pointer, so the array must be static, as those below are.
    template <int N> constexpr Row& pieces(const BodyPiece (&pieces)[N]) {
        r.pieces = pieces;
        r.pieceCount = N;
        return *this;
    }
    constexpr Row& chain(float first, float second, float third) {
        // One length for each of the three chain segments; the two tail rows, 37 and 51, set them.
        r.chainLengths[0] = first;
        r.chainLengths[1] = second;
        r.chainLengths[2] = third;
        return *this;
    }
    constexpr Row& boss(float healthBarAboveBody) {
        // Has an effect only with BodyTraitBoss in the traits, since setZombieFields reads it
        // under that bit.
        r.healthBarAboveBody = healthBarAboveBody;
        return *this;
    }
    constexpr Row& scaled(float scale) {
        r.baseScale = scale;
        return *this;
    }
    constexpr Row& swims(float depth) {
        r.swimDepth = depth;
        return *this;
    }
    // A motion needs its pieces in the same row: the flaps need both open wings, the pulse the
    // back item, the rolling ball a holder with a child. startMotion expects them to exist.
    constexpr Row& moves(BodyMotions motion, const char* loopSound = nullptr) {
        r.motion = motion;
        r.loopSound = loopSound;
        return *this;
    }
    constexpr Row& forcedArmor(int type) {
        // A type counted from 1, so the suit's 11 reaches kArmor[10]. setZombieFields treats 0 as
        // no forced armour.
        r.forcedArmor = type;
        return *this;
    }
};

constexpr BodyPoint kHalf{0.5f, 0.5f};
constexpr BodyPoint kSteps09{0.9f, 0.9f};

// A piece added at once to its parent.
constexpr BodyPiece on(BodyPieceParents parent, BodyFrame frame, BodyPoint position, BodyPoint anchor = kHalf,
                       int z = 0) {
    // The fields not set here keep their defaults; the wrappers below change them one by one.
    BodyPiece p;
    p.frame = frame;
    p.parent = parent;
    p.position = position;
    p.anchor = anchor;
    p.z = z;
    return p;
}
// A piece kept in a member.
constexpr BodyPiece kept(BodyPieceMembers member, BodyPieceParents parent, BodyFrame frame, BodyPoint position,
                         BodyPoint anchor = kHalf, int z = 0) {
    // The member is where later code finds the sprite. A held piece must have one, because
    // assembleZombieBody adds it from there.
    BodyPiece p = on(parent, frame, position, anchor, z);
    p.member = member;
    return p;
}
// Moves the piece to the second pass of addPieces, after `place` has set the body's anchors. Like
// the other wrappers it takes a copy and returns it changed, so they nest in any order.
constexpr BodyPiece later(BodyPiece p) {
    p.time = BodyPieceAfterPlacement;
    return p;
}
constexpr BodyPiece hidden(BodyPiece p) {
    p.hidden = true;
    return p;
}
// For pieces on the second side, since `tint` colours only the four body sprites there.
constexpr BodyPiece tinted(BodyPiece p) {
    p.tinted = true;
    return p;
}
constexpr BodyPiece scaled(BodyPiece p, float scale) {
    p.scale = scale;
    return p;
}
constexpr BodyPiece turned(BodyPiece p, float degrees) {
    p.rotation = degrees;
    return p;
}
// Makes the position an offset from the parent's anchor point instead of its corner. Use it with
// `later`, or the anchor read is the one from before `place`.
constexpr BodyPiece fromAnchor(BodyPiece p) {
    p.fromParentAnchor = true;
    return p;
}
// Counts from 1: hair(1) is BodyPieceHair1 and hair(8) is seven past it, the last that pieceMember
// has a strand for.
constexpr BodyPieceMembers hair(int strand) {
    return BodyPieceMembers(BodyPieceHair1 + strand - 1);
}

// --- extra pieces of the templates ----------------------------------------------------------------------------------
constexpr BodyPiece kScarf[] = {later(kept(BodyPieceExtraTorso, BodyPieceHeld, "zombie_13_scarf.png", {-1, 18}))};
// The umbrella is kept as the hand item, which buildZombieTemplateBody copies to `_umbrellaSprite`
// for a row with the umbrella trait. The fist's hand is the umbrella's child, so its (49, 30) is
// in the umbrella's coordinates and it must stay the next entry.
constexpr BodyPiece kUmbrella[] = {
    scaled(kept(BodyPieceHandItem, BodyPieceOnArm2, "zombie_umbrella_1.png", {20, 24}, {0.46f, 0.18666667f}), 0.2f),
    // The fist's hand drawn over the umbrella.
    on(BodyPieceOnPrevious, "zombie_16_arm_fist_hand.png", {49, 30}),
};
// At the start the closed wings show and the open pair is hidden, though the pair already flaps.
// The assembly draws the left wing behind the torso, and the closed and right wings over it.
constexpr BodyPiece kWings[] = {
    hidden(kept(BodyPieceWingRight, BodyPieceHeld, "zombie_17_wings_right.png", {-5, 17}, {0.87f, 0.66f})),
    hidden(kept(BodyPieceWingLeft, BodyPieceHeld, "zombie_17_wings_left.png", {0, 21}, {0.87f, 0.66f})),
    kept(BodyPieceWingsClosed, BodyPieceHeld, "zombie_17_wings_closed.png", {0, 10}),
};
constexpr BodyPiece kSilverBackpack[] = {later(on(BodyPieceOnTorso, "zombie_18_backpack.png", {21, 30}))};
// The tail's first part is the row's leg 1 frame; these three links follow it, with `chain`
// lengths 7, 9 and 2. The last link's frame is also the row's foot frame, but that foot is hidden,
// so the end shows once.
constexpr BodyPiece kFishTail[] = {
    kept(BodyPieceChain1, BodyPieceHeld, "zombie_21_tail_2.png", {}, {0.41666666f, 0.5f}),
    kept(BodyPieceChain2, BodyPieceHeld, "zombie_21_tail_3.png", {}, {0.41666666f, 0.5f}),
    kept(BodyPieceChain3, BodyPieceHeld, "zombie_21_tail_4.png", {}, {0.18f, 0.5f}),
    later(on(BodyPieceOnTorso, "zombie_21_bra.png", {21, 30})),
};
// Made hidden and at a tenth of its size, and reached through the carried prop's slot.
constexpr BodyPiece kAirBubble[] = {
    scaled(hidden(kept(BodyPieceCarriedProp, BodyPieceOnTorso, "air_bubble_big_growing.png", {10, 8})), 0.1f)};
constexpr BodyPiece kDiverBackpack[] = {later(on(BodyPieceOnTorso, "zombie_24_backpack.png", {8, 22}))};
// The banjo's (13.5, 0) counts from the placed anchor of the second forearm, so both wrappers are
// needed. The fist's front has its corner on the arm's corner, and its grey matches the arm's. It
// must follow the banjo to be drawn over it.
constexpr BodyPiece kBanjo[] = {
    later(fromAnchor(on(BodyPieceOnArm2, "zombie_p1_banjo.png", {13.5f, 0}))),
    // The fist's front, drawn over the banjo.
    later(tinted(on(BodyPieceOnArm2, "zombie_p1_arm_fist_front.png", {0, 0}, {0, 0}))),
};
// The anchor sits near the bottom edge, so the beat pulse grows the box mostly upwards. It is
// tinted here because `tint` does not reach the back item.
constexpr BodyPiece kBoombox[] = {
    tinted(kept(BodyPieceBackItem, BodyPieceHeld, "zombie_p2_boombox.png", {4, 33}, {0.5f, 0.11111111f}))};
// The loose arm stands in for the second arm, which this row hides. It enters the upper body in
// the template step, before the assembly adds the rest.
constexpr BodyPiece kBag[] = {
    on(BodyPieceOnUpperBody, "zombie_p3_bag_arm.png", {19, 24}),
    kept(BodyPieceBackItem, BodyPieceHeld, "zombie_p3_bag.png", {4, 33}, {0.7647059f, 0.5555556f}),
};
// The shoulder, turned 30 degrees, replaces the hidden second arm. The pizza is a back item, but
// the row's BodyBackItemInFront puts it over the torso.
constexpr BodyPiece kPizza[] = {
    tinted(turned(on(BodyPieceOnUpperBody, "zombie_p4_shoulder_right.png", {16, 17}), 30)),
    kept(BodyPieceBackItem, BodyPieceHeld, "zombie_p4_pizza.png", {28, 12}),
};
// In the order they go into the upper body; among the z -1 ones the first added is drawn first.
constexpr BodyPiece kTentacles[] = {
    kept(hair(4), BodyPieceOnUpperBody, "zombie_p5_tentacle_4.png", {11, 3.5f}, {0.3181818f, 0.40625f}, 0),
    kept(hair(3), BodyPieceOnUpperBody, "zombie_p5_tentacle_3.png", {10, 0}, {0.28125f, 0.5555556f}, -1),
    kept(hair(2), BodyPieceOnUpperBody, "zombie_p5_tentacle_2.png", {7, -2}, {0.22916667f, 0.6818182f}, -1),
    kept(hair(1), BodyPieceOnUpperBody, "zombie_p5_tentacle_1.png", {3, -5}, {0.1904762f, 0.71428573f}, -1),
    kept(hair(8), BodyPieceOnUpperBody, "zombie_p5_tentacle_8.png", {-12, 4}, {0.6666667f, 0.42857143f}, 0),
    kept(hair(7), BodyPieceOnUpperBody, "zombie_p5_tentacle_7.png", {-10.5f, 0}, {0.76666665f, 0.5f}, -1),
    kept(hair(6), BodyPieceOnUpperBody, "zombie_p5_tentacle_6.png", {-5, -2}, {0.84782606f, 0.6818182f}, -1),
    kept(hair(5), BodyPieceOnUpperBody, "zombie_p5_tentacle_5.png", {-1.5f, -5}, {0.8125f, 0.75f}, -1),
};
constexpr BodyPiece kWhistle[] = {later(on(BodyPieceOnTorso, "zombie_boss_2_whistle.png", {30, 57}))};
// An empty holder with the ball as its child, so startMotion can squash one and spin the other.
// Both are `later` because the child must find its holder in the same pass; z 100 ranks the holder
// among the zombie's children.
constexpr BodyPiece kBall[] = {
    later(hidden(kept(BodyPieceBall, BodyPieceOnZombie, "empty.png", {0, 6}, kHalf, 100))),
    later(on(BodyPieceOnPrevious, "zombie_boss_3_ball.png", {0, 0})),
};
// Built like the fish tail: leg 1 is the first part, the hidden foot shares the frame of the last
// link, and the row's `chain` gives 8, 10 and 4.
constexpr BodyPiece kBossTail[] = {
    kept(BodyPieceChain1, BodyPieceHeld, "zombie_boss_5_tail_2.png", {}, {0.4f, 0.5f}),
    kept(BodyPieceChain2, BodyPieceHeld, "zombie_boss_5_tail_3.png", {}, {0.38f, 0.5f}),
    kept(BodyPieceChain3, BodyPieceHeld, "zombie_boss_5_tail_4.png", {}, {0.26666668f, 0.72f}),
};
constexpr BodyPiece kStick[] = {on(BodyPieceOnTorso, "zombie_dummy_stick.png", {0, 10}, kHalf, -1)};

constexpr BodyFrames withShoulder2(BodyFrame shoulder2) {
    BodyFrames f;
    f.shoulder2 = shoulder2;
    return f;
}
// Used where the hands differ from the defaults: templates 32 and 34 give the second hand a fist,
// while 39 uses one frame for both.
constexpr BodyFrames withArms(BodyFrame arm1, BodyFrame arm2) {
    BodyFrames f;
    f.arm1 = arm1;
    f.arm2 = arm2;
    return f;
}
// A tail in the first leg and foot slots, empty second ones.
constexpr BodyFrames withTail(BodyFrame top, BodyFrame end, BodyFrame arms = "_arm_normal.png") {
    // The empty frames keep the second leg and foot in existence, because `place` and
    // buildZombieLimbs use them directly. The default arm name takes the row's set; template 37
    // passes its own full name.
    BodyFrames f;
    f.leg1 = top;
    f.leg2 = "empty.png";
    f.foot1 = end;
    f.foot2 = "empty.png";
    f.arm1 = arms;
    f.arm2 = arms;
    return f;
}
// A lambda run at compile time, since two fields change and a constant needs one expression. Both
// belong to the second side, where the banjo is held.
constexpr BodyFrames kBanjoPlayer = [] {
    BodyFrames f;
    f.shoulder2 = "zombie_p1_shoulder_left.png";
    f.arm2 = "zombie_p1_arm_fist.png";
    return f;
}();
// The order is torso, legs, feet, shoulders, arms. Both sides share their frames, so they differ
// only by position and by the second side's grey.
constexpr BodyFrames kDummyFrames{"_torso.png",    "_leg.png",      "_leg.png", "_foot.png", "_foot.png",
                                  "_shoulder.png", "_shoulder.png", "_arm.png", "_arm.png"};

// Leg 1 stays visible: it is the top of the tail. The first foot is hidden but still serves as the
// tip of the first leg's IK limb.
constexpr std::uint8_t kTailHides = BodyHidesLeg2 | BodyHidesFoot2 | BodyHidesFoot1;
// For the rows whose pieces take the place of the second arm or leave it out: 43, 44 and 45.
constexpr std::uint8_t kSecondArmHidden = BodyHidesShoulder2 | BodyHidesArm2;
// Feet under legs reverses the group in assembleZombieBody, so each tail part is drawn over the
// next one. Template 50 uses the same bits without tail frames.
constexpr std::uint8_t kTailLayering = BodyLegsBehind | BodyFeetUnderLegs;

// The armed variant of the silverware thrower, the diver's empty hand and the jellyfish.
constexpr BodyArmedVariant kSilverware{nullptr, "_arm_fist.png", "_arm_normal.png", true, {6, 7}, nullptr, true};
// Adds an empty sprite to the hand and nothing else: no fist, no empty-hand name and no placement.
constexpr BodyArmedVariant kBubbleBlower{"empty.png", nullptr, nullptr, false, {}, nullptr, false};
// Full names, so the set is not added to them. The empty weapon sprite still gets a place, at (6,
// 7) from the hand's centre.
constexpr BodyArmedVariant kJellyfish{
    "empty.png", "zombie_23_arm_jelly_fish.png", "zombie_23_arm.png", true, {6, 7}, nullptr, false};

// Placements that several rows share.
constexpr BodyPoint kTorsoA{0.5131579f, 0.18939394f};
// Editing a shared anchor does not reach rows that write the same numbers out: template 18 repeats
// kTorsoP, 20 repeats kTorsoD, 24 repeats kTorsoC and 26 repeats kTorsoE.
constexpr BodyPoint kTorsoB{0.5131579f, 0.22727273f};
constexpr BodyPoint kTorsoC{0.48214287f, 0.18571429f};
constexpr BodyPoint kTorsoD{0.4722222f, 0.20588236f};
constexpr BodyPoint kTorsoE{0.5f, 0.23275863f};
constexpr BodyPoint kTorsoP{0.5f, 0.19285715f};

// bodyTemplateRow takes the first match, so template numbers must be unique, and the dummy must
// stay last because that position makes it the fallback; new rows go before it. One row read
// through: template 43 has bones 8 and 11, so its feet rest 8 + 11 + 2 = 21 below its legs'
// positions; it hides its second arm, pulses its back item and loops a sound.
constexpr BodyTemplateRow kRows[] = {
    // --- swamp ---
    Row(12, "zombie_1_2")
        .steps(kSteps09)
        .bones(9.5f, 11.5f, 23, 18.5f)
        .armour(0.8f, {6, 18})
        .place(kTorsoA, {-2, -5}, {0.22727273f, 0.53571427f}, {3, -1}, {0.1590909f, 0.29166666f}, {-3, 29},
               {0.15476191f, 0.5f}, {1, 33}, {0.06818182f, 0.65909094f})
        .weapon("zombie_weapon_1.png", {3.5f, 17})
        .r,
    Row(15, "zombie_2_2")
        .steps(kSteps09)
        .bones(10.5f, 13, 17.5f, 15.5f)
        .armour(0.8f, {0, 18})
        .place({0.48863637f, 0.1953125f}, {-4, -3}, {0.23214285f, 0.53125f}, {4, 3}, {0.28333333f, 0.3f}, {-8, 25},
               {0.171875f, 0.5f}, {0, 29}, {0.09090909f, 0.70454544f})
        .weapon("zombie_weapon_1.png", {3.5f, 17})
        .r,
    Row(18, "zombie_3_2")
        .steps(kSteps09)
        .bones(11.5f, 13.5f, 14.5f, 16)
        .armour(0.8f, {1, 10})
        .place({0.5f, 0.19285715f}, {-6, -2}, {0.1923077f, 0.5f}, {2, 3}, {0.11666667f, 0.15f}, {-9, 18},
               {0.20588236f, 0.5f}, {-2, 22}, {0.118421055f, 0.6904762f})
        .weapon("zombie_weapon_1.png", {7, 17})
        .r,
    Row(20, "zombie_4")
        .traits(BodyTraitStealsBait)
        .place({0.4722222f, 0.20588236f}, {-2, 2}, {0.30555555f, 0.5277778f}, {1, 6}, {0.1388889f, 0.16666667f},
               {-3, 13}, {0.325f, 0.5f}, {1, 15}, {0.11666667f, 0.84090906f})
        .r,
    Row(21, "zombie_5")
        .tranquilizer(0.8f)
        .traits(BodyTraitHeavy)
        .bones(15, 11, 29, 22)
        .layering(BodyFeetUnderLegs)
        .place({0.5f, 0.30172414f}, {-7, -14}, {0.25f, 0.47727272f}, {1, -9}, {0.13461539f, 0.2647059f}, {-13, 37},
               {0.19565217f, 0.4090909f}, {-11, 39}, {0.07608695f, 0.875f})
        .r,
    // --- beach ---
    Row(22, "zombie_6")
        .steps(kSteps09)
        .bones(9, 12, 14.5f, 17)
        .armour(0.8f, {0, 16})
        .place(kTorsoA, {-2, -5}, {0.25f, 0.53571427f}, {3, -1}, {0.1590909f, 0.29166666f}, {-7, 23},
               {0.21666667f, 0.5f}, {-3, 27}, {0.1f, 0.7058824f})
        .weapon("zombie_weapon_1.png", {2, 17})
        .r,
    Row(23, "zombie_7")
        .steps(kSteps09)
        .bones(8.5f, 11.5f, 16.5f, 21)
        .armour(0.8f, {0, 15})
        .place(kTorsoB, {-4, -7}, {0.20454545f, 0.53571427f}, {1, -3}, {0.1590909f, 0.29166666f}, {-7, 23},
               {0.203125f, 0.5f}, {-2, 27}, {0.09375f, 0.6184211f})
        .weapon("zombie_weapon_1.png", {6, 17})
        .r,
    Row(24, "zombie_8")
        .steps(kSteps09)
        .bones(11, 14, 13.5f, 17)
        .armour(0.75f, {-1, 14})
        .layering(BodyFeetUnderLegs)
        .place({0.48214287f, 0.18571429f}, {-4, -1}, {0.1923077f, 0.5f}, {1, 3}, {0.14583333f, 0.20833333f}, {-9, 19},
               {0.17857143f, 0.5f}, {-4, 24}, {0.125f, 0.65789473f})
        .weapon("zombie_weapon_2.png", {6, 11}, "zombie_weapon_2_cord.png")
        .r,
    Row(25, "zombie_9")
        .traits(BodyTraitStealsBait | BodyTraitJetpack)
        .place(kTorsoD, {-2, 0}, {0.30555555f, 0.5277778f}, {1, 4}, {0.1388889f, 0.16666667f}, {-3, 13}, {0.25f, 0.5f},
               {1, 15}, {0.13461539f, 0.84090906f})
        .r,
    Row(26, "zombie_10")
        .tranquilizer(0.8f)
        .traits(BodyTraitHeavy)
        .bones(10.5f, 12.5f, 30, 32)
        .layering(BodyFeetUnderLegs)
        .frames(withShoulder2("zombie_10_shoulder_left.png"))
        .place({0.5f, 0.23275863f}, {-4, -7}, {0.2857143f, 0.47727272f}, {3, -3}, {0.13461539f, 0.3392857f}, {-12, 35},
               {0.2f, 0.5f}, {-10, 37}, {0.175f, 0.76785713f})
        .r,
    // --- snow ---
    Row(27, "zombie_11")
        .steps(kSteps09)
        .bones(9, 12, 14.5f, 17)
        .armour(0.7f, {0, 12})
        .place(kTorsoA, {-2, -5}, {0.25f, 0.53571427f}, {3, -1}, {0.1590909f, 0.29166666f}, {-7, 18},
               {0.21666667f, 0.5f}, {-3, 22}, {0.1f, 0.7058824f})
        .weapon("zombie_weapon_1.png", {2, 17})
        .r,
    Row(28, "zombie_12")
        .steps(kSteps09)
        .bones(8.5f, 11.5f, 19, 22)
        .armour(0.75f, {-3, 14})
        .place(kTorsoB, {-4, -4}, {0.20454545f, 0.53571427f}, {1, 0}, {0.15625f, 0.21875f}, {-7, 23}, {0.203125f, 0.5f},
               {-2, 27}, {0.078947365f, 0.6184211f})
        .weapon("zombie_weapon_1.png", {7, 17})
        .r,
    Row(29, "zombie_13")
        .steps(kSteps09)
        .bones(9, 14, 13.5f, 17)
        .armour(0.75f, {-1, 14})
        .layering(BodyFeetUnderLegs)
        .place(kTorsoC, {-4, -2}, {0.22727273f, 0.5f}, {1, 1}, {0.16071428f, 0.21875f}, {-10, 18},
               {0.23214285f, 0.4722222f}, {-5, 23}, {0.1388889f, 0.5681818f})
        .weapon("zombie_weapon_snowball_1.png", {8, 7})
        .pieces(kScarf)
        .r,
    Row(30, "zombie_14")
        .traits(BodyTraitNoGroundRise | BodyTraitStealsBait)
        .bones(7.5f, 10.5f, 14.5f, 17.5f)
        .place(kTorsoD, {-2, 1}, {0.27272728f, 0.5f}, {-1, 5}, {0.18181819f, 0.21666667f}, {-5, 16}, {0.125f, 0.5f},
               {-1, 17}, {0.11666667f, 0.7291667f})
        .r,
    Row(31, "zombie_15")
        .tranquilizer(0.8f)
        .traits(BodyTraitBodyShielded | BodyTraitHeavy | BodyTraitHintCrosshair)
        .bones(8.5f, 15, 24, 28)
        .layering(BodyArmsUnderShoulders)
        .place(kTorsoE, {-4, -5}, {0.2857143f, 0.47727272f}, {3, -1}, {0.25f, 0.28125f}, {-7, 29},
               {0.28125f, 0.41666666f}, {-5, 31}, {0.175f, 0.6964286f})
        .r,
    // --- city ---
    Row(32, "zombie_16")
        .steps(kSteps09)
        .traits(BodyTraitGlides | BodyTraitUmbrella)
        .bones(10, 12, 14.5f, 17)
        .armour(0.7f, {0, 12})
        .frames(withArms("_arm_normal.png", "_arm_fist.png"))
        .place(kTorsoA, {-2, -3}, {0.25f, 0.53571427f}, {3, 1}, {0.1590909f, 0.29166666f}, {-7, 18},
               {0.21666667f, 0.5f}, {-3, 22}, {0.1f, 0.7058824f})
        .pieces(kUmbrella)
        .r,
    Row(33, "zombie_17")
        .steps(kSteps09)
        .traits(BodyTraitGlides | BodyTraitWings | BodyTraitBodyShielded)
        .bones(8.5f, 11.5f, 15, 18)
        .armour(0.75f, {-3, 14})
        .place(kTorsoB, {-4, -4}, {0.20454545f, 0.53571427f}, {1, 0}, {0.15625f, 0.21875f}, {-5, 17}, {0.2f, 0.5f},
               {0, 21}, {0.09210526f, 0.6184211f})
        .pieces(kWings)
        .moves(BodyMotionWingFlaps)
        .hides(BodyHidesShoulder1 | BodyHidesShoulder2 | BodyHidesArm1 | BodyHidesArm2)
        .r,
    Row(34, "zombie_18")
        .steps(kSteps09)
        .traits(BodyTraitGlides | BodyTraitBalloon)
        .bones(9, 14, 13.5f, 17)
        .armour(0.75f, {-1, 14})
        .layering(BodyHeadBehindTorso | BodyFeetUnderLegs)
        .frames(withArms("_arm_normal.png", "_arm_fist.png"))
        .place(kTorsoC, {-4, -2}, {0.22727273f, 0.5f}, {1, 1}, {0.16071428f, 0.21875f}, {-9, 18},
               {0.23214285f, 0.4722222f}, {-4, 23}, {0.1388889f, 0.5681818f})
        .armed(kSilverware)
        .pieces(kSilverBackpack)
        .r,
    Row(35, "zombie_19")
        .traits(BodyTraitGlides | BodyTraitNoGroundRise | BodyTraitUsesCliffAreas | BodyTraitStealsBait |
                BodyTraitJetpack | BodyTraitJetpackFlies)
        .bones(7.5f, 6.5f, 12.5f, 18)
        .place(kTorsoD, {-2, 0}, {0.30555555f, 0.5277778f}, {1, 4}, {0.1388889f, 0.16666667f}, {-3, 13}, {0.25f, 0.5f},
               {1, 15}, {0.13461539f, 0.84090906f})
        .r,
    Row(36, "zombie_20")
        .tranquilizer(0.8f)
        .traits(BodyTraitGlides | BodyTraitHeavy)
        .bones(13.5f, 15, 27, 28)
        .layering(BodyArmsUnderShoulders)
        .place(kTorsoE, {-4, -1}, {0.28125f, 0.45454547f}, {3, 3}, {0.109375f, 0.265625f}, {-9, 34}, {0.2173913f, 0.5f},
               {-7, 37}, {0.10869565f, 0.8625f})
        .r,
    // --- lagoon ---
    Row(37, "zombie_21")
        .steps(kSteps09)
        .bones(15, 15, 14.5f, 17)
        .armour(0.9f, {0, 14})
        .layering(kTailLayering)
        .frames(withTail("zombie_21_tail_1.png", "zombie_21_tail_4.png", "zombie_21_arm.png"))
        .place(kTorsoA, {0, -2}, {0.41666666f, 0.5f}, {3, 1}, {0.12f, 0.5f}, {-7, 22}, {0.21666667f, 0.5f}, {-3, 26},
               {0.1f, 0.7058824f})
        .pieces(kFishTail)
        .chain(7, 9, 2)
        .hides(kTailHides)
        .r,
    Row(38, "zombie_22")
        .steps(kSteps09)
        .bones(8.5f, 11.5f, 15, 18)
        .armour(0.8f, {-1, 14})
        .place(kTorsoB, {-4, -4}, {0.20454545f, 0.53571427f}, {1, 0}, {0.1590909f, 0.18421052f}, {-5, 17}, {0.2f, 0.5f},
               {0, 21}, {0.11666667f, 0.7058824f})
        .armed(kBubbleBlower)
        .pieces(kAirBubble)
        .r,
    Row(39, "zombie_23")
        .steps(kSteps09)
        .bones(9, 14, 13.5f, 17)
        .armour(0.75f, {-1, 14})
        .frames(withArms("zombie_23_arm.png", "zombie_23_arm.png"))
        .place(kTorsoC, {-4, -2}, {0.22727273f, 0.5f}, {1, 1}, {0.16071428f, 0.21875f}, {-9, 18},
               {0.23214285f, 0.4722222f}, {-4, 23}, {0.20833333f, 0.56f})
        .armed(kJellyfish)
        .r,
    Row(40, "zombie_24")
        .bones(10, 11, 12, 13.5f)
        .place(kTorsoD, {-2, 0}, {0.27272728f, 0.5555556f}, {1, 4}, {0.23076923f, 0.28125f}, {0, 11},
               {0.26666668f, 0.5f}, {4, 13}, {0.13461539f, 0.5833333f})
        .pieces(kDiverBackpack)
        .r,
    Row(41, "zombie_25_suit")
        .bones(14, 17, 17.5f, 28)
        .layering(BodyArmsUnderShoulders)
        .forcedArmor(11)
        .place({0.5f, 0.33620688f}, {-4, -10}, {0.30555555f, 0.51785713f}, {3, -6}, {0.20833333f, 0.38636363f},
               {-4, 26}, {0.33f, 0.5f}, {-2, 29}, {0.15517241f, 0.64f})
        .hides(BodyHidesHead)
        .r,
    // --- plutonium zombies ---
    Row(42, "zombie_p1")
        .traits(BodyTraitPlutonium)
        .bones(7, 7.5f, 17, 13.5f)
        .shine(1)
        .frames(kBanjoPlayer)
        .place(kTorsoP, {-6, -3}, {0.1923077f, 0.5f}, {2, 1}, {0.11666667f, 0.16666667f}, {-8, 19}, {0.20588236f, 0.5f},
               {-1, 23}, {0.118421055f, 0.6904762f})
        .pieces(kBanjo)
        .r,
    Row(43, "zombie_p2")
        .traits(BodyTraitPlutonium)
        .bones(8, 11, 19, 13.5f)
        .shine(1.2f)
        .armour(1)
        .place(kTorsoP, {-6, -2}, {0.1923077f, 0.5f}, {2, 2}, {0.11666667f, 0.16666667f}, {-6, 22}, {0.20588236f, 0.5f},
               {1, 26}, {0.118421055f, 0.6904762f})
        .pieces(kBoombox)
        .moves(BodyMotionBeatPulse, "zombie_boombox_loop.aifc")
        .hides(kSecondArmHidden)
        .r,
    Row(44, "zombie_p3")
        .traits(BodyTraitPlutonium)
        .bones(10.5f, 11, 14.5f, 22)
        .shine(1)
        .armour(1)
        .layering(BodyLegsBehind | BodyFeetUnderLegs)
        .place(kTorsoP, {-6, 0}, {0.30769232f, 0.5f}, {2, 4}, {0.11666667f, 0.2f}, {-12, 22}, {0.14705883f, 0.5f},
               {1, 26}, {0.118421055f, 0.6904762f})
        .pieces(kBag)
        .hides(kSecondArmHidden)
        .r,
    Row(45, "zombie_p4")
        .traits(BodyTraitGlides | BodyTraitJetpack | BodyTraitJetpackFlies | BodyTraitNoGroundRise |
                BodyTraitUsesCliffAreas | BodyTraitPlutonium)
        .bones(11, 11, 17.5f, 13.5f)
        .shine(1)
        .armour(1)
        .layering(BodyLegsBehind | BodyHeadBehindTorso | BodyBackItemInFront)
        .place(kTorsoP, {-6, 0}, {0.17857143f, 0.5f}, {2, 4}, {0.11666667f, 0.16666667f}, {-10, 17},
               {0.19117647f, 0.5f}, {-3, 21}, {0.118421055f, 0.6904762f})
        .pieces(kPizza)
        .hides(kSecondArmHidden)
        .r,
    Row(46, "zombie_p5")
        .traits(BodyTraitPlutonium | BodyTraitHeadFixed)
        .bones(8, 11, 17.5f, 13.5f)
        .shine(1)
        .layering(BodyLegsBehind)
        .place({0.5f, 0.14285715f}, {-5, -6}, {0.1923077f, 0.5f}, {3, -2}, {0.11666667f, 0.16666667f}, {-8, 15},
               {0.20588236f, 0.5f}, {-1, 19}, {0.118421055f, 0.6904762f})
        .pieces(kTentacles)
        .r,
    // --- bosses: twice the drawn speeds, armour at its own scale ---
    Row(47, "zombie_boss_1")
        .traits(BodyTraitBoss | BodyTraitHeavy | BodyTraitHeadFixed)
        .scaled(1.15f)
        .boss(40)
        .bones(12.5f, 15, 16, 17, 2)
        .shine(1)
        .armour(1)
        .layering(BodyLegsBehind)
        .place({0.5f, 0.3f}, {-5, 1}, {0.28333333f, 0.525f}, {3, 5}, {0.3f, 0.3f}, {-6, 12}, {0.25f, 0.5f}, {1, 17},
               {0.2f, 0.73333335f})
        .r,
    Row(48, "zombie_boss_2")
        .traits(BodyTraitBoss | BodyTraitHeavy)
        .boss(60)
        .bones(13, 12, 34, 36, 2)
        .shine(1)
        .armour(1)
        .layering(BodyFeetUnderLegs)
        .place({0.43333334f, 0.17777778f}, {-4, -3}, {0.3f, 0.5f}, {3, 1}, {0.33333334f, 0.31666666f}, {-12, 41},
               {0.19f, 0.4875f}, {-6, 45}, {0.175f, 0.76785713f})
        .pieces(kWhistle)
        .r,
    Row(49, "zombie_boss_3")
        .traits(BodyTraitBoss | BodyTraitHeavy)
        .boss(50)
        .bones(12.5f, 15, 35.5f, 37, 2)
        .shine(1)
        .armour(1)
        .layering(BodyFeetUnderLegs)
        .place({0.5f, 0.2f}, {-4, -7}, {0.3f, 0.5f}, {3, -3}, {0.16666667f, 0.2875f}, {-14, 36},
               {0.20833333f, 0.51666665f}, {-8, 39}, {0.18333334f, 0.71f})
        .pieces(kBall)
        .moves(BodyMotionRollingBall)
        .r,
    Row(50, "zombie_boss_4")
        .traits(BodyTraitBoss | BodyTraitGlides | BodyTraitNoGroundRise | BodyTraitUsesCliffAreas | BodyTraitHeavy)
        .boss(56)
        .bones(24, 20.5f, 25.5f, 27, 2)
        .shine(1)
        .armour(1)
        .layering(kTailLayering)
        .place({0.48333332f, 0.22222222f}, {-7, 6}, {0.2f, 0.53333336f}, {8, 10}, {0.275f, 0.3125f}, {-8, 35},
               {0.19f, 0.4875f}, {-2, 38}, {0.23f, 0.8f})
        .r,
    Row(51, "zombie_boss_5")
        .steps({2.2f, 1.2f})
        .traits(BodyTraitHeavy | BodyTraitBoss)
        .boss(40)
        .swims(120)
        .bones(30, 33, 30, 17, 2)
        .shine(1)
        .armour(0.9f, {0, 14})
        .layering(kTailLayering)
        .frames(withTail("zombie_boss_5_tail_1.png", "zombie_boss_5_tail_4.png"))
        .place({0.45f, 0.18333334f}, {-4, -5}, {0.41666666f, 0.5f}, {3, 1}, {0.12f, 0.5f}, {-13, 33}, {0.22f, 0.5f},
               {-8, 29}, {0.2f, 0.72f})
        .pieces(kBossTail)
        .chain(8, 10, 4)
        .hides(kTailHides)
        .r,
    // --- the training dummy, the body of every template without a row ---
    Row(0, "zombie_dummy")
        .tranquilizer(0)
        .traits(BodyTraitHeavy | BodyTraitDummy)
        .scaled(1.1f)
        .frames(kDummyFrames)
        .bones(8, 11, 13, 15)
        .place({0.46875f, 0.225f}, {-3, -2}, {0.325f, 0.5416667f}, {1, 2}, {0.175f, 0.25f}, {-4, 19},
               {0.22916667f, 0.5f}, {1, 21}, {0.125f, 0.8333333f})
        .pieces(kStick)
        .r,
};

constexpr int kRowCount = int(std::size(kRows));

// The entry at index n is armour type n + 1, so the order is part of the data. The columns are
// front, first damage, second damage and back; only types 5 and 6 have a second damage frame, and
// a null there leaves that sprite unmade. The last entry has non-null frames, so buildZombieArmor
// sets `_wearsArmor` for it too.
constexpr BodyArmorRow kArmor[] = {
    {"zombie_armor_1_front.png", "zombie_armor_1_front_broken1.png", nullptr, "zombie_armor_1_back.png"},
    {"zombie_armor_2_front.png", "zombie_armor_2_front_broken1.png", nullptr, "zombie_armor_2_back.png"},
    {"zombie_armor_3_front.png", "zombie_armor_3_front_broken1.png", nullptr, "zombie_armor_3_back.png"},
    {"zombie_armor_4_front.png", "zombie_armor_4_front_broken1.png", nullptr, "zombie_armor_4_back.png"},
    {"zombie_armor_5_front.png", "zombie_armor_5_front_broken1.png", "zombie_armor_5_front_broken2.png",
     "zombie_armor_5_back.png"},
    {"zombie_armor_6_front.png", "zombie_armor_6_front_broken1.png", "zombie_armor_6_front_broken2.png",
     "zombie_armor_6_back.png"},
    {"zombie_armor_7_front.png", "zombie_armor_7_front_broken1.png", nullptr, "zombie_armor_7_back.png"},
    {"zombie_armor_8_front.png", "zombie_armor_8_front_broken1.png", nullptr, "zombie_armor_8_back.png"},
    {"zombie_armor_9_front.png", "zombie_armor_9_front_broken1.png", nullptr, "zombie_armor_9_back.png"},
    {"zombie_armor_10_front.png", "zombie_armor_10_front_broken1.png", nullptr, "zombie_armor_10_back.png"},
    // The invisible suit: armoured, but the suit zombie's own body frames show it.
    {"empty.png", "empty.png", nullptr, "empty.png"},
};

} // namespace

const BodyTemplateRow& bodyTemplateRow(ActorTemplates bodyTemplate) {
    // The last row is left out of the search: asking for 0 or for an unknown 99 falls through to
    // the dummy alike.
    for (int i = 0; i < kRowCount - 1; ++i)
        if (kRows[i].bodyTemplate == bodyTemplate) return kRows[i];
    return kRows[kRowCount - 1];
}

// The count includes the dummy; the caller gets a pointer to the static table and frees nothing.
const BodyTemplateRow* bodyTemplateRows(int& count) {
    count = kRowCount;
    return kRows;
}

std::string bodyFrameName(const BodyTemplateRow& row, BodyFrame frame) {
    // For zombie_p1, _torso.png becomes zombie_p1_torso.png, while empty.png stays as it is.
    // `frame` must not be null, as its first character is read.
    return frame[0] == '_' ? std::string(row.set) + frame : std::string(frame);
}

const BodyArmorRow* bodyArmorRow(int armorType) {
    // Type 0, which buildZombieArmor uses when there is no zombie record, gives null, as does 12
    // or more; the armour step then adds no pieces.
    if (armorType < 1 || armorType > int(std::size(kArmor))) return nullptr;
    // Types count from 1: type 5 is kArmor[4].
    return &kArmor[armorType - 1];
}
