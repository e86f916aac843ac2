#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// What a visit produced, in order. Nothing is rasterised: tests and the debug picture read the queue.
struct RenderCommand {
    enum class Kind { Quad, Custom };
    Kind kind = Kind::Quad;
    const Node* node = nullptr;
    float globalZ = 0;
    Mat4 transform;
    std::function<void()> custom; // run when the queue executes
};

// The command queue of one frame. The director clears it before each visit and executes it after.
class Renderer {
public:
    void addCommand(RenderCommand command);
    // Runs custom commands in queue order (stable by global z), then keeps the queue for inspection.
    void execute();
    // The last frame's commands. Their node pointers are valid only while those nodes live: the frame's pool drain
    // may free nodes removed during it.
    const std::vector<RenderCommand>& commands() const { return _commands; }
    // The renderer's clean step: drops queued commands.
    void clean();
    void reset() { clean(); }

private:
    std::vector<RenderCommand> _commands;
};

} // namespace engine
