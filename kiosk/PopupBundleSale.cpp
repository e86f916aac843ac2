/*
 * Builds the popup for the bundle pack in one pass inside init(), from the pack IAPInfo returns at
 * that moment. create() hands the popup out only if init() succeeds, so callers must expect an
 * empty pointer. Type, size, scale and offset are set before the base init(), and children are
 * added to _contentRoot after it. A press of the button arrives in buttonClicked(), which leaves a
 * request for the shop and starts the closing animation.
 */
#include "kiosk/PopupBundleSale.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "services/AdjustHelper.h"
#include "services/CurrencyPackInfo.h"
#include "services/IAPInfo.h"
#include "ui/ButtonGraphics.h"

namespace {

namespace act = engine::act;
constexpr float kWidth = 700, kHeight = 580;

} // namespace

std::shared_ptr<PopupBundleSale> PopupBundleSale::create() {
    auto popup = gn_vantic_allocator<PopupBundleSale>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool PopupBundleSale::init() {
    _popupType = kPopupType;
    _title.clear();
    _size = engine::Size(kWidth, kHeight);
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    // Off the phone the scale follows the window height against 768, so a height of 1536 gives 2.
    _popupScale = phone ? HardwareDetection::PopUpScale() * 0.9f : HardwareDetection::realWinSize().height / 768;
    _verticalOffset = phone ? -16 : -10;
    if (!PopupController::init()) return false;
    auto pack = IAPInfo::sharedInfo()->getBundlePackage();
    // Nothing to offer without a pack or a reward to show.
    if (!pack || pack->rewardAmounts.empty()) return false;
    auto texts = TextManager::sharedManager();

    // The holder groups picture and badge, whose positions are relative to it. The position given
    // here is replaced by (0, 80) below.
    auto holder = GNUtils::createSprite("empty_popup.png", {0, 10}, 1, {0, 0});
    if (holder) {
        _contentRoot->addChild(holder.get());
        if (auto picture = GNUtils::createSprite(pack->iconName, {0, 0}, 1.4f)) holder->addChild(picture.get());
        holder->setPosition(0, 80);
    }
    if (pack->isSale) {
        // The badge hangs on the holder, so without a holder it is dropped.
        if (auto badge = GNUtils::createSprite("sale_badge.png", {-150, -80}); badge && holder) {
            holder->addChild(badge.get());
            badge->run(act::forever(act::sequence({act::sineInOut(act::rotateTo(0.6f, 4)),
                                                   act::sineInOut(act::rotateTo(0.6f, -4))})));
        }
        const engine::Vec2 titleAt(0, kHeight * 0.5f - 50);
        if (texts->isEnglish()) {
            if (auto title = GNUtils::createSprite("sale_title.png", titleAt)) _contentRoot->addChild(title.get());
        } else if (auto title = TextContainer::create(texts->localizedStringForKey("TEXT_BLACK_MARKET_OFFER_TITLE"),
                                                      TextStyleTitle, 0.8f, true, kWidth - 100,
                                                      engine::TextHAlign::Center, engine::TextVAlign::Center)) {
            title->setPosition(titleAt);
            _contentRoot->addChild(title.get());
        }
    }

    // front() is valid here because a pack with no reward amounts was turned away above.
    _amountLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(
        "double_font.fnt", GNUtils::sprintf("%d", pack->rewardAmounts.front()), engine::TextHAlign::Left));
    if (_amountLabel) {
        _amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _amountLabel->setPosition(-28, -84);
        _contentRoot->addChild(_amountLabel.get());
        // The label is centred on x -28, so its right edge lies at width / 2 - 28 and the icon's
        // position 34 further right. A width of 100 puts the edge at 22 and the icon at 56.
        const float width = _amountLabel->contentSize().width * _amountLabel->scale();
        if (auto icon = GNUtils::createSprite("premium_amount_icon_currency.png", {width * 0.5f + 6, -84}))
            _contentRoot->addChild(icon.get());
    }
    if (pack->hasGift)
        if (auto gift = TextContainer::create(pack->gift.giftLabel, TextStyleGrey, 0.45f, false, 460,
                                              engine::TextHAlign::Center, engine::TextVAlign::Center)) {
            gift->setPosition(-34, -150);
            _contentRoot->addChild(gift.get());
            // The icon follows the text's right end in the same way: a content width of 200 gives
            // -34 + 100 + 46 = 112.
            if (auto icon = GNUtils::createSprite("gift_icon.png", {-34 + gift->contentWidth() * 0.5f + 46, -140}))
                _contentRoot->addChild(icon.get());
        }
    // The high z-order keeps this badge above the content added before it.
    if (pack->isNoMoreAdItem)
        if (auto badge = GNUtils::createSprite("noMoreAds.png", {0, kHeight * 0.5f - 80}, 1.2f))
            _contentRoot->addChild(badge.get(), 10000);

    _buyButton = createButtonWithType(ButtonGraphicTypes(102), kBuyButtonId);
    if (_buyButton) {
        _buyButton->setPosition(0, -kHeight * 0.5f + 30);
        highlightButtonWithButtonItem(_buyButton);
    }
    return true;
}

void PopupBundleSale::buttonClicked(int buttonId) {
    // Clicks with another id end here and are not passed on to the base class.
    if (buttonId != kBuyButtonId) return;
    setShouldOpenPremiumShop(true);
    AdjustHelper::sharedHelper()->trackEvent(kBuyEventToken);
    animateOut();
}
