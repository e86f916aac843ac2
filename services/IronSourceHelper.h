#pragma once

#include <functional>
#include <memory>

// Rewarded videos and interstitials (least form: only the unlock levels of the video places).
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
    void loadIronSourceBanner() {}
    void destroyIronSourceBanner() {}
    // The one-shot result callback of a video; an empty one drops a late result.
    void setCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }

private:
    std::function<void(bool)> _callback;
    int _starts = 0;
};
