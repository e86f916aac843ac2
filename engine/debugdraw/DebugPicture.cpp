/*
 * Draws a node tree as a schematic picture, with sprites as coloured boxes bearing their frame
 * names and labels as built-in glyphs. writePicture calls renderPicture, which visits the tree
 * into a Renderer of its own, runs execute, works out the matrix from world to picture pixels and
 * collects the touch areas. paintQueue then hands the queue to a Painter, which replays it in
 * order and puts the touch areas on top. The Painter's methods share one Canvas, whose clip is set
 * anew for each command, debug primitive and touch area, and one scratch list of points.
 */
#include "engine/debugdraw/DebugPicture.h"

#include "engine/base/Log.h"
#include "engine/debugdraw/Canvas.h"
#include "engine/debugdraw/Glyphs.h"
#include "engine/debugdraw/PngFile.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/ShaderState.h"
#include "engine/nodes/ShapeNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kCircleSegments = 32;
// Notch on a sprite's +x edge, pixels; only on sprites at least twice as large.
constexpr float kNotchLength = 6, kNotchHalfWidth = 4;
const Color4F kMissingRed(1, 0.1f, 0.1f, 1);
const Color4F kTouchCyan(0.3f, 1, 1, 1);
constexpr float kTouchFillAlpha = 0.12f;
// Side of the missing-art mark, pixels.
constexpr float kMissingMarkSide = 8;
// Frames named "empty..." hold other nodes and show nothing: their dotted outline at this share of their opacity.
constexpr float kHolderAlpha = 0.5f;
// A name goes along the top of bounds at least this high (pixels), this far in from their left.
constexpr float kNameAtTopHeight = 32, kNameIndent = 9;
// Placeholders more than kOversized times the picture's width or height are painted at kFaintAlpha of their opacity.
constexpr float kOversized = 2, kFaintAlpha = 0.15f;

Vec2 apply(const Mat4& m, float x, float y) {
    return m.transformPoint(Vec2(x, y));
}

// Elements 12 and 13 are the translation, so the shift is made in the matrix's target space, after
// its rotation and scale. For a matrix that ends in the picture, dx and dy are picture pixels.
Mat4 shifted(const Mat4& m, float dx, float dy) {
    Mat4 r = m;
    r.m[12] += dx;
    r.m[13] += dy;
    return r;
}

// Pixels per local unit (the mean of the two axes' scales).
float pixelScale(const Mat4& m) {
    // The square root of the determinant is the geometric mean: scales of 2 and 8 give 4. The
    // absolute value keeps mirrored matrices from yielding NaN.
    return std::sqrt(std::fabs(m.m[0] * m.m[5] - m.m[1] * m.m[4]));
}

// A hue from the frame name (FNV-1a), so one frame always has one colour.
Color4F colourOfName(const std::string& name) {
    uint32_t hash = 2166136261u;
    // Read as unsigned char so that bytes of 128 and above hash alike whether or not plain char is
    // signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // HSV to RGB with fixed saturation and value, so each channel lies between about 0.38 and
    // 0.85. A hash remainder of 90 gives h = 1.5, c = 0.4675, x = 0.234 and m = 0.3825, which is
    // the green (0.62, 0.85, 0.38).
    float h = float(hash % 360) / 60, s = 0.55f, v = 0.85f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return Color4F(r + m, g + m, b + m, 1);
}

// The name as shown: without its file type.
std::string shownName(const std::string& name) {
    const std::size_t n = name.size();
    // The length test keeps a name that is nothing but the ending. The comparison is
    // case-sensitive.
    if (n > 4 && (name.compare(n - 4, 4, ".png") == 0 || name.compare(n - 4, 4, ".jpg") == 0))
        return name.substr(0, n - 4);
    return name;
}

// Colour x displayed colour, alpha x displayed opacity.
Color4F displayed(const Color4F& colour, const Node& node) {
    const Color3B& tint = node.displayedColour();
    return Color4F(colour.r * tint.r / 255, colour.g * tint.g / 255, colour.b * tint.b / 255,
                   colour.a * node.displayedOpacity() / 255);
}

