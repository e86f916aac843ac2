/*
 * Creates an autoreleased label from either a TrueType file or a system font.
 */
#include "engine/ui/UIText.h"

namespace engine {

UIText* UIText::create(const std::string& text, const std::string& font, float fontSize) {
    auto* label = new UIText();
    // The size check keeps the subtraction from wrapping; the match is case-sensitive, so "A.TTF"
    // counts as a system font.
    bool ttf = font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0;
    bool ok = ttf ? label->initWithTTF(text, font, fontSize, Size(), TextHAlign::Left, TextVAlign::Top)
                  : label->initWithSystemFont(text, font, fontSize, Size(), TextHAlign::Left, TextVAlign::Top);
    if (!ok) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

} // namespace engine
