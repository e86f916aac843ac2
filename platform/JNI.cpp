#include "platform/JNI.h"

#include "platform/GNLOG.h"

namespace Env {
JavaVM* jvm = nullptr;
JNIEnv* jni = nullptr;
jobject activity = nullptr;
} // namespace Env

bool JNI::isAmazonBuild() {
    GNLOG::LOG("JNI::mid_isAmazonBuild()");
    GNLOG::LOG("JNI::isAmazonBuild() Method not found set defulat value false");
    return false;
}
