/*
 * Eases a hidden node towards the aim point plus look-ahead and clamps it to limits derived from
 * borders, window and zoom. The zoom tween changes the scale through updateTweenAction, and the
 * next update notices the difference and recomputes the limits. Borders should be set before the
 * first update, because a change of scale is what triggers that recomputation. The visibility
 * queries read the current position and scale.
 */
#include "gameplay/CameraHelper.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/HardwareDetection.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<CameraHelper> CameraHelper::create() {
    auto camera = gn_vantic_allocator<CameraHelper>::alloc();
    if (!camera->init()) return {};
    return camera;
}

bool CameraHelper::init() {
    if (!GNBase<engine::Node>::init()) return false;
    setVisible(false);
    scheduleFrameUpdate();
    return true;
}

void CameraHelper::setBorders(const engine::Vec2& leftBottom, const engine::Vec2& rightTop) {
    _leftBorder = -leftBottom.x;
    _bottomBorder = -leftBottom.y;
    _rightBorder = -rightTop.x;
    _topBorder = -rightTop.y;
}

void CameraHelper::recomputeBounds() {
    const engine::Size window = HardwareDetection::realWinSize();
    const float s = scale();
    // With a 1000-pixel window, a right border at 3000 and scale 1, x may run from -2000 to 0.
    _minY = window.height + _topBorder * s;
    _maxY = _bottomBorder * s;
    _maxX = _leftBorder * s;
    _minX = _rightBorder * s + window.width;
    _halfWindow = engine::Vec2(window.width / 2, window.height / 2);
}

engine::Vec2 CameraHelper::clamped(engine::Vec2 p) const {
    // The upper limit first, so that a level narrower than the screen rests on its lower bound.
    p.y = std::max(std::min(p.y, _maxY), _minY);
    p.x = std::max(std::min(p.x, _maxX), _minX + (_shortRight ? kShortRightPx : 0.0f));
    return p;
}

void CameraHelper::update(float) {
    if (scale() != _lastScale) recomputeBounds();
    const float r = FPSManager::sharedManager()->FPSRatio();
    // Adapts the smoothing to the frame ratio, which must not be 0. At ratio 1 a factor of 0.1
    // stays 0.1; at ratio 2 it becomes about 0.21.
    const float k1 = 0.5f * std::pow(_positionSmoothing, 1 / r) + 0.5f * _positionSmoothing;
    const float k2 = 0.5f * std::pow(_lookSmoothing, 1 / r) + 0.5f * _lookSmoothing;
    _lastScale = scale();
    _lookOffset = _lookOffset + (_lookOffsetTarget - _lookOffset) * k2;

    // Clamping the aim makes the camera slow down into a border; the second clamp covers limits
    // that a zoom has just moved.
    const engine::Vec2 aim = clamped(_basePoint + _lookOffset);
    const engine::Vec2 p = position();
    setPosition(clamped(engine::Vec2(p.x + k1 * (aim.x - p.x), p.y + 0.5f * k1 * (aim.y - p.y))));
}

engine::Rect CameraHelper::getCameraRect() const {
    const engine::Size window = HardwareDetection::realWinSize();
    const float s = scale();
    return engine::Rect(-position().x / s, -position().y / s, window.width / s, window.height / s);
}

// Works in scaled pixels, so callers multiply level coordinates by the scale first, and the margin
// does not shrink with the zoom.
engine::Rect CameraHelper::screenRect(float margin) const {
    const engine::Size window = HardwareDetection::realWinSize();
    const float s = scale();
    return engine::Rect(-position().x - margin - (window.width - window.width * s) / 2,
                        -position().y - margin - (window.height - window.height * s) / 2,
                        window.width + 2 * margin, window.height + 2 * margin);
}

bool CameraHelper::isPointOnScreen(const engine::Vec2& point, float margin) const {
    return screenRect(margin).contains(point * scale());
}

bool CameraHelper::isRectangleOnScreen(const engine::Rect& rect, float margin) const {
    const float s = scale();
    const engine::Rect scaled(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s);
    return screenRect(margin).intersects(scaled);
}

void CameraHelper::updateTargetScale(float target) {
    if (target == _targetScale) return;
    _targetScale = target;
    // Two running tweens would both write the scale, so the old one ends first and the new one
    // starts from the current zoom.
    stopActionsWithTag(kZoomTweenTag);
    engine::Action* zoom = engine::act::sineInOut(engine::act::tween(kZoomTweenSeconds, "scale", scale(), target));
    zoom->setTag(kZoomTweenTag);
    run(zoom);
}

void CameraHelper::updateTweenAction(float value, const std::string& key) {
    if (key == "scale") setScale(value);
}
