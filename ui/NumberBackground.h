#pragma once

#include "app/GNBase.h"
#include "engine/labels/TextLayout.h"
#include "engine/nodes/Sprite.h"
#include "ui/NumberBackgroundTypes.h"

#include <memory>
#include <string>

// The half-transparent plate behind a number: a cap at each end and a stretched slice, aligned left (running right
// from the origin), right (running left from it) or centred on it. Widths in points.
class NumberBackground : public GNBase<engine::Sprite> {
public:
    static constexpr int kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2;
    static constexpr uint8_t kPieceOpacity = 102;

    // Empty when the style's blank frame cannot make the sprite.
    static std::shared_ptr<NumberBackground> createWithType(NumberBackgroundTypes style, int alignment, float width);
    static std::shared_ptr<NumberBackground> createWithType(NumberBackgroundTypes style, engine::TextHAlign alignment,
                                                            float width);

    bool _init(const std::string& blankFrame, const std::string& borderFrame, const std::string& sliceFrame,
               float sliceFrameWidth, float capWidth, bool capsIncluded, int alignment, float width);

    // The whole plate's width with caps included, the slice's alone otherwise; centred plates keep it even.
    void updateWidth(float width);
    // The whole plate, caps included.
    float currentWidth() const { return _sliceWidth + 2 * _capWidth; }
    // Ratio 0..1 of full opacity, at once or as a fade of `duration` seconds.
    void updateOpacity(float ratio);
    void updateOpacity(float ratio, float duration);

    float capWidth() const { return _capWidth; }
    float sliceWidth() const { return _sliceWidth; }
    int alignment() const { return _alignment; }
    const std::shared_ptr<engine::Sprite>& leftCap() const { return _leftCap; }
    const std::shared_ptr<engine::Sprite>& rightCap() const { return _rightCap; }
    const std::shared_ptr<engine::Sprite>& slice() const { return _slice; }
    std::string typeName() const override { return "NumberBackground"; }

protected:
    NumberBackground() = default;

private:
    int _alignment = kAlignLeft;
    std::shared_ptr<engine::Sprite> _leftCap;
    std::shared_ptr<engine::Sprite> _rightCap;
    std::shared_ptr<engine::Sprite> _slice;
    float _sliceFrameWidth = 1;
    float _sliceWidth = 0;
    bool _capsIncluded = false;
    float _capWidth = 0;
};
