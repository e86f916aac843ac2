/*
 * Looks up a page's address by its service name at the moment of the call and hands it to the Java
 * side to open; sharing goes through FacebookWrapper instead.
 */
#include "platform/SocialMediaWrapper.h"

#include "engine/net/Http.h"
#include "platform/FacebookWrapper.h"
#include "platform/GNLOG.h"
#include "platform/JNILanguage.h"

namespace gn {
namespace {

// `service` selects the configured address, while `page` is only the wording for the log line.
void open(const char* service, const char* page) {
    const std::string address = engine::Http::shared().baseAddress(service);
    if (address.empty()) {
        GNLOG::LOG("SocialMediaWrapper: no address set for the %s page", page);
        return;
    }
    JNI::openUrl(address);
}

} // namespace

void SocialMediaWrapper::openGrimnetFacebookPage() {
    open(kFacebookPageService, "Facebook");
}

void SocialMediaWrapper::openGrimnetTwitterPage() {
    open(kTwitterPageService, "Twitter");
}

void SocialMediaWrapper::openPrivacyPolicy() {
    open(kPrivacyPolicyService, "privacy policy");
}

void SocialMediaWrapper::shareWithUrls(const std::string&, const std::string& secondUrl) {
    FacebookWrapper::shareUrl(secondUrl);
}

} // namespace gn
