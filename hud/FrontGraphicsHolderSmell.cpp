// The front layer's smell puffs and the glow drawn each frame over the area of the visible ones.
#include "hud/FrontGraphicsHolder.h"

#include "app/HardwareDetection.h"
#include "engine/nodes/ShapeNode.h"
#include "hud/SmellParticle.h"

#include <algorithm>

namespace {

// The puff's second point is kept for callers but moves nothing; puffs leave their bait at no base velocity, so
// they all rise at first.
const engine::Vec2 kPuffSecondPoint(0, -0.4f);
const engine::Vec2 kPuffBaseVelocity(0, 0); // points per frame
const engine::Color4F kGlowColour(0, 0.15f, 0, 1);

} // namespace

void FrontGraphicsHolder::emitSmellFromPosition(const engine::Vec2& point, int baitId, float strength, bool isBait) {
    auto puff = SmellParticle::createWithWorld(_world, point, kPuffSecondPoint, kPuffBaseVelocity, baitId, strength, isBait);
    if (!puff) return;
    // Darkens what lies behind it.
    puff->setBlend(engine::BlendFunc{engine::gl::ZERO, engine::gl::ONE_MINUS_SRC_COLOR});
    _smellNode->addChild(puff.get());
    puff->_origin = point;
}

void FrontGraphicsHolder::updateBaitPosition(const engine::Vec2& point, int baitId) {
    for (engine::Node* child : _smellNode->children()) {
        if (child->tag() == SmellParticle::kTag) static_cast<SmellParticle*>(child)->updateBaitPosition(point, baitId);
    }
}

void FrontGraphicsHolder::update(float) {
    const engine::Size screen = HardwareDetection::scaledWinSize();
    _smellNode->setPosition(0, 0);
    engine::Node* gameLayer = parent();
    const engine::Vec2 origin = gameLayer ? gameLayer->toWorld(engine::Vec2()) : engine::Vec2();

    _glowRects.clear();
    for (engine::Node* puff : _smellNode->children()) {
        if (!puff->isVisible()) continue;
        const engine::Rect box = engine::boundingBoxWithChildren(puff);
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        const engine::Vec2 bl = _smellNode->toWorld(box.origin) - origin;
        const engine::Vec2 tr = _smellNode->toWorld(engine::Vec2(box.maxX(), box.maxY())) - origin;
        // Only boxes that touch the screen.
        if (tr.x > 0 && tr.y > 0 && bl.x < screen.width && bl.y < screen.height)
            _glowRects.emplace_back(bl, engine::Size(tr.x - bl.x, tr.y - bl.y));
    }

    _smellDrawNode->clear();
    if (_glowRects.empty()) return;
    std::sort(_glowRects.begin(), _glowRects.end(), [](const engine::Rect& a, const engine::Rect& b) {
        return a.origin.x != b.origin.x ? a.origin.x < b.origin.x : a.origin.y < b.origin.y;
    });
    const float scaleX = gameLayer ? gameLayer->scaleX() : 1;
    const float scaleY = gameLayer ? gameLayer->scaleY() : 1;
    auto draw = [&](const engine::Rect& rect) {
        // From game-layer points into the draw node's own space.
        const engine::Vec2 lowerLeft = rect.origin / scaleX;
        const engine::Vec2 upperRight = engine::Vec2(rect.maxX(), rect.maxY()) / scaleY;
        auto local = [&](const engine::Vec2& p) {
            return gameLayer ? _smellDrawNode->toLocal(gameLayer->toWorld(p)) : _smellDrawNode->toLocal(p);
        };
        _smellDrawNode->drawSolidRect(local(lowerLeft), local(upperRight), kGlowColour);
    };
    // Boxes that overlap or touch in x merge into one, whatever their heights.
    engine::Rect current = _glowRects.front();
    for (std::size_t i = 1; i < _glowRects.size(); ++i) {
        const engine::Rect& next = _glowRects[i];
        if (current.maxX() >= next.origin.x) {
            const float minX = std::min(current.minX(), next.minX()), minY = std::min(current.minY(), next.minY());
            const float maxX = std::max(current.maxX(), next.maxX()), maxY = std::max(current.maxY(), next.maxY());
            current = engine::Rect(minX, minY, maxX - minX, maxY - minY);
        } else {
            draw(current);
            current = next;
        }
    }
    draw(current);
}
