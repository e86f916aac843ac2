#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class ProgressBarInfo;

// Fills a horizontal bar made of a left end, a stretched slice and a mirrored right end, centred on the origin of
// the node that holds them: it only sets their horizontal scales and x positions. It draws nothing itself; the
// owner adds it, hidden, to the running scene so that its update and tween run. Ratios are of the full width.
class ProgressBarController : public GNBase<engine::Node>, public engine::TweenDelegate {
public:
    static constexpr int kTweenTag = 111;

    // Empty when the node cannot be made. The bar is not drawn until the first width call.
    static std::shared_ptr<ProgressBarController>
    createWithProgressBarInfo(const std::shared_ptr<ProgressBarInfo>& info);

    // Ends a running tween (drawing its target) and draws the ratio.
    void updateBarWidthInstantlyWithRatio(float ratio);
    // Eases (sine in-out) from the ratio last drawn to the target after the delay; seconds.
    void tweenBarToWidthWithRatio(float targetRatio, float duration);
    void tweenBarToWidthWithRatio(float targetRatio, float duration, float delay);
    // Draws the ratio, clamped to 0..1, leaving a running tween alone.
    void updateBarWidthWithRatio(float ratio);
    void finishOnGoingTween();
    // An odd whole width becomes the next even one; the ratio shown stays.
    void updateBarMaxWidth(float width);
    // Draws a filled width in points, rounded and held within 0..full width.
    void updateBarWidth(float width);
    void tweenEnded();

    void updateTweenAction(float value, const std::string& key) override;
    void update(float dt) override;
    std::string typeName() const override { return "ProgressBarController"; }

    bool isTweening() const { return _isTweening; }
    float currentWidthRatio() const { return _currentWidthRatio; }
    float maxWidth() const { return _maxWidth; }

protected:
    ProgressBarController() = default;

private:
    float _borderWidth = 0;
    float _sliceWidth = 0;
    float _maxWidth = 0;
    std::shared_ptr<engine::Sprite> _sliceSprite;
    std::shared_ptr<engine::Sprite> _leftBorderSprite;
    std::shared_ptr<engine::Sprite> _rightBorderSprite;
    bool _isTweening = false;
    float _currentTweenWidthRatio = 0;
    float _startWidthRatio = 0;
    float _targetWidthRatio = 0;
    float _currentWidthRatio = 0;
};
