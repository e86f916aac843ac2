#pragma once

#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/KioskScene.h"
#include "tests/kiosk/KioskFixture.h"

// The kiosk scene running over the fixture pages of the machines, the kiosk objects and the scene's background, for
// a player past the first lessons (level 7) unless a test sets another level before `open`.
class KioskSceneTest : public KioskTest {
protected:
    void SetUp() override {
        KioskTest::SetUp();
        for (const char* atlas : {"kiosk_objects_1.plist", "kiosk_objects_2.plist", "kiosk_scene.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas)) << atlas;
        data()->setPlayerLevel(7);
    }

    KioskScene* open() {
        kiosk = KioskScene::createScene();
        if (!kiosk) return nullptr;
        engine::Director::shared().start(kiosk);
        harness.step();
        return kiosk;
    }

    KioskScene* kiosk = nullptr;
};
