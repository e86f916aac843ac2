#include "platform/SocialMediaWrapper.h"

#include "platform/GNLOG.h"

namespace gn {

// Until the bridge reaches the activity, the calls are only logged.
void SocialMediaWrapper::openGrimnetFacebookPage() { GNLOG::LOG("SocialMediaWrapper::openGrimnetFacebookPage()"); }
void SocialMediaWrapper::openGrimnetTwitterPage() { GNLOG::LOG("SocialMediaWrapper::openGrimnetTwitterPage()"); }
void SocialMediaWrapper::openPrivacyPolicy() { GNLOG::LOG("SocialMediaWrapper::openPrivacyPolicy()"); }
void SocialMediaWrapper::shareWithUrls(const std::string&, const std::string& second) {
    GNLOG::LOG("SocialMediaWrapper::shareWithUrls(%s)", second.c_str());
}

} // namespace gn
