// The city's layout scripts against a recorder: the given cases as written, every case's counts against the level
// table, how the pieces fit in all of them, the test exit, the default course and the shuffled boss level; and the
// real world built from them, with a picture of every case of our own design.
#include "CityLayoutCheck.h"
#include "LayoutRecorder.h"
#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "app/DebugVariables.h"
#include "app/RandomShuffle.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/Catch_city.h"
#include "levels/CityLayouts.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"
#include "tests/support/Pictures.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

// The borders given to every recording, those of level 120: its roofs run from -3120 to 3120 with
// 200 of street on either side.
constexpr float kLeft = -3320, kRight = 3320;

// Each call runs the script anew, so two recordings of the shuffled boss level can differ unless
// the shuffle is reset before each.
LayoutRecorder record(int level) {
    LayoutRecorder recorder;
    CityLayouts::build(level, recorder, kLeft, kRight);
    return recorder;
}

// One row of the level table: the roofs' extent, buildings, spans by type, edges, slopes, flats, areas (with their
// flagged ones), random props as "kind x count" and whether the hunt's own ending is switched off.
struct Row {
    int level;
    float from, to;
    int buildings;
    // Indexed by the roof span's type, 0 to 3.
    int spans[4];
    int narrow, wide, slopes, flats, jumps, farOnly, landings, near, escapes, exact;
    // A bare pointer, so rows from countsOf() leave it empty and the props are compared as strings
    // on their own.
    const char* props;
    bool v0;
};
// The rows are filled by position, so a new field in Row must get its value at the same place in
// each of them. Level 120 reads: four buildings under three spans of type 2 and two of type 3, two
// narrow and eight wide edges, five slopes, six flats, nine jump areas with none flagged, seven
// landings with one flagged.
const Row kTable[] = {
    {120, -3120, 3120, 4, {0, 0, 3, 2}, 2, 8, 5, 6, 9, 0, 7, 1, 3, 0, "1x2 6x1", false},
    {121, -3120, 3040, 3, {0, 0, 2, 1}, 2, 6, 4, 4, 8, 0, 6, 2, 2, 0, "1x2 6x1 7x1 8x1", false},
    {122, -2960, 2320, 3, {0, 0, 3, 2}, 4, 6, 4, 5, 8, 1, 5, 1, 2, 0, "1x1 7x1", false},
    {123, -2640, 3040, 3, {0, 0, 3, 2}, 1, 6, 6, 5, 7, 0, 5, 1, 2, 0, "1x2 6x1 7x1 8x1", false},
    {124, -2640, 3040, 3, {0, 0, 3, 1}, 0, 6, 3, 4, 6, 0, 4, 0, 1, 0, "1x3 6x1 7x1 8x1", false},
    {125, -3120, 2800, 3, {0, 0, 4, 2}, 3, 6, 6, 4, 7, 0, 5, 1, 2, 0, "1x2 7x1", false},
    {126, -3120, 3200, 4, {0, 0, 4, 1}, 0, 8, 8, 4, 8, 0, 6, 0, 2, 0, "1x2 7x1 8x1", false},
    {127, -2960, 2960, 2, {0, 0, 5, 3}, 5, 4, 9, 7, 7, 3, 2, 0, 2, 2, "1x2 8x1", false},
    {128, -3040, 2640, 3, {0, 0, 4, 1}, 0, 6, 7, 2, 7, 1, 4, 0, 2, 0, "7x1 8x3", false},
    {129, -3200, 3040, 3, {0, 0, 4, 1}, 2, 6, 7, 6, 6, 0, 4, 0, 2, 0, "1x2 6x1 7x2", false},
    {130, -2480, 2640, 4, {0, 0, 3, 2}, 2, 8, 8, 4, 10, 0, 6, 1, 3, 3, "1x2 6x1 7x1", false},
    {131, -2400, 3200, 3, {0, 0, 3, 1}, 1, 6, 8, 4, 6, 0, 4, 0, 2, 0, "1x3 6x1 7x1", false},
    {132, -3120, 2800, 2, {0, 0, 4, 1}, 3, 4, 7, 6, 7, 1, 4, 2, 2, 2, "1x2 7x1 8x2", false},
    {133, -2480, 2800, 3, {0, 0, 3, 2}, 3, 6, 7, 4, 11, 2, 6, 2, 2, 0, "1x3", false},
    {134, -3120, 3040, 3, {0, 0, 3, 1}, 2, 6, 6, 5, 9, 1, 6, 2, 2, 1, "1x1 6x1 7x1 8x1", false},
    {135, -3040, 3040, 4, {0, 0, 5, 0}, 2, 7, 8, 7, 9, 1, 6, 0, 2, 0, "1x2 6x1", false},
    {136, -3200, 3200, 3, {0, 0, 6, 3}, 5, 6, 9, 5, 8, 0, 6, 2, 2, 2, "1x2 6x2 7x1 8x2", false},
    {137, -3120, 3120, 4, {0, 0, 4, 4}, 3, 8, 6, 7, 13, 2, 8, 3, 3, 0, "1x1 7x1", false},
    {138, -3120, 2960, 2, {0, 0, 3, 2}, 2, 4, 6, 5, 7, 1, 4, 2, 1, 0, "1x1 6x1 7x2 8x1", false},
    {139, -3120, 3120, 3, {0, 0, 4, 3}, 3, 6, 10, 6, 8, 2, 4, 0, 3, 2, "1x1 7x1 8x1", false},
    {140, -3120, 3120, 3, {0, 0, 4, 1}, 5, 6, 6, 10, 7, 0, 5, 1, 2, 0, "1x1 6x2 8x1", false},
    {141, -2960, 3120, 3, {0, 0, 4, 2}, 1, 6, 8, 5, 7, 0, 5, 1, 2, 0, "1x1 6x2 7x1", false},
    {142, -3120, 3120, 4, {0, 0, 0, 4}, 0, 8, 0, 4, 8, 0, 6, 0, 3, 1, "1x2 6x1 7x1 8x2", false},
    {143, -3120, 3120, 3, {0, 0, 3, 4}, 2, 6, 5, 7, 8, 0, 6, 2, 2, 0, "1x3 6x1 7x2 8x1", false},
    {144, -3120, 3120, 4, {0, 0, 3, 2}, 2, 8, 8, 6, 9, 0, 7, 2, 2, 0, "1x2 6x1 7x1", false},
    {159, -2640, 2160, 0, {0, 0, 0, 0}, 0, 1, 4, 8, 10, 0, 7, 1, 0, 0, "1x2", true},
    {160, -3120, 2480, 0, {0, 0, 0, 0}, 0, 0, 6, 8, 11, 3, 6, 0, 3, 0, "", true},
    {161, -3120, 2960, 0, {0, 0, 0, 0}, 0, 0, 10, 9, 11, 2, 7, 3, 2, 0, "1x1", true},
    {162, -2240, 2160, 0, {0, 0, 0, 0}, 2, 7, 7, 4, 8, 0, 5, 1, 2, 0, "1x2", true},
    {163, -2560, 2480, 0, {0, 0, 0, 0}, 1, 6, 7, 5, 10, 2, 5, 1, 2, 0, "1x3", true},
    {164, -2480, 3040, 0, {0, 0, 0, 0}, 2, 10, 8, 8, 12, 0, 8, 1, 0, 0, "1x3", true},
    {165, -2480, 3120, 5, {2, 1, 1, 1}, 1, 8, 5, 5, 9, 0, 6, 0, 3, 0, "1x1", true},
    {167, -700, 1250, 0, {0, 0, 0, 0}, 0, 0, 0, 2, 4, 0, 2, 0, 1, 0, "", true},
    {168, -900, 1150, 0, {0, 0, 0, 0}, 0, 0, 0, 2, 4, 0, 2, 0, 1, 0, "", true},
    {169, -880, 2000, 0, {0, 0, 0, 0}, 0, 0, 0, 4, 6, 0, 4, 2, 0, 0, "", true},
    {170, -1760, 2320, 0, {0, 0, 0, 0}, 2, 4, 14, 2, 0, 0, 0, 0, 0, 0, "", true},
    {171, -2080, -400, 0, {0, 0, 0, 0}, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, "1x1 5x1 6x1 7x1", true},
    {172, -2000, 2000, 0, {0, 0, 0, 0}, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, "", true},
    {166, -920, 2000, 0, {0, 0, 0, 0}, 0, 0, 0, 5, 8, 2, 6, 0, 2, 0, "", true}, // the default course
};

