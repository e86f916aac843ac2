#pragma once

#include "engine/labels/Label.h"

namespace engine {

// A text widget: a label in a text area of fixed width and free height (height 0), whose content height
// follows the wrapped text.
class UIText : public Label {
public:
    // A font name ending in ".ttf" is a TrueType file; anything else a system font.
    static UIText* create(const std::string& text, const std::string& font, float fontSize);
    void setTextAreaSize(const Size& size) { setDimensions(size.width, size.height); }
    std::string typeName() const override { return "UIText"; }
};

} // namespace engine
