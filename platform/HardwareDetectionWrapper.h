#pragma once

#include <array>
#include <string>

namespace gn {

// Device facts of the platform (a phone here).
class HardwareDetectionWrapper {
public:
    static bool isTabletInterface();
    static bool isPhoneInterface();
    // Safe-area margins: left, right, top, bottom.
    static std::array<float, 4> UIMargins();
    static std::string getCurrentDevice();
    static std::string getCurrentDeviceId();
    static std::string getCurrentDeviceModel();
    static std::string getCurrentDeviceManufacturer();
    static std::string getCurrentDeviceOsVersion();
};

} // namespace gn
