/*
 * Holds a label's text, font choice and box, and keeps its measured lines and content size in step
 * with them. Setters for the font or size store the value, choose metrics again and then lay out;
 * setters for text, alignment or widths only lay out. Metrics must be chosen before layout, which
 * reads them. Colours, shadow and outline change no measurement, so they trigger neither step.
 */
#include "engine/labels/Label.h"

#include "engine/director/Director.h"
#include "engine/labels/BitmapFont.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {
namespace {

// The label is autoreleased only after its init succeeds; a failed one is deleted here and the
// caller gets null.
template <typename Init> Label* make(Init init) {
    auto* label = new Label();
    if (!init(label)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// NaN, infinity, zero and negative sizes become 12, the same as the field's default.
float validSize(float size) {
    return std::isfinite(size) && size > 0 ? size : 12;
}

} // namespace

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlign alignment,
                               float maxLineWidth) {
    return make([&](Label* l) { return l->initWithBMFont(fntFile, text, alignment, maxLineWidth); });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    return make([&](Label* l) { return l->initWithTTF(text, fontFile, fontSize, dimensions, hAlign, vAlign); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    return make([&](Label* l) { return l->initWithSystemFont(text, fontName, fontSize, dimensions, hAlign, vAlign); });
}

// Measures at once, so the initWith methods must fill in the text, font and box before calling it.
bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    chooseMetrics();
    relayout();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlign alignment,
                           float maxLineWidth) {
    _kind = Kind::Bitmap;
    _font = fntFile;
    _text = text;
    _hAlign = alignment;
    // The comparison is false for NaN as well, which therefore means no wrapping.
    _maxLineWidth = maxLineWidth > 0 ? maxLineWidth : 0;
    return init();
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlign hAlign, TextVAlign vAlign) {
    _kind = Kind::TrueType;
    _font = fontFile;
    _text = text;
    _fontSize = validSize(fontSize);
    _dimensions = dimensions;
    _hAlign = hAlign;
    _vAlign = vAlign;
    return init();
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    // The layout inside this call still runs as TrueType. That gives the right numbers because
    // chooseMetrics treats both non-bitmap kinds alike; separate system metrics would need the
    // kind set before init.
    bool ok = initWithTTF(text, fontName, fontSize, dimensions, hAlign, vAlign);
    _kind = Kind::System;
    return ok;
}

void Label::chooseMetrics() {
    // Cleared first so that a label switched away from a bitmap font no longer reports the old
    // one.
    _bitmap = nullptr;
    if (_kind == Kind::Bitmap) {
        _bitmap = _font.empty() ? nullptr : BitmapFontCache::shared().font(_font);
        if (_bitmap) {
            // The file's numbers are pixels of the loaded resolution.
            float scale = Director::shared().contentScaleFactor();
            // Written as a negation so that NaN is caught along with zero and negatives before the
            // divisions below. At scale 2, a file advance of 30 becomes 15.
            if (!(scale > 0)) scale = 1;
            const BitmapFont* font = _bitmap;
            // Captures the font pointer and the scale by value. The cache must therefore keep the
            // font while this label measures with it, and a later change of scale shows only after
            // metrics are chosen again. A glyph absent from the file takes no width.
            _metrics.advance = [font, scale](uint32_t c) {
                auto it = font->advances.find(c);
                return it == font->advances.end() ? 0.f : it->second / scale;
            };
            _metrics.kerning = [font, scale](uint32_t a, uint32_t b) {
                auto it = font->kerning.find({a, b});
                return it == font->kerning.end() ? 0.f : it->second / scale;
            };
            _metrics.lineHeight = font->lineHeight / scale;
            return;
        }
        _metrics.advance = [](uint32_t) { return kBitmapAdvance; };
        // An empty kerning function makes the layout skip pair adjustments.
        _metrics.kerning = nullptr;
        _metrics.lineHeight = kBitmapLineHeight;
        return;
    }
    // The size is copied into the function, so changing the field alone would leave old advances
    // in use. Size 20 gives an advance of 10 and a line height of 24.
    float size = _fontSize;
    _metrics.advance = [size](uint32_t) { return kAdvanceRatio * size; };
    _metrics.kerning = nullptr;
    _metrics.lineHeight = kLineHeightRatio * size;
}

void Label::relayout() {
    // A fixed width takes precedence over the maximum line width; if neither is positive, lines
    // break only at newlines.
    float wrap = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    _layout = layoutText(_text, _metrics, wrap, _dimensions, _hAlign, _vAlign);
    Node::setContentSize(_layout.size);
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setBMFontFile(const std::string& fntFile) {
    _kind = Kind::Bitmap;
    _font = fntFile;
    chooseMetrics();
    relayout();
}

void Label::setTTFFont(const std::string& fontFile) {
    _kind = Kind::TrueType;
    _font = fontFile;
    chooseMetrics();
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    _kind = Kind::System;
    _font = fontName;
    chooseMetrics();
    relayout();
}

void Label::setFontSize(float size) {
    // A bitmap label stores the size too, but its metrics do not depend on it.
    _fontSize = validSize(size);
    chooseMetrics();
    relayout();
}

void Label::setHorizontalAlignment(TextHAlign alignment) {
    _hAlign = alignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlign alignment) {
    _vAlign = alignment;
    relayout();
}

void Label::setAlignment(TextHAlign h, TextVAlign v) {
    _hAlign = h;
    _vAlign = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width > 0 ? width : 0, height > 0 ? height : 0);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = width > 0 ? width : 0;
    relayout();
}

void Label::enableShadow(const Color4B& colour, const Size& offset, int blur) {
    _shadow = true;
    _shadowColour = colour;
    _shadowOffset = offset;
    _shadowBlur = blur;
}

void Label::enableOutline(const Color4B& colour, int size) {
    // A size of 0 or less switches the outline off, since hasOutline looks only at the size.
    _outlineColour = colour;
    _outlineSize = size > 0 ? size : 0;
}

void Label::disableEffects() {
    _shadow = false;
    _outlineSize = 0;
}

void Label::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    renderer.addQuad(this, RenderCommand::Look::Label, transform);
}

} // namespace engine
