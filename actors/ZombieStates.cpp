/*
 * Picks what a zombie does in each call and carries out its walk to a target. stateLogic tests the
 * states in a fixed order: stunned, caught, hiding, boss, calm, and last the panic reaction, which
 * is chosen once, run until its frames are used up and then turned into hiding.
 * walkTargetAndArrival builds up the walking speed and hands over to arriveAtTarget, which starts
 * eating, stealing, digging in or a new decision. The two sides meet in the shared moving target,
 * its type and the reaction's frame count.
 */
#include "actors/Bait.h"
#include "actors/Zombie.h"
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/IKSystem.h"
#include "levels/LevelHazard.h"
#include "services/GameCenterHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Rising out of the ground: pose step per frame below and from this zombie id, and while hiding.
constexpr int kFastRiserId = 111;
constexpr float kSlowRise = 0.015f;
constexpr float kFastRise = 0.022f;
constexpr float kHidingRise = 0.02f;
constexpr float kSinkStep = 0.025f;
// Bosses run off to the far right.
const engine::Vec2 kBossRunTarget(20000, 0);
// Bait: eaten within this x distance (px) on the faced side; reached at this radius; taken within 25 px.
constexpr float kBiteReach = 35;
constexpr float kWalkArrival = 35;
constexpr float kBaitArrival = 15;
constexpr float kBaitTakeReach = 25;
constexpr float kBaitMovedPx = 100;
// With the 15 px arrival radius, a zombie that reaches a target set this far from the bait stands
// less than 25 px from it, which is within the take reach.
constexpr float kBaitStandOff = 10;
// An escape-place runner laughs once this near in x (px).
constexpr float kLaughDistance = 500;
// Approach steps keep coming while the player is this far (px); each step is at most 100 px.
constexpr float kApproachNear = 200;
constexpr float kApproachStep = 100;
// Shorter than the 35 px walk arrival, so the first approach target already counts as reached and
// the longer steps can begin at once.
constexpr float kApproachOffset = 30;
// Collision of a zombie that digs in: it falls through everything but the deep ground.
constexpr uint16_t kDugInCategory = 0x0010;
constexpr uint16_t kDugInMask = 0x6040;
// Walk ramp: ids from this one on ramp fast from the start; the others below the knee ramp slowly.
constexpr int kFastWalkerId = 106;
constexpr float kRampKnee = 0.25f;
constexpr float kPanicNoiseDistance = 300;
constexpr float kHammerJumpSpeed = 8.0f;

// A zombie without info counts as id 0 and difficulty 0, which match none of the special cases
// below and give the slow rise.
int zombieId(const Zombie& z) { return z._zombieInfo ? static_cast<int>(z._zombieInfo->zombieId) : 0; }
int difficulty(const Zombie& z) { return z._zombieInfo ? static_cast<int>(z._zombieInfo->difficultyLevel) : 0; }

// Each fixture carries its own filter, so all of them are rewritten; the group index stays as it
// was. A null body is skipped.
void digInFilter(b2Body* body) {
    for (b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        filter.categoryBits = kDugInCategory;
        filter.maskBits = kDugInMask;
        f->SetFilterData(filter);
    }
}

} // namespace

void Zombie::carriedBaitFollowsHead() {
    if (!_stolenBait || !_stolenBait->_body || !_head) return;
    const engine::Vec2 at = convertToGameSpace(_head->toWorld(engine::Vec2(0, _headHeight + 20)));
    b2Body* bait = _stolenBait->_body;
    bait->SetTransform(b2Vec2(at.x / kPixelsPerMeter, at.y / kPixelsPerMeter), bait->GetAngle());
    // The bait takes over the zombie's velocity so that the physics step carries it along between
    // two calls. A static body cannot move by velocity and is only placed.
    if (bait->GetType() != b2_staticBody && _body && _body->GetLinearVelocity().LengthSquared() > 0) {
        bait->SetAwake(true);
        bait->SetLinearVelocity(_body->GetLinearVelocity());
    }
}

