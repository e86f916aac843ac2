/*
 * Moves a content node once a frame, driven by a held touch, by a tagged tween or by a speed that
 * decays. update chooses between them from _touchPoint and _isTweening, so those two and _speed
 * have to change together: a new touch cancels the tween and the speed, and a tween is refused
 * while a touch is held. Releasing the touch turns its last movement into the speed that the
 * following frames use up. The bounds come from updateContentSize, and each frame ends with a
 * clamp to a fixed margin beyond them.
 */
#include "ui/ScrollController.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/TimerController.h"
#include "engine/actions/Actions.h"
#include "ui/ScrollInfo.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<ScrollInfo> ScrollInfo::create() {
    return gn_managed_allocator<ScrollInfo>::alloc();
}

// A null info gives an empty pointer before anything is allocated, and a failing init gives one
// too, so callers must test the result.
std::shared_ptr<ScrollController> ScrollController::createWithScrollInfo(const std::shared_ptr<ScrollInfo>& info) {
    if (!info) return {};
    auto controller = gn_vantic_allocator<ScrollController>::alloc();
    if (!controller->init() || !controller->_initWithScrollInfo(info)) return {};
    return controller;
}

bool ScrollController::_initWithScrollInfo(const std::shared_ptr<ScrollInfo>& info) {
    setVisible(false);
    _scrollsHorizontally = info->scrollsHorizontally;
    _scrollsVertically = info->scrollsVertically;
    _centersSmallContent = info->centersSmallContent;
    _frameNode = info->frameNode;
    _contentNode = info->contentNode;
    _startPosition = info->startPosition;
    _viewSize = info->viewSize;
    _snaps = info->snaps;
    _snapSpacing = info->snapSpacing;
    _touchArea = info->touchArea;
    _isTweening = false;
    // Reads _startPosition, _viewSize and _centersSmallContent, so it has to follow their
    // assignments above. The content node itself is not moved.
    updateContentSize(info->contentSize);
    scheduleFrameUpdate();
    return true;
}

// Starts again from _startPosition each time, so repeated calls do not add up centring offsets.
// With a view 300 wide, content of 500 gives a range of 200; content of 200 gives a range of 0
// and, when centred, rests 50 to the right of the start.
void ScrollController::updateContentSize(const engine::Size& size) {
    _defaultPosition = _startPosition;
    _maxScrollX = size.width - _viewSize.width;
    if (_maxScrollX < 0) {
        _maxScrollX = 0;
        if (_centersSmallContent)
            _defaultPosition.x = std::round(_startPosition.x + (_viewSize.width - size.width) / 2);
    }
    // Centring lowers y where it raised x: a view 400 high with content of 300 and a start y of 0
    // rests at -50.
    _maxScrollY = size.height - _viewSize.height;
    if (_maxScrollY < 0) {
        _maxScrollY = 0;
        if (_centersSmallContent)
            _defaultPosition.y = std::round(_startPosition.y - (_viewSize.height - size.height) / 2);
    }
}

engine::Vec2 ScrollController::_contentPosition() const {
    return _contentNode ? _contentNode->position() : engine::Vec2();
}

void ScrollController::_setContentPosition(const engine::Vec2& point) {
    if (_contentNode) _contentNode->setPosition(point);
}

// The touch object is shared, not copied, so points recorded in it later are what _drag reads.
// Taking hold also catches content that is still coasting or tweening.
void ScrollController::addTouchPointForScrolling(const std::shared_ptr<TouchPointInfo>& touch) {
    _touchPoint = touch;
    _dragStarted = false;
    stopPossibleTween();
    _speed = engine::Vec2();
}

void ScrollController::removeCurrentTouchPoint() {
    if (!_touchPoint) return;
    const engine::Vec2 n = _contentPosition();
    if (_scrollsHorizontally) {
        // A difference of 120 gives 60, which is cut to 50; if the content is already past an end,
        // the next line leaves 5.
        _speed.x = std::clamp(_touchPoint->differenceFromOldPoints(4).x * kReleaseSpeedFactor, -kMaxSpeed, kMaxSpeed);
        if (isContentTooLeft() || isContentTooRight()) _speed.x *= kPastEndFactor;
    }
    if (_scrollsVertically) {
        _speed.y = std::clamp(_touchPoint->differenceFromOldPoints(4).y * kReleaseSpeedFactor, -kMaxSpeed, kMaxSpeed);
        if (n.y < _defaultPosition.y || n.y > _defaultPosition.y + _maxScrollY) _speed.y *= kPastEndFactor;
    }
    // Both axes read the touch above, so it is let go last. From the next update on, _coast takes
    // over with the new speed.
    _touchPoint.reset();
}

