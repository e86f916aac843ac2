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

// The first ground under (x, y + 10), or NAN: a hole stands on what is just below it, whatever stands beside (a
// dock's stair may reach a few pixels over a hole beside it).
float groundUnder(b2World& world, b2Body* ground, float x, float y) {
    struct Nearest : b2RayCastCallback {
        b2Body* ground = nullptr;
        float fraction = 2;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float f) override {
            if (fixture->GetBody() != ground || fixture->GetShape()->GetType() != b2Shape::e_polygon) return -1;
            fraction = std::min(fraction, f);
            return f;
        }
    } nearest;
    nearest.ground = ground;
    const float from = y + 10, to = y - 400;
    world.RayCast(&nearest, Box2dHelper::toMeters(engine::Vec2(x, from)), Box2dHelper::toMeters(engine::Vec2(x, to)));
    return nearest.fraction > 1 ? NAN : from + (to - from) * nearest.fraction;
}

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
        const float top = groundUnder(world, level->_groundBody, p.x, p.y);
        EXPECT_NEAR(top, p.y, 10) << "level " << number << ": hole at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(SwampAndLagoon, LayoutRecords, testing::ValuesIn(recordsOfThemes({0, 4})));

} // namespace
