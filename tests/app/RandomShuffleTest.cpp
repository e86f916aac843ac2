/*
 * Checks by counting that the shuffle favours no order, and by resetting the generator that the
 * same seed gives the same order again.
 */
#include "app/RandomShuffle.h"

#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

using RandomShuffleTest = testing_support::FreshTest;

// Every order of four values comes up about equally often over many shuffles.
TEST_F(RandomShuffleTest, OrdersAreUniformAndFixedAfterTheDefaultSeed) {
    std::map<std::vector<int>, int> seen;
    constexpr int kDraws = 24000;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<int> values = {0, 1, 2, 3};
        RandomShuffle::shuffle(values);
        ++seen[values];
    }
    // Four values have 4! = 24 orders, so each is expected 24000 / 24 = 1000 times. The standard
    // deviation is about 31, which makes 150 a margin of nearly five of them.
    ASSERT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kDraws / 24, 150);

    RandomShuffle::reset();
    std::vector<int> first = {1, 2, 3, 4, 5, 6, 7};
    RandomShuffle::shuffle(first);
    RandomShuffle::reset();
    std::vector<int> again = {1, 2, 3, 4, 5, 6, 7};
    RandomShuffle::shuffle(again);
    EXPECT_EQ(first, again);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "a permutation";
    // The bound itself is excluded, so 0 is the only possible result.
    EXPECT_EQ(RandomShuffle::below(1), 0u);
}

} // namespace