std::string propsOf(const LayoutListing& calls) {
    // The map keeps the kinds in rising order, whatever order the script laid them in, and the
    // table's texts are written the same way: two props of kind 1 and one of kind 6 give "1x2
    // 6x1".
    std::map<int, int> byKind;
    for (const LayoutCall& c : calls)
        if (c.code == LayoutCode::ElementOfType) ++byKind[c.id];
    std::string text;
    for (const auto& [kind, count] : byKind)
        text += (text.empty() ? "" : " ") + std::to_string(kind) + "x" + std::to_string(count);
    return text;
}

// The row's counts of a recorded layout.
Row countsOf(int level, const LayoutListing& calls) {
    // The extent starts inside out, so the first ground piece sets both ends.
    Row row{level, 1e9f, -1e9f, 0, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", false};
    for (const LayoutCall& c : calls) {
        switch (c.code) {
        case LayoutCode::Building: ++row.buildings; break;
        // The id is used as an index, so a span type has to lie between 0 and 3.
        case LayoutCode::RoofSpan: ++row.spans[c.id]; break;
        case LayoutCode::FlatGround:
        case LayoutCode::GroundBlock: {
            const bool slope = c.code == LayoutCode::GroundBlock && city_check::isSlope(c.id);
            // A flat or slope reaches to its right end, while an edge adds just the point where it
            // stands. A flat at -920 with width 920 thus carries the extent to 0.
            const float end = c.code == LayoutCode::FlatGround || slope ? city_check::surfaceOf(c).x1 : c.x;
            row.from = std::min(row.from, c.x);
            row.to = std::max(row.to, end);
            if (c.code == LayoutCode::FlatGround) ++row.flats;
            else if (slope) ++row.slopes;
            else (c.id == 1 ? row.narrow : row.wide)++;
            break;
        }
        // The flag adds one when set, so the second number is a part of the first and not an
        // addition to it.
        case LayoutCode::RoofJumpArea: ++row.jumps, row.farOnly += c.variant; break;
        case LayoutCode::RoofLandingArea: ++row.landings, row.near += c.variant; break;
        case LayoutCode::RoofEscapePoint: ++row.escapes, row.exact += c.variant; break;
        // The row is marked when the recorded call carries id 0, written V0 in the notation.
        case LayoutCode::HuntCompletion: row.v0 = c.id == 0; break;
        default: break;
        }
    }
    return row;
}

// Puts a row into one line of text, so that a single comparison covers the whole row and a failure
// shows both sides in words.
std::string describe(const Row& r) {
    std::ostringstream out;
    out << "roofs " << r.from << ".." << r.to << ", " << r.buildings << " buildings, spans " << r.spans[0] << "/"
        << r.spans[1] << "/" << r.spans[2] << "/" << r.spans[3] << ", edges " << r.narrow << "/" << r.wide << ", "
        << r.slopes << " slopes, " << r.flats << " flats, jumps " << r.jumps << " (" << r.farOnly << "), landings "
        << r.landings << " (" << r.near << "), escapes " << r.escapes << " (" << r.exact << "), props \"" << r.props
        << "\"" << (r.v0 ? ", V0" : "");
    return out.str();
}

city_check::Allowances allowancesOf(int level) {
    city_check::Allowances allow;
    // The row of level 135 shows the effect: four roofs have eight ends, but seven wide edges are
    // counted, because one roof starts with a narrow one.
    if (level == 135 || level == 165) allow.narrowStarts = 1;
    if (level == 132) allow.endsWithoutJump = allow.outerLandings = 1; // its first roof begins with a slope
    return allow;
}

TEST(CityLayouts, EveryCaseHoldsWhatItsRowOfTheLevelTableCounts) {
    for (const Row& row : kTable) {
        LayoutRecorder r = record(row.level);
        Row counted = countsOf(row.level, r.calls);
        // Emptied on both sides, so the two descriptions differ only in what countsOf() counted;
        // the props have their own check below.
        counted.props = "";
        const std::string props = propsOf(r.calls);
        Row expected = row;
        expected.props = "";
        EXPECT_EQ(describe(counted), describe(expected)) << row.level;
        EXPECT_EQ(props, row.props) << row.level;
    }
    // The boss level's row counts its first building only.
    const Row boss = countsOf(212, CityLayouts::bossLead());
    EXPECT_EQ(describe(boss), describe({212, -8800, -5840, 1, {1, 0, 0, 0}, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, "", false}));
}

TEST(CityLayouts, ThePiecesOfEveryCaseFitTogether) {
    std::vector<int> levels = CityLayouts::listedLevels();
    levels.push_back(166);
    for (int level : levels) {
        // Left to the loop below, which gives it looser rules and several draws.
        if (level == CityLayouts::kBossLevel) continue;
        for (const std::string& problem : city_check::problems(record(level).calls, allowancesOf(level)))
            ADD_FAILURE() << level << ": " << problem;
    }
    // Whatever the draw, the boss level's roofs close and run unbroken; its segments keep their own spacing.
    city_check::Allowances boss;
    boss.firstRoofUnedged = true;
    boss.neighbourRules = false;
    // Reset once before the loop and not inside it: the eight hunts start from a known state, yet
    // each goes on to a further draw.
    RandomShuffle::reset();
    for (int hunt = 0; hunt < 8; ++hunt)
        for (const std::string& problem : city_check::problems(record(212).calls, boss))
            ADD_FAILURE() << "212 (hunt " << hunt << "): " << problem;
}

TEST(CityLayouts, TheCheckerFindsPiecesThatDoNotFit) {
    const struct {
        const char* layout;
        const char* problem;
    } cases[] = {
        {"bld 0/800; roof2 0/400; roof3 480/320; B2 0,0; F 0,0/800; B2m 800,0", "a span gap or overlap at x 480"},
        {"bld 0/800; roof2 0/800; B2 0,0; F 0,0/400; F 480,0/320; B2m 800,0", "a break in the roof line at x 480"},
        {"bld 0/800; roof2 0/800; B2 0,0; F 0,0/400; F 400,80/400; B2m 800,80", "a step without its narrow edge at x 400"},
        {"bld 0/800; roof2 0/800; F 0,0/800; B2m 800,0", "a roof start without its edge at x 0"},
        {"bld 0/800; roof2 0/800; B2 0,0; F 0,0/800; B2m 800,0; bld 1000/800; roof2 1000/800; B2 1000,0; "
         "F 1000,0/800; B2m 1800,0",
         "a gap of 200 at x 800"},
    };
    city_check::Allowances loose;
    // None of these texts has jump areas, and the last one has two roofs with four ends; without
    // the allowance every case would report them as well.
    loose.endsWithoutJump = 4;
    for (const auto& c : cases) {
        const auto found = city_check::problems(LayoutNotation::parse(c.layout), loose);
        // Searched for and not compared as a whole, because a case may break more than one rule:
        // the two roofs of the last one also lack landings.
        EXPECT_NE(std::find(found.begin(), found.end(), c.problem), found.end()) << c.layout;
    }
}

TEST(CityLayouts, TheGivenCasesRunAsWrittenAndEveryCaseReadsBack) {
    const struct {
        int level;
        const char* log;
    } cases[] = {
        {172, "F -2000,0/4000; L 0,-1000>0,1000; L -2000,60>2000,60; L -2000,0>2000,0; V0"},
        {166, "J< -920,0/180; F -920,0/920; F -520,80/280; L -481,80/180; L -220,0/180; J> -180,0/180; X 157,0; "
              "J< 279,160/105; F 280,160/760; L 319,160/48; J<! 479,240/100; F 480,240/240; L 530,240/149; "
              "J>! 621,240/99; L 821,160/180; J> 859,160/180; X 1150,0; F 1280,80/720; J< 1280,80/180; "
              "L 1338,80/402; J> 1820,80/180; V0"},
    };
    for (const auto& c : cases) EXPECT_EQ(record(c.level).log(), c.log) << c.level;
    const LayoutRecorder r132 = record(132);
    ASSERT_GE(r132.calls.size(), 3u);
    // The checks by index pin single calls of the recording, so a call added or moved further up
    // in the script shifts them.
    EXPECT_EQ(LayoutNotation::format(r132.calls[0]), "bld -3120/2160");
    EXPECT_EQ(LayoutNotation::format(r132.calls[27]), "J< -2959,160/180");
    EXPECT_EQ(LayoutNotation::format(r132.calls[29]), "J< -2720,0/100");
    EXPECT_EQ(LayoutNotation::format(r132.calls[30]), "J<! -1923,240/99");
    EXPECT_EQ(LayoutNotation::format(r132.calls[34]), "X* -721,80");
    for (int level : CityLayouts::listedLevels()) {
        const LayoutListing* listing = CityLayouts::listingForLevel(level);
        // A level whose layout is no fixed listing has nothing to read back.
        if (!listing) continue;
        const std::string text = LayoutNotation::format(*listing);
        // Text is compared with text: what format() writes must be read by parse() and come out
        // the same when written again.
        EXPECT_EQ(LayoutNotation::format(LayoutNotation::parse(text)), text) << level;
        EXPECT_EQ(CityLayouts::isAuthored(level), level != 120 && level != 132 && level != 137 && level != 172)
            << level;
    }
}

TEST(CityLayouts, NumbersWithoutACaseGetTheDefaultCourse) {
    const std::string course = LayoutNotation::format(CityLayouts::defaultLayout());
    // The numbers stand at the edges of the listed ranges and beyond them, down to zero and below.
    for (int level : {166, 145, 158, 173, 211, 119, 213, 0, -5}) EXPECT_EQ(record(level).log(), course) << level;
}

TEST(CityLayouts, EitherFlatSwitchLaysOneRoofBetweenTheBorders) {
    auto debug = DebugVariables::sharedVariables();
    // Both switches live in variables shared with the other tests, so each is cleared at the end
    // of its turn. The checks between are not fatal, so a failure still reaches that line.
    for (bool* flag : {&debug->flatTestGround, &debug->skipSpawnPositions}) {
        *flag = true;
        // One level each with a listing, with the shuffle and without a case: the switch comes
        // before all of them. From -1000 to 1000 the single roof is 2000 wide.
        for (int level : {120, 165, 172, 212, 500}) {
            LayoutRecorder r;
            CityLayouts::build(level, r, -1000, 1000);
            EXPECT_EQ(r.log(), "F -1000,0/2000") << level;
        }
        *flag = false;
    }
}

TEST(CityLayouts, TheBossLevelLaysFourDistinctSegmentsAtFixedStarts) {
    RandomShuffle::reset();
    const LayoutRecorder boss = record(212);
    const std::string lead = LayoutNotation::format(CityLayouts::bossLead());
    // Found at position 0 means that the log begins with the lead.
    ASSERT_EQ(boss.log().rfind(lead, 0), 0u) << "the first building comes first";
    EXPECT_EQ(LayoutNotation::format(boss.calls.back()), "L 9000,160/180");
    // The script leaves the hunt's own ending alone here.
    EXPECT_EQ(boss.count(LayoutCode::HuntCompletion), 0);
    // Segment i starts at -5040 + 3500 i; its calls, moved back to the start, are one kind's listing.
    const std::size_t leadCalls = CityLayouts::bossLead().size();
    std::vector<LayoutListing> segments(4);
    // Runs from behind the lead up to the last call, which is the closing landing checked above.
    for (std::size_t i = leadCalls; i + 1 < boss.calls.size(); ++i) {
        LayoutCall c = boss.calls[i];
        // For x -1540 this is 3500 / 3500 = 1, the second segment's very start. Rounding down and
        // not towards zero matters: a call a little left of -5040 gives -1 and fails the check
        // instead of slipping into segment 0.
        const int segment = int(std::floor((c.x + 5040) / 3500));
        ASSERT_TRUE(segment >= 0 && segment < 4) << c.x;
        c.x -= -5040 + 3500.0f * float(segment);
        // With starts 3500 apart this leaves 1500 units free before the next segment.
        ASSERT_LT(c.x, 2000) << "inside its 2000 units";
        segments[std::size_t(segment)].push_back(c);
    }
    std::set<int> kinds;
    const auto& all = CityLayouts::bossSegmentKinds();
    for (const LayoutListing& segment : segments) {
        // Stays -1 when no listing matches; the moved calls must equal one kind completely, order
        // included.
        int kind = -1;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (LayoutNotation::format(all[k]) == LayoutNotation::format(segment)) kind = int(k);
        EXPECT_NE(kind, -1) << LayoutNotation::format(segment);
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), 4u) << "no kind twice";
    // The same reset gives the same draw, so a second recording must repeat the first call for
    // call.
    RandomShuffle::reset();
    EXPECT_EQ(record(212).log(), boss.log());
}

