// The body pass's work on actors: every body part onto its node, and on the owner's main body the actor's own
// after-step work (coins, leaving play, the cage, armour and wings, the harpoon's catch, rope and grip, landing
// and action areas).

#include "gameplay/GameScene.h"

#include "actors/ActorBodyPart.h"
#include "actors/Balloon.h"
#include "actors/CageShip.h"
#include "actors/Player.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/HarpoonRopeJointData.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"
#include "weapons/RopeDrawData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlayerTeam = 1;
constexpr int kZombieTeam = 2;
// `Actor::_team` of the tutorial's dummy zombie.
// Part kinds the parts' own enum does not name: a free piece placed straight from its body.
constexpr int kKindFreePiece = 4;

// Upward push of a caught harpooned actor, and the sideways one toward a balloon that carries it (N).
constexpr float kCaughtLift = 40;
// With a balloon, these two values replace the upward lift; they are not added to it.
constexpr float kBalloonPullX = 80;
constexpr float kBalloonPullY = 20;

// The harpoon rope tied to the actor: the tight first link and six slack ones to pieces 1 to 6 (m).
constexpr float kRopeHoldLength = 2.1875f;
constexpr float kRopeSlackLength = 15.625f;
constexpr int kSlackRopeLinks = 6;
// The grip: how far ahead of the hit point the shaft sits (m), where a tip grips (m), and the swing (rad).
constexpr float kGripAhead = 0.3125f;
constexpr float kTipGripAhead = 0.3125f;
constexpr float kBossTipGripAhead = 0.46875f;
// About 15 degrees to either side of the pose in which the grip is made.
constexpr float kGripSwing = 0.2618f;
// A boss's tip grip stays this far inside its outline (px).
constexpr float kBossGripMinSide = 10;
constexpr float kBossGripEdge = 10;
constexpr float kBossGripTopBottom = 5;

// A positive angle turns counter-clockwise in the y-up world: (1, 0) turned by a quarter turn
// becomes (0, 1).
b2Vec2 rotate(const b2Vec2& v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return b2Vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

} // namespace

// Handles one body part. Torso, limb, head and free piece kinds return from their own case; any
// other kind falls through to the main part, which moves the actor's node and then runs the
// actor's own work once. Without an owner, a part is treated as facing left.
void GameScene::updateActorBodyPart(ActorBodyPart& part, b2Body* body) {
    const std::shared_ptr<Actor> owner = part.getOwner();
    const std::shared_ptr<engine::Node> container = part.getAffectingContainer();
    // -1 facing right, +1 facing left.
    const float s = owner && owner->_facingRight ? -1.0f : 1.0f;

    // The flag sits on the owner, so whichever part comes first in the pass makes the splash and
    // clears it; the actor's other parts then add none.
    if (owner && owner->_crossedWaterLine) {
        _level->makeWaterSplashToPosition(WaterSplashTypes(0), owner->position(),
                                          Box2dHelper::toPixelsPerStep(owner->_waterCrossingVelocity), false);
        owner->_crossedWaterLine = false;
    }
    switch (part._partKind) {
    case ActorBodyPart::KindTorso:
        if (owner && owner->_body && container) {
            // The torso runs the other way round: the node's rotation drives the body. The body
            // keeps its position and takes the main body's angle plus the container's degrees in
            // radians, so a container at 90 gives +pi/2 facing left and -pi/2 facing right.
            body->SetTransform(body->GetPosition(),
                               owner->_body->GetAngle() + s * container->rotation() * b2_pi / 180.0f);
        }
        return;
    case ActorBodyPart::KindLimb:
    case ActorBodyPart::KindHead: {
        const b2Body* reference = part._rootBody;
        if (!container || !reference) return;
        const float a = reference->GetAngle();
        // The angle is taken relative to the root body, so turning the whole actor does not bend
        // its limbs. The sign flips with the facing because the sprite is mirrored.
        container->setRotation((body->GetAngle() - a) * s * -kRadiansToEngineDegrees);
        // A head only turns; its container keeps its own position.
        if (part._partKind == ActorBodyPart::KindHead) return;
        // This vector points from the part to the root, and both branches below negate it back
        // where needed. Facing right, the offset is turned into the root's frame by -a. Facing
        // left, x is mirrored and the turn is therefore +a: at angle 0, a part one metre left of
        // the root lands one metre's pixels to the left facing right, but to the right facing
        // left.
        const b2Vec2 d = reference->GetPosition() - body->GetPosition();
        const b2Vec2 placed = owner && owner->_facingRight
                                  ? rotate(-kPixelsPerMeter * d, -a)
                                  : rotate(b2Vec2(kPixelsPerMeter * d.x, -kPixelsPerMeter * d.y), a);
        container->setPosition(placed.x, placed.y);
        return;
    }
    case kKindFreePiece:
        if (container) {
            container->setPosition(Box2dHelper::toPixels(body->GetPosition()));
            container->setRotation(body->GetAngle() * kRadiansToEngineDegrees);
        }
        return;
    default:
        break;
    }
    // The main body part.
    if (!owner) return;
    // A main part without a container moves the actor's own node.
    engine::Node& node = container ? *container : static_cast<engine::Node&>(*owner);
    const b2Vec2 p = body->GetPosition();
    node.setPosition(p.x * kPixelsPerMeter, p.y * kPixelsPerMeter + owner->spriteOffsetY());
    node.setRotation(owner->rotationOffset() + body->GetAngle() * kRadiansToEngineDegrees);
    // Must stay last: the call may take the actor out of play and remove its body, so neither the
    // body nor the part should be used after it. When the node moved above is the actor itself,
    // the work below reads this frame's position.
    updateActorAfterStep(owner);
}

