/*
 * Rasterises shapes and text into the three-byte pixels of an Image. Strokes become quads for
 * fillPolygon, and polygons, rectangles, glyph pixels and single pixels all end in span, which
 * clips one row and blends it. Each fill turns its Paint into an Ink once, before its loops. The
 * clip rectangle is shared by all drawing calls and stays inside the image, so span can address
 * rows without further checks.
 */
#include "engine/debugdraw/Canvas.h"

#include "engine/debugdraw/Glyphs.h"
#include "engine/labels/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Written as !(v > 0) so that NaN gives 0 as negatives do and does not reach lround. 0.5 becomes
// 128.
uint8_t toByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255));
}

// Adding 127 before dividing by 255 rounds to nearest. Source 200 over 100 at alpha 128 is (25600
// + 12700 + 127) / 255 = 150. Opaque ignores dst, so at alpha 0 it writes black; Darken with full
// white at alpha 255 gives 0.
uint8_t mix(uint8_t dst, uint8_t src, PaintMode mode, unsigned alpha) {
    unsigned s = src, d = dst;
    switch (mode) {
    case PaintMode::Over: return uint8_t((s * alpha + d * (255 - alpha) + 127) / 255);
    case PaintMode::Opaque: return uint8_t((s * alpha + 127) / 255);
    case PaintMode::Add: return uint8_t(std::min(255u, d + (s * alpha + 127) / 255));
    case PaintMode::Darken: return uint8_t((d * (255 - (s * alpha + 127) / 255) + 127) / 255);
    }
    return dst;
}

} // namespace

PaintMode paintModeFor(const BlendFunc& blend) {
    if (blend.src == gl::ONE && blend.dst == gl::ZERO) return PaintMode::Opaque;
    if (blend.dst == gl::ONE) return PaintMode::Add;
    if (blend.src == gl::ZERO) return PaintMode::Darken;
    return PaintMode::Over;
}

Canvas::Canvas(Image& image) : _image(image) {
    setClip(false);
}

// Starts again from the whole image, which drops any earlier narrowClip. A negative box size
// counts as zero and leaves nothing to draw.
void Canvas::setClip(bool enabled, const ScissorBox& box) {
    _clipX0 = 0;
    _clipY0 = 0;
    _clipX1 = _image.width();
    _clipY1 = _image.height();
    if (enabled) narrowClip(box.x, box.y, box.x + std::max(0, box.width), box.y + std::max(0, box.height));
}

// Can shrink the clip but not widen it. Rectangles that do not meet leave x0 >= x1 or y0 >= y1,
// which the drawing calls treat as empty.
void Canvas::narrowClip(int x0, int y0, int x1, int y1) {
    _clipX0 = std::max(_clipX0, x0);
    _clipY0 = std::max(_clipY0, y0);
    _clipX1 = std::min(_clipX1, x1);
    _clipY1 = std::min(_clipY1, y1);
}

// A paint in bytes, worked out once for every pixel it covers.
struct Canvas::Ink {
    uint8_t r, g, b;
    unsigned alpha;
    PaintMode mode;
    // Nothing to draw: a transparent paint that is not an opaque copy.
    bool none() const { return alpha == 0 && mode != PaintMode::Opaque; }
};

Canvas::Ink Canvas::inkOf(const Paint& paint) {
    return Ink{toByte(paint.colour.r), toByte(paint.colour.g), toByte(paint.colour.b), toByte(paint.colour.a),
               paint.mode};
}

void Canvas::span(int y, int x0, int x1, const Ink& ink) {
    x0 = std::max(x0, _clipX0);
    x1 = std::min(x1, _clipX1);
    if (y < _clipY0 || y >= _clipY1 || x0 >= x1 || ink.none()) return;
    uint8_t* p = _image.row(y) + std::size_t(x0) * 3;
    uint8_t* end = p + std::size_t(x1 - x0) * 3;
    // At alpha 255 both modes reduce to a plain copy, since (s * 255 + 127) / 255 is s, so the
    // blend is skipped.
    if (ink.alpha == 255 && (ink.mode == PaintMode::Over || ink.mode == PaintMode::Opaque)) {
        for (; p < end; p += 3)
            p[0] = ink.r, p[1] = ink.g, p[2] = ink.b;
        return;
    }
    for (; p < end; p += 3) {
        p[0] = mix(p[0], ink.r, ink.mode, ink.alpha);
        p[1] = mix(p[1], ink.g, ink.mode, ink.alpha);
        p[2] = mix(p[2], ink.b, ink.mode, ink.alpha);
    }
}

void Canvas::blendPixel(int x, int y, const Paint& paint) {
    span(y, x, x + 1, inkOf(paint));
}

void Canvas::fillRect(int x, int y, int width, int height, const Paint& paint) {
    const Ink ink = inkOf(paint);
    for (int py = std::max(y, _clipY0); py < std::min(y + height, _clipY1); ++py)
        span(py, x, x + width, ink);
}

