/*
 * Lays out one mission row with its icon, progress bars, "count/target" label and check mark, and
 * keeps them in line with the mission's progress. Init stores the row type and bar measures first,
 * builds the parts from them and ends with updateCount, which sets the first visible state. Later
 * calls to updateCount move the normal bar and switch the completed look, while updateGhostCount
 * moves a second bar that adds pending progress to the stored count. Both bars go through
 * _moveBar, which jumps the first time and tweens after that.
 */
#include "kiosk/LevelUpMissionItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "ui/ProgressBarController.h"
#include "ui/ProgressBarInfo.h"

#include <algorithm>

namespace {

struct RowLook {
    const char* background;
    float barWidth;
    bool checkMark;
    float labelScale;
    // The icon's centre left of the bars' left end (points).
    float iconOffset;
};

// The looks are function statics, so the returned reference stays valid. An unknown type gets the
// small background with the measures of the big row.
const RowLook& lookOf(LevelUpMissionItemGraphicTypes type) {
    static const RowLook big{"mission_background_big.png", 226, true, 0.4f, -28};
    static const RowLook titled{"mission_background_big_with_title.png", 226, true, 0.4f, -28};
    static const RowLook small{"mission_background_small.png", 100, false, 0.3f, -20};
    static const RowLook other{"mission_background_small.png", 226, true, 0.4f, -28};
    switch (type) {
    case LevelUpMissionItemGraphicTypeBig:
        return big;
    case LevelUpMissionItemGraphicTypeBigWithTitle:
        return titled;
    case LevelUpMissionItemGraphicTypeSmall:
        return small;
    }
    return other;
}

constexpr const char* kCountFont = "double_font.fnt";
constexpr float kBarX = 18;
const engine::Vec2 kTitlePosition{4, 30};
// The ends' 13-point images reach this far into the bar; the fill bars' ends a little further.
const engine::Vec2 kTrackEndAnchor{2.0f / 13, 0.5f};
const engine::Vec2 kFillEndAnchor{3.0f / 13, 0.5f};
// The track's two ends cover 22 points of its width; its slice image is 10 wide.
constexpr float kTrackEndsWidth = 22, kSliceWidth = 10;
// Both size values of a fill bar, and how much narrower than the track it fills.
constexpr float kFillEndWidth = 10, kFillInset = 2;
constexpr float kBarSeconds = 0.2f;
constexpr uint8_t kCompleteLabelOpacity = 127;

// A full-width bar of two mirrored ends and a stretched middle, centred on the parent's origin.
void addTrack(engine::Node& parent, const char* borderFrame, const char* sliceFrame, float width) {
    if (auto left = GNUtils::createSprite(borderFrame, engine::Vec2(-width / 2, 0), 1, kTrackEndAnchor))
        parent.addChild(left.get());
    // The right end is the left image mirrored about its anchor, so both ends reach equally far
    // into the bar from their own side.
    if (auto right = GNUtils::createSprite(borderFrame, engine::Vec2(width / 2, 0), 1, kTrackEndAnchor)) {
        right->setScaleX(-1);
        parent.addChild(right.get());
    }
    if (auto middle = GNUtils::createSprite(sliceFrame)) {
        // Stretches the slice over what the ends leave free: a 226 wide bar gives 204 / 10 = 20.4,
        // a 100 wide one 7.8.
        middle->setScaleX((width - kTrackEndsWidth) / kSliceWidth);
        parent.addChild(middle.get());
    }
}

std::shared_ptr<engine::Label> makeCountLabel(const engine::Vec2& anchor, float scale) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kCountFont, ""));
    if (!label) return label;
    label->setAnchorPoint(anchor);
    label->setScale(scale);
    return label;
}

} // namespace

std::shared_ptr<LevelUpMissionItem> LevelUpMissionItem::createWithItemIcon(std::shared_ptr<engine::Sprite> icon,
                                                                           int count, int target,
                                                                           LevelUpMissionItemGraphicTypes type,
                                                                           const std::string& title) {
    std::shared_ptr<LevelUpMissionItem> row = gn_vantic_allocator<LevelUpMissionItem>::alloc();
    if (!row->initWithFrameName(kiosk_detail::kHudEmptyFrame)) return {};
    row->initWithItemIcon(std::move(icon), count, target, type, title);
    return row;
}

