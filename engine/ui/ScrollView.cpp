/*
 * Shows a movable container through a fixed rectangle. Children added to the view land in the
 * container, and a touch drag goes through scrollBy, which drops the axis the direction forbids,
 * moves the container and has clampInner pull it back into range. Drawing brackets the normal node
 * visit with commands that switch the scissor test on and off. The view's size has to be set
 * before the container's, which is derived from it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView* ScrollView::create(const Size& viewSize) {
    auto* view = new ScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->setContentSize(viewSize);
    view->setInnerContainerSize(viewSize);
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Node::init()) return false;
    _inner = Node::create();
    // The qualified call attaches the container to the view itself; the view's own addChild would
    // hand the container to itself as a child.
    Node::addChild(_inner, 0, -1);
    _listener = TouchListener::create();
    // Returning false leaves the touch unclaimed, so no drag starts outside the rectangle or while
    // interaction is off.
    _listener->began = [this](Touch* touch, Event*) { return _interactive && containsWorldPoint(touch->point()); };
    _listener->moved = [this](Touch* touch, Event*) {
        if (!_interactive) return;
        // The drag in the view's own space.
        Vec2 now = toLocal(touch->point()), before = toLocal(touch->previousPoint());
        scrollBy(now - before);
    };
    Director::shared().eventDispatcher().addNodeListener(_listener, this);
    return true;
}

void ScrollView::addChild(Node* child) {
    _inner->addChild(child);
}
void ScrollView::addChild(Node* child, int z) {
    _inner->addChild(child, z);
}
void ScrollView::addChild(Node* child, int z, int tag) {
    _inner->addChild(child, z, tag);
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The size may be set before init has made the container. Afterwards a changed view size
    // shifts the scroll limits, so the position is clamped again.
    if (_inner) clampInner();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = contentSize();
    _inner->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Y points up, so the top edges meet at a zero or negative offset: a view 100 high with a
    // container 300 high starts at y = -200.
    _inner->setPosition(0, view.height - _inner->contentSize().height);
}

const Size& ScrollView::innerContainerSize() const {
    return _inner->contentSize();
}

void ScrollView::setBackgroundColour(const Color4B& colour) {
    _background = colour;
    _hasBackground = true;
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    return Rect(0, 0, _contentSize.width, _contentSize.height).contains(toLocal(worldPoint));
}

void ScrollView::scrollBy(const Vec2& delta) {
    Vec2 step = delta;
    if (_direction == Direction::Vertical) step.x = 0;
    if (_direction == Direction::Horizontal) step.y = 0;
    _inner->setPosition(_inner->position() + step);
    clampInner();
}

void ScrollView::clampInner() {
    Size view = contentSize(), inner = _inner->contentSize();
    Vec2 p = _inner->position();
    // The offset runs from view minus inner up to 0. The min with 0 keeps the lower bound from
    // exceeding the upper one, which std::clamp requires, when the view has grown larger than the
    // container; the container then sits at 0.
    p.x = std::clamp(p.x, std::min(0.f, view.width - inner.width), 0.f);
    p.y = std::clamp(p.y, std::min(0.f, view.height - inner.height), 0.f);
    _inner->setPosition(p);
}

void ScrollView::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (!_hasBackground) return;
    renderer.addQuad(this, RenderCommand::Look::Background, transform);
}

void ScrollView::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags) {
    if (!isVisible()) return;
    if (!_clipping) {
        Node::visit(renderer, parentTransform, flags);
        return;
    }
    // The view's rectangle in frame pixels, y up, as glScissor wants it.
    Mat4 world = parentTransform * localToParent();
    Director& director = Director::shared();
    Vec2 a = director.designToView(world.transformPoint(Vec2(0, 0)));
    // Two opposite corners are enough for the box; min, max and fabs below make it independent of
    // which corner ends up lower or further left.
    Vec2 b = director.designToView(world.transformPoint(Vec2(_contentSize.width, _contentSize.height)));
    float frameHeight = director.glView() ? director.glView()->frameSize().height : 0;
    ScissorBox box;
    box.x = int(std::lround(std::min(a.x, b.x)));
    // Flips the y axis: in a frame 600 high, corners at y 100 and 300 give a box starting at 600 -
    // 300 = 300, with height 200.
    box.y = int(std::lround(frameHeight - std::max(a.y, b.y)));
    box.width = int(std::lround(std::fabs(b.x - a.x)));
    box.height = int(std::lround(std::fabs(b.y - a.y)));
    // Must be queued before the children and paired with the disabling command after them. The box
    // is captured by value, as the local is gone once visit returns.
    renderer.addCustomCommand(
        0,
        [box] {
            gl::enable(gl::SCISSOR_TEST);
            gl::scissor(box.x, box.y, box.width, box.height);
        },
        this);
    Node::visit(renderer, parentTransform, flags);
    renderer.addCustomCommand(
        0, [] { gl::disable(gl::SCISSOR_TEST); }, this);
}

} // namespace engine
