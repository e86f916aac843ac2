/*
 * Shows a text through one main label, drawn either with a TTF or system font or with a bitmap
 * font. The factories all lead to _initWith, which chooses the font kind from saved language,
 * override and style, creates the label and then fits it to the width. That choice is made once:
 * later updates change the existing labels and do not switch between font kinds. Changes of text,
 * scale or maximum width end in _applyWidthRules, which fits the label again from the stored scale
 * and width.
 */
#include "app/TextContainer.h"

#include "app/Allocators.h"
#include "app/GameSettings.h"
#include "app/TextManager.h"
#include "app/UnicodeMapping.h"
#include "engine/labels/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBitmapFont = "double_font.fnt";
const char* const kBitmapTitleFont = "double_title_font.fnt";
const char* const kTTFFont = "fonts/RobotoCondensed-Bold.ttf";
const char* const kSystemFont = "DEFAULT";

std::string toUpperCase(const std::string& text) { return unicodeMapping_toUpper(text); }

// Horizontal anchor as a fraction of the label's width, so the container's position marks the left
// edge, the right edge or, for other values, the middle of the text.
float anchorX(engine::TextHAlign alignment) {
    switch (alignment) {
    case engine::TextHAlign::Left:
        return 0;
    case engine::TextHAlign::Right:
        return 1;
    default:
        return 0.5f;
    }
}

// Turns a scale into a whole font size. Creation and later size changes both go through it, so the
// same scale gives the same size.
float roundedFontSize(float sizeScale) {
    return std::round(sizeScale * TextContainer::kFontSizeForScale1);
}

} // namespace

// The factory the others call, and the one that passes a language override on. The unnamed height
// is ignored: a wrapped text becomes as tall as its lines need. The result is empty when the
// node's init fails; a label that could not be created still gives a container, just without text.
std::shared_ptr<TextContainer> TextContainer::create(bool singleLine, const std::string& text, TextStyles style,
                                                     float sizeScale, bool upperCase, float width, float,
                                                     TextHAlignment horizontal, TextVAlignment vertical,
                                                     const std::string& languageOverride) {
    std::shared_ptr<TextContainer> container = gn_vantic_allocator<TextContainer>::alloc();
    if (!container->_initWith(singleLine, text, style, sizeScale, upperCase, width, horizontal, vertical,
                              languageOverride))
        return {};
    return container;
}

// A width of 0 means no limit, so the text keeps the size its scale asks for.
std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase) {
    return create(true, text, style, sizeScale, upperCase, 0, 0, TextHAlignment::Center, TextVAlignment::Center, "");
}

std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase, float maxWidth) {
    return create(true, text, style, sizeScale, upperCase, maxWidth, 0, TextHAlignment::Center, TextVAlignment::Center,
                  "");
}

std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase, float maxWidth, TextHAlignment horizontal,
                                                     TextVAlignment vertical) {
    return create(true, text, style, sizeScale, upperCase, maxWidth, 0, horizontal, vertical, "");
}

std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase, float maxWidth, TextHAlignment horizontal,
                                                     TextVAlignment vertical, const std::string&) {
    // The language is not passed on: no override.
    return create(true, text, style, sizeScale, upperCase, maxWidth, 0, horizontal, vertical, "");
}

// Two floats after upperCase select this wrapping form, while a single one selects the one-line
// form that shrinks to its maximum width. Adding or dropping a float in a call therefore changes
// the layout, not just the size.
std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase, float width, float height,
                                                     TextHAlignment horizontal, TextVAlignment vertical) {
    return create(false, text, style, sizeScale, upperCase, width, height, horizontal, vertical, "");
}

// As in the one-line form, the language is not passed on.
std::shared_ptr<TextContainer> TextContainer::create(const std::string& text, TextStyles style, float sizeScale,
                                                     bool upperCase, float width, float height,
                                                     TextHAlignment horizontal, TextVAlignment vertical,
                                                     const std::string&) {
    return create(false, text, style, sizeScale, upperCase, width, height, horizontal, vertical, "");
}

