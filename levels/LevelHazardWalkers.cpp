/*
 * Moves the walking hazards by one frame. Crawlers let a sway phase set their skew and pace, and
 * turn round when madeNoProgress says so. Runners first settle whether they sit, wait, go for a
 * bait or run, from the rider, the timers and what they see. Then runnerSpeedLimit gives the pace,
 * runnerJumpReason the wish to jump, and driveAlong takes the limit. The two helpers also advance
 * clocks, so call them at most once a frame for a hazard.
 */
#include "actors/Bait.h"
#include "app/DravikUtil.h"
#include "app/GameState.h"
#include "app/ResetRegistry.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"

#include <algorithm>
#include <cmath>

namespace {
using level_hazard::random01;

// Cliff edges are looked for every this many frames.
constexpr int kCliffCheckFrames = 4;
constexpr float kTurnSquash = 0.3f;

// Crawlers sway as they go, and the sway changes their pace.
struct Crawl {
    float phaseStep, skew, skewToSpeed;
};
constexpr Crawl kCrabCrawl{0.015f, 6, -0.05f};
constexpr Crawl kSnakeCrawl{0.025f, 10, -0.1f};

// A runner jumps at a player this near, ahead and this much higher, with a strength by that height.
constexpr float kJumpAtPlayerRange = 200;  // px
constexpr float kJumpAtPlayerHeight = 30;  // px
constexpr float kFrontObstacleStrength = 1.2f;
// A ridden runner goes at half speed unless it flees.
constexpr float kRiddenPace = 0.5f;
// A free mount growls this many frames before it runs.
constexpr float kGrowlBeforeRunFrames = 3;
// It takes a bait this near.
constexpr float kTakeBaitDistance = 50; // px
// On the ground a running runner is held up by this much of its weight a second.
constexpr float kGroundHold = 60;

// A fleeing runner's speed by its distance to the player, per chase profile.
struct FleePace {
    float radius, gain, slowFrom, slowing;
};
FleePace fleePace(int32_t profile) {
    if (profile == 4) return {300, 0.5f, 550, 0.4f};
    if (profile == 5) return {350, 1.2f, 600, 0.6f};
    return {400, 1.4f, 600, 0.6f};
}
constexpr float kFleeSpeed = 9.5f;    // m/s
constexpr float kSlowingSpan = 150; // px

// The ridden pig boss keeps a distance it chooses anew now and then.
constexpr float kBossTopSpeed = 16;
constexpr float kBossSpeedEase = 0.05f;
constexpr float kBossSpeedStepMost = 0.15f;
constexpr float kBossDistanceReached = 20; // px

// Ridden pigs jump now and then; one clock serves every pig.
constexpr float kPigJumpFirst = 3; // s
float pigJumpTimer = kPigJumpFirst;
// The clock outlives the hazards, so its return to 3 s is registered with the other resets.
const ResetRegistry::AtLoad registerReset("LevelHazardPigJump", [] { pigJumpTimer = kPigJumpFirst; });

const std::string kWolfSitting = "wolf_sitting.png";
const std::string kEmpty = "empty.png";
} // namespace

// A crab's skew swings between -6 and 6 degrees while its limit goes from _maxSpeed + 0.3 to
// _maxSpeed - 0.3; a snake has 10 degrees and 1.0. Electrocution stops the phase, so the sway
// freezes where it is.
void LevelHazard::updateCrawler(float ratio) {
    const Crawl& crawl = _type == Crab ? kCrabCrawl : kSnakeCrawl;
    if (!_electrocuted) {
        _crawlPhase += crawl.phaseStep * ratio;
        if (_crawlPhase > 1) _crawlPhase -= 1;
    }
    const float skew = -crawl.skew * std::cos(2 * static_cast<float>(M_PI) * _crawlPhase);
    if (_bodySprite) _bodySprite->setSkewX(skew);
    const float limit = _maxSpeed + skew * crawl.skewToSpeed;

    const bool cliff = GameState::sharedState()->matchesFrameNumber(kCliffCheckFrames) && cliffAhead();
    if (madeNoProgress(cliff, ratio)) {
        _turning = true;
        _facingRight = !_facingRight;
    }
    if (_electrocuted) {
        setVelocity(b2Vec2(0, 0));
    } else {
        driveAlong(limit);
    }
    animateTurn(kTurnSquash);
}

