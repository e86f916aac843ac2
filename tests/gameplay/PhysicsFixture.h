/*
 * Runs contacts in a small physics world and records what the game's contact listener makes of
 * them. SetUp attaches the listener to the world, gives it a level and puts a recording front
 * layer in the shared slot. A test then adds ground, actors and projectiles and calls step, which
 * advances the world and afterwards runs the removals the contacts queued. Results are read from
 * the bodies and from the vectors and counters the recording classes fill. Most of their overrides
 * swallow the call, so the real effect or reaction does not follow.
 */
#pragma once

// A small real world for physics tests: the hunt's world with the game's contact listener, a level, and
// recording stand-ins of the front layer, zombies and the player.

#include "actors/ActorBodyPart.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/testkit/Harness.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "gameplay/ContactListener.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"
#include "tests/support/FreshTest.h"
#include "tests/support/PhysicsWorld.h"
#include "tests/support/SoundsPlayed.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records the effects asked of the front layer.
class RecordingFrontGraphicsHolder : public FrontGraphicsHolder {
public:
    // Replaces the shared holder, so game code that asks for the front layer reaches this
    // recorder; a new one per test starts with empty lists.
    static std::shared_ptr<RecordingFrontGraphicsHolder> install() {
        auto holder = gn_vantic_allocator<RecordingFrontGraphicsHolder>::alloc();
        holder->init();
        _sharedHolder = holder;
        ResetRegistry::addHolder("FrontGraphicsHolder", _sharedHolder);
        return holder;
    }
    void bulletHit(int, const std::shared_ptr<Bullet>&, const engine::Vec2& position, float,
                   const std::shared_ptr<Actor>&) override {
        effects.push_back("hit");
        // Filled for "hit" alone, so an index here counts hits and does not match an index into
        // effects.
        hitPositions.push_back(position);
    }
    void addSparklesAtPosition(const engine::Vec2&, float) override { effects.push_back("sparkles"); }
    void addWoodSplintersAtPosition(const engine::Vec2&, float) override { effects.push_back("splinters"); }
    void addSurfboardHitAnimationToPoint(const engine::Vec2&) override { effects.push_back("surfboard"); }

    std::vector<std::string> effects;
    std::vector<engine::Vec2> hitPositions;
};

// Records the hits a zombie is told about.
class RecordingZombie : public Zombie {
public:
    void weaponHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>&, int mode) override {
        weaponHits.push_back(mode);
        weaponHitPositions.push_back(position);
    }
    void bulletHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>&) override { ++bulletHits; }
    void wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet) override {
        // Unlike the other overrides this one forwards, so the real armour handling still runs
        // after the count.
        ++armourHits;
        Zombie::wasHitOnArmorWithBullet(bullet);
    }
    void showJumpingAnimation() override { ++jumpAnimations; }

    std::vector<int> weaponHits;
    std::vector<engine::Vec2> weaponHitPositions;
    int bulletHits = 0;
    int armourHits = 0;
    int jumpAnimations = 0;
};

class RecordingPlayer : public Player {
public:
    void showJumpingAnimation() override { ++jumpAnimations; }
    int jumpAnimations = 0;
};

using testing_support::makeNode;

class PhysicsTest : public testing_support::FreshTest, protected testing_support::PhysicsWorld {
protected:
    void SetUp() override {
        world.SetContactListener(&listener);
        level = makeNode<Level>();
        listener.level = level;
        front = RecordingFrontGraphicsHolder::install();
    }
    // The listener is a member here and dies before the base classes that hold the world, so it is
    // detached while both still exist.
    void TearDown() override { world.SetContactListener(nullptr); }

    // Static ground of the material whose top is at y = 0 m, 20 m wide.
    b2Body* ground(LevelMaterialTypes material = LevelMaterialGround, float top = 0) {
        auto data = LevelFixtureData::createWithMaterialType(material);
        // The fixture gets only a raw pointer to the material; as a child of the level the data
        // outlives this function.
        level->addChild(data);
        return PhysicsWorld::ground(level, 10, top, data.get());
    }

    // As the hunt steps: the world, then what the contacts asked for.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            PhysicsWorld::step();
            // Box2D locks its world during contact callbacks, so bodies can be destroyed only once
            // the step has returned.
            listener.runRemovalsAfterStep();
        }
    }

    static int soundsPlayed(const std::string& file) { return testing_support::soundsPlayed(file); }

    engine::Harness harness;
    // Base classes are built before members, so the body table already exists when the listener
    // takes it.
    ContactListener listener{bodies};
    std::shared_ptr<Level> level;
    std::shared_ptr<RecordingFrontGraphicsHolder> front;
};
