#include "platform/FacebookWrapper.h"

#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace gn {

void FacebookWrapper::shareUrl(const std::string& address) {
    GNLOG::LOG("JNI::shareUrl");
    if (!JNI::canCall("shareUrl", Env::mid_shareUrl)) return;
    jstring jaddress = JNI::newString(address);
    JNI::callVoid(Env::mid_shareUrl, "JNI::%s: JNI Exception detected", "shareUrl", jaddress);
    Env::jni->DeleteLocalRef(jaddress);
}

} // namespace gn
