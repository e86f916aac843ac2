/*
 * Builds the rank bar from stacked layers and keeps its number, fill, badge and title in step with
 * the rank data. init lays out empty parts; updateStatus then loads the rank or counts one more
 * hunt and goes through updateProgressBar, as the amount and span setters do, so label, icon and
 * fill change together. The fill is drawn by a ProgressBarController, either at once or by a tween
 * that comes with a bounce of the icon.
 */
#include "ui/RankProgressBar.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/GameDataForRankInfo.h"
#include "ui/ProgressBarController.h"
#include "ui/detail/CounterMotion.h"
#include "ui/detail/FillBar.h"

namespace act = engine::act;

namespace {

const engine::Color3B kFillColour{30, 180, 60};
constexpr uint8_t kBackgroundOpacity = 76;
constexpr float kFillSeconds = 0.2f;

// The three pieces of one row of the bar, centred on x at y = 0.
struct Pieces {
    std::shared_ptr<engine::Sprite> leftEnd, slice, rightEnd;
};

Pieces threePieces(const std::string& endFrame, const std::string& sliceFrame, float x, float width) {
    Pieces row;
    // Both ends are anchored at their right edge, 14 in from the bar's end. The right one is
    // flipped about that anchor, so it reaches outward: for x = 20 and width 280 the anchors lie
    // at -106 and 146, and the slice between them is scaled by 252 / 10 = 25.2.
    row.leftEnd = GNUtils::createSprite(endFrame, engine::Vec2(x - width / 2 + 14, 0), 1, engine::Vec2(1, 0.5f));
    row.slice = GNUtils::createSprite(sliceFrame, engine::Vec2(x, 0));
    if (row.slice) row.slice->setScaleX((width - 28) / 10);
    row.rightEnd = GNUtils::createSprite(endFrame, engine::Vec2(x + width / 2 - 14, 0), 1, engine::Vec2(1, 0.5f));
    if (row.rightEnd) row.rightEnd->setScaleX(-1);
    return row;
}

} // namespace

std::shared_ptr<RankProgressBar> RankProgressBar::create() {
    auto bar = gn_vantic_allocator<RankProgressBar>::alloc();
    if (!bar->init()) return {};
    return bar;
}

std::shared_ptr<RankProgressBar> RankProgressBar::createWithType(bool type) {
    auto bar = gn_vantic_allocator<RankProgressBar>::alloc();
    if (!bar->initWithType(type)) return {};
    return bar;
}

bool RankProgressBar::initWithType(bool) {
    return init();
}

bool RankProgressBar::init() {
    if (!engine::Node::init()) return false;
    // Set before the two builders below, which read the offset and the width.
    _barOffsetX = 20;
    _barWidth = 280;
    _elementHeight = 50;
    const float X = _barOffsetX, W = _barWidth;

    _buildBackgroundAndShine();
    _createProgressBar();

    _badgeNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (_badgeNode) {
        _badgeNode->setPosition(X - W / 2 - 15, 0);
        _badgeNode->setScale(0.7f);
        addChild(_badgeNode, 2);
        // Both layers start on an empty frame; updateStatus swaps in those of the rank.
        _badgeMaterialSprite = GNUtils::createSprite("empty_general_hud.png");
        _badgeNumberSprite = GNUtils::createSprite("empty_general_hud.png");
        for (const auto& layer : {_badgeMaterialSprite, _badgeNumberSprite})
            if (layer) _badgeNode->addChild(layer.get());
    }

    _amountLabel = ui_detail::bitmapNumberLabel("number_font.fnt", "");
    if (_amountLabel) {
        _amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.46f));
        _amountLabelScale = 0.9f;
        _amountLabel->setScale(_amountLabelScale);
        _amountLabel->setPosition(X - 20, -1);
        addChild(_amountLabel, 2);
    }
    _perfectHuntIconScale = 0.8f;
    // Left at the origin: updateProgressBar places it once the label's text, and so its width, is
    // known.
    _perfectHuntIcon = GNUtils::createSprite("perfect_hunt_icon.png", engine::Vec2(), _perfectHuntIconScale);
    if (_perfectHuntIcon) addChild(_perfectHuntIcon, 2);

    _rankTitleText = TextContainer::create("", TextStyleDefault, 0.5f, false, W, engine::TextHAlign::Center,
                                           engine::TextVAlign::Bottom);
    if (_rankTitleText) {
        _rankTitleText->setPosition(0, _elementHeight / 2 + 18);
        addChild(_rankTitleText);
    }
    return true;
}

void RankProgressBar::_buildBackgroundAndShine() {
    const Pieces background =
        threePieces("rank_progressbar_end.png", "rank_progressbar_piece.png", _barOffsetX, _barWidth);
    for (const auto& piece : {background.leftEnd, background.slice, background.rightEnd}) {
        if (!piece) continue;
        piece->setOpacity(kBackgroundOpacity);
        piece->setColour(engine::Color3B::BLACK);
        addChild(piece, -2);
    }
    const Pieces shine =
        threePieces("rank_progressbar_shine_end.png", "rank_progressbar_shine_piece.png", _barOffsetX, _barWidth);
    for (const auto& piece : {shine.leftEnd, shine.slice, shine.rightEnd})
        if (piece) addChild(piece, 1);
}

