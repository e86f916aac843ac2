// The second half of the behaviour step: the state logic decided whether the zombie walks and where to; this
// turns it into speed limits, stall jumps, path following and the push, then runs the tail of timers.
#include "actors/Zombie.h"

#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/FPSManager.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/IKSystem.h"
#include "levels/LevelHazard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// Melee reach in front (px): the player, and a trap of a trap-smashing zombie.
constexpr float kMeleeReachX = 45;
constexpr float kMeleeReachY = 50;
constexpr float kTrapReachX = 60;
constexpr float kTrapReachY = 100;
constexpr int kSwingingTemplate = 5;
// Stall tests: progress (px) that restarts them, and the panic stall that turns the zombie around.
constexpr float kStallStep = 5;
constexpr float kPanicStallStep = 30;
constexpr float kPanicStallTurn = 100;
// Jump triggers (px).
constexpr float kRoofTargetBeyond = 10;
constexpr float kObstacleTargetAhead = 200;
constexpr float kPlayerJumpReach = 100;
constexpr float kObstacleJumpSpeed = 15; // m/s
constexpr float kFlyerBossId = 129;
// Evade jumps: a blocked quick thrower throws again once its hiding place is this far (px).
constexpr float kThrowUnblockDistance = 350;
constexpr int kNoEvadeTemplate = 34;
constexpr int kDiverTemplate = 38;
constexpr float kDiverPropDepth = 80;
// Glides end at 50 frames and count to 60.
constexpr float kGlideEndFrames = 50;
constexpr float kGlideFrameCap = 60;
constexpr float kLandGroundFactor = 0.95f;
// The tail: a zombie below this line laughs (px); the eating arm gesture repeats every 40 frames.
constexpr float kFallenLaughY = -50;
constexpr float kEatingPoseFrames = 40;
// Jetpack climb speed (m/s) and the share of the gap to it closed per frame.
constexpr float kJetpackClimbSpeed = 5;
constexpr float kJetpackEase = 0.2f;

// Levels 2 to 6 become table indexes 0 to 4; any other level gives -1, which callers must turn
// into their fallback values before indexing.
int levelIndex(int level) { return level >= 2 && level <= 6 ? level - 2 : -1; }

} // namespace

// A zombie without an info record gets id 0, which matches none of the ids compared in this code.
int Zombie::recordId() const { return _zombieInfo ? static_cast<int>(_zombieInfo->zombieId) : 0; }

int Zombie::recordDifficulty() const {
    return _zombieInfo ? static_cast<int>(_zombieInfo->difficultyLevel) : 0;
}

bool Zombie::aheadWithin(const engine::Vec2& point, float reachX, float reachY) const {
    const engine::Vec2 gap = point - position();
    if (std::fabs(gap.y) > reachY) return false;
    // A point at exactly the zombie's own x counts as ahead for neither facing. With a reach of
    // 45, a gap of 45 is inside when facing right, while -45 is just outside when facing left.
    return _facingRight ? gap.x > 0 && gap.x <= reachX : gap.x < 0 && gap.x > -reachX;
}

void Zombie::movementExecution(float ratio, float dt) {
    // The path is worked out only until the zombie swims, and a flee delay is counted down first.
    if (_levelHasWater && (_fearState == kFearPanicking || _isBoss) && !_isSwimming) {
        if (_fleeDelay > 0) _fleeDelay -= dt;
        else calculateSwimmingPath();
    }
    if (_isMoving) walkingSteps(ratio, dt);
    // Runs for a standing zombie too, since the arm poses, the fish and the boss timers do not
    // depend on walking.
    movementTail(ratio, dt);
}