void LevelUpMissionItem::initWithItemIcon(std::shared_ptr<engine::Sprite> icon, int count, int target,
                                          LevelUpMissionItemGraphicTypes type, const std::string& title) {
    setAnchorPoint(engine::Vec2(0, 0));
    _contentNode = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
    if (_contentNode) addChild(_contentNode);

    const RowLook& look = lookOf(type);
    // The type and bar measures must be set before the bars, icon and check mark are made, because
    // the code for those reads these fields.
    _graphicType = type;
    _barWidth = look.barWidth;
    _barX = kBarX;
    _backgroundSprite = GNUtils::createSprite(look.background);
    if (_backgroundSprite && _contentNode) _contentNode->addChild(_backgroundSprite.get());

    _barsNode = createProgressBars();
    if (_barsNode && _contentNode) {
        _contentNode->addChild(_barsNode.get());
        _barsNode->setPosition(_barX, 0);
    }

    // A title is shown in the titled row type alone; for other types the text is created empty.
    const bool titled = !title.empty() && type == LevelUpMissionItemGraphicTypeBigWithTitle;
    _titleText = TextContainer::create(titled ? title : std::string(), TextStyleDefault, 0.3f, true, 180,
                                       engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (_titleText) {
        _titleText->setPosition(kTitlePosition);
        _titleText->updateOpacity(0.6f);
        if (_contentNode) _contentNode->addChild(_titleText.get());
    }

    // The count is anchored at its right edge and the target at its left, so both can share one x
    // and grow away from it as digits are added.
    _countLabel = makeCountLabel(engine::Vec2(1, 0.4f), look.labelScale);
    _targetLabel = makeCountLabel(engine::Vec2(0, 0.4f), look.labelScale);
    for (const auto* label : {&_countLabel, &_targetLabel})
        if (*label && _contentNode) _contentNode->addChild(label->get());

    updateIconSprite(std::move(icon));

    // Ten points inside the bar's right end: 113 + 18 - 10 = 121 for a 226 wide bar. It stays
    // hidden until updateCount finds the mission complete.
    _checkMarkSprite = GNUtils::createSprite("check_mark.png", engine::Vec2(_barWidth / 2 + _barX - 10, 0));
    if (_checkMarkSprite) {
        _checkMarkSprite->setVisible(false);
        if (_contentNode) _contentNode->addChild(_checkMarkSprite.get());
    }
    // Comes last because it writes to the labels, bars and check mark made above.
    updateCount(count, target);
}

std::shared_ptr<engine::Sprite> LevelUpMissionItem::createProgressBars() {
    // Stored in the field at once because _addFillBar adds its pieces to _barsNode before this
    // method returns.
    _barsNode = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
    if (!_barsNode) return _barsNode;
    addTrack(*_barsNode, "mission_progress_bg_border.png", "mission_progress_bg_slice.png", _barWidth);
    // The ghost bar is added before the normal one, so pending progress shows as the part sticking
    // out beyond it. The complete bar goes on top and covers both.
    _ghostBar = _addFillBar("mission_progress_ghost_border.png", "mission_progress_ghost_slice.png");
    _normalBar = _addFillBar("mission_progress_normal_border.png", "mission_progress_normal_slice.png");
    _completeBar = kiosk_detail::emptyHolder(kiosk_detail::kHudEmptyFrame);
    if (_completeBar) {
        addTrack(*_completeBar, "mission_progress_complete_border.png", "mission_progress_complete_slice.png",
                 _barWidth);
        _barsNode->addChild(_completeBar.get());
    }
    return _barsNode;
}

std::shared_ptr<ProgressBarController> LevelUpMissionItem::_addFillBar(const char* borderFrame,
                                                                       const char* sliceFrame) {
    auto info = gn_managed_allocator<ProgressBarInfo>::alloc();
    info->borderWidth = kFillEndWidth;
    info->sliceWidth = kFillEndWidth;
    // A 226 wide track gets a fill of at most 224, which leaves its rim visible.
    info->maxWidth = _barWidth - kFillInset;
    info->sliceSprite = GNUtils::createSprite(sliceFrame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0.5f));
    info->leftBorderSprite = GNUtils::createSprite(borderFrame, engine::Vec2(0, 0), 1, kFillEndAnchor);
    info->rightBorderSprite = GNUtils::createSprite(borderFrame, engine::Vec2(0, 0), 1, kFillEndAnchor);
    for (const auto* piece : {&info->sliceSprite, &info->leftBorderSprite, &info->rightBorderSprite})
        if (*piece) _barsNode->addChild(piece->get());

    std::shared_ptr<ProgressBarController> bar = ProgressBarController::createWithProgressBarInfo(info);
    if (!bar) return bar;
    // On the row so that its tweens run.
    addChild(bar);
    bar->updateBarWidthInstantlyWithRatio(0);
    return bar;
}

