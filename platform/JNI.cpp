/*
 * Looks up the activity's Java methods once, keeps their ids in Env, and offers the guards and
 * string conversions that bridge calls rely on. init() needs Env::jvm and Env::activity
 * beforehand; it attaches the thread, fills the ids and sets Env::jni last, and that pointer is
 * what marks the bridge as on. A method that is not found leaves a null id, which canCall()
 * refuses, while the others keep working. The conversions to Java strings and arrays use Env::jni
 * untested, so canCall() has to come before them.
 */
#include "platform/JNI.h"

#include "app/ResetRegistry.h"
#include "engine/android/JniHelper.h"
#include "engine/labels/TextLayout.h"
#include "platform/Env.h"
#include "platform/GNLOG.h"

#include <cstdint>
#include <cstring>

namespace JNI {
namespace {

// One Java method and the place in Env where its id goes. Lookup and reset both walk the table, so
// a new row is covered by both.
struct MethodEntry {
    const char* name;
    const char* signature;
    jmethodID* id;
};

const MethodEntry methods[] = {
    {"connectStore", "(J)V", &Env::mid_connectStore},
    {"queryInventory", "([Ljava/lang/String;J)V", &Env::mid_queryInventory},
    {"purchase", "(Ljava/lang/String;J)V", &Env::mid_purchase},
    {"consume", "([Ljava/lang/String;)V", &Env::mid_consume},
    {"unlockAchievement", "(Ljava/lang/String;J)V", &Env::mid_unlockAchievement},
    {"incrementAchievement", "(Ljava/lang/String;IJ)V", &Env::mid_incrementAchievement},
    {"setAchievementSteps", "(Ljava/lang/String;IJ)V", &Env::mid_setAchievementSteps},
    {"getLocalizedString", "(Ljava/lang/String;)Ljava/lang/String;", &Env::mid_getLocalizedString},
    {"getDefaultLocale", "()Ljava/lang/String;", &Env::mid_getDefaultLocale},
    {"setDefaultLocale", "(Ljava/lang/String;)V", &Env::mid_setDefaultLocale},
    {"getSHA256", "(Ljava/lang/String;)Ljava/lang/String;", &Env::mid_getSHA256},
    {"openUrl", "(Ljava/lang/String;)V", &Env::mid_openUrl},
    {"showAchievements", "(J)V", &Env::mid_showAchievements},
    {"showLeaderboard", "(Ljava/lang/String;J)V", &Env::mid_showLeaderboard},
    {"getPlayerScoreOnLeaderboard", "(Ljava/lang/String;J)V", &Env::mid_getPlayerScoreOnLeaderboard},
    {"submitScore", "(Ljava/lang/String;IJ)V", &Env::mid_submitScore},
    {"showDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
     &Env::mid_showDialog},
    {"ironSourceInit", "()V", &Env::mid_ironSourceInit},
    {"ironSourceisInitialised", "()Z", &Env::mid_ironSourceisInitialised},
    {"hasVideosAvailable", "()Z", &Env::mid_hasVideosAvailable},
    {"loadIronSourceBanner", "()V", &Env::mid_loadIronSourceBanner},
    {"showIronSourceInterstitial", "()V", &Env::mid_showIronSourceInterstitial},
    {"destroyBanner", "()V", &Env::mid_destroyBanner},
    {"showBanner", "()V", &Env::mid_showBanner},
    {"hideBanner", "()V", &Env::mid_hideBanner},
    {"ironSourcePlayAd", "()V", &Env::mid_ironSourcePlayAd},
    {"ironSourceSetCallbacks", "(JZJZJZ)V", &Env::mid_ironSourceSetCallbacks},
    {"scheduleNotification", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ZI)V",
     &Env::mid_scheduleNotification},
    {"cancelAllNotifications", "()V", &Env::mid_cancelAllNotifications},
    {"registerForRemoteNotifications", "()V", &Env::mid_registerForRemoteNotifications},
    {"getVersionName", "()Ljava/lang/String;", &Env::mid_getVersionName},
    {"discardSplashDialog", "(I)V", &Env::mid_discardSplashDialog},
    {"quitApplication", "()V", &Env::mid_quitApplication},
    {"isSignedIn", "()Z", &Env::mid_isSignedIn},
    {"getPlayerId", "()Ljava/lang/String;", &Env::mid_getPlayerId},
    {"isAutoLoginEnabled", "()Z", &Env::mid_isAutoLoginEnabled},
    {"signIn", "(J)V", &Env::mid_signIn},
    {"setSignInCallback", "(J)V", &Env::mid_setSignInCallback},
    {"resetSignInCallback", "()V", &Env::mid_resetSignInCallback},
    {"signOut", "()V", &Env::mid_signOut},
    {"isAmazonBuild", "()Z", &Env::mid_isAmazonBuild},
    {"initTapJoy", "()V", &Env::mid_initTapjoy},
    {"callShowTJOfferWall", "()V", &Env::mid_callShowTJOW},
    {"updateTapjoyCurrency", "()V", &Env::mid_callUpdateTapJoyCurrency},
    {"tapjoySetCallbacks", "(JJJJ)V", &Env::mid_callTapjoyCallback},
    {"isInitialised", "()Z", &Env::mid_isInitialised},
    {"isOfferwallReady", "()Z", &Env::mid_isOfferwallReady},
    {"trackAdjustEvent", "(Ljava/lang/String;)V", &Env::mid_trackAdjustEvent},
    {"trackAdjustRevenue", "(Ljava/lang/String;FLjava/lang/String;)V", &Env::mid_trackAdjustRevenue},
    {"getDeviceName", "()Ljava/lang/String;", &Env::mid_getDeviceName},
    {"getDeviceModelName", "()Ljava/lang/String;", &Env::mid_getDeviceModelName},
    {"getDeviceManufacturerName", "()Ljava/lang/String;", &Env::mid_getDeviceManufacturerName},
    {"getDeviceOsVersionName", "()Ljava/lang/String;", &Env::mid_getDeviceOsVersionName},
    {"getDeviceId", "()Ljava/lang/String;", &Env::mid_getDeviceId},
    {"isReachable", "()Z", &Env::mid_isReachable},
    {"loadSnapshot", "(ZLjava/lang/String;ZJ)V", &Env::mid_loadSnapshot},
    {"saveSnapshot", "(Ljava/lang/String;Ljava/lang/String;JJ[BZJ)V", &Env::mid_saveSnapshot},
    {"deleteSnapshot", "(Ljava/lang/String;ZJ)V", &Env::mid_deleteSnapshot},
    {"hasWritePermission", "()Z", &Env::mid_hasWritePermission},
    {"ShowRateDialogIfMeetsConditions", "()V", &Env::mid_showRateDialog},
    {"initFacebook", "()V", &Env::mid_facebookInit},
    {"facebookLogin", "()V", &Env::mid_fbLogin},
    {"facebookLogout", "()V", &Env::mid_fbLogout},
    {"requestPostPermission", "()V", &Env::mid_fbRequestPostPermission},
    {"isLoginOnGoing", "()Z", &Env::mid_fbLoginOnGoing},
    {"facebookSetCallbacks", "(JJJJ)V", &Env::mid_fbSetCallbacks},
    {"hasUserGrantedPublishPermission", "()Z", &Env::mid_fbHasUserGranted},
    {"setPreferredProfilePictureSize", "(I)V", &Env::mid_fbSetProfilePictureSize},
    {"postScore", "(JZ)V", &Env::mid_fbPostScore},
    {"requestScoresFromServer", "(Z)V", &Env::mid_requestScores},
    {"fbShareUrl", "(Ljava/lang/String;)V", &Env::mid_shareUrl},
    {"preloadDictionary", "(Ljava/lang/String;J)V", &Env::mid_preloadDictionary},
    {"deleteDictionary", "(Ljava/lang/String;)V", &Env::mid_deleteDictionary},
    {"saveDictionary", "(Ljava/lang/String;Ljava/lang/String;)V", &Env::mid_saveDictionary},
    {"getElapsedRealTime", "()J", &Env::mid_getElapsedRealTime},
    {"checkSetWasBooted", "()Z", &Env::mid_checkSetWasBooted},
};
// Adding or removing a row means changing methodCount with it, or the build stops here.
static_assert(sizeof(methods) / sizeof(methods[0]) == methodCount, "the activity has 76 bridged methods");

int found = 0;

// Stops at the first zero character, as a C string would.
std::string utf16ToUtf8(const jchar* chars, jsize length) {
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        uint32_t c = chars[i];
        if (c == 0) break;
        // The next unit is read only after the bounds check. A pair joins into one code point:
        // 0xd83d and 0xde00 give 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, and the extra step of i
        // skips the second half.
        if (c >= 0xd800 && c <= 0xdbff && i + 1 < length && chars[i + 1] >= 0xdc00 && chars[i + 1] <= 0xdfff) {
            c = 0x10000 + ((c - 0xd800) << 10) + (chars[i + 1] - 0xdc00);
            ++i;
        } else if (c >= 0xd800 && c <= 0xdfff) {
            c = 0xfffd; // a lone surrogate
        }
        engine::appendUtf8(out, c);
    }
    return out;
}

} // namespace

