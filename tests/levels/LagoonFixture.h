#pragma once

// A lagoon level built from a row of the level table, optionally reshaped right after the lookup.

#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "levels/Catch_lagoon.h"

#include <functional>

class ShapedLagoon : public Shaped<Catch_lagoon> {
public:
    // Bare unless asked: the builder tests lay their own pieces.
    void createLevelObjectsToLevelWithLevelNumber(int level) override {
        if (withLayout) Catch_lagoon::createLevelObjectsToLevelWithLevelNumber(level);
    }
    static inline bool withLayout = false;
};

class LagoonTest : public CatchLevelTest {
protected:
    void TearDown() override {
        ShapedLagoon::shape = nullptr;
        ShapedLagoon::withLayout = false;
        lagoon.reset();
        CatchLevelTest::TearDown();
    }
    // Level 66: borders -3050 and 3450, its left end on dry land at 600, its right end deep at 300.
    void buildLagoon(int levelNumber = 66, std::function<void(LevelInfo&)> shape = {}) {
        ShapedLagoon::shape = std::move(shape);
        GameState::sharedState()->currentLevelNumber = levelNumber;
        auto built = gn_vantic_allocator<ShapedLagoon>::alloc();
        ASSERT_TRUE(built->initWithWorld(&world, middle, &bodies));
        lagoon = built;
        hunt = built;
        scene->addChild(built.get());
    }
    float waterLine() const { return lagoon->_waterLevelY; }
    float left() const { return lagoon->_leftBottomBorder.x; }
    float right() const { return lagoon->_rightTopBorder.x; }
    engine::Node* frontSheet() const { return front->levelFrontGraphicsBatchNode().get(); }

    std::shared_ptr<Catch_lagoon> lagoon;
};
