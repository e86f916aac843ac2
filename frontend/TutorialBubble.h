#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

// Which end the speech bubble's spike is at: 0 left (the body extends right of the origin), 1 its mirror image.
enum BubbleTypes : int32_t {
    BubbleTypeLeft = 0,
    BubbleTypeRight = 1,
};

// The speech bubble of a conversation step: four edges, a fill and a spike pointing down at the speaker, with a
// title and a text at the body's centre. Its origin is the point its owner places.
class TutorialBubble : public GNBase<engine::Sprite> {
public:
    // Half the body's width and height, and its centre for the left form.
    static constexpr float kHalfWidth = 245, kHalfHeight = 95;
    static const engine::Vec2 kLeftBodyCentre;

    // Empty when the bubble's sprite cannot be made.
    static std::shared_ptr<TutorialBubble> createWithType(BubbleTypes type);
    ~TutorialBubble() override;

    void initWithType(BubbleTypes type);
    // Replaces the title and the text; empty ones show nothing.
    void updateTitleText(const std::string& title, const std::string& text);

    BubbleTypes bubbleType() const { return _bubbleType; }
    bool isLeft() const { return _isLeft; }
    engine::Sprite* contentHolder() const { return _contentHolder.get(); }
    engine::Sprite* frameHolder() const { return _frameHolder.get(); }
    std::string typeName() const override { return "TutorialBubble"; }

protected:
    TutorialBubble() = default;

private:
    bool _isLeft = false;
    BubbleTypes _bubbleType = BubbleTypeLeft;
    std::shared_ptr<engine::Sprite> _frameHolder;
    std::shared_ptr<engine::Sprite> _contentHolder;
    // Divides the title's and the text's scales.
    float _sizeScale = 0;
};
