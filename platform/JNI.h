#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The core of the Java bridge: method-id cache, string conversion and the checks every call shares.
namespace JNI {

// The activity class, as the natives' entry-point names spell it.
constexpr const char* activityClassName = "com/grimnet/game/GNActivity";
constexpr int methodCount = 76;

// Attaches the calling thread and caches the activity's method ids; later calls return at once.
void init();
// Releases the activity reference and detaches the calling thread; not used in a normal run.
void deinit();
// Logs each lookup; null when the method is missing (the pending exception is logged and cleared).
jmethodID getMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature);
// "" for a null string; deletes the local reference when asked (for values the bridge fetched itself).
std::string jstringToString(JNIEnv* env, jstring value, bool deleteLocalRef);
// How many of the activity's method ids the last init found.
int cachedMethodCount();

// A Java string made through the activity's byte-safe conversion. The caller deletes `str`.
struct JString {
    explicit JString(const std::string& text);
    jstring str = nullptr;
};

// Shared by the calls: false (with a log line) before the bridge is initialised or when the id is null.
bool canCall(const char* name, jmethodID method);
// Runs init when the bridge is not initialised yet.
void initFirst();
// When a Java exception is pending: logs `format` with `name`, then clears it. True when one was pending.
bool checkException(const char* format, const char* name);
// A new Java string from modified UTF-8 text.
jstring newString(const std::string& text);
// A new String[] of the texts in order (null when the VM cannot make it). The caller deletes it.
jobjectArray newStringArray(const std::vector<std::string>& texts);

// Tests only: forgets the environment and the ids so that init runs again.
void resetForTesting();

} // namespace JNI
