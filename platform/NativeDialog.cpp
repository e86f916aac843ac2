/*
 * Turns the four texts into Java strings, asks the Java side for the dialog and registers the
 * answer under dialogResult. The return value tells only whether the dialog was shown; the pressed
 * button comes through the answer.
 */
#include "platform/NativeDialog.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

bool NativeDialog::show(const std::string& title, const std::string& message, const std::string& cancelButton,
                        const std::string& otherButton, const std::function<void(int)>& answer) {
    JNI::initFirst();
    GNLOG::LOG("NativeDialog::show() %s ", title.c_str());
    if (!JNI::canCall("show", Env::mid_showDialog)) return false;
    jstring jtitle = JNI::newString(title);
    jstring jmessage = JNI::newString(message);
    jstring jcancel = JNI::newString(cancelButton);
    jstring jother = JNI::newString(otherButton);
    // Only its own native answers it: a score answer has the same form.
    const bool shown = JNI::callWithCallbackAnsweredBy(Env::mid_showDialog, "JNI Exception detected in %s", "show",
                                                       answer, "dialogResult", jtitle, jmessage, jcancel, jother);
    // Released whether or not the dialog was shown: this function created the references.
    Env::jni->DeleteLocalRef(jtitle);
    Env::jni->DeleteLocalRef(jmessage);
    Env::jni->DeleteLocalRef(jcancel);
    Env::jni->DeleteLocalRef(jother);
    return shown;
}
