/*
 * Builds a speech bubble from two nested blank nodes and animates it in and out. Both factories go
 * through createBubble to an init variant that stores text, direction and size, and then calls
 * init to build everything from those fields. The outer node sits at the bubble's origin and is
 * the one that gets scaled; the inner one carries backgrounds, text and arrow and is shifted so
 * that the arrow's base lies near that origin. The text is measured first, because it can raise
 * the height from which the later sizes and positions follow.
 */
#include "ui/UIHintBubble.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "ui/ScalableBgSprite.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBlankFrame = "empty_general_hud.png";
constexpr float kCornerSize = 24;
constexpr float kTextMargin = 52;  // the text's width is the bubble's less this
constexpr float kTextPadding = 40; // the bubble's height is at least the text's plus this
constexpr float kFrameMargin = 12; // the backgrounds reach this far past the inner size
constexpr float kShineMaxHeight = 90;
// Serves as both the length of the shrink and the delay before removal in animateOut, which have
// to match.
constexpr float kOutSeconds = 0.15f;

// Gives null when the chosen init fails, so users of either factory have to test the result.
std::shared_ptr<UIHintBubble> createBubble(bool longText, const std::string& text, BubbleAnimateInDirection direction) {
    auto bubble = gn_vantic_allocator<UIHintBubble>::alloc();
    const bool built =
        longText ? bubble->initWithWithLongText(text, direction) : bubble->initWithWithShortText(text, direction);
    return built ? bubble : nullptr;
}

} // namespace

std::shared_ptr<UIHintBubble> UIHintBubble::createWithWithShortText(const std::string& text,
                                                                    BubbleAnimateInDirection direction) {
    return createBubble(false, text, direction);
}

std::shared_ptr<UIHintBubble> UIHintBubble::createWithWithLongText(const std::string& text,
                                                                   BubbleAnimateInDirection direction) {
    return createBubble(true, text, direction);
}

UIHintBubble::~UIHintBubble() = default;

// The fields must be set before init, which reads them. The width is final, while the height is a
// minimum that a tall text can raise.
bool UIHintBubble::initWithWithShortText(const std::string& text, BubbleAnimateInDirection direction) {
    _textMode = 1;
    _direction = direction;
    _text = text;
    _width = kShortWidth;
    _height = kShortHeight;
    return init();
}

bool UIHintBubble::initWithWithLongText(const std::string& text, BubbleAnimateInDirection direction) {
    _textMode = 2;
    _direction = direction;
    _text = text;
    _width = kLongWidth;
    _height = kLongHeight;
    return init();
}

// Fails when a blank node or one of the three backgrounds cannot be made. A missing text or arrow
// is tolerated, and the bubble is built without it.
bool UIHintBubble::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _scaleNode = ui_detail::blankSprite(kBlankFrame);
    _contentNode = ui_detail::blankSprite(kBlankFrame);
    if (!_scaleNode || !_contentNode) return false;
    addChild(_scaleNode);
    _scaleNode->addChild(_contentNode.get());

    if (_textMode == 1 || _textMode == 2) {
        // Wraps at the width; a taller text makes the bubble taller.
        _textContainer = TextContainer::create(_text, TextStyleDefault, 0.3f, true, _width - kTextMargin, 0,
                                               engine::TextHAlign::Center, engine::TextVAlign::Center);
        // A bubble of height 140 grows once its text is higher than 100: a text of 130.6 gives
        // round(170.6) = 171.
        if (_textContainer && _textContainer->contentHeight() + kTextPadding > _height)
            _height = std::round(_textContainer->contentHeight() + kTextPadding);
    }

    const float frameWidth = _width + kFrameMargin, frameHeight = _height + kFrameMargin;
    _background =
        ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "generic_button_bg", 100, 100, kCornerSize, 0);
    _border =
        ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "generic_button_s_border", 100, 100, kCornerSize, 0);
    _shine = ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "generic_button_shine", 100, 100, kCornerSize, 0);
    if (!_background || !_border || !_shine) return false;
    _background->tintToColor(engine::Color3B(0, 0, 0));
    _background->updateOpacity(0.7f);
    _shine->updateOpacity(0.25f);
    _contentNode->addChild(_background.get());
    _contentNode->addChild(_border.get());
    _contentNode->addChild(_shine.get());
    _background->updateDimensionsWithWidth(frameWidth, frameHeight);
    _border->updateDimensionsWithWidth(frameWidth, frameHeight);
    // The shine covers the top of the bubble: 40 % of it plus a corner, kept even, at most 90.
    float shineHeight = std::ceil(frameHeight * 0.4f + kCornerSize);
    // An unstretched short bubble has a frame 152 high: ceil(60.8 + 24) = 85, made even as 86. The
    // long one's 212 gives 109, then 110, and is cut to 90.
    if (int(shineHeight) % 2 != 0) shineHeight += 1;
    shineHeight = std::min(shineHeight, kShineMaxHeight);
    _shine->updateDimensionsWithWidth(frameWidth, shineHeight);
    // Lines up the top edges of shine and frame: for heights 86 and 152 the centre is at 76 - 43 =
    // 33, so the shine ends at 33 + 43 = 76.
    _shine->setPosition(0, std::floor(frameHeight * 0.5f) - shineHeight * 0.5f);

    const float w = _width, h = _height;
    // Moves the content so that scaling the outer node makes the bubble grow out of its arrow. For
    // Up and height 140 the content is at y = -70 and the arrow at 65 within it, which leaves the
    // arrow's base at -5.
    switch (_direction) {
    case BubbleAnimateInDirectionUp:
        _contentNode->setPosition(0, -h / 2);
        break;
    case BubbleAnimateInDirectionLeft:
        _contentNode->setPosition(w / 2, 0);
        break;
    case BubbleAnimateInDirectionRight:
        _contentNode->setPosition(-w / 2, 0);
        break;
    // Together with the arrow's h / 2 - 35 in _placeArrow, the 33 puts the arrow at y = -2
    // whatever the height, so a taller text only extends the bubble downwards.
    case BubbleAnimateInDirectionLeftTop:
        _contentNode->setPosition(w / 2, -h / 2 + 33);
        break;
    case BubbleAnimateInDirectionRightTop:
        _contentNode->setPosition(-w / 2, -h / 2 + 33);
        break;
    default:
        _contentNode->setPosition(0, h / 2);
        break;
    }
    if (_textContainer) _contentNode->addChild(_textContainer.get());
    _placeArrow();
    _scaleNode->setScale(0);
    return true;
}

