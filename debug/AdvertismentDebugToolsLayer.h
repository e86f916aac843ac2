#pragma once

#include "debug/IDebugToolsLayer.h"

// The ads panel: a banner straight from the ad network, and an interstitial and a rewarded video under the ad
// helper's own rules.
class AdvertismentDebugToolsLayer : public IDebugToolsLayer {
public:
    // Takes the banner down first.
    ~AdvertismentDebugToolsLayer() override;
    void SetDebugToolsWindowShown(bool shown) override;
    void initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) override;
    void implementDebugToolsLayer() override;

    void showBannerAd();
    void showInterstitial();
    void showRewardedVideo();
};
