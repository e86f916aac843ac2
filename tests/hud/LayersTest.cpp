// The three render layers of a hunt: their stack, the front layer's children and lifecycle, its item operations
// and the middle layer's batch node.
#include "tests/hud/LayersFixture.h"

#include "engine/nodes/ShapeNode.h"
#include "engine/nodes/Sprite.h"
#include "hud/LevelMaterialInfo.h"
#include "weapons/Bullet.h"

namespace {

// Checks how the layers and their nodes are nested and ordered, using the stack the fixture builds
// before each test. The function here checks the parent and returns the z-order in one call, so a
// wrong parent is reported apart from a wrong order. The tests also follow the shared front layer:
// createWithWorld() registers a new one in place of the old, sharedHolder() hands it out, and
// gameSceneRemoved() gives it up only if it is still the registered one. The last two tests put
// items into the layers and take them out again.
int zOf(const engine::Node* parent, const engine::Node* child) {
    EXPECT_EQ(child->parent(), parent);
    return child->z();
}

} // namespace

TEST_F(LayersTest, TheHuntStacksItsLayersAndTheFrontLayerIsTheSharedOne) {
    EXPECT_EQ(zOf(scene, gameLayer.get()), -2);
    // Lower z-orders draw first, so the level at -10 lies behind the middle layer at 0, and the
    // front layer at 10 covers both.
    EXPECT_EQ(zOf(gameLayer.get(), levelNode.get()), -10);
    EXPECT_EQ(zOf(gameLayer.get(), middle.get()), 0);
    EXPECT_EQ(zOf(gameLayer.get(), front.get()), 10);
    EXPECT_EQ(gameLayer->_bounds.width, HardwareDetection::realWinSize().width);
    EXPECT_EQ(FrontGraphicsHolder::sharedHolder(), front);
    EXPECT_EQ(front->_world, &world);

    // Children in the order and at the z-orders the stack relies on.
    const std::vector<engine::Node*> expected = {front->_batchNode.get(), front->_frontUINode.get(),
                                                 front->_smellNode.get(), front->_smellDrawNode.get()};
    EXPECT_EQ(front->children(), expected);
    EXPECT_EQ(front->_frontUINode->z(), 1);
    EXPECT_EQ(front->_smellDrawNode->lineWidth(), 2);
    // This blend scales the smell's colour by one minus the alpha already in the target, so it
    // adds less where that alpha is high.
    EXPECT_EQ(front->_smellDrawNode->blend(),
              (engine::BlendFunc{engine::gl::ONE_MINUS_DST_ALPHA, engine::gl::ONE}));
    ASSERT_TRUE(front->_throwIndicatorContainer);
    // The high z-order keeps the throw indicators above batch items with lower ones.
    EXPECT_EQ(zOf(front->_batchNode.get(), front->_throwIndicatorContainer.get()), 1000);
    EXPECT_FALSE(front->_throwIndicatorContainer->isVisible());
    ASSERT_EQ(front->_throwIndicators.size(), 13u);
    EXPECT_EQ(front->_throwIndicators[12]->frameName(), "item_throw_indicator.png");
    // The indicators are visible themselves and only their container is hidden, so showing the
    // container is enough to show them.
    EXPECT_TRUE(front->_throwIndicators[12]->isVisible());

    // The level's front node comes later, at the layer's own z-order; a second one replaces the first.
    EXPECT_FALSE(front->levelFrontGraphicsBatchNode());
    front->configureLevelFrontGraphicsBatchNodeWithFileName("unused.png");
    auto first = front->levelFrontGraphicsBatchNode();
    ASSERT_TRUE(first);
    EXPECT_EQ(zOf(front.get(), first.get()), 0);
    front->configureLevelFrontGraphicsBatchNodeWithFileName("unused.png");
    // Holding first keeps the old node alive, so the new one cannot get the same address and its
    // parent can still be read.
    EXPECT_NE(front->levelFrontGraphicsBatchNode(), first);
    EXPECT_EQ(first->parent(), nullptr);
    // The four starting children and one level node; a second node added beside the first would
    // make six.
    EXPECT_EQ(front->childCount(), 5u);
}

TEST_F(LayersTest, TheFrontLayerTakesTheWaterOfTheCurrentLevel) {
    struct Case {
        int level;
        bool water;
        float line;
    };
    for (const Case c : {Case{kDryLevel, false, 0}, Case{kWaterLevel, true, kWaterLine}}) {
        // Has to be set before the layer is created, because the water is taken from the current
        // level at that moment.
        GameState::sharedState()->currentLevelNumber = c.level;
        auto holder = FrontGraphicsHolder::createWithWorld(&world);
        EXPECT_EQ(holder->_hasWaterLevel, c.water) << c.level;
        EXPECT_EQ(holder->_waterLevel, c.line) << c.level;
        // Creating the holder made it the shared one, and the fixture's TearDown gives up only its
        // own front layer, so each case has to release its holder.
        FrontGraphicsHolder::gameSceneRemoved(holder.get());
    }
}

