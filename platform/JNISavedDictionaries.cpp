#include "platform/JNISavedDictionaries.h"

#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"

namespace JNI {

void preloadDictionary(const std::string& name, const DictionaryAnswer& answer) {
    initFirst();
    // A request Java never got still answers (as a failure, on the game thread), so nobody waits for it forever.
    const auto answerFailure = [answer] {
        if (answer) engine::GameThread::post([answer] { answer(false, std::string()); });
    };
    if (!canCall("preloadDictionary", Env::mid_preloadDictionary)) {
        answerFailure();
        return;
    }
    jlong callback = CallbackRegistry::add(answer);
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_preloadDictionary, jname.str, callback);
    Env::jni->DeleteLocalRef(jname.str);
    if (checkException("JNI Exception detected in %s", "preloadDictionary")) {
        CallbackRegistry::remove(callback);
        answerFailure();
    }
}

void saveDictionary(const std::string& name, const char* text) {
    initFirst();
    GNLOG::LOG("JNI:saveDictionary - %s", name.c_str());
    if (!canCall("saveDictionary", Env::mid_saveDictionary)) return;
    JString jname(name);
    JString jtext(text ? text : "");
    Env::jni->CallVoidMethod(Env::activity, Env::mid_saveDictionary, jname.str, jtext.str);
    Env::jni->DeleteLocalRef(jname.str);
    Env::jni->DeleteLocalRef(jtext.str);
    checkException("%s: JNI Exception detected", "saveDictionary");
}

void deleteDictionary(const std::string& name) {
    initFirst();
    GNLOG::LOG("JNI:deleteDictionary - %s", name.c_str());
    if (!canCall("deleteDictionary", Env::mid_deleteDictionary)) return;
    JString jname(name);
    Env::jni->CallVoidMethod(Env::activity, Env::mid_deleteDictionary, jname.str);
    Env::jni->DeleteLocalRef(jname.str);
    checkException("%s: JNI Exception detected", "deleteDictionary");
}

} // namespace JNI
