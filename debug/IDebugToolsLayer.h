#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Node;
class Sprite;
} // namespace engine

// Base of the developer panels: plain objects that a host hands a node to carry their widgets. Three panels open a
// window from an open button and close it again; the widgets stay in the host's tree, their taps call the panel.
class IDebugToolsLayer {
public:
    virtual ~IDebugToolsLayer();
    virtual void SetDebugToolsWindowShown(bool shown);
    // Keeps the host node and, for the running process only, turns cloud save on.
    virtual void initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode);
    virtual void implementDebugToolsLayer() = 0;
    bool GetDebugToolsWindowShown() const { return _windowShown; }

    // The button that opens the window; a child of the host node, which keeps it alive.
    engine::Button* _openButton = nullptr;
    bool _windowShown = false;
    std::shared_ptr<engine::Node> _parentNode;
    std::shared_ptr<engine::Sprite> _window;

    // Z-order and tag of the window under the host node.
    static constexpr int kWindowZ = 1000;
    static constexpr int kWindowTag = 1000;

protected:
    // The values that differ between the windowed panels.
    struct WindowFrame {
        engine::Color3B openTint;
        const char* openTitle;
        float titleSize;
        engine::Vec2 openPosition;
        float backgroundDivisor; // the background stands at H / divisor
    };

    // The window variant of set-up and visibility.
    void initWithWindow(std::shared_ptr<engine::Node> parentNode);
    void showWithWindow(bool shown);

    // A button over one frame, anchored at its centre, tapped into `onTap`; added to `parent` (none without one).
    static engine::Button* addButton(engine::Node* parent, const std::string& image, const engine::Color3B& tint,
                                     float scale, float titleSize, const std::string& title,
                                     const engine::Vec2& position, std::function<void()> onTap);
    static engine::Button* addTitleButton(engine::Node* parent, const engine::Color3B& tint, float scale,
                                          float titleSize, const std::string& title, const engine::Vec2& position,
                                          std::function<void()> onTap);
    // The frame's open button (tap: show the window).
    void addOpenButton(const WindowFrame& frame);
    // The window under the host node and its grey background; returns the background, empty when either frame is
    // missing. Without a window there is no open button either.
    std::shared_ptr<engine::Sprite> addWindow(const WindowFrame& frame);
    // The close button in the window (tap: hide it).
    void addCloseButton(const engine::Vec2& position);
};
