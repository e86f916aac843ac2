#pragma once

#include "engine/base/Types.h"
#include "engine/labels/TextLayout.h"

#include <string>

// The button looks of the game, 0 to 149. The values have no names: screens pass the number, and each row of the
// look table (ButtonGraphicTypes.cpp) is recognised by its size, sprites and text.
enum ButtonGraphicTypes : int {
    ButtonGraphicTypeFirst = 0,
    ButtonGraphicTypeLast = 149,
    // The look that every value outside 0-149 builds.
    ButtonGraphicTypeFallback = 9,
};

enum class ButtonBackgroundKind { Generic, GenericSlim, Circular, CircularBig, Blank, Plate };
enum class ButtonTextLayout { Fit, Wrap, Styled };

// The look settings of one type, as ButtonGraphics builds them. A row of the table states only what differs from
// these defaults; the setters return a changed copy so that a row reads like one line of a table.
struct ButtonLook {
    float width = 0, height = 0;
    ButtonBackgroundKind kind = ButtonBackgroundKind::Generic;
    engine::Color3B colour{0, 0, 0};
    float genericOpacity = 1;
    float circularOpacity = 0.2f;
    float circularScale = 1;
    bool shine = true;
    float shineOpacity = 0.25f;
    bool iconsOverShine = false;

    // An empty primary frame means the frame given to ButtonGraphics::create.
    const char* iconFrame = "";
    engine::Vec2 iconOffset;
    engine::Vec2 iconAnchor{0.5f, 0.5f};
    const char* secondFrame = "";
    engine::Vec2 secondOffset;
    bool secondShown = false;
    float secondOpacity = 1;
    float iconScale = 1;

    // Texts beginning with "TEXT_" are keys of the localised texts; any other text is shown as written.
    const char* text = "";
    bool textAlways = false;
    engine::Vec2 textOffset;
    ButtonTextLayout layout = ButtonTextLayout::Fit;
    int textStyle = 12; // TextStyles, used by the styled layout only
    float textSize = 0.5f;
    engine::TextHAlign textAlign = engine::TextHAlign::Center;
    float textWidth = -1; // -1: the button's width - 12
    engine::Color3B textColour{255, 255, 255};

    const char* subText = "";
    engine::Vec2 subOffset;
    engine::TextHAlign subAlign = engine::TextHAlign::Center;
    engine::Color3B subColour{255, 255, 255};

    constexpr ButtonLook() = default;
    constexpr ButtonLook(float w, float h) : width(w), height(h) {}

    // Background.
    constexpr ButtonLook generic(float opacity) const {
        ButtonLook l = *this;
        l.genericOpacity = opacity;
        return l;
    }
    constexpr ButtonLook slim(float opacity) const {
        ButtonLook l = generic(opacity);
        l.kind = ButtonBackgroundKind::GenericSlim;
        return l;
    }
    constexpr ButtonLook circular(float opacity = 0.2f) const {
        ButtonLook l = *this;
        l.kind = ButtonBackgroundKind::Circular;
        l.circularOpacity = opacity;
        return l;
    }
    constexpr ButtonLook circularBig(float opacity) const {
        ButtonLook l = circular(opacity);
        l.kind = ButtonBackgroundKind::CircularBig;
        return l;
    }
    constexpr ButtonLook roundScale(float scale) const {
        ButtonLook l = *this;
        l.circularScale = scale;
        return l;
    }
    constexpr ButtonLook blank() const {
        ButtonLook l = *this;
        l.kind = ButtonBackgroundKind::Blank;
        return l;
    }
    constexpr ButtonLook plate() const {
        ButtonLook l = *this;
        l.kind = ButtonBackgroundKind::Plate;
        return l;
    }
    constexpr ButtonLook tint(uint8_t r, uint8_t g, uint8_t b) const {
        ButtonLook l = *this;
        l.colour = engine::Color3B(r, g, b);
        return l;
    }
    constexpr ButtonLook noShine() const {
        ButtonLook l = *this;
        l.shine = false;
        return l;
    }
    constexpr ButtonLook shineAt(float opacity) const {
        ButtonLook l = *this;
        l.shineOpacity = opacity;
        return l;
    }
    constexpr ButtonLook overShine() const {
        ButtonLook l = *this;
        l.iconsOverShine = true;
        return l;
    }