void init() {
    // Stands before the early returns, so the reset is registered even when the bridge stays off.
    ResetRegistry::add("JNI", resetForTesting);
    // A second call changes nothing until resetForTesting() has cleared the pointer.
    if (Env::jni) return;
    GNLOG::LOG("JNI::init()");
    if (!Env::jvm || !Env::activity) {
        GNLOG::LOG("JNI::init: no Java VM or activity yet; the bridge stays off");
        return;
    }
    // Stays null when attaching fails, which is the test below. A thread that is already attached
    // simply gets its existing environment.
    JNIEnv* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, nullptr, nullptr};
    Env::jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
    if (!env) {
        GNLOG::LOG("JNI::init: could not attach the thread");
        return;
    }
    jclass cls = env->GetObjectClass(Env::activity);
    // Counted afresh, since init() can run again after a reset.
    found = 0;
    for (const MethodEntry& m : methods) {
        *m.id = getMethodID(env, cls, m.name, m.signature);
        if (*m.id) ++found;
    }
    // The method ids do not depend on this local reference: they hold as long as the class is
    // loaded, and the activity object keeps it loaded.
    env->DeleteLocalRef(cls);
    // Set only now, when every id has been looked up, so no call can pass canCall() with a
    // half-filled table. Until here the lookups use the local env.
    Env::jni = env;
}

