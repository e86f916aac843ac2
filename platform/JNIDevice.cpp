/*
 * Forwards device questions and app controls to methods of the activity through the call
 * templates, which check the method id, log and clear a Java exception and convert the result. No
 * state is kept here; the environment, activity and ids come from Env. Functions that run
 * initFirst can be the first bridge call of a run. The others rely on an earlier init and until
 * then give a neutral value: empty text, false or 0.
 */
#include "platform/JNIDevice.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {
namespace {
// Calls the platform leaves without a check of their own still clear a pending exception.
const char* const quietFormat = "JNI Exception detected in %s";
const char* const deviceFormat = "JNI::%s: JNI Exception detected";
} // namespace

std::string getDeviceId() {
    initFirst();
    return callString(Env::mid_getDeviceId, deviceFormat, "getDeviceId");
}

std::string getDeviceName() {
    initFirst();
    return callString(Env::mid_getDeviceName, deviceFormat, "getDeviceName");
}

std::string getDeviceModelName() {
    initFirst();
    return callString(Env::mid_getDeviceModelName, deviceFormat, "getDeviceModelName");
}

std::string getDeviceManufacturerName() {
    initFirst();
    return callString(Env::mid_getDeviceManufacturerName, deviceFormat, "getDeviceManufacturerName");
}

std::string getDeviceOsVersionName() {
    initFirst();
    return callString(Env::mid_getDeviceOsVersionName, deviceFormat, "getDeviceOsVersionName");
}

std::string getVersionName() {
    return callString(Env::mid_getVersionName, quietFormat, "getVersionName");
}

bool hasWritePermission() {
    return callBool(Env::mid_hasWritePermission, quietFormat, "hasWritePermission");
}

// 0 also stands for a call that could not be made or that threw, so it is no proof of a real
// reading.
int64_t getElapsedRealTime() {
    return static_cast<int64_t>(callLong(Env::mid_getElapsedRealTime, quietFormat, "getElapsedRealTime"));
}

bool checkSetWasBooted() {
    return callBool(Env::mid_checkSetWasBooted, quietFormat, "checkSetWasBooted");
}

void ShowRateDialogIfMeetsConditions() {
    initFirst();
    callVoid(Env::mid_showRateDialog, quietFormat, "ShowRateDialogIfMeetsConditions");
}

// The cast makes the variadic argument exactly the type JNI reads for a Java int.
void discardSplashDialog(int delay) {
    callVoid(Env::mid_discardSplashDialog, "JNI Exception detected in %s", "discardSplashDialog",
             static_cast<jint>(delay));
}

void quitApplication() {
    GNLOG::LOG("JNI::quitApplication");
    callVoid(Env::mid_quitApplication, "JNI Exception detected in %s", "quitApplication");
}

bool isAmazonBuild() {
    GNLOG::LOG("JNI::mid_isAmazonBuild()");
    // Also before the bridge is initialised: the id is not looked up yet.
    if (!Env::mid_isAmazonBuild) {
        GNLOG::LOG("JNI::isAmazonBuild() Method not found set defulat value false");
        return false;
    }
    // An exception also gives false here; its own log line, written before the one below, tells
    // the two apart.
    bool answer = callBool(Env::mid_isAmazonBuild, "JNI Exception detected in %s", "isAmazonBuild");
    GNLOG::LOG("JNI::isAmazonBuild() returned %s", answer ? "true" : "false");
    return answer;
}

} // namespace JNI