void ScrollController::scrollToPosition(const engine::Vec2& point) {
    engine::Vec2 p = point;
    // _maxScrollX is never below 0, so the lower bound cannot exceed the upper one, which
    // std::clamp requires.
    p.x = std::clamp(p.x, _defaultPosition.x - _maxScrollX, _defaultPosition.x);
    _setContentPosition(p);
    _speed = engine::Vec2();
}

void ScrollController::scrollToLeft() {
    scrollToPosition(engine::Vec2(_defaultPosition.x, _contentPosition().y));
}

void ScrollController::scrollToRight() {
    scrollToPosition(engine::Vec2(_defaultPosition.x - _maxScrollX, _contentPosition().y));
}

void ScrollController::scrollToSnapPosition(int n) {
    const engine::Vec2 at = _contentPosition();
    scrollToPosition(_scrollsHorizontally ? engine::Vec2(_snapSpacing * n, at.y)
                                          : engine::Vec2(at.x, _snapSpacing * n));
}

// The flag keeps _coast from moving the content while the action does, and it is cleared by the
// action's end call or by stopPossibleTween.
void ScrollController::tweenToPosition(const engine::Vec2& point) {
    if (_touchPoint || !_contentNode) return;
    _isTweening = true;
    _speed = engine::Vec2();
    // Removes an earlier move first; otherwise two would pull at the content, and the older one's
    // end call would clear _isTweening too soon.
    _contentNode->stopActionsWithTag(kMoveTag);
    engine::Action* move = engine::act::sequence({engine::act::sineOut(engine::act::moveTo(kTweenSeconds, point)),
                                                  engine::act::call([this] { tweenFinished(); })});
    move->setTag(kMoveTag);
    _contentNode->run(move);
}

void ScrollController::tweenToSnapPosition(int n) {
    const engine::Vec2 at = _contentPosition();
    tweenToPosition(_scrollsHorizontally ? engine::Vec2(_snapSpacing * n, at.y) : engine::Vec2(at.x, _snapSpacing * n));
}

void ScrollController::tweenToClosestSnappingPosition() {
    if (!_scrollsVertically || _snapSpacing <= 0) return;
    const engine::Vec2 at = _contentPosition();
    // Snap positions count from y = 0, not from the resting position. With a spacing of 80, a y of
    // 130 is 1.625 steps, rounds to 2 and goes to 160.
    tweenToPosition(engine::Vec2(at.x, _snapSpacing * std::round(at.y / _snapSpacing)));
}

void ScrollController::tweenToDefaultLeftPosition() {
    tweenToPosition(engine::Vec2(_defaultPosition.x, _contentPosition().y));
}
void ScrollController::tweenToDefaultRightPosition() {
    tweenToPosition(engine::Vec2(_defaultPosition.x - _maxScrollX, _contentPosition().y));
}
void ScrollController::tweenToDefaultTopPosition() {
    tweenToPosition(engine::Vec2(_contentPosition().x, _defaultPosition.y));
}
void ScrollController::tweenToDefaultBottomPosition() {
    tweenToPosition(engine::Vec2(_contentPosition().x, _defaultPosition.y + _maxScrollY));
}

void ScrollController::resetToDefaultPosition() {
    _setContentPosition(_defaultPosition);
    _speed = engine::Vec2();
}

void ScrollController::stopPossibleTween() {
    _isTweening = false;
    if (_contentNode) _contentNode->stopActionsWithTag(kMoveTag);
}

// Too left means scrolled beyond the right-hand end of the content, since the content moves left
// to show what lies to its right.
bool ScrollController::isContentTooLeft() const {
    return _contentPosition().x < _defaultPosition.x - _maxScrollX;
}
bool ScrollController::isContentTooRight() const {
    return _contentPosition().x > _defaultPosition.x;
}
bool ScrollController::isContentTooHigh() const {
    return _contentPosition().y > _defaultPosition.y + _maxScrollY;
}
bool ScrollController::isContentTooLow() const {
    return _contentPosition().y < _defaultPosition.y;
}

// With a resting x of 0 and a range of 200 the line is -300, so content at -340 is put back to
// -300. Content exactly on the line is left alone.
bool ScrollController::isContentTooLeftWithMargin() {
    const float line = _defaultPosition.x - _maxScrollX - kOverscrollMargin;
    engine::Vec2 n = _contentPosition();
    if (n.x >= line) return false;
    _setContentPosition(engine::Vec2(line, n.y));
    _speed.x = 0;
    return true;
}

bool ScrollController::isContentTooRightWithMargin() {
    const float line = _defaultPosition.x + kOverscrollMargin;
    engine::Vec2 n = _contentPosition();
    if (n.x <= line) return false;
    _setContentPosition(engine::Vec2(line, n.y));
    _speed.x = 0;
    return true;
}

