/*
 * Checks how a CatchLevel treats its zombies: the lists a new one receives, the order to run away,
 * and the choice of the nearest one the player can shoot. The fixture sets up a level on the
 * shared physics world with a player at (0, 20), and the tests add zombies through zombieAt, so
 * that each passes through zombieAdded. The aiming tests change a zombie's state and update the
 * level again, since the choice is made anew on each update. The last test follows that choice
 * from baseUpdate through the player's auto-aim angle to the angle of the weapon in hand.
 */
#include "tests/levels/LevelFixture.h"

#include "levels/CatchLevel.h"
#include "levels/LevelActionArea.h"
#include "levels/SpawnPoint.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "weapons/Trap.h"

class CatchLevelZombies : public LevelTest {
protected:
    // The qualified call to Level::initWithWorld skips any override in CatchLevel, so the level
    // info and borders are set by hand here, before configureLevelWithWorld runs.
    void SetUp() override {
        LevelTest::SetUp();
        catchLevel = gn_vantic_allocator<CatchLevel>::alloc();
        ASSERT_TRUE(catchLevel->Level::initWithWorld(&world, middle, &bodies));
        catchLevel->_levelInfo = LevelInfo::create();
        catchLevel->_leftBottomBorder = engine::Vec2(-2000, -300);
        catchLevel->_rightTopBorder = engine::Vec2(2000, 600);
        catchLevel->configureLevelWithWorld(&world, middle);
        scene->addChild(catchLevel.get());
        player = makeNode<Player>();
        player->setPosition(0, 20);
        catchLevel->_mainCharacter = player;
    }
    void TearDown() override {
        bodies.clear();
        catchLevel.reset();
        LevelTest::TearDown();
    }
    // The default y is the player's own height, so x alone gives the distance and the side.
    std::shared_ptr<Zombie> zombieAt(float x, float y = 20) {
        auto z = actorAt<Zombie>(engine::Vec2(x, y));
        catchLevel->zombieAdded(z);
        return z;
    }
    // A block of the level's ground standing between x0 and x1 (px), 60 px high.
    void block(float x0, float x1) {
        // Box2D takes metres at 32 px each: block(120, 130) runs from 3.75 to 4.0625 m and stands
        // 1.875 m high. With x0 below x1 the corners go counter-clockwise.
        b2Vec2 verts[4] = {{x0 / 32, 0}, {x1 / 32, 0}, {x1 / 32, 60.0f / 32}, {x0 / 32, 60.0f / 32}};
        catchLevel->createGroundShapeWithVerts(verts, 4, LevelMaterialTypes(0));
    }

    std::shared_ptr<CatchLevel> catchLevel;
    std::shared_ptr<Player> player;
};

TEST_F(CatchLevelZombies, NewZombieGetsItsOwnCopiesOfTheLists) {
    catchLevel->_traps = {Trap::create()};
    catchLevel->_zombieEscapePlaces = {ZombieEscapePlaceInfo::createWithType(1, engine::Vec2(-900, 0))};
    catchLevel->_roofEscapePlaces = {ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(300, 200))};
    catchLevel->_roofAreas = {ActionAreaRoofArea::create()};
    catchLevel->_spawnPoints = {SpawnPoint::create()};
    auto z = zombieAt(100);
    EXPECT_EQ(catchLevel->_zombies.back(), z);
    EXPECT_EQ(catchLevel->_actors.back(), z);
    EXPECT_EQ(z->_trapsInLevel, catchLevel->_traps);
    EXPECT_EQ(z->_escapePlaces, catchLevel->_zombieEscapePlaces);
    EXPECT_EQ(z->_secondEscapePlaces, catchLevel->_roofEscapePlaces);
    EXPECT_EQ(z->_roofAreas, catchLevel->_roofAreas);
    EXPECT_EQ(z->_hidingSpawnPoints, catchLevel->_spawnPoints);
    catchLevel->_traps.clear();
    EXPECT_EQ(z->_trapsInLevel.size(), 1u) << "a copy, not the level's list";
}

