#include "platform/HardwareDetectionWrapper.h"

namespace gn {

bool HardwareDetectionWrapper::isTabletInterface() { return false; }
bool HardwareDetectionWrapper::isPhoneInterface() { return true; }
std::array<float, 4> HardwareDetectionWrapper::UIMargins() { return {0, 0, 0, 0}; }
// The platform's answers once the bridge reaches the activity; until then its fallbacks for empty answers.
std::string HardwareDetectionWrapper::getCurrentDevice() { return "Android device"; }
std::string HardwareDetectionWrapper::getCurrentDeviceId() { return "unknownDevice"; }
std::string HardwareDetectionWrapper::getCurrentDeviceModel() { return "Android device"; }
std::string HardwareDetectionWrapper::getCurrentDeviceManufacturer() { return "Android device"; }
std::string HardwareDetectionWrapper::getCurrentDeviceOsVersion() { return "0"; }

} // namespace gn
