#pragma once

// A catching level built from a row of the level table, as the hunt builds it, with a player and its controls.

#include "LevelFixture.h"

#include "actors/ActorBodyPart.h"
#include "app/DebugVariables.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/Controls.h"
#include "levels/CatchLevel.h"
#include "levels/SpawnPoint.h"
#include "levels/SpawnPositionInfo.h"

#include <functional>

class CatchLevelTest : public LevelTest {
protected:
    void TearDown() override {
        bodies.clear();
        hunt.reset();
        LevelTest::TearDown();
    }

    // The level of that number, its whole build run.
    void buildHunt(int levelNumber) {
        GameState::sharedState()->currentLevelNumber = levelNumber;
        hunt = CatchLevel::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(hunt);
        scene->addChild(hunt.get());
    }

    // An actor of a team whose one body is also its one body part, so that speeds set on it reach the body.
    template <typename T> std::shared_ptr<T> teamActorAt(const engine::Vec2& at, int team) {
        auto actor = actorAt<T>(at);
        auto part = makeNode<ActorBodyPart>();
        part->_owner = actor;
        part->_partBody = actor->_body;
        actor->_bodyParts.push_back(part);
        actor->_team = team;
        actor->_maxSpeed = 50;
        actor->_maxSpeedFactor = 1;
        return actor;
    }

    // The main character at a point, with its controls.
    std::shared_ptr<Player> addPlayer(const engine::Vec2& at) {
        auto player = teamActorAt<Player>(at, 1);
        controls = Controls::create();
        player->associateControls(controls);
        hunt->addPlayer(player, false);
        return player;
    }

    // A zombie of the level at a point.
    std::shared_ptr<Zombie> zombieAt(const engine::Vec2& at) {
        auto zombie = teamActorAt<Zombie>(at, 2);
        hunt->zombieAdded(zombie);
        return zombie;
    }

    // Runs frames until the frame counter has passed n more frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            GameState::sharedState()->advanceOneFrame();
            harness.step();
        }
    }

    std::shared_ptr<CatchLevel> hunt;
    std::shared_ptr<Controls> controls;
};

// A level of a world class whose record a test reshapes right after the lookup, before the build reads it.
template <typename World> class Shaped : public World {
public:
    bool init() override {
        if (!World::init()) return false;
        if (shape) shape(*this->_levelInfo);
        return true;
    }
    static inline std::function<void(LevelInfo&)> shape;
};

class ShapedHunt : public Shaped<CatchLevel> {
public:
    std::string typeName() const override { return "ShapedHunt"; }
};

class ShapedCatchLevelTest : public CatchLevelTest {
protected:
    void TearDown() override {
        ShapedHunt::shape = nullptr;
        CatchLevelTest::TearDown();
    }
    // A level of the theme with the given spawn positions and zombies, borders (-2000, 2000).
    void buildShaped(WorldThemes theme, std::function<void(LevelInfo&)> shape) {
        ShapedHunt::shape = [theme, shape](LevelInfo& info) {
            info.theme = theme;
            info.levelKind = LevelKindGivenZombies;
            info.leftBorder = -2000;
            info.rightBorder = 2000;
            info.spawnPositions.clear();
            info.initialZombieAreas.clear();
            info.initialZombies.clear();
            info.fixedZombies.clear();
            if (shape) shape(info);
        };
        GameState::sharedState()->currentLevelNumber = 2;
        auto level = gn_vantic_allocator<ShapedHunt>::alloc();
        ASSERT_TRUE(level->initWithWorld(&world, middle, &bodies));
        hunt = level;
        scene->addChild(hunt.get());
    }
    // The level goes before the next case of a table builds its own (in the same world).
    void nextCase() {
        bodies.clear();
        hunt->removeFromParent();
        hunt.reset();
        GameState::sharedState()->spawnedZombies.clear();
    }
    static std::shared_ptr<ZombieInfoForGameplay> zombie() {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20));
    }
    static std::shared_ptr<SpawnPositionInfo> place(float x, int type, int capacity = -1) {
        return SpawnPositionInfo::createWithPosition(engine::Vec2(x, 0), SpawnPositionTypes(type), 0, capacity);
    }
    int enabledPoints() const {
        int n = 0;
        for (const auto& point : hunt->_spawnPoints) n += point->_isEnabled ? 1 : 0;
        return n;
    }
};