// The steps share _pushDirection: the facing step sets it, followPath and strokeStep may clear it
// again, and push comes last so that it sees the final value. Speed limits are set before the
// jumps and the push that depend on them.
void Zombie::walkingSteps(float ratio, float dt) {
    const bool enemyInReach = attackInReach();
    // 2. Facing toward the target.
    if ((_actorTemplate == kSwingingTemplate && _meleeAttackRunning) || enemyInReach) {
        // The rest of this pass still runs, but without a push. An attack on a trap does not lead
        // here by itself, because attackInReach reports the enemy alone.
        _isMoving = false;
        _pushDirection = 0;
    } else {
        const bool right = _movingTarget.x > position().x;
        // A zombie on a mount other than a shark is not turned here, though its push direction
        // still follows the target.
        if (!_animalMount || _animalMount->_type == Shark) updateMovingDirectionToRight(right);
        _pushDirection = right ? 1 : -1;
    }
    // 3 to 5. Speed.
    const bool calm = !_isBoss && _fearState != kFearPanicking && !_runAwayWhenPossible;
    if (calm) {
        calmSpeed();
    } else {
        evadeTimer(ratio);
        if (_isBoss) bossSpeed(dt);
        else fleeingSpeed();
        _isRunning = true;
    }
    // 6, 7, 9. Stalls and jumps.
    stallTests(ratio);
    const JumpTriggers triggers = jumpTriggers();
    jumpDecision(triggers);
    // 10 to 12. Paths, the wave and the push.
    followPath(ratio);
    // A glide whose time ran out sinks, braked, to the ground.
    if ((_followsFlightPath && !_glideEnded) || _isSwimming) swimWave(ratio, dt);
    jetpackThrust(ratio);
    if (_pushDirection != 0) push();
}

bool Zombie::attackInReach() {
    if (_panicReactionChosen || _meleeAttackRunning) return false;
    const auto enemy = getNearestEnemyActor();
    const bool enemyInReach = enemy && !enemy->_isStunned && aheadWithin(enemy->position(), kMeleeReachX, kMeleeReachY);
    if (enemyInReach) performMeleeAttack(1);
    // The running flag is tested again because the attack on the enemy just above may have set it.
    if (!_meleeAttackRunning && _closestTrapFound && _smashesTraps &&
        aheadWithin(_closestTrapPosition, kTrapReachX, kTrapReachY))
        performMeleeAttack(1);
    return enemyInReach;
}

void Zombie::calmSpeed() {
    if (_isBaitThief) {
        // Tiptoes away with the bait at the speed it has.
        for (const auto* leg : {&_legIK1, &_legIK2}) {
            if (!*leg) continue;
            const engine::Vec2 now = (*leg)->targetPoint();
            // C++ does not fix the order in which function arguments are evaluated, so the x draw
            // needs its own statement to come first. For draws between 0 and 1, x lands between -3
            // and 3.
            const float x = 3 * (2 * uniformDraw() - 1); // drawn before y
            (*leg)->setTargetPoint(engine::Vec2(x, now.y - 2 * uniformDraw() + 25));
        }
        return;
    }
    static constexpr float kCalm[] = {0.7f, 0.9f, 1.1f, 1.2f, 1.3f};
    const int i = levelIndex(recordDifficulty());
    // At level 4 with a walk share of 0.5 the limit factor is 1.1 * 0.5 = 0.55.
    updateMaxSpeed((i < 0 ? 0.6f : kCalm[i]) * calmWalkShare());
}

// The fallback of 0.5 avoids dividing by a maximum speed of zero.
float Zombie::calmWalkShare() const { return _maxSpeed > 0 ? _walkSpeed / _maxSpeed : 0.5f; }

