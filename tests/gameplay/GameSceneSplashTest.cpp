// What crosses the lagoon's water line splashes by its body velocity as the hunt hands it on: metres per second,
// turned into the pixels per step the splash is measured in (32 px a metre, 60 steps a second).

#include "HuntFixture.h"

#include "actors/Bait.h"
#include "app/FPSManager.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/audio/Audio.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/Catch_lagoon.h"
#include "tests/support/SoundsPlayed.h"
#include "weapons/Bullet.h"
#include "weapons/Trap.h"

namespace {

using HuntSplash = HuntTest;

enum class Kind { Actor, Bait, Trap, Harpoon, Dart };

// Placed where it is given, not thrown.
constexpr float kNoThrow = -1;

const char* const kSplashSounds[] = {"water_splash_01.aifc", "water_splash_02.aifc", "water_splash_03.aifc",
                                     "water_splash_04.aifc"};

TEST_F(HuntSplash, ACrossingSplashesByItsBodyVelocityInPixelsPerStep) {
    const struct Case {
        Kind kind;
        b2Vec2 velocity;   // m/s, as the body had it at the crossing
        const char* sound; // null: no splash
    } cases[] = {
        // 1.5 px per step down, or 4 across, is needed: 2.8125 and 7.5 m/s.
        {Kind::Actor, {0, -2}, nullptr},
        {Kind::Actor, {5, -1}, nullptr},
        {Kind::Actor, {8, -1}, "water_splash_02.aifc"},
        // Faster than 15 px per step down (28.125 m/s) is the loud sound.
        {Kind::Actor, {0, -20}, "water_splash_02.aifc"},
        {Kind::Actor, {0, -30}, "water_splash_03.aifc"},
        {Kind::Bait, {0, -2}, nullptr},
        {Kind::Bait, {0, -20}, "water_splash_02.aifc"},
        {Kind::Bait, {0, -30}, "water_splash_04.aifc"},
        {Kind::Trap, {0, -2.5f}, nullptr},
        {Kind::Trap, {0, -20}, "water_splash_02.aifc"},
        {Kind::Trap, {0, 3}, "water_splash_02.aifc"}, // leaving upwards
        {Kind::Harpoon, {0, -20}, "water_splash_02.aifc"},
        {Kind::Harpoon, {0, -30}, "water_splash_04.aifc"},
        {Kind::Dart, {0, -2}, nullptr},
        {Kind::Dart, {0, -10}, "water_splash_01.aifc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at (" << c.velocity.x << ", " << c.velocity.y
                                        << ") m/s");
        ASSERT_TRUE(startHunt(LevelNumberLagoonFirst));
        ASSERT_NEAR(FPSManager::sharedManager()->FPSRatio(), 1, 1e-3);
        ASSERT_TRUE(dynamic_cast<Catch_lagoon*>(&level()));
        // In the first water area, in view of the camera at the start, 100 px under the surface.
        const engine::Vec2 at(-2150, level()._waterLevelY - 100);
        std::shared_ptr<Zombie> zombie;
        std::shared_ptr<Bait> bait;
        std::shared_ptr<Trap> trap;
        std::shared_ptr<Bullet> bullet;
        switch (c.kind) {
        case Kind::Actor:
            zombie =
                scene->addZombieWithCoords(at, ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
            ASSERT_TRUE(zombie);
            break;
        case Kind::Bait:
            level().spawnEquipmentToGameWidthId(EquipmentIdBait, at, true, kNoThrow, kNoThrow);
            ASSERT_FALSE(level()._baits.empty());
            bait = level()._baits.back();
            break;
        case Kind::Trap:
            level().spawnEquipmentToGameWidthId(EquipmentIdTrap, at, true, kNoThrow, kNoThrow);
            ASSERT_FALSE(level()._traps.empty());
            trap = level()._traps.back();
            break;
        case Kind::Harpoon:
        case Kind::Dart: {
            const int weapon = c.kind == Kind::Harpoon ? EquipmentIdHarpoon1 : EquipmentIdTranquilizer;
            bullet = scene->_middleGraphicsHolder->shootBulletType(weapon, 1, at, 0, scene->_player, scene->_world,
                                                                   false, 0);
            ASSERT_TRUE(bullet);
            break;
        }
        }
        // Its first frames find it under water, which makes no splash.
        harness.stepFrames(2);
        engine::Audio::reset();

        // What its own step leaves when it crosses the line.
        if (zombie) zombie->_crossedWaterLine = true, zombie->_waterCrossingVelocity = c.velocity;
        if (bait) bait->_splashPending = true, bait->_crossingVelocity = c.velocity;
        if (trap) trap->_splashPending = true, trap->_crossingVelocity = c.velocity;
        if (bullet) bullet->_splashRequested = true, bullet->_crossingVelocity = c.velocity;
        harness.stepFrames(2);

        for (const char* sound : kSplashSounds)
            EXPECT_EQ(testing_support::soundsPlayed(sound), c.sound && std::string(c.sound) == sound ? 1 : 0) << sound;
    }
}

} // namespace
