/*
 * Draws a cash and a premium currency counter, each a plate with an icon and a number. A label
 * shows the balance in GameData less the amount still held back, so a reward already in the
 * balance can appear later. Cash is held back by _pendingCash and by count-ups, child nodes whose
 * integer runs down to 0; premium currency only by _pendingPlutonium. While count-ups exist,
 * update refreshes the labels each frame; otherwise the apply calls do it. The looping roll sound
 * is shared by all count-ups and ends with the last one.
 */
#include "ui/CurrencyIndicator.h"

#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "platform/SoundSource.h"
#include "state/GameData.h"
#include "ui/NumberBackground.h"
#include "ui/detail/CounterMotion.h"

#include <algorithm>

namespace {

const char* const kNumberFont = "double_font.fnt";
const char* const kRollSound = "cashreg_counter_roll.aifc";
const char* const kRollEndSound = "cashreg_counter_roll_end.aifc";
const engine::Color3B kRollingColour{255, 210, 0};

} // namespace

std::shared_ptr<CurrencyIndicator> CurrencyIndicator::createWithCashPosition(const engine::Vec2& cashPosition,
                                                                             const engine::Vec2& plutoniumPosition,
                                                                             const engine::Vec2& popupOpenPosition,
                                                                             float popupGap) {
    auto indicator = gn_vantic_allocator<CurrencyIndicator>::alloc();
    if (!indicator->init()) return {};
    indicator->_initWithCashPosition(cashPosition, plutoniumPosition, popupOpenPosition, popupGap);
    return indicator;
}

CurrencyIndicator::~CurrencyIndicator() {
    // A looping sound does not end by itself, so it would play on after the indicator is gone.
    if (_rollSound) _rollSound->stop();
}

void CurrencyIndicator::_initWithCashPosition(const engine::Vec2& cashPosition, const engine::Vec2& plutoniumPosition,
                                              const engine::Vec2& popupOpenPosition, float popupGap) {
    _cashPosition = cashPosition;
    _plutoniumPosition = plutoniumPosition;
    _popupOpenPosition = popupOpenPosition;
    _popupGap = popupGap;
    _countUps.clear();
    _uiScale = HardwareDetection::UIScale();
    _labelScaleFactor = 0.4f;
    _pendingCash = 0;
    // The scale and both insets have to be set before the counters are built, as _buildCounter and
    // _fitPlate use them. The 20 matches the distance at which _buildCounter places the icon.
    _iconInset = 20 * _uiScale;
    _labelInset = 50 * _uiScale;

    std::shared_ptr<GameData> game = GameData::sharedData();
    _buildCounter(_cash, cashPosition, "cash_amount_icon_currency.png", game->currentCashAmount());
    _buildCounter(_plutonium, plutoniumPosition, "premium_amount_icon_currency.png",
                  game->currentPremiumCurrencyAmount());
    // Needs both counters, because the premium plate is fitted with the cap width of the cash
    // plate.
    updateCurrencyLabels();
    scheduleFrameUpdate();
}

// Lays a counter out leftwards from its position. With a scale of 1 and x at 300, the icon's
// centre is at 280 and the number ends at 250, growing to the left as it gets longer.
void CurrencyIndicator::_buildCounter(Counter& counter, const engine::Vec2& position, const char* iconFrame,
                                      int amount) {
    const float s = _uiScale;
    counter.plate = NumberBackground::createWithType(NumberBackgroundTypeSmall, NumberBackground::kAlignRight, 100);
    if (counter.plate) {
        addChild(counter.plate);
        counter.plate->setPosition(position);
        counter.plate->setScale(s);
    }
    counter.icon = GNUtils::createSprite(iconFrame);
    if (counter.icon) {
        counter.icon->setPosition(position.x - 20 * s, position.y);
        counter.icon->setScale(0.7f * s);
        addChild(counter.icon);
    }
    counter.label = ui_detail::bitmapNumberLabel(kNumberFont, std::to_string(amount));
    if (counter.label) {
        addChild(counter.label);
        counter.label->setPosition(position.x - _labelInset, position.y);
        counter.label->setAnchorPoint(engine::Vec2(1.0f, 0.4f));
        counter.label->setScale(s * _labelScaleFactor);
        // Kept because a bounce changes the label's scale; this is its size at rest.
        counter.labelBaseScale = counter.label->scale();
    }
    counter.defaultPosition = position;
    // The offsets from the plate let _moveCounter shift all three parts and keep their layout.
    if (counter.icon) counter.iconOffset = counter.icon->position() - position;
    if (counter.label) counter.labelOffset = counter.label->position() - position;
}

