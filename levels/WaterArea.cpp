/*
 * Simulates and draws a stretch of water whose surface is a row of spring-held columns with
 * travelling waves on top. The init with arguments lays out the columns and has to follow
 * create(), which only sets up the node. Update then advances the wave clocks, steps the springs,
 * writes the surface vertices and redraws the quads, in that order, since each step reads what the
 * one before it left. Splash only changes a column's speed; later steps carry it to the
 * neighbours.
 */
#include "levels/WaterArea.h"

#include "app/Allocators.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831853f;

// Precomputes the factors of the cosine: wavelength 500 and period 8 give about 0.0126 per pixel
// and 0.785 per time unit. Neither may be 0.
WaterArea::WaterWave wave(float amplitude, float wavelength, float period, float direction) {
    WaterArea::WaterWave w;
    w.amplitude = amplitude;
    w.wavelength = wavelength;
    w.period = period;
    w.direction = direction;
    w.waveNumber = kTwoPi / wavelength;
    w.angularFrequency = kTwoPi / period;
    return w;
}
} // namespace

// Two waves run towards greater x and one runs back, at wavelength / period: 62.5, 75 and about
// 66.7 px per time unit. Together they shift the surface by at most 3 px.
WaterArea::WaterArea() : _waves{wave(1, 500, 8, 1), wave(1, 300, 4, 1), wave(1, 400, 6, -1)} {}

std::shared_ptr<WaterArea> WaterArea::create() {
    auto area = gn_vantic_allocator<WaterArea>::alloc();
    if (!area->init()) return {};
    return area;
}

bool WaterArea::init() {
    return GNBase<engine::ShapeNode>::init();
}

void WaterArea::init(const engine::Vec2& start, const engine::Vec2& size, float spacing, float margin, float viewWidth,
                     float edgeFade) {
    _start = start;
    _size = engine::Size(size.x, size.y);
    _margin = margin;
    _viewWidth = viewWidth;
    _columns.clear();
    _vertices.clear();
    _columnCount = _vertexCount = _marginColumns = _visibleColumnCount = _firstVisible = _endVisible = 0;
    _spacing = 0;

    const int n = spacing > 0 ? static_cast<int>(size.x / spacing) : 0;
    // One column would have no spacing at all: such a stretch stays flat and undrawn.
    if (n < 2) return;
    // Stretches the spacing so that the last column lands on the far end: a width of 1000 with
    // spacing 10 gives 100 columns about 10.1 apart.
    const float s = size.x / float(n - 1);
    _columnCount = n;
    _spacing = s;
    _marginColumns = static_cast<int>(margin / s);
    _visibleColumnCount = std::min(static_cast<int>(viewWidth / s + 2 * _marginColumns), n);
    _vertexCount = 2 * n;
    _vertices.assign(static_cast<size_t>(_vertexCount), engine::Vec2());
    _quad.assign(4, engine::Vec2());
    _columns.reserve(static_cast<size_t>(n));
    _passHeights.assign(static_cast<size_t>(n), 0);
    _passSpeeds.assign(static_cast<size_t>(n), 0);
    _passLeftShares.assign(static_cast<size_t>(n), 0);
    _passRightShares.assign(static_cast<size_t>(n), 0);
    _passEdges.assign(static_cast<size_t>(n), 0);

    for (int i = 0; i < n; ++i) {
        const float xi = s * float(i);
        WaterColumn c;
        // Ramps from 0 at the ends to 1 inside, so the ends stay pinned at rest height: with a
        // fade of 100, a column 25 px in gets 0.25.
        if (xi < edgeFade) {
            c.edgeFactor = xi / edgeFade;
        } else if (xi <= size.x - edgeFade) {
            c.edgeFactor = 1;
        } else {
            c.edgeFactor = 1 - (xi - (size.x - edgeFade)) / edgeFade;
        }
        c.targetHeight = start.y;
        c.x = start.x + xi;
        c.height = start.y;
        c.maxRise = size.y;
        _columns.push_back(c);
        // The fixed edge is stored from right to left and the surface from left to right, so the
        // two halves together trace the outline.
        _vertices[static_cast<size_t>(i)] = engine::Vec2(start.x + size.x - xi, start.y + size.y);
        _vertices[static_cast<size_t>(n + i)] = engine::Vec2(start.x + xi, start.y);
    }
}

void WaterArea::Update(const engine::Rect& camera, float dt) {
    // A direction of -1 runs the wave's clock backwards, which makes it travel the other way.
    for (WaterWave& w : _waves)
        w.time += w.direction * dt;
    UpdateSimulation(camera);
    UpdateVertices();
    Draw();
}

