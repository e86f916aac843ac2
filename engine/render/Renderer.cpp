#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::addCommand(RenderCommand command) {
    _commands.push_back(std::move(command));
}

void Renderer::execute() {
    bool sorted = std::is_sorted(_commands.begin(), _commands.end(),
                                 [](const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; });
    if (!sorted) {
        std::stable_sort(_commands.begin(), _commands.end(),
                         [](const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; });
    }
    for (const RenderCommand& command : _commands) {
        if (command.kind == RenderCommand::Kind::Custom && command.custom) command.custom();
    }
}

void Renderer::clean() {
    _commands.clear();
}

} // namespace engine
