#pragma once

// Zombie heads built from a content record and placed in a running scene, so that their expressions and
// animations run as frames are stepped.

#include "actors/ZombieHead.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HeadTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
    }

    static std::shared_ptr<ZombieInfoForGameplay> record(int headTemplate, int armor = 0, bool mask = false) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(
            ActorTemplates(headTemplate), ZombieSpecialFeatureNone, ZombieSecondSpecialFeatureNone, ArmorTypes(armor));
        info->updateHalloweenMask(mask);
        return info;
    }
    // A head in the running scene.
    std::shared_ptr<ZombieHead> head(int headTemplate, int armor = 0, bool mask = false, bool peeking = false) {
        auto made = ZombieHead::createWithZombieInfo(record(headTemplate, armor, mask), peeking);
        EXPECT_TRUE(made);
        if (made) scene->addChild(made.get());
        return made;
    }

    // Children of the head showing the frame, in order.
    static std::vector<engine::Sprite*> childrenWithFrame(const ZombieHead& head, const std::string& frame) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : head.children())
            if (auto* sprite = static_cast<engine::Sprite*>(child); sprite->frameName() == frame)
                found.push_back(sprite);
        return found;
    }
    static engine::Sprite* childWithFrame(const ZombieHead& head, const std::string& frame) {
        const auto found = childrenWithFrame(head, frame);
        return found.size() == 1 ? found.front() : nullptr;
    }
    static std::string frameOf(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->frameName() : std::string();
    }
    // Real frames, for the operations that change a sprite's frame only to one the atlases hold.
    static void registerFrames(std::initializer_list<const char*> names) {
        for (const char* name : names)
            engine::FrameCache::shared().registerFrame(name, engine::Size(40, 40));
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
};
