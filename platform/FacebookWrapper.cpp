/*
 * Forwards each Facebook operation to the activity's Java method through the ids in Env. Yes-or-no
 * queries return their result directly, while logins, scores and shares are answered later through
 * the listeners given to SetCallBacks. SetCallBacks therefore has to come before the operations
 * whose answers matter.
 */
#include "platform/FacebookWrapper.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

namespace {

// The placeholder receives the operation name that follows this format in each call.
const char* const kException = "JNI Exception detected in %s";

} // namespace

void FacebookWrapper::initFacebook() {
    GNLOG::LOG("JNI::facebookInit");
    JNI::callVoid(Env::mid_facebookInit, kException, "initFacebook");
}

void FacebookWrapper::fbLogin() {
    GNLOG::LOG("JNI::fbLogin");
    JNI::callVoid(Env::mid_fbLogin, kException, "fbLogin");
}

void FacebookWrapper::fbLogout() {
    GNLOG::LOG("JNI::fbLogout");
    JNI::callVoid(Env::mid_fbLogout, kException, "fbLogout");
}

bool FacebookWrapper::isLoginOnGoing() {
    return JNI::callBool(Env::mid_fbLoginOnGoing, kException, "isLoginOnGoing");
}

void FacebookWrapper::requestPostPermission() {
    GNLOG::LOG("fb:requestPostPermission");
    JNI::callVoid(Env::mid_fbRequestPostPermission, kException, "requestPostPermission");
}

void FacebookWrapper::SetCallBacks(LoginListener login, BestScoreListener bestScore, ScoresListener scores,
                                   ShareListener shared) {
    GNLOG::LOG("JNI::fbSetCallback");
    // Checked before anything is registered; otherwise the registry would gain four listeners
    // whose handles never reach Java.
    if (!JNI::canCall("SetCallBacks", Env::mid_fbSetCallbacks)) return;
    // A caller may leave out any listener. The wrapping lambda tests for that when it is called,
    // so each registered slot can be invoked without a check.
    const LoginListener loginSlot = [login](bool success, UserInfo user) {
        if (login) login(success, std::move(user));
    };
    const BestScoreListener bestScoreSlot = [bestScore](int64_t score) {
        if (bestScore) bestScore(score);
    };
    const ScoresListener scoresSlot = [scores](bool success, std::vector<std::shared_ptr<FacebookScoreData>> list) {
        if (scores) scores(success, std::move(list));
    };
    const ShareListener sharedSlot = [shared] {
        if (shared) shared();
    };
    using JNI::CallbackRegistry;
    // The handles go out in the order login, best score, scores, share, and Java passes each one
    // back as the `listener` argument of the matching native.
    JNI::callVoid(Env::mid_fbSetCallbacks, kException, "SetCallBacks",
                  CallbackRegistry::addListener(loginSlot, "fbLoginCallback"),
                  CallbackRegistry::addListener(bestScoreSlot, "fbBestScoreCallback"),
                  CallbackRegistry::addListener(scoresSlot, "fbScoreFetchCallback"),
                  CallbackRegistry::addListener(sharedSlot, "fbShareSuccessCallback"));
}

bool FacebookWrapper::hasUserGrantedPublishPermissions() {
    GNLOG::LOG("JNI::hasUserGrantedPublishPermissions");
    return JNI::callBool(Env::mid_fbHasUserGranted, kException, "hasUserGrantedPublishPermissions");
}

void FacebookWrapper::setPreferredProfilePictureSize(int size) {
    GNLOG::LOG("JNI::setPreferredProfilePictureSize");
    JNI::callVoid(Env::mid_fbSetProfilePictureSize, kException, "setPreferredProfilePictureSize",
                  static_cast<jint>(size));
}

void FacebookWrapper::postScore(int64_t score, bool flag) {
    // int64_t is not long long on every platform, so the cast makes the value match %lld.
    GNLOG::LOG("JNI::postScore %lld", static_cast<long long>(score));
    // The casts give the arguments their exact JNI types, a Java long and a boolean.
    JNI::callVoid(Env::mid_fbPostScore, kException, "postScore", static_cast<jlong>(score),
                  static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
}

void FacebookWrapper::requestScoresFromServer(bool flag) {
    GNLOG::LOG("JNI::requestScoresFromServer");
    JNI::callVoid(Env::mid_requestScores, kException, "requestScoresFromServer",
                  static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
}

void FacebookWrapper::shareUrl(const std::string& address) {
    GNLOG::LOG("JNI::shareUrl");
    // Has to come first, because the release below uses Env::jni directly and that is null until
    // JNI::init ran.
    if (!JNI::canCall("shareUrl", Env::mid_shareUrl)) return;
    jstring jaddress = JNI::newString(address);
    JNI::callVoid(Env::mid_shareUrl, "JNI::%s: JNI Exception detected", "shareUrl", jaddress);
    // Native code that runs for long without returning to Java does not get its local references
    // freed automatically, so the string is released by hand.
    Env::jni->DeleteLocalRef(jaddress);
}

} // namespace gn
