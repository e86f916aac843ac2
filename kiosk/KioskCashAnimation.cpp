#include "kiosk/KioskCashAnimation.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "kiosk/detail/KioskObjectNodes.h"

#include <cmath>

namespace {

constexpr const char* kNumberFont = "number_font.fnt";
// Before centring: the coin's centre and the label's right edge, left of the origin (points).
constexpr float kCoinX = -15;
constexpr float kLabelRightX = -38;
constexpr float kPopSeconds = 0.15f;

void popIn(engine::Node& node) {
    node.setScale(0);
    node.run(kiosk_detail::sineOutScale(kPopSeconds, 1, 1));
}

} // namespace

std::shared_ptr<KioskCashAnimation> KioskCashAnimation::createWithCashAmount(int amount) {
    std::shared_ptr<KioskCashAnimation> badge = gn_vantic_allocator<KioskCashAnimation>::alloc();
    // Without its frame the badge is still made, only empty: the sale's coin flight runs the same.
    if (badge->initWithFrameName(kiosk_detail::kHudEmptyFrame)) badge->initWithCashAmount(amount);
    return badge;
}

void KioskCashAnimation::initWithCashAmount(int amount) {
    _displayedAmount = static_cast<float>(amount);
    _cashAmount = amount;
    setAnchorPoint(engine::Vec2(0, 0));

    _coin = KioskAnimatedCoin::create();
    if (_coin) {
        addChild(_coin);
        _coin->setPosition(kCoinX, 0);
        popIn(*_coin);
    }

    _amountLabel = engine::Label::createWithBMFont(kNumberFont, GNUtils::sprintf("%d", amount));
    if (!_amountLabel) return;
    _amountLabel->setAnchorPoint(engine::Vec2(1, 0.55f));
    _amountLabel->setPosition(kLabelRightX, 0);

    // Centre the pair: shift both right by half of the label's width plus the gap to the coin.
    const float shift = (_amountLabel->contentSize().width * _amountLabel->scaleX() - kLabelRightX) * 0.5f;
    _amountLabel->setPosition(shift + kLabelRightX, 0);
    if (_coin) _coin->setPosition(shift + kCoinX, 0);

    addChild(_amountLabel);
    popIn(*_amountLabel);
    scheduleFrameUpdate();
}

void KioskCashAnimation::updateLabel() {
    if (_amountLabel) _amountLabel->setString(GNUtils::sprintf("%d", static_cast<int>(std::ceil(_displayedAmount))));
}

void KioskCashAnimation::update(float dt) {
    GNBase<engine::Sprite>::update(dt);
    if (_isCounting) updateLabel();
}