void WaterArea::UpdateSimulation(const engine::Rect& camera) {
    const int n = _columnCount;
    if (n < 2) return;
    const float left = camera.minX();
    // Off screen the springs rest; the waves still move the last handled stretch.
    if (left + camera.size.width < _start.x || left > _start.x + _size.width) return;

    // The window limits only which vertices are rewritten and drawn; the springs below run over
    // all columns. With spacing 10, a view edge less margin 300 px past the start gives column 30.
    float f = std::max(left - _margin, _start.x) - _start.x;
    f = std::clamp(std::max(f, 0.0f) / _spacing, 0.0f, float(n));
    _firstVisible = static_cast<int>(f);
    _endVisible = std::min(_firstVisible + _visibleColumnCount, n);

    // The spring step, into flat rows the spreading passes run over.
    float* h = _passHeights.data();
    float* v = _passSpeeds.data();
    float* e = _passEdges.data();
    for (int k = 0; k < n; ++k) {
        WaterColumn& c = _columns[static_cast<size_t>(k)];
        // The pull towards the target and the damping change the speed first, and the height then
        // moves by the new speed. No frame time enters, so each call is one whole step.
        c.speed += _tension * (c.targetHeight - c.height) - _dampening * c.speed;
        c.height += c.edgeFactor * c.speed;
        c.height = std::min(c.height, c.targetHeight + c.maxRise);
        h[k] = c.height;
        v[k] = c.speed;
        e[k] = c.edgeFactor;
    }

    // Each pass, column by column from the left: column k hands its neighbours a share of its height difference
    // to each (into their speeds at once, into their heights after the sweep; the last column's left share reaches
    // no height). Worked out per column, in the sweep's order of operations, so that the rows run without a
    // carried dependency and give the sweep's numbers exactly.
    float* toLeft = _passLeftShares.data();   // toLeft[k]: column k's share to k - 1
    float* toRight = _passRightShares.data(); // toRight[k]: column k's share to k + 1
    for (int pass = 0; pass < _passes; ++pass) {
        for (int k = 1; k < n; ++k)
            toLeft[k] = _spread * (h[k] - h[k - 1]);
        for (int k = 0; k < n - 1; ++k)
            toRight[k] = _spread * (h[k] - h[k + 1]);

        v[0] = e[0] * (v[0] + toLeft[1]);
        // The left neighbour's share is scaled by the edge factor twice and the right one's once,
        // because the sweep reaches column k from the left first.
        for (int k = 1; k < n - 1; ++k)
            v[k] = e[k] * (e[k] * (v[k] + toRight[k - 1]) + toLeft[k + 1]);
        v[n - 1] = e[n - 1] * (v[n - 1] + toRight[n - 2]);

        // With two columns, column 1 is the last one, whose left share reaches no height.
        if (n > 2) h[0] += toLeft[1] * e[0];
        for (int k = 1; k < n - 2; ++k)
            h[k] = h[k] + toRight[k - 1] * e[k] + toLeft[k + 1] * e[k];
        // Column n - 2 gets no share from its right neighbour. Starting at 1 or later keeps k - 1
        // from falling below 0 when there are two columns.
        for (int k = std::max(n - 2, 1); k < n; ++k)
            h[k] += toRight[k - 1] * e[k];
    }

    for (int k = 0; k < n; ++k) {
        WaterColumn& c = _columns[static_cast<size_t>(k)];
        c.height = h[k];
        c.speed = v[k];
        // Without a pass the share rows hold nothing new, so the old deltas stay.
        if (_passes > 0) {
            if (k > 0) c.leftDelta = toLeft[k];
            if (k < n - 1) c.rightDelta = toRight[k];
        }
    }
}

void WaterArea::UpdateVertices() {
    for (int j = _firstVisible; j < _endVisible; ++j) {
        const WaterColumn& c = _columns[static_cast<size_t>(j)];
        float y = c.height;
        // The waves go into the vertex and not into the column's height, so the springs never
        // react to them.
        for (const WaterWave& w : _waves)
            y += c.edgeFactor * w.amplitude * std::cos(w.waveNumber * c.x - w.angularFrequency * w.time);
        _vertices[static_cast<size_t>(_columnCount + j)] = engine::Vec2(c.x, y);
    }
}

void WaterArea::Draw() {
    clear();
    const int n = _columnCount;
    const auto fixed = [&](int column) { return _vertices[static_cast<size_t>(n - 1 - column)]; };
    const auto moving = [&](int column) { return _vertices[static_cast<size_t>(n + column)]; };
    // Each quad spans columns c and c + 1, hence the start at the end less 2. A window of 30 to 85
    // (end excluded) draws quads 83 down to 29.
    for (int c = _endVisible - 2; c >= std::max(_firstVisible - 1, 0); --c) {
        _quad[0] = fixed(c + 1);
        _quad[1] = fixed(c);
        _quad[2] = moving(c);
        _quad[3] = moving(c + 1);
        drawPolygon(_quad, _color);
    }
}

void WaterArea::Splash(float x, float speed) {
    // Both ends are excluded, which keeps the index within the columns.
    if (_columnCount < 2 || !(x > _start.x && x < _start.x + _size.width)) return;
    const int c = static_cast<int>((x - _start.x) / _spacing);
    WaterColumn& column = _columns[static_cast<size_t>(c)];
    // Replaces the column's speed instead of adding to it; near the ends the edge factor weakens
    // the splash.
    column.speed = column.edgeFactor * speed;
}
