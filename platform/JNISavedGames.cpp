#include "platform/JNISavedGames.h"

#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"

namespace JNI {

void loadSnapshot(bool firstFlag, const std::string& name, bool secondFlag, const SnapshotAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::loadSnapshot(\"%s\")", name.c_str());
    if (!canCall("loadSnapshot", Env::mid_loadSnapshot)) return;
    jlong callback = CallbackRegistry::add(answer);
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_loadSnapshot, static_cast<jboolean>(firstFlag), jname.str,
                             static_cast<jboolean>(secondFlag), callback);
    Env::jni->DeleteLocalRef(jname.str);
    checkException("JNI Exception detected in %s", "loadSnapshot");
}

void saveSnapshot(const std::string& name, const unsigned char* bytes, int byteCount, bool flag, int64_t progressValue,
                  int64_t playedTime, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::saveSnapshot(\"%s\")", name.c_str());
    if (!canCall("saveSnapshot", Env::mid_saveSnapshot)) return;
    if (byteCount < 0 || (byteCount > 0 && !bytes)) byteCount = 0;
    jlong callback = CallbackRegistry::add(answer);
    jbyteArray array = Env::jni->NewByteArray(byteCount);
    if (!array) {
        checkException("JNI Exception detected in %s", "saveSnapshot");
        CallbackRegistry::remove(callback);
        return;
    }
    if (byteCount > 0) Env::jni->SetByteArrayRegion(array, 0, byteCount, reinterpret_cast<const jbyte*>(bytes));
    JString jname(name);
    JString jdesc("desc");
    Env::jni->CallVoidMethod(Env::activity, Env::mid_saveSnapshot, jname.str, jdesc.str,
                             static_cast<jlong>(progressValue), static_cast<jlong>(playedTime), array,
                             static_cast<jboolean>(flag), callback);
    Env::jni->DeleteLocalRef(array);
    checkException("JNI Exception detected in %s", "saveSnapshot");
    Env::jni->DeleteLocalRef(jname.str);
    Env::jni->DeleteLocalRef(jdesc.str);
}

void deleteSnapshot(const std::string& name, bool flag, const SuccessAnswer& answer) {
    initFirst();
    GNLOG::LOG("JNI::deleteSnapshot(\"%s\")", name.c_str());
    if (!canCall("deleteSnapshot", Env::mid_deleteSnapshot)) return;
    jlong callback = CallbackRegistry::add(answer);
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_deleteSnapshot, jname.str, static_cast<jboolean>(flag), callback);
    Env::jni->DeleteLocalRef(jname.str);
    checkException("JNI Exception detected in %s", "deleteSnapshot");
}

} // namespace JNI
