#pragma once

// The body of every zombie template as one row of data: its frames, the zombie fields it sets, the values it hands
// to the limbs and the armour, the placement of the body sprites, the armed variant and the extra pieces. Zombie::init
// (ZombieBody.cpp) builds a body from its row. Positions are points in the parent's space, anchors fractions of the
// frame, rotations degrees.

#include "actors/ActorTemplates.h"

#include <cstdint>
#include <string>

struct BodyPoint {
    float x = 0;
    float y = 0;
};

// A frame of the row: a text starting with '_' follows the row's sprite set ("_torso.png"), any other is whole.
using BodyFrame = const char*;

// The nine body sprites, in the order they are made.
struct BodyFrames {
    BodyFrame torso = "_torso.png";
    BodyFrame leg1 = "_leg_right.png";
    BodyFrame leg2 = "_leg_right.png";
    BodyFrame foot1 = "_foot_right.png";
    BodyFrame foot2 = "_foot_right.png";
    BodyFrame shoulder1 = "_shoulder_right.png";
    BodyFrame shoulder2 = "_shoulder_right.png";
    BodyFrame arm1 = "_arm_normal.png";
    BodyFrame arm2 = "_arm_normal.png";
};

// Zombie fields a row sets true.
enum BodyTraits : std::uint32_t {
    BodyTraitStealsBait = 1u << 0,
    BodyTraitHeavy = 1u << 1,
    BodyTraitJetpack = 1u << 2,
    BodyTraitJetpackFlies = 1u << 3,
    BodyTraitGlides = 1u << 4,
    BodyTraitNoGroundRise = 1u << 5,
    BodyTraitUsesCliffAreas = 1u << 6,
    BodyTraitBodyShielded = 1u << 7,
    BodyTraitPlutonium = 1u << 8,
    BodyTraitBoss = 1u << 9,
    BodyTraitHeadFixed = 1u << 10, // the head's ragdoll joint is locked
    BodyTraitBalloon = 1u << 11,
    BodyTraitWings = 1u << 12,
    BodyTraitDummy = 1u << 13,
    BodyTraitUmbrella = 1u << 14,
    // Shows the hint crosshair once the saved misc value "gkmnff10" is at least 3.
    BodyTraitHintCrosshair = 1u << 15,
};

// How the assembly layers the sprites.
enum BodyLayering : std::uint8_t {
    BodyLegsBehind = 1u << 0,         // the front leg group at z 1 instead of 4
    BodyHeadBehindTorso = 1u << 1,    // the head goes into the upper body before the torso
    BodyBackItemInFront = 1u << 2,    // the back item after torso and head instead of first
    BodyArmsUnderShoulders = 1u << 3, // each arm before its shoulder
    BodyFeetUnderLegs = 1u << 4,      // each foot before its leg (the tail pieces reversed)
};

// Sprites hidden at the end of the template step.
enum BodyHiddenSlots : std::uint8_t {
    BodyHidesLeg2 = 1u << 0,
    BodyHidesFoot1 = 1u << 1,
    BodyHidesFoot2 = 1u << 2,
    BodyHidesShoulder1 = 1u << 3,
    BodyHidesShoulder2 = 1u << 4,
    BodyHidesArm1 = 1u << 5,
    BodyHidesArm2 = 1u << 6,
    BodyHidesHead = 1u << 7,
};

// What a zombie with the weapon flag holds. A row without a weapon frame has no armed variant.
struct BodyArmedVariant {
    BodyFrame weapon = nullptr;
    // Replaces the front forearm; null keeps it.
    BodyFrame fist = nullptr;
    // The frame of the throwing arm without its weapon; null leaves it unset.
    BodyFrame emptyHand = nullptr;
    // The weapon's place: the fist's centre plus the offset; unplaced weapons stay at the fist's origin.
    bool placed = true;
    BodyPoint offset;
    // A child of the weapon drawn behind it, hanging from half its width and 12 above half its height.
    BodyFrame cord = nullptr;
    // One of the four silverware frames, drawn at random, instead of the weapon frame.
    bool silverware = false;
};

// Where an extra piece goes.
enum BodyPieceParents : std::uint8_t {
    BodyPieceHeld, // only kept in its member; the assembly places it
    BodyPieceOnTorso,
    BodyPieceOnArm2,
    BodyPieceOnUpperBody,
    BodyPieceOnZombie,
    BodyPieceOnPrevious, // a child of the piece before it
};

