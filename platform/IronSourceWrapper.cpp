#include "platform/IronSourceWrapper.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

namespace {

const char* const kException = "JNI Exception detected in %s";

} // namespace

void IronSourceWrapper::initSDK() {
    GNLOG::LOG("IronSourceWrapper::initSDK()");
    JNI::callVoid(Env::mid_ironSourceInit, kException, "initSDK");
}

bool IronSourceWrapper::isInitialised() {
    GNLOG::LOG("IronSourceWrapper::isInitialised()");
    return true;
}

bool IronSourceWrapper::hasVideosAvailable() {
    // A pending exception is cleared here too, so that it cannot break the next call.
    return JNI::callBool(Env::mid_hasVideosAvailable, kException, "hasVideosAvailable");
}

void IronSourceWrapper::loadIronSourceBanner() {
    JNI::callVoid(Env::mid_loadIronSourceBanner, kException, "loadIronSourceBanner");
}

void IronSourceWrapper::showIronSourceInterstitial() {
    JNI::callVoid(Env::mid_showIronSourceInterstitial, kException, "showIronSourceInterstitial");
}

void IronSourceWrapper::destroyBanner() {
    JNI::callVoid(Env::mid_destroyBanner, kException, "destroyBanner");
}

void IronSourceWrapper::showBanner() {
    JNI::callVoid(Env::mid_showBanner, kException, "showBanner");
}

void IronSourceWrapper::hideBanner() {
    JNI::callVoid(Env::mid_hideBanner, kException, "hideBanner");
}

bool IronSourceWrapper::playAd() {
    GNLOG::LOG("IronSourceWrapper::playAd()");
    return JNI::callVoid(Env::mid_ironSourcePlayAd, kException, "playAd");
}

bool IronSourceWrapper::setCallbacks(std::function<void()> videoStarted, std::function<void()> videoFailedToStart,
                                     std::function<void(bool)> videoEnded, std::function<void()>,
                                     std::function<void()>, std::function<void(bool)>) {
    GNLOG::LOG("IronSourceWrapper::setCallbacks()");
    if (!JNI::canCall("setCallbacks", Env::mid_ironSourceSetCallbacks)) return false;
    // Each listener goes with whether it takes a bool, so the answer knows which kind to call.
    const jlong started = JNI::CallbackRegistry::addListener(videoStarted, "ironSourceCallback");
    const jlong failed = JNI::CallbackRegistry::addListener(videoFailedToStart, "ironSourceCallback");
    const jlong ended = JNI::CallbackRegistry::addListener(videoEnded, "ironSourceCallback");
    if (JNI::callVoid(Env::mid_ironSourceSetCallbacks, kException, "setCallbacks", started, JNI_FALSE, failed,
                      JNI_FALSE, ended, JNI_TRUE))
        return true;
    // The activity holds none of them: an answer that still carried one is ignored as unknown.
    for (jlong listener : {started, failed, ended})
        JNI::CallbackRegistry::remove(listener);
    return false;
}

} // namespace gn
