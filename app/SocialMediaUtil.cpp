#include "app/SocialMediaUtil.h"

#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "content/ZombieInfoForCards.h"
#include "engine/net/Http.h"
#include "platform/GNLOG.h"
#include "platform/SocialMediaWrapper.h"

#include <cctype>
#include <string>

namespace {
// Query values stay values whatever the stored texts hold.
std::string percentEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}
} // namespace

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
    if (!card) return;
    std::string base = engine::Http::shared().baseAddress(kCardPageService);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (base.empty()) {
        GNLOG::LOG("SocialMediaUtil: no address set for the card page");
        return;
    }
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    const std::string page =
        base + GNUtils::sprintf("/share/card.php?card=%s&lan=%s", percentEncoded(card->shareCode).c_str(),
                                percentEncoded(language).c_str());
    const std::string download = page + "&dl=1";
    GNLOG::LOG("SocialMediaUtil: sharing %s", download.c_str());
    gn::SocialMediaWrapper::shareWithUrls(page, download);
}
