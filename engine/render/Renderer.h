#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

// A scissor box in frame pixels, as glScissor takes it.
struct ScissorBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScissorBox& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const ScissorBox& o) const { return !(*this == o); }
};

// What a visit produced, in order. Nothing is rasterised: tests and the debug picture read the queue. Plain data:
// the queue keeps its storage from frame to frame, and a custom command's function is kept beside it.
struct RenderCommand {
    enum class Kind { Quad, Custom };
    // What a quad shows, so the debug picture knows how to read its node.
    enum class Look : uint8_t { None, Sprite, Label, Colour, Shape, Progress, Background };

    RenderCommand() = default;
    // A quad, written field by field: queuing one is on every drawing node's path.
    RenderCommand(Look look, const Node* node, const Mat4& transform, const BlendFunc& blend)
        : look(look), node(node), transform(transform), blend(blend) {}

    Kind kind = Kind::Quad;
    Look look = Look::None;
    const Node* node = nullptr;
    float globalZ = 0;
    Mat4 transform;
    BlendFunc blend;             // how a quad blends
    uint32_t custom = 0;         // a custom command's function, by place among the frame's functions
    // The GL state in force when the command ran (filled by execute; for a custom command, after it ran).
    bool scissorTest = false;
    ScissorBox scissor;
    BlendFunc glBlend;
};
static_assert(std::is_trivially_copyable<RenderCommand>::value, "render commands stay plain data");

// A line drawing that a custom command recorded, in the model-view transform in force when it did (debug
// drawing: physics shapes and the like). Colours are straight alpha; points index the renderer's point list.
struct DebugPrimitive {
    enum class Kind : uint8_t { Segment, Polygon, SolidPolygon, Circle, SolidCircle, Point };

    DebugPrimitive() = default;
    // Field by field, with nothing cleared first: a frame of debug drawing records thousands.
    DebugPrimitive(Kind kind, const Color4F& colour, uint32_t firstPoint, uint32_t pointCount, float size,
                   const Mat4& transform, std::size_t command, bool scissorTest, const ScissorBox& scissor)
        : kind(kind), colour(colour), firstPoint(firstPoint), pointCount(pointCount), size(size),
          transform(transform), command(command), scissorTest(scissorTest), scissor(scissor) {}

    Kind kind = Kind::Segment;
    Color4F colour;
    uint32_t firstPoint = 0, pointCount = 0;
    float size = 0; // circles: the radius; points: the side in pixels
    Mat4 transform;
    std::size_t command = 0; // index of the command that was running
    bool scissorTest = false;
    ScissorBox scissor;
};

// The command queue of one frame. The director clears it before each visit and executes it after.
// It also stands in for the GL state that custom commands set (scissor test and box, blend function).
class Renderer {
public:
    void addCommand(const RenderCommand& command) {
        noteGlobalZ(command.globalZ);
        if (command.scissorTest || command.scissor != ScissorBox() || command.glBlend != BlendFunc())
            _stateToWrite = true;
        _commands.push_back(command);
    }
    // A quad of a node at its world transform (global z 0).
    void addQuad(const Node* node, RenderCommand::Look look, const Mat4& transform,
                 const BlendFunc& blend = BlendFunc()) {
        noteGlobalZ(0);
        _commands.emplace_back(look, node, transform, blend);
    }
    // A custom command: fn runs when the queue executes, in global-z order (ties in queue order).
    void addCustomCommand(float globalZ, std::function<void()> fn, const Node* node = nullptr);
    // Runs custom commands in queue order (stable by global z), then keeps the queue for inspection.
    // The GL state starts each frame with the scissor test off and the default blend function.
    void execute();
    // The last frame's commands. Their node pointers are valid only while those nodes live: the frame's pool drain
    // may free nodes removed during it.
    const std::vector<RenderCommand>& commands() const { return _commands; }
    // The renderer's clean step: drops queued commands.
    void clean();
    void reset() { clean(); }

    // The GL state (what glEnable/glDisable(GL_SCISSOR_TEST), glScissor and glBlendFunc would set).
    void setScissorTest(bool enabled) { _scissorTest = enabled; }
    bool scissorTest() const { return _scissorTest; }
    void setScissor(int x, int y, int width, int height) { _scissor = ScissorBox{x, y, width, height}; }
    const ScissorBox& scissor() const { return _scissor; }
    void setBlend(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& blend() const { return _blend; }
    // The model-view matrix stack that debug drawing pushes around its primitives.
    void pushModelView(const Mat4& matrix) { _modelView.push_back(matrix); }
    // Popping an empty stack does nothing.
    void popModelView() {
        if (!_modelView.empty()) _modelView.pop_back();
    }
    Mat4 modelView() const { return _modelView.empty() ? Mat4() : _modelView.back(); }
    std::size_t modelViewDepth() const { return _modelView.size(); }

    // Debug primitives, recorded in the current model-view transform while the queue executes (outside an
    // execution they are dropped: nothing would draw them).
    void drawDebugSegment(const Vec2& from, const Vec2& to, const Color4F& colour);
    void drawDebugPolygon(const Vec2* points, std::size_t count, const Color4F& colour, bool filled);
    void drawDebugCircle(const Vec2& centre, float radius, const Color4F& colour, bool filled);
    void drawDebugPoint(const Vec2& point, float size, const Color4F& colour);
    // This frame's primitives, in the order recorded.
    const std::vector<DebugPrimitive>& debugPrimitives() const { return _debugPrimitives; }
    const std::vector<Vec2>& debugPoints() const { return _debugPoints; }

    // The renderer whose queue is executing (custom commands draw into it), else the director's.
    static Renderer& current();
    // Executed frames so far (the debug picture tells frames apart with it).
    uint64_t executions() const { return _executions; }

private:
    std::vector<RenderCommand> _commands;
    std::vector<std::function<void()>> _customs;
    bool _scissorTest = false;
    ScissorBox _scissor;
    BlendFunc _blend;
    std::vector<Mat4> _modelView;
    uint64_t _executions = 0;
    std::vector<DebugPrimitive> _debugPrimitives;
    std::vector<Vec2> _debugPoints;
    std::size_t _executing = SIZE_MAX; // index of the running command, SIZE_MAX outside execute
    bool _stateToWrite = false; // a queued command carries GL state other than the frame's starting state
    bool _outOfOrder = false;          // a command was queued below the global z of the one before it

    void noteGlobalZ(float globalZ) {
        if (!_commands.empty() && globalZ < _commands.back().globalZ) _outOfOrder = true;
    }

    void record(DebugPrimitive::Kind kind, const Vec2* points, std::size_t count, float size, const Color4F& colour);
};

// The GL calls that custom commands make, on the executing renderer (the director's outside an execution).
namespace gl {
constexpr uint32_t SCISSOR_TEST = 0x0C11, BLEND = 0x0BE2;
void enable(uint32_t capability);
void disable(uint32_t capability);
bool isEnabled(uint32_t capability);
void scissor(int x, int y, int width, int height);
void blendFunc(uint32_t src, uint32_t dst);
} // namespace gl

} // namespace engine
