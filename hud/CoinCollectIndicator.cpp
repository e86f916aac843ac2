/*
 * Turns each added value into a small label that rises into the total, where labelTweened adds the
 * two texts up and pops the result. Two totals run side by side: _coinTotal grows at once and sets
 * the worth of the challenge icon, while the number on screen follows when the label arrives. The
 * challenge icon lives in the front layer, and update moves it along until
 * tweenToCurrencyLabelStarted hands it over.
 */
#include "hud/CoinCollectIndicator.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Animation.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/GameData.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace act = engine::act;

namespace {

const engine::Color3B kCoinGold(255, 210, 0);
// Of 255, so a rising number is 60% opaque.
constexpr uint8_t kRisingOpacity = 153;
constexpr float kRiseFrom = -50; // points below the total
constexpr float kChallengeIconAbove = 40;
constexpr float kCoinIconGap = 16;
constexpr int kCoinFrames = 21;
// One loop of the coin lasts 21 * 0.02 = 0.42 s.
constexpr float kCoinFrameSeconds = 0.02f;

std::shared_ptr<engine::Label> numberLabel(const std::string& text) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("number_font.fnt", text));
}

} // namespace

std::shared_ptr<CoinCollectIndicator> CoinCollectIndicator::create() {
    auto indicator = gn_vantic_allocator<CoinCollectIndicator>::alloc();
    if (!indicator->init()) return {};
    return indicator;
}

bool CoinCollectIndicator::init() {
    if (!Sprite::init() || !setFrame("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _coinTotal = 0;
    _totalLabel = numberLabel("");
    // Required, unlike the icons: labelTweened uses the total label without a test.
    if (!_totalLabel) return false;
    _totalLabel->setAnchorPoint(engine::Vec2(0.5f, 0.55f));
    addChild(_totalLabel, kTotalZ);
    _totalLabel->setColour(kCoinGold);
    if (GameData::sharedData()->shouldAddChallengeIconForCollectCoins()) {
        _coinChallengeIcon = ChallengeIndicator::createWithType(true);
        if (_coinChallengeIcon) {
            _coinChallengeIcon->setScale(1.0f);
            _coinChallengeIcon->animateIn();
            // Instant, so no pulse runs beside the entrance.
            _coinChallengeIcon->activateIcon(true);
            // Not a child: update keeps it above the indicator in the front layer's game-space items.
            FrontGraphicsHolder::sharedHolder()->addFrontUIItem(_coinChallengeIcon);
        }
    }
    scheduleFrameUpdate();
    return true;
}

void CoinCollectIndicator::update(float) {
    if (_coinChallengeIcon)
        _coinChallengeIcon->setPosition(position().x, position().y + kChallengeIconAbove);
}

void CoinCollectIndicator::_placeCoinIcon(float labelWidth) {
    // The total is centred on x 0, so half its width reaches its left edge; the gap comes on top.
    // A width of 41 gives -16 - 21 = -37.
    if (_coinIcon) _coinIcon->setPosition(-kCoinIconGap - std::round(labelWidth / 2), 0);
}

void CoinCollectIndicator::addCoinWithNumber(int value) {
    auto risen = numberLabel(GNUtils::sprintf("%d", value));
    if (risen) {
        addChild(risen);
        risen->setOpacity(kRisingOpacity);
        risen->setColour(kCoinGold);
        risen->setPosition(0, kRiseFrom);
        // The label lives in the indicator's child list until it arrives.
        engine::Label* rising = risen.get();
        risen->run(act::sequence({
            act::sineIn(act::moveTo(0.1f, engine::Vec2(0, 0))),
            act::call([this, rising] { labelTweened(gn_vantic_allocator<engine::Label>::wrap(rising)); }),
        }));
    }
    // Tested before the total grows below, so the coin comes with the first value that counts.
    if (_coinTotal == 0 && !_coinIcon) {
        _coinIcon = GNUtils::createSprite("empty.png");
        if (_coinIcon) {
            _coinIcon->setScale(0);
            addChild(_coinIcon, kTotalZ);
            _coinIcon->run(act::backOut(act::scaleTo(0.15f, 1.0f)));
            if (auto coin = GNUtils::createSprite("empty.png")) {
                std::vector<std::string> frames;
                for (int i = 0; i < kCoinFrames; ++i) frames.push_back(GNUtils::sprintf("gameplay_coin_0%d.png", i));
                _coinIcon->addChild(coin.get());
                coin->run(act::forever(act::animate(engine::Animation::createWithFrameNames(frames, kCoinFrameSeconds))));
            }
            // The total shows no number yet, so the rising label's width stands in until
            // labelTweened places the coin again.
            _placeCoinIcon(risen ? risen->contentSize().width : 0);
        }
    }
    // Counted at once, not on arrival: with 5 shown, adding 3 makes this 8 while the label still
    // reads 5 for 0.1 s.
    _coinTotal += value;
    if (_coinChallengeIcon) _coinChallengeIcon->_challengePoints = _coinTotal;
}

void CoinCollectIndicator::labelTweened(const std::shared_ptr<engine::Label>& label) {
    if (!label) return;
    // The label's text is the only store of the shown sum, so it must stay a plain number.
    const int shown = std::atoi(_totalLabel->text().c_str());
    const int added = std::atoi(label->text().c_str());
    _totalLabel->setString(std::to_string(shown + added));
    // Cuts off the pop of an earlier arrival; the new one starts from the scale reached and still
    // ends at 1.
    _totalLabel->stopAllActions();
    _totalLabel->run(act::sequence({act::sineOut(act::scaleTo(0.05f, 1.2f)), act::sineIn(act::scaleTo(0.1f, 1.0f))}));
    _placeCoinIcon(_totalLabel->contentSize().width);
    label->removeFromParent(true);
}

void CoinCollectIndicator::tweenToCurrencyLabelStarted() {
    // The pointer is dropped after the hand-over, so a second call does nothing and update stops
    // moving the icon.
    if (!_coinChallengeIcon) return;
    FrontGraphicsHolder::sharedHolder()->addChallengeIndicatorForHud(_coinChallengeIcon);
    _coinChallengeIcon.reset();
}