bool ScrollController::isContentTooHighWithMargin() {
    const float line = _defaultPosition.y + _maxScrollY + kOverscrollMargin;
    engine::Vec2 n = _contentPosition();
    if (n.y <= line) return false;
    _setContentPosition(engine::Vec2(n.x, line));
    _speed.y = 0;
    return true;
}

bool ScrollController::isContentTooLowWithMargin() {
    const float line = _defaultPosition.y - kOverscrollMargin;
    engine::Vec2 n = _contentPosition();
    if (n.y >= line) return false;
    _setContentPosition(engine::Vec2(n.x, line));
    _speed.y = 0;
    return true;
}

// During a tween only the clamp runs here. It comes last so that it also catches what the drag or
// the coasting step has just done.
void ScrollController::update(float) {
    if (_touchPoint)
        _drag();
    else if (!_isTweening)
        _coast();
    _clampToMargins();
}

void ScrollController::_drag() {
    engine::Vec2 d = _touchPoint->differenceFromOldPoints(2);
    const engine::Vec2 moved = _touchPoint->currentPoint - _touchPoint->startPoint;
    // Measured from where the touch began, on scrolling axes only. Once set, the flag stays until
    // the next touch, so moving back near the start does not stop the drag.
    if ((_scrollsHorizontally && std::fabs(moved.x) > kDragStartDistance) ||
        (_scrollsVertically && std::fabs(moved.y) > kDragStartDistance))
        _dragStarted = true;
    // A finger that has stopped does not keep pushing.
    if (!_dragStarted || TimerController::currentTimeStamp() - _touchPoint->lastSaveTime > kStillTouchSeconds)
        d = engine::Vec2();
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    engine::Vec2 n = _contentPosition();
    if (_scrollsHorizontally) {
        // Tested on the position before this frame's move. At most one of the two tests can hold,
        // so the factor applies once: a step of 30 becomes 3, also when pulling back towards the
        // range.
        if (isContentTooLeft()) d.x *= kPastEndFactor;
        if (isContentTooRight()) d.x *= kPastEndFactor;
        n.x += d.x * ratio;
    }
    if (_scrollsVertically) {
        if (isContentTooHigh()) d.y *= kPastEndFactor;
        if (isContentTooLow()) d.y *= kPastEndFactor;
        n.y += d.y * ratio;
    }
    _setContentPosition(n);
}

void ScrollController::_coast() {
    // One step a frame, whatever the frame time.
    engine::Vec2 n = _contentPosition() + _speed;
    _setContentPosition(n);
    if (_scrollsHorizontally) {
        // Flying past this end at -20, the speed halves each frame to -10, -5, -2.5, -1.25 and
        // -0.625, and the last starts the tween back. A speed already pointing inwards starts it
        // at once.
        if (isContentTooLeft()) {
            _speed.x *= kOverscrollFriction;
            if (_speed.x > -kBounceSpeed) tweenToPosition(engine::Vec2(_defaultPosition.x - _maxScrollX, n.y));
        } else if (isContentTooRight()) {
            _speed.x *= kOverscrollFriction;
            if (_speed.x < kBounceSpeed) tweenToPosition(engine::Vec2(_defaultPosition.x, n.y));
        } else {
            _speed.x *= kFriction;
        }
    }
    if (_scrollsVertically) {
        if (isContentTooHigh()) {
            _speed.y *= kOverscrollFriction;
            if (_speed.y > -kBounceSpeed) tweenToPosition(engine::Vec2(n.x, _defaultPosition.y + _maxScrollY));
        } else if (isContentTooLow()) {
            _speed.y *= kOverscrollFriction;
            if (_speed.y < kBounceSpeed) tweenToPosition(engine::Vec2(n.x, _defaultPosition.y));
        } else {
            // From the top speed of 50 it takes 55 frames to drop below the snap speed of 3.
            _speed.y *= kFriction;
            if (_snaps && std::fabs(_speed.y) < kSnapSpeed) tweenToClosestSnappingPosition();
        }
    }
}

// The results are ignored because the calls do the clamping themselves. They also zero the axis
// speed, so the next coasting frame finds it under the bounce speed and tweens back.
void ScrollController::_clampToMargins() {
    if (_scrollsHorizontally) {
        isContentTooLeftWithMargin();
        isContentTooRightWithMargin();
    }
    if (_scrollsVertically) {
        isContentTooHighWithMargin();
        isContentTooLowWithMargin();
    }
}

// The content node is shared and may outlive this object with the move still running on it.
ScrollController::~ScrollController() {
    // The end call of a running move points at this controller.
    if (_contentNode) _contentNode->stopActionsWithTag(kMoveTag);
}
