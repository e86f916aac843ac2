/*
 * Creates a spent tranquilizer dart through the set-up it shares with the freezer dart, supplying
 * its own weapon id and body scale.
 */
#include "weapons/PickableTranquilizerArrow.h"

#include "app/Allocators.h"
#include "weapons/PickableDart.h"

std::shared_ptr<PickableTranquilizerArrow> PickableTranquilizerArrow::createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                        const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                        bool stuck, b2Body* ground, bool waterEnabled, float waterLine) {
    auto dart = gn_vantic_allocator<PickableTranquilizerArrow>::alloc();
    // A failed set-up is not reported; the dart is returned all the same.
    pickable_dart::initWithWorld(*dart, EquipmentIdTranquilizer, engine::Vec2(0.8f, 0.8f), world, info, position, velocity, angle, stuck,
                                 ground, waterEnabled, waterLine);
    return dart;
}