bool GameScene::updateActorAfterStep(const std::shared_ptr<Actor>& actor) {
    const bool isPlayer = actor->_team == kPlayerTeam;
    // The cast is unchecked and rests on the team number alone, so an actor with the zombie team
    // must really be a Zombie.
    const std::shared_ptr<Zombie> zombie =
        actor->_team == kZombieTeam ? std::static_pointer_cast<Zombie>(actor) : nullptr;
    // The first player's controls serve every zombie; once that player is gone this is empty and
    // the icon work is skipped.
    const auto controls = _player ? _player->getControls() : nullptr;
    if (!isPlayer && zombie) {
        // Done ahead of the exits below, so a zombie that leaves play this frame still drops its
        // coins. Zeroing the count keeps it to one drop.
        if (zombie->_coinsToDrop > 0) {
            _level->dropCoinAtPosition(zombie->position(), zombie->_coinsToDrop);
            zombie->_coinsToDrop = 0;
        }
        if (controls) controls->updateIconPositionForZombie(zombie);
    }
    // Tested before the cage: an actor with both flags set is removed and never reaches the ship.
    if (actor->_hasDecayed) {
        removeActorFromPlay(actor);
        return false;
    }
    if (actor->_liftedToCage) {
        putActorInShip(actor);
        return false;
    }

    const engine::Vec2 at = actor->position();
    auto front = FrontGraphicsHolder::sharedHolder();
    if (zombie && zombie->_armorBrokenByEffect) {
        // Cleared at once, so one break gives one effect and one challenge point.
        zombie->_armorBrokenByEffect = false;
        if (front) {
            front->addBeakingArmorToPosition(at, zombie->armorType,
                                             zombie->_zombieInfo ? zombie->_zombieInfo->zombieId : 0);
        }
        zombie->removeArmorFromZombieInfo();
        GameCenterHelper::sharedHelper()->armorBroken();
        GameData::sharedData()->increaseChallengeScoreBy(1, ChallengeTypes(4), ChallengeSubTypes(0));
    }
    if (zombie && zombie->_wingsLost) {
        zombie->_wingsLost = false;
        if (front) front->addBeakingWingsToPosition(at);
    }

    Humanoid* humanoid = actor->asHumanoid();
    // A reference to the actor's own field, not a copy: if a call below empties that field, this
    // is empty too, which is why later stages test it again.
    const std::shared_ptr<Bullet>& harpoon = actor->_harpoon;
    // Repeated each frame while the actor hangs on the harpoon, since a force lasts for one step
    // only; static and kinematic bodies ignore forces. Against the hunt's gravity of 25, a 40 N
    // lift balances 1.6 kg at normal gravity scale.
    if (actor->_isHarpooned && actor->_caughtOnNetOrTrap && actor->_body && actor->_body->GetType() == b2_dynamicBody) {
        b2Vec2 force(0, kCaughtLift);
        const int kind = harpoon ? harpoon->_weaponId : -1;
        const bool balloonKind =
            kind == EquipmentIdHarpoon2 || kind == EquipmentIdHarpoon3 || kind == EquipmentIdBossHarpoon;
        if (balloonKind && harpoon->_carriedBalloon && !harpoon->_balloonReeled) {
            // A balloon exactly above the actor counts as being on the right.
            const bool balloonLeft = harpoon->_carriedBalloon->position().x < at.x;
            force = b2Vec2(balloonLeft ? -kBalloonPullX : kBalloonPullX, kBalloonPullY);
        }
        actor->_body->ApplyForceToCenter(force, true);
    }
    // The catch itself, once per actor: it needs the pending flag and an actor not yet caught, and
    // it ends both conditions. The lift above therefore starts on the next frame.
    if (actor->_isHarpooned && !actor->_caughtOnNetOrTrap && actor->_harpoonHitPending) {
        actor->_harpoonHitPending = false;
        if (zombie) dropItemsFromZombie(zombie);
        if (humanoid) humanoid->updateBaitOnGoundToNil();
        if (harpoon) {
            if (zombie && zombie->_isDummy) _level->dummyZombieCaught();
            // Tested before the actor is added to the list: the first actor on a harpoon leads the
            // catch, while a second one hit by the same shot finds one entry and only joins it.
            if (harpoon->_linkedActors.empty()) {
                actor->firstOfCatch = true;
                _harpoonCatchPending = true;
            }
            harpoon->_linkedActors.push_back(actor);
        }
        actor->_caughtOnNetOrTrap = true;
        actor->switchBodyToRagdollAndApplyRecentBulletForces();
        _level->zombieCaught(actor);
        if (actor->_inMaskedContainer) switchActorContainer(actor);
        actor->releaseSpawnPoint();
        // Has to come before the rope is tied below, or the joint made in this same frame would be
        // forgotten.
        actor->_activeRopeJoint = nullptr;
        if (humanoid) {
            humanoid->startHarpoonHitAnimation(humanoid->_harpoonHitSide, humanoid->_lastHitFromRight,
                                               humanoid->_lastHitStrength);
        }
    }
    // Box2D creates no joints while the world is stepping, so the tie waits for this point after
    // the step. The flag is cleared first: an attempt that finds no rope piece is not repeated.
    if (actor->_ropeAttachPending) {
        actor->_ropeAttachPending = false;
        attachHarpoonRope(*actor);
    }
    if (actor->_gripAttachPending) {
        actor->_gripAttachPending = false;
        attachHarpoonGrip(*actor);
    }
    // Held actors skip the jump timers and action areas of free ones, but still count as being in
    // play.
    if (actor->_isImmobilized || actor->_isHarpooned) {
        updateCatchOfHeldActor(actor);
        return true;
    }
    updateFreeActor(*actor, FPSManager::sharedManager()->FPSRatio());
    return true;
}

