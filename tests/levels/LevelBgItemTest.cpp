// Background items (sizes, pictures, idle sway and gusts) and detail objects.

#include "levels/LevelBgItem.h"
#include "levels/DetailObject.h"

#include "app/FPSManager.h"
#include "engine/nodes/FrameCache.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tests create items through the type factory and then set phase or scale directly, so the
// expected numbers do not depend on the state an item was created with.
class BgItems : public testing_support::FreshTest {
protected:
    std::shared_ptr<LevelBgItem> item(LevelBgItemTypes kind, int variant) {
        auto made = LevelBgItem::createWithType(kind, variant);
        EXPECT_TRUE(made) << kind;
        return made;
    }
    // Uses EXPECT because gtest's fatal assertions cannot stand in a function that returns a
    // value. With no children the result is null, and the cast holds only while the first child is
    // a Sprite.
    static engine::Sprite* onlyPicture(const LevelBgItem& item) {
        EXPECT_EQ(item.childCount(), 1u);
        return item.childCount() ? static_cast<engine::Sprite*>(item.children()[0]) : nullptr;
    }
    // Frames of 1/60 s, the cooldown counting down with the frame-time ratio.
    static void frames(LevelBgItem& item, int n) {
        for (int i = 0; i < n; ++i)
            item.update(1.0f / 60);
    }

    engine::Harness harness;
};