void Zombie::fleeingSpeed() {
    static constexpr float kBase[] = {0.8f, 0.85f, 1.0f, 1.0f, 1.0f};
    static constexpr float kRange[] = {250, 250, 300, 350, 400};
    static constexpr float kBoost[] = {0.6f, 0.7f, 0.5f, 1.2f, 1.4f};
    const int level = recordDifficulty();
    const int i = levelIndex(level);
    float base = i < 0 ? 0.6f : kBase[i];
    float range = i < 0 ? 200 : kRange[i];
    float boost = i < 0 ? 0.6f : kBoost[i];
    const int id = recordId();
    switch (id) {
    case 121: base = 0.95f, range = 400, boost = 1.5f; break;
    case 122:
    case 123: base = 0.9f, range = 400, boost = 1.3f; break;
    case 124: base = 1.05f, range = 400, boost = 1.5f; break;
    case 125:
        base = _isUnderWater ? 1.05f : 0.85f;
        range = 400;
        boost = _isUnderWater ? 1.0f : 1.5f;
        break;
    default: break;
    }
    // The flight values come last and so replace both the level's and the id's numbers. A
    // _flightSpeed of 1 gives base 1.0 and boost 0.85.
    if (_followsFlightPath) {
        range = 250;
        boost = 0.75f + 0.1f * _flightSpeed;
        base = 0.9f + 0.1f * _flightSpeed;
    }
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    // The glide's own slowdown: the hit slowdown in `_speedMultiplier` must outlast the glide.
    if (_isGliding) _glideSpeedFactor *= std::pow(0.95f, ratio);
    const engine::Vec2 gap = _enemyPosition - position();
    const float d = std::hypot(gap.x, gap.y);
    float factor = (_speedBonus * 10 + _speedBonusExtra + 1) * base * _speedMultiplier;
    if (_isGliding) factor *= _glideSpeedFactor;
    // The closer the enemy, the faster the flight, with no jump at the edge of the range. With
    // range 300 and boost 0.5 the multiplier is 1.5 at 0 px, 1.25 at 150 px and 1 at 300 px.
    if (d < range) factor *= boost + 1 - boost * d / range;

    float farRange = 0, slowdown = 0;
    switch (level) {
    case 3: farRange = 550, slowdown = 0.35f; break;
    case 4: farRange = 550, slowdown = 0.4f; break;
    case 5:
    case 6: farRange = 600, slowdown = 0.6f; break;
    default: break;
    }
    if (slowdown > 0) {
        const bool fastFlyer = id >= 121 && id <= 125;
        // The fast flyers keep their pace farther out and fade over a longer stretch.
        if (fastFlyer) farRange += 150;
        const float fade = fastFlyer ? 200 : 150;
        // In the air the far slowdown counts half.
        if (_followsFlightPath || _isGliding) slowdown *= 0.5f;
        if (d > farRange) {
            // Far from the enemy the zombie eases off. At level 4 on foot, 625 px is halfway
            // through the fade, so the factor is multiplied by 0.8; from 700 px on it is
            // multiplied by 0.6. While _runAwayWhenPossible is set, t stops at 0.25 and the
            // multiplier does not drop below 0.9.
            float t = std::clamp((d - farRange) / fade, 0.0f, 1.0f);
            if (_runAwayWhenPossible) t = std::min(t, 0.25f);
            factor *= 1 - slowdown * t;
        }
    }
    updateMaxSpeed(factor);
}

void Zombie::bossSpeed(float dt) {
    const float gapX = std::fabs(position().x - _enemyPosition.x);
    // A negative wait means that no draw is pending yet. Coming within 20 px of the switch
    // distance starts the first short wait; after that each expiry sets a new one of 2 to 4 s, so
    // the draws keep repeating.
    if (_bossSpeedWait < 0 && std::fabs(gapX - _bossSwitchDistance) < 20) _bossSpeedWait = 0.2f + uniformDraw() * 0.5f;
    if (_bossSpeedWait >= 0) {
        _bossSpeedWait -= dt;
        if (_bossSpeedWait < 0) {
            _bossSpeedWait = 2 + 2 * uniformDraw();
            const float old = _bossSwitchDistance;
            const int id = recordId();
            const bool flying = _flyingOrSwimmingAnimationActive;
            // Each draw: the switch distance (with a 40 % chance of a nearer band), far and near speeds.
            const auto draw = [&](float spread, float base, float bandLow, float bandHigh, float bandFrom) {
                // The band depends on the old distance, so the boss tends to swap sides. For id
                // 130 an old value of 650 leads to 500 to 600, and an old value of 520 to 600 to
                // 700.
                if (uniformDraw() < 0.4f) _bossSwitchDistance = (old >= bandFrom ? bandLow : bandHigh) + uniformDraw() * 100;
                else _bossSwitchDistance = base + uniformDraw() * spread;
            };
            if (id == 130) {
                draw(250, 500, 500, 600, 600);
                _bossFarSpeed = 0.5f + uniformDraw() * 0.2f;
                _bossNearSpeed = 1.1f + uniformDraw() * 0.1f;
            } else if (id == kFlyerBossId && flying) {
                draw(150, 450, 400, 600, 550);
                _bossFarSpeed = 0.5f + uniformDraw() * 0.2f;
                _bossNearSpeed = 1.2f + uniformDraw() * 0.3f;
            } else if (id == kFlyerBossId) {
                _bossSwitchDistance = 750 + uniformDraw() * 50;
                _bossFarSpeed = 0.9f + uniformDraw() * 0.1f;
                _bossNearSpeed = 1.4f + uniformDraw() * 0.1f;
            } else {
                draw(300, 550, 550, 750, 700);
                _bossFarSpeed = 0.5f + uniformDraw() * 0.2f;
                _bossNearSpeed = 1.2f;
            }
        }
    }
    const bool near = gapX < _bossSwitchDistance;
    const float multiplier = recordId() == kFlyerBossId && _flyingOrSwimmingAnimationActive ? 1.5f * _speedMultiplier
                                                                                           : _speedMultiplier;
    const float goal = near ? multiplier * _bossNearSpeed : _bossFarSpeed;
    // Moves 5 % of the way to the goal per step, at most 0.15, so a new draw does not show as a
    // jerk: from 0.5 toward 1.2 the first step adds 0.035.
    _bossSpeed += std::clamp((goal - _bossSpeed) * 0.05f, -0.15f, 0.15f);
    updateMaxSpeed(_bossSpeed);
}

