#include "platform/JNIDevice.h"

#include "platform/GNLOG.h"

namespace JNI {

// Until the activity's method is bridged it cannot be asked.
bool isAmazonBuild() {
    GNLOG::LOG("JNI::mid_isAmazonBuild()");
    GNLOG::LOG("JNI::isAmazonBuild() Method not found set defulat value false");
    return false;
}

} // namespace JNI
