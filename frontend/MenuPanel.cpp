/*
 * Builds popup panels from three stretchable pieces and adds buttons and captions to them.
 * Creating and sizing are separate steps: addTo makes the pieces at a small default size, then
 * resize and one of the shine methods give them their real dimensions. A piece that could not be
 * made is left null and skipped from then on.
 */
#include "frontend/MenuPanel.h"

#include "app/TextContainer.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Button.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBlankFrame = "empty_general_hud.png";
constexpr float kPieceSize = 100;
constexpr float kCornerSize = 24;
constexpr float kMaxShineHeight = 120;
constexpr float kShineOpacity = 0.2f;
const engine::Color3B kPanelTint(54, 54, 54);

std::shared_ptr<ScalableBgSprite> piece(const char* family) {
    return ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, family, kPieceSize, kPieceSize, kCornerSize, "", 0);
}

} // namespace

MenuPanel MenuPanel::addTo(engine::Node* parent, int z) {
    // Filled in the order in which the struct declares its members: background, border, shine.
    MenuPanel panel{piece("generic_button_bg"), piece("generic_button_s_border"), piece("generic_button_shine")};
    if (panel.background) panel.background->tintToColor(kPanelTint);
    if (panel.shine) panel.shine->updateOpacity(kShineOpacity);
    for (const auto& part : {panel.background, panel.border, panel.shine})
        if (part) parent->addChild(part.get(), z);
    return panel;
}

float MenuPanel::shineHeightFor(float panelHeight) {
    float height = std::ceil(panelHeight * 0.4f + 24);
    // An even height keeps its half whole for shineAcrossTop. A panel of 201 gives 104.4, rounded
    // up to 105 and then 106; one of 412 gives 190, which is cut to 120.
    if (std::fmod(height, 2.0f) != 0) height += 1;
    return std::min(kMaxShineHeight, height);
}

void MenuPanel::resize(float width, float height) {
    if (background) background->updateDimensionsWithWidth(width, height);
    if (border) border->updateDimensionsWithWidth(width, height);
}

void MenuPanel::placeShine(float width, float height, float y) {
    if (!shine) return;
    shine->updateDimensionsWithWidth(width, height);
    shine->setPosition(0, y);
}

void MenuPanel::shineAcrossTop(float width, float panelHeight) {
    const float height = shineHeightFor(panelHeight);
    // The shine is placed by its centre. For a panel height of 200 it is 104 high and sits at 100
    // - 52 = 48, so it reaches from -4 up to the panel's top edge at 100.
    placeShine(width, height, std::floor(panelHeight * 0.5f) - height * 0.5f);
}

engine::Button* addMenuButton(engine::Node* parent, const std::string& frame, float scale, const engine::Vec2& position,
                              std::function<void()> onClick, int z) {
    engine::Button* button = engine::Button::create(frame);
    if (!button) return nullptr;
    button->setScale(scale);
    button->setPosition(position);
    button->onClick([onClick = std::move(onClick)](engine::Ref*) {
        // An empty function is accepted; the button then simply does nothing.
        if (onClick) onClick();
    });
    parent->addChild(button, z);
    return button;
}

std::shared_ptr<TextContainer> addMenuCaption(engine::Button* button, const std::string& text, float maxWidth, int z) {
    // Accepts null, so the result of addMenuButton can be passed on unchecked.
    if (!button) return {};
    auto caption = TextContainer::create(text, TextStyles(0), 0.5f, true, maxWidth, TextContainer::TextHAlignment::Center,
                                         TextContainer::TextVAlignment::Center);
    if (!caption) return {};
    caption->setScale(0.5f);
    const engine::Size size = button->contentSize();
    // Children are placed from the button's corner, not its centre, hence half its size.
    caption->setPosition(size.width * 0.5f, size.height * 0.5f);
    button->addChild(caption.get(), z);
    return caption;
}
