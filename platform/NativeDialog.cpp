#include "platform/NativeDialog.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

void NativeDialog::show(const std::string& title, const std::string& message, const std::string& cancelButton,
                        const std::string& otherButton, const std::function<void(int)>& answer) {
    JNI::initFirst();
    GNLOG::LOG("NativeDialog::show() %s ", title.c_str());
    if (!JNI::canCall("show", Env::mid_showDialog)) return;
    jlong callback = JNI::CallbackRegistry::add(answer, "dialogResult"); // not a score answer of the same form
    jstring jtitle = JNI::newString(title);
    jstring jmessage = JNI::newString(message);
    jstring jcancel = JNI::newString(cancelButton);
    jstring jother = JNI::newString(otherButton);
    JNI::callVoid(Env::mid_showDialog, "JNI Exception detected in %s", "show", jtitle, jmessage, jcancel, jother,
                  callback);
    Env::jni->DeleteLocalRef(jtitle);
    Env::jni->DeleteLocalRef(jmessage);
    Env::jni->DeleteLocalRef(jcancel);
    Env::jni->DeleteLocalRef(jother);
}
