/*
 * Forwards attribution events to the activity through method ids held in Env. Both methods run
 * initFirst, then canCall, and only then create Java strings, so an unavailable method costs no
 * allocation.
 */
#include "platform/AdjustWrapper.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

void AdjustWrapper::trackEvent(const std::string& token) {
    JNI::initFirst();
    GNLOG::LOG("AdjustWrapper::trackEvent()");
    if (!JNI::canCall("trackEvent", Env::mid_trackAdjustEvent)) return;
    jstring jtoken = JNI::newString(token);
    JNI::callVoid(Env::mid_trackAdjustEvent, "JNI Exception detected in %s", "trackEvent", jtoken);
    Env::jni->DeleteLocalRef(jtoken);
}

void AdjustWrapper::trackRevenue(const std::string& token, float amount, const std::string& currencyCode) {
    JNI::initFirst();
    GNLOG::LOG("AdjustWrapper::trackRevenue()");
    if (!JNI::canCall("trackRevenue", Env::mid_trackAdjustRevenue)) return;
    jstring jtoken = JNI::newString(token);
    jstring jcurrency = JNI::newString(currencyCode);
    // The amount is widened to a Java double; the token and currency go as local references,
    // released below so that repeated calls do not pile them up.
    JNI::callVoid(Env::mid_trackAdjustRevenue, "JNI Exception detected in %s", "trackRevenue", jtoken,
                  static_cast<jdouble>(amount), jcurrency);
    Env::jni->DeleteLocalRef(jtoken);
    Env::jni->DeleteLocalRef(jcurrency);
}

} // namespace gn
