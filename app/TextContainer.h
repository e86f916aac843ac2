#pragma once

#include "app/GNBase.h"
#include "app/TextStyles.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The game's text node. It hides which label draws the text: a bitmap font (with a shadow copy for style 4)
// for English and the Latin-script languages, TrueType for Turkish, for styles that ask for it and for a language
// override, and the system font for Japanese and Korean. Upper-cases where the language allows and keeps
// single-line texts within a maximum width. Language, style and font kind are fixed when it is built.
class TextContainer : public GNBase<engine::Node> {
public:
    using TextHAlignment = engine::TextHAlign;
    using TextVAlignment = engine::TextVAlign;

    static constexpr float kFontSizeForScale1 = 58;

    // With singleLine, width is the width to shrink into (0: none); otherwise the wrapping width.
    static std::shared_ptr<TextContainer> create(bool singleLine, const std::string& text, TextStyles style,
                                                 float sizeScale, bool upperCase, float width, float ignored,
                                                 TextHAlignment horizontal, TextVAlignment vertical,
                                                 const std::string& languageOverride);
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase);
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase, float maxWidth);
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase, float maxWidth, TextHAlignment horizontal,
                                                 TextVAlignment vertical);
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase, float maxWidth, TextHAlignment horizontal,
                                                 TextVAlignment vertical, const std::string& language);
    // Multi-line (the height is not used).
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase, float width, float height, TextHAlignment horizontal,
                                                 TextVAlignment vertical);
    static std::shared_ptr<TextContainer> create(const std::string& text, TextStyles style, float sizeScale,
                                                 bool upperCase, float width, float height, TextHAlignment horizontal,
                                                 TextVAlignment vertical, const std::string& language);

    // Korean and Japanese show long texts on one line.
    static bool useOneLinerTextForLongText();

    void updateText(const std::string& text);
    void updateColor(const engine::Color3B& colour);
    void updateOpacity(float opacity);
    void updateSizeScale(float sizeScale);
    void scaleToMaxWidth(float maxWidth);
    void fadeTo(float, float, float) {}
    float contentWidth() const;
    float contentHeight() const;

    const std::string& text() const { return _text; }
    bool usesTTF() const { return _useTTF; }
    bool usesSystemFont() const { return _systemFont; }
    const std::shared_ptr<engine::Label>& bitmapLabel() const { return _bitmapLabel; }
    const std::shared_ptr<engine::Label>& shadowLabel() const { return _shadowLabel; }
    const std::shared_ptr<engine::Label>& ttfLabel() const { return _ttfLabel; }
    float fontSize() const { return _fontSize; }
    std::string typeName() const override { return "TextContainer"; }

private:
    bool _initWith(bool singleLine, const std::string& text, TextStyles style, float sizeScale, bool upperCase,
                   float width, TextHAlignment horizontal, TextVAlignment vertical,
                   const std::string& languageOverride);
    void _applyStyle();
    void _createLabels();
    void _applyWidthRules();
    float _anchorYForFont(const std::string& font) const;

    TextStyles _style = TextStyleDefault;
    TextHAlignment _horizontalAlignment = TextHAlignment::Center;
    TextVAlignment _verticalAlignment = TextVAlignment::Center;
    float _maxWidth = 0;
    float _dimensionWidth = 0;
    float _dimensionHeight = 0;
    std::string _text;
    float _sizeScale = 1;
    float _appliedScale = 1;
    std::shared_ptr<engine::Label> _bitmapLabel;
    std::shared_ptr<engine::Label> _shadowLabel;
    std::shared_ptr<engine::Label> _ttfLabel;
    float _bitmapAnchorY = 0.5f;
    float _ttfAnchorY = 0.5f;
    std::string _bitmapFontName = "double_font.fnt";
    std::string _ttfFontName = "fonts/RobotoCondensed-Bold.ttf";
    float _fontSize = 10;
    std::string _languageOverride;
    bool _upperCase = false;
    bool _systemFont = false;
    bool _useTTF = false;
    bool _singleLine = true;

    // The style's looks.
    engine::Color3B _bitmapColour = engine::Color3B::WHITE;
    engine::Color3B _ttfColour = engine::Color3B::WHITE;
    float _slant = 0;
    bool _shadow = false;
    float _shadowOffset = 0; // times sizeScale, (x, -x)
    bool _outline = false;
    engine::Color3B _outlineColour = engine::Color3B::BLACK;
    float _outlineScale = 0; // outline size = ceil(this x sizeScale)
};
