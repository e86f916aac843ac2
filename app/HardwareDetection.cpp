/*
 * Answers layout questions about scale, window size, margins and device class, mixing cached
 * values with fresh reads. Scales, margins, scaled sizes and the device class are worked out once
 * and kept in file-level variables; the real window size and the identity texts are fetched on
 * each call. The caches have no locking, so calls must stay on one thread.
 */
#include "app/HardwareDetection.h"

#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "platform/HardwareDetectionWrapper.h"

namespace {
// Every scale is 1, so scaledWinSize() and scaledWinSizeInverted() both equal the window size at
// their first call.
struct CachedScale {
    float value = 0;
    bool cached = false;
    float get() {
        if (!cached) {
            value = 1.0f;
            cached = true;
        }
        return value;
    }
};

CachedScale contentScaleCache, UIScaleCache, popUpScaleCache, HUDScaleCache;
std::array<float, 4> margins{};
// A separate flag is needed because four zero margins are a valid answer that must be cached too.
bool marginsCached = false;
engine::Size scaledSize, scaledSizeInverted;
bool scaledSizeCached = false, scaledSizeInvertedCached = false;
int deviceType = 0; // 0: not yet known

// The app never clears these; tests start each with another window.
const ResetRegistry::AtLoad resetCaches("HardwareDetection", [] {
    contentScaleCache = UIScaleCache = popUpScaleCache = HUDScaleCache = CachedScale();
    margins = {};
    marginsCached = false;
    scaledSize = scaledSizeInverted = engine::Size();
    scaledSizeCached = scaledSizeInvertedCached = false;
    deviceType = 0;
});
} // namespace

float HardwareDetection::contentScale() {
    return contentScaleCache.get();
}
float HardwareDetection::UIScale() {
    return UIScaleCache.get();
}
float HardwareDetection::PopUpScale() {
    return popUpScaleCache.get();
}
float HardwareDetection::HUDScale() {
    return HUDScaleCache.get();
}

engine::Size HardwareDetection::realWinSize() {
    return engine::Director::shared().windowSize();
}

std::array<float, 4> HardwareDetection::UIMargins() {
    if (!marginsCached) {
        margins = gn::HardwareDetectionWrapper::UIMargins();
        marginsCached = true;
    }
    return margins;
}

engine::Rect HardwareDetection::realWinSizeSafe() {
    // The names must follow the array's order: left, right, top, bottom. In an 800 by 480 window,
    // margins 40, 30, 10, 20 give origin (40, 20) and size 730 by 450. The margins stay as first
    // read while the window size is current.
    const auto [left, right, top, bottom] = UIMargins();
    const engine::Size size = realWinSize();
    return {left, bottom, size.width - left - right, size.height - bottom - top};
}

engine::Size HardwareDetection::scaledWinSize() {
    if (!scaledSizeCached) {
        scaledSize = realWinSize() * contentScale();
        scaledSizeCached = true;
    }
    return scaledSize;
}

engine::Size HardwareDetection::scaledWinSizeInverted() {
    if (!scaledSizeInvertedCached) {
        scaledSizeInverted = realWinSize() / contentScale();
        scaledSizeInvertedCached = true;
    }
    return scaledSizeInverted;
}

engine::Size HardwareDetection::realWinSizeForMasks() {
    // Uses the director's factor, not contentScale(): 800 units at factor 2 are 1600 pixels.
    return realWinSize() * engine::Director::shared().contentScaleFactor();
}

int HardwareDetection::platformType() {
    if (deviceType == 0) {
        // The tablet test comes first, so a device that answers yes to both counts as a tablet.
        // All three results are non-zero, which keeps 0 free to mean unknown.
        if (gn::HardwareDetectionWrapper::isTabletInterface()) {
            deviceType = kTablet;
        } else if (gn::HardwareDetectionWrapper::isPhoneInterface()) {
            deviceType = kPhone;
        } else {
            deviceType = kOther;
        }
    }
    return deviceType;
}

std::string HardwareDetection::deviceSize() {
    // Only the phone test is asked, so a device that platformType() calls kOther is "Tablet" here.
    return gn::HardwareDetectionWrapper::isPhoneInterface() ? "Phone" : "Tablet";
}

std::string HardwareDetection::currentDevice() {
    return gn::HardwareDetectionWrapper::getCurrentDevice();
}
std::string HardwareDetection::currentDeviceId() {
    return gn::HardwareDetectionWrapper::getCurrentDeviceId();
}
std::string HardwareDetection::deviceModel() {
    return gn::HardwareDetectionWrapper::getCurrentDeviceModel();
}
std::string HardwareDetection::deviceManufacturer() {
    return gn::HardwareDetectionWrapper::getCurrentDeviceManufacturer();
}
std::string HardwareDetection::osVersion() {
    return gn::HardwareDetectionWrapper::getCurrentDeviceOsVersion();
}
