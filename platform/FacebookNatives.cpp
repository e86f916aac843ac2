// Natives of the activity that answer the Facebook listeners registered by gn::FacebookWrapper::SetCallBacks.
// Arguments are converted on the Java thread; the listeners are called on the game thread and stay registered.
#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/ListenerAnswers.h"
#include "platform/FacebookWrapper.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"
#include "platform/NativeSupport.h"

#include <memory>
#include <vector>

namespace {

using JNI::checkNativeException;
using JNI::logListenerEntry;
using JNI::postToListener;
using ScoreList = std::vector<std::shared_ptr<gn::FacebookScoreData>>;

// A field the object's class lacks is left at its default.
jfieldID field(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    // A failed lookup returns null and leaves a Java exception pending. It is cleared at once,
    // since most JNI calls are not allowed while one is pending.
    jfieldID id = env->GetFieldID(cls, name, signature);
    if (!id && env->ExceptionCheck()) env->ExceptionClear();
    return id;
}

std::string stringField(JNIEnv* env, jobject object, jfieldID id) {
    // The null id from a failed lookup must not reach GetObjectField; the string stays empty
    // instead.
    if (!id) return std::string();
    return JNI::jstringToString(env, static_cast<jstring>(env->GetObjectField(object, id)), true);
}

gn::UserInfo readUser(JNIEnv* env, jobject user) {
    gn::UserInfo info;
    // A null user gives the defaults of UserInfo.
    if (!user) return info;
    jclass cls = env->GetObjectClass(user);
    jfieldID userId = field(env, cls, "userId", "Ljava/lang/String;");
    jfieldID token = field(env, cls, "token", "Ljava/lang/String;");
    jfieldID error = field(env, cls, "error", "Z");
    jfieldID cancel = field(env, cls, "cancel", "Z");
    // The field ids outlive this local reference: they stay valid while the class is loaded, and
    // the user object keeps it loaded.
    env->DeleteLocalRef(cls);
    info.userId = stringField(env, user, userId);
    info.token = stringField(env, user, token);
    if (error) info.error = env->GetBooleanField(user, error) == JNI_TRUE;
    if (cancel) info.cancel = env->GetBooleanField(user, cancel) == JNI_TRUE;
    return info;
}

// The scores of a successful answer. The field ids come from the first element that is not null, so that an array
// starting with a null, an empty array or none at all still answers (with what it holds).
ScoreList readScores(JNIEnv* env, jobjectArray scores) {
    ScoreList list;
    const jsize length = scores ? env->GetArrayLength(scores) : 0;
    GNLOG::LOG("amount of friends with score: %d", static_cast<int>(length));
    jclass cls = nullptr;
    // Stops at the first element that is not null; its class supplies the field ids for the whole
    // array.
    for (jsize i = 0; i < length && !cls; ++i) {
        jobject element = env->GetObjectArrayElement(scores, i);
        if (element) cls = env->GetObjectClass(element);
        env->DeleteLocalRef(element);
    }
    if (!cls) return list;
    jfieldID userId = field(env, cls, "userId", "Ljava/lang/String;");
    jfieldID points = field(env, cls, "points", "J");
    for (jsize i = 0; i < length; ++i) {
        jobject element = env->GetObjectArrayElement(scores, i);
        if (!element) continue;
        // The field ids may only be used on instances of the class they came from, so an element
        // of an unrelated class is skipped. An array of null, a score, an unrelated object and
        // another score yields two records.
        if (env->IsInstanceOf(element, cls)) {
            auto record = std::make_shared<gn::FacebookScoreData>();
            record->userId = stringField(env, element, userId);
            if (points) record->points = env->GetLongField(element, points);
            list.push_back(record);
        }
        // Released on each pass, because local references otherwise pile up until the native
        // returns and a long array could exhaust the table.
        env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(cls);
    return list;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL GN_NATIVE(fbLoginCallback)(JNIEnv* env, jobject, jboolean success, jobject user,
                                                  jlong listener) {
    const char* entry = GN_NATIVE_NAME(fbLoginCallback);
    logListenerEntry(entry, listener);
    const bool ok = success == JNI_TRUE;
    gn::UserInfo info = ok ? readUser(env, user) : gn::UserInfo();
    // A handle of 0 means that no listener was given.
    if (listener != 0) {
        // Only converted C++ values are captured. The `user` reference ends with this native call
        // and `env` belongs to the Java thread, so neither may be used in the posted work.
        engine::GameThread::post([listener, ok, info] {
            using Listener = void(bool, gn::UserInfo);
            // The lookup happens on the game thread when the work runs, not when it is posted; a
            // listener no longer found by then is skipped. The signature and name are those used
            // by SetCallBacks, and a change to one side needs the same change on the other.
            auto callback = JNI::CallbackRegistry::find<Listener>(listener, "fbLoginCallback");
            if (!callback) return;
            GNLOG::LOG("FacebookWrapper::LoginCallback(status: %s)", JNI::boolText(ok));
            (*callback)(ok, info);
        });
    }
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(fbBestScoreCallback)(JNIEnv* env, jobject, jlong score, jlong listener) {
    const char* entry = GN_NATIVE_NAME(fbBestScoreCallback);
    logListenerEntry(entry, listener);
    checkNativeException(env, "JNI Exception detected in %s", entry);
    // jlong and int64_t are both 64 bits wide, so the score passes through unchanged.
    postToListener<void(int64_t)>(listener, "fbBestScoreCallback", static_cast<int64_t>(score));
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(fbScoreFetchCallback)(JNIEnv* env, jobject, jboolean success, jobjectArray scores,
                                                       jlong listener) {
    const char* entry = GN_NATIVE_NAME(fbScoreFetchCallback);
    logListenerEntry(entry, listener);
    const bool ok = success == JNI_TRUE;
    // A failed answer carries an empty list. An empty list with `ok` set is a real answer too: no
    // usable score came back.
    ScoreList list = ok ? readScores(env, scores) : ScoreList();
    postToListener<void(bool, ScoreList)>(listener, "fbScoreFetchCallback", ok, list);
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(fbShareSuccessCallback)(JNIEnv* env, jobject, jlong listener) {
    const char* entry = GN_NATIVE_NAME(fbShareSuccessCallback);
    logListenerEntry(entry, listener);
    // With the listeners of FacebookHelperAndroid, this ends in FacebookHelper::shareSucceeded on
    // the game thread.
    postToListener<void()>(listener, "fbShareSuccessCallback");
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

} // extern "C"
