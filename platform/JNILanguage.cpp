/*
 * Passes texts to the activity and brings its answers back as std::string. Every function runs
 * initFirst, then, where it has an argument, checks the method id, makes a Java string, calls and
 * deletes that string. Failures come back as empty text or, for the void calls, show only in the
 * log.
 */
#include "platform/JNILanguage.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {

std::string getLocalizedString(const std::string& key) {
    initFirst();
    // callString checks again, but jkey is made and deleted outside it, directly on the
    // environment, so the bridge must be ready before that.
    if (!canCall("getLocalizedString", Env::mid_getLocalizedString)) return std::string();
    jstring jkey = newString(key);
    std::string text =
        callString(Env::mid_getLocalizedString, "JNI::%s: JNI Exception detected", "getLocalizedString", jkey);
    // A native thread that stays attached would otherwise pile up local references.
    Env::jni->DeleteLocalRef(jkey);
    return text;
}

std::string getDefaultLocale() {
    initFirst();
    return callString(Env::mid_getDefaultLocale, "JNI::%s: JNI Exception detected", "getDefaultLocale");
}

void setDefaultLocale(std::string languageCode) {
    initFirst();
    if (!canCall("setDefaultLocale", Env::mid_setDefaultLocale)) return;
    jstring jcode = newString(languageCode);
    callVoid(Env::mid_setDefaultLocale, "JNI::%s: JNI Exception detected", "setDefaultLocale", jcode);
    Env::jni->DeleteLocalRef(jcode);
}

std::string getSHA256(const std::string& text) {
    initFirst();
    // The text may hold a shared secret: only its length goes to the log.
    GNLOG::LOG("JNI::getSHA256(%zu chars)", text.size());
    if (!canCall("getSHA256", Env::mid_getSHA256)) return std::string();
    jstring jtext = newString(text);
    std::string digest = callString(Env::mid_getSHA256, "JNI Exception detected in %s", "getSHA256", jtext);
    Env::jni->DeleteLocalRef(jtext);
    return digest;
}

void openUrl(const std::string& address) {
    initFirst();
    GNLOG::LOG("JNI::openUrl(\"%s\")", address.c_str());
    if (!canCall("openUrl", Env::mid_openUrl)) return;
    jstring jaddress = newString(address);
    callVoid(Env::mid_openUrl, "JNI Exception detected in %s", "openUrl", jaddress);
    Env::jni->DeleteLocalRef(jaddress);
}

} // namespace JNI
