#pragma once

#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/KioskScene.h"
#include "state/StoredZombiesDataObject.h"

#include <initializer_list>
#include <utility>
#include "tests/kiosk/KioskFixture.h"

// The kiosk scene running over the fixture pages of the machines, the kiosk objects and the scene's background, for
// a player past the first lessons (level 7) unless a test sets another level before `open`.
class KioskSceneTest : public KioskTest {
protected:
    void SetUp() override {
        KioskTest::SetUp();
        for (const char* atlas : {"kiosk_objects_1.plist", "kiosk_objects_2.plist", "kiosk_scene.plist", "kiosk_ui.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas)) << atlas;
        data()->setPlayerLevel(7);
    }

    // The frames of the popups over the kiosk: the interface tests' popup frames and buttons and the kiosk's own.
    static void loadPopupAtlases() {
        for (const char* atlas : {"../../ui/fixtures/ui_popups.plist", "../../ui/fixtures/ui_buttons.plist",
                                  "kiosk_popups.plist", "kiosk_levelup.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(atlas)) << atlas;
    }

    KioskScene* open() {
        kiosk = KioskScene::createScene();
        if (!kiosk) return nullptr;
        engine::Director::shared().start(kiosk);
        harness.step();
        return kiosk;
    }

    // Storage as the save holds it, in the given order.
    void store(std::initializer_list<std::pair<int, int>> kinds) {
        std::vector<std::shared_ptr<StoredZombiesDataObject>> entries;
        for (const auto& [id, count] : kinds) {
            auto entry = std::make_shared<StoredZombiesDataObject>();
            entry->zombieId = id;
            entry->zombieCount = count;
            entries.push_back(entry);
        }
        data()->replaceStoredZombiesWithArray(entries);
    }

    KioskScene* kiosk = nullptr;
};