void Zombie::stallTests(float ratio) {
    const float x = position().x;
    const auto progressed = [this, x](float reference, float step) {
        // Only movement in the facing direction counts as progress; sliding backward leaves the
        // stall running.
        return _facingRight ? x - reference > step : x - reference < -step;
    };
    // An attacking zombie, or a tranquilized one with no ground in front, stands still for a
    // reason, so its stall count starts over.
    if (progressed(_stallCheckX, kStallStep) || _meleeAttackRunning ||
        (_tranquilizerDarts > 0 && !isGroundFrontOfActor())) {
        _stallFrames = 0;
        _stallCheckX = x;
    } else {
        _stallFrames += ratio;
    }
    if (progressed(_panicStallCheckX, kPanicStallStep) || _panicReactionChosen) {
        _panicStallFrames = 0;
        _panicStallCheckX = x;
    } else if (_fearState == kFearPanicking) {
        // Outside panic this count neither grows nor resets by itself; it waits for progress or a
        // chosen panic reaction.
        _panicStallFrames += ratio;
    }
}

Zombie::JumpTriggers Zombie::jumpTriggers() {
    JumpTriggers t;
    const float x = position().x;
    const bool right = _pushDirection != 0 ? _pushDirection > 0 : _facingRight;
    // Distances are signed along the walking direction, so positive means in front either way:
    // walking left from x 300 to a target at 100 gives 200.
    const float ahead = right ? _movingTarget.x - x : x - _movingTarget.x;
    const float edgeAhead = right ? _roofEdgeX - x : x - _roofEdgeX;
    const float beyondEdge = right ? _movingTarget.x - _roofEdgeX : _roofEdgeX - _movingTarget.x;
    // The level marks where the roof ends (a jump area) and where the ground breaks off (a cliff area).
    const bool roofEndsAhead = _isInJumpArea && _jumpAreaFacesRight == right;
    const bool noGroundAhead = _isAtCliff && _cliffFacesRight == right;
    // The edge must be in front and closer than the drawn threshold, and the target must lie more
    // than 10 px past it; otherwise the zombie would leap off a roof it means to stay on.
    t.roof = roofEndsAhead && edgeAhead >= 0 && edgeAhead < _roofJumpThreshold && beyondEdge > kRoofTargetBeyond;
    t.obstacle = (_laughChance == 0 || _isBoss) && ahead > kObstacleTargetAhead && isGroundFrontOfActor();
    t.gap = _fearState == kFearPanicking && ahead > 0 && noGroundAhead;
    const auto enemy = getNearestEnemyActor();
    // The huge vertical reach switches the height test off in practice. Only a stunned enemy
    // qualifies.
    t.player = enemy && enemy->_isStunned && !_jumpPending && aheadWithin(enemy->position(), kPlayerJumpReach, 1e9f);
    // This test also acts: a panicking zombie stuck at a cliff picks a hiding place the other way.
    // The triggers above were computed with the old target, so the new one takes effect in later
    // steps.
    if (frameCountExceeds(_panicStallFrames, kPanicStallTurn) && ahead > 0 && noGroundAhead) {
        _evadesOtherWay = !_evadesOtherWay;
        findGoodHidingPlaceAndSetItAsMovingTarget(true);
        _panicStallFrames = 0;
        _panicStallCheckX = x;
    }
    return t;
}