void Zombie::risingPose(float step) {
    for (const auto* leg : {&_legIK1, &_legIK2}) {
        if (!*leg) continue;
        const engine::Vec2 now = (*leg)->targetPoint();
        // Two draws inside one argument list would have no fixed order, hence the separate
        // statement. With both draws at 0.5, x is 20 and y goes down by 17.5.
        const float x = 20 + 5 * (2 * uniformDraw() - 1); // drawn before y
        (*leg)->setTargetPoint(engine::Vec2(x, now.y - 5 * uniformDraw() - 15));
    }
    updateGroundRisePose(step);
    updateLegFrictionWithRatio(0);
}

// Runs in place of the calm and reaction states once _hidingMode is set. Rising comes before
// sinking, and both before any walking.
bool Zombie::hidingRow() {
    makeGrowlCheck();
    if (_isRisingFromGround && !_isBoss) {
        risingPose(kHidingRise);
    } else if (_sinkingIntoGround) {
        updateGroundHidePose(kSinkStep);
        updateLegFrictionWithRatio(0);
    } else if (_fearState == kFearPanicking) {
        _isMoving = true;
        const float enemyX = _enemyPosition.x;
        // A negative product means that the enemy stands between zombie and hiding place: enemy at
        // 500, place at 800, zombie at 200 gives 300 * -300. Another place is then looked for,
        // unless the zombie glides or evades the other way.
        const bool opposite = (_hidingTarget.x - enemyX) * (position().x - enemyX) < 0;
        if (!_isGliding && !_evadesOtherWay && opposite) findGoodHidingPlaceAndSetItAsMovingTarget(false);
    } else if (!_isAware && !checkVisibilityForNearestEnemy()) {
        _isMoving = true;
    }
    return true;
}

// Returns false only in the call in which startHiding has looked for a hiding place; every other
// path returns true.
bool Zombie::stateLogic(float ratio) {
    const auto dropBait = [this] {
        if (!_stolenBait) return;
        _stolenBait->zombieDroppedBaitWhileRunningAway();
        _stolenBait.reset();
    };
    const auto bossRuns = [this] {
        _isMoving = true;
        _movingTarget = kBossRunTarget;
        if (_animalMount) _animalMount->zombiePaniced();
    };
    // Tested before the caught states, so _caughtFrames does not grow while the zombie is stunned.
    if (_isStunned) {
        dropBait();
        return true;
    }
    if (_isFrozen || _isHarpooned) {
        _caughtFrames += ratio;
        dropBait();
        return true;
    }
    if (_hidingMode) return hidingRow();
    if (_isBoss) {
        bossRuns();
        return true;
    }
    if (!_panicRunning) {
        if (_isRisingFromGround) {
            risingPose(zombieId(*this) < kFastRiserId ? kSlowRise : kFastRise);
            if (_animalMount && _animalMount->_type != Shark)
                _animalMount->spawningFromGroundWithZombiePosition(position());
        } else if (!_eatingBait) {
            if (_idling) {
                // Counted in ratio units, not calls: 30 idle frames at a ratio of 2 are gone after
                // 15 calls.
                _idleFrames -= ratio;
                if (_idleFrames <= 0) decideWhatToDoNext();
            } else if (_awarenessLevel == 0 || _fearState == kFearPanicking) {
                _isMoving = true;
            }
            makeGrowlCheck();
        } else if (!_baitOnGround) {
            // The bait is gone, so eating ends before the next decision. The normal face returns
            // only if that decision did not pick another bait.
            _eatingBait = false;
            decideWhatToDoNext();
            if (_fearState != kFearPanicking && !_isRisingFromGround && _movingTargetType != MovingTargetBait)
                changeDefaultFace(FaceTypeNormal);
        } else {
            biteRule();
        }
        return true;
    }
    // The choosing call also starts the jump or throw; its countdown begins with the next call.
    // Hiding starts without waiting.
    if (!_panicReactionChosen) {
        chooseReaction();
        return _reaction == ReactionHide ? startHiding() : true;
    }
    return runReaction(ratio);
}

