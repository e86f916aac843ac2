// The close-range swing a humanoid deals and the hit it receives.
#include "actors/ActorBodyPart.h"
#include "actors/AnimationPoint.h"
#include "actors/Humanoid.h"
#include "engine/actions/Actions.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"

namespace {

// Runs on the actor, while kTagFeet runs on the foot points; stopActionsByIdSum relies on that
// split.
constexpr int kTagSwing = 8192;
constexpr int kTagFeet = 1024;
// The swing stops the jump, mid-air, melee and landing poses of the feet and the upper body's own swing.
constexpr int kStopForSwing = 11840;
// 8192 + 1024, the swing and its feet.
constexpr int kStopForAbort = 9216;
constexpr float kRecoverySeconds = 1.2f;
constexpr float kPushSpeed = 15, kPushLift = 1.5f; // m/s
// The area in front of the feet, m.
constexpr float kReach = 1.09375f;
constexpr float kAreaBelow = 1.09375f, kAreaAbove = 0.46875f;

// The first fixture of another, living actor not of the attacker's kind.
class QueryCallback : public b2QueryCallback {
public:
    explicit QueryCallback(std::shared_ptr<Actor> attacker) : _attacker(std::move(attacker)) {}

    // Returning true goes on to the next fixture and false ends the query. The tree gives no order
    // by distance, so the find need not be the nearest actor.
    bool ReportFixture(b2Fixture* fixture) override {
        auto* part = BodyTable::findThroughWorld<ActorBodyPart>(fixture->GetBody());
        std::shared_ptr<Actor> owner = part ? part->getOwner() : nullptr;
        if (!owner || owner == _attacker || ActorBodyPart::actorsAreSameType(owner, _attacker) ||
            ActorBodyPart::actorIsDead(owner)) {
            return true;
        }
        _found = std::move(owner);
        return false;
    }

    std::shared_ptr<Actor> _found;

private:
    std::shared_ptr<Actor> _attacker;
};

} // namespace

// The body swing and both feet run side by side. The front foot's sequence carries the logic: the
// hit is tested at 0.15 s, when the foot is fully out, and the attack finishes at 0.45 s. Calls
// during a running attack are ignored.
void Humanoid::performMeleeAttack(int value) {
    if (_meleeAttackRunning) return;
    _meleeAttackRunning = true;
    stopActionsByIdSum(kStopForSwing);
    legOffsetYFromLanding = 0;

    engine::Action* swing = engine::act::sequence(
        {engine::act::delay(0.1f), engine::act::tween(0.2f, "upperBodyRotationFromMeleeAttack", 0, -20),
         engine::act::tween(0.2f, "upperBodyRotationFromMeleeAttack", -20, 0)});
    swing->setTag(kTagSwing);
    run(swing);

    // Moving to the same point three times brings the back foot there in 0.1 s and holds it for
    // 0.4 s more.
    const engine::Vec2 planted(-13, -40);
    if (_backFootPoint) {
        engine::Action* stand = engine::act::sequence(
            {engine::act::moveTo(0.1f, planted), engine::act::moveTo(0.2f, planted), engine::act::moveTo(0.2f, planted)});
        stand->setTag(kTagFeet);
        _backFootPoint->run(stand);
    }
    if (_frontFootPoint) {
        // The foot outlives nothing it calls back: the actor may be gone by then.
        std::weak_ptr<Actor> weak = weak_from_this();
        // Locking gives a strong reference for the length of the step, so the actor can't be
        // destroyed in the middle of it.
        auto onSelf = [weak](auto step) {
            return engine::act::call([weak, step] {
                if (auto self = weak.lock()) step(static_cast<Humanoid&>(*self));
            });
        };
        engine::Action* kick = engine::act::sequence(
            {engine::act::moveTo(0.1f, engine::Vec2(5, -20)), engine::act::moveTo(0.05f, engine::Vec2(50, -10)),
             onSelf([value](Humanoid& h) { h.checkObjectsInsideMeleeAttackArea(value); }),
             engine::act::moveTo(0.3f, engine::Vec2(3, -40)), onSelf([](Humanoid& h) { h.meleeAttackFinished(); })});
        kick->setTag(kTagFeet);
        _frontFootPoint->run(kick);
    }
}

// Stopping the feet also drops callbacks that have not run yet: before 0.15 s no hit is dealt. The
// finish must therefore be called here, and the rotation cleared, as its tween may stop half way.
void Humanoid::abortMeleeAttack() {
    stopActionsByIdSum(kStopForAbort);
    upperBodyRotationFromMeleeAttack = 0;
    meleeAttackFinished();
}

void Humanoid::checkObjectsInsideMeleeAttackArea(int value) {
    if (!_body || !_world) return;
    std::shared_ptr<Actor> self = weak_from_this().lock();
    if (!self) return;
    const b2Vec2 p = _body->GetPosition();
    b2AABB area;
    // The box starts at the body's centre and reaches forward. At p.x = 10 it spans 10 to 11.09375
    // facing right, 8.90625 to 10 facing left.
    area.lowerBound = b2Vec2(_facingRight ? p.x : p.x - kReach, p.y - kAreaBelow);
    area.upperBound = b2Vec2(_facingRight ? p.x + kReach : p.x, p.y + kAreaAbove);
    QueryCallback query(self);
    Box2dHelper::queryAABB(_world, &query, area);
    std::shared_ptr<Actor> victim = query._found;
    if (!victim || !isActorEnemy(victim)) return;
    victim->meleeHitReceived(_facingRight, value);
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addPlayerHitAnimationToPosition(victim->position(), victim);
}

void Humanoid::meleeHitReceived(bool pushedRight, int) {
    // Restarting the timer counts recovery from the latest hit: hits at 0 s and 1 s end at 2.2 s.
    cancelTimer(kMeleeRecoveryTimer);
    after(kMeleeRecoveryTimer, kRecoverySeconds, [this](float) { recoverFromMeleeAttack(); });
    _isMoving = false;
    // The push follows the attacker's facing with a small lift. The passed value is not used here.
    addSpeed(b2Vec2(pushedRight ? kPushSpeed : -kPushSpeed, kPushLift));
    if (_meleeHitAbortsAttack) abortMeleeAttack();
}
