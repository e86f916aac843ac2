// The front layer's debug overlays: boxes with captions, dots and lines for areas, points and rays.
#include "hud/FrontGraphicsHolder.h"

#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "engine/labels/Label.h"

#include <cmath>

namespace {

constexpr float kAreaSpritePoints = 10; // "debug_sprite_20x20.png" scaled by size / 10
constexpr uint8_t kAreaOpacity = 51;
constexpr uint8_t kCaptionOpacity = 76;
constexpr float kLaserPoints = 50; // "laser.png" is a line this long
constexpr float kDotSeconds = 2;
constexpr float kQuickLineSeconds = 0.015f, kLineSeconds = 1;

} // namespace

void FrontGraphicsHolder::addDebugAreaToPosition(const engine::Vec2& point, const engine::Size& size,
                                                 const engine::Color3B& colour) {
    addDebugAreaToPosition(point, size, colour, "");
}

// The box and the caption stand apart: a sprite that can't be made still leaves the caption, and
// an empty caption leaves the box alone. No timer is set for either, unlike the dots and the timed
// lines, so an area stays up until other code takes it off.
void FrontGraphicsHolder::addDebugAreaToPosition(const engine::Vec2& point, const engine::Size& size,
                                                 const engine::Color3B& colour, const std::string& caption) {
    if (auto box = GNUtils::createSprite("debug_sprite_20x20.png")) {
        // With the anchor in the corner, point is the corner of the area and size extends from
        // there, not from the middle.
        box->setAnchorPoint(engine::Vec2(0, 0));
        box->setPosition(point);
        // The two axes scale apart: a size of 40 by 20 gives scales of 4 and 2.
        box->setScale(size.width / kAreaSpritePoints, size.height / kAreaSpritePoints);
        box->setOpacity(kAreaOpacity);
        box->setColour(DravikUtil::colorFromccc3(colour));
        _batchNode->addChild(box.get(), box->z());
    }
    if (caption.empty()) return;
    if (engine::Label* label = engine::Label::createWithBMFont("double_font.fnt", caption)) {
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(point + engine::Vec2(5, 5));
        label->setScale(0.5f);
        label->setOpacity(kCaptionOpacity);
        // The caption goes on the holder itself, while the box goes into the batch node, so
        // clearing the batch node's children leaves captions behind.
        addChild(label);
    }
}

void FrontGraphicsHolder::_removeLater(const std::shared_ptr<engine::Node>& node, const char* keyFormat, float delay) {
    // The time stamp names the timer as the game always has; the counter keeps two of one instant apart.
    const std::string key = GNUtils::sprintf(keyFormat, TimerController::currentTimeStamp()) + "#" +
                            std::to_string(++_timerCounter);
    // The callback holds its own shared pointer, so the node outlives its caller's pointer and is
    // still valid when the delay has passed.
    after(key, delay, [this, node](float) { removeBatchItem(node); });
}

void FrontGraphicsHolder::addDebugSpriteToPosition(const engine::Vec2& point) {
    auto dot = GNUtils::createSprite("laser_dot.png");
    if (!dot) return;
    dot->setPosition(point);
    _batchNode->addChild(dot.get(), dot->z());
    _removeLater(dot, "remove_debug_sprite_%F", kDotSeconds);
}

// Leaves the line up and hands it to the caller, who has to remove it; the overload with quick
// does so by timer. Returns null when the sprite can't be made.
std::shared_ptr<engine::Sprite> FrontGraphicsHolder::addDebugLineFromPosition(const engine::Vec2& from,
                                                                             const engine::Vec2& to) {
    auto line = GNUtils::createSprite("laser.png");
    if (!line) return {};
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Anchored at the middle of its left edge, the line turns and stretches about from, so its far
    // end lands on to.
    line->setAnchorPoint(engine::Vec2(0, 0.5f));
    line->setPosition(from);
    // atan2 gives counter-clockwise radians, while the sprite turns clockwise in degrees, hence
    // the minus: a line straight up has 90 degrees and gets -90.
    line->setRotation(-std::atan2(dy, dx) * 180 / 3.14159265f);
    // A distance of 150 gives a scale of 3. Equal ends give a scale of 0, so nothing shows.
    line->setScaleX(std::sqrt(dx * dx + dy * dy) / kLaserPoints);
    _batchNode->addChild(line.get(), line->z());
    return line;
}

void FrontGraphicsHolder::addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to, bool quick) {
    if (auto line = addDebugLineFromPosition(from, to))
        _removeLater(line, "fade_debug_sprite%F", quick ? kQuickLineSeconds : kLineSeconds);
}

void FrontGraphicsHolder::ricochetAnimationFinished(const std::shared_ptr<engine::Node>& sprite) {
    removeBatchItem(sprite);
}

void FrontGraphicsHolder::debugSpriteFaded(const std::shared_ptr<engine::Node>& sprite) {
    removeBatchItem(sprite);
}
