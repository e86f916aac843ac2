// A small hunt scene with physics drawn: a player, a bait, a spawn hole and two zombies. The near zombie sees the
// player (its sight line drawn), panics, runs to the hole and sinks into it; the far one, out of sight range, walks
// to the bait and eats. Pictures: build/pictures/zombie-sees.png, zombie-flees.png and
// zombie-hides.png. Two more show a swimmer on its planned path (zombie-swims.png) and a glider from its take-off to
// its landing (zombie-glides.png, zombie-glider-lands.png), the paths drawn as lines.

#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "app/DebugVariables.h"
#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "app/DataNode.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

namespace {

// Level (0, 0) sits at picture pixel (500, 150).
constexpr float kOriginX = 500, kOriginY = 150;

class ZombiePicture : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        view = new PhysicsView(&world);
        view->init();
        view->autorelease();
        view->setPosition(kOriginX, kOriginY);
        layer->addChild(view);
        view->addChild(front.get(), 5);
        draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
        world.SetDebugDraw(&draw);
    }
    void TearDown() override {
        world.SetDebugDraw(nullptr);
        pathWorld.SetDebugDraw(nullptr);
        ZombieTest::TearDown();
    }
    // Moves an actor of the fixture into the drawn layer, keeping its level position.
    void intoView(engine::Node* node) {
        node->retain();
        node->removeFromParent(false);
        view->addChild(node);
        node->release();
    }
    void picture(const char* name) {
        harness.step();
        ASSERT_TRUE(harness.renderPNG(picturePath(name)));
    }

    // A line drawn over the level: an edge of a world of its own, so that nothing in the hunt meets it.
    void line(const engine::Vec2& from, const engine::Vec2& to) {
        if (!pathView) {
            pathView = new PhysicsView(&pathWorld);
            pathView->init();
            pathView->autorelease();
            pathView->setPosition(view->position());
            layer->addChild(pathView, 6);
            pathWorld.SetDebugDraw(&draw);
        }
        b2BodyDef def;
        b2Body* body = pathWorld.CreateBody(&def);
        b2EdgeShape edge;
        edge.SetTwoSided(Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
        body->CreateFixture(&edge, 0);
        b2CircleShape end;
        end.m_p = Box2dHelper::toMeters(to);
        end.m_radius = 0.1f;
        body->CreateFixture(&end, 0);
    }
    // The path ahead: the current segment and the planned ones.
    void drawPath(const Zombie& z) {
        line(z._flightPath.start, z._flightPath.end);
        for (const auto& s : z._swimPathSegments) line(s->points[0], s->points[3]);
    }

    PhysicsView* view = nullptr;
    PhysicsDebugDraw draw;
    b2World pathWorld{b2Vec2(0, 0)};
    PhysicsView* pathView = nullptr;
};

} // namespace

