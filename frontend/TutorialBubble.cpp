/*
 * Builds a speech bubble out of stretched frame pieces and fills it with a title and a text.
 * createWithType makes the sprite and runs initWithType once, which hangs two holders on it: one
 * for the frame pieces, fixed from then on, and one for the content. updateTitleText can then be
 * called any number of times, since it empties and refills the content holder alone. The left and
 * right forms share one piece table and differ in the sign of the body centre's x and in the
 * spike.
 */
#include "frontend/TutorialBubble.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GameSettings.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "ui/detail/BlankSprite.h"

namespace {

const char* const kBlankFrame = "empty_general_hud.png";
const char* const kTitleFont = "double_font.fnt";
constexpr float kTitleMaxWidth = 980;
constexpr float kTitleScale = 0.75f;
constexpr float kTextScale = 0.5f;
// Korean and Japanese lay the text out wider.
constexpr float kTextWidthCjk = 560;
constexpr float kTextWidth = 490;
// The edge frames are one unit long, stretched along the body.
constexpr float kEdgeStretch = 16.333334f;
// The body's full size divided by the two stretches gives 30 both ways (490 / 16.33 and 190 /
// 6.33), so a change to kHalfWidth or kHalfHeight needs a matching change here.
constexpr float kFillStretchY = 6.3333335f;
// The spike's tip hangs below the body, towards the speaker.
const engine::Vec2 kSpikeOffset(164, -104);

struct FramePiece {
    const char* frame;
    engine::Vec2 anchor;
    engine::Vec2 offset; // from the body centre, the same for both forms
    float scaleX, scaleY;
};

// Each edge is anchored on its inner side and placed on the body's border, so it grows outwards
// and does not cover the fill. In the left form the left edge's right side sits at x = 166 - 245 =
// -79.
const FramePiece kPieces[] = {
    {"tutorial_bubble_left_edge.png", {1, 0.5f}, {-TutorialBubble::kHalfWidth, 0}, 1, 1},
    {"tutorial_bubble_right_edge.png", {0, 0.5f}, {TutorialBubble::kHalfWidth, 0}, 1, 1},
    {"tutorial_bubble_top_edge.png", {0.5f, 0}, {0, TutorialBubble::kHalfHeight}, kEdgeStretch, 1},
    {"tutorial_bubble_bottom_edge.png", {0.5f, 1}, {0, -TutorialBubble::kHalfHeight}, kEdgeStretch, 1},
    {"tutorial_bubble_fill.png", {0.5f, 0.5f}, {0, 0}, kEdgeStretch, kFillStretchY},
};

} // namespace

const engine::Vec2 TutorialBubble::kLeftBodyCentre(166, 125);

std::shared_ptr<TutorialBubble> TutorialBubble::createWithType(BubbleTypes type) {
    auto bubble = gn_vantic_allocator<TutorialBubble>::alloc();
    if (!bubble->initWithFrameName(kBlankFrame)) return {};
    bubble->initWithType(type);
    return bubble;
}

TutorialBubble::~TutorialBubble() {
    _contentHolder.reset();
}

void TutorialBubble::initWithType(BubbleTypes type) {
    setAnchorPoint(engine::Vec2(0, 0));
    _sizeScale = 1.0f;
    _isLeft = type == BubbleTypeLeft;
    _bubbleType = type;
    // The left form's centre is (166, 125), the right form's (-166, 125).
    const engine::Vec2 centre(_isLeft ? kLeftBodyCentre.x : -kLeftBodyCentre.x, kLeftBodyCentre.y);

    _frameHolder = ui_detail::blankSprite(kBlankFrame);
    addChild(_frameHolder.get());
    // Added after the frame holder, so the title and text draw over the fill. This holder sits at
    // the body centre itself, while the frame pieces carry the centre in their own positions.
    _contentHolder = ui_detail::blankSprite(kBlankFrame, centre);
    addChild(_contentHolder.get());

    for (const FramePiece& piece : kPieces) {
        auto sprite = ui_detail::framedSprite(piece.frame, centre + piece.offset);
        sprite->setAnchorPoint(piece.anchor);
        sprite->setScale(piece.scaleX, piece.scaleY);
        _frameHolder->addChild(sprite.get());
    }
    // The spike's tip points down at the speaker, just beside the bubble's origin.
    const engine::Vec2 spikeOffset(_isLeft ? -kSpikeOffset.x : kSpikeOffset.x, kSpikeOffset.y);
    // For the left form this gives (166 - 164, 125 - 104) = (2, 21), for the right form (-2, 21).
    // The anchor set below makes that point the top middle of the spike.
    auto spike = ui_detail::framedSprite(_isLeft ? "tutorial_bubble_spike_left.png" : "tutorial_bubble_spike_right.png",
                                         centre + spikeOffset);
    spike->setAnchorPoint(engine::Vec2(0.5f, 1));
    _frameHolder->addChild(spike.get());
}

void TutorialBubble::updateTitleText(const std::string& title, const std::string& text) {
    // The holder exists only after initWithType, which sets _sizeScale first, so this check also
    // keeps the divisions below from dividing by zero.
    if (!_contentHolder) return;
    _contentHolder->removeAllChildren();
    if (!title.empty()) {
        auto label = gn_vantic_allocator<engine::Label>::wrap(
            engine::Label::createWithBMFont(kTitleFont, title, engine::TextHAlign::Center, kTitleMaxWidth));
        if (label) {
            label->setScale(kTitleScale / _sizeScale);
            label->setColour(DravikUtil::colorFromccc3(engine::Color3B(60, 160, 35)));
            _contentHolder->addChild(label.get());
        }
    }
    // The old content is already gone here, so an empty text leaves just the title, or an empty
    // bubble.
    if (text.empty()) return;
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    std::shared_ptr<TextContainer> body =
        language == "ko" || language == "ja"
            ? TextContainer::create(text, TextStyleDark, kTextScale / _sizeScale, false, kTextWidthCjk)
            : TextContainer::create(text, TextStyleDark, kTextScale / _sizeScale, false, kTextWidth, 0,
                                    engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (!body) return;
    body->setPosition(engine::Vec2(0, 0));
    _contentHolder->addChild(body.get());
}
