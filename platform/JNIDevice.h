#pragma once

#include <cstdint>
#include <string>

// Device facts and app controls of the Java side.
namespace JNI {

std::string getDeviceId();
std::string getDeviceName();
std::string getDeviceModelName();
std::string getDeviceManufacturerName();
std::string getDeviceOsVersionName();
std::string getVersionName();
bool hasWritePermission();
// Milliseconds since the device booted.
int64_t getElapsedRealTime();
bool checkSetWasBooted();
void ShowRateDialogIfMeetsConditions();
void discardSplashDialog(int delay);
void quitApplication();
bool isAmazonBuild();

} // namespace JNI