void deinit() {
    if (!Env::jni || !Env::jvm) return;
    // The global reference is released while the thread is still attached; after the detach its
    // environment may no longer be used.
    if (Env::activity) Env::jni->DeleteGlobalRef(Env::activity);
    checkException("JNI Exception detected in %s", "deinit");
    Env::jvm->DetachCurrentThread();
}

// Returns null when the class has no such method.
jmethodID getMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    GNLOG::LOG("beginning Method Call %s", name);
    jmethodID id = env->GetMethodID(cls, name, signature);
    if (GNLOG::addressesShown())
        GNLOG::LOG("getMethodID %s%s : %p", name, signature, static_cast<void*>(id));
    else
        GNLOG::LOG("getMethodID %s%s : %s", name, signature, id ? "(id)" : "(nil)");
    // A failed lookup leaves a NoSuchMethodError pending. It is cleared here because the next
    // lookup in the loop may not run with an exception pending.
    if (env->ExceptionCheck()) {
        GNLOG::LOG("getMethodID: JNI Exception detected");
        env->ExceptionClear();
    }
    return id;
}

// A null string gives an empty one. With deleteLocalRef the caller's reference is used up and must
// not be touched again.
std::string jstringToString(JNIEnv* env, jstring value, bool deleteLocalRef) {
    if (!env || !value) return std::string();
    // From UTF-16 rather than the VM's modified UTF-8, so that characters beyond the basic plane come back as
    // the UTF-8 the game sent (modified UTF-8 would split them into two surrogate triples).
    const jsize length = env->GetStringLength(value);
    const jchar* chars = env->GetStringChars(value, nullptr);
    if (!chars) return std::string();
    // The text is copied out before the release below, after which chars is no longer valid.
    std::string result = utf16ToUtf8(chars, length);
    env->ReleaseStringChars(value, chars);
    if (deleteLocalRef) env->DeleteLocalRef(value);
    return result;
}

