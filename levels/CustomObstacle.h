#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyHandle.h"
#include "levels/CustomObstacleItemIds.h"
#include "levels/LevelMaterialTypes.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>

class LevelFixtureData;

// A solid prop of the city or lagoon on a kinematic body that actors walk on and things hit: most bob up and down,
// the hanging container swings on its own dynamic body. Fixtures carry `LevelFixtureData` of their material.
class CustomObstacle : public GNBase<engine::Sprite>,
                       public engine::TweenDelegate,
                       public std::enable_shared_from_this<CustomObstacle> {
public:
    // Position in level pixels; `containerParent` receives the hanging container's picture (other kinds ignore it).
    // Empty when the sprite cannot be made. Bodies are registered in the world's body table when it has one.
    static std::shared_ptr<CustomObstacle> createWithWorld(b2World* world, CustomObstacleItemIds kind,
                                                           const engine::Vec2& position,
                                                           const std::shared_ptr<engine::Node>& containerParent);
    bool init() override;
    bool initWithWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position,
                       const std::shared_ptr<engine::Node>& containerParent);

    // One pulsing rocket flame.
    static std::shared_ptr<engine::Sprite> createFlameSprite();
    // The kinematic body with the kind's fixtures; position in pixels.
    b2Body* b2BodyToWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position, bool mirrored);
    // The container's swinging body for the hanging container, else null.
    b2Body* dynamicB2BodyToWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position,
                                 bool mirrored);
    // Negates the vertices' x in place when mirrored; null for a missing body or an unusable polygon.
    b2Fixture* createFixtureWithVerts(b2Vec2* vertices, int count, b2Body* body, LevelMaterialTypes material,
                                      bool mirrored);
    // Puts the node and pictures where the bodies are.
    void updatePosition();
    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;

    b2Body* _body = nullptr;
    b2Body* _dynamicBody = nullptr;
    engine::Vec2 _basePosition; // pixels
    float _floatingPhase = 0;    // 0 to 1
    float _floatingAmplitude = 0; // pixels
    bool _isFloating = false;
    // The container pictures keep their place and only turn with `_dynamicBody`.
    bool _isHanging = false;
    std::shared_ptr<engine::Sprite> _frontSprite;
    std::shared_ptr<engine::Sprite> _containerSprite;
    std::shared_ptr<engine::Sprite> _containerFrontSprite;
    std::shared_ptr<LevelFixtureData> _fixtureData; // of the last fixture made

    std::string typeName() const override { return "CustomObstacle"; }

private:
    void hangContainer(b2World* world);
    // The handle both bodies carry, registered on first use.
    uintptr_t bodyUserData(b2World* world);

    BodyHandle _bodyHandle;
};
