#pragma once

#include "app/Allocators.h"
#include "app/EventListenerHandle.h"
#include "app/GNUtils.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/LayerColor.h"
#include "tests/ui/UiFixture.h"
#include "ui/PopupController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A host scene as the kiosk and the map keep one: a hidden black dim layer, popups at z 800, a listener per
// popup event that records the event with its user data and copies the missing-resources record while it lives.
class PopupTest : public UiTest {
protected:
    struct Received {
        std::string name;
        void* userData = nullptr;
        PopupController::NotEnoughResourcesInfo info; // copied during the dispatch
    };

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("ui_popups.plist"));
        dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
        dimLayer->setOpacity(0);
        dimLayer->setVisible(false);
        scene->addChild(dimLayer, 700);
    }

    // Adds, hands over the dim layer, listens to the popup's events and opens it; steps past the opening.
    void open(const std::shared_ptr<PopupController>& popup, bool settle = true) {
        ASSERT_TRUE(popup);
        scene->addChild(popup.get(), PopupController::kPopupZOrder);
        if (!dimLayer->isVisible()) popup->addDimLayer(gn_vantic_allocator<engine::Node>::wrap(dimLayer));
        for (const char* name : {"START_ANIMATING_OUT", "ANIMATED_OUT", "CASH_AMOUNT_UPDATED", "NOT_ENOUGH_RESOURCES",
                                 "OPEN_SHOP_TO_BUY_RESOURCES"}) {
            const std::string event = popup->eventName(name);
            popup->addHostEventListener(
                GNUtils::addCustomEventListenerCallWithEventCustom(event, [this, event](engine::CustomEvent* e) {
                    Received r{event, e->userData(), {}};
                    if (event.rfind("NOT_ENOUGH", 0) == 0 || event.rfind("OPEN_SHOP", 0) == 0)
                        r.info = *static_cast<PopupController::NotEnoughResourcesInfo*>(e->userData());
                    received.push_back(r);
                }));
        }
        popup->animateIn();
        if (settle) harness.stepSeconds(0.4f);
    }

    int count(const std::string& name) const {
        return int(std::count_if(received.begin(), received.end(), [&](const Received& r) { return r.name == name; }));
    }
    static int soundsNamed(const std::string& file) {
        std::vector<std::string> lines = engine::Audio::callLines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind("play ", 0) == 0 && line.find(file) != std::string::npos;
        }));
    }
    // The world point of a node's origin.
    static engine::Vec2 worldOf(const engine::Node* node) { return node->toWorld(engine::Vec2()); }

    engine::LayerColor* dimLayer = nullptr;
    std::vector<Received> received;
};

// A popup of any type, as a subclass sets it up before the base builds it.
class TestPopup : public PopupController {
public:
    static std::shared_ptr<TestPopup> create(int type, engine::Size size = {}, bool closeButton = false) {
        auto popup = gn_vantic_allocator<TestPopup>::alloc();
        popup->_popupType = type;
        popup->_size = size;
        popup->_hasCloseButton = closeButton;
        if (!popup->init()) return {};
        return popup;
    }
    void buttonClicked(int buttonId) override { clicked.push_back(buttonId); }
    using PopupController::buttonClicked;
    void itemBought(int buttonId) override { bought.push_back(buttonId); }
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) override { ++touchesEnded; }
    void popupMaximized() override { ++maximised; }
    void setVerticalOffset(float offset) { _verticalOffset = offset; }

    std::vector<int> clicked;
    std::vector<int> bought;
    int touchesEnded = 0;
    int maximised = 0;

protected:
    TestPopup() = default;
};