    // Icons.
    constexpr ButtonLook icon(const char* frame, float x = 0, float y = 0) const {
        ButtonLook l = *this;
        l.iconFrame = frame;
        l.iconOffset = engine::Vec2(x, y);
        return l;
    }
    // The caller's frame at this offset.
    constexpr ButtonLook callerIcon(float x, float y) const { return icon("", x, y); }
    constexpr ButtonLook anchoredAt(float x, float y) const {
        ButtonLook l = *this;
        l.iconAnchor = engine::Vec2(x, y);
        return l;
    }
    constexpr ButtonLook second(const char* frame, float x = 0, float y = 0) const {
        ButtonLook l = *this;
        l.secondFrame = frame;
        l.secondOffset = engine::Vec2(x, y);
        return l;
    }
    constexpr ButtonLook shown() const {
        ButtonLook l = *this;
        l.secondShown = true;
        return l;
    }
    constexpr ButtonLook secondFaded(float opacity) const {
        ButtonLook l = *this;
        l.secondOpacity = opacity;
        return l;
    }
    constexpr ButtonLook iconsScaled(float scale) const {
        ButtonLook l = *this;
        l.iconScale = scale;
        return l;
    }

    // Texts.
    constexpr ButtonLook label(const char* shownText, float x = 0, float y = 0) const {
        ButtonLook l = *this;
        l.text = shownText;
        l.textOffset = engine::Vec2(x, y);
        return l;
    }
    constexpr ButtonLook always() const {
        ButtonLook l = *this;
        l.textAlways = true;
        return l;
    }
    constexpr ButtonLook wrap() const {
        ButtonLook l = *this;
        l.layout = ButtonTextLayout::Wrap;
        return l;
    }
    constexpr ButtonLook styled(int style) const {
        ButtonLook l = *this;
        l.layout = ButtonTextLayout::Styled;
        l.textStyle = style;
        return l;
    }
    constexpr ButtonLook size(float scale) const {
        ButtonLook l = *this;
        l.textSize = scale;
        return l;
    }
    constexpr ButtonLook left() const {
        ButtonLook l = *this;
        l.textAlign = engine::TextHAlign::Left;
        return l;
    }
    constexpr ButtonLook wide(float width) const {
        ButtonLook l = *this;
        l.textWidth = width;
        return l;
    }
    constexpr ButtonLook inColour(uint8_t r, uint8_t g, uint8_t b) const {
        ButtonLook l = *this;
        l.textColour = engine::Color3B(r, g, b);
        return l;
    }
    constexpr ButtonLook sub(const char* shownText, float x, float y, engine::TextHAlign align) const {
        ButtonLook l = *this;
        l.subText = shownText;
        l.subOffset = engine::Vec2(x, y);
        l.subAlign = align;
        return l;
    }

    // The width texts fit or wrap in.
    float textFitWidth() const { return textWidth >= 0 ? textWidth : width - 12; }
    bool isGeneric() const {
        return kind == ButtonBackgroundKind::Generic || kind == ButtonBackgroundKind::GenericSlim;
    }
    bool isCircular() const {
        return kind == ButtonBackgroundKind::Circular || kind == ButtonBackgroundKind::CircularBig;
    }
};

// The row of a type; values outside 0-149 give the row of 9.
const ButtonLook& buttonLookForType(ButtonGraphicTypes type);
// The primary icon a button of the type shows: the row's frame, or the caller's when the row names none. 3 shows
// "main_menu_icon_2.png" unless the language is English; 75 and 104 the current trophy icon of the game services.
std::string buttonIconFrameForType(ButtonGraphicTypes type, const std::string& callerFrame);
// A look text that is a key of the localised texts (it begins with "TEXT_"); other texts are shown as written.
bool isButtonTextKey(const std::string& text);
