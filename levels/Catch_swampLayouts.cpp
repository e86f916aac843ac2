// The swamp's layout scripts: one listing per level in the designers' notation, the test layout, and the boss
// level assembled from shuffled segments.
#include "levels/Catch_swamp.h"

#include "app/DebugVariables.h"
#include "levels/CatchLevelLayoutBuilder.h"
#include "levels/LayoutNotation.h"
#include "levels/LayoutScript.h"
#include "levels/SwampLayouts.h"

namespace SwampLayouts {
namespace {

// Turns a level number into calls on a LayoutBuilder. Ordinary levels are rows of text, parsed
// into listings and run by LayoutScript, while the stress level and the boss level are laid by
// code in build. The test layout replaces them all when flatTestGround is set. build knows only
// the builder interface, and the Catch_swamp method at the end connects it to the real level.
constexpr int kStressLevel = 192;
// At 300 px apart, the last of these props stands at -4000 + 300 * 1499 = 445700.
constexpr int kStressProps = 1500;
constexpr int kBossLevel = 209;
// Boss segments are laid from this x onwards. The segment rows use their own small coordinates and
// don't include it.
constexpr float kBossStartX = -5000;
// Fewer than the seven kinds in bossSegmentKinds. Keep the two in step when adding or removing
// kinds.
constexpr int kBossSegmentsLaid = 6;
constexpr float kBossGap = 500; // left empty: the base ground runs under it

// Uses the same notation as the level rows, but belongs to no level number: it is reached only
// through the debug variable in build.
const char* const kTestLayout = "P5702 -800,0; P5701 -240,0; E23 20,0; P5702 470,0";

// The table is built on the first call and kept for the rest of the run, so the pointers handed
// out by listingForLevel stay valid. A number without a row, such as 25, simply has no listing.
// Rows for the stress or boss level would have no effect in build, because those numbers are
// handled before the lookup.
const LayoutScript::Listings& levelListings() {
    // Entries in a row need not be sorted by x. The B entries of one bank lie 200 apart, the width
    // of a ground block: level 6 has B2 at 50, B1 at 250 and 450, and B2m at 650. Keep that step
    // when moving or lengthening a bank, or gaps and overlaps appear.
    static const LayoutScript::Listings listings({
        {2, "Y -243,250/1368; D 834,0/187; D -1100,0/432; H 1066,0/233; T1 -520,0~100; T2 226,0~100"},
        {3, "D -895,0/200; T1 -509,0~100; T4 301,0~13"},
        {4, "Y 506,250/634; D -561,0/200; D 575,0/238; H 1314,0/203; T2 -8,0~100; T3 856,0~25"},
        {5, "H 1418,0/280; T1 -345,125~56; T2 -1268,0~100; T1 199,125~56; B2m 400,0; B2 -600,0; B1 0,0; B1 -200,0; B1 200,0; B1 -400,0; T4 794,0~100"},
        {6, "Y -422,250/491; D 264,125/200; H 1064,0/70; T1 -146,0~33; T1 480,125~33; B2m 650,0; B2m -600,0; B2 50,0; B2 -800,0; B1 450,0; B1 250,0; T1 1324,0~33"},
        {7, "D -1036,0/300; T1 -401,0~27; E31 -80,0; T3 393,0~100; H 860,0/164; B2 1050,0; B1 1250,0; B1 1450,0; B1 1650,0; T1 1767,125~27; B1 1850,0; B1 2050,0; B1 2250,0; B1 2450,0"},
        {8, "B1 -2500,0; B1 -2300,0; B1 -2100,0; B1 -1900,0; D -1864,125/200; B1 -1700,0; T3 -1607,125~32; B1 -1500,0; B1 -1300,0; B1 -1100,0; B1 -900,0; D -850,125/286; B1 -700,0; B2m -500,0; T1 -263,0~100; D 205,0/100; T1 384,0~13; H 557,0/72; B2 1000,0; B1 1200,0; D 1203,125/100; E31 1344,125; B1 1400,0; B1 1600,0; B1 1800,0; H 1838,125/201; B1 2000,0; B1 2200,0; B1 2400,0"},
        {9, "Y 377,250/1334; D -428,0/200; D -1739,0/300; H -746,0/122; T1 1894,0~56; H 1727,0/122; T2 887,0~100; T1 -1358,0~100; T3 -165,0~100"},
        {10, "D -1774,0/100; T3 -1355,0~15; Y -1078,250/690; H -623,0/280; B2 -300,0; B1 -100,0; T1 -45,125~100; B1 100,0; E31 298,125; B1 300,0; B1 500,0; B1 700,0; D 766,125/300; B1 900,0; B2m 1100,0; Y 1356,250/690; T1 1531,0~22; D 1717,0/200; H 1949,0/140"},
        {11, "D -1868,0/200; B2 -1550,0; B1 -1350,0; D -1292,125/200; B1 -1150,0; B2m -950,0; B2 -450,0; B1 -250,0; T1 -240,125~25; B1 -50,0; B1 150,0; H 203,125/280; B1 350,0; D 501,125/200; B1 550,0; B2m 750,0; H 963,0/280; E31 1344,0; T1 1823,0~100"},
        {12, "T1 -2087,0~100; D -1782,0/100; E31 -1589,0; T3 -1141,0~41; Y -1054,250/527; D -745,0/227; B2 -500,0; B2m -300,0; Y -31,250/1081; T2 356,0~100; H 1071,0/97; B2 1200,0; B1 1400,0; B1 1600,0; B1 1800,0; T1 1858,125~100; B1 2000,0; B1 2200,0; B1 2400,0"},
        {13, "T1 -1332,0~48; B2 -1150,0; B1 -950,0; B1 -750,0; T4 -713,125~5; B1 -550,0; B1 -350,0; B1 -150,0; B2m 50,0; D 267,0/300; H 615,0/156; T2 1177,0~100; D 1747,0/200"},
        {14, "D -1567,0/399; B2 -950,0; H -798,125/156; B1 -750,0; B1 -550,0; B1 -350,0; T1 -218,125~48; B1 -150,0; B2m 50,0; Y 162,125/307; B2 450,0; B1 650,0; T4 629,125~5; B1 850,0; B1 1050,0; B1 1250,0; B1 1450,0; T1 1456,125~15; B2m 1650,0"},
        {15, "H -1890,0/156; B2 -1750,0; B2m -1550,0; Y -1079,250/1302; T4 -873,0~5; T1 114,0~48; E31 438,0; B2 1100,0; B1 1300,0; H 1309,125/156; D 1494,125/360; B1 1500,0; B1 1700,0; B1 1900,0; B1 2100,0; B1 2300,0"},
        {16, "D -1567,0/291; B2 -1250,0; B1 -1050,0; B2m -850,0; Y -621,250/1302; T1 -204,0~48; T4 223,0~5; B2 750,0; B1 950,0; B2m 1150,0; D 1572,0/200"},
        {17, "B1 -2400,0; B1 -2200,0; B1 -2000,0; B1 -1800,0; D -1701,125/317; B1 -1600,0; B1 -1400,0; T4 -1364,125~29; B1 -1200,0; B1 -1000,0; B2m -800,0; E32 -528,0; T2 -130,0~137; Y -34,125/489; D 623,0/200; Y 669,125/923; H 849,0/156; T1 1265,0~281"},
        {18, "T2 -953,0~641; D 364,0/513; H 1286,0/156; D 1507,0/240"},
        {19, "T3 -1686,0~100; D -1202,0/216; B2 -550,0; H -365,125/156; B1 -350,0; T1 -153,125~48; B1 -150,0; B2m 50,0; H 231,0/156; B2 600,0; Y 771,250/899; B1 800,0; B1 1000,0; B1 1200,0; T1 1235,125~15; B2m 1400,0"},
        {20, "B1 -2200,0; B1 -2000,0; B1 -1800,0; B1 -1600,0; T4 -1493,125~155; B1 -1400,0; B1 -1200,0; B1 -1000,0; B2m -800,0; B2 -200,0; B1 0,0; T2 87,125~298; B1 200,0; B1 400,0; B1 600,0; B1 800,0; B2m 1000,0; T1 1449,0~175"},
        {21, "D -1755,0/342; T1 -1140,0~48; B2 -400,0; B1 -200,0; T1 -169,125~48; B2m 0,0; T4 239,0~5; Y 492,250/1302; B2 1150,0; B2m 1350,0; D 1572,0/200"},
        {22, "D -1061,0/200; Y -567,250/1302; B2 -450,0; B2m -250,0; T1 230,0~48; T4 810,0~5; B2 1300,0; B2m 1500,0"},
        {23, "D -2086,0/454; E31 -1534,0; B2 -1050,0; B2m -850,0; T1 -223,0~48; D 210,0/342; T1 577,0~48; Y 1159,250/767; T4 1308,0~5"},
        {24, "D -1839,0/200; H -1445,0/156; Y -1270,250/767; T4 -813,0~5; T1 -223,0~48; Y 142,250/767; D 210,0/342; T1 595,0~48; D 1244,0/549"},
        {26, "T3 -1546,0~452; Y -982,125/899; D -360,0/216; Y 134,125/899; H 573,0/156; T2 779,0~498"},
        {27, "E26 -1000,0; E23 -90,0; E32m 470,125; DN -450,0/200; E12 800,125; B2 300,0; B1 500,0; B1 700,0; B1 900,0; B1 1100,0; B1 1300,0; B1 1500,0; A8212 -200,0,300,50 (t,f,t)"},
        {28, "E5 1300,125; E20 -700,0; E27 -1300,0; D 310,125/400; D -200,0/100; B1 1900,0; B1 1700,0; B1 1500,0; B1 1300,0; B1 1100,0; B1 900,0; B1 700,0; B1 500,0; B1 300,0; B1 100,0; B2 -100,0"},
        {32, "E12 -250,0"},
        {186, "TS1; SI3 -400,0; E5 -700,0; A8201 -850,0,0,500 (f,f,t); DI -930,0 \"swamp_ground_decorations_1.png\"; DI -200,0 \"swamp_ground_decorations_3.png\"; DIm 350,0 \"swamp_ground_decorations_4.png\""},
        {187, "TS2; SI2 -640,0; E12 -250,0; E6 300,0; A8208 -200,0,100,1000 (f,f,t); A8204 -80,0,350,10 (f,f,f); DI -1200,0 \"swamp_ground_decorations_2.png\"; DI 800,0 \"swamp_ground_decorations_6.png\"; DI 1600,0 \"swamp_ground_decorations_4.png\"; DIm 600,0 \"swamp_ground_decorations_4.png\""},
        {191, "V0; L 0,-1000>0,1000; L -2000,0>2000,0"},
        {193, "K 0,0; Y 0,200/300; T1 -250,0~0; T1 250,0~0"},
        {194, "T1 0,0~0"},
        {195, "T1 900,0~0; T1 -100,0~0; V0"},
        {196, "E7 -150,0"},
        {197, "E7 -150,0"},
        {199, "E27 0,0"},
        {201, "T1 -250,0~0"},
        {204, "D -1220,0/541; B2 -600,0; B1 -400,0; D -393,125/391; B1 -200,0; B2m 0,0; D 201,0/355; D 834,0/467"},
        {208, "E11 -400,0; E11 -400,120; AV -3000,0>-100,0"},
    });
    return listings;
}

} // namespace

// Each row is one segment with x counted from its own start, so the values run from 0 to about
// 1900 instead of spreading around the middle of a level. Keep new rows in that form, because the
// segments are placed one after another. The rows are parsed once, on the first call.
const std::vector<LayoutListing>& bossSegmentKinds() {
    static const std::vector<LayoutListing> kinds = LayoutNotation::parseEach({
        "B2 650,0; B1 850,0; B1 1050,0; B1 1250,0; B1 1450,0; B2m 1650,0; T1 93,0~100; D 375,0/100; T2 948,125~322",
        "B2 250,0; B1 450,0; B1 650,0; B1 850,0; B2m 1050,0; D 1591,0/200",
        "B2 150,0; B1 350,0; B2m 550,0; D 350,125/200; T4 1048,0~253; D 1893,0/100",
        "B2 100,0; B1 300,0; B1 500,0; B1 700,0; B1 900,0; B1 1100,0; B1 1300,0; B1 1500,0; B2m 1700,0; T3 450,125~821",
        "B2 0,0; B1 200,0; B2m 400,0; B2 1600,0; B2m 1800,0; D 245,125/100; T3 700,0~470",
        "B2 0,0; B1 200,0; B1 400,0; B2m 600,0; T3 864,0~104; D 1400,0/209; T2 1700,0~20",
        "B2 800,0; B2m 1000,0; T4 100,0~100; T2 1450,0~170",
    });
    return kinds;
}

// Returns null for a number without a row, including the stress and boss levels, which exist only
// as code. Callers must check the result.
const LayoutListing* listingForLevel(int level) {
    return levelListings().find(level);
}

// The two levels built by code are appended by hand, since the table doesn't know them. A new
// level handled by its own branch in build must be added here too.
std::vector<int> listedLevels() {
    std::vector<int> levels = levelListings().levels();
    levels.push_back(kStressLevel);
    levels.push_back(kBossLevel);
    return levels;
}

void build(int level, LayoutBuilder& builder) {
    // This test comes first, so the debug variable overrides every level number, the stress and
    // boss levels included. The test listing is parsed only if this branch is ever taken.
    if (DebugVariables::sharedVariables()->flatTestGround) {
        static const LayoutListing test = LayoutNotation::parse(kTestLayout);
        LayoutScript::run(test, builder);
        return;
    }
    // This level and the boss level return early, so neither reaches the table lookup at the end.
    if (level == kStressLevel) {
        // A row of stumps far past the borders, to stress the level.
        for (int i = 0; i < kStressProps; ++i) builder.addGameElementWithId(15, engine::Vec2(-4000 + 300.0f * i, 0), false);
        return;
    }
    if (level == kBossLevel) {
        // Of the branches here, only the boss level's switches this check on, and it does so
        // before any segment is laid.
        builder.setHuntCompletionCheck(true);
        // The gap callback ignores its argument and returns the same 500 px each time. A gap that
        // varies could be computed there without touching the segment rows.
        LayoutScript::layBossSegments(builder, bossSegmentKinds(), 1, kBossSegmentsLaid, kBossStartX,
                                      [](float) { return kBossGap; });
        return;
    }
    // A level without a listing leaves the builder untouched, so nothing is laid and no error is
    // raised.
    if (const LayoutListing* listing = listingForLevel(level)) LayoutScript::run(*listing, builder);
}

} // namespace SwampLayouts

// The builder wraps this level and lives only for the duration of the call. Because build takes
// the LayoutBuilder interface, the same listings can also be run against a builder that has no
// world behind it.
void Catch_swamp::createLevelObjectsToLevelWithLevelNumber(int level) {
    WorldLayoutBuilder<Catch_swamp> builder(*this);
    SwampLayouts::build(level, builder);
}
