#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class BulletHitData;
class Humanoid;
class LevelActionArea;
class SpawnPoint;

// Why an actor is stunned.
enum StunReasons : int {
    StunReasonNone = 0,
    // An explosion or a hard contact.
    StunReasonExplosion = 1,
};

// The base of every actor of a hunt (player and zombies): an engine node with one or more bodies. Only the state
// and operations that physics and contact dispatch use are here.
class Actor : public GNBase<engine::Node> {
public:
    // 1 player, 2 zombie; it also chooses the collision filters of the bodies.
    int typeNumber = 0;
    bool dead = false;
    bool toBeRemoved = false;
    bool harpooned = false;
    // Frozen, electrocuted, netted or trapped.
    bool immobilised = false;
    // Out of play; also exempt from stuns.
    bool outOfPlay = false;
    bool stunned = false;
    StunReasons stunReason = StunReasonNone;
    bool plutonium = false;
    bool instantlyCaught = false;
    // `EquipmentIds` of what caught the actor.
    int caughtByEquipment = EquipmentIdNone;
    // Held by a net or trap; the linked body is that net's or trap's body.
    bool linkedEquipment = false;
    b2Body* linkedBody = nullptr;
    // The player's jump request, state and frame counter.
    bool jumpPending = false;
    bool jumping = false;
    int jumpCounter = 0;
    // Frames (ratio units) during which the actor ignores its own movement.
    float movementDisabledFrames = 0;
    // Ratio units since the actor last stood on something.
    float groundLiftoffTimer = 0;
    // The actor's bodies, the main one first.
    std::vector<b2Body*> bodies;
    // The net drawn over a netted actor, and the actors netted with it.
    std::shared_ptr<engine::Sprite> netSprite;
    std::vector<std::weak_ptr<Actor>> companions;
    std::vector<std::shared_ptr<BulletHitData>> recentBulletHits;

    // --- the level's action areas ---------------------------------------------------------------------------
    // Areas found in this physics step and in the previous one; the level rolls them each step.
    std::vector<std::shared_ptr<LevelActionArea>> _currentAreas;
    std::vector<std::shared_ptr<LevelActionArea>> _previousAreas;
    // Further factor of the speed limit; a bush slows the actor to 0.7.
    float _speedFactor = 1.0f;
    bool _isInBush = false;
    bool _isAtCliff = false;
    bool _cliffFacesRight = false;
    bool _isOnLandingArea = false;
    bool _isInJumpArea = false;
    bool _jumpAreaFacesRight = false;
    // Where a jump from the roof area starts (level pixels); its x is the roof edge.
    engine::Vec2 _jumpPoint;
    float _roofEdgeX = 0;
    // The actor may use the roof areas kept for long jumps.
    bool _canMakeLongJumps = false;
    // The spawn point the actor rises from or hides into.
    std::shared_ptr<SpawnPoint> _spawnPoint;

    b2Body* mainBody() const { return bodies.empty() ? nullptr : bodies.front(); }

    // The actor entered a level escape area; a zombie leaves the level.
    virtual void touchedEscapeArea() {}
    // The actor and all its descendants stop or go on with their updates, timers and actions.
    virtual void gamePaused();
    virtual void gameResumed();

    // Unless harpooned, out of play, immobilised, dead or already stunned.
    virtual void stunActor(StunReasons reason);
    // The linear velocity of every body; a body is woken when the speed is not zero.
    virtual void setSpeed(const b2Vec2& speed);
    virtual void disableMovingForFrames(float frames) { movementDisabledFrames = frames; }
    // The actor counts as standing again.
    virtual void resetGroundLiftoffTimer() { groundLiftoffTimer = 0; }
    virtual void wasHitToHead() {}
    // Out of play at once: schedules and actions stop, the actor is marked to be removed.
    virtual void removeActorInstantly();

    // The actor as a humanoid (player and zombies), else null: contact dispatch asks without a run-time cast.
    virtual Humanoid* asHumanoid() { return nullptr; }

    std::string typeName() const override { return "Actor"; }
};