Color4F lighter(const Color4F& c) {
    return Color4F(0.5f + c.r / 2, 0.5f + c.g / 2, 0.5f + c.b / 2, c.a);
}

Color4F withAlpha(const Color4F& c, float a) {
    return Color4F(c.r, c.g, c.b, a);
}

// Replays a render queue onto a Canvas. Node transforms are multiplied by _toPicture first, so the
// paint methods below take a matrix that goes straight from local units to picture pixels.
class Painter {
public:
    Painter(Image& image, const Mat4& toPicture) : _canvas(image), _toPicture(toPicture) {}

    // Merges two lists: each debug primitive is drawn right after the command whose index it
    // carries, so later commands can cover it. The primitives must be in ascending order of that
    // index, because next moves on only when the one it points at matches.
    void paint(const Renderer& renderer) {
        const std::vector<RenderCommand>& commands = renderer.commands();
        const std::vector<DebugPrimitive>& primitives = renderer.debugPrimitives();
        std::size_t next = 0;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const RenderCommand& command = commands[i];
            if (command.kind == RenderCommand::Kind::Quad && command.node) {
                _canvas.setClip(command.scissorTest, command.scissor);
                paintQuad(command);
            }
            // Runs also for commands that were not painted above; skipping it there would leave
            // next stuck on their primitives.
            for (; next < primitives.size() && primitives[next].command == i; ++next) {
                _canvas.setClip(primitives[next].scissorTest, primitives[next].scissor);
                paintPrimitive(primitives[next], renderer.debugPoints());
            }
        }
    }

    // Translucent and dashed in one colour nothing else uses, so they read as areas over what the buttons show.
    void paintTouchAreas(const std::vector<TouchArea>& areas) {
        for (const TouchArea& area : areas) {
            // The narrowClip for the previous area's name is still in force here and would cut
            // this area.
            _canvas.setClip(false);
            const Rect& r = area.rect;
            const Vec2 corners[4] = {apply(_toPicture, r.minX(), r.minY()), apply(_toPicture, r.maxX(), r.minY()),
                                     apply(_toPicture, r.maxX(), r.maxY()), apply(_toPicture, r.minX(), r.maxY())};
            _canvas.fillPolygon(corners, 4, {withAlpha(kTouchCyan, kTouchFillAlpha), PaintMode::Over});
            _canvas.strokePolygon(corners, 4, 1, {kTouchCyan, PaintMode::Over}, true);
            // Opposite corners give the bounds as long as _toPicture does not rotate, which holds
            // for the scale and offset renderPicture builds. Taking min and max also copes with a
            // mirrored axis.
            float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
            float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
            // Rounded inwards, so the name stays on whole pixels within the area.
            _canvas.narrowClip(int(std::ceil(x0)), int(std::ceil(y0)), int(std::floor(x1)), int(std::floor(y1)));
            // Along the bottom of the part in the picture, where the names of sprites (along their tops) do not go.
            x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
            _canvas.drawText(int(std::lround(x0 + kNameIndent)), int(std::lround(y0 + 3)), "touch " + area.name,
                             {kTouchCyan, PaintMode::Over});
        }
    }

