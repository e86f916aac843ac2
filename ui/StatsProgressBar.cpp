/*
 * Builds a two-layer bar from atlas sprites and animates its fills through two
 * ProgressBarControllers. init sets the width that everything else is measured from,
 * createProgressBars then adds the sprites from back to front, and initWithRatio finally sets the
 * start ratios and launches the tweens. A missing fill frame makes creation fail, while a missing
 * background or shine frame only leaves that piece out.
 */
#include "ui/StatsProgressBar.h"

#include "app/Allocators.h"
#include "ui/ProgressBarController.h"
#include "ui/ProgressBarInfo.h"
#include "ui/detail/BlankFrame.h"
#include "ui/detail/BlankSprite.h"

namespace {
// Divisor for stretching the slices: 144 / 5 gives a scale of 28.8, which makes a 5-point slice
// span the bar.
constexpr float kSliceWidth = 5;
constexpr float kFillBorderWidth = 7;
} // namespace

std::shared_ptr<StatsProgressBar> StatsProgressBar::createWithRatio(float frontTarget, float backTarget,
                                                                    float frontStart, float backStart) {
    auto bar = gn_vantic_allocator<StatsProgressBar>::alloc();
    if (!bar->initWithRatio(frontTarget, backTarget, frontStart, backStart)) return {};
    return bar;
}

StatsProgressBar::~StatsProgressBar() = default;

bool StatsProgressBar::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    ui_detail::applyBlankFrame(*this, "empty_popup.png");
    _barWidth = kBarWidth;
    return true;
}

bool StatsProgressBar::initWithRatio(float frontTarget, float backTarget, float frontStart, float backStart) {
    if (!init()) return false;
    createProgressBars();
    if (!_frontFill || !_backFill) return false;
    // The start ratios replace the 0 set in _createFill and must be in place before the tweens
    // begin. The back tween's third argument delays it by the front's duration.
    _frontFill->updateBarWidthInstantlyWithRatio(frontStart);
    _backFill->updateBarWidthInstantlyWithRatio(backStart);
    _frontFill->tweenBarToWidthWithRatio(frontTarget, kTweenSeconds);
    _backFill->tweenBarToWidthWithRatio(backTarget, kTweenSeconds, kTweenSeconds);
    return true;
}

// Needs _barWidth from init. The order of the calls is the layering, and a second call would add a
// second set of sprites.
void StatsProgressBar::createProgressBars() {
    const float w = _barWidth;
    auto add = [this](const char* frame, const engine::Vec2& anchor, const engine::Vec2& at, float scaleX) {
        auto sprite = ui_detail::framedSprite(frame, at);
        if (!sprite) return sprite;
        sprite->setAnchorPoint(anchor);
        sprite->setScaleX(scaleX);
        addChild(sprite);
        return sprite;
    };
    // The borders sit outside the bar: the left one ends at x = -72 and the right one begins at
    // 72.
    add("stats_progressbar_bg_border_left.png", {1, 0.5f}, {-w / 2, 0}, 1);
    add("stats_progressbar_bg_border_right.png", {0, 0.5f}, {w / 2, 0}, 1);
    add("stats_progressbar_bg_slice.png", {0.5f, 0.5f}, {0, 0}, w / kSliceWidth);
    _backFill = _createFill(engine::Color3B(50, 100, 40), 204);
    _frontFill = _createFill(engine::Color3B(70, 164, 44), 255);
    add("stats_progressbar_shine_border.png", {1, 0.5f}, {-w / 2, 0}, 1);
    // The left border's frame mirrored: a scale of -1 about its right edge makes it extend
    // outwards from x = 72.
    add("stats_progressbar_shine_border.png", {1, 0.5f}, {w / 2, 0}, -1);
    add("stats_progressbar_shine_slice.png", {0.5f, 0.5f}, {0, 0}, w / kSliceWidth);
}

std::shared_ptr<ProgressBarController> StatsProgressBar::_createFill(const engine::Color3B& colour, uint8_t opacity) {
    auto info = std::make_shared<ProgressBarInfo>();
    info->borderWidth = kFillBorderWidth;
    info->sliceWidth = kSliceWidth;
    // 144 plus two borders of 7 makes 158.
    info->maxWidth = _barWidth + 2 * kFillBorderWidth;
    info->leftBorderSprite = ui_detail::framedSprite("stats_progressbar_border.png");
    info->rightBorderSprite = ui_detail::framedSprite("stats_progressbar_border.png");
    info->sliceSprite = ui_detail::framedSprite("stats_progressbar_slice.png");
    // Checked before any piece is touched; the empty result makes initWithRatio return false.
    if (!info->leftBorderSprite || !info->rightBorderSprite || !info->sliceSprite) return {};
    for (const auto& piece : {info->leftBorderSprite, info->rightBorderSprite, info->sliceSprite}) {
        piece->setColour(colour);
        piece->setOpacity(opacity);
        // The pieces become children of the bar itself, and the controller reaches them through
        // info.
        addChild(piece);
    }
    info->leftBorderSprite->setAnchorPoint(engine::Vec2(2.0f / 9, 0.5f));
    info->rightBorderSprite->setAnchorPoint(engine::Vec2(2.0f / 9, 0.5f));
    info->sliceSprite->setAnchorPoint(engine::Vec2(0, 0.5f));
    auto fill = ProgressBarController::createWithProgressBarInfo(info);
    if (!fill) return {};
    addChild(fill);
    fill->updateBarWidthInstantlyWithRatio(0);
    return fill;
}
