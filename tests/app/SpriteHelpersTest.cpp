/*
 * Covers small helpers for sprites, labels and colours. The sprite and label tests run on an
 * engine with two registered frames, and creation and frame changes are checked against those
 * names. Label fitting is checked by hand-computed widths, and the colour helpers are pure
 * functions tested without an engine.
 */
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

class SpriteHelpers : public testing_support::FreshTest {
protected:
    // Runs after the harness member is constructed, so the frames are registered with the engine
    // that the test uses.
    void SetUp() override {
        engine::FrameCache::shared().registerFrame("knife.png", {10, 20});
        engine::FrameCache::shared().registerFrame("fork.png", {30, 40});
    }
    engine::Harness harness{engine::HarnessConfig{{1280, 720}, 320, 4096, true, "", ""}};
};

TEST_F(SpriteHelpers, SpritesArePlacedAndHeldByOneEngineReference) {
    auto plain = GNUtils::createSprite("knife.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->frameName(), "knife.png");
    EXPECT_EQ(plain->position(), engine::Vec2(0, 0));
    EXPECT_EQ(plain->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(plain->scale(), 1.0f);

    auto placed = GNUtils::createSprite("fork.png", {5, 6}, 2.0f, {0, 1});
    EXPECT_EQ(placed->position(), engine::Vec2(5, 6));
    EXPECT_EQ(placed->anchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(placed->scale(), 2.0f);
    EXPECT_EQ(GNUtils::createSprite("fork.png", {1, 1}, 3.0f)->anchorPoint(), engine::Vec2(0.5f, 0.5f));

    // The count is read after a frame has run, when exactly one reference is expected.
    harness.step();
    EXPECT_EQ(plain->referenceCount(), 1u);
    EXPECT_TRUE(GNUtils::createSprite());
    EXPECT_FALSE(GNUtils::createSprite("missing.png")); // strict assets: no sprite, an empty handle
}

TEST_F(SpriteHelpers, AFrameChangeNeedsAKnownName) {
    auto sprite = GNUtils::createSprite("knife.png");
    DravikUtil::changeFrameForSprite(sprite, "fork.png");
    EXPECT_EQ(sprite->frameName(), "fork.png");
    // An unknown frame name leaves the sprite with its current frame, and a null sprite is
    // accepted and ignored.
    DravikUtil::changeFrameForSprite(sprite, "spoon.png");
    EXPECT_EQ(sprite->frameName(), "fork.png");
    DravikUtil::changeFrameForSprite(nullptr, "fork.png");
}

TEST_F(SpriteHelpers, LabelsShrinkInStepsUntilTheyFit) {
    auto label = GNUtils::createTTFLabel("0123456789", "arial.ttf", 20); // 10 x 0.5 x 20 = 100 wide
    ASSERT_TRUE(label);
    ASSERT_FLOAT_EQ(label->contentSize().width, 100);
    struct Case {
        float maxWidth, start, scale;
    };
    // At 100 wide, each step of 0.02 takes off 2. For a limit of 95, 0.96 is still too wide and
    // 0.94 fits. For 51, 0.52 fails and 0.5 fits. For 2, the path is 0.05, 0.03, 0.01.
    const Case cases[] = {
        {200, 1.0f, 1.0f},                      // fits at once
        {51, 1.0f, 0.5f},                       // 1.0 down to 0.5 in steps of 0.02
        {95, 1.0f, 0.94f}, {100, 0.01f, 0.05f}, // the start is at least 0.05
        {2, 0.05f, 0.01f},
    };
    // All cases reuse one label, so the result must depend on the given start and not on the scale
    // left by the previous case.
    for (const Case& c : cases) {
        DravikUtil::scaleLabel(label, c.maxWidth, c.start);
        EXPECT_NEAR(label->scale(), c.scale, 1e-4) << c.maxWidth << " " << c.start;
    }
    auto second = GNUtils::createTTFLabel("x", "arial.ttf", 20);
    // Alone, the second label is 10 wide and would fit at 1.0. It still gets 0.5, because both
    // take the scale that the wider one needs.
    DravikUtil::scaleLabels(label, second, 51, 1.0f);
    EXPECT_NEAR(second->scale(), 0.5f, 1e-4);
}

TEST(ColourHelpers, GreysTintsAndPassThrough) {
    EXPECT_EQ(DravikUtil::colorWithByte(190), engine::Color3B(190, 190, 190));
    EXPECT_EQ(DravikUtil::colorFromccc3(engine::Color3B(1, 2, 3)), engine::Color3B(1, 2, 3));
    EXPECT_EQ(DravikUtil::colorForTintingColor(engine::Color3B::WHITE, engine::Color3B(10, 20, 30)),
              engine::Color3B(10, 20, 30));
    // Each channel is second * 255 / first, capped at 255: 100 * 255 / 200 gives 127, and 200 *
    // 255 / 100 is cut from 510 to 255. A first channel of 0 yields 255 instead of a division by
    // zero. With white the second colour comes back unchanged, as above.
    EXPECT_EQ(DravikUtil::colorForTintingColor(engine::Color3B(200, 100, 0), engine::Color3B(100, 200, 5)),
              engine::Color3B(127, 255, 255));
}

} // namespace
