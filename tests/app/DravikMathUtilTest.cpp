/*
 * Tests the random, geometry and number text helpers. Random results are made checkable by seeding
 * the C library first: some tests replay a draw and compute the expected value from it, others
 * look at the spread or at repeatability.
 */
#include "app/DravikMathUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

TEST(RandomDraws, WholeNumbersCoverBothEndsEvenly) {
    std::srand(1234);
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) {
        const float draw = DravikMathUtil::randomNumberFrom(-1, 4);
        EXPECT_EQ(draw, static_cast<float>(static_cast<int>(draw)));
        ++seen[static_cast<int>(draw)];
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 4);
    for (const auto& entry : seen)
        EXPECT_NEAR(entry.second, 1000, 150) << entry.first;
    EXPECT_EQ(DravikMathUtil::randomNumberFrom(7, 7), 7.0f);
}

TEST(RandomDraws, TheFormulaUsesOneRandDraw) {
    std::srand(99);
    const int r = std::rand();
    std::srand(99);
    // Seeding again replays the draw r. The quotient is below 1, so the floor of up to 6.99999
    // gives 0 to 6, and adding 3 gives 3 to 9 with both ends possible.
    EXPECT_FLOAT_EQ(DravikMathUtil::randomNumberFrom(3, 9), std::floor((9 - 3 + 0.99999) * r / 2147483648.0) + 3);
    std::srand(99);
    EXPECT_FLOAT_EQ(DravikMathUtil::randomFloatFrom(2, 4), 2 * (r / 2147483648.0f) + 2);
    for (int i = 0; i < 1000; ++i) {
        const float f = DravikMathUtil::randomFloatFrom(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LT(f, 1);
    }
}

// A draw a few steps under 2^31 rounds up to 1 as a float; the float range stays open at its top all the same.
TEST(RandomDraws, TheTopmostDrawStaysBelowTheTopOfItsRange) {
    constexpr unsigned kSeed = 618229;
    constexpr int kSkipped = 98;
    const auto skip = [] {
        std::srand(kSeed);
        for (int i = 0; i < kSkipped; ++i) std::rand();
    };
    skip();
    // Seed and skip count are a pair that holds for one rand() sequence. Where the draw doesn't
    // round up to 1 the test would prove nothing, so it is skipped.
    if (static_cast<float>(std::rand() / 2147483648.0) < 1.0f) GTEST_SKIP() << "another C library's sequence";
    // The check above used up the draw, so the sequence is wound back before each use.
    skip();
    EXPECT_LT(DravikMathUtil::randomFloatFrom(0, 1), 1.0f);
    skip();
    EXPECT_LT(DravikMathUtil::randomFloatFrom(2, 5), 5.0f);
}

TEST(Shuffle, KeepsEveryElementAndLeavesAnEmptyListAlone) {
    std::vector<std::shared_ptr<int>> empty;
    DravikMathUtil::shuffleArray(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<std::shared_ptr<int>> list;
    for (int i = 0; i < 20; ++i)
        list.push_back(std::make_shared<int>(i));
    const auto before = list;
    srandom(5);
    DravikMathUtil::shuffleArray(list);
    // Sets of pointers ignore order and compare identity, so a lost element or one replaced by an
    // equal copy would show.
    EXPECT_EQ(std::set<std::shared_ptr<int>>(list.begin(), list.end()),
              std::set<std::shared_ptr<int>>(before.begin(), before.end()));
    EXPECT_NE(list, before);
    auto again = before;
    // Repeating needs both the same seed and the same starting order.
    srandom(5);
    DravikMathUtil::shuffleArray(again);
    EXPECT_EQ(again, list); // repeatable once seeded
}

TEST(Geometry, CurvesAndCentredRectangles) {
    EXPECT_FLOAT_EQ(DravikMathUtil::bezierValAt(1, 5, 7, 9, 0), 1);
    EXPECT_FLOAT_EQ(DravikMathUtil::bezierValAt(1, 5, 7, 9, 1), 9);
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so 3.75 + 1.25 = 5.
    EXPECT_FLOAT_EQ(DravikMathUtil::bezierValAt(0, 0, 10, 10, 0.5f), 5);
    EXPECT_EQ(DravikMathUtil::centeredRectFromWidth(40, 10), engine::Rect(-20, -5, 40, 10));
}

TEST(NumberText, ThousandsSeparators) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},          {999, "999"},
                          {1000, "1,000"},   {1234567, "1,234,567"},
                          {-1234, "-1,234"}, {2147483647, "2,147,483,647"}};
    for (const Case& c : cases)
        EXPECT_EQ(DravikMathUtil::numberFormatWithCommas(c.value), c.text);
    // The text overload returns its input as it is, even when it consists of digits.
    EXPECT_EQ(DravikMathUtil::numberFormatWithCommas(std::string("12345")), "12345");
    EXPECT_EQ(DravikMathUtil::numberFormatWithCommas(std::string("FREE")), "FREE");
}

} // namespace
