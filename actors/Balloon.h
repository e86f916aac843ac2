#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class b2Body;
class b2World;

// A free balloon tied to a harpoon shot's rope: it grows into view, rises and rights itself.
class Balloon : public GNBase<engine::Sprite>, public std::enable_shared_from_this<Balloon> {
public:
    static std::shared_ptr<Balloon> create();
    static std::shared_ptr<Balloon> createWithWorld(b2World* world, const engine::Vec2& position);
    ~Balloon() override;
    bool init() override;
    bool initWithWorld(b2World* world, const engine::Vec2& position);
    void update(float dt) override;
    // Stops following the body; the caller destroys the body.
    void removedFromGame();

    std::string typeName() const override { return "Balloon"; }

    float _growFrames = 0;
    bool _active = false;
    std::shared_ptr<engine::Sprite> _balloonSprite;
    b2Body* _body = nullptr;
    // The rope piece the balloon pulls up.
    b2Body* _ropeBody = nullptr;

private:
    b2World* _world = nullptr;
};
