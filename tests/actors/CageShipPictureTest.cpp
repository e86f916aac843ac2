// A picture of the cage ship over the player, its hook on the rope and a caught zombie in its cage, physics
// drawn: build/pictures/cage-ship.png.

#include "ShipFixture.h"

#include "actors/HumanoidTemplates.h"
#include "actors/Player.h"
#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

namespace {

using engine::Vec2;
// World (0, 0) sits at picture pixel (640, 100).
constexpr float kOriginX = 640, kOriginY = 100;

bool lit(const engine::Image& image, float x, float y) {
    return litNear(image, static_cast<int>(kOriginX + x), static_cast<int>(kOriginY + y));
}

using CageShipPicture = ShipTest;

TEST_F(CageShipPicture, TheShipHoversOverThePlayerWithAZombieInItsCage) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    view->setPosition(kOriginX, kOriginY);
    layer->addChild(view);
    ground();
    std::shared_ptr<engine::Node> parent(view, [](engine::Node*) {});
    auto s = CageShip::createWithWorld(&world, Vec2(-300, 450), parent, 8, Vec2(-1000, 100), Vec2(1000, 100));
    ASSERT_TRUE(s);
    view->addChild(s.get());
    auto player = humanoid<Player>(ActorTemplateAlienPlayer, 1, Vec2(0, 60));
    player->removeFromParent(false);
    view->addChild(player.get());
    s->updatePlayerToFollow(player);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    frames(240);
    // The winch pulls the hook back up under the ship.
    s->startReelingInHook();
    frames(600);
    EXPECT_TRUE(s->_hookLiftDone);
    EXPECT_NEAR(s->_ropeJoint->GetMaxLength(), s->_ropeStartLength, 1e-4f);
    const Vec2 at = s->position();
    EXPECT_NEAR(at.x, player->position().x, 10);

    // A caught zombie lifted in: its bodies stand on the closed floor, its node rides with the ship.
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(at.x + 10, at.y - 150));
    const b2Vec2 lift = Box2dHelper::toMeters(Vec2(at.x + 10, at.y - 150));
    zombie->_body->SetTransform(lift, 0);
    zombie->_torsoBody->SetTransform(lift + b2Vec2(0, 0.5f), 0);
    s->closeFloor();
    EXPECT_TRUE(s->isActorInsideCage(zombie));
    zombie->removeFromParent(false);
    s->addActorToCage(zombie);
    EXPECT_EQ(zombie->parent(), s.get());
    harness.step();

    ASSERT_TRUE(harness.renderPNG(picturePath("cage-ship")));
    const engine::Image image = engine::renderPicture();
    const Vec2 hook = Box2dHelper::toPixels(s->_hook->_body->GetPosition());
    EXPECT_LT((hook - at).length(), 70);                    // the hook, right below the ship
    EXPECT_TRUE(lit(image, hook.x, hook.y));
    EXPECT_TRUE(lit(image, at.x - 73, at.y - 100));          // the cage's left wall
    EXPECT_TRUE(lit(image, at.x + 10, at.y - 150));          // the zombie in the cage
    EXPECT_TRUE(lit(image, player->position().x, 60));       // the player below
    EXPECT_FALSE(lit(image, at.x - 600, at.y + 100));        // open sky
    world.SetDebugDraw(nullptr);
}

} // namespace