void Zombie::evadeTimer(float ratio) {
    if (_evadeJumpDelay > 0) {
        _evadeJumpDelay -= ratio;
    } else {
        const engine::Vec2 toHiding = _hidingTarget - position();
        const bool diverUnderWater = _actorTemplate == kDiverTemplate && position().y <= _waterLevel - kDiverPropDepth;
        // Freeing the throw uses up this expiry, so no evade jump is requested along with it.
        if (_quickThrow && _throwBlocked && std::hypot(toHiding.x, toHiding.y) >= kThrowUnblockDistance) {
            _throwBlocked = false;
        } else if (!diverUnderWater && _actorTemplate != kNoEvadeTemplate && !_panicReactionChosen) {
            _evadeJumpRequested = true;
            // The change of direction happens once while _evadesOtherWay is unset; later expiries
            // request only the jump.
            if (_zombieInfo && _zombieInfo->secondSpecialFeature == ZombieSecondSpecialFeatureEvadesOtherDirection &&
                !_evadesOtherWay) {
                _evadesOtherWay = true;
                findGoodHidingPlaceAndSetItAsMovingTarget(false);
            }
        }
        // Reached from all branches, even when nothing was done, so the next attempt waits for a
        // fresh delay.
        resetZombieEvadeJumpDelay();
    }
    if (_actorTemplate != kDiverTemplate || !_carriedPropSprite) return;
    // The diver shows its prop under water shortly before it evades.
    if (position().y < _waterLevel - kDiverPropDepth) {
        // The prop grows by 0.02 per step up to 0.8, which takes 40 steps from nothing. Near the
        // surface it shrinks five times as fast and is hidden at zero.
        if (_evadeJumpDelay <= 60) {
            _carriedPropSprite->setVisible(true);
            _carriedPropSprite->setScale(std::min(_carriedPropSprite->scaleX() + 0.02f, 0.8f));
        }
    } else {
        const float scale = std::max(_carriedPropSprite->scaleX() - 0.1f, 0.0f);
        _carriedPropSprite->setScale(scale);
        if (scale <= 0) _carriedPropSprite->setVisible(false);
    }
}

void Zombie::jumpWithStrength(float strength, std::optional<bool> groundUnderLegs) {
    // The strength and the ground answer act as extra arguments of showJumpingAnimation, passed
    // through members. They are put back on return, so code that runs later sees the usual jump
    // speed and no stale ground answer.
    const float kept = _currentJumpSpeed;
    _currentJumpSpeed = strength;
    _groundAnswerForJump = groundUnderLegs;
    showJumpingAnimation();
    _groundAnswerForJump.reset();
    _currentJumpSpeed = kept;
}

void Zombie::jumpDecision(const JumpTriggers& triggers) {
    // A boss loses patience ten times sooner: a limit of 60 frames becomes 6.
    const float limit = _isBoss ? _stallFrameLimit / 10 : _stallFrameLimit;
    if (!triggers.any() && !frameCountExceeds(_stallFrames, limit) && !_evadeJumpRequested) return;
    _stallFrames = 0;
    _stallCheckX = position().x;
    // With a stall as the sole reason, the zombie jumps for draws below 0.7 and rethinks its
    // target otherwise. Triggers and evade requests skip this draw.
    if (!triggers.any() && !_evadeJumpRequested && uniformDraw() >= 0.7f) {
        decideWhatToDoNext();
        return;
    }
    // One jump at a time. The stall count has already been cleared above, so a pending jump also
    // postpones the next stall.
    if (_jumpPending) return;
    _jumpPending = true;
    _jumpStarted = false;
    const bool flyerBoss = recordId() == kFlyerBossId;
    // The jump asks for the ground again at once; when nothing runs in between, the 'no' is handed on.
    std::optional<bool> ground;
    if (!_canJumpInAir) ground = isGroundUnderLegs();
    // The optional is read only when the zombie cannot jump in the air, and in that case the line
    // above has filled it.
    if (_canJumpInAir || *ground || flyerBoss) {
        // The landing check below runs before the jump, so a 'yes' may be out of date by then and
        // is dropped; the jump then asks again.
        ground.reset();
        if (triggers.roof || flyerBoss) {
            checkSuitableLandingArea();
            // The first roof jump starts 40 to 50 px before the edge, later ones anywhere from 40
            // to 170 px.
            _roofJumpThreshold = _roofJumpCount < 1 ? 40 + uniformDraw() * 10 : 40 + uniformDraw() * 130;
            if (triggers.roof) _isAirborneJump = true;
        }
        // Cleared only here, so an evade request made without ground underfoot stays and is tried
        // again on a later step.
        _evadeJumpRequested = false;
    }
    // Also off the ground: a jetpack counts its frames in the air and arms only within two of leaving it.
    if (_hasJetpack || _jetpackFlies) startJetpack();
    // A refused jump clears the pending flag again.
    jumpWithStrength(triggers.obstacle ? kObstacleJumpSpeed : _currentJumpSpeed, ground);
}

