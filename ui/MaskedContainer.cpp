/*
 * Turns a rectangle in local coordinates into world points and then frame pixels, and brackets the
 * drawing of the children with two render commands that switch the scissor test on and back.
 * Updating the rectangle only stores numbers; GL state changes when the commands run. The begin
 * command leaves the scissor state it found in members for the end command, so the two must run as
 * a pair.
 */
#include "ui/MaskedContainer.h"

#include "app/Allocators.h"
#include "app/AppDelegate.h"

#include <algorithm>

std::shared_ptr<MaskedContainer> MaskedContainer::create() {
    auto container = gn_vantic_allocator<MaskedContainer>::alloc();
    if (!container->init()) return {};
    container->_init();
    return container;
}

void MaskedContainer::_init() {
    setAnchorPoint(engine::Vec2(0, 0));
}

// Two opposite corners go through toWorld, so the position and scale of the parents count. A width
// of 100 under a parent scaled by 0.5 gives 50 world points, and 100 pixels at a screen factor of
// 2.
void MaskedContainer::updateScissorRectWithRect(const engine::Rect& rect) {
    _maskRect = rect;
    const float s = AppDelegate::getScreenScaleFactor();
    const engine::Vec2 first = toWorld(engine::Vec2(rect.origin.x, rect.origin.y));
    const engine::Vec2 second =
        toWorld(engine::Vec2(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height));
    _maskRectInPoints = engine::Rect(first.x, first.y, second.x - first.x, second.y - first.y);
    _scissorRect = engine::Rect(_maskRectInPoints.origin.x * s, _maskRectInPoints.origin.y * s,
                                _maskRectInPoints.size.width * s, _maskRectInPoints.size.height * s);
}

void MaskedContainer::updateScissorRectWithPreviousRect() {
    updateScissorRectWithRect(_maskRect);
}

void MaskedContainer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) {
    // A hidden container queues neither command, which keeps begin and end balanced.
    if (!isVisible()) return;
    renderer.addCustomCommand(
        0, [this] { _beginMask(); }, this);
    Node::visit(renderer, parentTransform, flags);
    renderer.addCustomCommand(
        0, [this] { _endMask(); }, this);
}

void MaskedContainer::_beginMask() {
    // Whole pixels, the fraction dropped; a box turned inside out clips everything away.
    int x = int(_scissorRect.origin.x);
    int y = int(_scissorRect.origin.y);
    // The far edge is the cut origin plus the cut size: 10.6 with a width of 20.7 ends at 30, not
    // 31.
    int right = x + std::max(0, int(_scissorRect.size.width));
    int top = y + std::max(0, int(_scissorRect.size.height));
    _outerScissorTest = engine::gl::isEnabled(engine::gl::SCISSOR_TEST);
    _outerScissor = engine::Renderer::current().scissor();
    if (_outerScissorTest) {
        x = std::max(x, _outerScissor.x);
        y = std::max(y, _outerScissor.y);
        right = std::min(right, _outerScissor.x + _outerScissor.width);
        top = std::min(top, _outerScissor.y + _outerScissor.height);
    }
    engine::gl::enable(engine::gl::SCISSOR_TEST);
    // Boxes that don't overlap leave right below x; the clamp makes that an empty box, since GL
    // rejects negative sizes.
    engine::gl::scissor(x, y, std::max(0, right - x), std::max(0, top - y));
}

void MaskedContainer::_endMask() {
    if (!_outerScissorTest) {
        engine::gl::disable(engine::gl::SCISSOR_TEST);
        return;
    }
    engine::gl::scissor(_outerScissor.x, _outerScissor.y, _outerScissor.width, _outerScissor.height);
}
