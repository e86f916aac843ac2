/*
 * Draws part of a sprite as a progress indicator. The sprite is retained at init and released by
 * the destructor, and its size becomes the node's size. Drawing computes no geometry here: it
 * queues a quad carrying the node itself and the sprite's blend.
 */
#include "engine/nodes/ProgressFill.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressFill* ProgressFill::create(Sprite* sprite) {
    auto* fill = new ProgressFill();
    if (!fill->initWithSprite(sprite)) {
        delete fill;
        return nullptr;
    }
    fill->autorelease();
    return fill;
}

ProgressFill::~ProgressFill() {
    if (_sprite) _sprite->release();
}

bool ProgressFill::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    sprite->retain();
    _sprite = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->contentSize());
    return true;
}

void ProgressFill::setPercentage(float percentage) {
    // Infinity counts as 0, not 100; NaN would otherwise pass through the clamp.
    _percentage = std::isfinite(percentage) ? std::clamp(percentage, 0.f, 100.f) : 0.f;
}

Rect ProgressFill::barRect() const {
    Size size = _sprite ? _sprite->contentSize() : Size();
    float p = _percentage / 100;
    // Along each changing axis the part grows from the midpoint towards both edges in proportion.
    auto span = [&](float mid, float rate, float length, float& start, float& extent) {
        // At 25 percent, with midpoint 0.5, rate 1 and length 200, grow is 0.25, so lo is 0.375,
        // hi is 0.625, start is 75 and extent 50. Rate 0 keeps the whole axis shown.
        float grow = 1 - rate * (1 - p); // fraction shown on this axis
        float lo = mid - mid * grow, hi = mid + (1 - mid) * grow;
        start = lo * length;
        extent = (hi - lo) * length;
    };
    float x, w, y, h;
    span(_midpoint.x, std::clamp(_changeRate.x, 0.f, 1.f), size.width, x, w);
    span(_midpoint.y, std::clamp(_changeRate.y, 0.f, 1.f), size.height, y, h);
    return Rect(x, y, w, h);
}

void ProgressFill::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (!_sprite || _percentage <= 0) return;
    renderer.addQuad(this, RenderCommand::Look::Progress, transform, _sprite->blend());
}

} // namespace engine