private:
    // The static_casts rest on command.look alone. A command queued with a look that belongs to
    // another class would have its node read as the wrong type, so a new look needs its own case
    // with the matching cast.
    void paintQuad(const RenderCommand& command) {
        Mat4 m = _toPicture * command.transform;
        const Node& node = *command.node;
        PaintMode mode = paintModeFor(command.blend);
        // The look says which class queued the command.
        switch (command.look) {
        case RenderCommand::Look::Sprite: paintSprite(static_cast<const Sprite&>(node), m, mode); break;
        case RenderCommand::Look::Label: paintLabel(static_cast<const Label&>(node), m); break;
        case RenderCommand::Look::Colour:
            // White times the node's displayed colour is that colour itself. This look is painted
            // with Over whatever the command's blend is.
            fillBox(node.contentSize(), m, {displayed(Color4F(1, 1, 1, 1), node), PaintMode::Over});
            break;
        case RenderCommand::Look::Background: {
            const auto& view = static_cast<const ScrollView&>(node);
            Color4F colour(view.backgroundColour());
            // Just the opacity is applied here; the node's displayed colour does not tint the
            // background.
            fillBox(node.contentSize(), m, {withAlpha(colour, colour.a * node.displayedOpacity() / 255), mode});
            break;
        }
        case RenderCommand::Look::Shape: paintShape(static_cast<const ShapeNode&>(node), m, mode); break;
        case RenderCommand::Look::Progress: paintProgress(static_cast<const ProgressFill&>(node), m, mode); break;
        case RenderCommand::Look::None: break;
        }
    }

    // Corner order is local bottom-left, bottom-right, top-right, top-left. The notch and the
    // missing-art mark pick their edges by these indices, so the order must not change.
    void box(const Size& size, const Mat4& m, Vec2 (&corners)[4]) {
        corners[0] = apply(m, 0, 0);
        corners[1] = apply(m, size.width, 0);
        corners[2] = apply(m, size.width, size.height);
        corners[3] = apply(m, 0, size.height);
    }

    void fillBox(const Size& size, const Mat4& m, const Paint& paint) {
        Vec2 corners[4];
        box(size, m, corners);
        _canvas.fillPolygon(corners, 4, paint);
    }

    void paintSprite(const Sprite& sprite, const Mat4& m, PaintMode mode) {
        const Size& size = sprite.contentSize();
        Vec2 corners[4];
        box(size, m, corners);
        std::string name = sprite.frameName();
        Color4F base = colourOfName(name);
        // The uniform shifts the base colour by a share of itself: -0.5 turns 0.8 into 0.4, while
        // 1 would give 1.6 and is capped at 1. Its fourth component is not used.
        if (const ShaderState* shader = sprite.shaderState(); shader && shader->hasUniform("tintColor")) {
            Vec4 t = shader->uniform("tintColor");
            base = Color4F(std::min(1.f, base.r * (1 + t.x)), std::min(1.f, base.g * (1 + t.y)),
                           std::min(1.f, base.b * (1 + t.z)), 1);
        }
        Color4F colour = displayed(base, sprite);
        Paint outline{lighter(colour), PaintMode::Over};
        // Tests the raw frame name, case-sensitively. A name shorter than five characters simply
        // does not match.
        if (name.compare(0, 5, "empty") == 0) {
            // Invisible holders: dimmer than anything drawn, so they read as structure.
            _canvas.strokePolygon(corners, 4, 1, {withAlpha(outline.colour, outline.colour.a * kHolderAlpha)}, true);
            return;
        }
        // Missing art is painted as art would be, so what covers it covers it; only its corner mark tells. A
        // placeholder that reaches far beyond the picture was sized for art of another size (a slice or a bar
        // scaled by the art's own width): it is painted faint, so that it hides nothing the art would not. One
        // whose art's size was described is as large as the art.
        Size described;
        // Just the yes or no of describedSize matters; the size it fills in is not read. The
        // lookup is made for placeholders alone.
        const bool faint = sprite.isPlaceholder() && !TextureCache::shared().describedSize(name, described) &&
                           oversized(corners);
        // The fill alone uses the sprite's own blend mode. Outline, notch, mark and name are
        // painted with Over, so they stay legible on a sprite that adds or darkens.
        _canvas.fillPolygon(corners, 4, {withAlpha(colour, faint ? colour.a * kFaintAlpha : colour.a), mode});
        _canvas.strokePolygon(corners, 4, 1, outline);
        paintNotch(corners, sprite.isFlippedX(), outline);
        if (sprite.isPlaceholder()) paintMissingMark(corners, colour.a);
        // Bright fills get black text and dark ones white. The green (0.62, 0.85, 0.38) has
        // luminance 0.73 and takes black; tinted to half it has 0.36 and takes white. A faint fill
        // hardly shows, so its name uses the outline colour instead.
        float luminance = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
        Color4F text = faint ? outline.colour : luminance > 0.5f ? Color4F(0, 0, 0, colour.a) : Color4F(1, 1, 1, colour.a);
        paintName(shownName(name), corners, text);
    }

    // Compares the axis-aligned bounds, so a turned sprite counts with the box around it. In a
    // picture 800 pixels wide, bounds must be wider than 1600 to qualify by width; either axis is
    // enough.
    bool oversized(const Vec2 (&corners)[4]) const {
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return x1 - x0 > kOversized * float(_canvas.width()) || y1 - y0 > kOversized * float(_canvas.height());
    }

    // A small red triangle in the local top-left corner: the frame stands in for art that did not load.
    void paintMissingMark(const Vec2 (&corners)[4], float alpha) {
        Vec2 down = corners[0] - corners[3], right = corners[2] - corners[3];
        // At most a third of the shorter edge: a 15-pixel edge gives a side of 5, and from 24
        // pixels up the side stays at 8. Edges under 6 pixels get no mark.
        float side = std::min(kMissingMarkSide, std::min(down.length(), right.length()) / 3);
        if (side < 2) return;
        const Vec2 triangle[3] = {corners[3], corners[3] + down.normalized() * side,
                                  corners[3] + right.normalized() * side};
        _canvas.fillPolygon(triangle, 3, {withAlpha(kMissingRed, alpha), PaintMode::Over});
    }

    // A small triangle inside the edge that faces local +x (-x when mirrored).
    void paintNotch(const Vec2 (&corners)[4], bool flipped, const Paint& paint) {
        Vec2 edgeFrom = flipped ? corners[3] : corners[1], edgeTo = flipped ? corners[0] : corners[2];
        Vec2 across = flipped ? corners[0] - corners[1] : corners[1] - corners[0];
        Vec2 along = edgeTo - edgeFrom;
        if (across.length() < 2 * kNotchLength || along.length() < 4 * kNotchHalfWidth) return;
        Vec2 tip = (edgeFrom + edgeTo) / 2;
        Vec2 in = -across.normalized() * kNotchLength, side = along.normalized() * kNotchHalfWidth;
        const Vec2 triangle[3] = {tip, tip + in + side, tip + in - side};
        _canvas.fillPolygon(triangle, 3, paint);
    }

    // The name in the visible part of the sprite's bounds, cut to fit: along the top, past the missing-art mark,
    // so that a label centred on the sprite stays clear of it; centred when turned or too low for that.
    void paintName(const std::string& name, const Vec2 (&corners)[4], const Color4F& colour) {
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // True for unturned boxes and for quarter turns, mirrored or not. The comparisons are
        // exact, so the slightest rotation counts as turned.
        const bool upright = (corners[0].x == corners[3].x && corners[0].y == corners[1].y) ||
                             (corners[0].y == corners[3].y && corners[0].x == corners[1].x);
        if (upright) {
            // Limiting the bounds to the clip keeps the name in view when part of the sprite is
            // scrolled or cut off. A turned sprite keeps its full bounds, and its name is centred
            // in them.
            x0 = std::max(x0, float(_canvas.clipX0())), x1 = std::min(x1, float(_canvas.clipX1()));
            y0 = std::max(y0, float(_canvas.clipY0())), y1 = std::min(y1, float(_canvas.clipY1()));
        }
        const bool top = upright && y1 - y0 >= kNameAtTopHeight;
        const float indent = top ? kNameIndent : 1;
        int width = int(x1 - x0 - indent) - 1;
        // Bounds that lie wholly outside the clip come out with a negative width or height and
        // also stop here, before width is converted to an unsigned cell count.
        if (name.empty() || width < Glyphs::kCellWidth || y1 - y0 < Glyphs::kCellHeight + 2) return;
        std::string shown = fitText(name, std::size_t(width / Glyphs::kCellWidth));
        // The last cell's spacing column is left out, so that centring goes by the visible glyphs.
        int textWidth = int(glyphCount(shown)) * Glyphs::kCellWidth - 1;
        int x = top ? int(std::lround(x0 + indent)) : int(std::lround((x0 + x1 - float(textWidth)) / 2));
        int y = top ? int(std::lround(y1 - 2 - float(Glyphs::kCellHeight)))
                    : int(std::lround((y0 + y1 - float(Glyphs::kCellHeight)) / 2));
        // This clip outlasts the call. It does no harm because paint calls setClip before each
        // command and each primitive; anything drawn after paintName within one command would be
        // cut by it.
        _canvas.narrowClip(int(std::ceil(x0)), int(std::ceil(y0)), int(std::floor(x1)), int(std::floor(y1)));
        _canvas.drawText(x, y, shown, {colour, PaintMode::Over});
    }

    // Paints back to front: shadow, then four copies shifted by one picture pixel for the outline,
    // then the text. Shadow and outline alphas are multiplied by the text's, so they fade with the
    // label: text at 0.5 with a shadow alpha of 128 gives about 0.25.
    void paintLabel(const Label& label, const Mat4& m) {
        if (label.lines().empty()) return;
        Color4F text = displayed(Color4F(label.textColour()), label);
        if (label.hasShadow()) {
            // The offset is in design points on the screen, whatever the label's rotation.
            const Size& offset = label.shadowOffset();
            // Uses the scales of _toPicture rather than those of m, which also holds the label's
            // own rotation and scale.
            Mat4 at = shifted(m, offset.width * _toPicture.m[0], offset.height * _toPicture.m[5]);
            paintLines(label, at, withAlpha(Color4F(label.shadowColour()), text.a * label.shadowColour().a / 255));
        }
        if (label.hasOutline()) {
            Color4F outline = withAlpha(Color4F(label.outlineColour()), text.a * label.outlineColour().a / 255);
            const float offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& d : offsets)
                paintLines(label, shifted(m, d[0], d[1]), outline);
        }
        paintLines(label, m, text);
    }

    // Each code point takes an equal share of its line's width and the whole line height, so a big title reads as
    // big. Upright text whose cells hold a glyph is drawn in glyph pixels of whole picture pixels, centred in the
    // cell (crisp); text in smaller cells is squeezed into them.
    void paintLines(const Label& label, const Mat4& m, const Color4F& colour) {
        Paint paint{colour, PaintMode::Over};
        float height = label.lineHeight();
        // No rotation and no mirroring. paintWholeGlyphs reads just the two scales of m and its
        // translation, so it depends on this test.
        const bool upright = m.m[1] == 0 && m.m[4] == 0 && m.m[0] > 0 && m.m[5] > 0;
        for (const TextLine& line : label.lines()) {
            std::vector<uint32_t> codes = decodeUtf8(line.text);
            // An empty line would make the division below one by zero.
            if (codes.empty() || !(height > 0)) continue;
            float cellWidth = line.width / float(codes.size());
            if (upright) {
                float cellPixels = cellWidth * m.m[0], heightPixels = height * m.m[5];
                // Decided for each line, so one label can mix whole-pixel and squeezed lines.
                if (cellPixels >= Glyphs::kWidth && heightPixels >= Glyphs::kHeight) {
                    int kx = std::max(1, int(std::lround(cellPixels / Glyphs::kCellWidth)));
                    int ky = std::max(1, int(std::lround(heightPixels / Glyphs::kCellHeight)));
                    paintWholeGlyphs(codes, line, cellWidth, height, m, kx, ky, paint);
                    continue;
                }
            }
            // Size of one glyph pixel in label units. Neighbouring glyph pixels are quads that
            // share an edge, and the canvas's rule for pixel centres keeps them from blending
            // twice or leaving gaps, even under rotation.
            float px = cellWidth / Glyphs::kCellWidth, py = height / Glyphs::kCellHeight;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                const uint8_t* rows = Glyphs::rows(codes[i]);
                float left = line.origin.x + float(i) * cellWidth;
                for (int row = 0; row < Glyphs::kHeight; ++row) {
                    // Glyph rows count from the top while y goes up, so row 0 is the highest; the
                    // cell's lowest row stays blank.
                    float bottom = line.origin.y + float(Glyphs::kCellHeight - 1 - row) * py;
                    for (int column = 0; column < Glyphs::kWidth; ++column) {
                        if (!(rows[row] & (0x10 >> column))) continue;
                        float x = left + float(column) * px;
                        const Vec2 cell[4] = {apply(m, x, bottom), apply(m, x + px, bottom),
                                              apply(m, x + px, bottom + py), apply(m, x, bottom + py)};
                        _canvas.fillPolygon(cell, 4, paint);
                    }
                }
            }
        }
    }

    // Glyph pixels kx by ky picture pixels, each glyph centred in its cell of the line.
    void paintWholeGlyphs(const std::vector<uint32_t>& codes, const TextLine& line, float cellWidth, float height,
                          const Mat4& m, int kx, int ky, const Paint& paint) {
        const float glyphWidth = float(Glyphs::kWidth * kx), glyphHeight = float(Glyphs::kHeight * ky);
        const Vec2 origin = apply(m, line.origin.x, line.origin.y);
        const float cellPixels = cellWidth * m.m[0];
        const int bottom = int(std::lround(origin.y + (height * m.m[5] - glyphHeight) / 2));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const uint8_t* rows = Glyphs::rows(codes[i]);
            // Each glyph is rounded from its exact position, so errors do not add up along the
            // line. With cells of 7.4 pixels, and leaving the constant terms aside, glyphs start
            // at 0, 7, 15 and 22.
            const int left = int(std::lround(origin.x + float(i) * cellPixels + (cellPixels - glyphWidth) / 2));
            for (int row = 0; row < Glyphs::kHeight; ++row) {
                const int y = bottom + (Glyphs::kHeight - 1 - row) * ky;
                for (int column = 0; column < Glyphs::kWidth; ++column) {
                    if (!(rows[row] & (0x10 >> column))) continue;
                    _canvas.fillRect(left + column * kx, y, kx, ky, paint);
                }
            }
        }
    }

    // Vertices go through m, but stroke widths are plain pixel counts for the canvas and so are
    // multiplied by the mean scale. Fill and border are both tinted by the node and use its blend
    // mode.
    void paintShape(const ShapeNode& shape, const Mat4& m, PaintMode mode) {
        float scale = pixelScale(m);
        for (const ShapeNode::Primitive& p : shape.primitives()) {
            Paint fill{displayed(p.fill, shape), mode}, border{displayed(p.border, shape), mode};
            switch (p.kind) {
            case ShapeNode::Primitive::Kind::Polygon: {
                _points.clear();
                for (const Vec2& v : p.points)
                    _points.push_back(m.transformPoint(v));
                _canvas.fillPolygon(_points.data(), _points.size(), fill);
                // The canvas strokes at least one pixel wide, so without this test a polygon with
                // no border would get one.
                if (p.borderWidth > 0)
                    _canvas.strokePolygon(_points.data(), _points.size(), p.borderWidth * scale, border);
                break;
            }
            case ShapeNode::Primitive::Kind::SolidRect:
            case ShapeNode::Primitive::Kind::Rect: {
                // Two opposite corners in local units. All four are transformed, not just these
                // two, so a rotated node gives a rotated rectangle.
                const Vec2& a = p.points[0];
                const Vec2& b = p.points[1];
                const Vec2 corners[4] = {apply(m, a.x, a.y), apply(m, b.x, a.y), apply(m, b.x, b.y),
                                         apply(m, a.x, b.y)};
                if (p.kind == ShapeNode::Primitive::Kind::SolidRect) {
                    _canvas.fillPolygon(corners, 4, fill);
                } else {
                    _canvas.strokePolygon(corners, 4, p.borderWidth * scale, border);
                }
                break;
            }
            case ShapeNode::Primitive::Kind::Line:
                _canvas.strokeSegment(m.transformPoint(p.points[0]), m.transformPoint(p.points[1]),
                                      p.borderWidth * scale, border);
                break;
            // For a dot, borderWidth is the radius in local units. It is scaled by m along with
            // the centre.
            case ShapeNode::Primitive::Kind::Dot: fillCircle(m, p.points[0], p.borderWidth, fill); break;
            }
        }
    }

    void paintProgress(const ProgressFill& fill, const Mat4& m, PaintMode mode) {
        const Sprite* sprite = fill.sprite();
        Size size = sprite->contentSize();
        // The hue comes from the sprite's frame, but tint and opacity are those of the
        // ProgressFill node. The dotted outline marks the full extent, so a fill at zero still
        // shows.
        Paint paint{displayed(colourOfName(sprite->frameName()), fill), mode};
        Vec2 corners[4];
        box(size, m, corners);
        _canvas.strokePolygon(corners, 4, 1, {lighter(paint.colour), PaintMode::Over}, true);
        if (fill.type() == ProgressFill::Type::Bar) {
            Rect r = fill.barRect();
            const Vec2 bar[4] = {apply(m, r.minX(), r.minY()), apply(m, r.maxX(), r.minY()),
                                 apply(m, r.maxX(), r.maxY()), apply(m, r.minX(), r.maxY())};
            _canvas.fillPolygon(bar, 4, paint);
            return;
        }
        paintWedge(fill, size, m, paint);
    }

    // Clockwise from 12 o'clock (counter-clockwise when reversed) around the midpoint, bounded by the rectangle.
    void paintWedge(const ProgressFill& fill, const Size& size, const Mat4& m, const Paint& paint) {
        Vec2 centre(fill.midpoint().x * size.width, fill.midpoint().y * size.height);
        float sweep = fill.percentage() / 100 * 2 * kPi;
        float direction = fill.isReverseDirection() ? -1.f : 1.f;
        // Where a ray from the centre at `angle` (clockwise from up) leaves the rectangle.
        auto edgePoint = [&](float angle) {
            Vec2 d(std::sin(angle) * direction, std::cos(angle));
            // d has length 1, so t is the distance to the nearest side in that direction. A zero
            // component is skipped, which avoids dividing by it.
            float t = 1e30f;
            if (d.x > 0) t = std::min(t, (size.width - centre.x) / d.x);
            if (d.x < 0) t = std::min(t, -centre.x / d.x);
            if (d.y > 0) t = std::min(t, (size.height - centre.y) / d.y);
            if (d.y < 0) t = std::min(t, -centre.y / d.y);
            return centre + d * t;
        };
        // Corners as angles clockwise from up, so the outline follows them exactly.
        float cornerAngles[4];
        const Vec2 rect[4] = {{size.width, size.height}, {size.width, 0}, {0, 0}, {0, size.height}};
        for (int i = 0; i < 4; ++i) {
            Vec2 d = rect[i] - centre;
            // The arguments are swapped from the usual y, x order so that the angle runs clockwise
            // from up. Negative results move up by a full turn: in a centred square the top-left
            // corner goes from -45 to 315 degrees.
            float a = std::atan2(d.x * direction, d.y);
            cornerAngles[i] = a < 0 ? a + 2 * kPi : a;
        }
        // The order in which the sweep meets the corners depends on the midpoint and the
        // direction. Unsorted points would make the outline cross itself.
        std::sort(cornerAngles, cornerAngles + 4);
        _points.clear();
        _points.push_back(m.transformPoint(centre));
        _points.push_back(m.transformPoint(edgePoint(0)));
        for (float a : cornerAngles) {
            // The end points are pushed separately, so a corner lying exactly on one is not added
            // twice.
            if (a > 0 && a < sweep) _points.push_back(m.transformPoint(edgePoint(a)));
        }
        _points.push_back(m.transformPoint(edgePoint(sweep)));
        _canvas.fillPolygon(_points.data(), _points.size(), paint);
    }

    // Replaces the contents of _points. Each point is transformed, so uneven scales turn the
    // circle into an ellipse.
    void circlePoints(const Mat4& m, const Vec2& centre, float radius) {
        _points.clear();
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2 * kPi * float(i) / kCircleSegments;
            _points.push_back(m.transformPoint(centre + Vec2(std::cos(a), std::sin(a)) * radius));
        }
    }

    void fillCircle(const Mat4& m, const Vec2& centre, float radius, const Paint& paint) {
        circlePoints(m, centre, radius);
        _canvas.fillPolygon(_points.data(), _points.size(), paint);
    }

    // All primitives keep their points in one shared list, where firstPoint is the index of this
    // one's first. Lines are one pixel wide at any scale.
    void paintPrimitive(const DebugPrimitive& primitive, const std::vector<Vec2>& points) {
        Mat4 m = _toPicture * primitive.transform;
        Paint paint{primitive.colour, PaintMode::Over};
        const Vec2* first = points.data() + primitive.firstPoint;
        switch (primitive.kind) {
        case DebugPrimitive::Kind::Segment:
            _canvas.strokeSegment(m.transformPoint(first[0]), m.transformPoint(first[1]), 1, paint);
            break;
        case DebugPrimitive::Kind::Polygon:
        case DebugPrimitive::Kind::SolidPolygon:
            _points.clear();
            for (uint32_t i = 0; i < primitive.pointCount; ++i)
                _points.push_back(m.transformPoint(first[i]));
            if (primitive.kind == DebugPrimitive::Kind::SolidPolygon) {
                _canvas.fillPolygon(_points.data(), _points.size(), paint);
            } else {
                _canvas.strokePolygon(_points.data(), _points.size(), 1, paint);
            }
            break;
        case DebugPrimitive::Kind::Circle:
            circlePoints(m, first[0], primitive.size);
            _canvas.strokePolygon(_points.data(), _points.size(), 1, paint);
            break;
        case DebugPrimitive::Kind::SolidCircle: fillCircle(m, first[0], primitive.size, paint); break;
        case DebugPrimitive::Kind::Point: {
            Vec2 c = m.transformPoint(first[0]);
            // A point's size is its side in picture pixels and is not scaled, whereas a circle's
            // size is a radius in local units that goes through m.
            float h = primitive.size / 2;
            const Vec2 square[4] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
            _canvas.fillPolygon(square, 4, paint);
            break;
        }
        }
    }

    Canvas _canvas;
    Mat4 _toPicture;
    // Scratch for transformed vertices, kept to reuse its memory. Every user clears it first, so
    // its contents do not survive a call to another method that fills it.
    std::vector<Vec2> _points;
};

