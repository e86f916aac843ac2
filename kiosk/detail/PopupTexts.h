#pragma once

#include "app/TextStyles.h"
#include "engine/labels/TextLayout.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

class TextContainer;

namespace kiosk_detail {

// A single-line, upper-cased text of the kiosk popups, vertically centred, added to the parent at the point; empty
// when it cannot be made.
std::shared_ptr<TextContainer> addText(engine::Node& parent, const std::string& text, TextStyles style, float scale,
                                       float width, engine::TextHAlign alignment, const engine::Vec2& at);

} // namespace kiosk_detail
