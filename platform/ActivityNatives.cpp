// Natives of the activity that belong to the bridge core, saved games, saved dictionaries and dialogs.
// Each converts its arguments on the Java thread and posts the answer to the game thread.
#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"
#include "platform/NativeSupport.h"

#include <cstring>
#include <memory>
#include <vector>

namespace JNI {

void checkNativeException(JNIEnv* env, const char* format, const char* entry) {
    if (!env->ExceptionCheck()) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    GNLOG::LOG(format, entry);
#pragma GCC diagnostic pop
    env->ExceptionClear();
}

} // namespace JNI

namespace {

using JNI::checkNativeException;

const char* text(bool value) {
    return JNI::boolText(value);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL GN_NATIVE(initActivity)(JNIEnv* env, jobject thiz) {
    Env::activity = env->NewGlobalRef(thiz);
}

JNIEXPORT void JNICALL GN_NATIVE(nativeCallback)(JNIEnv* env, jobject, jlong callback) {
    const char* entry = GN_NATIVE_NAME(nativeCallback);
    GNLOG::LOG("Enter %s (%08llx)", entry, static_cast<unsigned long long>(callback));
    if (callback != 0) {
        engine::GameThread::post([callback] {
            auto answer = JNI::CallbackRegistry::take<void()>(callback, "nativeCallback");
            if (!answer) return;
            GNLOG::LOG("JNI::Callback()");
            (*answer)();
        });
    }
    checkNativeException(env, "%s: JNI Exception detected", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(nativeCallbackBool)(JNIEnv* env, jobject, jboolean value, jlong callback) {
    const char* entry = GN_NATIVE_NAME(nativeCallbackBool);
    bool flag = value == JNI_TRUE;
    GNLOG::LOG("Enter %s (%s, %08llx)", entry, text(flag), static_cast<unsigned long long>(callback));
    if (callback != 0) {
        engine::GameThread::post([callback, flag] {
            auto answer = JNI::CallbackRegistry::take<void(bool)>(callback, "nativeCallbackBool");
            if (!answer) return;
            GNLOG::LOG("JNI::CallbackBool(status: %s)", text(flag));
            (*answer)(flag);
        });
    }
    checkNativeException(env, "%s: JNI Exception detected", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(loadSnapshotCallback)(JNIEnv* env, jobject, jboolean success, jbyteArray data,
                                                       jlong callback) {
    const char* entry = GN_NATIVE_NAME(loadSnapshotCallback);
    if (callback != 0) {
        bool ok = success == JNI_TRUE;
        GNLOG::LOG("Enter %s (%s, %08llx)", entry, text(ok), static_cast<unsigned long long>(callback));
        // A vector owns the copy. A null array passes on the flag with no buffer and a count of 0 (the callee
        // then keeps its cached image); an array whose bytes cannot be read is a failure.
        auto bytes = std::make_shared<std::vector<unsigned char>>();
        bool hasBuffer = false;
        if (data) {
            jsize n = env->GetArrayLength(data);
            jbyte* elements = env->GetByteArrayElements(data, nullptr);
            if (elements) {
                bytes->assign(reinterpret_cast<unsigned char*>(elements),
                              reinterpret_cast<unsigned char*>(elements) + n);
                env->ReleaseByteArrayElements(data, elements, JNI_ABORT);
                hasBuffer = true;
            } else {
                ok = false;
            }
        }
        engine::GameThread::post([callback, ok, bytes, hasBuffer] {
            using Answer = void(bool, unsigned char*, int);
            auto answer = JNI::CallbackRegistry::take<Answer>(callback, "loadSnapshotCallback");
            if (!answer) return;
            GNLOG::LOG("JNI::LoadSnapshotCallback(status: %s)", text(ok));
            // Even an empty answer gets a real buffer, so the callee may hold no pointer past the call.
            std::unique_ptr<unsigned char[]> buffer;
            if (hasBuffer) {
                buffer.reset(new unsigned char[bytes->size() ? bytes->size() : 1]);
                if (!bytes->empty()) std::memcpy(buffer.get(), bytes->data(), bytes->size());
            }
            (*answer)(ok, buffer.get(), static_cast<int>(bytes->size()));
        });
    }
    checkNativeException(env, "%s: JNI Exception detected", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(preloadDictionaryCallback)(JNIEnv* env, jobject, jboolean success, jstring value,
                                                            jlong callback) {
    const char* entry = GN_NATIVE_NAME(preloadDictionaryCallback);
    if (callback != 0) {
        bool ok = success == JNI_TRUE;
        std::string textValue = JNI::jstringToString(env, value, false);
        engine::GameThread::post([callback, ok, textValue] {
            // Answered once and forgotten: the time record is preloaded again at every rewrite, and answers kept
            // for the rest of the run would grow without end.
            auto answer = JNI::CallbackRegistry::take<void(bool, std::string)>(callback, "preloadDictionaryCallback");
            if (answer) (*answer)(ok, textValue);
        });
    }
    checkNativeException(env, "%s: JNI Exception detected", entry);
}

JNIEXPORT void JNICALL GN_NATIVE(dialogResult)(JNIEnv* env, jobject, jint value, jlong callback) {
    const char* entry = GN_NATIVE_NAME(dialogResult);
    if (callback != 0) {
        int result = value;
        engine::GameThread::post([callback, result] {
            auto answer = JNI::CallbackRegistry::take<void(int)>(callback, "dialogResult");
            if (!answer) return;
            GNLOG::LOG("NativeDialog::DialogCallback(success: %d)", result);
            (*answer)(result);
        });
    }
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

} // extern "C"