bool TextContainer::useOneLinerTextForLongText() {
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    return language == "ko" || language == "ja";
}

// Settles the font in steps in which later ones win: saved language, override, style, and finally
// Korean or Japanese. Labels are created after that, since _createLabels reads the finished
// fields, and the width rules come last because they need existing labels. Failed label creation
// is not reported through the return value.
bool TextContainer::_initWith(bool singleLine, const std::string& text, TextStyles style, float sizeScale,
                              bool upperCase, float width, TextHAlignment horizontal, TextVAlignment vertical,
                              const std::string& languageOverride) {
    if (!init()) return false;
    _singleLine = singleLine;
    _style = style;
    _sizeScale = sizeScale;
    _upperCase = upperCase;
    _horizontalAlignment = horizontal;
    _verticalAlignment = vertical;
    _languageOverride = languageOverride;
    // The two widths mean different things: _maxWidth is a limit to shrink a single line to,
    // _dimensionWidth the width at which lines break.
    if (singleLine)
        _maxWidth = width;
    else
        _dimensionWidth = width;
    _dimensionHeight = 0;

    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    const bool eastAsian = language == "ko" || language == "ja";
    // Turkish keeps the caller's spelling, even when upper case was asked for. Korean and Japanese
    // leave the caller's choice standing, and the remaining languages force upper case outside the
    // Roboto styles.
    if (language == "tr") {
        _upperCase = false;
        _useTTF = true;
    } else if (eastAsian) {
        _useTTF = true;
    } else {
        _useTTF = false;
        if (style != TextStyleRobotoBold && style != TextStyleRobotoRegular) _upperCase = true;
    }
    // An override replaces the language's choice of font kind but not its letter case: with "fr"
    // saved, the override "fr" moves the text from the bitmap font to TTF, still in upper case.
    if (!_languageOverride.empty()) _useTTF = _languageOverride != "en";
    if (style == TextStyleRobotoBold || style == TextStyleRobotoRegular) _upperCase = false;
    _text = _upperCase ? toUpperCase(text) : text;

    // Defaults have to be set before _applyStyle, which replaces them for some styles.
    _bitmapFontName = kBitmapFont;
    _ttfFontName = kTTFFont;
    _applyStyle();
    // Repeated after the style because a style may have picked another font or turned TTF off, as
    // TextStyleBitmap does; these two languages end up with the system font in any style.
    if (eastAsian) {
        _ttfFontName = kSystemFont;
        _useTTF = true;
    }

    if (!_useTTF) {
        _bitmapAnchorY = _anchorYForFont(_bitmapFontName);
    } else {
        // Read after the font name is final, since both a style and the language can select the
        // system font.
        _systemFont = _ttfFontName == kSystemFont;
        _ttfAnchorY = _anchorYForFont(_ttfFontName);
        _appliedScale = _sizeScale;
        _fontSize = roundedFontSize(_sizeScale);
    }
    _createLabels();
    _applyWidthRules();
    return true;
}

