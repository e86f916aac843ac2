#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// How wide glyphs are: advance of one code point, kerning between two, and the line height. Points.
struct TextMetrics {
    std::function<float(uint32_t)> advance;
    std::function<float(uint32_t, uint32_t)> kerning; // may be empty
    float lineHeight = 0;
};

struct TextLine {
    std::string text;
    float width = 0;
    Vec2 origin; // lower-left corner of the line in the label's space (y up)
};

struct TextLayout {
    std::vector<TextLine> lines;
    Size size; // the content size
};

// Code points of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);
// Appends the code point as UTF-8.
void appendUtf8(std::string& out, uint32_t code);

// Lays text out: lines break at "\n" and, when wrapWidth > 0, before a word that would pass it (a word longer
// than the width breaks between code points). Width is box.width when it is > 0, else the widest line; height is
// box.height when > 0, else the lines' height. Lines align in that box.
TextLayout layoutText(const std::string& text, const TextMetrics& metrics, float wrapWidth, const Size& box,
                      TextHAlign hAlign, TextVAlign vAlign);

} // namespace engine
