#pragma once

#include "content/ZombieIds.h"

// The game's social pages and share links, through the platform.
class SocialMediaUtil {
public:
    SocialMediaUtil() = delete;

    // Named HTTP service whose base address (configuration) serves the card pages.
    static constexpr const char* kCardPageService = "cardpage";

    static void openGrimnetFacebookPage();
    static void openGrimnetTwitterPage();
    static void openPrivacyPolicy();
    // Shares the card page of the zombie in the saved language (its download form as the shared link).
    static void shareZombieCardWithZombieId(ZombieIds zombie);
};
