/*
 * Makes a popup text and places it in the parent; when creation fails nothing is added and the
 * caller gets null, which it must check before use.
 */
#include "kiosk/detail/PopupTexts.h"

#include "app/TextContainer.h"

namespace kiosk_detail {

std::shared_ptr<TextContainer> addText(engine::Node& parent, const std::string& text, TextStyles style, float scale,
                                       float width, engine::TextHAlign alignment, const engine::Vec2& at) {
    auto node = TextContainer::create(text, style, scale, true, width, alignment, engine::TextVAlign::Center);
    if (node) {
        node->setPosition(at);
        parent.addChild(node.get());
    }
    return node;
}

} // namespace kiosk_detail
