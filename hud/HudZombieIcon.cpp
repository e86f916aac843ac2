/*
 * Builds the icon from child sprites and drives its looks through flags that each let a change
 * happen once. Showing and hiding share the icon's own actions, so either one stops the other's
 * tween first, while panic and escape animate the children. Any child may be null when its frame
 * is missing, which is why the methods test each one.
 */
#include "hud/HudZombieIcon.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"

#include <cmath>

namespace act = engine::act;

namespace {

constexpr float kHiddenScale = 0.1f;
constexpr float kPopSeconds = 0.15f;
constexpr float kDegreesPerRadian = 57.29578f;

std::shared_ptr<engine::Sprite> part(engine::Node* parent, const char* frame, bool visible = true) {
    auto sprite = GNUtils::createSprite(frame);
    if (!sprite) return sprite;
    sprite->setVisible(visible);
    parent->addChild(sprite.get());
    return sprite;
}

void pulseForever(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    sprite->run(act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.15f, 1.1f)), act::sineInOut(act::scaleTo(0.2f, 0.9f))})));
}

void shrinkAway(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // A pulse that repeats forever would go on changing the scale, so it has to end before the
    // shrink.
    sprite->stopAllActions();
    sprite->run(act::sineIn(act::scaleTo(0.15f, 0)));
}

} // namespace

std::shared_ptr<HudZombieIcon> HudZombieIcon::createWithZombieType(int type, int subtype) {
    auto icon = gn_vantic_allocator<HudZombieIcon>::alloc();
    if (!icon->initWithFrameName("empty_hud.png") || !icon->initWithZombieType(type, subtype)) return {};
    return icon;
}

bool HudZombieIcon::initWithZombieType(int, int) {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _headIcon = part(this, "normal_zombie_head_icon_1.png");
    _scaredHeadIcon = part(this, "normal_zombie_head_icon_1_scared.png", false);
    // The pivot lies before the arrow's left edge, so turning it swings the arrow about the icon.
    if ((_directionArrow = part(this, "zombie_arrow.png"))) _directionArrow->setAnchorPoint(engine::Vec2(-0.7f, 0.5f));
    _escapeCross = part(this, "zombie_cross.png", false);
    _noticeMark = part(this, "zombie_notice_mark_hud.png", false);
    // _inUpperColumn already starts as true, so without this reset switcedContainer(true) could
    // return early and leave the heads and mark unplaced.
    _columnChosen = false;
    switcedContainer(true);
    _isHidden = true;
    setVisible(false);
    setScale(kHiddenScale);
    return true;
}

void HudZombieIcon::showIcon() {
    if (!_isHidden || _hiddenForGood) return;
    _isHidden = false;
    setScale(kHiddenScale);
    setVisible(true);
    // Also cancels a hide still under way, whose last step would otherwise make the icon invisible
    // again.
    stopAllActions();
    run(act::sineOut(act::scaleTo(kPopSeconds, 1.0f)));
}

void HudZombieIcon::hideIcon() {
    // An escaped zombie's icon keeps showing its cross until it goes for good.
    if ((_hasEscaped && !_hiddenForGood) || _isHidden) return;
    _isHidden = true;
    stopAllActions();
    run(act::sequence(
        {act::sineIn(act::scaleTo(kPopSeconds, kHiddenScale)), act::call([this] { iconHideTweenComplete(); })}));
}

void HudZombieIcon::hideIconPermanently() {
    if (_hiddenForGood) return;
    // Set before hideIcon, which refuses to hide an escaped zombie's icon unless this flag is up.
    // It also blocks every later showIcon.
    _hiddenForGood = true;
    hideIcon();
}

void HudZombieIcon::zombieRemoved() {
    // Ends any show or hide tween, so that nothing works against the shrink before the icon
    // removes itself.
    stopAllActions();
    run(act::sequence({act::sineIn(act::scaleTo(kPopSeconds, kHiddenScale)), act::removeSelf()}));
}

void HudZombieIcon::gotScared() {
    if (_isScared) return;
    _isScared = true;
    if (_noticeMark) _noticeMark->setVisible(true);
    if (_headIcon) _headIcon->setVisible(false);
    if (_scaredHeadIcon) _scaredHeadIcon->setVisible(true);
    pulseForever(_noticeMark);
    pulseForever(_scaredHeadIcon);
}

void HudZombieIcon::zombieEscaped() {
    if (_hasEscaped) return;
    _hasEscaped = true;
    if (_escapeCross) {
        _escapeCross->setScale(kHiddenScale);
        _escapeCross->setVisible(true);
        _escapeCross->run(act::backOut(act::scaleTo(0.2f, 1.0f)));
    }
    if (_directionArrow) _directionArrow->run(act::sineIn(act::scaleTo(0.15f, 0)));
    shrinkAway(_noticeMark);
    if (_scaredHeadIcon) {
        // Stops the panic pulse and lets the face settle at normal size beside the cross.
        _scaredHeadIcon->stopAllActions();
        _scaredHeadIcon->run(act::sineIn(act::scaleTo(0.1f, 1.0f)));
    }
}

void HudZombieIcon::switcedContainer(bool upperColumn) {
    if (_columnChosen && _inUpperColumn == upperColumn) return;
    _columnChosen = true;
    _inUpperColumn = upperColumn;
    // The two heads are mirrored against each other; the mark faces the screen's middle.
    const float side = upperColumn ? 1.0f : -1.0f;
    if (_noticeMark) _noticeMark->setPosition(-40 * side, 0);
    if (_scaredHeadIcon) _scaredHeadIcon->setScaleX(side);
    if (_headIcon) _headIcon->setScaleX(-side);
}

void HudZombieIcon::updateArrowRotationWithPosition(const engine::Vec2& p) {
    if (!_directionArrow) return;
    // The direction is measured from the icon's own origin. The angle is negated because atan2
    // counts anticlockwise: a zombie straight above, at (0, 10), gives 90 degrees and a rotation
    // of -90.
    const engine::Vec2 q = toLocal(p);
    _directionArrow->setRotation(-std::atan2(q.y, q.x) * kDegreesPerRadian);
}