// Takes an actor out for good: rewards or escape first, while the zombie's record and icon are
// still in use, then body, level, batch and the closing notice. The actor must be held by the
// caller throughout.
void GameScene::removeActorFromPlay(const std::shared_ptr<Actor>& actor) {
    const engine::Vec2 at = actor->position();
    const std::shared_ptr<Zombie> zombie =
        actor->_team == kZombieTeam ? std::static_pointer_cast<Zombie>(actor) : nullptr;
    // A plutonium zombie caught instantly never goes through the harpoon's catch, so its
    // explosion, drops and catch are reported here. The same count feeds both the drops and the
    // analytics.
    if (zombie && zombie->plutonium && zombie->instantlyCaught) {
        _level->addExplosionAtPosition(at, false);
        const ZombieIds id = zombie->_zombieInfo ? ZombieIds(zombie->_zombieInfo->zombieId) : ZombieIds(0);
        const int n = GameData::sharedData()->numberOfPlutoniumWithZombieId(id);
        for (int i = 0; i < n; ++i)
            _level->dropPlutoniumAtPosition(at);
        const auto info = levelInfo();
        AnalyticsHelper::trackCaughtPlutoniumZombieWithItemId(EquipmentIds(zombie->caughtByEquipment),
                                                              info ? info->theme : WorldThemeSwamp);
        AnalyticsHelper::trackEarnedPlutoniumFromPlutoniumZombie(n);
        _level->zombieCaught(zombie);
    }
    if (actor->_team == kPlayerTeam) {
        // Losing either player requests a level restart, which the step carries out later.
        _restartLevel = true;
        if (actor == _player) {
            // The caller must pass its own pointer, as the body pass does with the part's owner. A
            // reference to this very field would become empty here, and the calls below still need
            // the actor.
            _player.reset();
            _level->playerRemoved(true);
        } else {
            _secondPlayer.reset();
            _level->playerRemoved(false);
        }
    } else {
        actor->_attachedObjects.clear();
        if (zombie) {
            const auto controls = _player ? _player->getControls() : nullptr;
            const auto debug = DebugVariables::sharedVariables();
            const bool carryOver = debug->sceneStepOption;
            // Called at most once, from one of the two opposite conditions below. A boss's
            // remaining armour points are saved before the level hears of the escape.
            const auto escape = [&] {
                if (zombie->_isBoss) debug->bossHitPointsLeft = zombie->_armorHitPoints;
                _level->zombieEscaped(zombie->_zombieInfo);
            };
            // With carry-over, the escape is reported before the icon goes and the frame is
            // marked; without it, the icon goes first and no mark is set.
            if (zombie->_escaping && carryOver) {
                escape();
                if (controls) controls->zombieRanAwayLevel(zombie);
                _zombieEscapedThisFrame = true;
            }
            if (controls) controls->removeZombieIconFromZombie(zombie);
            if (zombie->_escaping && !carryOver) escape();
        }
    }
    actor->removeDeadBody();
    _level->removeActor(actor);
    if (_middleGraphicsHolder) _middleGraphicsHolder->removeBatchItem(actor);
    actor->actorDeletedOrPutInShip();
    // Comes after the removal, so the level judges its remaining zombies without this one.
    _level->updateClosestZombieSpawnIconStatus();
}

