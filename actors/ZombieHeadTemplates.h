#pragma once

// The head of every zombie template as one row of data: its face drawings, placement, hair, helmets by armour
// type, the piece it wears without a helmet, extras, Halloween mask and plutonium shine. ZombieHead assembles a
// head from its row. Positions are points in the head's space, rotations degrees, z-orders among the head's
// children (the faces are added at 0).

#include "actors/ActorTemplates.h"

// A point of the table (x, y).
struct HeadPoint {
    float x = 0;
    float y = 0;
};

// The drawing in each face member: a letter and digit of the row's set ("a1"); an empty text shows the set's one
// drawing. Null laugh faces: the head has none.
struct HeadFaceLayout {
    const char* normal;
    const char* closedEyes;
    const char* panic;
    const char* caught;
    const char* harpoon;
    const char* growl1;
    const char* growl2;
    const char* growl3;
    const char* blink1;
    const char* blink2;
    const char* blink3;
    const char* laugh1;
    const char* laugh2;
    const char* trapped1;
    const char* trapped2;
};

// The random exchange of the panic and the caught face: one draw r in [0, 1) per head, or none.
enum HeadFaceSwaps {
    HeadFaceSwapNone,
    HeadFaceSwapBelowHalf,  // exchanged when r < 0.5
    HeadFaceSwapFromHalf,   // exchanged when r >= 0.5
};

// A child sprite of the head.
struct HeadPiece {
    constexpr HeadPiece() = default;
    constexpr HeadPiece(const char* frame, HeadPoint position, int z = 1, float scale = 1, float rotation = 0,
                        HeadPoint anchor = {0.5f, 0.5f})
        : frame(frame), position(position), z(z), scale(scale), rotation(rotation), anchor(anchor) {}

    const char* frame = nullptr; // null: none
    HeadPoint position;
    int z = 1;
    float scale = 1;
    float rotation = 0;
    HeadPoint anchor{0.5f, 0.5f};
};

// When an extra is made.
enum HeadExtraTimes {
    HeadExtraBeforeHelmet,  // always, before the helmet step
    HeadExtraWhenPeeking,   // only on a spawn point's head, after the mask
};

struct HeadExtra {
    constexpr HeadExtra() = default;
    constexpr HeadExtra(HeadPiece piece, HeadExtraTimes time) : piece(piece), time(time) {}

    HeadPiece piece;
    HeadExtraTimes time = HeadExtraBeforeHelmet;
};

// The helmet of one armour type: its frame is "zombie_armor_<type>_helmet.png".
struct HeadHelmet {
    constexpr HeadHelmet() = default;
    constexpr HeadHelmet(HeadPoint position, float rotation = 0, float scale = 1, int damagedType = 0)
        : position(position), rotation(rotation), scale(scale), damagedType(damagedType) {}

    HeadPoint position;
    float rotation = 0;
    float scale = 1; // times the head's face scale
    // Armour type whose helmet drawing the first damage puts on; 0: the helmet has no damaged look.
    int damagedType = 0;
};

// Helmets of the armour types firstType..lastType (at most four); lastType 0: the row wears none.
struct HeadHelmets {
    constexpr HeadHelmets() = default;
    constexpr HeadHelmets(int firstType, int lastType, HeadHelmet a, HeadHelmet b, HeadHelmet c = {},
                          HeadHelmet d = {})
        : firstType(firstType), lastType(lastType), byType{a, b, c, d} {}

    int firstType = 0;
    int lastType = 0;
    HeadHelmet byType[4];
};

// What a head without a helmet wears instead (a hat or headgear), when it is made and whether the head keeps it
// as its helmet sprite (then it is neither placed by type nor scaled).
struct HeadBarePiece {
    constexpr HeadBarePiece() = default;
    constexpr HeadBarePiece(HeadPiece piece, bool keptAsHelmet = false, bool leftOffUnderMask = false)
        : piece(piece), keptAsHelmet(keptAsHelmet), leftOffUnderMask(leftOffUnderMask) {}

    HeadPiece piece;
    bool keptAsHelmet = false;
    bool leftOffUnderMask = false;
};

struct HeadHair {
    constexpr HeadHair() = default;
    constexpr HeadHair(const char* frame, HeadPoint position, bool hiddenByHelmet)
        : frame(frame), position(position), hiddenByHelmet(hiddenByHelmet) {}

    const char* frame = nullptr;
    HeadPoint position;
    bool hiddenByHelmet = false;
};

// The Halloween mask; the witch mask has a second piece, its nose.
struct HeadMask {
    constexpr HeadMask() = default;
    constexpr HeadMask(const char* frame, HeadPoint position, float scale = 1, const char* secondFrame = nullptr,
                       HeadPoint secondPosition = {}, float bodyHeightBonus = 0)
        : frame(frame), position(position), scale(scale), secondFrame(secondFrame), secondPosition(secondPosition),
          bodyHeightBonus(bodyHeightBonus) {}

    const char* frame = nullptr;
    HeadPoint position;
    float scale = 1;
    const char* secondFrame = nullptr;
    HeadPoint secondPosition;
    // Pixels the mask adds to the zombie's body height.
    float bodyHeightBonus = 0;
};

struct HeadTemplateRow {
    // 0 for the fallback head.
    int headTemplate = 0;
    // Prefix of the face frames: "<set>_head_<drawing>.png", or "<set>_head.png" for an empty drawing.
    const char* faceSet = nullptr;
    const HeadFaceLayout* faces = nullptr;
    HeadFaceSwaps swap = HeadFaceSwapBelowHalf;
    HeadPoint anchor;
    float faceScale = 1;
    // Pixels the peeking head stands above its hole's line.
    float peekOffsetY = 0;
    // Where the zombie's body places the head (points).
    HeadPoint headOffset;
    HeadHair hair;
    HeadExtra extra;
    HeadHelmets helmets;
    HeadBarePiece bare;
    HeadMask mask;
    bool shinePossible = false;
    float shineOffsetY = -10;

    // The helmet of the armour type, or null when the row has none for it.
    constexpr const HeadHelmet* helmetFor(int armorType) const {
        return helmets.lastType != 0 && armorType >= helmets.firstType && armorType <= helmets.lastType
                   ? &helmets.byType[armorType - helmets.firstType]
                   : nullptr;
    }
};

// The row of a template: 3, 4, 8, 11 to 51 have their own; every other value gets the fallback head.
const HeadTemplateRow& headTemplateRow(ActorTemplates headTemplate);
// Every row, the fallback last (tests and pictures walk them).
const HeadTemplateRow* headTemplateRows(int& count);
