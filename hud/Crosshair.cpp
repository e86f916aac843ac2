/*
 * Draws the aiming ring as two child parts, a background sprite and a radial fill, and fades them
 * together. The show, hide and ghost calls only set flags and, when instant, the visibility;
 * update turns these into opacity once per frame, and the ghost flag goes before the shown one.
 * updateRatio sets the fill and switches the pulse on at full charge and off below it. Either part
 * may be missing, so both are tested before use.
 */
#include "hud/Crosshair.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "levels/LevelInfo.h"

#include <algorithm>

namespace act = engine::act;

namespace {

// The pulse and the return to full size share this tag, so that starting one stops the other;
// together they would both drive the scale.
constexpr int kPulseTag = 40;
// Fading in from 0 takes seven frames: six reach 0.9 and the seventh is capped at 1.
constexpr float kFadeStep = 0.15f;  // per frame
constexpr float kGhostCatchUp = 0.2f; // of the gap, per frame

} // namespace

std::shared_ptr<Crosshair> Crosshair::create() {
    auto crosshair = gn_vantic_allocator<Crosshair>::alloc();
    if (!crosshair->init()) return {};
    return crosshair;
}

bool Crosshair::init() {
    // Not through initWithFrameName: that calls init() again and would build a second, never-fading ring.
    if (!Sprite::init() || !setFrame("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _fillRatio = 1;
    _isHighlighted = false;
    auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    const char *background = "crosshair_bg_50.png", *full = "crosshair_full_50.png";
    // The debug switch wins over the white background of the two themes.
    if (DebugVariables::sharedVariables()->alternativeCrosshair) {
        background = "crosshair_bg.png";
        full = "crosshair_full.png";
    } else if (level && (level->theme == WorldThemeCity || level->theme == WorldThemeLagoon)) {
        background = "crosshair_bg_50_white.png";
    }
    if ((_crosshairBackground = GNUtils::createSprite(background))) addChild(_crosshairBackground.get());
    _crosshairFullImage = GNUtils::createSprite(full);
    _hiddenVisibility = 0;
    _ghostVisibility = 0.4f;
    _crosshairScale = level && level->bossLevel == 1 ? 1.1f : 0.9f;
    setScale(_crosshairScale);
    if (_crosshairFullImage) {
        _crosshairFill = gn_vantic_allocator<engine::ProgressFill>::wrap(
            engine::ProgressFill::create(_crosshairFullImage.get()));
        if (_crosshairFill) {
            _crosshairFill->setType(engine::ProgressFill::Type::Radial);
            _crosshairFill->setPercentage(100);
            addChild(_crosshairFill.get());
        }
    }
    scheduleFrameUpdate();
    return true;
}

void Crosshair::showCrosshair() {
    _isShown = true;
    _isGhost = false;
}

void Crosshair::showCrosshair(bool instant) {
    _isShown = true;
    // The parts take on the new opacity at the next update.
    if (instant) _visibility = 1;
    _isGhost = false;
}

void Crosshair::hideCrosshair(bool instant) {
    _isShown = false;
    if (instant) _visibility = _hiddenVisibility;
    _isGhost = false;
}

// A ratio of 0.35 fills 35 percent, 1.2 counts as 1 and -0.5 as 0.
void Crosshair::updateRatio(float ratio) {
    if (ratio >= 1) {
        highlightCrosshair();
        ratio = 1;
    } else {
        ratio = std::max(ratio, 0.0f);
        unhighlightCrosshair();
    }
    _fillRatio = ratio;
    if (_crosshairFill) _crosshairFill->setPercentage(ratio * 100);
}

void Crosshair::highlightCrosshair() {
    // Without this test, repeated calls at full charge would restart the pulse each time.
    if (_isHighlighted) return;
    _isHighlighted = true;
    for (engine::Node* part : {static_cast<engine::Node*>(_crosshairBackground.get()),
                               static_cast<engine::Node*>(_crosshairFill.get())}) {
        if (!part) continue;
        part->stopActionsWithTag(kPulseTag);
        part->run(act::forever(act::sequence({act::sineInOut(act::scaleTo(0.2f, 0.85f)),
                                              act::sineInOut(act::scaleTo(0.2f, 1.0f))})))
            ->setTag(kPulseTag);
    }
}

void Crosshair::unhighlightCrosshair() {
    if (!_isHighlighted) return;
    _isHighlighted = false;
    for (engine::Node* part : {static_cast<engine::Node*>(_crosshairBackground.get()),
                               static_cast<engine::Node*>(_crosshairFill.get())}) {
        if (!part) continue;
        part->stopActionsWithTag(kPulseTag);
        // The pulse can be stopped anywhere between 0.85 and 1, so the part is brought back to 1
        // instead of staying small.
        part->run(act::sineOut(act::scaleTo(0.05f, 1.0f)))->setTag(kPulseTag);
    }
}

void Crosshair::update(float) {
    // Per frame, not per second: the fade is a fixed number of frames.
    if (_isGhost) {
        // Slows down as it gets closer: from 1 towards 0.4 it goes to 0.88, then to 0.784.
        _visibility += (_ghostVisibility - _visibility) * kGhostCatchUp;
    } else if (_isShown) {
        _visibility = std::min(1.0f, _visibility + kFadeStep);
    } else {
        _visibility = std::max(_hiddenVisibility, _visibility - kFadeStep);
    }
    // The steps above keep the visibility within 0 and 1, so the product fits a byte; 0.5 gives
    // 127, cut rather than rounded.
    const auto opacity = static_cast<uint8_t>(_visibility * 255);
    if (_crosshairFill) _crosshairFill->setOpacity(opacity);
    if (_crosshairBackground) _crosshairBackground->setOpacity(opacity);
}
