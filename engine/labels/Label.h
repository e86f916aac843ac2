#pragma once

#include "engine/labels/TextLayout.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {

struct BitmapFont;

// A text label: bitmap font (".fnt"), TrueType file or system font. Nothing is rasterised: the label measures
// its text with deterministic metrics and keeps its lines for drawing. Bitmap fonts use the ".fnt" file's advances
// and line height when it can be read, else kBitmapAdvance and kBitmapLineHeight; TrueType and system fonts always
// use advance = kAdvanceRatio x size and line height = kLineHeightRatio x size. The content size follows every
// change of text, font, size, dimensions or wrap width.
class Label : public Node {
public:
    enum class Kind { Bitmap, TrueType, System };
    static constexpr float kBitmapAdvance = 20, kBitmapLineHeight = 40;
    static constexpr float kAdvanceRatio = 0.5f, kLineHeightRatio = 1.2f;

    // maxLineWidth: wraps at that width (0 or less: no wrapping) without fixing the label's width.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlign alignment = TextHAlign::Left, float maxLineWidth = 0);
    // dimensions: a width > 0 wraps and fixes the width; a height > 0 fixes the height (0 = as the text needs).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlign hAlign = TextHAlign::Left,
                                TextVAlign vAlign = TextVAlign::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = {}, TextHAlign hAlign = TextHAlign::Left,
                                       TextVAlign vAlign = TextVAlign::Top);

    bool init() override;
    virtual bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlign alignment,
                                float maxLineWidth);
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign);
    virtual bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                    const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign);

    Kind kind() const { return _kind; }
    virtual void setString(const std::string& text);
    const std::string& text() const { return _text; }
    // The ".fnt" file, TrueType file or system font name.
    void setBMFontFile(const std::string& fntFile);
    void setTTFFont(const std::string& fontFile);
    void setSystemFontName(const std::string& fontName);
    const std::string& fontName() const { return _font; }
    // Points; TrueType and system fonts.
    void setFontSize(float size);
    void setSystemFontSize(float size) { setFontSize(size); }
    float fontSize() const { return _fontSize; }

    void setHorizontalAlignment(TextHAlign alignment);
    void setVerticalAlignment(TextVAlign alignment);
    void setAlignment(TextHAlign h, TextVAlign v);
    TextHAlign horizontalAlignment() const { return _hAlign; }
    TextVAlign verticalAlignment() const { return _vAlign; }
    void setDimensions(float width, float height);
    const Size& dimensions() const { return _dimensions; }
    void setMaxLineWidth(float width);
    float maxLineWidth() const { return _maxLineWidth; }

    void setTextColour(const Color4B& colour) { _textColour = colour; }
    const Color4B& textColour() const { return _textColour; }
    void enableShadow(const Color4B& colour = Color4B::BLACK, const Size& offset = Size(2, -2), int blur = 0);
    void enableOutline(const Color4B& colour, int size);
    // Shadow and outline off.
    void disableEffects();
    bool hasShadow() const { return _shadow; }
    const Color4B& shadowColour() const { return _shadowColour; }
    const Size& shadowOffset() const { return _shadowOffset; }
    int shadowBlur() const { return _shadowBlur; }
    bool hasOutline() const { return _outlineSize > 0; }
    const Color4B& outlineColour() const { return _outlineColour; }
    int outlineSize() const { return _outlineSize; }

    // The laid-out lines (label space, y up) and the line height in use.
    const std::vector<TextLine>& lines() const { return _layout.lines; }
    float lineHeight() const { return _metrics.lineHeight; }
    // The bitmap font read from the ".fnt" file, or null when fixed metrics apply.
    const BitmapFont* bitmapFont() const { return _bitmap; }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "Label"; }

private:
    void chooseMetrics();
    void relayout();

    Kind _kind = Kind::System;
    std::string _text;
    std::string _font;
    float _fontSize = 12;
    Size _dimensions;
    float _maxLineWidth = 0;
    TextHAlign _hAlign = TextHAlign::Left;
    TextVAlign _vAlign = TextVAlign::Top;
    Color4B _textColour = Color4B::WHITE;
    bool _shadow = false;
    Color4B _shadowColour = Color4B::BLACK;
    Size _shadowOffset;
    int _shadowBlur = 0;
    Color4B _outlineColour = Color4B::BLACK;
    int _outlineSize = 0;
    const BitmapFont* _bitmap = nullptr;
    TextMetrics _metrics;
    TextLayout _layout;
};

} // namespace engine
