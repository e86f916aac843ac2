/*
 * Shows the player's global rank as a number, a percentage and a needle over a dial whose areas
 * light up for better places. init() builds the nodes and loads the rank shown last;
 * animateToCurrentStatus() then starts tweens towards the current one. The tweens store their
 * values through updateTweenAction(), and update() redraws from those fields while _isAnimating is
 * set. tweenComplete() ends the rolling sound and draws the final state. A debug switch can keep
 * the meter from loading or animating.
 */
#include "ui/GlobalRankMeter.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "platform/SoundSource.h"
#include "state/GameData.h"
#include "state/GameDataForCompetitionInfo.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>

namespace {

// Names the tweens carry; updateTweenAction() compares them to choose the field to write, so a
// tween with another key changes nothing.
const char* const kRankKey = "_currentRank";
const char* const kPercentageKey = "_percentage";
const char* const kRotationKey = "_meterRotationRatio";
constexpr float kRankChangeSeconds = 1.5f;
constexpr float kFillSeconds = 0.8f;
// Per-cent positions above which areas 2 to 5 are dimmed: a better place lights more of the dial.
constexpr float kAreaThresholds[] = {80, 60, 40, 20};
constexpr uint8_t kDimmedArea = 51;

std::shared_ptr<TextContainer> meterText(const std::string& text, float scale, float width, const engine::Vec2& at) {
    auto label = TextContainer::create(true, text, TextStyleDefault, scale, true, width, 0, engine::TextHAlign::Center,
                                       engine::TextVAlign::Center, "");
    if (label) label->setPosition(at);
    return label;
}

bool meterIsStatic() {
    return DebugVariables::sharedVariables()->globalRankMeterStatic;
}

} // namespace

std::shared_ptr<GlobalRankMeter> GlobalRankMeter::createWithType(bool keepsLastShownRank) {
    auto meter = gn_vantic_allocator<GlobalRankMeter>::alloc();
    if (!meter->initWithType(keepsLastShownRank)) return {};
    return meter;
}

std::shared_ptr<GlobalRankMeter> GlobalRankMeter::create() {
    auto meter = gn_vantic_allocator<GlobalRankMeter>::alloc();
    if (!meter->init()) return {};
    return meter;
}

GlobalRankMeter::~GlobalRankMeter() {
    stopRollingSound();
}

bool GlobalRankMeter::initWithType(bool keepsLastShownRank) {
    // Must be set before init(), because loadOldRankInformation() reads it there to choose the
    // starting percentage.
    _keepsLastShownRank = keepsLastShownRank;
    if (!init()) return false;
    // update() needs this to redraw during a tween; init() does not schedule it itself.
    scheduleFrameUpdate();
    return true;
}

