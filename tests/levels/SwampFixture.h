#pragma once

// A swamp level built from a row of the level table, and what its tests read off the ground body and the sprites.

#include "CatchLevelFixture.h"
#include "WorldFixture.h"

#include "levels/Catch_swamp.h"

#include <utility>

// The x range (px) of the ground body's fixtures made after the first `skip`.
inline std::pair<float, float> fixtureSpan(b2Body* body, int skip) {
    const PixelBox box = fixtureBox(body, skip);
    return {box.left, box.right};
}

class SwampBuilt : public CatchLevelTest {
protected:
    void buildSwamp(int levelNumber) {
        GameState::sharedState()->currentLevelNumber = levelNumber;
        swamp = Catch_swamp::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(swamp);
        hunt = swamp;
        scene->addChild(swamp.get());
    }
    float width() const { return swamp->_rightTopBorder.x - swamp->_leftBottomBorder.x; }
    void TearDown() override {
        swamp.reset();
        CatchLevelTest::TearDown();
    }
    std::shared_ptr<Catch_swamp> swamp;
};
