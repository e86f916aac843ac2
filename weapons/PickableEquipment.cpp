/*
 * Creates an upright item drawn with the sprite its record names; the item then behaves as a plain
 * GraphicItem.
 */
#include "weapons/PickableEquipment.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/Box2dHelper.h"
#include "weapons/PickableItemsInfo.h"

std::shared_ptr<PickableEquipment> PickableEquipment::createWithWorld(b2World* world,
                                                                      const std::shared_ptr<PickableItemsInfo>& info,
                                                                      const engine::Vec2& position,
                                                                      const b2Vec2& velocity) {
    auto item = gn_vantic_allocator<PickableEquipment>::alloc();
    // A missing record or an empty sprite name falls back to the blank sprite, so the item still
    // gets a body.
    const std::string frame = info && !info->spriteName.empty() ? info->spriteName : "empty.png";
    if (!item->initWithWorld(world, GNUtils::createSprite(frame), engine::Vec2(1, 1), position, 0, velocity, 0, 0.9f,
                             2, true, true, false, 0))
        return {};
    item->_pickableInfo = info;
    item->_keepsGraphicRotation = true;
    if (item->_body) {
        item->_body->SetFixedRotation(true);
        // Has to follow SetFixedRotation, which recomputes the mass and could leave it at zero.
        Box2dHelper::ensurePositiveMass(item->_body);
    }
    return item;
}
