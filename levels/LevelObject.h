#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

// A damageable physical prop of a level: a box body with a picture that steps through damage states as the object
// loses hit points; hits push it and may flash it red; a counted hit that takes it to zero marks it destroyed.
// Positions in level pixels, body in metres (32 pixels per metre).
class LevelObject : public GNBase<engine::Sprite>, public std::enable_shared_from_this<LevelObject> {
public:
    // A box body of the rectangle's size at the origin. With all three solid flags it collides as traps and spawn
    // objects do, else it meets level ground only. Until `initWithObjectBody` takes it over, the body carries a
    // record of half the rectangle's height (registered in the world's body table when it has one).
    static b2Body* b2BodyToWorld(b2World* world, const engine::Rect& rect, float friction, bool isStatic, float mass,
                                 bool solid1, bool solid2, bool solid3);
    // The same; with `noBox` the body gets no fixture (no caller asks for that).
    static b2Body* b2BodyToWorld(b2World* world, bool noBox, const engine::Rect& rect, float friction, bool isStatic,
                                 float mass, bool solid1, bool solid2, bool solid3);

    // Empty when the picture cannot be made, the body is missing, there are no state frames or no hit points.
    static std::shared_ptr<LevelObject> createWithObjectBody(b2Body* body, int32_t objectId, int32_t kind,
                                                             engine::Vec2 position,
                                                             const std::vector<std::string>& stateFrames,
                                                             bool breakable, int32_t hitPoints, bool specialHitsOnly);
    bool initWithObjectBody(b2Body* body, int32_t objectId, int32_t kind, engine::Vec2 position,
                            const std::vector<std::string>& stateFrames, bool breakable, int32_t hitPoints,
                            bool specialHitsOnly);
    // An empty object without a body.
    static std::shared_ptr<LevelObject> create();
    bool init() override;

    // Shows the state picture of the index, clamped to the frames.
    void changeGraphicsToState(int32_t index);
    void applyDamage(int32_t damage, bool special);
    // Also pushes the body (direction × speed, m/s) and flashes the picture when asked to; the point is not used.
    void applyDamage(int32_t damage, bool special, const b2Vec2& point, float speed, const b2Vec2& direction);
    void applySpeedWithContactPoint(const b2Vec2& point, float speed, const b2Vec2& direction);
    void resetTint();

    std::string typeName() const override { return "LevelObject"; }

    int32_t _maxHitPoints = 0;
    int32_t _hitPoints = 0;                // below 0 only once destroyed
    std::vector<std::string> _stateFrames; // least damaged first
    int32_t _graphicsState = 0;
    int32_t _objectId = 0;
    // 3 keeps the first picture whatever the damage; 6 is passed by rays; 7 is not lowered at creation.
    int32_t _objectKind = 0;
    bool _isStaticBody = false;
    bool _destroyed = false;
    bool _flashOnHit = false;
    bool _breakable = false;
    bool _specialHitsOnly = false;
    std::shared_ptr<engine::Sprite> _stateSprite;
    b2Body* _body = nullptr;
    b2World* _world = nullptr;

private:
    // Takes the hit points and shows the state; false when the hit destroyed the object.
    bool takeDamage(int32_t damage, bool special);
    bool hitCounts(bool special) const { return _breakable && (!_specialHitsOnly || special); }
};

// What a level object's body carries between `b2BodyToWorld` and the object's second phase.
class LevelObjectBodyRecord : public engine::Node {
public:
    float _halfHeight = 0; // pixels
    std::string typeName() const override { return "LevelObjectBodyRecord"; }
};
