/*
 * These tests check a container that clips its children with a scissor box, by looking at the
 * scissor state recorded with each drawn quad. The container is given a rectangle in its own
 * space, which is turned into a box in frame pixels using its position, its scale and the screen
 * scale factor. That box is stored, so a container that moves needs a refresh before the clipping
 * follows. Nested containers intersect their boxes while drawing and restore the outer box
 * afterwards. A frame must be stepped after a change before the recorded quads show it.
 */
#include "ui/MaskedContainer.h"

#include "app/AppDelegate.h"
#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "tests/ui/UiFixture.h"

#include <memory>

namespace {

using engine::ScissorBox;

// Adds two helpers to the UI fixture: one finds the quad drawn for a node, the other puts a sprite
// under a parent.
class MaskedContainerTest : public UiTest {
protected:
    // The scissor state in force when the sprite's quad was drawn in the last frame.
    static const engine::RenderCommand* quadOf(const engine::Node* node) {
        // Gives null when the node drew no quad. The result points at an entry of the renderer's
        // list, so the tests look it up again after each step.
        for (const auto& command : engine::Director::shared().renderer().commands())
            if (command.kind == engine::RenderCommand::Kind::Quad && command.node == node) return &command;
        return nullptr;
    }
    std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent) {
        auto sprite = GNUtils::createSprite("empty_popup.png");
        parent->addChild(sprite.get());
        return sprite;
    }
};

TEST_F(MaskedContainerTest, ClipsInScreenPixelsWithTheFractionDropped) {
    auto container = MaskedContainer::create();
    scene->addChild(container.get());
    container->setPosition(100, 50);
    container->setScale(2);
    // The x origin is 100 + 2 x 10.45 = 120.9 and the width 2 x 49.95 = 99.9. Dropping the
    // fractions gives 120 and 99, where rounding would give 121 and 100.
    container->updateScissorRectWithRect(engine::Rect(10.45f, 20.25f, 49.95f, 25.1f));
    EXPECT_FLOAT_EQ(container->currentMaskRectInPoints().origin.x, 120.9f);
    EXPECT_FLOAT_EQ(container->currentMaskRectInPoints().size.width, 99.9f); // scaled with the container
    auto child = addSprite(container.get());
    harness.step();
    const auto* quad = quadOf(child.get());
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->scissorTest);
    EXPECT_EQ(quad->scissor, (ScissorBox{120, 90, 99, 50}));

    // The box stays until the owner refreshes it.
    container->setPosition(0, 0);
    harness.step();
    EXPECT_EQ(quadOf(child.get())->scissor.x, 120);
    // The remembered local rectangle is converted again at the new place: 0 + 2 x 10.45 = 20.9
    // becomes 20, and 40.5 becomes 40.
    container->updateScissorRectWithPreviousRect();
    harness.step();
    EXPECT_EQ(quadOf(child.get())->scissor, (ScissorBox{20, 40, 99, 50}));
}

TEST_F(MaskedContainerTest, NestedMasksIntersectAndGiveTheOuterBoxBack) {
    auto outer = MaskedContainer::create();
    auto inner = MaskedContainer::create();
    scene->addChild(outer.get());
    outer->addChild(inner.get());
    outer->updateScissorRectWithRect(engine::Rect(0, 0, 200, 200));
    inner->updateScissorRectWithRect(engine::Rect(150, 100, 100, 300));
    auto insideInner = addSprite(inner.get());
    // Added after the inner container so that it is drawn after it. That is how the test sees
    // whether the outer box was put back.
    auto afterInner = addSprite(outer.get());
    auto outside = addSprite(scene);
    harness.step();
    // The inner box spans 150 to 250 across and 100 to 400 up. Cut by the outer 0 to 200, it
    // leaves 50 by 100.
    EXPECT_EQ(quadOf(insideInner.get())->scissor, (ScissorBox{150, 100, 50, 100}));
    EXPECT_TRUE(quadOf(afterInner.get())->scissorTest);
    EXPECT_EQ(quadOf(afterInner.get())->scissor, (ScissorBox{0, 0, 200, 200}));
    // A sprite outside both containers must be drawn with the scissor test off again, or the mask
    // would leak into the rest of the scene.
    EXPECT_FALSE(quadOf(outside.get())->scissorTest);

    // Disjoint boxes and a box turned inside out clip everything away.
    inner->updateScissorRectWithRect(engine::Rect(300, 300, 50, 50));
    harness.step();
    EXPECT_EQ(quadOf(insideInner.get())->scissor.width, 0);
    EXPECT_EQ(quadOf(insideInner.get())->scissor.height, 0);
    // A negative width is held at 0 while the height of 40 is kept. A box without width already
    // shows nothing.
    outer->updateScissorRectWithRect(engine::Rect(0, 0, -20, 40));
    harness.step();
    EXPECT_EQ(quadOf(afterInner.get())->scissor, (ScissorBox{0, 0, 0, 40}));
}

TEST_F(MaskedContainerTest, ClipsNothingOfItsChildrenBeforeItsFirstBox) {
    auto container = MaskedContainer::create();
    scene->addChild(container.get());
    auto child = addSprite(container.get());
    harness.step();
    // Until a first rectangle is set, the scissor test is on with an empty box, so no pixel of the
    // child is drawn.
    EXPECT_TRUE(quadOf(child.get())->scissorTest);
    EXPECT_EQ(quadOf(child.get())->scissor, (ScissorBox{0, 0, 0, 0}));
}

// The launch's scale factor turns design points into frame pixels.
class MaskedContainerScaleTest : public testing_support::FreshTest {
protected:
    // The frame size and dpi are chosen to give a factor other than 1, which the tests above
    // cannot tell apart from no scaling.
    static engine::HarnessConfig scaledConfig() {
        engine::HarnessConfig config;
        config.frameSize = engine::Size(2048, 1152);
        config.dpi = 489; // s = sqrt((489 / 326) x (1152 / 768)) = 1.5
        return config;
    }
    engine::Harness harness{scaledConfig()};
};

TEST_F(MaskedContainerScaleTest, MultipliesTheBoxByTheScreenScaleFactor) {
    // Checked first and fatally, because the expected box below rests on this factor.
    ASSERT_FLOAT_EQ(AppDelegate::getScreenScaleFactor(), 1.5f);
    auto container = MaskedContainer::create();
    // The container is not in a scene and no frame is stepped: the box is worked out during the
    // call itself, 10 x 1.5 = 15 and so on.
    container->updateScissorRectWithRect(engine::Rect(10, 20, 100, 50));
    EXPECT_EQ(container->scissorRect(), engine::Rect(15, 30, 150, 75));
}

} // namespace
