/*
 * Lets a test build the swamp for a chosen level number and hang it into the scene.
 */
#pragma once

// A swamp level built from a row of the level table.

#include "CatchLevelFixture.h"
#include "WorldTestHelpers.h"

#include "levels/Catch_swamp.h"

class SwampBuilt : public CatchLevelTest {
protected:
    void buildSwamp(int levelNumber) {
        // Set first, because the create call takes no level number.
        GameState::sharedState()->currentLevelNumber = levelNumber;
        swamp = Catch_swamp::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(swamp);
        hunt = swamp;
        scene->addChild(swamp.get());
    }
    float width() const { return swamp->_rightTopBorder.x - swamp->_leftBottomBorder.x; }
    void TearDown() override {
        // Let go before the base class tears down.
        swamp.reset();
        CatchLevelTest::TearDown();
    }
    std::shared_ptr<Catch_swamp> swamp;
};
