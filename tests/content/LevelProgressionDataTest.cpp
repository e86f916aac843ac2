/*
 * Checks which reward codes and how much premium currency a player level maps to, reading the
 * fields of LevelProgressionData directly. The codes helper turns the stored node list into plain
 * integers, so whole lists are compared, order included. The cases cover chosen levels, levels
 * outside the schedule, a count of codes over levels 1 to 82, and an object that is initialised
 * again.
 */
#include "content/LevelProgressionData.h"

#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

using LevelProgressionDataTest = testing_support::TextsFromTheActivity;

std::vector<int> codes(const std::shared_ptr<LevelProgressionData>& data) {
    return DataNode::nsIntegerArrayFromDataNodeArray(data->_itemIds);
}

TEST_F(LevelProgressionDataTest, CodesAndRewardsOfChosenLevels) {
    struct Case {
        int level;
        std::vector<int> codes;
        int premium;
    };
    // Levels 83, 0 and -4 give no codes but still a premium reward of 2; of the levels listed,
    // only level 1 gives 0.
    const Case cases[] = {
        {1, {16, 92}, 0},   {2, {12}, 2},       {6, {55, 10, 4}, 2}, {15, {59, 6, 5}, 2}, {20, {61, 8, 117}, 2},
        {33, {32, 104}, 2}, {35, {70}, 2},      {36, {31, 103}, 2},  {37, {69}, 2},       {46, {37, 107, 14, 119}, 2},
        {69, {15}, 2},      {81, {53, 116}, 2}, {82, {91, 121}, 2},  {83, {}, 2},         {0, {}, 2},
        {-4, {}, 2},
    };
    for (const auto& c : cases) {
        auto data = LevelProgressionData::levelProgressionDataForLevel(c.level);
        ASSERT_TRUE(data);
        EXPECT_EQ(codes(data), c.codes) << c.level;
        EXPECT_EQ(data->_premiumCurrencyReward, c.premium) << c.level;
        EXPECT_TRUE(data->_showZombiesFound) << c.level;
    }
}

TEST_F(LevelProgressionDataTest, EveryMachineZombieAndBossComesOnceAndLeaderboardsNever) {
    // Codes serve directly as indexes, so code 121 needs 122 entries.
    std::vector<int> seen(122, 0);
    for (int level = 1; level <= 82; ++level)
        for (int code : codes(LevelProgressionData::levelProgressionDataForLevel(level)))
            ++seen[code];
    EXPECT_EQ(seen[3], 0);
    for (int code = 16; code <= 121; ++code)
        EXPECT_EQ(seen[code], 1) << code;
    for (int code = 6; code <= 15; ++code)
        EXPECT_EQ(seen[code], 1) << code;
}

TEST_F(LevelProgressionDataTest, SecondInitKeepsOnlyTheSecondLevel) {
    auto data = LevelProgressionData::levelProgressionDataForLevel(46);
    // A second init has to replace the codes of level 46, not append to them. Going on to level 1
    // shows that the premium reward is written again as well.
    data->initWithPlayerLevel(47);
    EXPECT_EQ(codes(data), std::vector<int>{7});
    data->initWithPlayerLevel(1);
    EXPECT_EQ(data->_premiumCurrencyReward, 0);
}

} // namespace
