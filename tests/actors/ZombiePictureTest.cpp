// A small hunt scene with physics drawn: a player, a bait, a spawn hole and two zombies. The near zombie sees the
// player (its sight line drawn), panics, runs to the hole and sinks into it; the far one, out of sight range, walks
// to the bait and eats. Pictures: build/pictures/zombie-sees.png, zombie-flees.png and
// zombie-hides.png.

#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "app/DebugVariables.h"
#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "levels/SpawnPoint.h"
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

    PhysicsView* view = nullptr;
    PhysicsDebugDraw draw;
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