void Zombie::followPath(float ratio) {
    if (_glideDelayFrames > 0) {
        _glideDelayFrames -= ratio;
        // Until the glide delay has run out the zombie gets no push.
        _pushDirection = 0;
    }
    if (_followsFlightPath || _isSwimming) {
        const float span = _flightPath.end.x - _flightPath.start.x;
        // The share of the path covered, for either direction: from 100 to 500 at x 200, or from
        // 500 to 100 at x 400, it is 0.25. A path without width counts as finished and avoids a
        // division by zero.
        const float t = span == 0 ? 1 : std::clamp((position().x - _flightPath.start.x) / span, 0.0f, 1.0f);
        if (t >= 1) {
            if (_isSwimming) checkIfSwimmingPathEnded();
            else if (!_isGliding) {
                // A glide is not ended by reaching the end of the path; its own frame count below
                // does that.
                flyingOrSwimmingAnimationStopped(false, false);
                _followsFlightPath = false;
            }
        }
    }
    if (!_isGliding) return;
    _glideFrames += ratio;
    if (_glideFrames >= kGlideEndFrames && !_glideEnded && !_glideEndless) clidingAnimationEnded();
    _glideFrames = std::min(_glideFrames, kGlideFrameCap);
    const float vy = _body ? _body->GetLinearVelocity().y : 0;
    // Takes away part of the falling speed, less and less as the glide ages. At 30 frames a fall
    // of 4 m/s is cut to 2, at 60 nothing is removed. The cap above keeps the share from turning
    // negative.
    if (vy < 0) addSpeed(b2Vec2(0, -vy * (1 - _glideFrames / kGlideFrameCap)));
}

float Zombie::pathHeightAt(float x) const {
    const float span = _flightPath.end.x - _flightPath.start.x;
    const float t = span == 0 ? 1 : std::clamp((x - _flightPath.start.x) / span, 0.0f, 1.0f);
    // t comes straight from x, so the curve is used for height alone and the x values of its
    // control points have no effect.
    return DravikMathUtil::bezierValAt(_flightPath.start.y, _flightPath.control1.y, _flightPath.control2.y,
                                       _flightPath.end.y, t);
}

void Zombie::drawSwimWave() {
    // Range (px), duration (s) and speed limit (m/s) of the next half wave, by zombie id.
    const int id = recordId();
    struct Draw {
        float range, duration, limit;
    } d{20 + uniformDraw() * 20, 0.8f + uniformDraw() * 0.6f, 3 + uniformDraw() * 2};
    // These ids replace all three default values, which have been drawn by then anyway.
    if (id >= 116 && id <= 119) d = {30 + uniformDraw() * 30, 0.5f + uniformDraw() * 0.4f, 5 + uniformDraw() * 2};
    else if (id == kFlyerBossId) d = {60 + uniformDraw() * 60, 0.6f + uniformDraw() * 0.4f, 9 + uniformDraw() * 3};
    else if (id == 135) d = {40 + uniformDraw() * 30, 0.5f + uniformDraw() * 0.3f, 6 + uniformDraw() * 2};
    _swimWave.amplitude = d.range;
    _swimWave.period = d.duration;
    _swimWave.speedLimit = d.limit;
    _swimWave.phase = 0;
}

void Zombie::swimWave(float ratio, float dt) {
    if (!_body) return;
    _swimWave.phase += dt;
    if (_swimPathStarted || _swimWave.phase >= _swimWave.period) {
        // A new path starts at a crest; every later half wave goes back the way the last one came.
        _swimWave.direction = _swimPathStarted ? 1.0f : -_swimWave.direction;
        _swimPathStarted = false;
        drawSwimWave();
    }
    const float target = swimWaveHeight() + pathHeightAt(position().x);
    const float vy = _body->GetLinearVelocity().y;
    // Mixes a pull toward the wave with the present speed. At a ratio of 1 it keeps 90 % of vy and
    // adds 0.045 m/s per px of gap, so a gap of 20 px with vy 2 gives 1.8 + 0.9 = 2.7, which the
    // limit may then cut.
    float next = (target - position().y) * 60 * 0.12f / 32 * std::pow(0.2f, 1 / ratio) + vy * std::pow(0.9f, 1 / ratio);
    next = std::clamp(next, -_swimWave.speedLimit, _swimWave.speedLimit);
    addSpeed(b2Vec2(0, next - vy));
    if (recordId() == kFlyerBossId && _followsFlightPath) strokeStep(dt);
}

