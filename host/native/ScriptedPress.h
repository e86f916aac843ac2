#pragma once

#include "engine/base/Types.h"

#include <string>

namespace engine {
class Node;
}

// A script's press of a menu button, as a finger would: the button is named by what a person sees on it, a sprite's
// or button's frame (with or without ".png") or a label's text, looked up in the running scene's shown nodes.
class ScriptedPress {
public:
    // The topmost shown node of that name under the root (the running scene when null) whose centre lies on the
    // screen; "NAME@N" the N-th of them from the top. Null when there is none.
    static engine::Node* find(const std::string& name, engine::Node* root = nullptr);
    // The centre of the node's content rectangle, design points.
    static engine::Vec2 centreOf(const engine::Node& node);
    // A tap at the centre of the named node; false (and one log line) when nothing of that name is shown.
    static bool press(const std::string& name);
};
