/*
 * Passes notification requests to the Java side through the method ids held in Env. Each function
 * sets up the bridge first, logs its entry and makes one void call, so the caller is told nothing
 * of a failure. Scheduling also has to turn its texts into Java strings and release them
 * afterwards.
 */
#include "platform/LocalNotificationWrapper.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

namespace {

const char* const kException = "JNI Exception detected in %s";

} // namespace

void LocalNotificationWrapper::scheduleNotification(uint32_t delaySeconds, const std::string& message,
                                                    const std::string& action, const std::string& soundFile,
                                                    RepeatInterval repeat, int number) {
    JNI::initFirst();
    GNLOG::LOG("LocalNotificationWrapper::scheduleNotification()");
    // Checked before the strings are made, so this return leaves no local references behind.
    if (!JNI::canCall("scheduleNotification", Env::mid_scheduleNotification)) return;
    jstring jmessage = JNI::newString(message);
    jstring jaction = JNI::newString(action);
    jstring jsound = JNI::newString(soundFile);
    // The platform only learns whether the notification repeats daily.
    JNI::callVoid(Env::mid_scheduleNotification, kException, "scheduleNotification", static_cast<jint>(delaySeconds),
                  jmessage, jaction, jsound, static_cast<jboolean>(repeat == RepeatDaily ? JNI_TRUE : JNI_FALSE),
                  static_cast<jint>(number));
    // On a native thread that stays attached, local references pile up until it detaches, so they
    // are deleted by hand.
    Env::jni->DeleteLocalRef(jmessage);
    Env::jni->DeleteLocalRef(jaction);
    Env::jni->DeleteLocalRef(jsound);
}

void LocalNotificationWrapper::cancelAllNotifications() {
    JNI::initFirst();
    GNLOG::LOG("LocalNotificationWrapper::cancelAllNotifications()");
    JNI::callVoid(Env::mid_cancelAllNotifications, kException, "cancelAllNotifications");
}

void LocalNotificationWrapper::registerForRemoteNotifications() {
    JNI::initFirst();
    GNLOG::LOG("LocalNotificationWrapper::registerForRemoteNotifications()");
    JNI::callVoid(Env::mid_registerForRemoteNotifications, kException, "registerForRemoteNotifications");
}

} // namespace gn
