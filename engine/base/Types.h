/*
 * Supplies the plain value types that geometry, colour and blending code pass around, with their
 * arithmetic inline. Defaults are useful values: zero points and sizes, opaque white colours, the
 * identity matrix. Equality is exact, floats included, so results of different calculations may
 * compare unequal. For transforms, Mat4::affine() lays out the matrix, multiplyAffine() and
 * inverseAffine() build their results through it, and the transform methods apply it to points or
 * directions.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing lengths, since squaring keeps their order.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product: positive when o lies counter-clockwise from this vector,
    // zero when they are parallel. (1, 0) with (0, 1) gives 1, the reverse order gives -1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    Vec2 normalized() const {
        float l = length();
        // A zero vector has no direction and stays zero instead of dividing by 0. (3, 4) has
        // length 5 and becomes (0.6, 0.8).
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    // Radians from the +x axis, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
};

// The origin is the corner with the smallest x and y, which holds only while width and height are
// not negative. With a negative width minX() exceeds maxX() and contains() is false for every
// point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    constexpr bool contains(const Vec2& p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Two rectangles miss each other when one ends before the other begins on either axis. The
    // comparisons are strict, so touching counts: x ranges 0..10 and 10..20 intersect if the y
    // ranges do too.
    constexpr bool intersects(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    // The smallest rectangle covering both. An empty one still counts as a point at its origin: a
    // default Rect united with (5, 5, 10, 10) gives (0, 0, 15, 15), so start from a real rectangle
    // when accumulating bounds.
    Rect unite(const Rect& r) const {
        float x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
        float x1 = std::max(maxX(), r.maxX()), y1 = std::max(maxY(), r.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 onto 0..1, so 255 becomes 1 and 51 becomes 0.2. Explicit, so that a change of
    // range is visible where it happens.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
    static const Color4F WHITE, BLACK, RED;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// Column-major 4x4 matrix; the scene graph only uses its 2D affine part.
struct Mat4 {
    // Element (row, column) sits at m[column * 4 + row], which puts the translation at m[12] and
    // m[13].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    // From the 2D affine [a c tx; b d ty].
    // Stored a column at a time: a draw copies the matrix right after a visit made it, and a copy that reads what
    // several smaller stores wrote waits for them to reach the cache.
    static Mat4 affine(float a, float b, float c, float d, float tx, float ty) {
        using Column = float __attribute__((vector_size(16)));
        // Each inner brace is one column, not one row. affine(1, 0, 0, 1, 5, 7) differs from the
        // identity only in m[12] = 5 and m[13] = 7.
        const Column columns[4] = {{a, b, 0, 0}, {c, d, 0, 0}, {0, 0, 1, 0}, {tx, ty, 0, 1}};
        Mat4 r;
        std::memcpy(r.m, columns, sizeof columns);
        return r;
    }
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                // Row of this matrix times column of o, so the product applies o first. A move by
                // (10, 0) times a scale by 2 takes (1, 1) to (2, 2) and then to (12, 2).
                for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    Vec2 transformPoint(const Vec2& p) const { return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]}; }
    // Leaves the translation out: a direction or an offset turns and scales but does not move.
    Vec2 transformVector(const Vec2& v) const { return {m[0] * v.x + m[4] * v.y, m[1] * v.x + m[5] * v.y}; }
    // Inverse of the 2D affine part (identity when singular).
    Mat4 inverseAffine() const {
        float a = m[0], b = m[1], c = m[4], d = m[5], tx = m[12], ty = m[13];
        // The factor by which the transform scales areas. At 0 the plane is flattened to a line or
        // a point and cannot be undone. The test is exact, so a tiny determinant still goes
        // through and gives very large entries.
        float det = a * d - b * c;
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The inverse's translation is the old one sent through the inverted 2x2 part and negated.
        // For a scale by 2 with tx = 10, ia is 0.5 and the new tx is -5: x = 1 maps to 12, and 12
        // maps back to 6 - 5 = 1.
        return affine(ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty));
    }
    bool operator==(const Mat4& o) const { return std::equal(m, m + 16, o.m); }
};

// Product of two 2D affine transforms held in 4x4 matrices (a after b): how a visit composes a child's world
// transform from its parent's and the child's local one.
// Each column's x and y rows are worked out as a pair: the same products and sums, in the same order, as one row
// at a time.
inline Mat4 multiplyAffine(const Mat4& a, const Mat4& b) {
    using Pair = float __attribute__((vector_size(8)));
    // The z column and the z and w rows are never read, so both inputs must be 2D affine; anything
    // stored there is lost from the result.
    Pair first, second, last; // a's columns, their 2D rows
    // Copied rather than read through a Pair pointer, because the floats need not have a Pair's
    // alignment.
    std::memcpy(&first, a.m, sizeof first);
    std::memcpy(&second, a.m + 4, sizeof second);
    std::memcpy(&last, a.m + 12, sizeof last);
    const float* y = b.m;
    const Pair c0 = first * y[0] + second * y[1];
    const Pair c1 = first * y[4] + second * y[5];
    // Only b's translation column has a 1 in its w row, so only here is a's translation added. If
    // a scales by 2 and moves by (10, 0) and b moves by (3, 0), x becomes 2 * 3 + 10 = 16.
    const Pair c3 = first * y[12] + second * y[13] + last;
    return Mat4::affine(c0[0], c0[1], c1[0], c1[1], c3[0], c3[1]);
}

// OpenGL blend factors, as numbers: no GL here, the renderer records them.
namespace gl {
constexpr uint32_t ZERO = 0, ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300, ONE_MINUS_SRC_COLOR = 0x0301, SRC_ALPHA = 0x0302, ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr uint32_t DST_ALPHA = 0x0304, ONE_MINUS_DST_ALPHA = 0x0305, DST_COLOR = 0x0306, ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

// The default pair equals ALPHA_PREMULTIPLIED, so a BlendFunc left alone expects colours already
// multiplied by their alpha.
struct BlendFunc {
    uint32_t src = gl::ONE, dst = gl::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
};

} // namespace engine
