/*
 * Fills and drains a meter from 0 to 1 that says how far a zombie has noticed the player. Noise,
 * earlier awareness, sight or its absence set the rate for the frame, in that order of priority.
 * The mark over the head follows the meter, and a full meter makes the zombie panic. Sleeping,
 * frozen, harpooned, panicking and boss zombies are among those that skip the step.
 */
#include "actors/Zombie.h"

#include "app/DebugVariables.h"
#include "content/ZombieInfoForGameplay.h"
#include "levels/LevelHazard.h"

#include <algorithm>
#include <cmath>

namespace {

// Meter growth per frame: heard a noise, already aware, first sight; shrinkage out of sight.
constexpr float kHeardRate = 0.2f;
constexpr float kAwareRate = 0.025f;
constexpr float kFirstSightRate = 0.25f;
constexpr float kUnseenRate = -0.01f;
constexpr float kSightRate = 0.15f;
// Templates above this one notice at once.
constexpr int kAlertTemplateLimit = 21;
constexpr float kAlertRate = 150;
// Full attention within this distance (px); it fades over the next 450 px to a floor.
constexpr float kNearSight = 150;
constexpr float kSightFade = -450;
constexpr float kFarSightFloor = 0.15f;
// The aware mark has 19 frames.
constexpr float kMarkFrames = 18.999f;

float difficultyFactor(int difficulty) {
    switch (difficulty) {
    case 2: return 0.5f;
    case 3: return 0.65f;
    case 4: return 1.5f;
    case 5:
    case 6: return 2.0f;
    default: return 0.3f;
    }
}

} // namespace

// A zombie on a mount other than a Shark keeps its direction. A target at the same x counts as
// right.
void Zombie::turnToward(float x) {
    if (_animalMount && _animalMount->_type != Shark) return;
    updateMovingDirectionToRight(position().x <= x);
}

void Zombie::awarenessStep(float ratio) {
    if (_fearState == kFearPanicking || _isSleeping || _isFrozen || _isHarpooned) return;
    const auto tuning = DebugVariables::sharedVariables();
    if (tuning->debugZombiesIgnorePlayer || _mayEscape || _isRisingFromGround || _isBoss) return;

    if (_heardNoise) {
        _awarenessLevel += ratio * kHeardRate;
    } else if (_isAware) {
        _awarenessLevel += ratio * kAwareRate;
    } else if (!checkVisibilityForNearestEnemy()) {
        _awarenessLevel += ratio * kUnseenRate;
    } else {
        const engine::Vec2 gap = _enemyPosition - position();
        const float d = std::hypot(gap.x, gap.y);
        float k = 1.0f;
        if (d >= kNearSight) {
            // At 375 px this is 1 - 225 / 450 = 0.5; difficulty 2 halves it to 0.25, so the meter
            // grows by 0.0375 at ratio 1. The floor is reached at 532.5 px.
            const float k0 = std::max(1 + (d - kNearSight) / kSightFade, kFarSightFloor);
            k = k0 * difficultyFactor(_zombieInfo ? _zombieInfo->difficultyLevel : 0);
        }
        // Testing for exactly 0 works because the clamp below writes a plain 0. This branch
        // therefore marks the first frame of sight.
        if (_awarenessLevel == 0) {
            const float x = position().x;
            if (_enemyPosition.x > x && !_facingRight) turnToward(_enemyPosition.x);
            else if (_enemyPosition.x < x && _facingRight) turnToward(_enemyPosition.x);
            _awarenessLevel += ratio * kFirstSightRate;
        } else if (_awarenessLevel > 0) {
            const bool atOnce = _actorTemplate > kAlertTemplateLimit || tuning->zombiesNoticeAtOnce;
            _awarenessLevel += ratio * (atOnce ? kAlertRate : k * kSightRate);
        }
    }

    if (_awarenessLevel > 0 && !_awareMarkShown) {
        awareMarkPopsIn();
        _awareMarkShown = true;
    }
    // An unseen zombie at 0 dips below it and is set back here, which also takes the mark away
    // once the meter has run out.
    if (_awarenessLevel < 0) {
        _awarenessLevel = 0;
        if (_awareMarkShown) awareMarkPopsOut();
        _awareMarkShown = false;
    }
    if (_awarenessLevel > 1.0f) {
        _awarenessLevel = 1.0f;
        makeZombiePanicAndRunAway();
        _movingTargetType = MovingTargetWander;
        if (!tuning->zombiesIgnoreReactions) _panicRunning = true;
        turnToward(_enemyPosition.x);
    }
    // The factor just under 19 keeps a full meter on the last frame: 18.999 floors to 18, where 19
    // would run past it.
    _awareMarkFrame = static_cast<int>(std::floor(_awarenessLevel * kMarkFrames));
    showAwareMarkFrame();
}