// Changes fields only and creates nothing, so it has to run before _createLabels. What a style
// does not set keeps its earlier value.
void TextContainer::_applyStyle() {
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    switch (_style) {
    case TextStyleBitmap:
        _useTTF = false;
        break;
    case TextStyleGreen:
        _bitmapColour = _ttfColour = engine::Color3B(90, 235, 90);
        break;
    case TextStyleGrey:
        _bitmapColour = _ttfColour = engine::Color3B(210, 210, 210);
        break;
    // The shadow takes two forms: TTF labels use the label's own shadow effect, while a one-line
    // bitmap text gets a second black label.
    case TextStyleShadowed:
        _shadow = true;
        _shadowOffset = 2.5f;
        break;
    case TextStyleTitle:
    case TextStyleTitleBlue:
        _bitmapFontName = kBitmapTitleFont;
        if (_style == TextStyleTitle) {
            _ttfColour = engine::Color3B(255, 214, 20);
        } else {
            _bitmapColour = engine::Color3B(214, 214, 240);
            _ttfColour = engine::Color3B(210, 190, 86);
        }
        // A single line slants by 8 in either font kind; wrapped text by 5 in the bitmap font and
        // not at all in TTF.
        _slant = _singleLine ? 8.0f : (_useTTF ? 0.0f : 5.0f);
        _shadow = true;
        _shadowOffset = 2;
        _outline = true;
        _outlineColour = engine::Color3B(236, 209, 83);
        _outlineScale = 1.5f;
        break;
    case TextStyleTitleOrange:
        _bitmapFontName = kBitmapTitleFont;
        _ttfColour = engine::Color3B(255, 200, 0);
        _slant = 8;
        _shadow = true;
        _shadowOffset = 3;
        _outline = true;
        _outlineScale = 0.5f;
        break;
    case TextStyleOutlined:
    case TextStyleOutlinedGrey:
        // The outline is applied in the TTF branch of _createLabels, so these styles switch to TTF
        // whatever the language.
        _useTTF = true;
        _outline = true;
        _outlineColour = _style == TextStyleOutlined ? engine::Color3B::BLACK : engine::Color3B(70, 70, 70);
        _outlineScale = 8;
        break;
    case TextStyleDark:
        _bitmapColour = _ttfColour = engine::Color3B(30, 30, 30);
        break;
    case TextStyleSystem:
        _useTTF = true;
        _ttfFontName = kSystemFont;
        break;
    case TextStyleRobotoBold:
        _useTTF = true;
        _ttfFontName = "fonts/Roboto-Bold.ttf";
        break;
    case TextStyleRobotoRegular:
        _useTTF = true;
        _ttfFontName = "fonts/Roboto-Regular.ttf";
        break;
    case TextStyleHeadline:
    case TextStyleHeadlineAlt:
        // Decides again from the saved language and so replaces the result of a language override.
        // The slant below depends on this choice and must come after it.
        _useTTF = language == "tr" || language == "ko" || language == "ja";
        if (!_useTTF) _bitmapFontName = kBitmapTitleFont;
        _ttfColour = engine::Color3B(255, 200, 0);
        _slant = _useTTF ? 8.0f : 5.0f;
        _shadow = true;
        _shadowOffset = 3;
        _outline = true;
        _outlineScale = 1;
        break;
    default:
        break;
    }
}

// Vertical anchor as a fraction of label height, tuned per font in the centred case. A one-line
// label in kBitmapFont, 50 high, sits (0.5 - 0.38) * 50 = 6 units higher than it would with an
// anchor of 0.5. Top alignment ignores the font, and a font not named here is centred at 0.5.
float TextContainer::_anchorYForFont(const std::string& font) const {
    switch (_verticalAlignment) {
    case TextVAlignment::Top:
        return 1.0f;
    case TextVAlignment::Bottom:
        return font == kTTFFont ? 0.15f : 0.0f;
    default:
        break;
    }
    if (font == "fonts/Roboto-Bold.ttf" || font == "fonts/Roboto-Regular.ttf") return 0.52f;
    if (font == kBitmapFont) return _singleLine ? 0.38f : 0.46f;
    if (font == kBitmapTitleFont) return _singleLine ? 0.40f : 0.48f;
    return 0.5f;
}

