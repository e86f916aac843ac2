/*
 * Asks the Java side for each device fact and puts a fixed text in place of an empty answer, so
 * callers get a non-empty string.
 */
#include "platform/HardwareDetectionWrapper.h"

#include "platform/JNIDevice.h"

namespace gn {
namespace {
// Only an empty value is replaced; a blank such as " " passes through as it came.
std::string orDefault(std::string value, const char* fallback) {
    return value.empty() ? fallback : value;
}
} // namespace

std::string HardwareDetectionWrapper::getCurrentDevice() {
    return orDefault(JNI::getDeviceName(), "Android device");
}

std::string HardwareDetectionWrapper::getCurrentDeviceId() {
    return orDefault(JNI::getDeviceId(), "unknownDevice");
}

std::string HardwareDetectionWrapper::getCurrentDeviceModel() {
    return orDefault(JNI::getDeviceModelName(), "Android device");
}

std::string HardwareDetectionWrapper::getCurrentDeviceManufacturer() {
    return orDefault(JNI::getDeviceManufacturerName(), "Android device");
}

std::string HardwareDetectionWrapper::getCurrentDeviceOsVersion() {
    return orDefault(JNI::getDeviceOsVersionName(), "0");
}

} // namespace gn
