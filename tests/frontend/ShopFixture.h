#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNUtils.h"
#include "content/LevelProgressionInfo.h"
#include "engine/events/EventListener.h"
#include "frontend/ShopScreen.h"
#include "frontend/ShopTabButton.h"
#include "services/IAPInfo.h"
#include "tests/ui/PopupFixture.h"
#include "ui/TouchPointInfo.h"

#include <string>
#include <vector>

// The shop over a host scene with fixture data: no missions unless a test adds them.
class ShopScreenTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The squeezer figure's parts and zombies.
        for (const char* atlas : {"/tests/kiosk/fixtures/kiosk_machine.plist", "/tests/frontend/fixtures/shop.plist"})
            ASSERT_TRUE(engine::FrameCache::shared().loadAtlas(std::string(GAME_TEST_SOURCE_DIR) + atlas));
        // The store has answered unless a test says otherwise.
        IAPInfo::sharedInfo()->productInfoReceived = true;
        LevelProgressionInfo::sharedInfo()->currentMissionArray().clear();
        for (const char* name : {"CHANGED_VIEW_0", "MACHINE_BOUGHT_0", "SQUEEZER_VIEW_OPENED", "SHOW_MACHINE_PART_TUTORIAL"})
            shopListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
                name, [this, name](engine::CustomEvent* e) { received.push_back({name, e->userData(), {}}); }));
    }
    std::shared_ptr<ShopScreen> openShop(ShopViews view, TabButtons tab = TabButtonNone,
                                         const std::shared_ptr<TutorialLayer>& layer = nullptr) {
        auto shop = ShopScreen::createWithShopViewId(view, layer, tab);
        EXPECT_TRUE(shop);
        if (shop) open(shop);
        return shop;
    }
    static std::vector<int> tabIds(const ShopScreen& shop) {
        std::vector<int> ids;
        for (const auto& tab : shop.tabButtons())
            ids.push_back(tab->tabId());
        return ids;
    }
    // A touch on the strip at a tab's centre, released `travel` points to the right of where it started.
    static std::shared_ptr<TouchPointInfo> tapOnTab(const ShopScreen& shop, int index, float travel) {
        const auto& tab = shop.tabButtons()[std::size_t(index)];
        const engine::Vec2 at = shop.tabList()->toWorld(tab->position());
        auto touch = TouchPointInfo::create(at);
        touch->startPoint = at - engine::Vec2(travel, 0);
        touch->currentPoint = at;
        return touch;
    }
    static void pressBack(ShopScreen& shop) {
        shop.onKeyReleased(engine::KeyCode::Back, nullptr);
    }

    std::vector<EventListenerHandle> shopListeners;
};

