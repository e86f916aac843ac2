/*
 * Builds the parts that stand for an actor's bodies and answers three questions about actors. Both
 * factories allocate a part, run its init method and return an empty pointer if that fails. The
 * root init is the child init with no root body and KindRoot, so the fields are filled in one
 * place only. Two of the three tests hand over to Box2dCallbackHelper; the player test reads the
 * team itself.
 */
#include "actors/ActorBodyPart.h"

#include "actors/Actor.h"
#include "app/Allocators.h"
#include "gameplay/Box2dCallbackHelper.h"

std::shared_ptr<ActorBodyPart>
ActorBodyPart::createActorBodyPartRootWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                                const std::shared_ptr<engine::Node>& container) {
    auto part = gn_vantic_allocator<ActorBodyPart>::alloc();
    if (!part->initActorBodyPartRootWithOwner(owner, body, container)) return {};
    return part;
}

std::shared_ptr<ActorBodyPart>
ActorBodyPart::createActorBodyPartChildWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body, b2Body* rootBody,
                                                 const std::shared_ptr<engine::Node>& container, int kind) {
    auto part = gn_vantic_allocator<ActorBodyPart>::alloc();
    if (!part->initActorBodyPartChildWithOwner(owner, body, rootBody, container, kind)) return {};
    return part;
}

bool ActorBodyPart::initActorBodyPartRootWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                                   const std::shared_ptr<engine::Node>& container) {
    return initActorBodyPartChildWithOwner(owner, body, nullptr, container, KindRoot);
}

bool ActorBodyPart::initActorBodyPartChildWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                                    b2Body* rootBody, const std::shared_ptr<engine::Node>& container,
                                                    int kind) {
    // The node is set up first; when that fails, no field has been touched and the factory drops
    // the part.
    if (!init()) return false;
    _owner = owner;
    // Bodies are kept as raw pointers and are not destroyed by the part.
    _partBody = body;
    _rootBody = rootBody;
    _affectingContainer = container;
    _partKind = kind;
    return true;
}

bool ActorBodyPart::actorsAreSameType(const std::shared_ptr<Actor>& a, const std::shared_ptr<Actor>& b) {
    return Box2dCallbackHelper::actorsAreSameType(a, b);
}

bool ActorBodyPart::actorIsPlayer(const std::shared_ptr<Actor>& actor) {
    // Team 1 is the player's; an empty pointer counts as not the player.
    return actor && actor->_team == 1;
}

bool ActorBodyPart::actorIsDead(const std::shared_ptr<Actor>& actor) {
    return Box2dCallbackHelper::actorIsDead(actor);
}