// Every city row of the level table stands on its layout: the borders in the street 200 outside the outermost roofs,
// each hatch's rim and each box's foot on one roof piece at the row's height (a hatch on a slope at its centre's).
TEST(CityLayouts, EveryCityRowStandsOnItsLaidRoofs) {
    int rows = 0;
    for (int number = 100; number <= 220; ++number) {
        auto info = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        // The boss level is passed over, as its extent changes with the order of its segments.
        if (info->theme != WorldThemeCity || info->bossLevel) continue;
        ++rows;
        // Recorded with the level's own borders here, not with the common ones above.
        LayoutRecorder r;
        CityLayouts::build(number, r, info->leftBorder, info->rightBorder);
        const Row extent = countsOf(number, r.calls);
        // For roofs from -3120 to 3120 the borders have to be -3320 and 3320.
        EXPECT_FLOAT_EQ(info->leftBorder, extent.from - 200) << number;
        EXPECT_FLOAT_EQ(info->rightBorder, extent.to + 200) << number;
        EXPECT_FLOAT_EQ(info->leftWallHeight, 0) << number;
        EXPECT_FLOAT_EQ(info->rightWallHeight, 0) << number;
        const city_check::Layout laid(r.calls);
        for (const auto& place : info->spawnPositions) {
            const float x = place->_position.x, y = place->_position.y;
            const bool box = place->_spawnPositionType == SpawnPositionBreakableByWorld;
            // A box reaches 80 to either side of its place. A hatch's rim runs from 31 left to 81
            // right, so its centre is 25 right of the place, the point where a slope's height is
            // taken below.
            const float from = box ? x - 80 : x - 31, to = box ? x + 80 : x + 81;
            // The piece has to carry the whole width by itself, and no higher flat may overlap
            // that stretch, or the place would be buried under it. Strict comparisons let a higher
            // flat begin just where the rim ends.
            const auto piece = std::find_if(laid.surfaces.begin(), laid.surfaces.end(), [&](const auto& s) {
                return s.x0 <= from && to <= s.x1 && !std::any_of(laid.surfaces.begin(), laid.surfaces.end(),
                                                                  [&](const auto& o) {
                                                                      return &o != &s && !o.slope && o.h0 > s.h0 &&
                                                                             o.x0 < to && o.x1 > from;
                                                                  });
            });
            ASSERT_NE(piece, laid.surfaces.end()) << number << ": no roof piece under the place at " << x;
            const float height = piece->slope ? laid.heightAt(x + 25) : piece->h0;
            // A flat must match exactly; a slope's height is interpolated, so one unit is allowed.
            EXPECT_NEAR(height, y, piece->slope ? 1 : 0) << number << " at " << x;
            EXPECT_TRUE(!piece->slope || !box) << number << ": a box on a slope at " << x;
        }
    }
    // 25 levels from 120 to 144 and 14 from 159 to 172. The count keeps the test from passing when
    // the loop skips rows.
    EXPECT_EQ(rows, 39) << "120 to 144, 159 to 172";
}