// 0 before a successful init() and after a reset; anything below methodCount means some names or
// signatures did not match.
int cachedMethodCount() {
    return found;
}

// Hands the text to a Java helper as raw bytes with an explicit length, because NewStringUTF
// expects modified UTF-8, which writes characters beyond the basic plane differently.
JString::JString(const std::string& text) {
    engine::JniMethodInfo info;
    if (engine::JniHelper::getStaticMethodInfo(info, activityClassName, "convertCStringToJniSafeString",
                                               "([B)Ljava/lang/String;")) {
        JNIEnv* env = info.env;
        jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
        if (bytes) {
            env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                    reinterpret_cast<const jbyte*>(text.data()));
            str = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID, bytes));
            env->DeleteLocalRef(bytes);
        }
        // The call may have thrown; a pending exception would spoil the next JNI call.
        if (env->ExceptionCheck()) {
            GNLOG::LOG("JString: JNI Exception detected");
            env->ExceptionClear();
        }
        env->DeleteLocalRef(info.classID);
        return;
    }
    // Reached when the Java helper was not found: the result is then an empty string, not the
    // text.
    if (JNIEnv* env = engine::JniHelper::getEnv()) str = env->NewStringUTF("");
}

bool canCall(const char* name, jmethodID method) {
    // Tested before the id, since with the bridge off the ids are null as well and the log would
    // blame a missing method.
    if (!Env::jni || !Env::activity) {
        GNLOG::LOG("JNI: %s called before the bridge was initialised", name);
        return false;
    }
    if (!method) {
        GNLOG::LOG("JNI: %s: method not found", name);
        return false;
    }
    return true;
}

// Starts the bridge on demand. init() may still leave it off, so this does not replace canCall().
void initFirst() {
    if (!Env::jni) init();
}

// The format must take exactly one string, the name. Returns true when an exception was pending;
// it is logged and then cleared, so that later JNI calls can run. With the bridge off the answer
// is false.
bool checkException(const char* format, const char* name) {
    if (!Env::jni || !Env::jni->ExceptionCheck()) return false;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    GNLOG::LOG(format, name);
#pragma GCC diagnostic pop
    Env::jni->ExceptionClear();
    return true;
}

// Gives a local reference that the caller has to delete, as newStringArray() does with its
// elements.
jstring newString(const std::string& text) {
    return Env::jni->NewStringUTF(text.c_str());
}

// An empty list gives an array of length 0. Null means that the class or the array could not be
// had, and the Java exception is then still pending for checkException().
jobjectArray newStringArray(const std::vector<std::string>& texts) {
    JNIEnv* env = Env::jni;
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (!array) return nullptr;
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring element = newString(texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // The array keeps its own reference to the element. Without this, a long list would fill
        // the limited table of local references.
        env->DeleteLocalRef(element);
    }
    return array;
}

// Clearing Env::jni lets init() run again, and clearing the ids keeps canCall() from accepting old
// ones. The VM and activity pointers stay as they are.
void resetForTesting() {
    Env::jni = nullptr;
    for (const MethodEntry& m : methods)
        *m.id = nullptr;
    found = 0;
}

} // namespace JNI
