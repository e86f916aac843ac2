// The hunt's catches after the physics step: the bomb net's burst, each held actor's catch and its registration
// (once per group), the ship's hook reeling it in and the lift of the whole group into the cage.

#include "gameplay/GameScene.h"

#include "actors/ActorBodyPart.h"
#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "actors/Humanoid.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/QueryCallbackForNet.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "actors/Balloon.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/RopeDrawData.h"
#include "weapons/Trap.h"

#include <algorithm>

namespace {

constexpr int kPlayerTeam = 1;
constexpr int kZombieTeam = 2;
// The bomb net takes the zombies within this half box (m, 100 px).
constexpr float kBombNetReach = 3.125f;
// The burst picture: start scale and opacity, grow and shrink (seconds).
constexpr float kBurstStartScale = 0.3f;
constexpr uint8_t kBurstOpacity = 153;
constexpr float kBurstGrowSeconds = 0.1f;
constexpr float kBurstShrinkSeconds = 0.2f;
// Trap victims are tied together at this height on their main bodies (m), as short as Box2D allows.
constexpr float kGroupTieHeight = 0.46875f;
// Reeling starts every 5th frame within these distances of the hook point (px): the player by his own harpoon's
// catch, any other held actor.
constexpr int kReelTestFrames = 5;
constexpr float kPlayerReelReachPx = 40;
constexpr float kActorReelReachPx = 60;
// The hook's anchors (m): on a harpoon's rope piece, on the actor's main body.
constexpr float kHookRopeAnchorY = -0.78125f;
constexpr float kHookActorAnchorY = 0.3125f;
// Ratio units a group hangs at the ship's opening before it is lifted into the cage.
constexpr float kLiftFrames = 8;
constexpr float kShrinkSeconds = 0.1f;

std::shared_ptr<Zombie> zombieOf(const std::shared_ptr<Actor>& actor) {
    if (!actor || actor->_team != kZombieTeam) return nullptr;
    return std::static_pointer_cast<Zombie>(actor);
}

void shrinkAndRemove(engine::Node& node) {
    node.run(engine::act::sequence(
        {engine::act::sineIn(engine::act::scaleTo(kShrinkSeconds, 0)), engine::act::removeSelf()}));
}

b2DistanceJoint* ropeJoint(b2World& world, b2Body* a, const b2Vec2& localA, b2Body* b, const b2Vec2& localB,
                           float maxLength) {
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.collideConnected = false;
    def.minLength = 0;
    // Box2D keeps every length at least its linear slop (5 mm).
    def.maxLength = std::max(maxLength, b2_linearSlop);
    def.length = def.maxLength;
    def.stiffness = 0;
    def.damping = 0;
    return static_cast<b2DistanceJoint*>(world.CreateJoint(&def));
}

float anchorDistance(const b2Joint& joint) { return (joint.GetAnchorA() - joint.GetAnchorB()).Length(); }


// The handling of one held actor; the scene's members are public.
class CatchStep {
public:
    CatchStep(GameScene& scene, const std::shared_ptr<Actor>& actor)
        : S(scene), A(*actor), _shared(actor), r(FPSManager::sharedManager()->FPSRatio()) {}

    void run();

private:
    GameScene& S;
    Actor& A;
    const std::shared_ptr<Actor>& _shared;
    float r;

