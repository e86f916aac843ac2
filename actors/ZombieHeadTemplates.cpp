/*
 * Holds the constant table that describes the head of each zombie template and the lookup that
 * picks a row from it. Shared face layouts and anchors come first, then small helpers that shorten
 * masks, helmets and hats. The row function fills the columns each head needs, and chained Row
 * calls add the optional ones, each returning a changed copy. The finished rows are compile-time
 * constants, so callers get references or pointers into the table and own nothing. Lookup falls
 * back to the last row, which makes the position of that row part of the contract.
 */
#include "actors/ZombieHeadTemplates.h"

namespace {

// --- face layouts ------------------------------------------------------------------------------------------------
//                                 normal closed panic caught harpoon growl 1-3      blink 1-3        laugh 1-2
//                                 trapped 1-2
constexpr HeadFaceLayout kStandard{"a1", "a2", "d1", "d2", "e1", "c1", "c2", "c3", "a1", "a2", "a1", "b1", "a2",
                                   "f1", "f2"};
// Sets without a third growl drawing.
constexpr HeadFaceLayout kStandardNoC3{"a1", "a2", "d1", "d2", "e1", "c1", "c2", "c2", "a1", "a2", "a1", "b1", "a2",
                                       "f1", "f2"};
// Blinking and being trapped repeat a1, the normal drawing, so neither changes this face. Laughing
// borrows the growl drawings c1 and c2, and the third growl repeats c2.
constexpr HeadFaceLayout kSmallHead{"a1", "a2", "d1", "d2", "e1", "c1", "c2", "c2", "a1", "a1", "a1", "c1", "c2",
                                    "a1", "a1"};
// Null laugh entries mean no laugh sprites at all, unlike a repeated a1, which still gives a
// sprite that looks like the normal face.
constexpr HeadFaceLayout kBigHead{"a1", "a2", "d1", "d2", "e1", "c1", "c2", "c3", "a1", "a1", "a1", nullptr, nullptr,
                                  "a1", "a1"};
// Differs from kBigHead only in the trapped faces, which have their own drawings f1 and f2 here.
constexpr HeadFaceLayout kFallbackHead{"a1", "a2", "d1", "d2", "e1", "c1", "c2", "c3", "a1", "a1", "a1", nullptr,
                                       nullptr, "f1", "f2"};
// The training dummy shows one drawing in every face.
constexpr HeadFaceLayout kDummyHead{"", "", "", "", "", "", "", "", "", "", "", nullptr, nullptr, "", ""};
// Panic and caught share b1, so exchanging them changes nothing visible, and the boss rows can
// keep the default exchange. Growls, blinks and trapped faces all repeat a1; only the laugh has
// two drawings of its own.
constexpr HeadFaceLayout kBossHead{"a1", "a2", "b1", "b1", "c1", "a1", "a1", "a1", "a1", "a1", "a1", "d1", "d2",
                                   "a1", "a1"};

// --- anchors of the normal face (the drawings' fractions) ----------------------------------------------------------
constexpr HeadPoint kAnchorA{0.54545456f, 0.2638889f};  // 6/11, 19/72
// Shared by several face sets, as are A, C, D and E, so changing one of these values moves the
// face of every row that names it.
constexpr HeadPoint kAnchorB{0.47142857f, 0.40384614f}; // 33/70, 21/52
constexpr HeadPoint kAnchorC{0.5083333f, 0.16935484f};  // 61/120, 21/124
// Templates 22 to 41 go through the anchors D, E, C, A, B in that order, four times over: 22, 27,
// 32 and 37 use D, while 23, 28, 33 and 38 use E.
constexpr HeadPoint kAnchorD{0.5f, 0.23913044f};        // 1/2, 11/46
constexpr HeadPoint kAnchorE{0.53125f, 0.18965517f};    // 17/32, 11/58
// 16/35, 71/156
constexpr HeadPoint kAnchorBig{0.45714286f, 0.4551282f};
// 41/84, 5/21. Used by the dummy and the fallback head.
constexpr HeadPoint kAnchorNormal{0.48809522f, 0.23809524f};
constexpr HeadPoint kAnchorSwamp1{0.47727272f, 0.275f}; // 21/44, 11/40
constexpr HeadPoint kAnchorSwamp2{0.49f, 0.28f};

// --- pieces --------------------------------------------------------------------------------------------------------
constexpr HeadMask hockey(HeadPoint at, float scale = 1) { return {"halloween_mask_hockey.png", at, scale}; }
// The null frame and empty point fill the second-piece parameters, so that the bonus lands in the
// last one. The scale stays 1; only the hockey helper lets a row choose it, and that one leaves
// the bonus at 0.
constexpr HeadMask wolf(HeadPoint at, float bonus) { return {"halloween_mask_wolf.png", at, 1, nullptr, {}, bonus}; }
constexpr HeadMask quix(HeadPoint at, float bonus) { return {"halloween_mask_quix.png", at, 1, nullptr, {}, bonus}; }
constexpr HeadMask frankenstein(HeadPoint at, float bonus) {
    return {"halloween_mask_frankenstein.png", at, 1, nullptr, {}, bonus};
}
// The only helper that fills the second piece, so heads with this mask are the only ones in the
// table with a second mask sprite.
constexpr HeadMask witch(HeadPoint at, HeadPoint noseAt, float bonus) {
    return {"halloween_mask_witch.png", at, 1, "halloween_mask_witch_nose.png", noseAt, bonus};
}

// Fixes the rotation at 0. A row with a tilted helmet writes the braces out instead, as template
// 14 does with {{0, 26}, -7}.
constexpr HeadHelmet helmet(HeadPoint at, float scale = 1, int damagedType = 0) { return {at, 0, scale, damagedType}; }
// One helmet for each armour type of the swamp and the beach.
constexpr HeadHelmets swampAndBeachHelmets(HeadHelmet h) { return {1, 4, h, h, h, h}; }
// Covers two consecutive armour types. With firstType 5, type 5 reads byType[0] and type 6 reads
// byType[1]; the two unused slots stay at their defaults and helmetFor never reaches them, because
// lastType is 6.
constexpr HeadHelmets helmetPair(int firstType, HeadHelmet first, HeadHelmet second) {
    return {firstType, firstType + 1, first, second};
}

// A hat or headgear in front of the faces (z 1), or behind them.
constexpr HeadBarePiece hat(const char* frame, HeadPoint at, int z = 1) { return {{frame, at, z}}; }

// Builds a row from its first columns; the rest are added by name.
struct Row {
    HeadTemplateRow r;

