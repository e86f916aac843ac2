/*
 * Creates a spent freezer dart by handing a new item to the set-up shared with the tranquilizer
 * dart, choosing just the weapon and body scale.
 */
#include "weapons/PickableFreezerGunAmmo.h"

#include "app/Allocators.h"
#include "weapons/PickableDart.h"

std::shared_ptr<PickableFreezerGunAmmo> PickableFreezerGunAmmo::createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                        const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                        bool stuck, b2Body* ground, bool waterEnabled, float waterLine) {
    auto dart = gn_vantic_allocator<PickableFreezerGunAmmo>::alloc();
    // The result is not checked, so the caller receives the dart either way.
    pickable_dart::initWithWorld(*dart, EquipmentIdFreezerGun, engine::Vec2(0.5f, 0.8f), world, info, position, velocity, angle, stuck,
                                 ground, waterEnabled, waterLine);
    return dart;
}
