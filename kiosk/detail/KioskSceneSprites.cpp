/*
 * Creates sprites and containers and hangs them in a parent in one call. Both functions hand the
 * node back, so the caller can keep it, and a null parent leaves it unattached.
 */
#include "kiosk/detail/KioskSceneSprites.h"

#include "app/GNUtils.h"
#include "kiosk/detail/KioskObjectNodes.h"

namespace kiosk_detail {

std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const char* frame, engine::Vec2 position,
                                          engine::Vec2 anchor, engine::Vec2 scale) {
    auto sprite = GNUtils::createSprite(frame, position, 1.0f, anchor);
    // Without a parent the sprite is returned before the scale is applied.
    if (!sprite || !parent) return sprite;
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite.get());
    return sprite;
}

std::shared_ptr<engine::Sprite> addContainer(engine::Node* parent, int z) {
    auto holder = emptyHolder(kKioskEmptyFrame);
    if (holder && parent) parent->addChild(holder.get(), z);
    return holder;
}

} // namespace kiosk_detail
