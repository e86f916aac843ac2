/*
 * Breaks UTF-8 text into lines and places them in a box. Text is decoded to code points with their
 * byte offsets, line ranges are chosen in code points, and the offsets then cut each line out of
 * the original bytes. Sizes come next, because alignment needs the widest line and the total
 * height. Line origins are measured with y up.
 */
#include "engine/labels/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Glyphs {
    std::vector<uint32_t> points;
    std::vector<std::size_t> offsets; // byte offset of each code point, then the end
};

// A malformed or truncated sequence yields 0xFFFD for one byte and decoding resumes at the next,
// so the loop advances on every pass. Line texts still contain the original bytes.
Glyphs decode(const std::string& text) {
    Glyphs g;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        uint32_t point = 0xFFFD;
        std::size_t length = 1;
        // The lead byte's high bits give the number of following bytes; -1 marks a stray
        // continuation byte or an invalid lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra == 0) {
            point = c;
        } else if (extra > 0 && i + std::size_t(extra) < n) {
            // The mask keeps the payload bits of the lead byte. For C3 A9, C3 gives 3, and
            // shifting by 6 and adding 0x29 gives 0xE9.
            uint32_t v = c & (0x3F >> extra);
            bool ok = true;
            for (int k = 1; ok && k <= extra; ++k) {
                auto cc = static_cast<unsigned char>(text[i + k]);
                if ((cc & 0xC0) != 0x80) ok = false;
                v = (v << 6) | (cc & 0x3F);
            }
            if (ok) {
                point = v;
                length = std::size_t(extra) + 1;
            }
        }
        g.points.push_back(point);
        g.offsets.push_back(i);
        i += length;
    }
    // The extra entry lets a range that ends at the last code point look up its end.
    g.offsets.push_back(n);
    return g;
}

// Kerning counts only between neighbours inside the range, so a pair split by a line break adds
// nothing.
float widthOf(const Glyphs& g, std::size_t from, std::size_t to, const TextMetrics& m) {
    float w = 0;
    for (std::size_t i = from; i < to; ++i) {
        w += m.advance(g.points[i]);
        if (m.kerning && i + 1 < to) w += m.kerning(g.points[i], g.points[i + 1]);
    }
    return w;
}

} // namespace

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    return decode(text).points;
}

TextLayout layoutText(const std::string& text, const TextMetrics& metrics, float wrapWidth, const Size& box,
                      TextHAlign hAlign, TextVAlign vAlign) {
    Glyphs g = decode(text);
    std::size_t count = g.points.size();
    // Line ranges [from, to) in code points.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t start = 0;
    // Each pass handles one paragraph. Empty text skips the loop and produces no lines.
    while (start <= count && count > 0) {
        std::size_t end = start;
        while (end < count && g.points[end] != '\n')
            ++end;
        // Paragraph [start, end): greedy by words, spaces kept.
        std::size_t lineFrom = start;
        if (wrapWidth > 0) {
            std::size_t at = start;
            while (at < end) {
                std::size_t wordEnd = at;
                while (wordEnd < end && g.points[wordEnd] != ' ')
                    ++wordEnd;
                // The first word on a line has nowhere to move, hence the second test. With
                // advance 10 and width 50, "abc def" measures 70, so "abc" is closed and the next
                // line starts at "def".
                if (widthOf(g, lineFrom, wordEnd, metrics) > wrapWidth && at > lineFrom) {
                    // The word moves to a new line; the space before it goes.
                    std::size_t cut = at > lineFrom && g.points[at - 1] == ' ' ? at - 1 : at;
                    ranges.push_back({lineFrom, cut});
                    lineFrom = at;
                }
                // A word wider than the line breaks between code points.
                while (widthOf(g, lineFrom, wordEnd, metrics) > wrapWidth && wordEnd - lineFrom > 1) {
                    // Starting at one code point guarantees progress even when a single glyph
                    // exceeds the width. With advance 10 and width 30, "abcdefg" gives "abc" and
                    // "def", and "g" stays open for the words after it.
                    std::size_t fit = lineFrom + 1;
                    while (fit < wordEnd && widthOf(g, lineFrom, fit + 1, metrics) <= wrapWidth)
                        ++fit;
                    ranges.push_back({lineFrom, fit});
                    lineFrom = fit;
                }
                at = wordEnd < end ? wordEnd + 1 : end;
            }
        }
        // Closes the paragraph's last line, or the whole paragraph when not wrapping; an empty
        // paragraph becomes an empty line.
        ranges.push_back({lineFrom, end});
        if (end >= count) break;
        start = end + 1;
        if (start == count) {
            ranges.push_back({count, count}); // a final line break opens an empty line
            break;
        }
    }

    TextLayout layout;
    float widest = 0;
    for (const auto& r : ranges) {
        TextLine line;
        line.text = text.substr(g.offsets[r.first], g.offsets[r.second] - g.offsets[r.first]);
        line.width = widthOf(g, r.first, r.second, metrics);
        widest = std::max(widest, line.width);
        layout.lines.push_back(std::move(line));
    }
    float textHeight = metrics.lineHeight * float(layout.lines.size());
    layout.size.width = box.width > 0 ? box.width : widest;
    layout.size.height = box.height > 0 ? box.height : textHeight;

    float top = layout.size.height;
    // Spare height goes above the text. Two lines of 24 in a box of 100 leave 52; centring puts
    // the top at 74 and the origins at 50 and 26. Text taller than the box makes the spare
    // negative, raising the top above it.
    if (box.height > 0) {
        float spare = layout.size.height - textHeight;
        if (vAlign == TextVAlign::Center) top -= spare / 2;
        if (vAlign == TextVAlign::Bottom) top -= spare;
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        // A line of 60 in a width of 100 starts at 20 centred or 40 right-aligned; a line wider
        // than the box gets a negative x.
        float x = 0;
        if (hAlign == TextHAlign::Center) x = (layout.size.width - line.width) / 2;
        if (hAlign == TextHAlign::Right) x = layout.size.width - line.width;
        line.origin = Vec2(x, top - metrics.lineHeight * float(i + 1));
    }
    return layout;
}

} // namespace engine
