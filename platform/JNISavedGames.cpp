#include "platform/JNISavedGames.h"

#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"

namespace JNI {

namespace {

// A request Java never got, or that threw, still answers (as a failure, on the game thread): the cloud wrapper
// allows one operation at a time and would otherwise wait for this one for the rest of the run.
void postSnapshotFailure(const SnapshotAnswer& answer) {
    if (answer) engine::GameThread::post([answer] { answer(false, nullptr, 0); });
}

void postFailure(const SuccessAnswer& answer) {
    if (answer) engine::GameThread::post([answer] { answer(false); });
}

} // namespace

void loadSnapshot(bool firstFlag, const std::string& name, bool secondFlag, const SnapshotAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::loadSnapshot(\"%s\")", name.c_str());
    if (!canCall("loadSnapshot", Env::mid_loadSnapshot)) return postSnapshotFailure(answer);
    jlong callback = CallbackRegistry::add(answer);
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_loadSnapshot, static_cast<jboolean>(firstFlag), jname.str,
                             static_cast<jboolean>(secondFlag), callback);
    Env::jni->DeleteLocalRef(jname.str);
    if (checkException("JNI Exception detected in %s", "loadSnapshot")) {
        CallbackRegistry::remove(callback);
        postSnapshotFailure(answer);
    }
}

void saveSnapshot(const std::string& name, const unsigned char* bytes, int byteCount, bool flag, int64_t progressValue,
                  int64_t playedTime, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::saveSnapshot(\"%s\")", name.c_str());
    if (!canCall("saveSnapshot", Env::mid_saveSnapshot)) return postFailure(answer);
    if (byteCount < 0 || (byteCount > 0 && !bytes)) byteCount = 0;
    jlong callback = CallbackRegistry::add(answer);
    jbyteArray array = Env::jni->NewByteArray(byteCount);
    if (!array) {
        checkException("JNI Exception detected in %s", "saveSnapshot");
        CallbackRegistry::remove(callback);
        return postFailure(answer);
    }
    if (byteCount > 0) Env::jni->SetByteArrayRegion(array, 0, byteCount, reinterpret_cast<const jbyte*>(bytes));
    JString jname(name);
    JString jdesc("desc");
    Env::jni->CallVoidMethod(Env::activity, Env::mid_saveSnapshot, jname.str, jdesc.str,
                             static_cast<jlong>(progressValue), static_cast<jlong>(playedTime), array,
                             static_cast<jboolean>(flag), callback);
    Env::jni->DeleteLocalRef(array);
    const bool threw = checkException("JNI Exception detected in %s", "saveSnapshot");
    Env::jni->DeleteLocalRef(jname.str);
    Env::jni->DeleteLocalRef(jdesc.str);
    if (threw) {
        CallbackRegistry::remove(callback);
        postFailure(answer);
    }
}

void deleteSnapshot(const std::string& name, bool flag, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::deleteSnapshot(\"%s\")", name.c_str());
    if (!canCall("deleteSnapshot", Env::mid_deleteSnapshot)) return postFailure(answer);
    jlong callback = CallbackRegistry::add(answer);
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_deleteSnapshot, jname.str, static_cast<jboolean>(flag), callback);
    Env::jni->DeleteLocalRef(jname.str);
    if (checkException("JNI Exception detected in %s", "deleteSnapshot")) {
        CallbackRegistry::remove(callback);
        postFailure(answer);
    }
}

} // namespace JNI
