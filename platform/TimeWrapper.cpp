/*
 * Asks the JNI device layer afresh on every call.
 */
#include "platform/TimeWrapper.h"

#include "platform/JNIDevice.h"

namespace gn {

int64_t TimeWrapper::getElapsedRealTime() {
    return JNI::getElapsedRealTime();
}

} // namespace gn
