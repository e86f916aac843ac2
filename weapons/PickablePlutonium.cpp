/*
 * Makes a hovering plutonium item from the shared body and holder set-up. The holder carries both
 * sprites and runs the bob and the rocking together, while the shine pulses by itself; update then
 * limits the fall from the stored drop point.
 */
#include "weapons/PickablePlutonium.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "weapons/HoveringPickable.h"

using hovering_pickable::random01;

std::shared_ptr<PickablePlutonium> PickablePlutonium::create() {
    // Runs the plain init alone, so this item has no world, record or sprites from initWithWorld.
    auto plutonium = gn_vantic_allocator<PickablePlutonium>::alloc();
    if (!plutonium->init()) return {};
    return plutonium;
}

std::shared_ptr<PickablePlutonium> PickablePlutonium::createWithWorld(b2World* world,
                                                                      const std::shared_ptr<PickableItemsInfo>& info,
                                                                      const engine::Vec2& position,
                                                                      const b2Vec2& velocity, bool limitsFall) {
    auto plutonium = gn_vantic_allocator<PickablePlutonium>::alloc();
    // The result is dropped, so the caller gets the item even when a sprite is missing.
    plutonium->initWithWorld(world, info, position, velocity, limitsFall);
    return plutonium;
}

bool PickablePlutonium::initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                      const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall) {
    auto holder = hovering_pickable::initWithWorld(*this, world, info, position, velocity);
    _limitsFall = limitsFall;
    _dropPosition = position;
    auto shine = GNUtils::createSprite("gameplay_plutonium_shine.png");
    auto plutonium = GNUtils::createSprite("gameplay_plutonium.png");
    if (!holder || !shine || !plutonium) return false;
    // Lands between 25 and 35, within the bob's range, so that items dropped together start at
    // different heights.
    holder->setPosition(0, 25 + 10 * random01());
    holder->addChild(shine.get());
    holder->addChild(plutonium.get());
    hovering_pickable::bob(*holder);
    using namespace engine::act;
    // Runs beside the bob on the same node without conflict, as one changes the rotation and the
    // other the position.
    holder->run(forever(sequence({sineInOut(rotateTo(0.5f, 5)), sineInOut(rotateTo(0.5f, -5))})));
    shine->run(forever(sequence({sineInOut(scaleTo(0.5f, 1.0f)), sineInOut(scaleTo(0.5f, 0.9f))})));
    return true;
}

void PickablePlutonium::update(float dt) {
    GraphicItem::update(dt);
    hovering_pickable::limitFall(*this, _dropPosition, _limitsFall);
}

void PickablePlutonium::pickedUp() { GraphicItem::pickedUp(); }
