#include "app/AppDelegate.h"
#include "engine/android/AppInit.h"
#include "platform/Env.h"

#include <android/log.h>

namespace engine {
namespace android {

void appInit(JNIEnv* env) {
    __android_log_print(ANDROID_LOG_DEBUG, "main", "engine::android::appInit");
    new AppDelegate(); // the engine keeps it as its one application object
    env->GetJavaVM(&Env::jvm);
}

} // namespace android
} // namespace engine