void RankProgressBar::_createProgressBar() {
    ui_detail::FillBar fill = ui_detail::makeFillBar(*this, _barOffsetX, "rank_progressbar_end.png",
                                                     "rank_progressbar_piece.png", 0.375f, 12.5f, _barWidth);
    _progressBar = fill.node;
    _leftEndSprite = fill.leftEnd;
    _rightEndSprite = fill.rightEnd;
    _sliceSprite = fill.slice;
    _progressBarController = fill.controller;
    // The fill uses the same frames as the background; the colour set here tells them apart.
    for (const auto& piece : {_leftEndSprite, _rightEndSprite, _sliceSprite})
        if (piece) piece->setColour(kFillColour);
}

void RankProgressBar::updateStatus(bool countNewPerfectHunt) {
    // Counting up on a rank already loaded always tweens. A fresh read draws at once only the
    // first time, so the bar does not grow from empty when it appears.
    bool instant = false;
    if (_rankInfo && countNewPerfectHunt) {
        // Kept as the rank shown: repeated calls go on adding one to the amount.
        _totalScore = _rankInfo->totalScore + 1;
        // The amount may pass the span: 10 of 10 becomes 11/10 in the label, while the controller
        // clamps the ratio of 1.1 to a full bar.
        _currentAmount += 1;
    } else {
        _rankInfo = GameDataForRankInfo::createWithStatus(countNewPerfectHunt);
        if (_rankInfo) {
            _isMaxRank = _rankInfo->isTopRankFull;
            _totalScore = _rankInfo->totalScore;
            _currentAmount = _rankInfo->scoreInRank;
            _maxAmount = _rankInfo->rankSpan;
        }
        instant = !_statusShown;
    }
    updateProgressBar(instant);
    if (_rankInfo) {
        DravikUtil::changeFrameForSprite(_badgeMaterialSprite, _rankInfo->badgeBackgroundFrame);
        DravikUtil::changeFrameForSprite(_badgeNumberSprite, _rankInfo->badgeFrame);
        if (_rankTitleText) _rankTitleText->updateText(_rankInfo->singleLineTitle);
    }
    _statusShown = true;
}

void RankProgressBar::updateProgressBar(bool instant) {
    if (_amountLabel) {
        _amountLabel->setString(_isMaxRank ? GNUtils::sprintf("%d", _totalScore)
                                           : GNUtils::sprintf("%d/%d", _currentAmount, _maxAmount));
        // Follows the label's new text, so it comes after setString. The content size is unscaled,
        // hence the 0.9: a text 100 wide puts the icon 45 + 24 = 69 to the right of the label's
        // centre.
        if (_perfectHuntIcon)
            _perfectHuntIcon->setPosition(
                _amountLabel->position().x + _amountLabel->contentSize().width * 0.9f / 2 + 24, 0);
    }
    // A full top rank and a span of 0 both give a full bar, the second to avoid dividing by zero.
    // 3 of 12 gives 0.25; without the cast the whole-number division would give 0.
    const float ratio = _isMaxRank || _maxAmount == 0 ? 1.0f : static_cast<float>(_currentAmount) / _maxAmount;
    if (!_progressBarController) return;
    if (instant) {
        _progressBarController->updateBarWidthInstantlyWithRatio(ratio);
        return;
    }
    _progressBarController->tweenBarToWidthWithRatio(ratio, kFillSeconds);
    bouncePerfectHuntIcon();
}

void RankProgressBar::bouncePerfectHuntIcon() {
    if (!_perfectHuntIcon) return;
    // Begins from the resting scale even if an earlier bounce was still under way; 0.8 rises to
    // 0.96 in 0.1 s and is back after 0.2 s more.
    _perfectHuntIcon->setScale(_perfectHuntIconScale);
    _perfectHuntIcon->run(act::sequence({
        act::sineOut(act::scaleTo(0.1f, _perfectHuntIconScale * 1.2f)),
        act::sineInOut(act::scaleTo(0.2f, _perfectHuntIconScale)),
    }));
}

void RankProgressBar::updateCurrentAmount(int current) {
    _currentAmount = current;
    updateProgressBar(false);
}

void RankProgressBar::updateCurrentAmount(int current, int span, bool instant) {
    // Both values are set before the one redraw, so the new amount is not drawn against the old
    // span. A full top rank keeps its full bar and total score whatever is passed.
    _currentAmount = current;
    _maxAmount = span;
    updateProgressBar(instant);
}

void RankProgressBar::updateMaxAmount(int span) {
    _maxAmount = span;
    updateProgressBar(false);
}
