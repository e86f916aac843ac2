/*
 * Shares a zombie card first without and then with a base address set for the card page, and reads
 * the captured log for the resulting message.
 */
#include "app/SocialMediaUtil.h"
#include "app/GameSettings.h"
#include "engine/net/Http.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(SocialMediaUtil, ACardIsSharedAsItsPageInTheSavedLanguage) {
    engine::Harness harness;
    testing_support::LogCapture log;
    auto settings = GameSettings::sharedSettings();
    settings->language = "es";

    SocialMediaUtil::shareZombieCardWithZombieId(ZombieIdNone);
    EXPECT_TRUE(log.contains("no address set for the card page"));

    engine::Http::shared().setBaseAddress(SocialMediaUtil::kCardPageService, "https://cards.example/");
    SocialMediaUtil::shareZombieCardWithZombieId(static_cast<ZombieIds>(133)); // a plutonium zombie: card of 101
    EXPECT_TRUE(log.contains("sharing https://cards.example/share/card.php?card=yhfr&lan=es&dl=1"));

    // An ampersand would end the lan parameter early, so it has to arrive percent-encoded as %26.
    settings->language = "x&y";
    SocialMediaUtil::shareZombieCardWithZombieId(static_cast<ZombieIds>(133));
    EXPECT_TRUE(log.contains("lan=x%26y&dl=1"));
    // The settings object is shared, so the language is emptied again by hand.
    settings->language.clear();
}

} // namespace
