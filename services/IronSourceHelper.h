#pragma once

#include <memory>

// Rewarded videos and interstitials (least form: only the unlock levels of the video places).
class IronSourceHelper {
public:
    static std::shared_ptr<IronSourceHelper> sharedHelper();

    // Player levels from which videos are offered at the places: 1 droid timer, 2 machine boost, 3 free zombies.
    int levelWhenAdsUnlockAtPlace1();
    int levelWhenAdsUnlockAtPlace2();
    int levelWhenAdsUnlockAtPlace3();
};
