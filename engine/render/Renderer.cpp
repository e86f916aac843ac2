#include "engine/render/Renderer.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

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
    bool sorted = std::is_sorted(_commands.begin(), _commands.end(),
                                 [](const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; });
    if (!sorted) {
        std::stable_sort(_commands.begin(), _commands.end(),
                         [](const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; });
    }
    _scissorTest = false;
    _blend = BlendFunc();
    _modelView.clear();
    // By index: a custom command may queue more (they run in this pass, at the end).
    for (std::size_t i = 0; i < _commands.size(); ++i) {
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
    ++_executions;
}

void Renderer::clean() {
    _commands.clear();
    _customs.clear();
}

namespace gl {

void enable(uint32_t capability) {
    if (capability == SCISSOR_TEST) Director::shared().renderer().setScissorTest(true);
}

void disable(uint32_t capability) {
    if (capability == SCISSOR_TEST) Director::shared().renderer().setScissorTest(false);
}

bool isEnabled(uint32_t capability) {
    return capability == SCISSOR_TEST ? Director::shared().renderer().scissorTest() : capability == BLEND;
}

void scissor(int x, int y, int width, int height) {
    Director::shared().renderer().setScissor(x, y, width, height);
}

void blendFunc(uint32_t src, uint32_t dst) {
    Director::shared().renderer().setBlend(BlendFunc{src, dst});
}

} // namespace gl

} // namespace engine
