/*
 * Fills the horizontal list with zombie cards and entries for other games, and handles presses on
 * both. Cards are placed by their index in the list, while game entries go through _appendBigItem
 * and its cursor. A card press shares the card and records the first share; a game press pays its
 * reward once and then opens the store page.
 */
#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "app/SocialMediaUtil.h"
#include "app/SoundPlayer.h"
#include "platform/GNLOG.h"
#include "engine/director/Application.h"
#include "frontend/MoreGameItem.h"
#include "frontend/ZombieCardItem.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScrollController.h"

namespace {

constexpr int kShareButtonGraphic = 125;
constexpr int kPlayButtonGraphic = 148;
constexpr float kCardStep = 326;
constexpr float kCardWidth = 296;
constexpr float kMoreGameWidth = 630;
constexpr float kListMargin = 18;
constexpr int kMoreGameKind = 87;

// Store pages only: anything else the remote list names is not opened.
bool isStoreAddress(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The slash after the host makes sure that a longer host name with the same beginning does not
    // match.
    return url.rfind("https://play.google.com/", 0) == 0 || url.rfind("market://", 0) == 0;
}

} // namespace

// The graphic has to be created before the buttonWithId call, which looks for the button under the
// same id. _bigItemList must exist, while the scroll controller may be missing.
void ShopScreen::addCardWithZombieId(ZombieIds zombie) {
    const int id = _zombieCardButtonBase + zombie;
    auto graphic = createButtonWithType(ButtonGraphicTypes(kShareButtonGraphic), id);
    auto card = ZombieCardItem::createWithZombieIdId(zombie, graphic, buttonWithId(id));
    if (!card) return;
    _bigItemList->addChild(card.get());
    // Counted before the card is added, so the first has n = 0. Outside the currency view the
    // first two cards sit at x 166 and 492 with 30 units between them, and the content is then 326
    // + 296 + 36 = 658 wide.
    const float n = float(_bigItems.size());
    const float extra = _currentView == ShopViewCurrency ? 60 : 0;
    card->setPosition(kListMargin + 148 + kCardStep * n + extra, -kBigAreaHeight / 2);
    _bigItems.push_back(card);
    if (_bigItemScroll) {
        _bigItemScroll->updateContentSize(engine::Size(kCardStep * n + kCardWidth + 2 * kListMargin + extra, 0));
        _bigItemScroll->enableTouch();
    }
}

void ShopScreen::scrollToLastZombieCard() {
    if (_bigItemScroll) _bigItemScroll->scrollToRight();
}

void ShopScreen::_shareZombieCard(ZombieIds zombie) {
    AnalyticsHelper::trackZombieCardShare(zombie);
    const auto data = GameData::sharedData();
    // A card shared before is simply shared again, with no new record and no refresh.
    if (data->isZombieCardSharedWithZombieId(zombie)) {
        SocialMediaUtil::shareZombieCardWithZombieId(zombie);
        return;
    }
    // The card table names no share reward, so a first share is only recorded.
    data->zombieCardSharedWithZombieId(zombie);
    SocialMediaUtil::shareZombieCardWithZombieId(zombie);
    // Runs after the share is recorded, so the cards can show the new state. The cast skips list
    // items of other types.
    for (const auto& item : _bigItems)
        if (auto zombieCard = std::dynamic_pointer_cast<ZombieCardItem>(item)) zombieCard->updateShareState();
}

void ShopScreen::addMoreGameTabWithModel(const MoreGamesModel& entry) {
    auto button = createBuybuttonWithType(ButtonGraphicTypes(kPlayButtonGraphic), entry.tag, 0, entry.playButtonImage);
    auto item = MoreGameItem::createMoreGamesWithModel(entry, button);
    if (!item) return;
    _appendBigItem(item, kMoreGameWidth, _gapAfterLastBigItem());
    // Set after the append, because the gap in front of this item depends on the kind before it.
    _bigItemLastKind = kMoreGameKind;
}

void ShopScreen::buttonClickedMoreGames(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                        const std::shared_ptr<GNButtonData>&) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    const auto remote = FirebaseRCHelper::sharedHelper();
    const MoreGamesModel entry = remote->getMoreGameUnitWithTag(buttonId);
    AdjustHelper::sharedHelper()->trackEvent("hx2rwe");
    const auto data = GameData::sharedData();
    // The tracking id marks entries already paid for, so further presses on the same game only
    // open its page.
    if (!data->isMoreGameItemRewardedWithId(entry.trackingId)) {
        data->addPremiumCurrencyWithAmount(remote->getAndroidRewardForInstallGame());
        data->updateMoreGameItemRecordWithId(entry.trackingId);
    }
    if (!isStoreAddress(entry.googlePlayURL)) {
        GNLOG::LOG("ShopScreen: not a store address, not opened: %s", entry.googlePlayURL.c_str());
        return;
    }
    engine::Application::openURL(entry.googlePlayURL);
}
