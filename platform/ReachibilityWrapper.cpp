/*
 * Asks the Java side on each call; no result is kept.
 */
#include "platform/ReachibilityWrapper.h"

#include "platform/JNICall.h"

bool ReachibilityWrapper::isReachable() {
    JNI::initFirst();
    return JNI::callBool(Env::mid_isReachable, "JNI Exception detected in %s", "isReachable");
}
