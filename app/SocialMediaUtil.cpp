/*
 * Hands page openings straight to the platform wrapper, and builds a zombie card's two links from
 * a configured base address, the card's share code and the saved language before sharing them.
 */
#include "app/SocialMediaUtil.h"

#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "content/ZombieInfoForCards.h"
#include "engine/net/Http.h"
#include "platform/GNLOG.h"
#include "platform/SocialMediaWrapper.h"

#include <string>

void SocialMediaUtil::openGrimnetFacebookPage() {
    gn::SocialMediaWrapper::openGrimnetFacebookPage();
}
void SocialMediaUtil::openGrimnetTwitterPage() {
    gn::SocialMediaWrapper::openGrimnetTwitterPage();
}
void SocialMediaUtil::openPrivacyPolicy() {
    gn::SocialMediaWrapper::openPrivacyPolicy();
}

void SocialMediaUtil::shareZombieCardWithZombieId(ZombieIds zombie) {
    auto card = ZombieInfoForCards::infoWithZombieId(zombie);
    // Without card info there is no share code to put in a link, so nothing is shared.
    if (!card) return;
    std::string base = engine::Http::shared().baseAddress(kCardPageService);
    // The path added below starts with a slash, so trailing ones go first; a base made of slashes
    // alone ends up empty and counts as unset.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (base.empty()) {
        GNLOG::LOG("SocialMediaUtil: no address set for the card page");
        return;
    }
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    // Form-encoding keeps a character such as & in a value from starting another query parameter.
    const std::string page =
        base + GNUtils::sprintf("/share/card.php?card=%s&lan=%s", GNUtils::formEncoded(card->shareCode).c_str(),
                                GNUtils::formEncoded(language).c_str());
    const std::string download = page + "&dl=1";
    GNLOG::LOG("SocialMediaUtil: sharing %s", download.c_str());
    gn::SocialMediaWrapper::shareWithUrls(page, download);
}