void Zombie::biteRule() {
    const Bait& bait = *_baitOnGround;
    const float x = position().x;
    const float baitX = bait.position().x;
    // The comparison is strict: a bait at exactly the zombie's x is on neither side and ends the
    // meal.
    const bool faced = _facingRight ? baitX > x : baitX < x;
    if (std::fabs(x - baitX) > kBiteReach || !faced || bait._usedUp) {
        _eatingBait = false;
        decideWhatToDoNext();
        return;
    }
    // A zombie that has become aware stops biting but stays in the eating state.
    if (_awarenessLevel != 0) return;
    _baitOnGround->takeABite(_zombieInfo ? _zombieInfo->difficultyLevel : ZombieDifficultyNotSet, _actorTemplate);
    // Each bait value is stored once, so biting the same kind again brings the achievement no
    // nearer.
    const bool known = std::find(_baitsBitten.begin(), _baitsBitten.end(), bait._baitValue) != _baitsBitten.end();
    if (!known && _baitsBitten.size() < kRememberedBaits) _baitsBitten.push_back(bait._baitValue);
    if (_baitsBitten.size() >= kRememberedBaits && !_fiveBaitsAchievementReported) {
        _fiveBaitsAchievementReported = true;
        GameCenterHelper::sharedHelper()->updateAchievementScoreWithId(AchievementIdZombieTick, 1);
    }
    if (_head && !_head->_isMakingFace) makeFace(FaceTypeGrowl);
}

// Later rules override earlier ones and reuse the same first draw. At 0.8 the basic split gives a
// jump, id 104 turns it into hiding, and ids 126 and 127 keep the jump, whatever the hammer rule
// said.
void Zombie::chooseReaction() {
    const float r1 = uniformDraw();
    _reaction = r1 < 0.45f ? ReactionHide : r1 < 0.9f ? ReactionJump : ReactionApproach;
    const int id = zombieId(*this);
    if (id == 104) _reaction = r1 < 0.7f ? ReactionJump : ReactionHide;
    if (_hasHammer && _reaction == ReactionJump && uniformDraw() > 0.3f) _reaction = ReactionHide;
    if (id == 126 || id == 127) _reaction = r1 < 0.9f ? ReactionJump : ReactionHide;
    if (_hasSecondChance) {
        _fleeDelay = uniformDraw() >= 0.7f ? DravikMathUtil::randomFloatFrom(0.1f, 0.5f) : 0;
        // A jump cancels the delay just drawn, while an approach turned into hiding keeps it.
        if (_reaction == ReactionJump) _fleeDelay = 0;
        if (_reaction == ReactionApproach) _reaction = ReactionHide;
    }
    const int level = difficulty(*this);
    if (level >= 4 && level <= 6 && _reaction == ReactionApproach) _reaction = ReactionHide;
    if (level == 2 && _reaction == ReactionJump) _reaction = ReactionHide;
    // After these limits level 1 can only hide, level 2 hides or approaches, and levels 4 to 6
    // hide or jump. The weapon rule below comes last and can still choose a throw.
    if (level == 1 && _reaction != ReactionHide) _reaction = ReactionHide;
    if (_isWeaponThrower) {
        if (!checkVisibilityForNearestEnemy() || _throwBlocked) {
            _reaction = ReactionHide;
        } else if ((_hasHammer || _hasSecondChance) && _oneTimeChoice) {
            // Used up by the first choice made with the enemy in sight. A draw below 0.5 leaves
            // the reaction chosen above in place; later choices throw.
            _oneTimeChoice = false;
            if (uniformDraw() >= 0.5f) _reaction = ReactionHide;
        } else {
            _reaction = ReactionThrow;
        }
    }
    const float x = position().x;
    switch (_reaction) {
    case ReactionJump: {
        _reactionFrames = _hasSecondChance && _isUnderWater ? 9 : 30;
        _jumpPending = true;
        _jumpStarted = false;
        jumpWithStrength(_hasHammer ? kHammerJumpSpeed : _currentJumpSpeed);
        break;
    }
    case ReactionApproach:
        // Gives 2, 3 or 4 for draws from 0 up to 1; a draw of 0.5 gives 3. runReaction does not
        // count these down: arriveAtTarget does, on each arrival.
        _reactionFrames = static_cast<float>(static_cast<int>(uniformDraw() * 3 + 2));
        _movingTarget = engine::Vec2(_enemyPosition.x <= x ? x - uniformDraw() * kApproachOffset
                                                           : x + uniformDraw() * kApproachOffset,
                                     position().y);
        _movingTargetType = MovingTargetReaction;
        _isMoving = true;
        break;
    case ReactionThrow:
        switch (_throwWeaponType) {
        case 2: _reactionFrames = 20; break;
        case 3:
        case 6: _reactionFrames = 1; break;
        case 4:
        case 5: _reactionFrames = 24; break;
        default: _reactionFrames = _quickThrow ? 1 : 50; break;
        }
        throwWeaponToPlayer();
        break;
    default:
        break;
    }
    _panicReactionChosen = true;
}