float Zombie::swimWaveHeight() const {
    const float share = _swimWave.period > 0 ? _swimWave.phase / _swimWave.period : 1;
    // The cosine runs from 1 to -1 over one period: with amplitude 30 and direction 1 the offset
    // goes from 30 through 0 to -30. With the direction flipped, the next half wave starts low and
    // climbs. A zero period counts as finished.
    return _swimWave.direction * _swimWave.amplitude * std::cos(share * kPi);
}

void Zombie::strokeStep(float dt) {
    if (_strokePoints.size() < 2) return;
    const float x = position().x;
    // The stroke the zombie is in: the last point it passed.
    int index = 0;
    for (std::size_t i = 1; i < _strokePoints.size(); ++i) {
        // On a path to the left a smaller x means further along. The loop does not stop at the
        // first match, so the last point passed wins.
        const bool passed = _flightPath.end.x >= _flightPath.start.x ? x >= _strokePoints[i].x : x <= _strokePoints[i].x;
        if (passed) index = static_cast<int>(i);
    }
    if (index != _strokeIndex) {
        _strokeIndex = index;
        const float pick = uniformDraw();
        const char* punch = pick < 1.0f / 3 ? "kungfu_punch_1.ogg" : pick < 2.0f / 3 ? "kungfu_punch_2.ogg"
                                                                                    : "kungfu_punch_3.ogg";
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(punch, 0.7f, position());
        const float gapX = std::fabs(x - _enemyPosition.x);
        // Near the enemy the boss hangs for a moment, beyond the switch distance for up to 3 s.
        // The hold starts once per stroke, on the step where the index changes.
        _strokeHold = gapX < _bossSwitchDistance ? 0.1f : 3.0f;
        _strokeTimer = 0;
    }
    if (_strokeHold <= 0) return;
    _strokeTimer += dt;
    _strokePaused = _strokeTimer < _strokeHold;
    if (!_strokePaused) {
        _strokeHold = 0;
        return;
    }
    // Over the last 0.1 s of the hold the speed eases from the body's to 0.
    const float left = _strokeHold - _strokeTimer;
    // swimWave has tested _body before calling. With 0.05 s left the current speed is halved on
    // that step; a short hold of 0.1 s consists of nothing but this easing.
    const b2Vec2 v = _body->GetLinearVelocity();
    const float keep = left < 0.1f ? left / 0.1f : 1;
    setSpeed(b2Vec2(v.x * keep, v.y * keep));
    // walkingSteps tests the direction after this call, so a paused boss is not pushed along.
    _pushDirection = 0;
}

void Zombie::jetpackThrust(float ratio) {
    if (!_jetpackOn || !_body) {
        // The flame dies down over about 10 frames and builds up in about 5, so switching the
        // jetpack off does not make it vanish at once.
        _jetpackFlameStrength = std::max(0.0f, _jetpackFlameStrength - 0.1f * ratio);
    } else {
        _jetpackTimer += ratio;
        if (_jetpackTimer >= static_cast<float>(_jetpackDuration)) {
            _jetpackOn = false;
        } else {
            const float vy = _body->GetLinearVelocity().y;
            // Above the target height the goal becomes 0, so the jetpack brakes the climb and
            // holds the zombie up until its time runs out. From rest below the target the first
            // step adds 1 m/s.
            const float goal = _body->GetPosition().y < _jetpackTargetY ? kJetpackClimbSpeed : 0;
            addSpeed(b2Vec2(0, (goal - vy) * kJetpackEase));
            _jetpackFlameStrength = std::min(1.0f, _jetpackFlameStrength + 0.2f * ratio);
        }
    }
    if (_jetpackFlame) _jetpackFlame->setScale(_jetpackFlameStrength * _jetpackFlameMaxScale);
}

