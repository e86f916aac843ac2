#include "platform/JNIGameServices.h"

#include "app/ResetRegistry.h"
#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {
namespace {

const char* const exceptionFormat = "JNI Exception detected in %s";

// Registers the answer for a call about to be made (0 for an empty one); -1, with nothing kept, when the call
// cannot be made. `answeredBy` names the only native that may answer it.
template <class Sig>
jlong prepare(const char* name, jmethodID method, const std::function<Sig>& answer, const char* answeredBy = nullptr) {
    if (!canCall(name, method)) return -1;
    return CallbackRegistry::add(answer, answeredBy);
}

// The achievement and leaderboard calls: one text argument, optional int, the callback last.
void callWithId(jmethodID method, const char* name, const std::string& id, jlong callback) {
    jstring jid = newString(id);
    callVoid(method, exceptionFormat, name, jid, callback);
    Env::jni->DeleteLocalRef(jid);
}

void callWithIdAndInt(jmethodID method, const char* name, const std::string& id, int value, jlong callback) {
    jstring jid = newString(id);
    callVoid(method, exceptionFormat, name, jid, static_cast<jint>(value), callback);
    Env::jni->DeleteLocalRef(jid);
}

} // namespace

bool isSignedIn() {
    GNLOG::LOG("JNI::isSignedIn()");
    if (!Env::jni || !Env::activity) {
        GNLOG::LOG("JNI: isSignedIn called before the bridge was initialised");
        return false;
    }
    JNIEnv* env = Env::jni;
    jclass cls = env->GetObjectClass(Env::activity);
    GNLOG::LOG("JNI::isSignedIn() === Method 1");
    Env::mid_isSignedIn = env->GetMethodID(cls, "isSignedIn", "()Z");
    env->DeleteLocalRef(cls);
    GNLOG::LOG("JNI::isSignedIn() === Method 2");
    if (!Env::mid_isSignedIn) {
        // A missing method raises NoSuchMethodError on the lookup: it only means "not signed in".
        if (env->ExceptionCheck()) env->ExceptionClear();
        GNLOG::LOG("JNI::isSignedIn() Method not found set defulat value false");
        return false;
    }
    if (checkException(exceptionFormat, "isSignedIn")) return false;
    GNLOG::LOG("JNI::isSignedIn() === Method 3");
    jboolean answer = env->CallBooleanMethod(Env::activity, Env::mid_isSignedIn);
    GNLOG::LOG("JNI::isSignedIn() === Method 4");
    bool signedIn = answer == JNI_TRUE;
    if (env->ExceptionCheck()) {
        GNLOG::LOG("JNI::isSignedIn() === Method 5");
        checkException(exceptionFormat, "isSignedIn");
        signedIn = false;
    }
    GNLOG::LOG("JNI::isSignedIn() returned %s", signedIn ? "true" : "false");
    return signedIn;
}

std::string getPlayerId() {
    initFirst();
    GNLOG::LOG("JNI::getPlayerId()");
    return callString(Env::mid_getPlayerId, exceptionFormat, "getPlayerId");
}

bool isAutoLoginEnabled() {
    GNLOG::LOG("JNI::isAutoLoginEnabled()");
    return callBool(Env::mid_isAutoLoginEnabled, exceptionFormat, "isAutoLoginEnabled");
}

void signIn(const TextAnswer& answer) {
    GNLOG::LOG("JNI::signIn()");
    jlong callback = prepare("signIn", Env::mid_signIn, answer, "signInResult");
    if (callback < 0) return;
    callVoid(Env::mid_signIn, exceptionFormat, "signIn", callback);
}

// The sign-in listener the activity holds answers only the one set last, and forgets one it has answered or that was
// replaced or reset. A replaced or reset one is kept until the next change, since an answer the activity sent just
// before may still wait for the game thread; the one before it goes, so the table stays flat however often a scene
// sets one.
namespace {
jlong signInListener = 0;
jlong replacedSignInListener = 0;
const ResetRegistry::AtLoad registerReset("sign-in listener", [] { signInListener = replacedSignInListener = 0; });

void replaceSignInListener(jlong next) {
    CallbackRegistry::remove(replacedSignInListener);
    replacedSignInListener = signInListener;
    signInListener = next;
}
} // namespace

