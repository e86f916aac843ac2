#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class b2Body;
class b2World;

// The weighted hook on the cage ship's rope. It swings below the ship and collides with the ship alone.
class CageHook : public GNBase<engine::Sprite>, public std::enable_shared_from_this<CageHook> {
public:
    static std::shared_ptr<CageHook> createWithWorld(b2World* world, const engine::Vec2& position);
    ~CageHook() override;
    bool initWithWorld(b2World* world, const engine::Vec2& position);

    // The weight fixture's mask only: the hook's own collisions stay those with the ship.
    void moveToBackground();
    void moveToForeground();

    std::string typeName() const override { return "CageHook"; }

    std::shared_ptr<engine::Sprite> _hookSprite;
    b2Body* _body = nullptr;
    b2World* _world = nullptr;
};
