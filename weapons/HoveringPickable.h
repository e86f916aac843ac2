#pragma once

#include <box2d/box2d.h>

#include <memory>

namespace engine {
class Sprite;
struct Vec2;
} // namespace engine

class GraphicItem;
class PickableItemsInfo;

// What the coin, the plutonium and the machine part share: an upright point body that meets only the ground, a
// holder node whose children hover, and the city world's limited fall.
namespace hovering_pickable {
// The common second phase: an upright point body at the position, the record, and the holder added to the
// graphic, which it returns; empty when the item cannot be made.
std::shared_ptr<engine::Sprite> initWithWorld(GraphicItem& item, b2World* world,
                                              const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity);
// The holder bobs between (0, 35) and (0, 25), up or down first, at a random pace.
void bob(engine::Sprite& holder);
// After the base update: in the city world the drop lands at most 40 points below where it was dropped, and
// nothing rises faster than 15 m/s.
void limitFall(GraphicItem& item, const engine::Vec2& dropPosition, bool limitsFall);
float random01();
} // namespace hovering_pickable
