#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/ShapeNode.h"

#include <memory>
#include <vector>

// The lagoon's open water: a row of spring columns plus three travelling cosine waves, drawn as translucent quads
// between the moving line and a fixed edge. Splashes kick one column; the disturbance spreads and dies away. Only
// the columns near the camera are drawn; the springs run over all of them. Pixels in level coordinates, speeds in
// pixels per tick.
class WaterArea : public GNBase<engine::ShapeNode> {
public:
    struct WaterColumn {
        float speed = 0;
        float targetHeight = 0; // rest y of the moving line
        float x = 0;
        float height = 0;     // y of the moving line, waves not included
        float maxRise = 0;    // how far above the rest y the spring step may lift the line
        float edgeFactor = 0; // 0..1, fades the motion near both ends
        float leftDelta = 0;  // shares of the current spreading pass
        float rightDelta = 0;
    };
    struct WaterWave {
        float amplitude = 0;        // pixels
        float wavelength = 0;       // pixels
        float period = 0;           // seconds
        float time = 0;             // seconds, accumulated in the wave's direction
        float direction = 1;        // +1 or -1
        float waveNumber = 0;       // 2 pi / wavelength
        float angularFrequency = 0; // 2 pi / period
    };

    static constexpr float _tension = 0.03f;
    static constexpr float _dampening = 0.008f;
    static constexpr float _spread = 0.02f;

    WaterArea();
    // Empty when the engine's second phase fails.
    static std::shared_ptr<WaterArea> create();
    bool init() override;
    // Lays the surface out once: the moving line rests at start.y, start.y + size.y is the fixed edge. Columns are
    // `spacing` apart at most, the first and last on the ends; `margin` pixels either side of the camera and the
    // view width bound the drawn ones; motion fades to 0 within `edgeFade` of both ends. A surface narrower than
    // two columns has none and does nothing.
    void init(const engine::Vec2& start, const engine::Vec2& size, float spacing, float margin, float viewWidth,
              float edgeFade);

    // One level tick: the waves, the springs, the drawn line, the drawing. dt in seconds.
    void Update(const engine::Rect& camera, float dt);
    // Culling, the handled range, springs and spreading.
    void UpdateSimulation(const engine::Rect& camera);
    // Rewrites the handled part of the moving line (springs plus waves).
    void UpdateVertices();
    void Draw();
    // The column under x (strictly inside the surface) takes the speed, weighted by its edge factor.
    void Splash(float x, float speed);

    std::string typeName() const override { return "WaterArea"; }

    int _passes = 8;
    int _columnCount = 0;
    float _spacing = 0;
    int _marginColumns = 0;
    int _visibleColumnCount = 0;
    int _firstVisible = 0;
    int _endVisible = 0; // exclusive
    int _vertexCount = 0;
    // 0..n-1 the fixed edge from right to left, n..2n-1 the moving line from left to right.
    std::vector<engine::Vec2> _vertices;
    std::vector<engine::Vec2> _quad; // scratch, reused for every polygon
    engine::Vec2 _start;
    engine::Size _size;
    float _margin = 0;
    float _viewWidth = 0;
    engine::Color4F _color{54 / 255.0f, 80 / 255.0f, 135 / 255.0f, 0.7f};
    std::vector<WaterWave> _waves;
    std::vector<WaterColumn> _columns;
    // Rows of the spreading passes, one entry per column, sized once.
    std::vector<float> _passHeights, _passSpeeds, _passEdges, _passLeftShares, _passRightShares;
    // The stretch of water this surface covers; kept for the lagoon world, not read here.
    float surfaceWidth = 0;
    float surfaceX = 0;
};
