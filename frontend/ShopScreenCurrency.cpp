/*
 * Lines up currency packs, the offerwall and the free coins item in one row and starts store
 * purchases. Each item is placed from a cursor that holds the centre and width of the one before,
 * so items must be added in display order. A pack's tag doubles as its button id, which is how
 * buttonClickedIAP finds the pack again.
 */
#include "frontend/ShopScreen.h"

#include "app/DebugVariables.h"
#include "app/SoundPlayer.h"
#include "frontend/CurrencyShopItem.h"
#include "services/IAPHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScrollController.h"

namespace {

constexpr int kStoreButtonGraphic = 60;
constexpr int kOfferwallButtonGraphic = 142;
constexpr int kFreeCoinsButtonGraphic = 143;
constexpr float kBigItemWidth = 350;
constexpr float kBundleItemWidth = 500;
constexpr float kFirstGap = 18;
constexpr float kGapAfterExtraItem = 30;
constexpr float kAllCurrenciesGap = 60;

} // namespace

// Steps from the last centre over half its width, the gap and half the new width. From a cursor at
// 0 with width 0, a 350 wide item with gap 18 is centred at 193 and ends at 368; a 500 wide one
// after it with the same gap is centred at 193 + 175 + 18 + 250 = 636.
void ShopScreen::_appendBigItem(const std::shared_ptr<ShopItem>& item, float width, float gap) {
    _bigItemList->addChild(item.get());
    const float x = _bigItemCursorPosition.x + _bigItemCursorWidth / 2 + gap + width / 2;
    _bigItemCursorPosition = engine::Vec2(x, -kBigAreaHeight / 2);
    _bigItemCursorWidth = width;
    _bigItemRightEdge = x + width / 2;
    item->setPosition(_bigItemCursorPosition);
    _bigItems.push_back(item);
    if (_bigItemScroll) {
        // Adds the same 18 units after the last item as a right margin.
        _bigItemScroll->updateContentSize(engine::Size(_bigItemRightEdge + kFirstGap, 0));
        _bigItemScroll->enableTouch();
    }
}

float ShopScreen::_gapAfterLastBigItem() const {
    return _bigItemLastKind != 0 ? kGapAfterExtraItem : kFirstGap;
}

void ShopScreen::tryToAddCurrencyItemWithProductId(const std::string& productId) {
    const auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(productId);
    if (!pack) return;
    // Checked apart from availability: the debug option below lets unavailable packs in, but not a
    // bundle whose sale is off.
    if (pack->isBundle && !GameData::sharedData()->showSaleBundleInShop()) return;
    if (!pack->available && !DebugVariables::sharedVariables()->menuRouteOption) return;
    addCurrencyItemWithCurrencyInfo(pack);
}

void ShopScreen::addCurrencyItemWithCurrencyInfo(const std::shared_ptr<CurrencyPackInfo>& pack) {
    if (!pack) return;
    auto button = createBuybuttonWithType(ButtonGraphicTypes(kStoreButtonGraphic), pack->tag, 0, "");
    auto item = CurrencyShopItem::createWithButtonTag(pack->tag, button, pack->isBundle, nullptr);
    if (!item) {
        // Nothing to buy it with either.
        if (button) removeBuyButton(button);
        return;
    }
    if (pack->hasGift) item->addGiftButton();
    // The view with all currencies uses a wider fixed gap and ignores what stands before the item.
    const float gap = _currentView == ShopViewCurrency ? kAllCurrenciesGap : _gapAfterLastBigItem();
    _appendBigItem(item, pack->isBundle ? kBundleItemWidth : kBigItemWidth, gap);
}

void ShopScreen::addOfferwallTab() {
    auto button = createButtonWithType(ButtonGraphicTypes(kOfferwallButtonGraphic), TabButtonOfferwall);
    auto item = CurrencyShopItem::createOfferwallWithTabId(TabButtonOfferwall, nullptr, false, button);
    if (!item) return;
    _appendBigItem(item, kBigItemWidth, _gapAfterLastBigItem());
    _bigItemLastKind = TabButtonOfferwall;
}

void ShopScreen::addFreeCoinsTab() {
    auto button = createButtonWithType(ButtonGraphicTypes(kFreeCoinsButtonGraphic), TabButtonFreeCoins);
    auto item = CurrencyShopItem::createFreeCoinsTabWithTabId(TabButtonFreeCoins, nullptr, button);
    if (!item) return;
    _appendBigItem(item, kBigItemWidth, _gapAfterLastBigItem());
    _bigItemLastKind = TabButtonFreeCoins;
    // With no video ready the item still takes its place in the row, and only its button looks
    // disabled.
    if (button && !IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementFreeCoins))
        button->showDisabledState();
}

void ShopScreen::tryToAddCurrencyTabWithTabId(TabButtons tab) {
    if (tab == TabButtonOfferwall) addTabButtonWithId(tab);
}

// Looks through the mixed list for the free coins item and stops at the first hit. It has to
// return after the erase, which makes the iterator invalid.
void ShopScreen::removeFreeCoinsShopItem() {
    for (auto it = _bigItems.begin(); it != _bigItems.end(); ++it) {
        const auto item = std::dynamic_pointer_cast<CurrencyShopItem>(*it);
        if (!item || item->tabId() != TabButtonFreeCoins) continue;
        item->removeFromParent();
        _bigItems.erase(it);
        if (_bigItemList) {
            // A scroll movement still running would carry the list away again from the start
            // position set next.
            _bigItemList->stopAllActions();
            _bigItemList->setPosition(_bigItemListStart);
        }
        return;
    }
}

void ShopScreen::buttonClickedIAP(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                  const std::shared_ptr<GNButtonData>&) {
    // One purchase at a time.
    if (_waitingForStore) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    // After a press on an item, the back key leads to the main view instead of closing the shop.
    if (buttonId != kMenuButtonId) _backKeyAction = kMenuButtonId;
    _sendChangedViewOnce();
    // With the debug option on, a press ends here: sound and event have happened, but no purchase
    // starts.
    if (DebugVariables::sharedVariables()->menuRouteOption) return;
    const auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithButtonTag(buttonId);
    // A button that names no pack buys nothing.
    if (!pack) return;
    // The pending id and the started state come before the request, so a store answer that arrives
    // at once already finds them.
    _pendingStoreButtonId = buttonId;
    IAPTransactionStarted();
    IAPHelper::sharedHelper()->buyIAPWithProductId(pack->productId);
}