    // The trap that holds the actor; none once its body has gone (a tesla trap's goes when it discharges).
    Trap* trap() const {
        if (!A._catchingBody) return nullptr;
        for (b2Body* body = S._world->GetBodyList(); body; body = body->GetNext()) {
            if (body == A._catchingBody) return S._bodies.find<Trap>(body);
        }
        A._catchingBody = nullptr;
        return nullptr;
    }
    bool shotByPlayer(const Bullet& harpoon) const {
        auto shooter = harpoon._shooter.lock();
        return shooter ? (S._player && shooter.get() == static_cast<Humanoid*>(S._player.get())) : !S._player;
    }
    engine::Vec2 hookPoint() const {
        const CageShip& ship = *S._level->_ship;
        return ship.position() + (ship._hook ? ship._hook->position() : engine::Vec2(0, 0));
    }
    bool othersCaught() const;
    void firstCatch();
    void registerNetCatch();
    void registerGroupCatch();
    void reelAndLift();
    bool mayStartReeling() const;
    void startReeling();
    void lift();
};

void CatchStep::run() {
    if (!A._caughtOnNetOrTrap) {
        firstCatch();
        return;
    }
    if (!A.firstOfCatch) return;
    if (A._capturingNet && !A._catchRegistered) {
        registerNetCatch();
    } else if (A.companions.size() >= 2 && !A._catchRegistered) {
        registerGroupCatch();
    } else if (!A._liftedToCage) {
        reelAndLift();
    }
}

void CatchStep::firstCatch() {
    // Frozen and stunned zombies are caught by what immobilised them.
    if (A.caughtByEquipment == EquipmentIdNone) A.caughtByEquipment = A._immobilizingEquipment;
    // A zombie frozen or stunned on its own leads its own catch.
    if ((A._isFrozen || A._isElectrocuted) && !A.linkedEquipment && !A._capturingNet && A.companions.empty())
        A.firstOfCatch = true;
    A.catchOnNetOrTrap();
    auto zombie = zombieOf(_shared);
    if (zombie) S.dropItemsFromZombie(zombie);
    if (!A.plutonium) S._level->zombieCaught(_shared);
    if (!A._capturingNet && !A._isElectrocuted && A.firstOfCatch && A.companions.empty()) {
        S._level->zombiesCaught({_shared}, CatchTypeNetOrChain, static_cast<EquipmentIds>(A.caughtByEquipment));
        A._catchRegistered = true;
        if (S._player) S._player->makeFace(Player::kFaceSurprised);
    }
}

void CatchStep::registerNetCatch() {
    CapturingNet& net = *A._capturingNet;
    // The net catches until it lands: the whole haul is one catch.
    if (!net._hasCaught || !net._landed) return;
    if (S._frontGraphicsHolder) S._frontGraphicsHolder->checkMultiCatchChallengeAnimationFromZombies(net._caughtActors);
    A._catchRegistered = true;
    S._level->zombiesCaught(net._caughtActors, CatchTypeNetOrChain, static_cast<EquipmentIds>(A.caughtByEquipment));
    A.companions = net._caughtActors;
    if (S._player) S._player->makeFace(Player::kFaceSurprised);
}

bool CatchStep::othersCaught() const {
    for (const auto& weak : A.companions) {
        auto other = weak.lock();
        if (other && other.get() != &A && !other->_caughtOnNetOrTrap) return false;
    }
    return true;
}

void CatchStep::registerGroupCatch() {
    if (!othersCaught()) return;
    for (const auto& weak : A.companions) {
        auto other = weak.lock();
        if (!other || other.get() == &A || !A._body || !other->_body) continue;
        ropeJoint(*S._world, A._body, b2Vec2(0, kGroupTieHeight), other->_body, b2Vec2(0, kGroupTieHeight), 0);
    }
    S._level->zombiesCaught(A.companions, CatchTypeNetOrChain, static_cast<EquipmentIds>(A.caughtByEquipment));
    if (S._player) S._player->makeFace(Player::kFaceSurprised);
    A._catchRegistered = true;
}

bool CatchStep::mayStartReeling() const {
    const CageShip& ship = *S._level->_ship;
    if (ship._liftPending || !GameState::sharedState()->matchesFrameNumber(kReelTestFrames) || A._isElectrocuted)
        return false;
    const Bullet* harpoon = A._isHarpooned ? A._harpoon.get() : nullptr;
    if (harpoon && !harpoon->_carriedBalloon && shotByPlayer(*harpoon)) {
        // The player's own counted catch waits for him to come under the hook; an uncounted one waits for good.
        if (harpoon->_noCount || !S._player) return false;
        return S._player->position().distance(hookPoint()) < kPlayerReelReachPx;
    }
    return A.position().distance(hookPoint()) < kActorReelReachPx;
}

void CatchStep::startReeling() {
    CageShip& ship = *S._level->_ship;
    A._reelingStarted = true;
    if (A._capturingNet) {
        A._capturingNet->startedReelingInToShip();
    } else if (Trap* t = trap()) {
        t->startedReelingInToShip();
    }
    b2Body* hook = ship._hook ? ship._hook->_body : nullptr;
    if (A._isHarpooned && A._harpoon) {
        Bullet& harpoon = *A._harpoon;
        harpoon._hookedByShip = true;
        if (!harpoon._carriedBalloon && shotByPlayer(harpoon) && !harpoon._noCount && S._player) {
            S._player->enableShootingAndChangingWeapon();
            // The rope's current piece now hangs from the hook instead of the player.
            const int index = harpoon._ropePieceCount - harpoon._reeledPieceCount - 1;
            if (index >= 0 && static_cast<std::size_t>(index) < harpoon._ropeDrawData.size() && hook) {
                auto& piece = *harpoon._ropeDrawData[static_cast<std::size_t>(index)];
                if (piece._ropeBody) {
                    if (Box2dHelper::bodyHoldsJoint(piece._ropeBody, piece._reelJoint)) S._world->DestroyJoint(piece._reelJoint);
                    const b2Vec2 anchor = hook->GetWorldPoint(b2Vec2(0, kHookRopeAnchorY));
                    piece._reelJoint = ropeJoint(*S._world, hook, b2Vec2(0, kHookRopeAnchorY), piece._ropeBody,
                                                 b2Vec2(0, 0), (anchor - piece._ropeBody->GetPosition()).Length());
                }
            }
        }
    }
    if (hook && A._body) {
        const b2Vec2 at = A._body->GetWorldPoint(b2Vec2(0, kHookActorAnchorY));
        A._hookJoint = ropeJoint(*S._world, hook, b2Vec2(0, 0), A._body, b2Vec2(0, kHookActorAnchorY),
                                 (hook->GetPosition() - at).Length());
    }
    ship._liftPending = true;
    ship.reelInHook();
}

void CatchStep::reelAndLift() {
    CageShip* ship = S._level->_ship.get();
    if (!ship) return;
    bool inShip = ship->isActorInShip(_shared);
    if (A._isHarpooned) inShip = inShip && A._harpoon && A._harpoon->_balloonLaunched;
    if (ship->_depthMoveRunning || ship->_isWaitingToLeave || !ship->_isInForeground) inShip = false;
    if (!A._reelingStarted && !inShip) {
        if (mayStartReeling()) startReeling();
        return;
    }
    if (A._hookJoint && Box2dHelper::bodyHoldsJoint(A._body, A._hookJoint)) {
        const float d = anchorDistance(*A._hookJoint);
        if (d < A._hookJoint->GetMaxLength()) A._hookJoint->SetMaxLength(std::max(d, b2_linearSlop));
    } else {
        A._hookJoint = nullptr;
    }
    if (inShip) A._liftTimer += r;
    if (A._liftTimer >= kLiftFrames) lift();
}

void CatchStep::lift() {
    CageShip& ship = *S._level->_ship;
    if (A._contactSprite) {
        A._contactSprite->removeFromParent();
        A._contactSprite.reset();
    }
    if (Box2dHelper::bodyHoldsJoint(A._body, A._hookJoint)) S._world->DestroyJoint(A._hookJoint);
    A._hookJoint = nullptr;
    if (Trap* t = A._capturingNet ? nullptr : trap()) {
        t->removeTrapBody();
        shrinkAndRemove(*t);
        A._catchingBody = nullptr;
    }
    if (CapturingNet* net = A._capturingNet) {
        net->removeBodies();
        shrinkAndRemove(*net);
        A._capturingNet = nullptr;
        A._catchingBody = nullptr;
    }
    std::vector<std::weak_ptr<Actor>> lifted;
    if (A._isHarpooned && A._harpoon && !A._harpoon->_linkedActors.empty()) {
        lifted = A._harpoon->_linkedActors;
    } else if (!A.companions.empty()) {
        lifted = A.companions;
    } else {
        lifted.push_back(_shared);
    }
    ship.zombiesLiftedToCageWithArray(lifted);
    if (A._isHarpooned && A._harpoon) {
        S.removeBullet(A._harpoon, false);
        A._harpoon.reset();
    }
    int count = 0;
    for (const auto& weak : lifted) {
        auto actor = weak.lock();
        if (!actor) continue;
        actor->liftedToCage();
        if (!ship.isActorInsideCage(actor)) {
            actor->teleportToPosition(ship.position() + engine::Vec2(0, 0.5f * ship._cageFloorOffsetY));
        }
        ++count;
    }
    S._level->_zombiesInLevelCount -= count;
}

} // namespace