void TextContainer::_createLabels() {
    const float x = anchorX(_horizontalAlignment);
    if (_useTTF) {
        // One-line labels get no dimensions, as their width is limited afterwards by scaling.
        // Wrapped ones get a fixed width and a height of 0.
        const engine::Size dimensions = _singleLine ? engine::Size() : engine::Size(_dimensionWidth, 0);
        engine::Label* label = _systemFont
                                   ? engine::Label::createWithSystemFont(_text, _ttfFontName, _fontSize, dimensions,
                                                                         _horizontalAlignment, _verticalAlignment)
                                   : engine::Label::createWithTTF(_text, _ttfFontName, _fontSize, dimensions,
                                                                  _horizontalAlignment, _verticalAlignment);
        _ttfLabel = gn_vantic_allocator<engine::Label>::wrap(label);
        // Without a label the container stays empty; the other methods test the label pointers
        // before using them.
        if (!_ttfLabel) return;
        _ttfLabel->setHorizontalAlignment(_horizontalAlignment);
        _ttfLabel->setAnchorPoint(engine::Vec2(x, _ttfAnchorY));
        _ttfLabel->setColour(_ttfColour);
        _ttfLabel->setOpacity(255);
        _ttfLabel->setString(_text);
        _ttfLabel->setSkewX(_slant);
        // The offset grows with the text: at size scale 0.4 an offset of 2.5 becomes 1 to the
        // right and 1 down.
        if (_shadow)
            _ttfLabel->enableShadow(engine::Color4B::BLACK,
                                    engine::Size(_shadowOffset * _sizeScale, -_shadowOffset * _sizeScale), 1);
        // Rounding up keeps a thin outline from vanishing: 1.5 * 0.5 = 0.75 becomes 1, where a
        // plain cast would give 0.
        if (_outline)
            _ttfLabel->enableOutline(engine::Color4B(_outlineColour, 255),
                                     static_cast<int>(std::ceil(_outlineScale * _sizeScale)));
        addChild(_ttfLabel);
        // Returning here keeps the two font kinds exclusive, so a container never holds both a TTF
        // and a bitmap label.
        return;
    }

    // The label is laid out unscaled and scaled afterwards, so the width is divided by the scale:
    // to fill 300 at scale 0.5, lines break at 600. A scale of 0 skips the division and passes 0,
    // as for a single line.
    const float wrap = !_singleLine && _sizeScale > 0 ? _dimensionWidth / _sizeScale : 0;
    if (_style == TextStyleShadowed && _singleLine) {
        _shadowLabel = gn_vantic_allocator<engine::Label>::wrap(
            engine::Label::createWithBMFont(_bitmapFontName, _text, _horizontalAlignment, 0));
        // The shadow is optional: if it cannot be created, the main label is still made.
        if (_shadowLabel) {
            _shadowLabel->setAnchorPoint(engine::Vec2(x, _bitmapAnchorY));
            _shadowLabel->setPosition(engine::Vec2(2.5f * _sizeScale, -2.5f * _sizeScale));
            _shadowLabel->setScale(_sizeScale);
            _shadowLabel->setColour(engine::Color3B::BLACK);
            _shadowLabel->setSkewX(_slant);
            addChild(_shadowLabel);
        }
    }
    _bitmapLabel = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont(_bitmapFontName, _text, _horizontalAlignment, wrap));
    if (!_bitmapLabel) return;
    _bitmapLabel->setAnchorPoint(engine::Vec2(x, _bitmapAnchorY));
    _bitmapLabel->setColour(_bitmapColour);
    _bitmapLabel->setOpacity(255);
    _bitmapLabel->setScale(_sizeScale);
    _bitmapLabel->setString(_text);
    _bitmapLabel->setSkewX(_slant);
    addChild(_bitmapLabel);
}