TEST_F(LayersTest, AGoingSceneForgetsOnlyItsOwnLayerAndANewOneIsMadeOnDemand) {
    std::weak_ptr<FrontGraphicsHolder> old = front;
    // The next hunt registers its layer before the old scene goes.
    auto next = FrontGraphicsHolder::createWithWorld(&world);
    // The old layer is no longer the registered one, so giving it up must leave the new one in
    // place.
    FrontGraphicsHolder::gameSceneRemoved(front.get());
    EXPECT_EQ(FrontGraphicsHolder::sharedHolder(), next);
    FrontGraphicsHolder::gameSceneRemoved(next.get());

    // Nothing is registered now, so this call makes a layer itself, with no world and outside the
    // scene graph.
    auto made = FrontGraphicsHolder::sharedHolder();
    ASSERT_TRUE(made);
    // The test still holds next, so a new layer at a reused address cannot confuse this check.
    EXPECT_NE(made, next);
    EXPECT_EQ(made->_world, nullptr);
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(made->_throwIndicators.size(), 13u);
    EXPECT_FALSE(made->_throwIndicatorContainer->isVisible());
    // The layer made on demand is kept, so a second call returns the same one.
    EXPECT_EQ(FrontGraphicsHolder::sharedHolder(), made);
    EXPECT_FALSE(old.expired()); // the scene graph still holds the old layer
}

TEST_F(LayersTest, ItemOperationsPlaceAndRemoveWhereTheyBelong) {
    auto sprite = GNUtils::createSprite("zombie_icon.png");
    front->addFrontSprite(sprite);
    // The default z-order puts such sprites above the batch node at 0 and the UI node at 1.
    EXPECT_EQ(zOf(front.get(), sprite.get()), 20);

    auto named = front->addFrontSpriteWithSpriteName("sign.png", engine::Vec2(40, 50));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->parent(), front.get());
    EXPECT_EQ(named->position(), engine::Vec2(40, 50));
    EXPECT_EQ(named->anchorPoint(), engine::Vec2(0.5f, 0.5f));

    auto inBatch = GNUtils::createSprite("rock.png");
    front->addBatchNodeItem(inBatch, 7);
    EXPECT_EQ(zOf(front->_batchNode.get(), inBatch.get()), 7);
    front->removeItem(inBatch); // not a direct child: stays
    EXPECT_EQ(inBatch->parent(), front->_batchNode.get());
    // An item has to be removed through the call that matches the node it was added to.
    front->removeBatchItem(inBatch);
    EXPECT_EQ(inBatch->parent(), nullptr);
    front->removeItem(sprite);
    EXPECT_EQ(sprite->parent(), nullptr);

    auto ui = GNUtils::createSprite("notice.png");
    front->addFrontUIItem(ui);
    EXPECT_EQ(ui->parent(), front->_frontUINode.get());

    // The front layer has no level node until this call, so it comes before any level item is
    // added.
    front->configureLevelFrontGraphicsBatchNodeWithFileName("front.png");
    auto levelSprite = GNUtils::createSprite("bush.png");
    front->addLevelBatchNodeItem(levelSprite, 3);
    EXPECT_EQ(zOf(front->levelFrontGraphicsBatchNode().get(), levelSprite.get()), 3);
    front->removeLevelBatchItem(levelSprite);
    EXPECT_EQ(levelSprite->parent(), nullptr);

    front->addSwampAreaWithRect(engine::Rect(10, 20, 30, 40));
    ASSERT_EQ(front->_swampAreas.size(), 1u);
    // The right edge is x plus width, 10 + 30.
    EXPECT_EQ(front->_swampAreas[0]->_rect.maxX(), 40);
}

TEST_F(LayersTest, TheMiddleLayerKeepsActorsBulletsAndRopesInItsBatchNode) {
    ASSERT_TRUE(middle->_batchNode);
    EXPECT_EQ(middle->children(), std::vector<engine::Node*>{middle->_batchNode.get()});
    // The ropes' container has the same z-order as a newly shot bullet, 6.
    EXPECT_EQ(zOf(middle->_batchNode.get(), middle->_ropeContainerParent.get()), 6);
    EXPECT_EQ(middle->_ropeContainerParent->anchorPoint(), engine::Vec2(0, 0));

    auto bullet = middle->shootBulletType(EquipmentIdTranquilizer, 1, engine::Vec2(100, 100), 0.3f, nullptr, &world,
                                          false, 0);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(zOf(middle->_batchNode.get(), bullet.get()), 6);
    // Changes only the drawing order; the bullet stays in the batch node.
    middle->reorderBatchNodeItem(bullet, 9);
    EXPECT_EQ(bullet->z(), 9);
    middle->removeBatchItem(bullet);
    EXPECT_EQ(bullet->parent(), nullptr);
    // Leaving the batch node does not take the bullet's bodies out of the world. This fixture
    // keeps no list of shots, so the test removes them itself before TearDown detaches the body
    // table.
    bullet->removeBodies();

    auto actor = GNUtils::createSprite("zombie.png");
    middle->addBatchNodeItem(actor, 4);
    // An actor finds the middle layer as its parent's parent.
    EXPECT_EQ(actor->parent()->parent(), middle.get());
}