bool GlobalRankMeter::init() {
    if (!GNBase<engine::Node>::init()) return false;
    _meterHalfAngle = kMeterHalfAngle;
    auto add = [this](const std::shared_ptr<engine::Node>& node) {
        // A missing sprite or text is left out and does not fail the build; a missing dial node
        // does.
        if (node) addChild(node.get());
    };
    add(ui_detail::framedSprite("globe_meter_bg.png"));
    auto dial = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!dial) return false;
    dial->setPosition(0, 50);
    add(dial);
    for (int i = 0; i < kAreaCount; ++i) {
        _meterAreas[std::size_t(i)] =
            ui_detail::framedSprite(GNUtils::sprintf("globe_meter_area_%d.png", i + 1), engine::Vec2(0, 41));
        if (_meterAreas[std::size_t(i)]) dial->addChild(_meterAreas[std::size_t(i)].get());
    }
    _meterLine = ui_detail::framedSprite("globe_meter_line.png");
    if (_meterLine) {
        // Puts the pivot near the needle's lower end, so setRotation() swings it like a dial hand
        // rather than about its middle.
        _meterLine->setAnchorPoint(engine::Vec2(0.5f, 7.0f / 60));
        dial->addChild(_meterLine.get());
    }
    add(ui_detail::framedSprite("globe_bg.png"));
    auto texts = TextManager::sharedManager();
    _titleLabel =
        meterText(texts->localizedStringForKey("TEXT_PLAYER_GLOBAL_RANK_TITLE"), 0.4f, 200, engine::Vec2(0, -37));
    add(_titleLabel);
    _rankLabel = meterText("", 0.35f, 156, engine::Vec2(0, -66));
    add(_rankLabel);
    auto percentArea = ui_detail::framedSprite("globe_percent_area.png", engine::Vec2(0, 30));
    add(percentArea);
    _positionLabel =
        meterText(texts->localizedStringForKey("TEXT_PLAYER_POSITION_IN_GLOBAL_RANK"), 0.4f, 200, engine::Vec2(0, 57));
    if (_positionLabel) _positionLabel->updateColor(engine::Color3B(30, 30, 30));
    add(_positionLabel);
    _percentLabel = meterText("", 0.4f, 156, engine::Vec2(0, 30));
    add(_percentLabel);
    // In Spanish the caption and the percentage trade places: the caption drops from 57 to 24 and
    // the percentage with its plate rises from 30 to 51.
    if (GameSettings::sharedSettings()->savedLanguage() == "es") {
        if (_positionLabel) _positionLabel->setPosition(0, 24);
        if (percentArea) percentArea->setPosition(0, 51);
        if (_percentLabel) _percentLabel->setPosition(0, 51);
    }
    if (!meterIsStatic()) loadOldRankInformation();
    return true;
}

// The share of players at or above this rank, so lower is better: 250 of 1000 gives 25. An unknown
// rank or an empty count gives 100, the worst place, and avoids dividing by zero.
float GlobalRankMeter::calculatePercentage(int rank, int count) {
    if (rank == 0 || count == 0) return 100;
    return float(rank) / float(count) * 100;
}

void GlobalRankMeter::loadOldRankInformation() {
    auto info = GameData::sharedData()->getCompetitionInfo();
    _currentRank = info ? info->shownGlobalRank : 0;
    _playerCount = info ? info->shownGlobalTotal : 0;
    _percentage = calculatePercentage(_currentRank, _playerCount);
    // Without a kept rank the needle starts from the worst place, ratio 0, and
    // animateToCurrentStatus() fills it up from there. The rank number still shows the stored
    // value.
    if (!_keepsLastShownRank) _percentage = 100;
    _targetPercentage = _percentage;
    _meterRotationRatio = 1 - _percentage / 100;
    updateAppearance();
}

void GlobalRankMeter::updateAppearance() {
    if (_rankLabel) _rankLabel->updateText(TextManager::formatLongNumber(_currentRank));
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    std::string percent;
    if (language == "fr" || language == "es" || language == "ru")
        percent = GNUtils::sprintf("%0.1f %%", double(_percentage));
    else if (language == "tr")
        percent = GNUtils::sprintf("%%%0.1f", double(_percentage));
    else
        percent = GNUtils::sprintf("%0.1f%%", double(_percentage));
    if (_percentLabel) _percentLabel->updateText(percent);
    // Ratio 0 is the left end, 0.5 upright and 1 the right end; 25 % gives ratio 0.75, half of the
    // way from upright to the right. The clamp matters because the swing overshoots past 0 and 1.
    const float angle = std::clamp(_meterHalfAngle * (2 * _meterRotationRatio - 1), -kMaxNeedleAngle, kMaxNeedleAngle);
    if (_meterLine) _meterLine->setRotation(angle);
    for (int i = 0; i < kAreaCount; ++i) {
        const auto& area = _meterAreas[std::size_t(i)];
        if (!area) continue;
        // The first area is always lit, which also keeps the index from reaching -1. At 35 % the
        // limits 80, 60 and 40 are met and 20 is not, so areas 1 to 4 are lit and the fifth is
        // dimmed.
        area->setOpacity(i == 0 || _percentage <= kAreaThresholds[i - 1] ? 255 : kDimmedArea);
    }
}

