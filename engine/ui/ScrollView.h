#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class TouchListener;

// A scrolling view: children go into an inner container that a drag moves within bounds (no inertia). The view
// can fill its rectangle with a solid colour and clip what it shows to it (scissor commands around the children).
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static ScrollView* create(const Size& viewSize);
    bool init() override;
    ~ScrollView() override;

    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    Node* innerContainer() const { return _inner; }
    // At least the view's size; the container starts with its top at the view's top.
    void setInnerContainerSize(const Size& size);
    const Size& innerContainerSize() const;
    void setContentSize(const Size& size) override;
    void setDirection(Direction direction) { _direction = direction; }
    Direction direction() const { return _direction; }
    void setBackgroundColour(const Color4B& colour);
    bool hasBackground() const { return _hasBackground; }
    const Color4B& backgroundColour() const { return _background; }
    void setClipping(bool clipping) { _clipping = clipping; }
    bool isClipping() const { return _clipping; }
    void setInteractive(bool interactive) { _interactive = interactive; }
    bool isInteractive() const { return _interactive; }
    bool containsWorldPoint(const Vec2& worldPoint) const;
    // Moves the container by a delta, kept within bounds.
    void scrollBy(const Vec2& delta);

    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "ScrollView"; }

private:
    void clampInner();

    Node* _inner = nullptr;
    TouchListener* _listener = nullptr;
    Direction _direction = Direction::Vertical;
    Color4B _background;
    bool _hasBackground = false;
    bool _clipping = true;
    bool _interactive = true;
};

} // namespace engine