void Zombie::push() {
    if (DebugVariables::sharedVariables()->debugZombiesStayInPlace) return;
    // Turns the walk ratio into a soft start: 1 - c is 0 at ratio 0, about 0.29 at 0.5 and 1 at
    // full ratio.
    const float c = std::cos(_walkSpeedRatio * kPi / 2);
    float f = kLandGroundFactor;
    if (_isBoss) f = std::fabs(position().x - _enemyPosition.x) < _bossSwitchDistance ? 0.9f : 0.97f;
    const float direction = static_cast<float>(_pushDirection);
    // f splits the drive between a direct speed change here and a force below. At full ratio a
    // common zombie gets 0.3 m/s and a force of 30.4; a boss near its enemy gets 0.6 and 28.8, so
    // it picks up speed more directly.
    addSpeed(b2Vec2(direction * (1 - f) * 6 * (1 - c), 0));
    applyForce(b2Vec2(direction * f * 32 * (1 - c), 0));
    if (!_animalMount || _animalMount->_type == Shark) updateMovingDirectionToRight(_pushDirection > 0);
    updateLegFrictionWithRatio(1.0f);
    updateMovementSpeed(_body ? _body->GetLinearVelocity().x : 0);
}

bool Zombie::movementTail(float ratio, float dt) {
    const float y = position().y;
    if (!_isMoving) updateMovementSpeed(0);
    // 13.
    if (y < kFallenLaughY && !_isRisingFromGround) makeZombieLaughWithVolume(0.7f);
    // 14. Arm poses.
    if (!_animalMount && !_meleeAttackRunning && !actionByTag(kEatingTag)) {
        if (_eatingBait && !_isAware) {
            _armPoseFrames -= ratio;
            if (_armPoseFrames <= 0) {
                _armPoseFrames = kEatingPoseFrames;
                setArmsAnimationTargetForType(2);
            }
        } else if (!_isRisingFromGround && _armRetargetTimer <= 0 && !_sinkingIntoGround) {
            setArmsAnimationTargetForType(1);
        }
    }
    // 15. Swallowed by the bottom fish along a curve into its mouth.
    if (_beingEatenByBottomFish) {
        // Scaled by 3, so the whole curve takes a third of a second.
        _bottomFishEatTimer += dt * 3;
        if (_bottomFishEatTimer >= 1) {
            _beingEatenByBottomFish = false;
            touchedEscapeArea();
            // Leaves before the teleport and the boss timers, since the zombie has just been
            // handed to the escape handling.
            return false;
        }
        const engine::Vec2 a = _bottomFishStartPosition;
        const engine::Vec2 b = _bottomFishPosition;
        const float t = _bottomFishEatTimer;
        // Both control heights lie 60 px above the higher end, which bends the path into an arc.
        // For ends of equal height its top is 45 px above them.
        const float top = std::max(a.y, b.y) + 60;
        teleportToPosition(engine::Vec2(a.x + (b.x - a.x) * t, DravikMathUtil::bezierValAt(a.y, top, top, b.y, t)));
    }
    // 16.
    if (_isBoss || _ballSprite) bossTimers(dt);
    return true;
}

void Zombie::bossTimers(float dt) {
    const int id = recordId();
    const bool bossOne = id == 126 || id == kFlyerBossId;
    if (_isBoss && !_bossEntranceSoundPlayed) {
        _bossEntranceCountdown -= dt;
        if (_bossEntranceCountdown <= 0) {
            _bossEntranceSoundPlayed = true;
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
                bossOne ? "_boss_zombie_hit_1.ogg" : "_boss_zombie_hit_2.ogg", 1.0f);
        }
    }
    // Armed by weaponHitAtPosition. This and the ball timer below also serve zombies that have a
    // ball sprite but are no boss, which is why the boss test comes after them.
    if (_ballModeCountdown > 0) {
        _ballModeCountdown -= dt;
        if (_ballModeCountdown <= 0) prepareToSwitchToBallMode();
    }
    if (_inBallMode) {
        _ballModeTimer -= dt;
        if (_ballModeTimer <= 0) switchFromBallMode();
    }
    if (!_isBoss) return;
    _laughTimer -= dt;
    // The timer keeps falling while the boss is harpooned or frozen, so once it is free again an
    // overdue laugh can come at once.
    if (_laughTimer >= 0 || _hasLaughed || _isHarpooned || _isFrozen) return;
    // The counter is read before it is raised, so the first laugh leaves the normal default face,
    // the second face 6, and so on in turn.
    changeDefaultFace(_bossLaughs++ % 2 ? FaceTypes(6) : FaceTypeNormal);
    makeFace(FaceTypes(12));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
        bossOne ? "_boss_zombie_laugh_1.ogg" : "_boss_zombie_laugh_2.ogg", 0.3f);
    _laughTimer = DravikMathUtil::randomFloatFrom(5, 8);
}