TEST_F(ZombiePicture, ZombiesSeeFleeAndHide) {
    DebugVariables::sharedVariables()->debugDrawRayCasts = true;
    player(-300);
    auto seer = zombie(0);
    auto blind = zombie(360);
    for (engine::Node* n : {static_cast<engine::Node*>(_player.get()), static_cast<engine::Node*>(seer.get()),
                            static_cast<engine::Node*>(blind.get())}) {
        intoView(n);
    }
    auto hole = SpawnPoint::createWithPosition(engine::Vec2(440, 0), GroundSpawnHole, false);
    seer->_hidingSpawnPoints = {hole};
    auto bait = Bait::createWithWorld(&world, engine::Vec2(560, 8), true, EquipmentIdBait, 1, false, 0);
    view->addChild(bait.get());
    blind->updateBaitOnGound(bait);
    blind->decideWhatToDoNext();
    seer->_hideGraceSeconds = blind->_hideGraceSeconds = 1000;
    seer->_movingTarget = seer->position();
    seer->_idling = true;
    seer->_idleFrames = 1000;

    // The lowest difficulty always answers a full awareness meter by hiding.
    seer->_zombieInfo->difficultyLevel = ZombieDifficyltyLevel(1);
    int sight = 0;
    while (seer->_fearState != Zombie::kFearPanicking && sight++ < 300) frames(1);
    frames(1);
    EXPECT_EQ(seer->_fearState, Zombie::kFearPanicking) << "it saw the player";
    EXPECT_EQ(blind->_fearState, 0) << "too far to see the player";
    EXPECT_EQ(seer->_movingTargetType, Zombie::MovingTargetSpawnPoint);
    EXPECT_EQ(seer->_spawnPoint, hole);
    picture("zombie-sees");

    frames(60);
    EXPECT_GT(seer->position().x, 100) << "running for the hole";
    picture("zombie-flees");

    int frame = 0;
    while (!seer->_hasDecayed && frame++ < 600) frames(1);
    EXPECT_TRUE(seer->_hasDecayed) << "gone into the hole";
    EXPECT_EQ(hole->_zombieInfo, seer->_zombieInfo) << "the hole keeps the zombie for later";
    EXPECT_TRUE(blind->_eatingBait);
    EXPECT_NEAR(blind->position().x, 550, 25);
    // The hunt takes a zombie that has gone out of the world.
    seer->removeFromParent();
    world.DestroyBody(seer->_torsoBody);
    world.DestroyBody(seer->_body);
    seer->_torsoBody = seer->_body = nullptr;
    picture("zombie-hides");

    const engine::Image image = engine::renderPicture();
    EXPECT_TRUE(litNear(image, int(kOriginX + 100), int(kOriginY - 10))) << "the ground";
    EXPECT_TRUE(litNear(image, int(kOriginX + blind->position().x), int(kOriginY + blind->position().y)));
}

TEST_F(ZombiePicture, ASwimmerFollowsItsPlannedPath) {
    GameState::sharedState()->currentLevelNumber = kWaterLevel;
    view->setPosition(150, 60);
    DebugVariables::sharedVariables()->debugZombiesIgnorePlayer = true;
    player(-3000);
    auto z = zombie(0);
    intoView(z.get());
    z->teleportToPosition(engine::Vec2(0, 260));
    z->updateMovingDirectionInstantlyToRight(true);
    z->_levelInfo->rightBorder = 900;
    z->_idling = false;
    z->_hideGraceSeconds = 1000;
    z->_fearState = Zombie::kFearPanicking;
    z->_movingTarget = engine::Vec2(5000, 260);
    z->_movingTargetType = Zombie::MovingTargetEscapePlace;
    z->_hasLaughed = true;
    z->_evadeJumpDelay = 100000;
    // A rock on the bottom and the water line.
    wall(engine::Vec2(450, 60), 60, 60);
    line(engine::Vec2(-150, kWaterLine), engine::Vec2(1130, kWaterLine));
    frames(2);
    ASSERT_TRUE(z->_isSwimming);
    drawPath(*z);
    frames(90);
    picture("zombie-swims");
    EXPECT_GT(z->position().x, 100);
    EXPECT_LT(z->position().y, kWaterLine);
}

TEST_F(ZombiePicture, AGliderTakesOffAndLands) {
    view->setPosition(200, 60);
    player(-3000);
    auto z = zombie(0);
    intoView(z.get());
    z->_idling = false;
    z->_hideGraceSeconds = 1000;
    z->_fearState = Zombie::kFearPanicking;
    z->_movingTarget = engine::Vec2(3000, 0);
    z->_movingTargetType = Zombie::MovingTargetEscapePlace;
    z->_hasLaughed = true;
    z->_evadeJumpDelay = 100000;
    z->_secondEscapePlaces = {ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(800, 160), true)};
    // The glider leaves a roof: a block it stands on, with the ground below.
    wall(engine::Vec2(-100, 100), 140, 100);
    z->teleportToPosition(engine::Vec2(20, 200 + standY(z->_actorTemplate)));
    frames(10);
    z->checkSuitableLandingArea();
    ASSERT_TRUE(z->_isGliding);
    drawPath(*z);
    frames(30);
    picture("zombie-glides");
    int frame = 0;
    while (z->_isGliding && frame++ < 600) {
        frames(1);
        if (z->_isGliding && z->position().y < standY(z->_actorTemplate) + 2) z->resetGroundLiftoffTimer();
    }
    EXPECT_FALSE(z->_isGliding);
    picture("zombie-glider-lands");
    EXPECT_GT(z->position().x, 60) << "it came down beyond the roof";
}