void CurrencyIndicator::updateCurrencyLabels() {
    const int hidden = currentDelayedCashAmount();
    // The flag is true while a count-up waits for its delay, so this asks whether at least one has
    // started to run down.
    const bool rolling =
        std::any_of(_countUps.begin(), _countUps.end(), [](const std::shared_ptr<DataNode>& n) { return !n->flag; });
    std::shared_ptr<GameData> game = GameData::sharedData();

    if (_cash.label) {
        if (hidden >= 1 && rolling) {
            _cash.label->setColour(kRollingColour);
            // Sounds may be off: then none is held and the next refresh tries again.
            if (!_rollSound) _rollSound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile(kRollSound, 1.0f);
        } else {
            _cash.label->setColour(engine::Color3B::WHITE);
        }
        // With a balance of 1500, a count-up at 300 and 100 pending, the label shows 1,100. The
        // floor at 0 covers a balance that is smaller than the amount held back.
        _cash.label->setString(DravikMathUtil::numberFormatWithCommas(std::max(0, game->currentCashAmount() - hidden)));
        // Uses the label's current scale, so the cash plate follows a bounce during a refresh; the
        // premium plate below uses the scale at rest.
        _fitPlate(_cash, _cash.label->scaleX(), _cash.plate ? _cash.plate->capWidth() : 0);
    }
    if (_plutonium.label) {
        _plutonium.label->setString(
            DravikMathUtil::numberFormatWithCommas(game->currentPremiumCurrencyAmount() - _pendingPlutonium));
        _fitPlate(_plutonium, _plutonium.labelBaseScale, _cash.plate ? _cash.plate->capWidth() : 0);
    }
}

// The plate has to span the number plus both insets, less a cap at each end. It is itself drawn at
// _uiScale, so the sum is divided by that. At a scale of 2, a number 160 wide and caps of 10 give
// 160 + 90 + 30 = 280, so 140 is passed on. A scale of 0 is refused because of the division.
void CurrencyIndicator::_fitPlate(const Counter& counter, float labelScaleX, float capWidth) {
    if (!counter.plate || !counter.label || _uiScale == 0) return;
    const float width =
        counter.label->contentSize().width * labelScaleX + (_labelInset - capWidth) + (_iconInset - capWidth);
    counter.plate->updateWidth(width / _uiScale);
}

void CurrencyIndicator::addCash(int amount, float duration) {
    addCash(amount, duration, 0);
}

// Holds the amount back from the call on, delay included. After addCash(500, 1, 0.5) with the 500
// already in the balance, the label stays 500 short for half a second and then catches up within
// one second.
void CurrencyIndicator::addCash(int amount, float duration, float delay) {
    std::shared_ptr<DataNode> countUp = DataNode::dataWithInt(amount);
    if (!countUp) return;
    countUp->flag = true;
    addChild(countUp);
    // Plain pointers: the node's own actions must not keep it (or the indicator) alive.
    DataNode* node = countUp.get();
    // Looks the node up when a callback runs, and gives an empty pointer if it has left the list.
    // Otherwise the returned pointer keeps the node alive during the callback.
    auto find = [this, node] {
        auto it = std::find_if(_countUps.begin(), _countUps.end(),
                               [node](const std::shared_ptr<DataNode>& each) { return each.get() == node; });
        return it != _countUps.end() ? *it : std::shared_ptr<DataNode>();
    };
    countUp->run(engine::act::sequence({
        engine::act::delay(delay),
        engine::act::call([this, find] { cashDelayEnded(find()); }),
        engine::act::tween(duration, "integer", static_cast<float>(amount), 0),
        engine::act::call([this, find] { removeDelayedCashObject(find()); }),
    }));
    _countUps.push_back(countUp);
}

void CurrencyIndicator::cashDelayEnded(const std::shared_ptr<DataNode>& countUp) {
    // From the next refresh on, this count-up counts as rolling, which turns on the colour and the
    // sound.
    if (countUp) countUp->flag = false;
}