void setSignInCallback(const TextAnswer& answer) {
    jlong callback = prepare("setSignInCallback", Env::mid_setSignInCallback, answer, "signInResult");
    if (callback < 0) return;
    replaceSignInListener(callback);
    callVoid(Env::mid_setSignInCallback, exceptionFormat, "setSignInCallback", callback);
}

void resetSignInCallback() {
    replaceSignInListener(0);
    callVoid(Env::mid_resetSignInCallback, exceptionFormat, "resetSignInCallback");
}

void signOut() {
    GNLOG::LOG("JNI::signOut()");
    callVoid(Env::mid_signOut, exceptionFormat, "signOut");
}

void unlockAchievement(const std::string& achievementId, const SuccessAnswer& answer) {
    jlong callback = prepare("unlockAchievement", Env::mid_unlockAchievement, answer);
    GNLOG::LOG("JNI::unlockAchievement(id:%s)", achievementId.c_str());
    if (callback < 0) return;
    callWithId(Env::mid_unlockAchievement, "unlockAchievement", achievementId, callback);
}

void incrementAchievement(const std::string& achievementId, int steps, const SuccessAnswer& answer) {
    jlong callback = prepare("incrementAchievement", Env::mid_incrementAchievement, answer);
    GNLOG::LOG("JNI::incrementAchievement(id:%s)", achievementId.c_str());
    if (callback < 0) return;
    callWithIdAndInt(Env::mid_incrementAchievement, "incrementAchievement", achievementId, steps, callback);
}

void setAchievementSteps(const std::string& achievementId, int steps, const SuccessAnswer& answer) {
    jlong callback = prepare("setAchievementSteps", Env::mid_setAchievementSteps, answer);
    GNLOG::LOG("JNI::setAchievementSteps(id:%s)", achievementId.c_str());
    if (callback < 0) return;
    callWithIdAndInt(Env::mid_setAchievementSteps, "setAchievementSteps", achievementId, steps, callback);
}

void showAchievements(const SuccessAnswer& answer) {
    jlong callback = prepare("showAchievements", Env::mid_showAchievements, answer);
    GNLOG::LOG("JNI::showAchievements");
    if (callback < 0) return;
    callVoid(Env::mid_showAchievements, exceptionFormat, "showAchievements", callback);
}

void showLeaderboard(const std::string& leaderboardId, const SuccessAnswer& answer) {
    jlong callback = prepare("showLeaderboard", Env::mid_showLeaderboard, answer);
    GNLOG::LOG("JNI::showLeaderboard(%s)", leaderboardId.c_str());
    if (callback < 0) return;
    callWithId(Env::mid_showLeaderboard, "showLeaderboard", leaderboardId, callback);
}

void submitScore(const std::string& leaderboardId, int score, const SuccessAnswer& answer) {
    jlong callback = prepare("submitScore", Env::mid_submitScore, answer);
    GNLOG::LOG("JNI::submitScore(%s, %d)", leaderboardId.c_str(), score);
    if (callback < 0) return;
    callWithIdAndInt(Env::mid_submitScore, "submitScore", leaderboardId, score, callback);
}

void getPlayerScoreOnLeaderboard(const std::string& leaderboardId, const ScoreAnswer& answer) {
    jlong callback = prepare("getPlayerScoreOnLeaderboard", Env::mid_getPlayerScoreOnLeaderboard, answer,
                             "getPlayerScoreResult");
    GNLOG::LOG("JNI::getPlayerScoreOnLeaderboard(%s)", leaderboardId.c_str());
    if (callback < 0) return;
    callWithId(Env::mid_getPlayerScoreOnLeaderboard, "getPlayerScoreOnLeaderboard", leaderboardId, callback);
}

} // namespace JNI
