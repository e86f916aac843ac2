#pragma once

// A test level for pictures: the middle and front layers inside a game layer of level pixels with the physics
// drawn over them, level (0, 0) at a chosen picture pixel.

#include "LevelFixture.h"

#include "engine/debugdraw/Image.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

class LevelPictureTest : public LevelTest {
protected:
    // The game layer with level (0, 0) at picture pixel (x, y), and a level with the given borders in it.
    void buildPictureLevel(float x, float y, engine::Vec2 leftBottom, engine::Vec2 rightTop) {
        _originX = x;
        _originY = y;
        view = physicsViewAt(engine::Vec2(x, y));

        level = Level::createWithWorld(&world, middle, &bodies);
        level->_levelInfo = LevelInfo::create();
        level->_leftBottomBorder = leftBottom;
        level->_rightTopBorder = rightTop;
        level->configureLevelWithWorld(&world, middle);
        view->addChild(level.get());
    }

    // Something is drawn within a few pixels of the level point.
    bool lit(const engine::Image& image, float levelX, float levelY) const {
        return litNear(image, static_cast<int>(_originX + levelX), static_cast<int>(_originY + levelY));
    }

    PhysicsView* view = nullptr;

private:
    float _originX = 0, _originY = 0;
};
