#pragma once

#include "content/EquipmentIds.h"
#include "engine/base/Types.h"

#include <box2d/box2d.h>

#include <memory>

class GraphicItem;
class PickableItemsInfo;

// The second phase the two spent darts share: the dart's own sprite (or its stuck look) tumbling with a random
// spin, splashing in water; a stuck dart is welded to the ground and stays put.
namespace pickable_dart {
bool initWithWorld(GraphicItem& dart, EquipmentIds weapon, const engine::Vec2& bodyScale, b2World* world,
                   const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                   const b2Vec2& velocity, float angle, bool stuck, b2Body* ground, bool waterEnabled,
                   float waterLine);
}
