#pragma once

#include "engine/base/Types.h"
#include "engine/debugdraw/Image.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

// How a paint meets what is already there: alpha over it, an opaque copy, added light, or darkened.
enum class PaintMode : uint8_t { Over, Opaque, Add, Darken };

// The paint mode that approximates a blend function.
PaintMode paintModeFor(const BlendFunc& blend);

struct Paint {
    Color4F colour; // straight alpha
    PaintMode mode = PaintMode::Over;
};

// Draws into a picture in its pixels (y up). A pixel is covered when its centre lies inside a shape (left and
// bottom edges inside, right and top outside), so shapes that share an edge neither overlap nor leave a gap.
class Canvas {
public:
    explicit Canvas(Image& image);
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }

    // Restricts drawing to a scissor box (frame pixels, which are the picture's); off draws everywhere.
    void setClip(bool enabled, const ScissorBox& box = {});
    // The pixel rectangle drawing is restricted to (x0, y0 inclusive, x1, y1 exclusive).
    int clipX0() const { return _clipX0; }
    int clipY0() const { return _clipY0; }
    int clipX1() const { return _clipX1; }
    int clipY1() const { return _clipY1; }
    // Also restricts drawing to a pixel rectangle (x0, y0 inclusive, x1, y1 exclusive) until the next setClip.
    void narrowClip(int x0, int y0, int x1, int y1);

    // A filled polygon, even-odd rule; any winding.
    void fillPolygon(const Vec2* points, std::size_t count, const Paint& paint);
    // Whole pixels: `width` x `height` from (x, y).
    void fillRect(int x, int y, int width, int height, const Paint& paint);
    // A segment `width` pixels wide (at least one), with square ends.
    void strokeSegment(const Vec2& from, const Vec2& to, float width, const Paint& paint);
    // One pixel wide, three on and three off.
    void dottedSegment(const Vec2& from, const Vec2& to, const Paint& paint);
    // Outline of a closed polygon.
    void strokePolygon(const Vec2* points, std::size_t count, float width, const Paint& paint, bool dotted = false);
    // Text of the built-in glyphs, one picture pixel per glyph pixel, its first cell's lower-left at (x, y).
    void drawText(int x, int y, const std::string& text, const Paint& paint);
    void blendPixel(int x, int y, const Paint& paint);

private:
    struct Ink;
    static Ink inkOf(const Paint& paint);
    // Pixels x0 to x1 (exclusive) of row y, clipped.
    void span(int y, int x0, int x1, const Ink& ink);

    Image& _image;
    int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
    std::vector<float> _crossings; // per scanline, reused
};

// Text widths in glyph cells: how many code points, with anything outside ASCII counted as one.
std::size_t glyphCount(const std::string& text);
// The text cut to `cells` glyph cells: its start and its end about an ellipsis when cut.
std::string fitText(const std::string& text, std::size_t cells);

} // namespace engine