// The real city world, laid by its own script.
class CityLayoutWorld : public CatchLevelTest {
protected:
    std::shared_ptr<Catch_city> buildCity(int level) {
        // Has to come before the creation, which is given no level number of its own.
        GameState::sharedState()->currentLevelNumber = level;
        auto city = Catch_city::createWithWorld(&world, middle, &bodies);
        // Not a fatal check, because those cannot stand in a function that returns a value; the
        // callers assert the pointer themselves.
        EXPECT_TRUE(city);
        hunt = city;
        return city;
    }
};

// Level 120's roofs stand where its listing lays them: flat tops, a slope's middle and the street between.
TEST_F(CityLayoutWorld, TheRoofsOfALevelStandWhereItsCaseLaysThem) {
    auto city = buildCity(120);
    ASSERT_TRUE(city);
    const struct {
        // The samples at 40 are the middles of slopes between 0 and 80, and those at -1880 and
        // 1700 lie in the street at height 0.
        float x, top;
    } samples[] = {{-2500, 0}, {-2960, 40}, {-1000, 320}, {-360, 240}, {800, 80}, {1300, 240}, {2200, 40},
                   {2450, 80}, {-1880, 0}, {1700, 0}};
    for (const auto& s : samples) EXPECT_NEAR(groundTop(world, city->_groundBody, s.x), s.top, 3) << s.x;
    EXPECT_EQ(city->_buildings.size(), 4u);
    // One for each span in the level's row: three of type 2 and two of type 3.
    EXPECT_EQ(city->_roofTypes.size(), 5u);
    EXPECT_EQ(city->rooftypeWithPositionX(-2700), RoofTypeGarden);
}