void GlobalRankMeter::animateToCurrentStatus() {
    if (meterIsStatic()) return;
    std::shared_ptr<GameData> data = GameData::sharedData();
    auto info = data->getCompetitionInfo();
    if (!info) return;
    const float target = calculatePercentage(info->globalRank, info->globalTotal);
    // A new rank tweens number and percentage with sound; otherwise a meter that does not keep its
    // rank fills the percentage alone, and one already animating just swings again. A rank-keeping
    // meter at rest with no new rank does nothing.
    if (info->hasNewRank) {
        _isAnimating = true;
        // Set before _swingNeedle(), which takes its resting point from it.
        _targetPercentage = target;
        run(engine::act::sequence(
            {engine::act::together(
                 {engine::act::sineOut(
                      engine::act::tween(kRankChangeSeconds, kRankKey, float(_currentRank), float(info->globalRank))),
                  engine::act::sineOut(engine::act::tween(kRankChangeSeconds, kPercentageKey, _percentage, target))}),
             engine::act::call([this] { tweenComplete(); })}));
        // Ends an earlier loop before its handle is overwritten; afterwards it could no longer be
        // stopped from here.
        stopRollingSound();
        _rollingSound =
            SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile("_slotmachine_1_slots_rolling.aifc", 0.4f);
        // Called after the tweens have taken their end values from the info.
        data->playerRefreshedRank();
        _swingNeedle(kRankChangeSeconds);
    } else if (!_keepsLastShownRank) {
        _isAnimating = true;
        _targetPercentage = target;
        run(engine::act::sequence(
            {engine::act::sineOut(engine::act::tween(kFillSeconds, kPercentageKey, _percentage, target)),
             engine::act::call([this] { tweenComplete(); })}));
        _swingNeedle(kFillSeconds);
    } else if (_isAnimating) {
        _swingNeedle(kRankChangeSeconds);
    }
}

// The needle passes its goal, swings back by half the overshoot, forward by a quarter, then rests.
// From 100 % to 30 % the ratios are 0.82, 0.64, 0.73 and 0.7. The four shares of time add up to 1,
// and each step starts where the one before ended, so the needle does not jump.
void GlobalRankMeter::_swingNeedle(float seconds) {
    const float rest = 1 - _targetPercentage / 100;
    // Near either end the overshoot is smaller, as the clamp leaves little room there. It is
    // turned round when the percentage gets worse, because the ratio then falls.
    float overshoot = (_targetPercentage < 5 || _targetPercentage > 95) ? 0.05f : 0.12f;
    if (_percentage < _targetPercentage) overshoot = -overshoot;
    auto step = [](float duration, float from, float to) {
        return engine::act::sineInOut(engine::act::tween(duration, kRotationKey, from, to));
    };
    run(engine::act::sequence({step(0.47f * seconds, _meterRotationRatio, rest + overshoot),
                               step(0.3f * seconds, rest + overshoot, rest - overshoot / 2),
                               step(0.15f * seconds, rest - overshoot / 2, rest + overshoot / 4),
                               step(0.08f * seconds, rest + overshoot / 4, rest)}));
}

void GlobalRankMeter::stopRollingSound() {
    if (_rollingSound) _rollingSound->stop();
    _rollingSound.reset();
}

void GlobalRankMeter::tweenComplete() {
    stopRollingSound();
    _isAnimating = false;
    // Needed as the last redraw: with _isAnimating off, update() no longer draws.
    updateAppearance();
}

// Only stores the value, so several tweens in one frame share one redraw in update(). The rank is
// cut to a whole number: 12.9 shows as 12.
void GlobalRankMeter::updateTweenAction(float value, const std::string& key) {
    if (key == kRankKey)
        _currentRank = int(value);
    else if (key == kPercentageKey)
        _percentage = value;
    else if (key == kRotationKey)
        _meterRotationRatio = value;
}

void GlobalRankMeter::update(float) {
    if (_isAnimating) updateAppearance();
}
