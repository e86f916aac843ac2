// Every record of the worlds whose layouts are built, built by its world: the spawn holes of the record stand on
// ground the layout laid, at their stated heights.

#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "levels/SpawnPositionInfo.h"
#include "levels/WorldFactory.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::vector<int> recordsOfThemes(std::initializer_list<int> themes) {
    std::vector<int> numbers;
    for (int number = LevelNumberFirst; number <= LevelNumberLast; ++number) {
        const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        if (!record) continue;
        for (int theme : themes)
            if (record->theme == theme) numbers.push_back(number);
    }
    return numbers;
}

class LayoutRecords : public CatchLevelTest, public testing::WithParamInterface<int> {};

TEST_P(LayoutRecords, HolesStandOnLaidGroundAtTheirHeights) {
    const int number = GetParam();
    const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
    ASSERT_TRUE(record);
    GameState::sharedState()->currentLevelNumber = number;
    auto level = WorldFactory::createLevelWithTheme(record->theme, &world, middle, &bodies);
    ASSERT_TRUE(level) << number;
    hunt = level;
    scene->addChild(level.get());
    for (const auto& hole : record->spawnPositions) {
        if (!hole) continue;
        const engine::Vec2 p = hole->_position;
        // A hole stands on what is just below it, whatever stands beside (a dock's stair may reach a few pixels over a
        // hole beside it).
        const float top = groundTop(world, level->_groundBody, p.x, p.y + 10);
        EXPECT_NEAR(top, p.y, 10) << "level " << number << ": hole at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(SwampBeachSnowAndLagoon, LayoutRecords, testing::ValuesIn(recordsOfThemes({0, 1, 2, 4})));

} // namespace
