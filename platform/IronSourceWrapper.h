#pragma once

#include <functional>

namespace gn {

// The ad network's calls on the Java side: the SDK start, rewarded videos, interstitials and the banner.
class IronSourceWrapper {
public:
    static void initSDK();
    // Always true: the Java side is not asked.
    static bool isInitialised();
    static bool hasVideosAvailable();
    static void loadIronSourceBanner();
    static void showIronSourceInterstitial();
    static void destroyBanner();
    static void showBanner();
    static void hideBanner();
    // False when the activity could not be asked (no bridge, no method, or it threw): no listener will hear of
    // this video.
    static bool playAd();
    // Registers the three video listeners with the activity, for the life of the process (an empty one goes as 0
    // and hears nothing). The interstitial listeners are accepted and not registered: the activity reports none.
    // False, with nothing kept, when the activity could not take them.
    static bool setCallbacks(std::function<void()> videoStarted, std::function<void()> videoFailedToStart,
                             std::function<void(bool)> videoEnded, std::function<void()> interstitialStarted,
                             std::function<void()> interstitialFailed, std::function<void(bool)> interstitialClosed);
};

} // namespace gn