void CurrencyIndicator::removeDelayedCashObject(const std::shared_ptr<DataNode>& countUp) {
    auto it = std::find(_countUps.begin(), _countUps.end(), countUp);
    if (countUp && it != _countUps.end()) {
        // The argument may refer to the very list entry being erased, so a copy keeps the node
        // alive until it has left its parent.
        std::shared_ptr<DataNode> kept = *it;
        _countUps.erase(it);
        kept->removeFromParent();
        // Comes after the erase, so this count-up no longer counts. If it was the last one, update
        // stops refreshing, and this call puts the final number and the white colour in place.
        updateCurrencyLabels();
    }
    // Overlapping count-ups share one loop, so only the end of the last one stops it and plays the
    // closing sound.
    if (_countUps.empty() && _rollSound) {
        _rollSound->stop();
        _rollSound.reset();
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(kRollEndSound, 1.0f);
    }
}

int CurrencyIndicator::currentDelayedCashAmount() const {
    int hidden = _pendingCash;
    for (const auto& countUp : _countUps)
        hidden += countUp->integer;
    return hidden;
}

// Does not refresh the label. Called with 200 as the balance goes from 1000 to 1200, it keeps the
// label at 1,000 until applyDelayedCash(200) releases the rest.
void CurrencyIndicator::addDelayedCash(int amount) {
    _pendingCash += amount;
}

void CurrencyIndicator::applyDelayedCash(int amount) {
    // The floor at 0 matters when more is applied than was added: a negative rest would make the
    // label show more than the balance.
    _pendingCash = std::max(0, _pendingCash - amount);
    updateCurrencyLabels();
    bounceCashLabel();
}

void CurrencyIndicator::bounceCashLabel() {
    _bounce(_cash);
}

void CurrencyIndicator::addDelayedPremiumCurrency(int amount) {
    // Zero and negative amounts are ignored, so this call cannot push the held amount below 0.
    if (amount >= 1) _pendingPlutonium += amount;
}

void CurrencyIndicator::applyDelayedPremiumCurrency(int amount) {
    _pendingPlutonium = std::max(0, _pendingPlutonium - amount);
    _bounce(_plutonium);
    updateCurrencyLabels();
}

void CurrencyIndicator::_bounce(const Counter& counter) {
    // Passes the scale at rest, not the current one, which may belong to a bounce still under way.
    ui_detail::bounceNumber(counter.label.get(), counter.labelBaseScale, kBounceTag);
}

engine::Vec2 CurrencyIndicator::cashPosition() const {
    // Follows the label while the counter slides. The label is anchored at its right edge, so this
    // is the end of the number, not its middle.
    return toWorld(_cash.label ? _cash.label->position() : _cashPosition);
}

engine::Vec2 CurrencyIndicator::plutoniumPosition() const {
    return toWorld(_plutonium.label ? _plutonium.label->position() : _plutoniumPosition);
}

void CurrencyIndicator::tweenCurrencyElement(const std::shared_ptr<engine::Node>& element, const engine::Vec2& target) {
    ui_detail::slideTo(element.get(), target, kMoveTag);
}

void CurrencyIndicator::_moveCounter(const Counter& counter, const engine::Vec2& platePosition) {
    // The three parts are siblings, so moving the plate does not carry the others along; each gets
    // its own slide to the matching target.
    ui_detail::slideTo(counter.plate.get(), platePosition, kMoveTag);
    ui_detail::slideTo(counter.icon.get(), platePosition + counter.iconOffset, kMoveTag);
    ui_detail::slideTo(counter.label.get(), platePosition + counter.labelOffset, kMoveTag);
}

void CurrencyIndicator::tweenToDefaultPosition() {
    _moveCounter(_plutonium, _plutonium.defaultPosition);
    _moveCounter(_cash, _cash.defaultPosition);
}

void CurrencyIndicator::tweenToPopupOpenPosition() {
    const engine::Vec2 open = _popupOpenPosition;
    _moveCounter(_plutonium, open);
    // Left of the plutonium plate, however long its number is.
    const float plutoniumWidth = _plutonium.plate ? _plutonium.plate->currentWidth() * _plutonium.plate->scaleX() : 0;
    _moveCounter(_cash, engine::Vec2(open.x - plutoniumWidth - _popupGap, open.y));
}

void CurrencyIndicator::update(float) {
    if (!_countUps.empty()) updateCurrencyLabels();
}

void CurrencyIndicator::stopSounds() {
    if (!_rollSound) return;
    _rollSound->stop();
    // Dropping the handle lets a later refresh start the loop anew. No closing sound is played
    // here, unlike at the end of the last count-up.
    _rollSound.reset();
}
