#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

#include <memory>

class Actor;

// The user data of an actor's body: it knows its actor (weakly) and the node that draws the part.
class ActorBodyPart : public GNBase<engine::Node> {
public:
    // The owning actor, empty once it is gone.
    std::shared_ptr<Actor> getOwner() const { return owner.lock(); }
    engine::Node* getAffectingContainer() const { return affectingContainer; }

    std::weak_ptr<Actor> owner;
    engine::Node* affectingContainer = nullptr;
    // 1 to 4 for limbs, another value for the main part.
    int partKind = 0;
    b2Body* referenceBody = nullptr;

    std::string typeName() const override { return "ActorBodyPart"; }
};
