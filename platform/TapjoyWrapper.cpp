/*
 * Forwards the offerwall calls to Java methods through the method ids held in Env, logging each
 * call first. Answers that come later travel through listeners, which setCallbacks registers and
 * passes to the Java side as numeric ids.
 */
#include "platform/TapjoyWrapper.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

namespace {

// The %s takes the method name that follows it in each call.
const char* const kException = "JNI Exception detected in %s";

} // namespace

void TapjoyWrapper::initSDK() {
    GNLOG::LOG("TapjoyWrapper::initSDK()");
    JNI::callVoid(Env::mid_initTapjoy, kException, "initSDK");
}

bool TapjoyWrapper::isInitialised() {
    GNLOG::LOG("TapjoyWrapper::isInitialised()");
    return JNI::callBool(Env::mid_isInitialised, kException, "isInitialised");
}

bool TapjoyWrapper::showOfferwall() {
    GNLOG::LOG("TapjoyWrapper::showOfferwall()");
    // The result tells whether the Java call went through, not whether an offerwall appeared.
    return JNI::callVoid(Env::mid_callShowTJOW, kException, "showOfferwall");
}

void TapjoyWrapper::updateCurrency() {
    GNLOG::LOG("TapjoyWrapper::updateCurrency()");
    JNI::callVoid(Env::mid_callUpdateTapJoyCurrency, kException, "updateCurrency");
}

bool TapjoyWrapper::isOfferwallReady() {
    GNLOG::LOG("TapjoyWrapper::isOfferwallReady()");
    return JNI::callBool(Env::mid_isOfferwallReady, kException, "isOfferwallReady");
}

void TapjoyWrapper::setCallbacks(std::function<void(int64_t)> currencyEarned, std::function<void()> connectSuccess,
                                 std::function<void()> connectFailure, std::function<void()> offerwallClosed) {
    GNLOG::LOG("TapjoyWrapper::setCallbacks()");
    // Checked before anything is registered: the listeners stay for the life of the process, so
    // adding them without being able to pass on their ids would leave them in the registry unused.
    if (!JNI::canCall("setCallbacks", Env::mid_callTapjoyCallback)) return;
    using JNI::CallbackRegistry;
    const jlong currency = CallbackRegistry::addListener(currencyEarned, "tapJoyCurrencyCallback");
    const jlong success = CallbackRegistry::addListener(connectSuccess, "tapJoyConnectSuccessCallback");
    const jlong failure = CallbackRegistry::addListener(connectFailure, "tapJoyConnectFailureCallback");
    const jlong closed = CallbackRegistry::addListener(offerwallClosed, "tapJoyConnectCloseCallback");
    // The Java method receives four plain numbers, so only their order tells the listeners apart:
    // currency, success, failure, closed.
    JNI::callVoid(Env::mid_callTapjoyCallback, kException, "setCallbacks", currency, success, failure, closed);
}

} // namespace gn
