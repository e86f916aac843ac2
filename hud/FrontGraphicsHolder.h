#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class Actor;
class Bullet;
class ChallengeIndicator;
class GraphicItem;

// The front effects layer of a hunt, one per hunt scene: hit effects, sparkles, splinters.
class FrontGraphicsHolder : public GNBase<engine::Node> {
public:
    // Creates the layer bound to the world and makes it the shared one.
    static std::shared_ptr<FrontGraphicsHolder> createWithWorld(b2World* world);
    // The running hunt's layer; empty outside a hunt.
    static std::shared_ptr<FrontGraphicsHolder> sharedHolder() { return _sharedHolder; }
    static void gameSceneRemoved() { _sharedHolder.reset(); }

    // The hit effect of a projectile, chosen by the surface; angles in degrees unless stated.
    virtual void bulletHit(int surface, const std::shared_ptr<Bullet>& bullet, const engine::Vec2& position,
                           float angle, const std::shared_ptr<Actor>& actor);
    // Angle in radians.
    virtual void addSparklesAtPosition(const engine::Vec2& position, float angle);
    virtual void addWoodSplintersAtPosition(const engine::Vec2& position, float angle);
    virtual void addSurfboardHitAnimationToPoint(const engine::Vec2& position);
    virtual void addPlayerHitAnimationToPosition(const engine::Vec2&, const std::shared_ptr<Actor>&) {}
    virtual void addZombieHitAnimation(int, const engine::Vec2&, float, const std::shared_ptr<Actor>&, bool) {}
    virtual void addBossZombieHitAnimation(const engine::Vec2&, float, const std::shared_ptr<Actor>&) {}
    void addSnowSplashAtPosition(const engine::Vec2&, bool) {}
    // Plays "balloon_pop.aifc" there.
    virtual void addBalloonPopToPosition(const engine::Vec2& position);
    virtual void addPoppingBigBubbleAnimationToPosition(const engine::Vec2& position);
    // The muzzle effect of a shot above water; angle in radians, team of the shooter.
    virtual std::shared_ptr<Bullet> shootBulletType(int type, const engine::Vec2& position, float angle, int team);
    // Takes over a loose item and draws it.
    virtual void addGraphicItem(const std::shared_ptr<GraphicItem>& item);
    // Pictures above the actors that follow level points (spawn-point indicators and notice marks).
    virtual void addFrontUIItem(const std::shared_ptr<engine::Node>& item);
    // A development line ("laser.png" stretched from one point to the other); it stays until removed.
    std::shared_ptr<engine::Sprite> addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    // One footstep's splash on ground of a `LevelMaterialTypes` material; velocity in m/s.
    virtual void addWalkSplashToPosition(const engine::Vec2& position, float velocityX, int actorTemplate,
                                         int material);
    // A landing's splash, strength 0 to 1.
    virtual void addLandingSplashToPosition(const engine::Vec2& position, float strength, int actorTemplate,
                                            int material);
    // Kind 1 or 2: the small splash of a spawn hole that bubbles.
    virtual void addZombieSpawnAreaSplashToPoint(const engine::Vec2& position, int kind);
    // Icons that earned a challenge point and fly to the HUD's challenge bar; the controls take them from the list.
    void addChallengeIndicatorForHud(const std::shared_ptr<ChallengeIndicator>& icon);
    std::vector<std::shared_ptr<ChallengeIndicator>>& hudChallengeIndicators() { return _hudChallengeIndicators; }

    b2World* world() const { return _world; }
    std::string typeName() const override { return "FrontGraphicsHolder"; }

protected:
    b2World* _world = nullptr;
    std::vector<std::shared_ptr<ChallengeIndicator>> _hudChallengeIndicators;
    static std::shared_ptr<FrontGraphicsHolder> _sharedHolder;
};