TouchAreaSource& touchAreaSource() {
    // Created on first use, so a source can be set even from another file's static initialiser. It
    // is returned by reference because setTouchAreaSource assigns through it.
    static TouchAreaSource source;
    return source;
}

} // namespace

// Replaces the previous source. With an empty one, renderPicture paints no touch areas.
void setTouchAreaSource(TouchAreaSource source) {
    touchAreaSource() = std::move(source);
}

Image paintQueue(const Renderer& renderer, int width, int height, const Mat4& toPicture,
                 const std::vector<TouchArea>& touchAreas) {
    Image image(width, height);
    // An empty image is passed back unpainted, and writePicture takes it as failure.
    if (image.empty()) return image;
    Painter painter(image, toPicture);
    painter.paint(renderer);
    painter.paintTouchAreas(touchAreas);
    return image;
}

// A null root stands for the running scene. Without a view or anything to draw, the result is an
// empty Image.
Image renderPicture(Node* root) {
    Director& director = Director::shared();
    const GlView* view = director.glView();
    if (!root) root = director.runningScene();
    if (!view || !root) return Image();
    Renderer renderer;
    // Starting from the parent's world transform puts a subtree where it appears in the whole
    // scene, not at the picture's origin.
    Mat4 parent = root->parent() ? root->parent()->localToWorld() : Mat4();
    root->visit(renderer, parent, 0);
    renderer.execute();
    Vec2 origin = view->viewportOrigin();
    // Scales first, then adds the viewport origin: with scales of 2 and an origin of (0, 40), the
    // point (100, 50) lands on pixel (200, 140).
    Mat4 toPicture = Mat4::affine(view->scaleX(), 0, 0, view->scaleY(), origin.x, origin.y);
    const Size& frame = view->frameSize();
    std::vector<TouchArea> areas;
    if (touchAreaSource()) areas = touchAreaSource()();
    return paintQueue(renderer, int(std::lround(frame.width)), int(std::lround(frame.height)), toPicture, areas);
}

// Returns false without writing when there is nothing to draw; otherwise the result is that of
// writePng.
bool writePicture(const std::string& path, Node* root) {
    Image image = renderPicture(root);
    if (image.empty()) {
        log("Picture: no view or scene to draw for %s", path.c_str());
        return false;
    }
    return writePng(image, path);
}

} // namespace engine
