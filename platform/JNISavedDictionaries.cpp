#include "platform/JNISavedDictionaries.h"

#include "engine/base/GameThread.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {

void preloadDictionary(const std::string& name, const DictionaryAnswer& answer) {
    initFirst();
    // A request Java never got still answers (as a failure, on the game thread), so nobody waits for it forever.
    const auto answerFailure = [answer] {
        if (answer) engine::GameThread::post([answer] { answer(false, std::string()); });
    };
    if (!canCall("preloadDictionary", Env::mid_preloadDictionary)) return answerFailure();
    JString jname(name);
    // Only its own native answers it: a sign-in answer has the same form.
    if (!callWithCallbackAnsweredBy(Env::mid_preloadDictionary, "JNI Exception detected in %s", "preloadDictionary",
                                    answer, "preloadDictionaryCallback", jname.str))
        answerFailure();
    Env::jni->DeleteLocalRef(jname.str);
}

void saveDictionary(const std::string& name, const char* text) {
    initFirst();
    GNLOG::LOG("JNI:saveDictionary - %s", name.c_str());
    if (!canCall("saveDictionary", Env::mid_saveDictionary)) return;
    JString jname(name);
    JString jtext(text ? text : "");
    callVoid(Env::mid_saveDictionary, "%s: JNI Exception detected", "saveDictionary", jname.str, jtext.str);
    Env::jni->DeleteLocalRef(jname.str);
    Env::jni->DeleteLocalRef(jtext.str);
}

void deleteDictionary(const std::string& name) {
    initFirst();
    GNLOG::LOG("JNI:deleteDictionary - %s", name.c_str());
    if (!canCall("deleteDictionary", Env::mid_deleteDictionary)) return;
    JString jname(name);
    callVoid(Env::mid_deleteDictionary, "%s: JNI Exception detected", "deleteDictionary", jname.str);
    Env::jni->DeleteLocalRef(jname.str);
}

} // namespace JNI
