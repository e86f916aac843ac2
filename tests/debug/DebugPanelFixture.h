#pragma once

// A debug panel hosted on a plain node of a running scene, with the panels' frames loaded so that taps land.

#include "app/Allocators.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PanelHost {
    PanelHost() {
        EXPECT_TRUE(engine::FrameCache::shared().loadAtlas(std::string(GAME_TEST_SOURCE_DIR) +
                                                           "/tests/debug/fixtures/debug_tools.plist"));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        node = gn_vantic_allocator<engine::Node>::alloc();
        node->init();
        scene->addChild(node.get());
    }

    // The buttons titled so under the host, in the order they were added.
    std::vector<engine::Button*> buttons(const std::string& title) const {
        std::vector<engine::Button*> found;
        collect(node.get(), title, found);
        return found;
    }
    engine::Button* button(const std::string& title, size_t index = 0) const {
        const auto found = buttons(title);
        EXPECT_GT(found.size(), index) << title;
        return found.size() > index ? found[index] : nullptr;
    }
    // A finger down and up on the node's centre.
    void tap(engine::Harness& harness, const engine::Node* target) const {
        ASSERT_TRUE(target);
        const engine::Size size = target->contentSize();
        harness.tap(target->toWorld(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }

    engine::Scene* scene = nullptr;
    std::shared_ptr<engine::Node> node;

private:
    static void collect(engine::Node* at, const std::string& title, std::vector<engine::Button*>& found) {
        for (engine::Node* child : at->children()) {
            if (child->typeName() == "Button") {
                auto* button = static_cast<engine::Button*>(child);
                if (button->titleText() == title) found.push_back(button);
            }
            collect(child, title, found);
        }
    }
};