// Each bar brings its own flag by reference. The first value is set without a tween, so a new row
// appears with its progress already in place; later values take 0.2 seconds. The clamp keeps a
// ratio above 1 from overfilling the bar.
void LevelUpMissionItem::_moveBar(ProgressBarController& bar, bool& barSet, float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    if (barSet) {
        bar.tweenBarToWidthWithRatio(ratio, kBarSeconds);
        return;
    }
    bar.updateBarWidthInstantlyWithRatio(ratio);
    barSet = true;
}

void LevelUpMissionItem::updateCount(int count, int target) {
    // Caps the count at the target, so 7 of 5 shows as 5/5. A target of 0 or less becomes 1/1
    // below, which also keeps the divisions by the target away from zero.
    int shown = std::min(count, target);
    // A mission with nothing to do is complete, never 0 of 0.
    if (target <= 0) shown = target = 1;
    // A negative count is shown as 0.
    shown = std::max(shown, 0);
    _currentCount = shown;
    _targetCount = target;

    const bool complete = shown >= target;
    const RowLook& look = lookOf(_graphicType);
    if (_checkMarkSprite) _checkMarkSprite->setVisible(complete && look.checkMark);
    if (_completeBar) _completeBar->setVisible(complete);
    // The label is dimmed where a check mark appears with it; small rows have no check mark and
    // keep full opacity when complete.
    const uint8_t opacity = complete && look.checkMark ? kCompleteLabelOpacity : 255;

    if (_countLabel && _targetLabel) {
        _countLabel->setOpacity(opacity);
        _targetLabel->setOpacity(opacity);
        // The strings must be set before the widths are read. With scaled widths of 30 and 50 the
        // shift is -10: the count then covers -40 to -10 and the target -10 to 40, which is
        // centred on the bars.
        _countLabel->setString(GNUtils::sprintf("%d", shown));
        _targetLabel->setString(GNUtils::sprintf("/%d", target));
        // The pair "count/target" centred on the bars.
        const float shift = (_countLabel->contentSize().width * _countLabel->scaleX() -
                             _targetLabel->contentSize().width * _targetLabel->scaleX()) /
                            2;
        _countLabel->setPositionX(_barX + shift);
        _targetLabel->setPositionX(_barX + shift);
    }
    if (_normalBar) _moveBar(*_normalBar, _normalBarSet, static_cast<float>(shown) / target);
}

void LevelUpMissionItem::updateGhostCount(int pending) {
    // With 3 of 10 done and 2 pending the ghost bar goes to 0.5. updateCount leaves this bar
    // alone, so after the count changes it keeps its old width until this method is called again.
    if (_ghostBar) _moveBar(*_ghostBar, _ghostBarSet, static_cast<float>(pending + _currentCount) / _targetCount);
}

void LevelUpMissionItem::updateIconSprite(std::shared_ptr<engine::Sprite> icon) {
    // The old icon leaves the row first, so the two never overlap. Passing an empty icon just
    // clears the place, and bounceItem then does nothing.
    if (_iconSprite) _iconSprite->removeFromParent();
    _iconSprite = std::move(icon);
    if (!_iconSprite) return;
    if (_contentNode) _contentNode->addChild(_iconSprite.get());
    _iconSprite->setScale(1);
    // Measured from the bar's left end: 18 - 113 - 28 = -123 in a big row and 18 - 50 - 20 = -52
    // in a small one.
    _iconSprite->setPosition(_barX - _barWidth / 2 + lookOf(_graphicType).iconOffset, 0);
    // bounceItem scales relative to this value, so it is taken after the scale has been reset.
    _iconScale = _iconSprite->scale();
}

void LevelUpMissionItem::bounceItem() {
    if (!_iconSprite) return;
    // After half a second the icon grows to 1.3 times its size and shrinks back. The end scale
    // comes from _iconScale and not from the current scale, so repeated bounces do not add up.
    _iconSprite->run(engine::act::sequence({
        engine::act::delay(0.5f),
        kiosk_detail::sineOutScale(0.2f, 1.3f * _iconScale, 1.3f * _iconScale),
        kiosk_detail::sineInOutScale(0.25f, _iconScale, _iconScale),
    }));
}
