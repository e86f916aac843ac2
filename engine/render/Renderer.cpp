#include "engine/render/Renderer.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine {
namespace {

// The renderer running its queue: custom commands reach it through gl:: and Renderer::current().
Renderer* g_executing = nullptr;

const Mat4 kIdentity;

} // namespace

Renderer& Renderer::current() {
    return g_executing ? *g_executing : Director::shared().renderer();
}

void Renderer::addCustomCommand(float globalZ, std::function<void()> fn, const Node* node) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Custom;
    command.node = node;
    command.globalZ = globalZ;
    command.custom = static_cast<uint32_t>(_customs.size());
    _customs.push_back(std::move(fn));
    addCommand(command);
}

void Renderer::execute() {
    if (_outOfOrder) {
        std::stable_sort(_commands.begin(), _commands.end(),
                         [](const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; });
        _outOfOrder = false;
    }
    _scissorTest = false;
    _blend = BlendFunc();
    _modelView.clear();
    _debugPrimitives.clear();
    _debugPoints.clear();
    // Only custom commands change the GL state: without them every command keeps the state it was queued with,
    // which is the frame's starting one.
    if (_customs.empty() && !_stateToWrite && _scissor == ScissorBox()) {
        ++_executions;
        return;
    }
    Renderer* outer = g_executing;
    g_executing = this;
    // By index: a custom command may queue more (they run in this pass, at the end).
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        _executing = i;
        if (_commands[i].kind == RenderCommand::Kind::Custom && _customs[_commands[i].custom]) {
            // A copy: the function may queue more, which can move the list.
            std::function<void()> fn = _customs[_commands[i].custom];
            fn();
        }
        RenderCommand& command = _commands[i];
        command.scissorTest = _scissorTest;
        command.scissor = _scissor;
        command.glBlend = _blend;
    }
    _executing = SIZE_MAX;
    // The queue now holds the state this pass wrote; another pass over it writes it again.
    _stateToWrite = true;
    g_executing = outer;
    ++_executions;
}

void Renderer::record(DebugPrimitive::Kind kind, const Vec2* points, std::size_t count, float size,
                      const Color4F& colour) {
    if (_executing == SIZE_MAX) return;
    _debugPrimitives.emplace_back(kind, colour, static_cast<uint32_t>(_debugPoints.size()),
                                  static_cast<uint32_t>(count), size, _modelView.empty() ? kIdentity : _modelView.back(),
                                  _executing, _scissorTest, _scissor);
    _debugPoints.insert(_debugPoints.end(), points, points + count);
}

void Renderer::drawDebugSegment(const Vec2& from, const Vec2& to, const Color4F& colour) {
    const Vec2 ends[2] = {from, to};
    record(DebugPrimitive::Kind::Segment, ends, 2, 0, colour);
}

void Renderer::drawDebugPolygon(const Vec2* points, std::size_t count, const Color4F& colour, bool filled) {
    if (!points || count < 2) return;
    record(filled ? DebugPrimitive::Kind::SolidPolygon : DebugPrimitive::Kind::Polygon, points, count, 0, colour);
}

void Renderer::drawDebugCircle(const Vec2& centre, float radius, const Color4F& colour, bool filled) {
    if (!(radius > 0)) return;
    record(filled ? DebugPrimitive::Kind::SolidCircle : DebugPrimitive::Kind::Circle, &centre, 1, radius, colour);
}

void Renderer::drawDebugPoint(const Vec2& point, float size, const Color4F& colour) {
    record(DebugPrimitive::Kind::Point, &point, 1, size > 0 ? size : 1, colour);
}

void Renderer::clean() {
    _commands.clear();
    _outOfOrder = false;
    _stateToWrite = false;
    _customs.clear();
    _debugPrimitives.clear();
    _debugPoints.clear();
}

namespace gl {

void enable(uint32_t capability) {
    if (capability == SCISSOR_TEST) Renderer::current().setScissorTest(true);
}

void disable(uint32_t capability) {
    if (capability == SCISSOR_TEST) Renderer::current().setScissorTest(false);
}

bool isEnabled(uint32_t capability) {
    return capability == SCISSOR_TEST ? Renderer::current().scissorTest() : capability == BLEND;
}

void scissor(int x, int y, int width, int height) {
    Renderer::current().setScissor(x, y, width, height);
}

void blendFunc(uint32_t src, uint32_t dst) {
    Renderer::current().setBlend(BlendFunc{src, dst});
}

} // namespace gl

} // namespace engine
