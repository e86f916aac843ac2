// A container that clips its children at a surface line following the camera.
#include "tests/hud/LayersFixture.h"

#include "app/AppDelegate.h"
#include "engine/render/Renderer.h"
#include "hud/MaskedActorContainer.h"

class MaskedActors : public LayersTest {
protected:
    // The GL state the quad of a node was drawn under in the last frame.
    const engine::RenderCommand* quadOf(const engine::Node* node) const {
        for (const auto& command : engine::Director::shared().renderer().commands())
            if (command.kind == engine::RenderCommand::Kind::Quad && command.node == node) return &command;
        return nullptr;
    }
};

TEST_F(MaskedActors, ChildrenAreClippedAtTheSurfaceLineTheCameraGives) {
    auto container = MaskedActorContainer::createWithYOffset(100);
    ASSERT_TRUE(container);
    auto wader = GNUtils::createSprite("zombie.png");
    container->addChild(wader);
    levelNode->addChild(container, 5);
    auto outside = GNUtils::createSprite("rock.png");
    levelNode->addChild(outside, 6);

    const float f = AppDelegate::getScreenScaleFactor();
    const engine::Size window = HardwareDetection::realWinSizeForMasks();
    struct Case {
        const char* name;
        float cameraY, zoom;
        engine::ScissorBox box;
    };
    const Case cases[] = {
        // Until the camera first reports, the box is empty: nothing inside shows.
        {"before the camera", 0, 0, {0, 0, 0, 0}},
        {"camera at rest", 0, 1, {0, int(f * 100), int(window.width), int(window.height)}},
        {"camera down and zoomed out", -80, 0.5f, {0, int(f * -30), int(window.width), int(window.height)}},
    };
    for (const Case& c : cases) {
        if (c.zoom > 0) container->updateCameraPositionY(c.cameraY, c.zoom);
        harness.step();
        const engine::RenderCommand* inside = quadOf(wader.get());
        ASSERT_TRUE(inside) << c.name;
        EXPECT_TRUE(inside->scissorTest) << c.name;
        EXPECT_EQ(inside->scissor, c.box) << c.name;
        // Clipping is off again for what is drawn after the container.
        ASSERT_TRUE(quadOf(outside.get()));
        EXPECT_FALSE(quadOf(outside.get())->scissorTest) << c.name;
    }
    EXPECT_EQ(container->cameraY(), -80);
    EXPECT_EQ(container->cameraScale(), 0.5f);

    // The commands stand at the container's global z-order; an invisible container queues none.
    container->setGlobalZ(3);
    harness.step();
    int commands = 0;
    for (const auto& command : engine::Director::shared().renderer().commands()) {
        if (command.kind != engine::RenderCommand::Kind::Custom || command.node != container.get()) continue;
        EXPECT_EQ(command.globalZ, 3);
        ++commands;
    }
    EXPECT_EQ(commands, 2);
    container->setVisible(false);
    harness.step();
    for (const auto& command : engine::Director::shared().renderer().commands()) {
        EXPECT_NE(command.node, container.get());
        EXPECT_FALSE(command.scissorTest);
    }
}