TEST_F(CatchLevelZombies, AllZombiesRunAwayOnce) {
    auto a = zombieAt(100), b = zombieAt(300);
    catchLevel->makeAllZombieRunAway();
    EXPECT_TRUE(catchLevel->_allZombiesRunningAway);
    EXPECT_TRUE(a->_runAwayWhenPossible && b->_runAwayWhenPossible);
    // Clearing one flag by hand exposes a repeat: a second pass over the zombies would set it
    // again.
    a->_runAwayWhenPossible = false;
    catchLevel->makeAllZombieRunAway();
    EXPECT_FALSE(a->_runAwayWhenPossible) << "the second call does nothing";
}

TEST_F(CatchLevelZombies, ClosestShootableZombieIsAheadInReachAndInTheOpen) {
    // The one up on a ledge at (400, 300) is seen over the block that hides the near one.
    auto behind = zombieAt(-100), hidden = zombieAt(150), harpooned = zombieAt(200), open = zombieAt(400, 300),
         far = zombieAt(530), frozen = zombieAt(380, 300);
    // At 200 and 380 px these two are nearer than the open one at 400, so distance alone would
    // pick them; their state must rule them out.
    harpooned->_isHarpooned = true;
    frozen->_isFrozen = frozen->_isImmobilized = true;
    block(120, 130);
    catchLevel->updateClosestZombiePlayerCanShoot();
    // The value is 520 although the chosen zombie stands 400 px away: it holds the reach, not the
    // distance of the choice.
    EXPECT_FLOAT_EQ(catchLevel->_closestShootableZombieDistance, 520);
    EXPECT_EQ(catchLevel->_closestShootableZombie, open);
    open->_bodyHeight = 70;
    catchLevel->updateClosestZombiePlayerCanShoot();
    EXPECT_EQ(player->_aimTargetPosition, engine::Vec2(400, 300));
    EXPECT_FLOAT_EQ(player->_aimTargetHeight, 70);
    open->_isDead = true;
    catchLevel->updateClosestZombiePlayerCanShoot();
    EXPECT_FALSE(catchLevel->_closestShootableZombie) << "530 px is out of reach";
    EXPECT_EQ(player->_aimTargetPosition, engine::Vec2(-10000, -10000));
    // Turning round puts the zombie at -100 ahead of the player.
    player->_facingRight = false;
    catchLevel->updateClosestZombiePlayerCanShoot();
    EXPECT_EQ(catchLevel->_closestShootableZombie, behind);
}

namespace {

// The level's per-frame aim is what the player's auto-aiming weapon shoots along.
TEST_F(CatchLevelZombies, TheAimAtTheClosestShootableZombieSteersTheAutoAimingNetGun) {
    catchLevel->_players = {player};
    catchLevel->baseUpdate(0);
    EXPECT_FLOAT_EQ(player->_autoAimAngle, -1) << "no zombie";

    auto zombie = zombieAt(300, 20);
    zombie->_bodyHeight = 40;
    player->addWeaponWithId(EquipmentIdNetGun, 3);
    ASSERT_TRUE(player->switchToWeapon(EquipmentIdNetGun));
    catchLevel->baseUpdate(0);
    ASSERT_EQ(catchLevel->_closestShootableZombie, zombie);
    // The compensation grows linearly from zero at the weapon's start distance to its full amount
    // at the level's reach.
    const float start = player->distanceCompensationStartDistanceFromWeapon();
    const float compensation = 300 > start ? player->distanceCompensationAmountFromWeapon() * (300 - start) /
                                                 (catchLevel->_closestShootableZombieDistance - start)
                                           : 0;
    // The aim goes to 0.7 of the body height, 28 px up for a height of 40. Without compensation
    // that is atan2(28, 300), about 5.3 degrees.
    const float expected = std::atan2(0.7f * 40 + compensation, 300.0f) * 57.29578f;
    EXPECT_NEAR(player->_autoAimAngle, expected, 1e-3);

    player->_tickEnabled = true;
    player->playerTick(1 / 60.0f);
    EXPECT_NEAR(player->_aimAngle, expected, 1e-3) << "the net gun aims itself";

    zombie->_isHarpooned = true;
    catchLevel->baseUpdate(0);
    EXPECT_FLOAT_EQ(player->_autoAimAngle, -1) << "no shootable zombie";
}

} // namespace
