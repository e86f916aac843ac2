/*
 * Lays out a column of dots and converts between the handle's y and a list ratio. Spacing and
 * entry count, set by updateAppearanceWithTotalCount, give the travel that both conversions and
 * the drag limits use, so that call must come before them. Pressing and releasing only change the
 * look and the held flag.
 */
#include "ui/KioskScrollBar.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>
#include <cmath>

namespace act = engine::act;

namespace {

constexpr int kHandleButtonType = 98;
constexpr float kFadeSeconds = 0.1f;

void fadeTo(engine::Node* node, float ratio) {
    if (!node) return;
    // A release soon after a press would otherwise leave two fades driving the same opacity.
    node->stopAllActions();
    node->run(act::sineOut(act::fadeTo(kFadeSeconds, ScalableBgSprite::opacityFromRatio(ratio))));
}

} // namespace

std::shared_ptr<KioskScrollBar> KioskScrollBar::create() {
    auto bar = gn_vantic_allocator<KioskScrollBar>::alloc();
    if (!bar->init()) return {};
    bar->_init();
    return bar;
}

void KioskScrollBar::_init() {
    _dotPressedOpacity = 0.5f;
    _dotOpacity = 0.3f;
    _handlePressedOpacity = 0.9f;
    _handleOpacity = 0.7f;
    _dots.clear();
    _trackNode = GNUtils::createSprite("empty_general_hud.png", engine::Vec2(), 1, engine::Vec2(0, 0));
    if (_trackNode) addChild(_trackNode);
    _handleNode = GNUtils::createSprite("empty_general_hud.png", engine::Vec2(), 1, engine::Vec2(0, 0));
    if (_handleNode) addChild(_handleNode);
    _handleButton = ButtonGraphics::create(static_cast<ButtonGraphicTypes>(kHandleButtonType), "");
    if (_handleButton) {
        // The fades act on the button alone, so its children have to take their opacity from it.
        GNUtils::setCascadeOpacityEnabledForAllChildren(_handleButton, true);
        if (_handleNode) _handleNode->addChild(_handleButton.get());
        _handleButton->setOpacity(ScalableBgSprite::opacityFromRatio(_handleOpacity));
    }
}

std::shared_ptr<GNButtonData> KioskScrollBar::buttonDataForHandleWithId(int id) {
    _handleButtonData = GNButtonData::create();
    if (!_handleButtonData) return {};
    // The track node is just a temporary parent here. Its children are all removed right after, so
    // nothing lasting may be hung on it; the handle lives under its own node.
    _handleButtonData->updateButtonWithSize(engine::Rect(-30, -200, 100, 250), _trackNode, nullptr, id);
    // Only the data stays for the owner's hit tests: the button's own touch widget goes.
    if (_trackNode) _trackNode->removeAllChildren(true);
    return _handleButtonData;
}

void KioskScrollBar::updateAppearanceWithTotalCount(int count, int, float maxHeight) {
    _dotSpacing = kDotSpacing;
    _totalCount = count;
    float dotScale = 1;
    float travel = kDotSpacing * (count - 1);
    // Long lists are squeezed: 11 entries in 300 points would need 400, so the spacing becomes
    // round(300 / 11) = 27, the travel 270 and the dot scale 27 / 40 * 0.5 + 0.5 = 0.84. Dots
    // shrink half as fast as the gaps.
    if (travel > maxHeight && count > 0) {
        _dotSpacing = std::round(maxHeight / count);
        dotScale = _dotSpacing / kDotSpacing * 0.5f + 0.5f;
        travel = _dotSpacing * (count - 1);
    }
    // The rectangle reaches 50 points past both end dots: 5 entries travel 160, so it runs from y
    // = -210 up to 50.
    if (_handleButtonData) _handleButtonData->touchRect = engine::Rect(-30, -50 - travel, 160, travel + 100);

    for (const auto& dot : _dots)
        dot->removeFromParent();
    _dots.clear();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<engine::Sprite> dot = GNUtils::createSprite("scroll_bar_dot.png");
        // A dot that fails leaves a gap; the others keep their places, since y comes from the
        // index.
        if (!dot) continue;
        addChild(dot);
        dot->setOpacity(ScalableBgSprite::opacityFromRatio(_dotOpacity));
        dot->setScale(dotScale);
        dot->setPosition(0, -_dotSpacing * i);
        _dots.push_back(dot);
    }
}

float KioskScrollBar::currentHeight() const {
    return _dotSpacing * (_totalCount - 1);
}

void KioskScrollBar::updateHandlePositionWithRatio(float ratio) {
    // y falls as the ratio grows: with a travel of 160, ratio 0.5 puts the handle at -80, and
    // ratioFromHandlePosition turns that back into 0.5.
    if (_handleNode) _handleNode->setPosition(0, -std::round(currentHeight() * ratio));
}

float KioskScrollBar::ratioFromHandlePosition() const {
    if (_totalCount == 0 || _dotSpacing == 0) return 0;
    const float travel = currentHeight();
    // One entry: the handle cannot move and stands at the only (last) entry.
    if (travel == 0) return 1;
    const float r = -(_handleNode ? _handleNode->position().y : 0) / travel;
    return r < 0 ? 0 : std::min(r, 1.0f);
}

void KioskScrollBar::dragPositionUpdated(const engine::Vec2& worldPosition) {
    if (!_handleNode) return;
    // Only the height of the drag counts; x stays 0, so the handle cannot leave the column.
    const float y = toLocal(worldPosition).y;
    // An empty list has a negative travel: the handle is then held between 0 and its size.
    const float end = -currentHeight();
    _handleNode->setPosition(0, std::clamp(y, std::min(end, 0.0f), std::max(end, 0.0f)));
}

void KioskScrollBar::handlePressed() {
    isHandlePressed = true;
    if (_handleButton) _handleButton->setScale(1.2f);
    _fadeAll(_dotPressedOpacity, _handlePressedOpacity);
}

void KioskScrollBar::handleReleased() {
    isHandlePressed = false;
    if (_handleButton) _handleButton->setScale(1.0f);
    _fadeAll(_dotOpacity, _handleOpacity);
}

void KioskScrollBar::_fadeAll(float dotOpacity, float handleOpacity) {
    for (const auto& dot : _dots)
        fadeTo(dot.get(), dotOpacity);
    fadeTo(_handleButton.get(), handleOpacity);
}
