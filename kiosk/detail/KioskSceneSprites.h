#pragma once

#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// Node building of the kiosk scene.
namespace kiosk_detail {

// A sprite of the frame added to the parent at the position, with anchor and scale; empty when the frame is missing.
std::shared_ptr<engine::Sprite> addSprite(engine::Node* parent, const char* frame, engine::Vec2 position,
                                          engine::Vec2 anchor = engine::Vec2(0.5f, 0.5f),
                                          engine::Vec2 scale = engine::Vec2(1, 1));

// An empty container (the kiosk's transparent frame, anchor (0, 0)) added to the parent at z.
std::shared_ptr<engine::Sprite> addContainer(engine::Node* parent, int z = 0);

} // namespace kiosk_detail
