#pragma once

#include "engine/base/Types.h"

#include <array>
#include <string>

namespace gn {

// Device facts of the phone platform; names and ids come from the Java side.
class HardwareDetectionWrapper {
public:
    static bool isTabletInterface() { return false; }
    static bool isPhoneInterface() { return true; }
    static engine::Rect getScreenBounds() { return engine::Rect(0, 0, 960, 480); }
    static float getScreenScale() { return 2.0f; }
    // Left, right, top, bottom.
    static std::array<float, 4> UIMargins() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static std::string getCurrentDevice();
    static std::string getCurrentDeviceId();
    static std::string getCurrentDeviceModel();
    static std::string getCurrentDeviceManufacturer();
    static std::string getCurrentDeviceOsVersion();
};

} // namespace gn