// Fits the labels to the stored widths and can be called again at any time after creation. A
// single line is scaled to _maxWidth or, without a limit, set back to its plain size; wrapped
// bitmap text gets a new line width. Wrapped TTF text is left alone, since its width was fixed
// when the label was created.
void TextContainer::_applyWidthRules() {
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    if (_singleLine && _maxWidth > 0) {
        // System fonts are fitted through the font size, which is stored for later calls. Other
        // TTF labels are fitted through the node's scale, starting from 1 because their font size
        // already contains _sizeScale.
        if (_ttfLabel && _systemFont)
            _fontSize = texts->scaleSystemFontLabel(_ttfLabel.get(), _maxWidth, _fontSize);
        else if (_ttfLabel)
            texts->scaleTTFLabel(_ttfLabel.get(), _maxWidth, 1);
        if (_bitmapLabel) {
            texts->scaleBmLabel(_bitmapLabel.get(), _maxWidth, _sizeScale);
            // The shadow copies the fitted scale instead of being measured itself, so both texts
            // stay the same size.
            if (_shadowLabel) _shadowLabel->setScale(_bitmapLabel->scale());
        }
    } else if (_singleLine) {
        if (_ttfLabel && _systemFont) {
            _fontSize = roundedFontSize(_sizeScale);
            _ttfLabel->setSystemFontSize(_fontSize);
        } else if (_ttfLabel) {
            _ttfLabel->setScale(1);
        }
        if (_bitmapLabel) _bitmapLabel->setScale(_sizeScale);
        if (_shadowLabel) _shadowLabel->setScale(_sizeScale);
    } else if (_bitmapLabel) {
        // Uses the same division as at creation, so a changed _sizeScale moves the line breaks to
        // match.
        _bitmapLabel->setMaxLineWidth(_sizeScale > 0 ? _dimensionWidth / _sizeScale : 0);
        // Line breaking may leave the label wider than allowed, so it is also checked against the
        // full width.
        if (_dimensionWidth > 0) texts->scaleBmLabel(_bitmapLabel.get(), _dimensionWidth, _sizeScale);
    }
}

void TextContainer::updateText(const std::string& text) {
    // Follows the letter case settled at creation rather than the caller's original wish.
    _text = _upperCase ? toUpperCase(text) : text;
    if (_ttfLabel) _ttfLabel->setString(_text);
    if (_bitmapLabel) _bitmapLabel->setString(_text);
    if (_shadowLabel) _shadowLabel->setString(_text);
    // The new text has a different width, so the earlier fit no longer holds.
    _applyWidthRules();
}

// Recolours the main label only; a separate shadow label stays black.
void TextContainer::updateColor(const engine::Color3B& colour) {
    if (_ttfLabel) {
        _ttfLabel->setColour(colour);
        _ttfLabel->setString(_text);
    }
    if (_bitmapLabel) {
        _bitmapLabel->setColour(colour);
        _bitmapLabel->setString(_text);
    }
}

void TextContainer::updateOpacity(float opacity) {
    // Clamped first because converting a float outside the range of uint8_t is undefined. The
    // fraction is cut off, so 0.5 gives 127.
    const uint8_t value = static_cast<uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255);
    if (_ttfLabel) _ttfLabel->setOpacity(value);
    if (_bitmapLabel) _bitmapLabel->setOpacity(value);
}

void TextContainer::updateSizeScale(float sizeScale) {
    _sizeScale = sizeScale;
    // Sets the unfitted scale first; the width rules at the end may reduce it again. For wrapped
    // text 300 wide, going from scale 0.5 to 1 moves the line width from 600 to 300.
    if (_bitmapLabel) _bitmapLabel->setScale(sizeScale);
    if (_ttfLabel && !_singleLine) {
        if (_systemFont) {
            _fontSize = roundedFontSize(sizeScale);
            _ttfLabel->setSystemFontSize(_fontSize);
        } else {
            _ttfLabel->setScale(sizeScale);
        }
    }
    _applyWidthRules();
}

// Takes effect for one-line containers, since wrapped ones never read _maxWidth. A value of 0 or
// less removes the limit and brings back the plain size.
void TextContainer::scaleToMaxWidth(float maxWidth) {
    _maxWidth = maxWidth;
    _applyWidthRules();
}

// Width as shown for bitmap text: a label 400 wide at scale 0.5 reports 200. An empty text or a
// missing label gives 1 rather than 0, so a caller can divide by the result.
float TextContainer::contentWidth() const {
    if (_text.empty()) return 1;
    if (_ttfLabel) return _ttfLabel->contentSize().width;
    if (_bitmapLabel) return _bitmapLabel->contentSize().width * _bitmapLabel->scale();
    return 1;
}

float TextContainer::contentHeight() const {
    // Same rule as for the width: an empty text reports 1, whatever height its label has.
    if (_text.empty()) return 1;
    if (_ttfLabel) return _ttfLabel->contentSize().height;
    if (_bitmapLabel) return _bitmapLabel->contentSize().height * _bitmapLabel->scale();
    return 1;
}
