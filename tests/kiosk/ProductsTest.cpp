/*
 * Builds the two product nodes, one for the tube and one for the counter, from the same id and
 * compares both with the record ProductsInfo gives for that id. The nodes share their body frame,
 * type and icon picture, and differ in where the icon is anchored. After the loop the fixture's
 * list of missing frames must be empty, so a picture name without a picture fails the test.
 */
#include "content/ProductsInfo.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ProductOnCounter.h"
#include "tests/kiosk/KioskObjectsFixture.h"

namespace {

using ProductsTest = KioskObjectsTest;

TEST_F(ProductsTest, BothLegsShowTheTubeIconOfTheirRecordTheCounterOnItsAnchor) {
    for (int id : {500, 502, 551, 601}) {
        SCOPED_TRACE(id);
        const auto record = ProductsInfo::infoWithProductId(ProductIds(id));
        const auto tube = ProductInTube::createWithProductId(ProductIds(id));
        const auto counter = ProductOnCounter::createWithProductId(ProductIds(id));
        ASSERT_TRUE(tube);
        ASSERT_TRUE(counter);

        // Both nodes are checked through their base class, so a rule added to this loop binds the
        // tube and the counter alike.
        for (const engine::Sprite* node :
             {static_cast<engine::Sprite*>(tube.get()), static_cast<engine::Sprite*>(counter.get())}) {
            EXPECT_EQ(node->anchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(node->frameName(), "empty_kiosk.png");
            EXPECT_EQ(node->childCount(), 1u);
        }
        EXPECT_EQ(tube->_productId, id);
        EXPECT_EQ(counter->_productId, id);
        EXPECT_EQ(tube->_productType, record->productType);
        EXPECT_EQ(counter->_productType, record->productType);
        EXPECT_TRUE(tube->_pathPoints.empty());

        EXPECT_EQ(tube->_productSprite->frameName(), record->tubeSpriteName);
        EXPECT_EQ(counter->_productSprite->frameName(), record->tubeSpriteName);
        EXPECT_EQ(tube->_productSprite->position(), engine::Vec2(0, 0));
        EXPECT_EQ(tube->_productSprite->anchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(counter->_productSprite->anchorPoint(), record->anchor);
        EXPECT_NE(record->anchor, engine::Vec2(0.5f, 0.5f)) << "the counter stands the icon lower";
    }
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(ProductsTest, WithoutTheTransparentFrameBothLegsAreStillMadeWithTheirIcon) {
    // The frame has to go before the nodes are made. A missing body picture must neither make
    // creation fail nor cost the node its icon child.
    engine::FrameCache::shared().removeFrame("empty_kiosk.png");
    const auto tube = ProductInTube::createWithProductId(ProductIds(500));
    const auto counter = ProductOnCounter::createWithProductId(ProductIds(500));
    ASSERT_TRUE(tube);
    ASSERT_TRUE(counter);
    EXPECT_EQ(tube->_productId, 500);
    EXPECT_EQ(counter->_productId, 500);
    EXPECT_EQ(tube->childCount(), 1u);
    EXPECT_EQ(counter->childCount(), 1u);
}

} // namespace
