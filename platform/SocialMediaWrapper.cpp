#include "platform/SocialMediaWrapper.h"

#include "platform/FacebookWrapper.h"
#include "platform/GNLOG.h"
#include "platform/JNILanguage.h"

namespace gn {
namespace {

struct Pages {
    std::string facebook, twitter, privacy;
};

Pages& pages() {
    static Pages p;
    return p;
}

void open(const std::string& address, const char* page) {
    if (address.empty()) {
        GNLOG::LOG("SocialMediaWrapper: no address set for the %s page", page);
        return;
    }
    JNI::openUrl(address);
}

} // namespace

void SocialMediaWrapper::openGrimnetFacebookPage() {
    open(pages().facebook, "Facebook");
}

void SocialMediaWrapper::openGrimnetTwitterPage() {
    open(pages().twitter, "Twitter");
}

void SocialMediaWrapper::openPrivacyPolicy() {
    open(pages().privacy, "privacy policy");
}

void SocialMediaWrapper::shareWithUrls(const std::string&, const std::string& secondUrl) {
    FacebookWrapper::shareUrl(secondUrl);
}

void SocialMediaWrapper::setPageAddresses(const std::string& facebook, const std::string& twitter,
                                          const std::string& privacy) {
    pages() = Pages{facebook, twitter, privacy};
}

} // namespace gn