bool Zombie::runReaction(float ratio) {
    switch (_reaction) {
    case ReactionJump:
        _reactionFrames -= ratio;
        break;
    case ReactionThrow:
        _reactionFrames -= ratio;
        if (_followsFlightPath || _isGliding || _isUnderWater) addSpeed(b2Vec2(0, 0.3f));
        break;
    case ReactionApproach:
        _isMoving = true;
        break;
    default:
        return true;
    }
    // An approach reaches zero through arriveAtTarget, the jump and throw through the countdown
    // above.
    return _reactionFrames > 0 ? true : startHiding();
}

// With the search for hiding places switched off, the chosen reaction stays set and the zombie
// remains in the reaction state.
bool Zombie::startHiding() {
    if (!DebugVariables::sharedVariables()->zombiesSeekHidingPlaces) return true;
    _panicReactionChosen = false;
    // Once set, this keeps hidingRow from changing the hiding place when the enemy stands in
    // between.
    if (_zombieInfo && _zombieInfo->secondSpecialFeature == ZombieSecondSpecialFeatureEvadesOtherDirection &&
        uniformDraw() < 0.3f)
        _evadesOtherWay = true;
    if (!findGoodHidingPlaceAndSetItAsMovingTarget(false)) findGoodHidingPlaceAndSetItAsMovingTarget(true);
    return false;
}

void Zombie::walkTargetAndArrival(float ratio) {
    const auto tuning = DebugVariables::sharedVariables();
    float radius = _movingTargetType == MovingTargetBait ? kBaitArrival : kWalkArrival;
    if (tuning->zombiesIgnoreReactions) {
        // Turning the target into a wander makes every arrival end in a new decision.
        radius = kWalkArrival;
        _movingTargetType = MovingTargetWander;
    }
    const float x = position().x;
    if (_movingTargetType == MovingTargetEscapePlace && !_hasLaughed && std::fabs(x - _movingTarget.x) < kLaughDistance)
        makeZombieLaughWithVolume(0.5f);
    if (_movingTargetType == MovingTargetBait && _baitOnGround &&
        std::fabs(_baitOnGround->position().x - _movingTarget.x) > kBaitMovedPx) {
        const engine::Vec2 at = _baitOnGround->position();
        // The new target lies on the zombie's side of the bait: bait at 500 and zombie at 300 give
        // 490.
        _movingTarget = engine::Vec2(at.x < x ? at.x + kBaitStandOff : at.x - kBaitStandOff, at.y);
    }
    if (std::fabs(x - _movingTarget.x) < radius) {
        arriveAtTarget(ratio);
        return;
    }
    const bool fast = zombieId(*this) >= kFastWalkerId || _walkSpeedRatio >= kRampKnee;
    _walkSpeedRatio += fast ? _walkAcceleration * 0.06f + tuning->zombieStepFactor * 0.04f
                            : _walkAcceleration * 0.02f + tuning->zombieStepFactor * 0.01f;
    const bool panicking = _fearState == kFearPanicking;
    // A calm walker soon reaches full speed: 0.2 becomes 0.5, and the next call is cut off at 1. A
    // panicking one grows by the step alone.
    if (!panicking) _walkSpeedRatio = std::min(_walkSpeedRatio * 2.5f, 1.0f);
    else if (_walkSpeedRatio > 1.0f) _walkSpeedRatio = 1.0f;
    if (panicking && GameState::sharedState()->matchesFrameNumber(10)) makeNoiseWithHearingDistance(kPanicNoiseDistance);
}

