#pragma once

#include "engine/base/Types.h"

#include <array>
#include <string>

// Screen and device facts that every layout reads: scales, window sizes, safe-area margins, device class and
// identity texts. Static operations with values cached on first use and never cleared.
class HardwareDetection {
public:
    // Device classes of platformType().
    static constexpr int kTablet = 1, kPhone = 2, kOther = 4;

    static float contentScale();
    static float UIScale();
    static float PopUpScale();
    static float HUDScale();
    static float gScale() { return 1.0f; }
    static float gScaleI() { return 1.0f; }
    static engine::Vec2 scalePoint(engine::Vec2 point) { return point; }

    static bool isIphoneX() { return false; }
    static bool isIphoneXsMaxOrXr() { return false; }
    static bool isIphoneXsMax() { return false; }

    // The director's window size in design units, read each time.
    static engine::Size realWinSize();
    // Left, right, top, bottom; taken from the platform once.
    static std::array<float, 4> UIMargins();
    // The window inside the margins: origin (left, bottom).
    static engine::Rect realWinSizeSafe();
    // Cached on the first call: a later window change is not seen.
    static engine::Size scaledWinSize();
    static engine::Size scaledWinSizeInverted();
    // Window size in pixels (for scissor clipping).
    static engine::Size realWinSizeForMasks();

    static int platformType();
    // "Phone" or "Tablet".
    static std::string deviceSize();
    static std::string currentDevice();
    static std::string currentDeviceId();
    static std::string deviceModel();
    static std::string deviceManufacturer();
    static std::string osVersion();
};
