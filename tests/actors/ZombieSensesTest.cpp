#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "app/GameState.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/CustomObstacle.h"

namespace {

// The zombie's eyes are 42 px above its position, the player's 30 px above its own.
constexpr float kZombieEyes = 42;

} // namespace

class ZombieSenses : public ZombieTest {
protected:
    // A zombie at x = 0 looking at a player whose eyes sit `distance` px from the zombie's eyes, straight across.
    std::shared_ptr<Zombie> lookAcross(float distance) {
        auto z = zombie(0);
        player(distance);
        z->_enemyPosition = engine::Vec2(distance, z->position().y + kZombieEyes - _player->_eyeHeight);
        GameState::sharedState()->frameNumber += 1;
        return z;
    }
};

TEST_F(ZombieSenses, SightReachesUpTo600Pixels) {
    struct Case {
        float distance;
        bool seen;
    };
    const Case cases[] = {{100, true}, {599, true}, {600, false}, {700, false}};
    for (const Case& c : cases) EXPECT_EQ(lookAcross(c.distance)->checkVisibilityForNearestEnemy(), c.seen) << c.distance;
}

// The hunter as the hunt builds it is looked for 5 px below its position: a wall that hides the line to its position
// leaves the line to that sight point free.
TEST_F(ZombieSenses, ZombiesLookForTheHunterAtItsSightPoint) {
    auto z = zombie(0);
    const float eyes = z->position().y + kZombieEyes;
    auto hunter = Player::createWithWorld(&world, engine::Vec2(300, eyes + 5), 1, ActorTemplateAlienPlayer,
                                          ActorSubTypeNone);
    ASSERT_TRUE(hunter);
    EXPECT_FLOAT_EQ(hunter->_eyeHeight, -5);
    z->_nearestEnemy = hunter;
    z->_enemyPosition = hunter->position();
    // Its lower edge 3 px above the zombie's eyes, between x 200 and 250.
    wall(engine::Vec2(225, eyes + 14), 25, 11);
    GameState::sharedState()->frameNumber += 1;
    EXPECT_TRUE(z->checkVisibilityForNearestEnemy());
    hunter->_eyeHeight = 0;
    GameState::sharedState()->frameNumber += 1;
    EXPECT_FALSE(z->checkVisibilityForNearestEnemy());
}

TEST_F(ZombieSenses, OneRayAFrame) {
    auto z = lookAcross(300);
    EXPECT_TRUE(z->checkVisibilityForNearestEnemy());
    // A wall between them: the same frame keeps the first answer, the next frame sees the wall.
    wall(engine::Vec2(150, 60), 10, 60);
    EXPECT_TRUE(z->checkVisibilityForNearestEnemy());
    GameState::sharedState()->frameNumber += 1;
    EXPECT_FALSE(z->checkVisibilityForNearestEnemy());
    EXPECT_FALSE(z->_enemyVisibleCached);
}

TEST_F(ZombieSenses, OnlyGroundObstaclesAndBreakablesHideThePlayer) {
    auto z = lookAcross(400);
    const float eyes = z->position().y + kZombieEyes;
    // Another zombie, a bait and a body of nobody stand in the line: the player is seen through them.
    zombie(200);
    auto bait = Bait::createWithWorld(&world, engine::Vec2(120, eyes), true, EquipmentIdBait, 1, false, 0);
    b2Body* loose = body(Box2dHelper::toMeters(engine::Vec2(300, eyes)));
    box(loose, 0.5f, 0.5f, CollisionFilters::levelGround);
    EXPECT_TRUE(z->checkVisibilityForNearestEnemy());

    auto obstacle = testing_support::makeNode<CustomObstacle>();
    auto breakable = testing_support::makeNode<BreakableSpawnObject>();
    for (int blocker = 0; blocker < 2; ++blocker) {
        b2Body* b = blocker == 0 ? body(obstacle, Box2dHelper::toMeters(engine::Vec2(250, eyes)), b2_staticBody)
                                 : body(breakable, Box2dHelper::toMeters(engine::Vec2(250, eyes)), b2_staticBody);
        box(b, 0.3f, 0.3f, CollisionFilters::levelGround);
        GameState::sharedState()->frameNumber += 1;
        EXPECT_FALSE(z->checkVisibilityForNearestEnemy()) << blocker;
        world.DestroyBody(b);
    }
}

TEST_F(ZombieSenses, NoSightWithoutEnemyOrWhileRising) {
    auto z = zombie(0);
    EXPECT_FALSE(z->checkVisibilityForNearestEnemy()) << "nobody to see";
    player(100);
    z->_isRisingFromGround = true;
    GameState::sharedState()->frameNumber += 1;
    EXPECT_FALSE(z->checkVisibilityForNearestEnemy());
}

TEST_F(ZombieSenses, RayWithoutLengthIsAFreeLine) {
    auto z = zombie(0);
    EXPECT_TRUE(z->sendRayCastToPosition(engine::Vec2(z->position().x, z->position().y + kZombieEyes)));
}

TEST_F(ZombieSenses, NoiseIsHeardOnlyByCalmZombiesThatSeeThePlayer) {
    struct Case {
        bool panicking;
        bool wallBetween;
        bool heard;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        auto z = lookAcross(300);
        b2Body* w = c.wallBetween ? wall(engine::Vec2(150, 60), 10, 60) : nullptr;
        if (c.panicking) z->_fearState = Zombie::kFearPanicking;
        z->noiseHeardFromPosition(engine::Vec2(-50, 0));
        EXPECT_EQ(z->_heardNoise, c.heard) << c.panicking << c.wallBetween;
        if (w) world.DestroyBody(w);
    }
}
