#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class ScalableBgSprite;
class TextContainer;

// Where a bubble's arrow is and on which side of its origin the bubble lies.
enum BubbleAnimateInDirection : int {
    BubbleAnimateInDirectionUp = 0,       // arrow up, bubble below the origin
    BubbleAnimateInDirectionDown = 1,     // arrow down, bubble above
    BubbleAnimateInDirectionLeft = 2,     // arrow left, bubble right of the origin
    BubbleAnimateInDirectionRight = 3,    // arrow right, bubble left of the origin
    BubbleAnimateInDirectionLeftTop = 4,  // arrow left near the top, bubble right of and below the origin
    BubbleAnimateInDirectionRightTop = 5, // arrow right near the top, bubble left of and below the origin
};

// A small dark speech bubble with a centred text and an arrow pointing at what it explains. Its origin is the
// base of the arrow: it grows out of that point and shrinks back into it. Built hidden (scale 0).
class UIHintBubble : public GNBase<engine::Sprite> {
public:
    static constexpr float kShortWidth = 240, kShortHeight = 140;
    static constexpr float kLongWidth = 300, kLongHeight = 200;

    static std::shared_ptr<UIHintBubble> createWithWithShortText(const std::string& text,
                                                                 BubbleAnimateInDirection direction);
    static std::shared_ptr<UIHintBubble> createWithWithLongText(const std::string& text,
                                                                BubbleAnimateInDirection direction);
    ~UIHintBubble() override;

    virtual bool initWithWithShortText(const std::string& text, BubbleAnimateInDirection direction);
    virtual bool initWithWithLongText(const std::string& text, BubbleAnimateInDirection direction);
    bool init() override;

    // Pops open in 0.2 s with a small overshoot.
    void animateIn();
    // Shrinks away in 0.15 s and leaves its parent; stops a pop-in first.
    void animateOut();

    std::string typeName() const override { return "UIHintBubble"; }

    const std::shared_ptr<engine::Sprite>& scaleNode() const { return _scaleNode; }
    const std::shared_ptr<engine::Sprite>& contentNode() const { return _contentNode; }
    const std::shared_ptr<engine::Sprite>& arrow() const { return _arrow; }
    const std::shared_ptr<ScalableBgSprite>& shine() const { return _shine; }
    const std::shared_ptr<TextContainer>& text() const { return _textContainer; }
    float width() const { return _width; }
    float height() const { return _height; }

protected:
    UIHintBubble() = default;

private:
    void _placeArrow();

    int _textMode = 0; // 1 short text, 2 long text
    std::shared_ptr<engine::Sprite> _contentNode;
    std::shared_ptr<engine::Sprite> _scaleNode;
    std::string _text;
    float _width = 0, _height = 0;
    BubbleAnimateInDirection _direction = BubbleAnimateInDirectionUp;
    std::shared_ptr<engine::Sprite> _arrow;
    std::shared_ptr<ScalableBgSprite> _background, _border, _shine;
    std::shared_ptr<TextContainer> _textContainer;
};
