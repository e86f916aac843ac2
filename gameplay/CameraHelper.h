#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The hunt's camera: an invisible node whose position is the negated, scaled level point shown at the screen's
// lower-left corner and whose scale is the zoom. The scene writes the aim point (`_basePoint`) every frame; the
// camera eases towards it with the look-ahead added, half as fast vertically, and never shows anything beyond
// the level's borders. Pixels throughout; smoothing factors are per frame at 60 frames a second.
class CameraHelper : public GNBase<engine::Node>, public engine::TweenDelegate {
public:
    // Tag and key of the zoom tween.
    static constexpr int kZoomTweenTag = 653;
    static constexpr float kZoomTweenSeconds = 0.5f;
    // Raise of the lowest x bound with the short-right flag.
    static constexpr float kShortRightPx = 75;

    static std::shared_ptr<CameraHelper> create();
    bool init() override;

    // Smoothing and clamping, every frame.
    void update(float dt) override;

    // The visible level rectangle (level pixels).
    engine::Rect getCameraRect() const;
    // Whether a level point (or rectangle), scaled by the zoom, lies on the screen grown by the margin.
    bool isPointOnScreen(const engine::Vec2& point, float margin = 0) const;
    bool isRectangleOnScreen(const engine::Rect& rect, float margin = 0) const;

    // A 0.5 s sine ease-in-out tween of the zoom when the target changes.
    void updateTargetScale(float scale);
    void updateTweenAction(float value, const std::string& key) override;

    // The level's borders in level pixels, stored negated (camera space).
    void setBorders(const engine::Vec2& leftBottom, const engine::Vec2& rightTop);

    void gamePaused() { pause(); }
    void gameResumed() { resume(); }
    void gameSceneRemoved() {}

    std::string typeName() const override { return "CameraHelper"; }

    engine::Vec2 _lookOffset;
    float _lastScale = 0;
    // Camera space: the negated borders.
    float _rightBorder = 0, _topBorder = 0, _leftBorder = 0, _bottomBorder = 0;
    engine::Vec2 _basePoint;
    float _targetScale = 1.0f;
    engine::Vec2 _lookOffsetTarget;
    float _positionSmoothing = 0.1f;
    float _lookSmoothing = 0.05f;
    float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
    engine::Vec2 _halfWindow;
    bool _shortRight = false;

private:
    engine::Rect screenRect(float margin) const;
    void recomputeBounds();
    engine::Vec2 clamped(engine::Vec2 p) const;
};