void Canvas::fillPolygon(const Vec2* points, std::size_t count, const Paint& paint) {
    const Ink ink = inkOf(paint);
    if (count < 3 || _clipX0 >= _clipX1 || _clipY0 >= _clipY1 || ink.none()) return;
    float minY = points[0].y, maxY = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (!std::isfinite(minY) || !std::isfinite(maxY)) return;
    // Rows whose centre lies in [minY, maxY).
    int y0 = std::max(_clipY0, int(std::ceil(minY - 0.5f)));
    // With minY 2 and maxY 5 the rows are 2, 3 and 4, whose centres are 2.5 to 4.5.
    int y1 = std::min(_clipY1, int(std::ceil(maxY - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        float centre = float(y) + 0.5f;
        _crossings.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2& a = points[i];
            const Vec2& b = points[(i + 1) % count];
            // Each edge is half-open in y, so a vertex exactly on the centre line is counted once
            // where the outline passes through and twice or not at all at a peak. That keeps the
            // crossings paired. Horizontal edges fail both tests, so the division below is never
            // by zero.
            if ((a.y <= centre && centre < b.y) || (b.y <= centre && centre < a.y)) {
                _crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(_crossings.begin(), _crossings.end());
        for (std::size_t i = 0; i + 1 < _crossings.size(); i += 2)
            span(y, int(std::ceil(_crossings[i] - 0.5f)), int(std::ceil(_crossings[i + 1] - 0.5f)), ink);
    }
}

// Both ends reach half the width past the points, which fills the corners where outline edges
// meet. A segment of no length becomes a square.
void Canvas::strokeSegment(const Vec2& from, const Vec2& to, float width, const Paint& paint) {
    float half = std::max(1.f, width) / 2;
    Vec2 along = to - from;
    float length = along.length();
    Vec2 d = length > 0 ? along / length * half : Vec2(half, 0);
    Vec2 n(-d.y, d.x);
    Vec2 a = from - d, b = to + d;
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    fillPolygon(quad, 4, paint);
}

void Canvas::dottedSegment(const Vec2& from, const Vec2& to, const Paint& paint) {
    Vec2 along = to - from;
    float length = along.length();
    if (!(length > 0)) return;
    Vec2 unit = along / length;
    for (float at = 0; at < length; at += 6) {
        float end = std::min(length, at + 3);
        // strokeSegment adds half a pixel at each end, so stopping at end - 0.5 makes the dash
        // finish at end.
        strokeSegment(from + unit * at, from + unit * (end - 0.5f), 1, paint);
    }
}

void Canvas::strokePolygon(const Vec2* points, std::size_t count, float width, const Paint& paint, bool dotted) {
    if (count < 2) return;
    // Two points make one edge; going round would draw it twice.
    std::size_t edges = count == 2 ? 1 : count;
    for (std::size_t i = 0; i < edges; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % count];
        if (dotted) {
            dottedSegment(a, b, paint);
        } else {
            strokeSegment(a, b, width, paint);
        }
    }
}

void Canvas::drawText(int x, int y, const std::string& text, const Paint& paint) {
    const Ink ink = inkOf(paint);
    int cellX = x;
    for (uint32_t code : decodeUtf8(text)) {
        const uint8_t* rows = Glyphs::rows(code);
        for (int row = 0; row < Glyphs::kHeight; ++row) {
            // Row 0 is the top; the cell's bottom row is spacing.
            int py = y + Glyphs::kCellHeight - 1 - row;
            for (int column = 0; column < Glyphs::kWidth; ++column) {
                // Bit 0x10 is the leftmost column.
                if (rows[row] & (0x10 >> column)) span(py, cellX + column, cellX + column + 1, ink);
            }
        }
        cellX += Glyphs::kCellWidth;
    }
}

std::size_t glyphCount(const std::string& text) {
    return decodeUtf8(text).size();
}

// Text that fits is returned unchanged. For 10 cells the cut text has 3 code points from the
// front, the ellipsis and 6 from the end; for 1 cell it is just the ellipsis. The zero check must
// come before cells - 1, which would wrap round.
std::string fitText(const std::string& text, std::size_t cells) {
    std::vector<uint32_t> codes = decodeUtf8(text);
    if (codes.size() <= cells) return text;
    std::string out;
    if (cells == 0) return out;
    // A third from the front, the rest from the end: names tell themselves apart by their ends.
    const std::size_t head = (cells - 1) / 3, tail = cells - 1 - head;
    const auto put = [&out](uint32_t code) { out += code < 0x80 ? char(code) : '?'; };
    for (std::size_t i = 0; i < head; ++i)
        put(codes[i]);
    out += char(Glyphs::kEllipsis);
    for (std::size_t i = codes.size() - tail; i < codes.size(); ++i)
        put(codes[i]);
    return out;
}

} // namespace engine
