#include "debug/AdvertismentDebugToolsLayer.h"

#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "engine/nodes/Sprite.h"
#include "platform/IronSourceWrapper.h"
#include "services/IronSourceHelper.h"

AdvertismentDebugToolsLayer::~AdvertismentDebugToolsLayer() { IronSourceHelper::sharedHelper()->destroyIronSourceBanner(); }

void AdvertismentDebugToolsLayer::SetDebugToolsWindowShown(bool shown) { showWithWindow(shown); }

void AdvertismentDebugToolsLayer::initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) {
    initWithWindow(std::move(parentNode));
}

void AdvertismentDebugToolsLayer::implementDebugToolsLayer() {
    const engine::Size window = HardwareDetection::realWinSize();
    const WindowFrame frame{engine::Color3B(128, 0, 0), "Ads", 10, engine::Vec2(270, window.height - 150), 7};
    addOpenButton(frame);
    const auto background = addWindow(frame);
    addCloseButton(engine::Vec2(window.width * 0.5f - window.width / 5 + 680, window.height - window.height * 0.25f));
    if (!background) return;

    const engine::Size size = background->contentSize();
    const engine::Color3B green(0, 128, 0);
    const float x = size.width * 0.5f, y = size.height / 1.5f;
    addTitleButton(background.get(), green, 0.2f, 10, "Banner", engine::Vec2(x, y), [this] { showBannerAd(); });
    addTitleButton(background.get(), green, 0.2f, 7, "Interstitial", engine::Vec2(x, y - 7), [this] { showInterstitial(); });
    addTitleButton(background.get(), green, 0.2f, 7, "Rewarded", engine::Vec2(x, y - 14), [this] { showRewardedVideo(); });
}

void AdvertismentDebugToolsLayer::showBannerAd() { gn::IronSourceWrapper::loadIronSourceBanner(); }

void AdvertismentDebugToolsLayer::showInterstitial() { IronSourceHelper::sharedHelper()->showIronSourceInterstitial(); }

void AdvertismentDebugToolsLayer::showRewardedVideo() {
    // The result is not used, but the screen is handed back however the video ended (the panel may be gone by
    // then), so that the kiosk and the map save and reload on their next trip to the background again.
    IronSourceHelper::sharedHelper()->playAdWithPlacementId(FAVideoPlacementMapTimer, [](bool) {
        GameState::sharedState()->externalScreenOpen = false;
    });
}