    // Defined before the columns that use it: clang evaluates the table's rows only with it defined first.
    template <typename T> constexpr Row with(T HeadTemplateRow::*column, T value) const {
        // Works on a copy because the calls are chained on temporaries inside a constant
        // expression. Setting the same column twice keeps the later value.
        Row copy = *this;
        copy.r.*column = value;
        return copy;
    }
    // T is deduced from both the column and the value, so the two types must agree exactly. The
    // float parameter turns a literal such as 1 into the column's type before it reaches with.
    constexpr Row faceScale(float s) const { return with(&HeadTemplateRow::faceScale, s); }
    // A row without this call keeps HeadFaceSwapBelowHalf, so a head that must never exchange its
    // faces has to say HeadFaceSwapNone.
    constexpr Row swap(HeadFaceSwaps s) const { return with(&HeadTemplateRow::swap, s); }
    constexpr Row hair(const char* frame, HeadPoint at, bool hiddenByHelmet) const {
        return with(&HeadTemplateRow::hair, HeadHair(frame, at, hiddenByHelmet));
    }
    // A row has room for one extra; a second call would replace the first.
    constexpr Row extra(HeadPiece piece, HeadExtraTimes time = HeadExtraBeforeHelmet) const {
        return with(&HeadTemplateRow::extra, HeadExtra(piece, time));
    }
    // Without this call lastType stays 0 and helmetFor returns null for every armour type.
    constexpr Row helmets(HeadHelmets h) const { return with(&HeadTemplateRow::helmets, h); }
    constexpr Row bare(HeadBarePiece piece) const { return with(&HeadTemplateRow::bare, piece); }
    constexpr Row mask(HeadMask m) const { return with(&HeadTemplateRow::mask, m); }
    // Sets the flag together with the offset, since the offset has a default of -10 in every row
    // and says nothing about whether the head shines.
    constexpr Row shine(float offsetY) const {
        return with(&HeadTemplateRow::shinePossible, true).with(&HeadTemplateRow::shineOffsetY, offsetY);
    }
    // Lets a chain of Row calls stand directly as an element of kRows.
    constexpr operator HeadTemplateRow() const { return r; }
};

constexpr Row row(int headTemplate, const char* faceSet, const HeadFaceLayout& faces, HeadPoint anchor,
                  float peekOffsetY, HeadPoint headOffset) {
    // The braces give every column its default first, so a row that names no hair, helmet or mask
    // has a null frame or a zero lastType there.
    Row row{};
    row.r.headTemplate = headTemplate;
    row.r.faceSet = faceSet;
    // Only the address is kept, so the layout must be a constant with static storage, like those
    // above.
    row.r.faces = &faces;
    row.r.anchor = anchor;
    row.r.peekOffsetY = peekOffsetY;
    row.r.headOffset = headOffset;
    return row;
}

// Each template number may appear once, because the lookup stops at the first match. New rows go
// before the fallback, which must stay last.
constexpr HeadTemplateRow kRows[] = {
    // The small, big and dummy heads draw their exchange before the panic and caught faces.
    row(3, "zombie_small", kSmallHead, kAnchorA, 0, {2, 15}).swap(HeadFaceSwapFromHalf),
    row(4, "zombie_big", kBigHead, kAnchorBig, 2, {8, 42}).swap(HeadFaceSwapFromHalf),
    row(8, "zombie_dummy", kDummyHead, kAnchorNormal, -2, {0, 26})
        .swap(HeadFaceSwapNone)
        .bare({{"zombie_dummy_hat.png", {-4, 26}, -10}, true}),

    // The first swamp zombies in three sizes each.
    row(11, "zombie_1", kStandard, kAnchorSwamp1, 2, {2, 23}).faceScale(0.8f)
        .helmets(swampAndBeachHelmets(helmet({0, 19})))
        .mask(witch({0, 34}, {12, 0}, 15)),
    row(12, "zombie_1", kStandard, kAnchorSwamp1, 4, {4, 35}).faceScale(0.9f)
        .helmets(swampAndBeachHelmets(helmet({0, 22})))
        .mask(witch({0, 34}, {12, 0}, 15)),
    row(13, "zombie_1", kStandard, kAnchorSwamp1, 5, {6, 44})
        .helmets(swampAndBeachHelmets(helmet({0, 25})))
        .mask(witch({0, 34}, {12, 0}, 15)),
    row(14, "zombie_2", kStandard, kAnchorSwamp2, 1, {-1, 18}).faceScale(0.8f)
        .helmets(swampAndBeachHelmets({{0, 26}, -7}))
        .mask(quix({-3, 26}, 5)),
    row(15, "zombie_2", kStandard, kAnchorSwamp2, 2, {-1, 30}).faceScale(0.9f)
        .helmets(swampAndBeachHelmets({{0, 29}, -7}))
        .mask(quix({-3, 26}, 5)),
    row(16, "zombie_2", kStandard, kAnchorSwamp2, 2, {-1, 37})
        .helmets(swampAndBeachHelmets({{0, 32}, -7}))
        .mask(quix({-3, 26}, 5)),
    row(17, "zombie_3", kStandard, kAnchorC, 2, {1, 15}).faceScale(0.8f)
        .helmets(swampAndBeachHelmets(helmet({2, 26})))
        .bare(hat("zombie_3_headgear.png", {0, 28}, -10))
        .mask(frankenstein({-4, 25}, 8)),
    row(18, "zombie_3", kStandard, kAnchorC, 2, {1, 23}).faceScale(0.9f)
        .helmets(swampAndBeachHelmets(helmet({3, 29})))
        .bare(hat("zombie_3_headgear.png", {0, 32}, -10))
        .mask(frankenstein({-4, 25}, 8)),
    row(19, "zombie_3", kStandard, kAnchorC, 2, {-1, 29})
        .helmets(swampAndBeachHelmets(helmet({4, 32})))
        .bare(hat("zombie_3_headgear.png", {0, 36}, -10))
        .mask(frankenstein({-4, 25}, 8)),

    // The last swamp zombies and the beach.
    row(20, "zombie_4", kStandardNoC3, kAnchorA, 0, {2, 18}).mask(hockey({2, 12})),
    row(21, "zombie_5", kStandardNoC3, kAnchorBig, 2, {8, 42}).mask(wolf({0, -2}, 0)),
    row(22, "zombie_6", kStandard, kAnchorD, 4, {0, 30})
        .helmets(swampAndBeachHelmets(helmet({2, 25})))
        .mask(witch({0, 37}, {12, 4}, 16)),
    row(23, "zombie_7", kStandard, kAnchorE, 4, {-1, 27})
        .hair("zombie_7_hair.png", {-3, 24}, false)
        .helmets({1, 4, helmet({-1, 28}), helmet({-1, 31}), helmet({-1, 28}), helmet({-1, 31})})
        .mask(frankenstein({-2, 25}, 12)),
    row(24, "zombie_8", kStandard, kAnchorC, 4, {-1, 28})
        .hair("zombie_8_hair.png", {3, 36}, true)
        .helmets(swampAndBeachHelmets(helmet({0, 30})))
        .mask(hockey({2, 15})),
    row(25, "zombie_9", kStandardNoC3, kAnchorA, 3, {6, 18}).mask(quix({-6, 26}, 8)),
    row(26, "zombie_10", kStandardNoC3, kAnchorB, 0, {8, 42}).mask(wolf({3, 0}, 2)),

    // The snow; its helmets turn into the swamp's drawings when first damaged.
    row(27, "zombie_11", kStandard, kAnchorD, 4, {0, 30})
        .helmets(helmetPair(5, helmet({0, 18}, 0.75f, 1), helmet({0, 18}, 0.8f, 2)))
        .bare({{"zombie_11_hat.png", {-1, 22}}, false, true})
        .mask(quix({-4, 20}, 2)),
    row(28, "zombie_12", kStandard, kAnchorE, 4, {-1, 27}).mask(frankenstein({0, 23}, 4)),
    row(29, "zombie_13", kStandard, kAnchorC, 4, {-1, 28})
        .helmets(helmetPair(5, helmet({0, 27}, 0.85f, 1), helmet({0, 31}, 0.92f, 2)))
        .mask(witch({-2, 34}, {11, 2}, 10)),
    row(30, "zombie_14", kStandardNoC3, kAnchorA, -1, {6, 14}).mask(wolf({-1, 18}, 2)),
    row(31, "zombie_15", kStandardNoC3, kAnchorB, 0, {0, 42}).mask(hockey({3, 14})),

    // The city.
    row(32, "zombie_16", kStandard, kAnchorD, 4, {0, 30})
        .swap(HeadFaceSwapNone)
        .helmets(helmetPair(7, helmet({1, 22}, 0.8f), helmet({1, 22}, 0.85f)))
        .bare(hat("zombie_16_hat.png", {0, 26}))
        .mask(frankenstein({-2, 20}, 6)),
    row(33, "zombie_17", kStandard, kAnchorE, 4, {1, 27})
        .helmets(helmetPair(7, helmet({-1, 28}), helmet({-1, 31})))
        .bare(hat("zombie_17_hat.png", {0, 25}))
        .mask(wolf({0, 10}, 2)),
    row(34, "zombie_18", kStandard, kAnchorC, 4, {-1, 28})
        .extra({"zombie_18_head_bg.png", {0, 0}, 0})
        .helmets(helmetPair(7, helmet({-1, 29}, 0.9f), helmet({-1, 31}, 0.97f)))
        .bare(hat("zombie_18_hat.png", {0, 32}))
        .mask(quix({-5, 28}, 4)),
    row(35, "zombie_19", kStandardNoC3, kAnchorA, 3, {0, 18}).mask(witch({-2, 35}, {10, 2}, 13)),
    // Its hat is the one that flaps while the zombie flies.
    row(36, "zombie_20", kStandardNoC3, kAnchorB, 0, {0, 45})
        .bare({{"zombie_20_hat_0.png", {1, 36}}, true})
        .mask(hockey({3, 16}, 1.15f)),

    // The lagoon.
    row(37, "zombie_21", kStandard, kAnchorD, 4, {0, 30})
        .helmets(helmetPair(9, helmet({1, 24}), helmet({1, 24}, 1.05f)))
        .mask(witch({-2, 35}, {10, 2}, 10)),
    row(38, "zombie_22", kStandard, kAnchorE, 4, {1, 27})
        .helmets(helmetPair(9, helmet({1, 24}, 0.9f), helmet({1, 24}, 0.9f)))
        .mask(wolf({0, 13}, 6)),
    row(39, "zombie_23", kStandard, kAnchorC, 4, {-1, 28})
        .helmets(helmetPair(9, helmet({0, 29}, 0.9f), helmet({0, 31}, 0.97f)))
        .mask(frankenstein({0, 20}, 4)),
    row(40, "zombie_24", kStandardNoC3, kAnchorA, 3, {4, 27}).mask(hockey({0, 8}, 0.9f)),
    // The suit zombie's peeking head shows the suit's torso below it.
    row(41, "zombie_25", kStandardNoC3, kAnchorB, 8, {0, 45})
        .extra({"zombie_25_suit_torso.png", {0, -45}, 1, 1, 0, {0.5f, 0.33620688f}}, HeadExtraWhenPeeking),

    // The plutonium zombies shine while they peek.
    row(42, "zombie_p1", kStandard, kAnchorC, 2, {-1, 32})
        .extra({"zombie_p1_straw.png", {22, 10}, -1, 1, -20})
        .shine(-10),
    row(43, "zombie_p2", kStandard, kAnchorC, 2, {0, 30}).shine(-10),
    row(44, "zombie_p3", kStandard, kAnchorC, -7, {-3, 25}).shine(-10),
    row(45, "zombie_p4", kStandard, kAnchorC, -2, {0, 21}).shine(-10),
    row(46, "zombie_p5", kStandard, kAnchorC, -2, {4, 14})
        .extra({"zombie_p5_peaking_head.png", {0, 1}, 1, 1, 0, {0.5f, 0}}, HeadExtraWhenPeeking)
        .shine(10),

    // The bosses.
    row(47, "zombie_boss_1", kBossHead, kAnchorC, -2, {12, 12}),
    row(48, "zombie_boss_2", kBossHead, kAnchorB, 0, {3, 70}),
    row(49, "zombie_boss_3", kBossHead, kAnchorB, 0, {16, 36}),
    row(50, "zombie_boss_4", kBossHead, kAnchorB, 0, {26, 21}),
    row(51, "zombie_boss_5", kBossHead, kAnchorB, 0, {7, 33}),

    // Every other template; its set is numbered, always the first.
    row(0, "zombie_normal_1", kFallbackHead, kAnchorNormal, -2, {0, 26}).swap(HeadFaceSwapFromHalf),
};

// Follows the table by itself when rows are added; the fallback's index is one less.
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

} // namespace

const HeadTemplateRow& headTemplateRow(ActorTemplates headTemplate) {
    // Template 0 is kept from matching here and reaches the fallback through the return below.
    // Template 23 stops at the zombie_7 row; a value without a row, such as 10, runs through the
    // whole table.
    for (const HeadTemplateRow& r : kRows)
        if (r.headTemplate == headTemplate && headTemplate != 0) return r;
    // There is no failure result to check: the reference is always valid and lasts as long as the
    // program.
    return kRows[kRowCount - 1];
}

// The count goes out through the parameter, overwriting whatever the caller had there. The pointer
// leads into the constant table, so it must not be freed, and valid indexes run from 0 to count -
// 1.
const HeadTemplateRow* headTemplateRows(int& count) {
    count = kRowCount;
    return kRows;
}
