/*
 * Answers from the actor's own team and death fields; an empty pointer gives false in both.
 */
#include "gameplay/Box2dCallbackHelper.h"

#include "actors/Actor.h"

bool Box2dCallbackHelper::actorsAreSameType(const std::shared_ptr<Actor>& a, const std::shared_ptr<Actor>& b) {
    if (!a || !b) return false;
    return a->_team == b->_team;
}

bool Box2dCallbackHelper::actorIsDead(const std::shared_ptr<Actor>& actor) {
    return actor && actor->_isDead;
}
