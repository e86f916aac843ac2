/*
 * Defines the bridge's three shared pointers, null until they are set.
 */
#include "platform/Env.h"

namespace Env {

JavaVM* jvm = nullptr;
JNIEnv* jni = nullptr;
jobject activity = nullptr;

} // namespace Env
