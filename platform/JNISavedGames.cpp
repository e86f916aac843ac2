#include "platform/JNISavedGames.h"

#include "engine/base/GameThread.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {

namespace {

const char* const exceptionFormat = "JNI Exception detected in %s";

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
    JString jname(name);
    if (!callWithCallback(Env::mid_loadSnapshot, exceptionFormat, "loadSnapshot", answer,
                          static_cast<jboolean>(firstFlag), jname.str, static_cast<jboolean>(secondFlag)))
        postSnapshotFailure(answer);
    Env::jni->DeleteLocalRef(jname.str);
}

void saveSnapshot(const std::string& name, const unsigned char* bytes, int byteCount, bool flag, int64_t progressValue,
                  int64_t playedTime, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::saveSnapshot(\"%s\")", name.c_str());
    if (!canCall("saveSnapshot", Env::mid_saveSnapshot)) return postFailure(answer);
    // Bytes it cannot read would go up as an empty save and replace the saved game with nothing.
    if (byteCount < 0 || (byteCount > 0 && !bytes)) {
        GNLOG::LOG("JNI::saveSnapshot: refused, %d bytes that cannot be read", byteCount);
        return postFailure(answer);
    }
    jbyteArray array = Env::jni->NewByteArray(byteCount);
    if (!array) {
        checkException(exceptionFormat, "saveSnapshot");
        return postFailure(answer);
    }
    if (byteCount > 0) Env::jni->SetByteArrayRegion(array, 0, byteCount, reinterpret_cast<const jbyte*>(bytes));
    JString jname(name);
    JString jdesc("desc");
    if (!callWithCallback(Env::mid_saveSnapshot, exceptionFormat, "saveSnapshot", answer, jname.str, jdesc.str,
                          static_cast<jlong>(progressValue), static_cast<jlong>(playedTime), array,
                          static_cast<jboolean>(flag)))
        postFailure(answer);
    Env::jni->DeleteLocalRef(array);
    Env::jni->DeleteLocalRef(jname.str);
    Env::jni->DeleteLocalRef(jdesc.str);
}

void deleteSnapshot(const std::string& name, bool flag, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::deleteSnapshot(\"%s\")", name.c_str());
    if (!canCall("deleteSnapshot", Env::mid_deleteSnapshot)) return postFailure(answer);
    JString jname(name);
    if (!callWithCallback(Env::mid_deleteSnapshot, exceptionFormat, "deleteSnapshot", answer, jname.str,
                          static_cast<jboolean>(flag)))
        postFailure(answer);
    Env::jni->DeleteLocalRef(jname.str);
}

} // namespace JNI