// The actor lives on as a node without a body. It is detached before the ship takes it; with no
// ship it simply stays out of the level.
void GameScene::putActorInShip(const std::shared_ptr<Actor>& actor) {
    actor->_attachedObjects.clear();
    actor->removeDeadBody();
    _level->removeActor(actor);
    // Its actions and timers go on in the cage.
    actor->removeFromParent(false);
    if (_level->_ship) _level->_ship->addActorToCage(actor);
    actor->actorDeletedOrPutInShip();
    _level->updateClosestZombieSpawnIconStatus();
}

void GameScene::attachHarpoonRope(Actor& actor) {
    const std::shared_ptr<Bullet>& harpoon = actor._harpoon;
    if (!harpoon || !actor._body) return;
    const auto& pieces = harpoon->_ropeDrawData;
    const int hits = harpoon->_hitCount;
    const bool second = hits > 2;
    // The first two hits tie to piece 0, later ones to piece 1.
    const std::size_t index = second ? 1 : 0;
    if (index >= pieces.size() || !pieces[index] || !pieces[index]->_ropeBody) return;
    const b2Vec2 actorAnchor(0, actor._bodyRect.size.height * 0.5f * kMetersPerPixel);
    // Spreads the ties along the piece: hits 1 and 2 sit at 0.5 and 0, and hits 3 and 4 repeat
    // those places on the second piece.
    const float pieceX =
        second ? 0.5f - static_cast<float>(hits - 3) * 0.5f : 0.5f - static_cast<float>(hits - 1) * 0.5f;
    b2DistanceJoint* hold = Box2dHelper::createRopeJoint(_world, actor._body, actorAnchor, pieces[index]->_ropeBody,
                                                         b2Vec2(pieceX, 0), kRopeHoldLength);
    // Without the tight link nothing is changed: the earlier joint pointer and records stay as
    // they were.
    if (!hold) return;
    actor._activeRopeJoint = hold;
    actor._ropePieces.clear();
    const auto record = [&actor](b2DistanceJoint* joint) {
        auto piece = std::make_shared<HarpoonRopeJointData>();
        piece->joint = joint;
        actor._ropePieces.push_back(std::move(piece));
    };
    record(hold);
    // Piece 0 gets no slack link, and a short rope gets fewer: four pieces give three links. A
    // missing piece is skipped without ending the loop.
    for (int i = 1; i <= kSlackRopeLinks && static_cast<std::size_t>(i) < pieces.size(); ++i) {
        RopeDrawData* piece = pieces[static_cast<std::size_t>(i)].get();
        if (!piece || !piece->_ropeBody) continue;
        b2DistanceJoint* slack = Box2dHelper::createRopeJoint(_world, actor._body, actorAnchor, piece->_ropeBody,
                                                              b2Vec2(0, 0), kRopeSlackLength);
        if (!slack) continue;
        // Counts slack links only; the tight one is not added.
        ++piece->jointCount;
        record(slack);
    }
}

