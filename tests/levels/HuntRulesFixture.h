#pragma once

// A bare catching level on a small world: borders (-2000, -300) to (2000, 600), a main character at (0, 20),
// and helpers for zombies and blocks of level ground.

#include "LevelFixture.h"

#include "levels/CatchLevel.h"

class HuntRulesTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        hunt = gn_vantic_allocator<CatchLevel>::alloc();
        ASSERT_TRUE(hunt->Level::initWithWorld(&world, middle, &bodies));
        hunt->_levelInfo = LevelInfo::create();
        hunt->_levelInfo->leftBorder = -2000;
        hunt->_levelInfo->bottomBorder = -300;
        hunt->_levelInfo->rightBorder = 2000;
        hunt->_levelInfo->topBorder = 600;
        hunt->_leftBottomBorder = engine::Vec2(-2000, -300);
        hunt->_rightTopBorder = engine::Vec2(2000, 600);
        hunt->configureLevelWithWorld(&world, middle);
        scene->addChild(hunt.get());
        player = actorAt<Player>(engine::Vec2(0, 20));
        player->_team = 1;
        hunt->_mainCharacter = player;
    }
    void TearDown() override {
        bodies.clear();
        hunt.reset();
        LevelTest::TearDown();
    }
    std::shared_ptr<Zombie> zombieAt(float x, float y = 20) {
        auto zombie = actorAt<Zombie>(engine::Vec2(x, y));
        zombie->_team = 2;
        hunt->zombieAdded(zombie);
        return zombie;
    }
    // A block of the level's ground from (x0, y0) to (x1, y1), in pixels.
    void block(float x0, float x1, float y0 = -40, float y1 = 200) {
        b2Vec2 verts[4] = {{x0 / 32, y0 / 32}, {x1 / 32, y0 / 32}, {x1 / 32, y1 / 32}, {x0 / 32, y1 / 32}};
        hunt->createGroundShapeWithVerts(verts, 4, LevelMaterialTypes(0));
    }
    void setTheme(WorldThemes theme) { hunt->_levelInfo->theme = theme; }

    std::shared_ptr<CatchLevel> hunt;
    std::shared_ptr<Player> player;
};