void UIHintBubble::_placeArrow() {
    const float w = _width, h = _height;
    // True for Down and for any value outside the enum, in step with the default branches of both
    // switches.
    const bool down = _direction != BubbleAnimateInDirectionUp && _direction != BubbleAnimateInDirectionLeft &&
                      _direction != BubbleAnimateInDirectionRight && _direction != BubbleAnimateInDirectionLeftTop &&
                      _direction != BubbleAnimateInDirectionRightTop;
    _arrow = ui_detail::framedSprite(down ? "hint_bubble_arrow_down.png" : "hint_bubble_arrow_up.png");
    if (!_arrow) return;
    // The anchor is the middle of the arrow's base: the top edge of the picture that points down,
    // the bottom edge of the one that points up. The positions below therefore place the base, not
    // the centre.
    _arrow->setAnchorPoint(down ? engine::Vec2(0.5f, 1) : engine::Vec2(0.5f, 0));
    switch (_direction) {
    case BubbleAnimateInDirectionUp:
        _arrow->setPosition(0, h / 2 - 5);
        break;
    case BubbleAnimateInDirectionLeft:
        // Sideways arrows reuse the picture that points up: -90 turns it to the left, 90 to the
        // right.
        _arrow->setRotation(-90);
        _arrow->setPosition(-w / 2 + 5, 0);
        break;
    case BubbleAnimateInDirectionRight:
        _arrow->setRotation(90);
        _arrow->setPosition(w / 2 - 5, 0);
        break;
    case BubbleAnimateInDirectionLeftTop:
        _arrow->setRotation(-90);
        _arrow->setPosition(5 - w / 2, h / 2 - 35);
        break;
    case BubbleAnimateInDirectionRightTop:
        _arrow->setRotation(90);
        _arrow->setPosition(w / 2 - 5, h / 2 - 35);
        break;
    default:
        _arrow->setPosition(0, -h / 2 + 3);
        break;
    }
    // Near the top the arrow tucks behind the bubble.
    const bool behind = _direction == BubbleAnimateInDirectionLeftTop || _direction == BubbleAnimateInDirectionRightTop;
    if (behind)
        _contentNode->addChild(_arrow.get(), -1);
    else
        _contentNode->addChild(_arrow.get());
}

// Scales the outer node only, so the bubble's own scale is left to its owner.
void UIHintBubble::animateIn() {
    if (!_scaleNode) return;
    _scaleNode->run(engine::act::backOut(engine::act::scaleTo(0.2f, 1)));
}

void UIHintBubble::animateOut() {
    if (!_scaleNode) return;
    // A pop-in still running would otherwise compete with the shrink for the same scale.
    _scaleNode->stopAllActions();
    // Drops a removal still pending from an earlier call, so a second call restarts the exit.
    stopAllActions();
    _scaleNode->run(engine::act::backIn(engine::act::scaleTo(kOutSeconds, 0)));
    // Runs on the bubble itself, because the whole bubble has to leave its parent, not just the
    // outer node.
    run(engine::act::sequence({engine::act::delay(kOutSeconds), engine::act::removeSelf()}));
}
