#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

class ScrollInfo;
class TouchPointInfo;

// Drags a content node inside a fixed view: the finger moves it, a release flings it with a slowing speed,
// content pulled past an end is held back by a rubber band and tweened back, and a vertical list can come to rest
// on evenly spaced snap positions. It moves only the content's position; clipping is a MaskedContainer's job.
// The allowed range is Px - MX <= Nx <= Px and Py <= Ny <= Py + MY (N the content's position, P the resting one).
class ScrollController : public GNBase<engine::Node> {
public:
    static constexpr int kMoveTag = 876;
    static constexpr float kMaxSpeed = 50; // points a frame
    static constexpr float kTweenSeconds = 0.25f;
    static constexpr float kBounceSpeed = 1.0f; // below this a bounce tweens back to the end
    static constexpr float kSnapSpeed = 3.0f;   // below this a snapping list tweens to its snap position
    static constexpr float kFriction = 0.95f;   // speed kept a frame while coasting
    static constexpr float kOverscrollFriction = 0.5f;
    static constexpr float kOverscrollMargin = 100; // points past an end
    static constexpr float kDragStartDistance = 20; // points before a drag moves anything
    static constexpr double kStillTouchSeconds = 0.03;
    static constexpr float kReleaseSpeedFactor = 0.5f;
    static constexpr float kPastEndFactor = 0.1f;

    static std::shared_ptr<ScrollController> createWithScrollInfo(const std::shared_ptr<ScrollInfo>& info);
    ~ScrollController() override;

    // New content size: new bounds and resting position; the content stays where it is.
    void updateContentSize(const engine::Size& size);

    void addTouchPointForScrolling(const std::shared_ptr<TouchPointInfo>& touch);
    // Ends the drag and flings with the touch's last movement; nothing without a touch.
    void removeCurrentTouchPoint();
    bool hasTouchPoint() const { return static_cast<bool>(_touchPoint); }
    void enableTouch() { _touchDisabled = false; }
    void disableTouch() { _touchDisabled = true; }
    bool isTouchDisabled() const { return _touchDisabled; }

    // Puts the content at the point and stops it; x is kept in range, y is not.
    void scrollToPosition(const engine::Vec2& point);
    void scrollToLeft();
    void scrollToRight();
    void scrollToSnapPosition(int n);
    // A 0.25 s eased move; ignored while a touch drags.
    void tweenToPosition(const engine::Vec2& point);
    void tweenToSnapPosition(int n);
    void tweenToClosestSnappingPosition();
    void tweenToDefaultLeftPosition();
    void tweenToDefaultRightPosition();
    void tweenToDefaultTopPosition();
    void tweenToDefaultBottomPosition();
    void resetToDefaultPosition();
    void resetSpeed() { _speed = engine::Vec2(); }
    void stopPossibleTween();
    void tweenFinished() { _isTweening = false; }

    bool isContentTooLeft() const;
    bool isContentTooRight() const;
    bool isContentTooHigh() const;
    bool isContentTooLow() const;
    // Past the margin: back onto the margin line, that axis stopped, true.
    bool isContentTooLeftWithMargin();
    bool isContentTooRightWithMargin();
    bool isContentTooHighWithMargin();
    bool isContentTooLowWithMargin();

    void update(float dt) override;
    std::string typeName() const override { return "ScrollController"; }

    const engine::Rect& touchArea() const { return _touchArea; }
    const engine::Vec2& speed() const { return _speed; }
    const engine::Vec2& defaultPosition() const { return _defaultPosition; }
    float maxScrollX() const { return _maxScrollX; }
    float maxScrollY() const { return _maxScrollY; }
    bool isTweening() const { return _isTweening; }
    bool dragStarted() const { return _dragStarted; }
    const std::shared_ptr<engine::Node>& contentNode() const { return _contentNode; }

protected:
    ScrollController() = default;

private:
    bool _initWithScrollInfo(const std::shared_ptr<ScrollInfo>& info);
    engine::Vec2 _contentPosition() const;
    void _setContentPosition(const engine::Vec2& point);
    void _drag();
    void _coast();
    void _clampToMargins();

    std::shared_ptr<TouchPointInfo> _touchPoint;
    engine::Vec2 _speed;
    float _maxScrollX = 0, _maxScrollY = 0;
    bool _centersSmallContent = false;
    bool _scrollsHorizontally = true;
    bool _scrollsVertically = false;
    std::shared_ptr<engine::Node> _frameNode;
    std::shared_ptr<engine::Node> _contentNode;
    engine::Vec2 _startPosition;
    engine::Vec2 _defaultPosition;
    engine::Size _viewSize;
    bool _isTweening = false;
    bool _dragStarted = false;
    bool _snaps = false;
    float _snapSpacing = 0;
    engine::Rect _touchArea;
    bool _touchDisabled = false;
};