// The zombie member that keeps an extra piece.
enum BodyPieceMembers : std::uint8_t {
    BodyPieceNoMember,
    BodyPieceExtraTorso, // added to the upper body after torso, head and back item
    BodyPieceBackItem,
    BodyPieceHandItem,
    BodyPieceCarriedProp,
    BodyPieceWingLeft,
    BodyPieceWingRight,
    BodyPieceWingsClosed,
    BodyPieceChain1,
    BodyPieceChain2,
    BodyPieceChain3,
    BodyPieceHair1, // ... BodyPieceHair1 + 7 for the eighth strand
    BodyPieceBall = BodyPieceHair1 + 8,
};

// When a piece is made: before the head and body placement, or after it.
enum BodyPieceTimes : std::uint8_t {
    BodyPieceBeforePlacement,
    BodyPieceAfterPlacement,
};

struct BodyPiece {
    BodyFrame frame = nullptr;
    BodyPieceParents parent = BodyPieceHeld;
    BodyPieceMembers member = BodyPieceNoMember;
    BodyPoint position;
    BodyPoint anchor{0.5f, 0.5f};
    int z = 0;
    float scale = 1;
    float rotation = 0;
    bool hidden = false;
    bool tinted = false;
    // The position is added to the parent's anchor point in points.
    bool fromParentAnchor = false;
    BodyPieceTimes time = BodyPieceBeforePlacement;
};

// Actions a row's pieces run from the start, and the sound it loops.
enum BodyMotions : std::uint8_t {
    BodyMotionNone,
    BodyMotionWingFlaps,   // both open wings flap, the left one calling wingFlapped once a cycle
    BodyMotionBeatPulse,   // the back item pulses to a beat
    BodyMotionRollingBall, // the ball spins and its holder squashes
};

struct BodyTemplateRow {
    // 0 for the fallback body.
    int bodyTemplate = 0;
    const char* set = nullptr;
    BodyFrames frames;

    // --- zombie fields ---
    float tranquilizerRate = 6;
    BodyPoint stepScale{1, 1};
    std::uint32_t traits = 0;
    // Scale of the zombie node; 1 leaves it.
    float baseScale = 1;
    // Bosses: the health bar's height above the body's top.
    float healthBarAboveBody = 0;
    float chainLengths[3] = {1, 1, 1};
    float swimDepth = 40;
    // Armour type forced on the zombie's record before the armour step; 0 keeps the record's.
    int forcedArmor = 0;

    // --- body parameters ---
    float legBone = 7.5f;
    float footBone = 6.5f;
    float upperArmBone = 17;
    float forearmBone = 9;
    float speedFactor = 1;
    // 0: the speed factor.
    float shineHeight = 0;
    float armorScale = 0;
    BodyPoint armorOffset;
    std::uint8_t layering = 0;

    // --- placement ---
    BodyPoint torsoAnchor{0.5f, 0.5f};
    BodyPoint leg1Position;
    BodyPoint leg1Anchor{0.5f, 0.5f};
    BodyPoint leg2Position;
    BodyPoint foot1Anchor{0.5f, 0.5f};
    BodyPoint shoulder1Position;
    BodyPoint shoulder1Anchor{0.5f, 0.5f};
    BodyPoint shoulder2Position;
    BodyPoint arm1Anchor{0.5f, 0.5f};

    BodyArmedVariant armed;
    std::uint8_t hidden = 0;
    BodyMotions motion = BodyMotionNone;
    const char* loopSound = nullptr;
    const BodyPiece* pieces = nullptr;
    int pieceCount = 0;

    bool has(std::uint32_t trait) const { return (traits & trait) != 0; }
    bool hasArmedVariant() const { return armed.weapon || armed.silverware; }
    bool layered(std::uint8_t flag) const { return (layering & flag) != 0; }
    float resolvedShineHeight() const { return shineHeight > 0 ? shineHeight : speedFactor; }
    float resolvedArmorScale() const { return armorScale > 0 ? armorScale : speedFactor; }
};

// The row of a template: 12, 15, 18 and 20 to 51 have their own; every other value gets the fallback body.
const BodyTemplateRow& bodyTemplateRow(ActorTemplates bodyTemplate);
// Every row, the fallback last (tests and pictures walk them).
const BodyTemplateRow* bodyTemplateRows(int& count);
// A frame of the row: its set followed by a '_' text, or the text itself.
std::string bodyFrameName(const BodyTemplateRow& row, BodyFrame frame);

// The armour of an armour type 1 to 11: its front, its damaged stages and its back piece.
struct BodyArmorRow {
    const char* front = nullptr;
    const char* damaged1 = nullptr;
    const char* damaged2 = nullptr; // null: one damaged stage
    const char* back = nullptr;
};
// Null for a type outside 1 to 11.
const BodyArmorRow* bodyArmorRow(int armorType);