void Zombie::arriveAtTarget(float ratio) {
    const engine::Vec2 here = position();
    switch (_movingTargetType) {
    case MovingTargetBait: {
        const auto bait = _baitOnGround;
        // Arrival is judged by x only, so the height has to be checked here before the bait can be
        // taken or eaten.
        const bool inReach = bait && std::fabs(bait->position().x - here.x) <= kBaitTakeReach &&
                             std::fabs(bait->position().y - here.y) <= _headHeight + 20;
        if (!inReach) {
            decideWhatToDoNext();
        } else if (_stealsBait && !_stolenBait && bait->canZombieTakeBait()) {
            _isBaitThief = true;
            _stolenBait = bait;
            bait->zombieRunningAwayWithBait();
            findGoodHidingPlaceAndSetItAsMovingTarget(false);
            makeZombieLaughWithVolume(1.0f);
        } else if (_awarenessLevel == 0) {
            // A thief the bait refuses eats like any other zombie.
            _eatingBait = true;
            turnToward(bait->position().x);
        }
        break;
    }
    case MovingTargetSpawnPoint:
        digIntoSpawnPoint();
        break;
    case MovingTargetReaction:
        if (_reaction != ReactionApproach) break;
        _reactionFrames -= ratio;
        if (std::fabs(_enemyPosition.x - here.x) >= kApproachNear) {
            // A draw of 0.9 sets the target 80 px to the right, one of 0.1 as far to the left.
            _movingTarget = engine::Vec2(here.x + (2 * uniformDraw() - 1) * kApproachStep, here.y);
            _movingTargetType = MovingTargetReaction;
        } else {
            // Near enough: the empty count lets runReaction go over to hiding.
            _reactionFrames = 0;
        }
        break;
    case MovingTargetEscapePlace:
        break;
    default:
        decideWhatToDoNext();
        break;
    }
}

void Zombie::digIntoSpawnPoint() {
    awareMarkScalesAway();
    _spawnHideCounterRunning = false;
    digInFilter(_body);
    digInFilter(_torsoBody);
    // From the next call on, stateLogic goes to hidingRow, which plays the sinking pose. The flags
    // are set before the early return, so a zombie already in the masked container sinks too.
    _hidingMode = _sinkingIntoGround = true;
    if (_inMaskedContainer) return;
    // One payload for every zombie: the dispatch is synchronous and nobody keeps it.
    static Actor::ActorData payload;
    payload.actor = shared_from_this();
    payload.hearingDistance = 0;
    // The serial number is part of the event name, so zombie 7 sends EVENT_SWITCH_CONTAINER7.
    GNUtils::dispatchCustomEvent("EVENT_SWITCH_CONTAINER" + std::to_string(_serialNumber), &payload);
    // The static payload would otherwise keep this zombie alive until the next dispatch.
    payload.actor.reset();
}