TEST_F(BgItems, WidthsAndHeightsFollowKindAndVariant) {
    struct Case {
        LevelBgItemTypes kind;
        int variant;
        float width;
    };
    // Plain city and lagoon widths are a per-variant base times 1.2, so city variant 1 gives 370 *
    // 1.2 = 444. The shaded and snow cases expect a flat 100.
    const Case cases[] = {{CityObject, 1, 370 * 1.2f}, {CityObject, 3, 410 * 1.2f},   {CityObject, 5, 220 * 1.2f},
                          {CityObject, 7, 100 * 1.2f}, {LagoonObject, 4, 450 * 1.2f}, {CityObjectShaded, 3, 100},
                          {SnowPalm, 1, 100},          {SnowFrontItem, 2, 100}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(item(c.kind, c.variant)->itemWidth(), c.width) << c.kind << c.variant;

    auto front = item(SnowFrontItem, 1);
    ASSERT_TRUE(front->_mainSprite);
    // The front item's scale is only known to lie in [1.5, 2.5), so the range is checked first and
    // the scale is then fixed at 2 to make the height of 320 exact.
    EXPECT_GE(front->_mainSprite->scale(), 1.5f);
    EXPECT_LT(front->_mainSprite->scale(), 2.5f);
    front->_mainSprite->setScale(2);
    EXPECT_FLOAT_EQ(front->spriteHeight(), 320);
    EXPECT_FLOAT_EQ(item(SnowPalm, 1)->spriteHeight(), 200);
}

TEST_F(BgItems, EachKindTakesItsPictures) {
    auto palm = item(SnowPalm, 2);
    // Fatal, because the lines below index both children: the top comes first, the trunk second.
    ASSERT_EQ(palm->childCount(), 2u);
    auto* trunk = static_cast<engine::Sprite*>(palm->children()[1]);
    EXPECT_EQ(static_cast<engine::Sprite*>(palm->children()[0])->frameName(), "snow_palm_top_2.png");
    EXPECT_EQ(trunk->frameName(), "snow_palm_bottom.png");
    EXPECT_EQ(trunk->anchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(trunk->scaleY(), 6);
    // Variant 3 flips the trunk with a negative scale and moves its anchor from the top edge to
    // the bottom one. Both trunks therefore still stretch down from the anchor, six picture
    // heights long.
    auto upward = item(SnowPalm, 3);
    auto* upwardTrunk = static_cast<engine::Sprite*>(upward->children()[1]);
    EXPECT_EQ(upwardTrunk->anchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(upwardTrunk->scaleY(), -6);

    auto city = item(CityObject, 2);
    EXPECT_EQ(onlyPicture(*city)->frameName(), "city_bg_object_2.png");
    EXPECT_FLOAT_EQ(onlyPicture(*city)->anchorPoint().y, 1.0f / 18);
    // A plain building's picture is a child but is not kept in _mainSprite, which is why it is
    // read through onlyPicture; the shaded kinds below do set the field.
    EXPECT_FALSE(city->_mainSprite);
    EXPECT_EQ(onlyPicture(*item(LagoonObject, 1))->frameName(), "lagoon_bg_object_1.png");

    struct Shaded {
        LevelBgItemTypes kind;
        int variant;
        float y;
    };
    // The vertical offset depends on the variant, while the doubled scale and the grey tint are
    // the same for the four cases.
    for (const Shaded& c : {Shaded{CityObjectShaded, 2, -110}, Shaded{CityObjectShaded, 4, -130},
                            Shaded{CityObjectShaded, 5, -250}, Shaded{LagoonObjectShaded, 1, -110}}) {
        auto shaded = item(c.kind, c.variant);
        ASSERT_TRUE(shaded->_mainSprite);
        EXPECT_EQ(shaded->_mainSprite->position(), engine::Vec2(0, c.y)) << c.variant;
        EXPECT_FLOAT_EQ(shaded->_mainSprite->scale(), 2);
        EXPECT_EQ(shaded->_mainSprite->colour(), engine::Color3B(150, 150, 150));
    }

    // A kind outside the handled ones still yields an item: it has no picture, yet it is marked as
    // swaying.
    auto unknown = item(LevelBgItemTypes(9), 1);
    EXPECT_EQ(unknown->childCount(), 0u);
    EXPECT_TRUE(unknown->_swaying);
}

TEST_F(BgItems, SnowPropsSwayWhileBuildingsStandStill) {
    auto palm = item(SnowPalm, 1);
    auto city = item(CityObject, 1);
    // A known start makes the phase predictable: it grows by 0.005 a frame, so 100 frames give 0.5
    // and 400 give the full cycle of 2.
    palm->_swayPhase = 0;
    frames(*palm, 100); // a quarter of the 400-frame cycle
    EXPECT_NEAR(palm->_swayPhase, 0.5f, 1e-3f);
    // Skew passes through zero at phase 0.5 and peaks at 1 and 2. Magnitudes are compared, so the
    // test does not depend on which way the item faces.
    EXPECT_NEAR(std::fabs(palm->skewX()), 0, 0.02f);
    frames(*palm, 100);
    EXPECT_NEAR(std::fabs(palm->skewX()), 1, 1e-3f);
    frames(*palm, 200); // one whole cycle
    EXPECT_NEAR(std::fabs(palm->skewX()), 1, 1e-3f);
    EXPECT_LE(palm->_swayPhase, 2);

    // Even a gust must leave a building unskewed.
    city->addWindWithRatio(1, true);
    frames(*city, 100);
    EXPECT_FLOAT_EQ(city->skewX(), 0);
}

TEST_F(BgItems, AGustLeansTheItemOnceThenCoolsDown) {
    auto palm = item(SnowPalm, 1);
    // Fixes the facing, since a negative x scale reverses the lean.
    palm->setScaleX(1);
    palm->addWindWithRatio(2, true);
    EXPECT_TRUE(palm->_gustActive);
    palm->addWindWithRatio(5, false); // during the gust: ignored
    EXPECT_FLOAT_EQ(palm->_gustStrength, 2);
    EXPECT_TRUE(palm->_gustRightward);

    float most = 0;
    int gustFrames = 0;
    // Stepping one frame at a time catches the peak offset and counts the length exactly; the loop
    // ends when update clears _gustActive.
    while (palm->_gustActive) {
        frames(*palm, 1);
        most = std::max(most, palm->_windOffset);
        ++gustFrames;
    }
    // 40 frames to the top of the gust, then faster back.
    EXPECT_GT(gustFrames, 60);
    EXPECT_LT(gustFrames, 80);
    EXPECT_GT(most, 0.3f);
    // Read right after the gust ends, before a further frame can reduce it.
    EXPECT_FLOAT_EQ(palm->_gustCooldown, 200);

    palm->addWindWithRatio(1, false); // cooling down: ignored
    EXPECT_FALSE(palm->_gustActive);
    // After 199 of the 200 cooldown frames a gust is still refused; one more frame lets it start,
    // with the new direction.
    frames(*palm, 199);
    palm->addWindWithRatio(1, false);
    EXPECT_FALSE(palm->_gustActive);
    frames(*palm, 1);
    palm->addWindWithRatio(1, false);
    EXPECT_TRUE(palm->_gustActive);
    EXPECT_FALSE(palm->_gustRightward);
}

TEST_F(BgItems, AMirroredItemLeansTheOtherWay) {
    auto left = item(SnowFrontItem, 1);
    auto right = item(SnowFrontItem, 1);
    left->setScaleX(-1);
    right->setScaleX(1);
    // The list copies the shared pointers, not the items, so these changes reach left and right.
    // Equal phase and wind leave the sign of the x scale as the one difference that matters.
    for (auto& each : {left, right}) {
        each->_swayPhase = 0.3f;
        each->addWindWithRatio(1.5f, true);
    }
    for (int i = 0; i < 30; ++i) {
        frames(*left, 1);
        frames(*right, 1);
        // Compared after every frame, so sway and gust together must mirror throughout, not just
        // at the end.
        EXPECT_FLOAT_EQ(left->skewX(), -right->skewX());
    }
    EXPECT_GT(right->skewX(), 0);
}

TEST_F(BgItems, DetailObjectIsASpriteOfItsFrameOrNothing) {
    auto detail = DetailObject::createWithSpriteFrameNamed("lagoon_plank.png");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->frameName(), "lagoon_plank.png");
    // Turned on after the known frame has been created, so strict lookup applies just to the
    // missing name, which must give null.
    engine::FrameCache::shared().setStrict(true);
    EXPECT_FALSE(DetailObject::createWithSpriteFrameNamed("no_such_frame.png"));
}

} // namespace
