#pragma once

#include <string>

namespace gn {

// Opens the game's social pages and the privacy policy in the platform's browser.
class SocialMediaWrapper {
public:
    static void openGrimnetFacebookPage();
    static void openGrimnetTwitterPage();
    static void openPrivacyPolicy();
    // Shares the second address through the platform's share call; the first is not used here.
    static void shareWithUrls(const std::string& firstUrl, const std::string& secondUrl);
    static void initializeFB() {}
    static void shareCurrentHighScoreOnFacebook() {}
    static void shareCurrentHighScoreOnTwitter() {}

    // The page addresses are configuration: settings of the HTTP client under these service names, which the
    // platform loads with the other service addresses at launch. An unset one is logged and not opened.
    static constexpr const char* kFacebookPageService = "facebookpage";
    static constexpr const char* kTwitterPageService = "twitterpage";
    static constexpr const char* kPrivacyPolicyService = "privacypolicy";
};

} // namespace gn
