#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class Actor;

// The look of a hit flash: its sprite frame and tint.
enum HitAnimationTypes : int {
    HitAnimationZombie = 0,
    HitAnimationZombieHeadShot = 1,
    HitAnimationPlayer = 2,
    HitAnimationBalloonPop = 3,
    HitAnimationLevelHazard = 4,
    HitAnimationBoss = 5,
    HitAnimationBossRing = 6,
};

// A short flash at a point of impact. Linked to an actor, it keeps that point fixed on the moving actor until it
// fades; once the actor is gone (or unlinks it) it stays where it was.
class HitAnimation : public GNBase<engine::Sprite> {
public:
    // Empty when the type's frame is missing.
    static std::shared_ptr<HitAnimation> createWithType(int type);
    bool initWithType(int type);
    // A plain flash of "empty.png" that does not move.
    static std::shared_ptr<HitAnimation> create();
    bool init() override;

    std::shared_ptr<Actor> getLinkedActor() const { return _linkedActor.lock(); }
    // The game-layer point in the linked actor's coordinates, kept as the point to follow.
    void calculatePointInsideActor(const engine::Vec2& point);
    // Unlinks the flash when it follows that actor.
    void actorRemoved(const std::shared_ptr<Actor>& actor);
    void animationFinished() { stopFrameUpdate(); }
    void update(float dt) override;

    std::string typeName() const override { return "HitAnimation"; }

    std::weak_ptr<Actor> _linkedActor;
    engine::Vec2 _pointInsideActor; // points, relative to the actor's position
};
