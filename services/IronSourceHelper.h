#pragma once

#include <functional>
#include <memory>

// Rewarded videos, interstitials and the banner (least form: the unlock levels of the video places and the
// banner's shown state).
class IronSourceHelper {
public:
    static std::shared_ptr<IronSourceHelper> sharedHelper();

    // Player levels from which videos are offered at the places: 1 droid timer, 2 machine boost, 3 free zombies.
    int levelWhenAdsUnlockAtPlace1();
    int levelWhenAdsUnlockAtPlace2();
    int levelWhenAdsUnlockAtPlace3();

    // No video network is linked in: no video is ever ready and banners do nothing.
    bool canPlayAdWithPlacementId(int placement) const;
    // Starting the SDK only records that it was asked; a play request finds no video and does nothing.
    void initSDK() { ++_starts; }
    int startCount() const { return _starts; }
    void playAdWithPlacementId(int) {}
    // Without a network no place ever reaches its daily limit.
    bool limitReachedWithPlacementId(int) const { return false; }
    void loadIronSourceBanner() { _bannerLoaded = true; }
    void destroyIronSourceBanner() { _bannerLoaded = _bannerShown = false; }
    void showBanner() { _bannerShown = _bannerLoaded; }
    void hideBanner() { _bannerShown = false; }
    bool isBannerShown() const { return _bannerShown; }
    // The per-frame step of the ad timers.
    void update() {}
    // The one-shot result callback of a video; an empty one drops a late result.
    void setCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }

private:
    std::function<void(bool)> _callback;
    int _starts = 0;
    bool _bannerLoaded = false, _bannerShown = false;
};
