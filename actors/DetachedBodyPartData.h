#pragma once

#include "engine/base/Types.h"

#include <box2d/box2d.h>

#include <memory>

namespace engine {
class Sprite;
}

// A body part that has come loose from a humanoid: its picture, place and motion, turned into a free-flying
// item after the physics step (bodies cannot be made inside it).
class DetachedBodyPartData {
public:
    static std::shared_ptr<DetachedBodyPartData> createWithSprite(const std::shared_ptr<engine::Sprite>& sprite,
                                                                  const engine::Vec2& position,
                                                                  const engine::Vec2& offset, float rotation,
                                                                  const b2Vec2& linearVelocity, float angularVelocity);
    bool initWithSprite(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position,
                        const engine::Vec2& offset, float rotation, const b2Vec2& linearVelocity,
                        float angularVelocity);
    bool initDetachedBodyPartDataWithSprite(const std::shared_ptr<engine::Sprite>& sprite,
                                            const engine::Vec2& position, const engine::Vec2& offset, float rotation,
                                            const b2Vec2& linearVelocity, float angularVelocity) {
        return initWithSprite(sprite, position, offset, rotation, linearVelocity, angularVelocity);
    }

    // The loose item in the world, drawn by the front layer.
    void createBodyPartToWorld(b2World* world);

    b2Vec2 linearVelocity{0, 0}; // m/s
    float angularVelocity = 0;    // rad/s
    std::shared_ptr<engine::Sprite> sprite;
    engine::Vec2 offset;
    float rotation = 0; // degrees
    engine::Vec2 position; // px
};
