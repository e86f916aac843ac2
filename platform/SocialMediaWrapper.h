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

    // The page addresses are configuration; an unset one is logged and not opened.
    static void setPageAddresses(const std::string& facebook, const std::string& twitter, const std::string& privacy);
};

} // namespace gn
