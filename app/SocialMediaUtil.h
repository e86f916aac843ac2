#pragma once

// The game's social pages and share links, through the platform.
class SocialMediaUtil {
public:
    SocialMediaUtil() = delete;

    static void openGrimnetFacebookPage();
    static void openGrimnetTwitterPage();
    static void openPrivacyPolicy();
};