// Moves the harpoon's shaft to the grip point and pins it to the torso with a hinge, keeping the
// shaft's angle. Only humanoids with a torso body and a harpoon with a body get a grip.
void GameScene::attachHarpoonGrip(Actor& actor) {
    const std::shared_ptr<Bullet>& harpoon = actor._harpoon;
    Humanoid* humanoid = actor.asHumanoid();
    b2Body* torso = humanoid ? humanoid->currentTorsoBody() : nullptr;
    b2Body* shaft = harpoon ? harpoon->_body : nullptr;
    if (!torso || !shaft) return;
    const float a = shaft->GetAngle();
    const b2Vec2 along(std::cos(a), std::sin(a));
    b2Vec2 grip;
    if (actor._gripAtTip) {
        // Measured from the shaft's present position, so the shaft is pushed forward along its own
        // direction.
        grip = shaft->GetPosition() + (actor._isBoss ? kBossTipGripAhead : kTipGripAhead) * along;
        if (actor._isBoss && actor._body) {
            // Kept inside the boss's outline.
            const b2Vec2 centre = actor._body->GetPosition();
            const float halfWidth = actor._bodyRect.size.width * 0.5f;
            // For a boss 100 px wide the inset is 40, leaving a 20 px band around the middle; at
            // 30 px wide the minimum of 10 applies and leaves 10 px.
            const float inset = std::max(kBossGripMinSide, halfWidth - kBossGripEdge);
            const float minX = centre.x + (actor._bodyRect.origin.x + inset) * kMetersPerPixel;
            const float maxX =
                centre.x + (actor._bodyRect.origin.x + actor._bodyRect.size.width - inset) * kMetersPerPixel;
            const float minY = centre.y + (actor._bodyRect.origin.y + kBossGripTopBottom) * kMetersPerPixel;
            const float maxY =
                centre.y +
                (actor._bodyRect.origin.y + actor._bodyRect.size.height - kBossGripTopBottom) * kMetersPerPixel;
            // A boss under 20 px wide has its limits crossed, and std::clamp is undefined for
            // crossed limits, so x is then left alone. The same holds for y under 10 px of height.
            if (minX <= maxX) grip.x = std::clamp(grip.x, minX, maxX);
            if (minY <= maxY) grip.y = std::clamp(grip.y, minY, maxY);
        }
    } else {
        const engine::Vec2 offset = humanoid->_harpoonAnchor;
        // The anchor is added along the world's axes; the torso's angle does not turn it.
        grip =
            torso->GetPosition() + b2Vec2(offset.x * kMetersPerPixel, offset.y * kMetersPerPixel) + kGripAhead * along;
    }
    // Must precede Initialize, which reads anchors and the reference angle from the bodies as they
    // stand. Moving the shaft afterwards would leave the joint pulling it back.
    shaft->SetTransform(grip, a);
    b2RevoluteJointDef def;
    def.Initialize(torso, shaft, shaft->GetWorldCenter());
    def.enableLimit = true;
    // Equal limits lock a boss's shaft at its present angle to the torso; others may swing a
    // little.
    def.lowerAngle = actor._isBoss ? 0 : -kGripSwing;
    def.upperAngle = actor._isBoss ? 0 : kGripSwing;
    b2Joint* joint = _world->CreateJoint(&def);
    if (actor._gripAtTip) harpoon->_stickJoint = joint;
}

void GameScene::updateFreeActor(Actor& actor, float ratio) {
    // Runs even without a body, unlike the area test below.
    if (Humanoid* humanoid = actor.asHumanoid())
        humanoid->advanceJumpAndGroundTimers(ratio, actor._previousVerticalSpeed);
    if (!actor._body) return;
    const b2Vec2 p = actor._body->GetPosition();
    // A copy, moved from body-relative to world pixels: an origin x of -20 with the body at 300 px
    // becomes 280. The actor's own rectangle stays relative.
    engine::Rect rect = actor._bodyRect;
    rect.origin.x += p.x * kPixelsPerMeter;
    rect.origin.y += p.y * kPixelsPerMeter;
    // Requires that the actor is already owned by a shared_ptr.
    const std::shared_ptr<Actor> self = actor.shared_from_this();
    _level->testActionAreasWithActor(self, rect, actor._team == kPlayerTeam);
}
