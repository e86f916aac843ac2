// A frame of a hunt full of effects in its three layers, for a person to look at:
// build/pictures/render-layers.png.
#include "tests/hud/LayersFixture.h"

#include "actors/Actor.h"
#include "actors/ActorTemplates.h"
#include "app/AppDelegate.h"
#include "content/EquipmentIds.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/ShapeNode.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/MaskedActorContainer.h"
#include "levels/Level.h"
#include "levels/LevelMaterialTypes.h"
#include "tests/support/Pictures.h"

using RenderLayersPicture = LayersTest;

TEST_F(RenderLayersPicture, AFrameFullOfEffectsShowsThemWhereTheyWereAsked) {
    auto level = testing_support::makeNode<Level>();
    PhysicsWorld::ground(level, 40, 2); // top at 64 points

    // The level: ground and a swamp whose wader is cut off at its surface.
    auto ground = GNUtils::createSprite("ground_strip.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    ground->setScale(16, 1);
    levelNode->addChild(ground);
    auto swamp = MaskedActorContainer::createWithYOffset(64);
    levelNode->addChild(swamp, 5);
    auto wader = GNUtils::createSprite("swamp_zombie.png", engine::Vec2(820, 60), 1.5f);
    swamp->addChild(wader);
    swamp->updateCameraPositionY(0, 1);
    front->addSwampAreaWithRect(engine::Rect(760, 0, 140, 64));
    front->configureLevelFrontGraphicsBatchNodeWithFileName("front.png");

    // The middle layer: a zombie and the player with a harpoon on its rope.
    auto zombie = testing_support::makeNode<Actor>();
    zombie->setPosition(300, 130);
    middle->addBatchNodeItem(zombie, 4);
    auto body = GNUtils::createSprite("zombie_body.png");
    zombie->addChild(body);
    auto player = GNUtils::createSprite("player.png", engine::Vec2(120, 110));
    middle->addBatchNodeItem(player, 5);

    // The front layer's effects.
    front->addZombieHitAnimation(EquipmentIdHarpoon1, engine::Vec2(310, 160), 0, zombie, true);
    front->shootBulletType(EquipmentIdHarpoon1, engine::Vec2(150, 120), 0.3f, 2);
    front->addExplosionGraphicsWithPosition(engine::Vec2(560, 180));
    front->addSparklesAtPosition(engine::Vec2(460, 70), 1.2f);
    front->addWoodSplintersAtPosition(engine::Vec2(400, 70), 2);
    front->addGroundSplashAtPosition(engine::Vec2(660, 70), 1.5f, true);
    front->addWalkSplashToPosition(engine::Vec2(830, 40), 0, ActorTemplateAlienPlayer, LevelMaterialGround);
    front->addPoppingBigBubbleAnimationToPosition(engine::Vec2(900, 300));
    front->createBurpBubbles(engine::Vec2(950, 200));
    for (int i = 0; i < 4; ++i) front->addMotorCloudToPosition(engine::Vec2(100, 150), 90, engine::Vec2(0, -1), false);
    front->addRocketRingToPosition(engine::Vec2(100, 150), 90, engine::Vec2(0, 0), false);
    for (int i = 0; i < 6; ++i) front->emitSmellFromPosition(engine::Vec2(220 + 6 * i, 70), 1, 1, true);
    front->addDebugAreaToPosition(engine::Vec2(700, 300), engine::Size(120, 60), engine::Color3B(0, 120, 255),
                                  "escape area");
    front->addDebugLineFromPosition(engine::Vec2(150, 120), engine::Vec2(300, 160));
    auto coins = front->coinCollectedWithValue(25);
    coins->setPosition(120, 200);
    front->coinCollectedWithValue(10);
    frames(6);

    const std::string path = picturePath("render-layers");
    ASSERT_TRUE(engine::writePicture(path, scene));
    const engine::Image image = engine::renderPicture(scene);
    // The explosion's rings, the hit flash on the zombie, the debug box and the coin counter show.
    EXPECT_TRUE(litNear(image, 560, 180));
    EXPECT_TRUE(litNear(image, 310, 160));
    EXPECT_TRUE(litNear(image, 760, 330));
    EXPECT_TRUE(litNear(image, 120, 200));
    // The wader's top edge shows above the swamp's surface.
    EXPECT_TRUE(litNear(image, 820, 108));

    // Its tree: every effect in the layer it was asked of.
    int flashes = 0, particles = 0, clouds = 0;
    for (engine::Node* child : front->_batchNode->children()) {
        flashes += child->typeName() == "HitAnimation";
        particles += child->typeName() == "Box2dParticle";
        clouds += child->typeName() == "MotorCloud";
    }
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(clouds, 4);
    EXPECT_GT(particles, 50);
    EXPECT_EQ(front->_smellNode->childCount(), 6u);
    EXPECT_FALSE(front->_smellDrawNode->primitives().empty());
    EXPECT_EQ(front->_coinCollectIndicator, coins);
    EXPECT_EQ(swamp->_scissorRect.origin.y, 64 * AppDelegate::getScreenScaleFactor());
}
