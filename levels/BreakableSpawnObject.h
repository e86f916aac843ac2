#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyHandle.h"
#include "levels/SpawnPositionTypes.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class ZombieInfoForGameplay;

// A container on the ground of a hunt that holds zombies: it wobbles while they are inside and, once broken, shows
// its broken picture and loses its body. The level and the contact listener request the break; the gameplay
// scene carries it out on its next step and releases the zombies.
class BreakableSpawnObject : public GNBase<engine::Sprite>, public std::enable_shared_from_this<BreakableSpawnObject> {
public:
    // Why a break was requested (`_breakReason`).
    enum BreakReason : int32_t { BreakReasonNone = 0, BreakReasonPlayerSeen = 1, BreakReasonBait = 2, BreakReasonHit = 3 };

    // Position in pixels on the ground, angle the surface's in degrees. Empty when the sprite cannot be made. The
    // body is registered in the world's body table when it has one.
    static std::shared_ptr<BreakableSpawnObject> createWithWorld(b2World* world, SpawnPositionTypes kind,
                                                                 const engine::Vec2& position, bool mirrored,
                                                                 float angle);
    bool initWithWorld(b2World* world, SpawnPositionTypes kind, const engine::Vec2& position, bool mirrored,
                       float angle);
    // One polygon fixture on `_body` from vertices in metres (rewritten in place into body coordinates); the
    // offset is in pixels.
    void createItemFixtureWithVerts(b2Vec2* vertices, int count, const engine::Vec2& offset, bool mirrored,
                                    float angle);
    // The first zombie starts the wobble.
    void addZombieInsideWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& zombie);
    // One random wobble of the whole picture, then the next; nothing once broken.
    void skewTween();
    // Shows the broken picture, destroys the body and fades the zombie icon; once only.
    void breakObjectAndDestroyBody();

    std::shared_ptr<engine::Sprite> _wholeSprite;
    std::shared_ptr<engine::Sprite> _brokenSprite;
    // In the front layer, rocking; it stays there after the object is gone.
    std::shared_ptr<engine::Sprite> _indicatorHolder;
    std::shared_ptr<engine::Sprite> _zombieIcon;
    bool _isBroken = false;
    bool _breakRequested = false;
    SpawnPositionTypes _spawnType = SpawnPositionTypes(0);
    int32_t _breakReason = BreakReasonNone;
    // Pixels to the player inside which the level tests line of sight, in all and in x alone.
    float _triggerDistance = 0;
    float _triggerDistanceX = 0;
    b2Body* _body = nullptr; // static; null after the break
    b2World* _world = nullptr;
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> _zombiesInside;

    std::string typeName() const override { return "BreakableSpawnObject"; }

private:
    BodyHandle _bodyHandle;
};
