#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

#include <memory>

class Actor;

// The user data of one of an actor's bodies: contact handling, ray casts and queries go from a fixture to the
// actor that owns it and to the node whose placement follows the body. Both links are weak: a part never keeps
// its actor or its node alive.
class ActorBodyPart : public GNBase<engine::Node> {
public:
    // Which body of the actor the part stands for.
    enum Kinds : int { KindRoot = 0, KindTorso = 1, KindLimb = 2, KindHead = 3 };

    // The main body's part: kind 0, no root body. Empty when the node cannot be initialised.
    static std::shared_ptr<ActorBodyPart> createActorBodyPartRootWithOwner(const std::shared_ptr<Actor>& owner,
                                                                           b2Body* body,
                                                                           const std::shared_ptr<engine::Node>& container);
    // A further body hanging on the main body.
    static std::shared_ptr<ActorBodyPart>
    createActorBodyPartChildWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body, b2Body* rootBody,
                                      const std::shared_ptr<engine::Node>& container, int kind);
    bool initActorBodyPartRootWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                        const std::shared_ptr<engine::Node>& container);
    bool initActorBodyPartChildWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body, b2Body* rootBody,
                                         const std::shared_ptr<engine::Node>& container, int kind);

    // Empty once the actor is gone.
    std::shared_ptr<Actor> getOwner() const { return _owner.lock(); }
    // Empty once the node is gone.
    std::shared_ptr<engine::Node> getAffectingContainer() const { return _affectingContainer.lock(); }
    // Torso, limb or head: the placing operations move these apart from the root.
    bool isChildPart() const { return _partKind >= KindTorso && _partKind <= KindHead; }

    // Tests the ray-cast and query callbacks make.
    static bool actorsAreSameType(const std::shared_ptr<Actor>& a, const std::shared_ptr<Actor>& b);
    static bool actorIsPlayer(const std::shared_ptr<Actor>& actor);
    static bool actorIsDead(const std::shared_ptr<Actor>& actor);

    std::string typeName() const override { return "ActorBodyPart"; }

    std::weak_ptr<Actor> _owner;
    std::weak_ptr<engine::Node> _affectingContainer;
    int _partKind = KindRoot;
    b2Body* _partBody = nullptr;
    // The main body a child part hangs on; null for the root.
    b2Body* _rootBody = nullptr;
};
