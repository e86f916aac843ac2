// A picture of a test world, physics drawn: the alien hunter aiming up to the right, its harpoon flying on its rope,
// and a zombie fallen as a ragdoll: build/pictures/humanoid-rig.png.

#include "GunsFixture.h"
#include "LimbSprites.h"

#include "actors/HumanoidTemplates.h"
#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

#include <cmath>

namespace {

// World (0, 0) sits at picture pixel (640, 120).
constexpr float kOriginX = 640, kOriginY = 120;

bool lit(const engine::Image& image, float x, float y) {
    return litNear(image, static_cast<int>(kOriginX + x), static_cast<int>(kOriginY + y));
}

using HumanoidRigPicture = GunsTest;

TEST_F(HumanoidRigPicture, AHunterAimsAndAZombieLiesAsARagdoll) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    view->setPosition(kOriginX, kOriginY);
    middle->addChild(view);
    ground();

    // The hunter stands on the ground and aims 30 degrees up.
    const auto g = humanoidTemplateGeometry(ActorTemplateAlienPlayer, 0);
    auto hunter = armed(EquipmentIdHarpoon1, ActorTemplateAlienPlayer,
                        engine::Vec2(-250, -(g.footCenterY - g.halfWidth - 1)));
    hunter->updateGravityScale(1);
    hunter->removeFromParent(false);
    view->addChild(hunter.get());
    hunter->_frontUpperArmRestPosition = engine::Vec2(2, 30);
    for (int i = 0; i < 10; ++i) hunter->gunAngleAndPositionWithAimingAngle(30);
    EXPECT_TRUE(hunter->_isAiming);
    EXPECT_FLOAT_EQ(hunter->_weaponTargetRotation, 330);

    // A zombie dressed in limbs, struck down.
    auto zombie = humanoid(ActorTemplates(12), 2, engine::Vec2(250, 60));
    zombie->removeFromParent(false);
    view->addChild(zombie.get());
    dressInLimbs(*zombie, 1.1f);
    zombie->_lastHitFromRight = false;
    zombie->actorDied();
    zombie->switchBodyToRagdollAndApplyRecentBulletForces();
    // Knocked over backwards.
    zombie->_body->ApplyLinearImpulseToCenter(b2Vec2(3, 1), true);
    zombie->_body->ApplyAngularImpulse(-2, true);

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    frames(100);
    hunter->gunOrTurretFired(EquipmentIdHarpoon1);
    ASSERT_EQ(bullets().size(), 1u);
    frames(12);
    harness.step();

    ASSERT_TRUE(harness.renderPNG(picturePath("humanoid-rig")));
    const engine::Image image = engine::renderPicture();
    // The harpoon rose up and to the right of the hunter.
    const engine::Vec2 harpoon = Box2dHelper::toPixels(bullets()[0]->_body->GetPosition());
    EXPECT_GT(harpoon.x, hunter->position().x + 100);
    EXPECT_GT(harpoon.y, hunter->position().y + 40);
    EXPECT_TRUE(lit(image, harpoon.x, harpoon.y));
    // The ragdoll lies low on the ground, its head no higher than its torso's length above it.
    const engine::Vec2 head = Box2dHelper::toPixels(zombie->_ragdollBody1->GetPosition());
    EXPECT_LT(head.y, 70);
    EXPECT_TRUE(lit(image, head.x, head.y));
    EXPECT_TRUE(lit(image, hunter->position().x, hunter->position().y)); // the hunter
    EXPECT_FALSE(lit(image, 0, 400));                                     // open sky
    world.SetDebugDraw(nullptr);
}

} // namespace