void GameScene::burstBombNet(const std::shared_ptr<Bullet>& bullet) {
    if (!bullet || !bullet->_body || !_world) return;
    Bullet& B = *bullet;
    const b2Vec2 centre = B._body->GetPosition();
    const int kind = B._weaponId;
    QueryCallbackForNet query(_bodies);
    b2AABB box;
    box.lowerBound = centre - b2Vec2(kBombNetReach, kBombNetReach);
    box.upperBound = centre + b2Vec2(kBombNetReach, kBombNetReach);
    Box2dHelper::queryAABB(_world, &query, box);
    std::vector<std::weak_ptr<Actor>> caught;
    for (const auto& part : query.bodyParts) {
        auto actor = part->getOwner();
        // Marking it held keeps an actor with several parts in the box from being added twice.
        if (!actor || actor->_isImmobilized || actor->_isDead || actor->_isHarpooned || actor->_team == kPlayerTeam)
            continue;
        caught.push_back(actor);
        actor->_isImmobilized = true;
        actor->caughtByEquipment = kind;
    }
    const engine::Vec2 at = Box2dHelper::toPixels(centre);
    removeBullet(bullet, true);
    if (!caught.empty()) {
        B._netDelivered = true;
        auto first = caught.front().lock();
        first->firstOfCatch = true;
        if (caught.size() >= 2) first->companions = caught;
    }
    if (!_frontGraphicsHolder) return;
    auto burst = GNUtils::createSprite("bomb_gun_explosion.png");
    if (!burst) return;
    burst->setPosition(at);
    burst->setScale(kBurstStartScale);
    burst->setOpacity(kBurstOpacity);
    _frontGraphicsHolder->addChild(burst.get());
    burst->run(engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(kBurstGrowSeconds, 1)),
                                      engine::act::sineIn(engine::act::scaleTo(kBurstShrinkSeconds, 0)),
                                      engine::act::removeSelf()}));
}

void GameScene::updateCatchOfHeldActor(const std::shared_ptr<Actor>& actor) {
    if (!actor || !_world || !_level || (!actor->_isImmobilized && !actor->_isHarpooned)) return;
    CatchStep(*this, actor).run();
}
