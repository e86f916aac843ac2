// The dotted arc that shows where a throw will fly: a short step-by-step flight with the held weapon's flight
// values whose dots crawl along it, fading in at the start and out at the end or before level ground.

#include "actors/Player.h"

#include "actors/RayCastCallbackForThrowing.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "weapons/Weapon.h"

namespace {
// A fraction below this is read as no hit, so a callback that leaves it at zero means a free path.
constexpr float kNoHitFraction = 0.0001f;

// Expects a share from 0 to 1 and cuts off the rest: 0.5 gives 127.
uint8_t shareOfOpaque(float share) { return static_cast<uint8_t>(static_cast<int>(share * 255)); }
} // namespace

void Player::hideThrowGraphics() {
    auto front = FrontGraphicsHolder::sharedHolder();
    if (front && front->_throwIndicatorContainer) front->_throwIndicatorContainer->setVisible(false);
}

// The zero vector is the answer for a free path. A real hit at exactly that point would look the
// same, so the far end is returned instead. Equal ends return early because Box2D needs a ray with
// length.
engine::Vec2 Player::sendThrowRaycastFromPosition(const engine::Vec2& from, const engine::Vec2& to) {
    if (from == to || !_world) return engine::Vec2();
    RayCastCallbackForThrowing callback;
    Box2dHelper::rayCast(_world, &callback, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
    if (callback._fraction < kNoHitFraction) return engine::Vec2();
    const engine::Vec2 hit = Box2dHelper::toPixels(callback._point);
    return hit == engine::Vec2() ? to : hit;
}

void Player::drawThrowGraphicsWithThrowSpeed(const engine::Vec2& throwSpeed, const engine::Vec2& start, bool) {
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!front || !front->_throwIndicatorContainer || front->_throwIndicators.empty() || !_weapon) return;
    engine::Node& container = *front->_throwIndicatorContainer;
    const auto& dots = front->_throwIndicators;
    container.setVisible(true);
    // Dots are placed relative to the container, which is why the ray casts below add start and
    // the dot positions do not.
    container.setPosition(start);

    const Weapon& w = *_weapon;
    const bool red = w._previewSmallRedDots;
    const float b = red ? 1.0f : 0.5f;
    for (const auto& dot : dots) {
        dot->setScale(red ? 0.5f : 1.0f);
        dot->setColour(red ? engine::Color3B(255, 0, 0) : engine::Color3B::WHITE);
    }
    const float p = _throwDotPhase;
    const engine::Vec2 lift(0, w._previewDotOffsetY);
    // One step of flight, in pixels per step. With both factors 1 and a drop of 2, (10, 8) is
    // followed by (10, 6) and then (10, 4).
    auto next = [&w](const engine::Vec2& v) {
        return engine::Vec2(w._previewFactorX * v.x, w._previewFactorY * v.y - w._previewDrop);
    };

    engine::Vec2 velocity(w._previewStep * throwSpeed.x, w._previewStep * throwSpeed.y);
    engine::Vec2 base;
    dots[0]->setVisible(true);
    // At phase 1 this dot reaches the place where the next one stands at phase 0, with the same
    // opacity, so the wrap of the phase does not show.
    dots[0]->setPosition(base + velocity * p + lift);
    dots[0]->setOpacity(shareOfOpaque(b * p));
    bool blocked = sendThrowRaycastFromPosition(start, start + velocity) != engine::Vec2();
    if (blocked) dots[0]->setOpacity(0);

    const std::size_t n = dots.size();
    for (std::size_t i = 1; i < n; ++i) {
        base = base + velocity;
        velocity = next(velocity);
        engine::Sprite& dot = *dots[i];
        dot.setOpacity(shareOfOpaque(b));
        dot.setVisible(!blocked);
        dot.setPosition(base + velocity * p + lift);
        // The first blocked step hides its dot, and all later dots stay hidden. The dot before it
        // fades as it nears the obstacle, except dot 0, which keeps its own fade-in.
        if (!blocked && sendThrowRaycastFromPosition(start + base, start + base + velocity) != engine::Vec2()) {
            dot.setVisible(false);
            if (i >= 2) dots[i - 1]->setOpacity(shareOfOpaque(b * (1 - p)));
            blocked = true;
        }
        // The last dot has none to hand over to, so it fades to nothing before the phase wraps.
        if (i == n - 1) dot.setOpacity(shareOfOpaque(b * (1 - p)));
    }
}
