/*
 * Checks the text helpers of GNUtils and the Unicode case mapping, mostly by running tables of
 * inputs and expected results. The helpers are called directly with no engine harness, and the
 * case table is also walked entry by entry to check its order and its totals.
 */
#include "app/GNUtils.h"
#include "app/UnicodeCaseTable.h"
#include "app/UnicodeMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A delimiter ends a piece, as a newline ends a line, so text ending in one gives no extra empty
// piece: "a,b," gives two pieces, "a,b,," three with the last empty, "," a single empty one, and
// empty text none.
TEST(SplitString, ReadsPiecesAsLines) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", {}},          {"a", {"a"}},         {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {"a,b,,", {"a", "b", ""}},  {",", {""}},
    };
    // splitString also prints each piece on a line of its own, so the output is captured for the
    // whole loop and searched afterwards.
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
        EXPECT_EQ(GNUtils::splitString(c.text, ','), c.pieces) << '"' << c.text << '"';
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("a\nb\nc\n"), std::string::npos);
}

TEST(Sprintf, FormatsAndCutsAtTheBuffer) {
    EXPECT_EQ(GNUtils::sprintf("%s_%d", "ANIMATED_OUT", 3), "ANIMATED_OUT_3");
    EXPECT_EQ(GNUtils::sprintf(std::string("machine_bottom_%d.png"), 2), "machine_bottom_2.png");
    const std::string long3000(3000, 'x');
    const std::string cut = GNUtils::sprintf("%s", long3000.c_str());
    // The result stops at 2047 characters, leaving one of 2048 for the terminating zero. The next
    // check shows that exactly 2047 pass uncut; sprintf_long has the same rule at 20479.
    EXPECT_EQ(cut, long3000.substr(0, 2047));
    EXPECT_EQ(GNUtils::sprintf("%s", std::string(2047, 'y').c_str()).size(), 2047u);
    EXPECT_EQ(GNUtils::sprintf_long("%s", long3000.c_str()), long3000);
    const std::string long30000(30000, 'z');
    EXPECT_EQ(GNUtils::sprintf_long("%s", long30000.c_str()).size(), 20479u);
    EXPECT_EQ(GNUtils::sprintf("%s", ""), "");
}

// Localised texts come from outside: only their one integer placeholder is filled, nothing is read as a format.
TEST(TextWithNumber, FillsOnePlaceholderAndCopiesTheRest) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The first %d, %i or %1$d takes the number. Later ones, other specifiers, "%%" and a lone
    // percent sign are copied as they stand, so "%d of %d" becomes "12 of %d".
    const Case cases[] = {
        {"Unlocks at level %d", "Unlocks at level 12"},
        {"%i zombies", "12 zombies"},
        {"Niveau %1$d requis", "Niveau 12 requis"},
        {"%d of %d", "12 of %d"},
        {"%s %n %x at %d%%", "%s %n %x at 12%%"},
        {"100% sure", "100% sure"},
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GNUtils::textWithNumber(c.text, 12), c.shown) << c.text;
    EXPECT_EQ(GNUtils::textWithNumber("level %d", -3), "level -3");
}

TEST(CaseMapping, FollowsTheTableAtItsEdges) {
    struct Case {
        const char* what;
        wchar_t in, upper, lower;
    };
    // A character without a mapping comes back unchanged. Mappings need not be symmetrical: 0x0131
    // goes up to 0x0049, yet has no lower form but itself. The 0x10428 row needs a wchar_t wider
    // than 16 bits.
    const Case cases[] = {
        {"first entry", 0x0041, 0x0041, 0x0061},
        {"a", 0x0061, 0x0041, 0x0061},
        {"before the table", 0x0040, 0x0040, 0x0040},
        {"digit", L'7', L'7', L'7'},
        {"sharp s", 0x00DF, 0x00DF, 0x00DF},
        {"y diaeresis", 0x00FF, 0x0178, 0x00FF},
        {"dotless i", 0x0131, 0x0049, 0x0131},
        {"dotted I", 0x0130, 0x0130, 0x0069},
        {"Greek with prosgegrammeni", 0x1F80, 0x1F88, 0x1F80},
        {"titlecase lowers only", 0x1F88, 0x1F88, 0x1F80},
        {"Cyrillic", 0x0436, 0x0416, 0x0436},
        {"added after 6.1", 0x0528, 0x0528, 0x0528},
        {"Georgian keeps no capital", 0x10D0, 0x10D0, 0x10D0},
        {"fullwidth Z, last entry", 0xFF5A, 0xFF3A, 0xFF5A},
        {"after the table", 0xFF5B, 0xFF5B, 0xFF5B},
        {"above the plane", 0x10428, 0x10428, 0x10428},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicodeMapping_toUpper(c.in), c.upper) << c.what;
        EXPECT_EQ(unicodeMapping_toLower(c.in), c.lower) << c.what;
    }
}

TEST(CaseMapping, TheTableHoldsItsEntriesInOrder) {
    int uppers = 0, lowers = 0;
    for (std::size_t i = 0; i < kUnicodeCaseTableSize; ++i) {
        const UnicodeCaseTriple& t = kUnicodeCaseTable[i];
        if (i > 0) {
            // Strictly rising code points also rule out duplicate entries.
            EXPECT_LT(kUnicodeCaseTable[i - 1].codePoint, t.codePoint);
        }
        // The comparison adds 1 for each non-zero field, so the totals below change when a mapping
        // is added or dropped.
        uppers += t.upper != 0;
        lowers += t.lower != 0;
    }
    EXPECT_EQ(kUnicodeCaseTable[0].codePoint, 0x0041);
    EXPECT_EQ(kUnicodeCaseTable[kUnicodeCaseTableSize - 1].codePoint, 0xFF5A);
    EXPECT_EQ(uppers, 1011);
    EXPECT_EQ(lowers, 1003);
}

} // namespace
