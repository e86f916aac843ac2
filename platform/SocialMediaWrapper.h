#pragma once

#include <string>

namespace gn {

// Social pages and share links of the platform.
class SocialMediaWrapper {
public:
    static void openGrimnetFacebookPage();
    static void openGrimnetTwitterPage();
    static void openPrivacyPolicy();
    // Shares the second address; the first is not used.
    static void shareWithUrls(const std::string& first, const std::string& second);
};

} // namespace gn