void LevelHazard::updateRunner(float dt, float ratio) {
    resetRunnerSprites();
    const bool pig = _type == PigBoss;
    if (pig && _scareTimer > 0) {
        // A scared pig hops about.
        if (!(_jumpCooldown <= 0 && jump())) _jumpCooldown -= dt;
        _scareTimer -= dt;
        if (_scareTimer <= 0) _scareTimer = -1;
    }
    if (_inAir) {
        // The flight ends by this count of frames, not by touching the ground.
        _jumpLockTimer -= ratio;
        if (_jumpLockTimer <= 0) _inAir = false;
    }
    if (_risingFromGround || !_body) return;

    const float x = position().x;
    bool animates = true, drives = false;
    if (!_zombieOnBack && !_running) {
        animates = false;
        if (_type == Wolf) {
            DravikUtil::changeFrameForSprite(_bodySprite, kWolfSitting);
            DravikUtil::changeFrameForSprite(_overlaySprite, kEmpty);
        }
        if (canSeePlayer()) {
            _runRight = pig || _playerPosition.x >= x;
            turnTowards(_runRight);
            _running = true;
            playWolfGrowlingSound();
        }
    } else if (!_zombieOnBack) {
        if (_riderTimer > 0) {
            _riderTimer -= ratio;
            // From 5 at ratio 1, the runner growls on the second frame, at 3, and drives three
            // frames later, at 0.
            if (_riderTimer <= kGrowlBeforeRunFrames && !_growlPlayed) {
                _growlPlayed = true;
                playWolfGrowlingSound();
            }
        }
        drives = _riderTimer <= 0;
    } else if (!_running) {
        // While a bait is sought, _riderTimer stands still. Taking the bait sets _running, which
        // keeps later frames out of this branch. The pig boss leaves to the right, other runners
        // away from the player.
        if (_goingForBait && _baitOnGround && _baitOnGround->canZombieTakeBait()) {
            const engine::Vec2 bait = _baitOnGround->position();
            turnTowards(bait.x >= x);
            drives = true;
            if (bait.distance(position()) < kTakeBaitDistance) {
                _carriedBait = _baitOnGround;
                _carriedBait->zombieRunningAwayWithBait();
                _runRight = pig || _playerPosition.x <= x;
                turnTowards(_runRight);
                _running = true;
                _carriedBait->moveOnTopOfWolf();
            }
        } else if (_riderTimer > 0) {
            _riderTimer -= ratio;
        } else {
            _runRight = pig || _playerPosition.x <= x;
            turnTowards(_runRight);
            _running = true;
            drives = true;
        }
    } else {
        drives = true;
    }

    const bool onGround = isGroundUnderLegsWithDebug(false);
    if (drives) {
        const float limit = runnerSpeedLimit(dt);
        if (!_inAir) {
            if (madeNoProgress(runnerJumpReason(dt), ratio)) jump();
        } else {
            // Time in flight must not count as being stuck, so the progress record restarts on
            // every airborne frame.
            _lastProgressX = position().x;
            _stuckTime = 0;
        }
        if (!_electrocuted) {
            driveAlong(limit);
            if (onGround && _body->GetType() == b2_dynamicBody)
                _body->ApplyForceToCenter(b2Vec2(0, kGroundHold * _body->GetMass()), true);
        }
    }
    // Comes after the jump, so that it also wipes out a velocity the jump may have given.
    if (_electrocuted) setVelocity(b2Vec2(0, 0));
    animateTurn(kTurnSquash);
    if (animates) animateRunner(ratio, onGround);
}