// A picture of every case of our own design, the whole level scaled to fit: build/pictures/city-layout-NNN.png,
// the roofs' bodies drawn over the world's own pictures.
class AuthoredCityLayout : public CityLayoutWorld, public testing::WithParamInterface<int> {};

TEST_P(AuthoredCityLayout, LeavesAPictureOfTheWholeLevel) {
    const int level = GetParam();
    // At this scale the 6640 units between the common borders take about 1228 across, spread
    // around x 640.
    auto* view = physicsViewAt(engine::Vec2(640, 260), 0.185f);
    auto city = buildCity(level);
    ASSERT_TRUE(city);
    view->addChild(city.get());
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&draw);
    harness.step();
    EXPECT_TRUE(harness.renderPNG(picturePath("city-layout-" + std::to_string(level))));
    // The drawer is a local of this test while the world belongs to the fixture, so the world must
    // let go of it before the test ends.
    world.SetDebugDraw(nullptr);

    // The world's roofs stand at the heights of the case: the middle of every flat roof clear of props and hatches.
    const city_check::Layout laid(record(level).calls);
    const auto& places = city->_levelInfo->spawnPositions;
    for (const auto& s : laid.surfaces) {
        const float mid = (s.x0 + s.x1) / 2;
        const bool propNear = std::any_of(laid.props.begin(), laid.props.end(),
                                          [&](const LayoutCall& p) { return std::fabs(p.x - mid) < 350; });
        const bool placeNear = std::any_of(places.begin(), places.end(),
                                           [&](const auto& p) { return std::fabs(p->_position.x - mid) < 150; });
        // heightAt() answers with the piece that starts furthest left, so a flat laid over an
        // earlier, lower one differs from its own height here and is left out, as are slopes and
        // flats with something standing near their middle.
        if (s.slope || propNear || placeNear || laid.heightAt(mid) != s.h0) continue;
        EXPECT_NEAR(groundTop(world, city->_groundBody, mid), s.h0, 3) << level << " at " << mid;
    }
}

std::vector<int> authoredLevels() {
    std::vector<int> levels;
    for (int level : CityLayouts::listedLevels())
        if (CityLayouts::isAuthored(level)) levels.push_back(level);
    return levels;
}
// Each level becomes a test of its own. The default names count from 0 and do not carry the level,
// so the failure messages and picture names do.
INSTANTIATE_TEST_SUITE_P(CityLayouts, AuthoredCityLayout, testing::ValuesIn(authoredLevels()));

} // namespace
