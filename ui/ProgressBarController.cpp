/*
 * Turns a fill ratio into scales and positions for three sprites, at once or eased over time. A
 * tween passes its value to updateTweenAction, which only stores it; update draws the stored value
 * on each frame while _isTweening is set, and tweenEnded draws the exact target. The drawing ends
 * in updateBarWidth, and _currentWidthRatio keeps the last clamped ratio, from which the next
 * tween starts.
 */
#include "ui/ProgressBarController.h"

#include "app/Allocators.h"
#include "engine/nodes/Sprite.h"
#include "ui/ProgressBarInfo.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kWidthTweenKey = "_currentTweenWidthRatio";

float clampRatio(float ratio) {
    return std::clamp(ratio, 0.0f, 1.0f);
}

void placeX(engine::Sprite* sprite, float x) {
    if (sprite) sprite->setPositionX(x);
}

} // namespace

std::shared_ptr<ProgressBarController>
ProgressBarController::createWithProgressBarInfo(const std::shared_ptr<ProgressBarInfo>& info) {
    auto controller = gn_vantic_allocator<ProgressBarController>::alloc();
    if (!controller->init()) return {};
    // Without info the widths stay 0 and the sprites empty; updateBarWidth checks each sprite, so
    // later calls then draw nothing.
    if (info) {
        controller->_borderWidth = info->borderWidth;
        controller->_sliceWidth = info->sliceWidth;
        controller->_maxWidth = info->maxWidth;
        controller->_sliceSprite = info->sliceSprite;
        controller->_leftBorderSprite = info->leftBorderSprite;
        controller->_rightBorderSprite = info->rightBorderSprite;
    }
    controller->scheduleFrameUpdate();
    controller->setVisible(false);
    return controller;
}

void ProgressBarController::updateBarWidthInstantlyWithRatio(float ratio) {
    finishOnGoingTween();
    updateBarWidthWithRatio(ratio);
}

void ProgressBarController::tweenBarToWidthWithRatio(float targetRatio, float duration) {
    tweenBarToWidthWithRatio(targetRatio, duration, 0);
}

void ProgressBarController::tweenBarToWidthWithRatio(float targetRatio, float duration, float delay) {
    _isTweening = true;
    // Interrupting a tween from 0.2 to 0.8 at 0.5 starts the new one at 0.5. The tween value is
    // reset too, because update draws it from now on, through the delay as well.
    _startWidthRatio = _currentTweenWidthRatio = _currentWidthRatio;
    _targetWidthRatio = targetRatio;
    // Drops the older tween together with its closing call, which would otherwise end the new one
    // early.
    stopActionsWithTag(kTweenTag);
    engine::Action* tween = run(engine::act::sequence({
        engine::act::delay(delay),
        engine::act::sineInOut(engine::act::tween(duration, kWidthTweenKey, _startWidthRatio, _targetWidthRatio)),
        engine::act::call([this] { tweenEnded(); }),
    }));
    tween->setTag(kTweenTag);
}

void ProgressBarController::updateBarWidthWithRatio(float ratio) {
    _currentWidthRatio = clampRatio(ratio);
    updateBarWidth(_currentWidthRatio * _maxWidth);
}

void ProgressBarController::finishOnGoingTween() {
    if (_isTweening) tweenEnded();
    stopActionsWithTag(kTweenTag);
}

void ProgressBarController::tweenEnded() {
    _isTweening = false;
    updateBarWidthWithRatio(_targetWidthRatio);
}

void ProgressBarController::updateBarMaxWidth(float width) {
    // finishOnGoingTween below jumps to the tween's target, so the ratio is saved first: a tween
    // at 0.4 bound for 0.9 stops with 0.4 drawn at the new width.
    const float shown = _currentWidthRatio;
    _maxWidth = static_cast<long long>(width) % 2 != 0 ? width + 1 : width;
    finishOnGoingTween();
    updateBarWidthWithRatio(shown);
}

void ProgressBarController::updateBarWidth(float width) {
    const float b = _borderWidth, s = _sliceWidth, full = _maxWidth;
    const float w = std::min(std::max(std::round(width), 0.0f), full);

    // With a full width of 150, ends of 14 and a slice of 10, a fill of 75 scales the slice to (75
    // - 14) / 10 = 6.1. From 136 on the slice stays at 122 / 10 = 12.2 and the right end takes up
    // the rest: -0.5 at 143.
    if (_sliceSprite) {
        float sliceScale = 0;
        if (s != 0 && w >= b) sliceScale = (w < full - b ? w - b : full - 2 * b) / s;
        _sliceSprite->setScaleX(sliceScale);
    }
    if (_rightBorderSprite) {
        // Mirrored, growing in from the right end as the fill reaches it: 0 at full - b, -1 at full.
        float rightScale = 0;
        if (w >= full - b) rightScale = b > 0 ? -(1 - (full - w) / b) : -1;
        _rightBorderSprite->setScaleX(rightScale);
    }
    if (_leftBorderSprite) {
        // Narrower than one end piece: only the left end shows, squeezed to the fill.
        const float share = w > b ? 1 : (b > 0 ? w / b : 0);
        _leftBorderSprite->setScale(share, w > b ? 1 : 0.8f + 0.2f * share);
    }
    placeX(_leftBorderSprite.get(), -full / 2);
    placeX(_rightBorderSprite.get(), w - full / 2);
    placeX(_sliceSprite.get(), b - full / 2);
}

void ProgressBarController::updateTweenAction(float value, const std::string& key) {
    if (key == kWidthTweenKey) _currentTweenWidthRatio = value;
}

void ProgressBarController::update(float) {
    if (!_isTweening) return;
    _currentWidthRatio = clampRatio(_currentTweenWidthRatio);
    updateBarWidth(_currentWidthRatio * _maxWidth);
}