// Does more than answer: it may set _jumpStrength, runs the pig clock down and can call jump
// itself. A cliff is a reason to jump but leaves the strength as it was.
bool LevelHazard::runnerJumpReason(float dt) {
    const bool pig = _type == PigBoss;
    bool reason = false;
    const engine::Vec2 at = position();
    const float dx = _playerPosition.x - at.x;
    const bool ahead = _facingRight ? dx > 0 : dx < 0;
    if (!pig && ahead && std::abs(dx) < kJumpAtPlayerRange && canSeePlayer()) {
        // Looks ahead by a fifth of the player's vertical velocity: 60 px above and rising at 100
        // gives 80, so strength 0.8. Heights from 30 to 40 get 0.4, those above 130 get 1.3.
        const float height = _playerPosition.y + _playerVelocity.y / 5 - at.y;
        if (height >= kJumpAtPlayerHeight) {
            _jumpStrength = std::clamp(height / 100, 0.4f, 1.3f);
            reason = true;
        }
    }
    if (!reason && GameState::sharedState()->matchesFrameNumber(kCliffCheckFrames) && cliffAhead()) reason = true;
    if (!reason && isGroundFrontOfHazard()) {
        _jumpStrength = kFrontObstacleStrength;
        reason = true;
    }
    if (pig && _zombieOnBack) {
        // Ridden pigs that get here take dt off the same clock, so two of them halve the wait. The
        // one that brings it to zero sets the next wait, 3.5 s for a draw of 0.5.
        pigJumpTimer -= dt;
        if (pigJumpTimer <= 0) {
            jump();
            pigJumpTimer = 2 + 3 * random01();
        }
    }
    return reason;
}

float LevelHazard::runnerSpeedLimit(float dt) {
    if (!_zombieOnBack) return _maxSpeed;
    if (_type == PigBoss) return bossSpeed(dt);
    if (!_riderPanicked && !_carriedBait) return kRiddenPace * _maxSpeed;
    const FleePace pace = fleePace(_chaseProfile);
    const float distance = std::abs(_playerPosition.x - position().x);
    float limit = kFleeSpeed;
    // In the default profile a player 200 px away gives 2.4 - 0.7 = 1.7, so 16.15 m/s. At 400 px
    // the factor is 1, and from 750 px on it is 0.4, so 3.8 m/s.
    if (distance < pace.radius) limit *= (pace.gain + 1) - pace.gain * distance / pace.radius;
    if (distance > pace.slowFrom)
        limit *= 1 - pace.slowing * std::clamp((distance - pace.slowFrom) / kSlowingSpan, 0.0f, 1.0f);
    return limit;
}

float LevelHazard::bossSpeed(float dt) {
    const float distance = std::abs(_playerPosition.x - position().x);
    // The flag lets the timer be shortened once per chosen distance. Without it the timer would
    // restart on each frame near that distance, and no new one would be chosen there.
    if (!_bossDistanceReached && std::abs(_bossKeepDistance - distance) < kBossDistanceReached) {
        _bossDistanceReached = true;
        _bossDistanceTimer = 0.2f + 0.5f * random01();
    }
    _bossDistanceTimer -= dt;
    if (_bossDistanceTimer <= 0) {
        _bossDistanceTimer = 2 + 2 * random01();
        if (random01() < 0.6f) {
            _bossKeepDistance = 550 + 300 * random01();
        } else {
            // Crosses to the other band: from 720 px a draw of 0.5 gives 600, from 600 px it gives
            // 800.
            _bossKeepDistance = (_bossKeepDistance >= 700 ? 550 : 750) + 100 * random01();
        }
        _bossNearFactor = 1.2f + 0.2f * random01();
        _bossFarFactor = 0.5f + 0.2f * random01();
        _bossDistanceReached = false;
    }
    const float wanted = kBossTopSpeed * (distance <= _bossKeepDistance ? _bossNearFactor : _bossFarFactor);
    // _bossSpeedFactor holds the eased speed itself. From 8 towards 20 the ease asks for 0.6 and
    // the clamp lets 0.15 through; once the gap is below 3 the ease alone sets the step.
    _bossSpeedFactor += std::clamp(kBossSpeedEase * (wanted - _bossSpeedFactor), -kBossSpeedStepMost,
                                   kBossSpeedStepMost);
    return _bossSpeedFactor;
}
