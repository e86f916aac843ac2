// The player's control step, run by the hunt before every physics step: the touch controls become walking, facing,
// aiming, trigger pulls, jumps, jetpack flight and bait and trap throws.

#include "actors/Player.h"

#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/base/Value.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/Box2dHelper.h"
#include "hud/Controls.h"
#include "actors/AnimationPoint.h"
#include "app/SoundPlayer.h"
#include "content/ItemsInfo.h"
#include "hud/FrontGraphicsHolder.h"
#include "platform/SoundSource.h"
#include "ui/TouchPointInfo.h"
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kForce = 32, kSpeed = 6; // walking multipliers out of water
constexpr float kTouchDeadZone = 50;     // px
constexpr float kTapReach = 100;         // px from the aim target
// Cap on the saved positions; once it is reached, saveCurrentPlayerSpeed drops the oldest entry
// for each new one.
constexpr std::size_t kRecentPositions = 14;
// The rocket starts once the jump has been held past this many frames: on the sixth step at 60 fps too.
constexpr float kRocketHoldFrames = 5;

float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }

// Bait and traps go out through the same event and differ only in the item id. The payload lives
// on this stack frame, so its pointer is valid only until this function returns.
void sendThrow(int id) {
    engine::Value payload(id);
    GNUtils::dispatchCustomEvent("EVENT_PLAYER_THROW_BAIT", &payload);
}

} // namespace

// A null info leaves the earlier jetpack values in place.
void Player::updateJetpackWithJetpackInfo(const std::shared_ptr<JetpackInfo>& info) {
    if (!info) return;
    _jetpackPower = info->thrustBonus;
    _jetpackFuelCapacity = info->fuel;
    _jetpackMaxFlyTime = info->rampSteps;
}

// Refills the jetpack as well as resetting the base timer: with the used fuel at zero and
// _jetpackReady set, an emptied jetpack can burn again.
void Player::resetGroundLiftoffTimer() {
    HumanoidWithGuns::resetGroundLiftoffTimer();
    _jetpackReady = true;
    _jetpackFuelUsed = 0;
    _touchedCliffBottom = false;
}

// The flag has to be set after the reset, because the reset clears it. jetpackFlight reads it to
// allow a faster climb low in the level.
void Player::touchedCliffBottomArea() {
    resetGroundLiftoffTimer();
    _touchedCliffBottom = true;
}

void Player::showJumpingAnimation() { HumanoidWithGuns::showJumpingAnimation(); }

// Position in pixels, taken from the physics body when there is one and from the node otherwise.
engine::Vec2 Player::bodyPosition() const {
    return _body ? Box2dHelper::toPixels(_body->GetPosition()) : position();
}

// Stores a position, not a speed. The oldest entry is at the front, so movement is found by
// subtracting an entry from the current position.
void Player::saveCurrentPlayerSpeed() {
    if (_recentPositions.size() >= kRecentPositions) _recentPositions.erase(_recentPositions.begin());
    _recentPositions.push_back(bodyPosition());
}

engine::Vec2 Player::averageSpeedWithFrameCount(int n) const {
    const engine::Vec2 now = bodyPosition();
    if (n <= 1) return now;
    const int count = static_cast<int>(_recentPositions.size());
    // Looks back n - 1 entries, or as far as the list allows. With 14 saved and n = 5, back is 4
    // and entry 10 is used. The result is the whole displacement over that span, not divided by
    // the number of frames.
    const int back = std::min(n - 1, count - 1);
    if (back <= 0) return engine::Vec2();
    return now - _recentPositions[static_cast<std::size_t>(count - back)];
}

// Brings the touch into the parent's space, so that it can be compared with bodyPosition and the
// aim target.
engine::Vec2 Player::touchInGameSpace(const TouchPointInfo& touch) const {
    return parent() ? parent()->toLocal(touch.currentPoint) : touch.currentPoint;
}

// The order matters: input and water set the walking amount and multipliers, then come facing, aim
// and weapon, then the jetpack, and only then is walking applied to the body. holdStill suppresses
// facing changes and walking unless this is the second player; weapons, jetpack, throws and jumps
// still run.
void Player::updatePlayerBeforeSolve(float moveScale, bool isSecondPlayer, bool holdStill,
                                     const std::shared_ptr<Player>& other) {
    // Frame time relative to 60 fps: about 1 at 60 fps and 2 at 30 fps. Timers multiplied by it
    // run at the same real speed at different frame rates.
    const float r = FPSManager::sharedManager()->FPSRatio();
    const auto& tuning = *DebugVariables::sharedVariables();
    auto controls = getControls();

    // A tap near the aimed-at zombie fires under touch steering.
    bool tapFire = false;
    if (auto tap = controls ? controls->lastTouchPosition() : nullptr) {
        const bool near = (touchInGameSpace(*tap) - _aimTargetPosition).length() < kTapReach;
        if (near && _weapon && _weapon->canShootOrReload() && _touchFireFrames >= static_cast<float>(_weapon->_holdThreshold)) {
            tapFire = true;
            // Keeps the firing tap from also starting a jump. The count is lowered at the end of
            // the step, so at r = 1 it blocks this step and the next nine.
            _jumpBlockFrames = 10;
        }
    }
    const auto held = controls ? controls->latestTouchPointForMovingPlayer() : nullptr;
    // Finger position relative to the body: x selects the walking direction, y the jump and the
    // jetpack thrust.
    const engine::Vec2 touch = held ? touchInGameSpace(*held) - bodyPosition() : engine::Vec2();
    if (_isDead) return;

    // Signed walking amount, negative to the left. A nonzero override beats the controls, so 0
    // means no override. The stun check comes last and therefore stops an overridden walk too.
    float m = _speedOverride != 0 ? _speedOverride : controls ? controls->moveRatio() : 0;
    if (_movingDisabled) m *= 0.1f;
    if (_isStunned) m = 0;
    float force = kForce, speed = kSpeed;
    // Lowers force and speed through the references, so it must run before they are used for
    // walking further down.
    if (_levelHasWater) waterStep(r, force, speed);

    const bool touchSteering = controls && controls->_experimentalControls;
    // d is 1, -1 or 0. The walking amount m has already been read, so what steering writes into
    // the controls cannot change this step's walking.
    const float d = touchSteering ? steerByTouch(r, *controls, held != nullptr, touch) : 0;
    if (controls && !touchSteering) controls->updateMovingDirections(0);

    const bool walks = !holdStill || isSecondPlayer;
    // With m at 0 the player keeps facing the way it last did.
    if (walks && m != 0) updateMovingDirectionToRight(m > 0);
    gunAngleAndPositionWithAimingAngle(_previousAimAngle);
    rotateHeadMatchingAimingAngle(_previousAimAngle);

    if (!_isStunned && controls) {
        // Switching comes before the trigger, so a pull in the same step acts on the selected
        // weapon.
        switchToWeapon(EquipmentIds(controls->selectedWeapon()));
        // Under touch steering a tap near the target fires, unless the debug switch hands firing
        // back to the shoot control.
        const bool pull = touchSteering && !tuning.playerBeforeSolveSwitch ? tapFire : controls->isShooting();
        if (pull) pullGunTriggerOrDoMeleeAttack();
    }

    // A running melee attack stops the walk, while _isMoving still follows the input.
    float v = _meleeAttackRunning ? 0 : m * moveScale;
    _isMoving = m != 0;
    if (walks) {
        // Input beyond full tilt does not raise the limit: m = -1.4 counts as 1. The other player,
        // if given, receives the same limit.
        _currentSpeedLimit = std::min(std::abs(m), 1.0f) * _maxSpeedFactor;
        if (other) other->_currentSpeedLimit = _currentSpeedLimit;
    }
    // The two reductions multiply: with both flags set, 0.28 of the walking speed is left.
    if (_jumpStarted) v *= 0.4f;
    if (_groundRiseActive) v *= 0.7f;
    if (controls && !touchSteering) controls->updateMovingDirections(0);

    if (_hasJetpack) {
        const bool wantsFlight = controls && controls->tryingToJump();
        if (_groundLiftoffTimerRunning || !wantsFlight || !_jetpackReady || _isStunned) {
            // The hold count falls twice as fast as it rises, and the rocket stops only when it
            // drops below zero. From the maximum of 6 at r = 1 it goes 4, 2, 0, so the rocket
            // stops on the fourth step. Brief gaps in the input therefore do not cut the flight.
            _jumpHoldFrames -= 2 * r;
            if (_jumpHoldFrames < 0) {
                _jumpHoldFrames = 0;
                stopRocket();
            }
        } else {
            _jumpHoldFrames = std::min(6.0f, _jumpHoldFrames + r);
            if (frameCountExceeds(_jumpHoldFrames, kRocketHoldFrames)) startRocket();
        }
    }
    // Runs whether or not the rocket is on, because the fading and the afterburn are handled there
    // too. It must follow the start and stop decision and precede _maxSpeed, which reads the boost
    // frames it updates.
    jetpackFlight(r, touchSteering, touch.y);

    const float vx = _body ? _body->GetLinearVelocity().x : 0;
    if (_isUnderWater) {
        // c rises smoothly with the bonus: 0 at 0, 7.5 at 0.5 and 15 at 1. The lean then closes a
        // tenth of the gap each step.
        const float c = (1 - std::cos(_waterSpeedBonus * kPi)) * 0.5f * 15;
        _upperBodyLean += (c * std::min(std::abs(vx), 1.0f) - _upperBodyLean) * 0.1f;
    }
    // Full boost gives 1 + _jetpackPower. The lower bound of 1 on the divisor prevents a division
    // by zero.
    _maxSpeed = 1 + _jetpackPower * _jetpackBoostFrames / static_cast<float>(std::max(_jetpackMaxFlyTime, 1));
    if (walks) {
        // _walkSpeedFactor divides walking between a direct speed change and a force. At 0.25,
        // three quarters go through speed and one quarter through force.
        addSpeed(b2Vec2((1 - _walkSpeedFactor) * v * speed, 0));
        applyForce(b2Vec2(_walkSpeedFactor * v * force, 0));
    }
    // Without walking input, or when stunned, a swimmer loses 2% of the horizontal speed per step;
    // sinking and rising are left alone.
    if (_levelHasWater && _isUnderWater && (!_isMoving || _isStunned) && _body) {
        const b2Vec2 now = _body->GetLinearVelocity();
        setSpeed(b2Vec2(now.x * 0.98f, now.y));
    }
    swingParts(r);
    updateLegFrictionWithRatio(_meleeAttackRunning ? 0 : std::abs(m));

    // The request flags are one-shot: clearing them after dispatch keeps one request from throwing
    // again on the next step.
    if (controls && controls->_baitThrowRequested) {
        sendThrow(controls->_baitItemId);
        controls->_baitThrowRequested = false;
    }
    if (controls && controls->_trapPlaceRequested) {
        sendThrow(controls->_trapItemId);
        controls->_trapPlaceRequested = false;
    }

    bool stuck = false;
    if (touchSteering && std::abs(d) > 0.5f) {
        // After more than 25 frames of steering towards ground in front, too little progress
        // counts as stuck and triggers a jump. The second newest entry is the position two saves
        // back: going right from x = 100 to 104 is 4 px and stuck, to 106 is not.
        if (isGroundFrontOfActor() && frameCountExceeds(_touchMoveFrames, 25)) {
            const std::size_t count = _recentPositions.size();
            const float before = count == 0 ? bodyPosition().x : _recentPositions[count >= 2 ? count - 2 : 0].x;
            const float moved = bodyPosition().x - before;
            stuck = (d > 0.5f && moved <= 5) || (d < -0.5f && moved >= -5);
        }
        // Saved after the check; saving first would put the current position in the list and
        // shorten the compared span by a step.
        saveCurrentPlayerSpeed();
    }
    const bool pressed = controls && controls->isJumping();
    // A stuck player and a pressed jump share the same conditions. _jumpPending also blocks
    // further requests until it is cleared.
    if ((stuck || pressed) && !_isStunned && _jumpBlockFrames <= 0 && !_groundRiseActive && !_jumpPending &&
        !_meleeAttackRunning && isGroundUnderLegs() && _jumpTimer > 0.25f) {
        _jumpPending = true;
        _jumpStarted = false;
        showJumpingAnimation();
    }
    if (_jumpBlockFrames > 0) _jumpBlockFrames -= r;
}

void Player::waterStep(float r, float& force, float& speed) {
    const bool headOut = position().y >= _waterLevel - 30;
    // _headUnderWater still holds the previous step's state here, so equality with headOut means
    // that the state has just flipped. The flag may be updated only after this test.
    if (_actorTemplate == ActorTemplateAlienPlayer && headOut == _headUnderWater) {
        // Swapped only when the head crosses the water line.
        auto& frames = engine::FrameCache::shared();
        const char* const out[] = {"player_alien_head_a1.png", "player_alien_head_b1.png", "player_alien_head_c1.png"};
        const char* const in[] = {"player_alien_head_a1_2.png", "player_alien_head_b1_2.png",
                                  "player_alien_head_c1_2.png"};
        engine::Sprite* heads[] = {_headA1.get(), _headB1.get(), _headC1.get()};
        for (int i = 0; i < 3; ++i) {
            if (heads[i]) heads[i]->setFrame(frames.frame(headOut ? out[i] : in[i]));
        }
    }
    _headUnderWater = !headOut;
    if (!headOut) {
        // Counts in seconds, as r / 60 is the frame time. The next bubble follows after 2 to 5
        // seconds, and the timer stands still while the head is out.
        _breathingBubbleTimer -= r / 60;
        if (_breathingBubbleTimer <= 0) {
            _breathingBubbleTimer = 2 + 3 * random01();
            auto front = FrontGraphicsHolder::sharedHolder();
            if (front && _torsoSprite) front->addBreathingBubble(gameSpacePointOf(*_torsoSprite, engine::Vec2(5, 15)));
        }
    }
    if (_isUnderWater) {
        // The rocket's bonus lifts both multipliers. From bonus 0 to 1, force goes from 9.6 to 24
        // and speed from 0.9 to 5.4, still below the values out of water.
        force = (_waterSpeedBonus * 0.45f + 0.3f) * kForce;
        speed = (_waterSpeedBonus * 0.75f + 0.15f) * kSpeed;
        if (_loopingSound) _loopingSound->setGain(_rocketSoundGain * 0.6f);
    } else if (_loopingSound) {
        _loopingSound->setGain(_rocketSoundGain);
    }
}

// Converts a point local to the node into the parent's space, where the front graphics are placed.
engine::Vec2 Player::gameSpacePointOf(const engine::Node& node, const engine::Vec2& point) const {
    const engine::Vec2 world = node.toWorld(point);
    return parent() ? parent()->toLocal(world) : world;
}

float Player::steerByTouch(float r, Controls& controls, bool touching, const engine::Vec2& touch) {
    // The limit is lower while the rocket is on: a finger 20 px above the body does not set the
    // flag at first, but keeps it set in flight, so small finger movements do not cut the jetpack.
    controls._experimentalJumpHeld = touching && (touch.y > 50 || (touch.y > -5 && _rocketOn));
    if (touching && std::abs(touch.x) > kTouchDeadZone) {
        float d;
        // The count restarts at 0 when the finger changes sides, so it measures steering in one
        // direction only.
        if (touch.x >= 0) {
            _touchMoveFrames = _touchMoveDirection > 0.5f ? _touchMoveFrames + 1 : 0;
            _touchMoveDirection = d = 1;
        } else {
            _touchMoveFrames = _touchMoveDirection < 0.5f ? _touchMoveFrames + r : 0;
            _touchMoveDirection = d = -1;
        }
        // After a long walk in one direction, letting go or returning to the dead zone keeps the
        // controls moving that way for 20 frames.
        if (frameCountExceeds(_touchMoveFrames, 80)) _touchCoastFrames = 20;
        controls.updateMovingDirections(d);
        return d;
    }
    _touchMoveFrames = 0;
    if (_touchCoastFrames > 0) {
        controls.updateMovingDirections(_touchMoveDirection);
        _touchCoastFrames -= r;
    } else {
        controls.updateMovingDirections(0);
    }
    // Zero is returned even while coasting, so the stuck check in the caller does not run then.
    return 0;
}

// --- the jetpack ---------------------------------------------------------------------------------------------------

float Player::oneShotJetpackGain() const { return _usesCityJetpack ? 0.15f : 0.25f; }

// Does nothing when already burning, so it can be called on each held step. A loop still playing
// from the afterburn is kept, which avoids starting a second one over it.
void Player::startRocket() {
    if (_rocketOn) return;
    _rocketOn = true;
    tweenLegsToDefaultPosition();
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("item_jetpack_start.aifc", oneShotJetpackGain());
    if (_loopingSound) return;
    _rocketSoundGain = _usesCityJetpack ? 0.35f : 0.25f;
    _loopingSound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile(
        _usesCityJetpack ? "item_jetpack_mk2-2_loop.aifc" : "item_jetpack_loop.aifc", _rocketSoundGain);
}

// Calls while the rocket is off return at once; the control step makes them repeatedly while jump
// is not held.
void Player::stopRocket() {
    if (!_rocketOn) return;
    _rocketOn = false;
    if (_usesCityJetpack) {
        // The afterburn lets the loop run out.
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("item_jetpack_mk2-1_stop.aifc", oneShotJetpackGain());
        return;
    }
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("item_jetpack_stop.aifc", oneShotJetpackGain());
    if (_loopingSound) {
        _loopingSound->stop();
        _loopingSound.reset();
    }
}

void Player::stopRocketSound() {
    if (_loopingSound) {
        _loopingSound->stop();
        _loopingSound.reset();
    }
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("item_jetpack_mk2-1_stop.aifc", oneShotJetpackGain());
}

// With the rocket off, the boost, lean, leg tuck and flame wind down and the city jetpack burns on
// for a while. With it on, fuel is spent and thrust is added up to a climb limit. The flame is
// scaled last, from the strength and fuel of this step.
void Player::jetpackFlight(float r, bool touchSteering, float touchY) {
    if (!_body) return;
    const b2Vec2 velocity = _body->GetLinearVelocity();
    // No capacity counts as fully used, which also avoids dividing by zero.
    const auto usedShare = [this] { return _jetpackFuelCapacity > 0 ? _jetpackFuelUsed / _jetpackFuelCapacity : 1; };
    float fuelShare = usedShare();
    const bool water = _levelHasWater && _isUnderWater;
    bool effects = false;
    if (!_rocketOn) {
        if (_usesCityJetpack) {
            // Frames since the rocket last burned, as each burning step sets it back to 0. Once at
            // the limit it is held there and the afterburn is over.
            _cityJetpackTimer += r;
            const float limit = water ? 50.0f : 30.0f;
            const float fade = water ? 8.0f : 30.0f;
            if (_cityJetpackTimer >= limit) {
                _cityJetpackTimer = limit;
            } else {
                if (_cityJetpackTimer >= limit - 2.1f) stopRocketSound();
                // Slows a fall, less and less as the timer runs. Out of water at timer 15 and a
                // fall of 6, half is cancelled and 3 is left. Rising is not touched.
                if (velocity.y <= 0) addSpeed(b2Vec2(0, -velocity.y * (1 - std::min(_cityJetpackTimer, fade) / fade)));
                effects = true;
            }
        }
        // The bonus holds for 30 frames after burning, then a full one fades out over 50 frames.
        if (_waterSpeedBonusHoldFrames > 0) {
            _waterSpeedBonusHoldFrames -= r;
        } else {
            _waterSpeedBonus = std::max(0.0f, _waterSpeedBonus - 0.02f * r);
        }
        if (!_isUnderWater) _upperBodyLean = std::max(0.0f, _upperBodyLean - 0.3f);
        _jetpackBoostFrames = std::max(0.0f, _jetpackBoostFrames - r);
        if (_legTuck > 0) _legTuck = std::max(0.0f, _legTuck - r);
        if (effects) jetpackEffects(r, false, fuelShare);
        if (!effects) _jetpackFlameStrength = std::max(0.0f, _jetpackFlameStrength - 0.1f);
    } else {
        _upperBodyBend *= 0.7f;
        if (!_isUnderWater) {
            // The lean grows by 1 per step, and a fifth of any excess over k is taken back. At a
            // steady horizontal speed of 10, k is 10 and the lean settles near 14.
            const float lean = _upperBodyLean + 1;
            const float k = 20 * std::min(std::abs(velocity.x) / 20, 1.0f);
            _upperBodyLean = lean > k ? lean + (k - lean) * 0.2f : lean;
        }
        _waterSpeedBonus = std::min(1.0f, _waterSpeedBonus + 0.1f * r);
        _waterSpeedBonusHoldFrames = 30;
        _jetpackBoostFrames = std::min(static_cast<float>(_jetpackMaxFlyTime), _jetpackBoostFrames + r);
        // Fuel lasts twice as long under water. Once the whole part of the capacity is used,
        // _jetpackReady goes false, and the control step then counts the hold down until the
        // rocket stops.
        _jetpackFuelUsed += water ? 0.5f * r : r;
        if (_jetpackFuelUsed >= std::trunc(_jetpackFuelCapacity)) _jetpackReady = false;
        // The flame and the exhaust show the fuel left after this step's use.
        fuelShare = usedShare();

        const float y = bodyPosition().y;
        if (_jetpackClimbSpeed == 0) _jetpackClimbSpeed = 8;
        // Low in the level after touching the cliff bottom, the limit jumps to 14. Otherwise it
        // drifts back to 8, which takes 30 frames from 14 at r = 1.
        if (_touchedCliffBottom && y < 250) {
            _jetpackClimbSpeed = 14;
        } else if (_jetpackClimbSpeed > 8) {
            _jetpackClimbSpeed = std::max(8.0f, _jetpackClimbSpeed - 0.2f * r);
        } else {
            _jetpackClimbSpeed = std::min(8.0f, _jetpackClimbSpeed + 0.2f * r);
        }

        float base = 0.02f;
        // Under touch steering, thrust grows with the finger's height above the body: 150 px gives
        // 1.5 * 0.5 = 0.75, tripled to 2.25 while falling so that the fall is caught quickly. A
        // finger below the body gives no gain.
        const float gain = touchSteering ? std::max(touchY / 100, 0.0f) : 1.0f;
        float thrust = touchSteering ? 0.5f : 0.8f;
        if (velocity.y < 0) thrust *= 3;
        const float band = static_cast<float>(_levelTopBorder) - 170;
        if (_usesCityJetpack && y > band) {
            // The city jetpack loses its thrust across 80 px near the top. With the border at
            // 1000, thrust is full at 830, half at 870 and gone at 910.
            const float k = std::clamp(1 - (y - band) / 80, 0.0f, 1.0f);
            thrust *= k;
            base = 0.02f * k;
        }
        float cap = _jetpackClimbSpeed;
        if (water) {
            thrust *= 0.5f;
            cap *= 0.75f;
        }
        addSpeed(b2Vec2(0, (base + gain * thrust) * r));
        // Read again because addSpeed may have changed the velocity; the earlier copy would miss
        // this step's thrust.
        const b2Vec2 now = _body->GetLinearVelocity();
        if (now.y > cap && _body->GetType() != b2_staticBody) {
            setSpeed(b2Vec2(now.x, cap));
            _body->SetAwake(true);
        }
        _jetpackFlameStrength = std::min(1.0f, _jetpackFlameStrength + 0.1f);
        jetpackEffects(r, true, fuelShare);
        if (_legTuck < 8) _legTuck += r;
        _cityJetpackTimer = 0;
    }
    // Full strength gives scale 1 with a full tank, 0.75 at half and 0.5 when empty.
    if (_jetpackFlame) _jetpackFlame->setScale(_jetpackFlameStrength * ((1 - fuelShare) * 0.5f + 0.5f));
}

// Chooses the exhaust by place and jetpack: bubbles under water, rings for the city jetpack or its
// afterburn, otherwise particles and smoke.
void Player::jetpackEffects(float r, bool burning, float fuelShare) {
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!front || !_jetpackFlame || !_body) return;
    const engine::Vec2 point = gameSpacePointOf(*_jetpackFlame, engine::Vec2(0, -5));
    const b2Vec2 v = Box2dHelper::toPixelsPerStep(_body->GetLinearVelocity());
    const engine::Vec2 velocity(v.x, v.y);
    const float angle = (_upperBodyContainer ? _upperBodyContainer->rotation() : 0) - 90;
    const bool aboveWater = !_levelHasWater || _waterLevel <= point.y;
    if (!aboveWater) {
        if (random01() < 0.2f) {
            // With more than three quarters of the fuel used, 0 or 1 bubbles come out; before
            // that, 1 or 2.
            const int count = fuelShare > 0.75f ? std::rand() % 2 : 1 + std::rand() % 2;
            front->createJetPackBubbles(point, angle, count, velocity);
        }
        return;
    }
    if (_usesCityJetpack || !burning) {
        const int old = _rocketRingCounter++;
        // A frame time clamped just above 1/60 s makes r a hair above 1; without the allowance the integer part
        // would drop a frame from the ring's period at 60 fps.
        const int every = static_cast<int>((std::trunc(8 * fuelShare) + 8) / r + 0.001f);
        if (old >= every) {
            _rocketRingCounter = 0;
            front->addRocketRingToPosition(point, angle, velocity, false);
        }
        return;
    }
    // With less than a quarter of the fuel left, both chances are halved.
    const bool low = 1 - fuelShare < 0.25f;
    if (random01() < (low ? 0.4f : 0.8f)) front->addRocketParticlesToPosition(point, angle, velocity);
    if (random01() < (low ? 0.1f : 0.2f)) front->addMotorCloudToPosition(point, angle, velocity, false);
}

// --- the swinging parts --------------------------------------------------------------------------------------------

namespace {

// One spring step towards the target: w = w B' + (q - p) A', p = p + w, with A' = A^(1/r), B' = B^(1/r).
void spring(engine::Vec2& p, engine::Vec2& w, const engine::Vec2& q, float a, float b, float r) {
    // The speed is updated first and the position moves by the new speed, so the caller must keep
    // w between steps. At r = 1, a = 0.15, b = 0.88 and a target 10 away, p starting from rest
    // goes to 1.5 and then to about 4.1.
    w = w * std::pow(b, 1 / r) + (q - p) * std::pow(a, 1 / r);
    p = p + w;
}

// Turns a stalk towards its ball and stretches it to their distance.
void pointStalk(engine::Sprite* line, const engine::Sprite* ball, float lengthScale) {
    if (!line || !ball) return;
    const engine::Vec2 delta = line->position() - ball->position();
    // Converts radians to degrees with the sign flipped. A stalk straight below its ball has an
    // angle of -90 degrees, which gives 90 - 90 = 0, so it stands unrotated.
    line->setRotation(std::atan2(delta.y, delta.x) * -57.29578f - 90);
    // lengthScale is one over the distance at which the stalk has scale 1: 8 px for the robot, 11
    // px for the alien.
    line->setScaleY(delta.length() * lengthScale);
}

} // namespace

// Slots count from 1 and run on from the first array into the second. A reference to the holder is
// returned and the sprite in it may be null, so callers test it.
std::shared_ptr<engine::Sprite>& Player::costumePiece(int slot) {
    if (slot <= static_cast<int>(kSwingingAccessoryCount)) return _swingingAccessories[static_cast<std::size_t>(slot - 1)];
    return _moreAccessories[static_cast<std::size_t>(slot) - kSwingingAccessoryCount - 1];
}

void Player::swingParts(float r) {
    if (!_body) return;
    const b2Vec2 v = _body->GetLinearVelocity();
    // Multiplied by s, a forward run gives a negative x offset whichever way the player faces, so
    // the parts trail behind.
    const float s = _facingRight ? -1.0f : 1.0f;
    const bool wet = _levelHasWater && _isUnderWater;
    const float springA = wet ? 0.225f : 0.15f;
    const float springB = wet ? 0.704f : 0.88f;
    const float phase = _backFootPoint ? _backFootPoint->phase : 0;
    const float wobble = std::sin(-4 * kPi * phase);

    // The robot branch returns before the costume code, so costume pieces do not swing on this
    // template.
    if (_actorTemplate == ActorTemplateRobotPlayer) {
        if (!_robotAntennaBall) return;
        const float h = wet ? 0.4f : 1.0f;
        engine::Vec2 o(v.x * h * s, -h * (v.y + std::abs(0.5f * v.x)));
        // Limits the offset to 5.5 px without changing its direction: (6, 8) has length 10 and
        // becomes (3.3, 4.4).
        if (o.length() > 5.5f) o = o * (5.5f / o.length());
        engine::Vec2 p = _robotAntennaBall->position();
        spring(p, _robotAntennaBallVelocity, _robotAntennaBallPosition + o, springA, springB, r);
        _robotAntennaBall->setPosition(p);
        pointStalk(_robotAntennaLine.get(), _robotAntennaBall.get(), 0.125f);
        return;
    }
    if (_accessoryId != 0) swingCostume(r, v.x * s, v.x, v.y, wobble);
    if (_actorTemplate != ActorTemplateAlienPlayer) return;
    const float h1 = wet ? 0.2f : 0.5f, h2 = wet ? 0.18f : 0.45f;
    struct Antenna {
        engine::Sprite* ball;
        engine::Sprite* line;
        engine::Vec2 rest;
        engine::Vec2* velocity;
        float h;
    };
    // The velocities are held by pointer so that the spring writes back to the members; the struct
    // itself is a copy.
    for (Antenna a : {Antenna{_antennaBall1.get(), _antennaLine1.get(), _antennaBall1Position, &_antennaBall1Velocity, h1},
                      Antenna{_antennaBall2.get(), _antennaLine2.get(), _antennaBall2Position, &_antennaBall2Velocity, h2}}) {
        if (!a.ball) continue;
        const float ax = std::abs(v.x);
        // Running pulls the balls back and down. Out of water, with speed 4, no vertical speed and
        // no wobble, the first ball's target moves 2 px sideways and 3 px down.
        const engine::Vec2 target(a.rest.x + v.x * a.h * s,
                                  a.rest.y - a.h * (0.6f * v.y + 1.5f * ax + 0.5f * ax * wobble));
        engine::Vec2 p = a.ball->position();
        spring(p, *a.velocity, target, springA, springB, r);
        a.ball->setPosition(p);
        pointStalk(a.line, a.ball, 1.0f / 11);
    }
}

void Player::swingCostume(float r, float facingVx, float vx, float vy, float wobble) {
    const float e = 1.5f * std::abs(vx) + 0.5f * std::abs(vx) * wobble;
    // One lag vector drives the pieces below, which differ only in their factors. Facing and
    // running right at 4 with no wobble or vertical speed, its target is (-1, -3).
    spring(_accessoryLag, _accessoryLagSpeed, engine::Vec2((facingVx + e) * -0.5f, (vy + e) * -0.5f), 0.15f, 0.88f, r);
    const float lx = _accessoryLag.x, ly = _accessoryLag.y;
    auto rot = [this](int slot, float degrees) {
        if (auto& piece = costumePiece(slot)) piece->setRotation(degrees);
    };
    auto scaleY = [this](int slot, float value) {
        if (auto& piece = costumePiece(slot)) piece->setScaleY(value);
    };
    auto skewX = [this](int slot, float degrees) {
        if (auto& piece = costumePiece(slot)) piece->setSkewX(degrees);
    };
    // Changes the stored amount on each call, so it may be called only once per step. With up =
    // 0.03 and r = 1 a run reaches full swing in 34 steps, and standing still fades it in 20.
    auto swingAmount = [&](float up) {
        _accessorySwingAmount = std::abs(vx) > 0.5f ? std::min(1.0f, _accessorySwingAmount + up * r)
                                                    : std::max(0.0f, _accessorySwingAmount - 0.05f * r);
        return _accessorySwingAmount * _accessorySwingSpeed;
    };
    switch (_accessoryId) {
    case 3: rot(13, -5 * lx - 1.5f * vy); rot(14, 0.7f * vy - lx); break;
    case 5: scaleY(15, 1 + 0.01f * ly); rot(15, -5 * lx - 1.5f * vy); break;
    case 7: rot(11, 2 * ly); rot(12, -2 * ly); break;
    case 8: rot(7, -2 * ly); scaleY(8, 0.9f + 0.02f * ly); break;
    // The growing factors make each later piece of the chain swing a little further than the one
    // before.
    case 9: rot(16, 0.7f * vy - lx); rot(17, -3 * lx - vy); rot(18, -3.5f * lx - 1.1f * vy); rot(19, -4 * lx - 1.2f * vy); break;
    case 10: rot(9, 2 * ly); rot(10, -2 * ly); break;
    case 12: rot(1, lx); skewX(2, -3 * lx); break;
    case 13: rot(6, 1.4f * ly); break;
    case 15:
        // The skew is held within 20 degrees: a lag of 3 would give -21 and is cut to -20.
        skewX(3, std::clamp(-7 * lx, -20.0f, 20.0f));
        scaleY(3, 1 - 0.07f * ly);
        rot(3, -(_upperBodyContainer ? _upperBodyContainer->rotation() : 0));
        break;
    case 16: rot(4, 2 * ly); rot(5, 2.5f * ly); break;
    case 17: rot(20, 0.7f * vy - 2 * lx); rot(22, -1.5f * lx - 0.4f * vy); rot(21, -3 * lx - vy); rot(23, 1.5f * ly); break;
    case 18: {
        const float swing = swingAmount(0.03f);
        rot(28, lx - 5 * swing);
        // Copies the angle just set on piece 28, so it has to come second.
        if (auto& first = costumePiece(28)) rot(29, first->rotation());
        break;
    }
    case 21: {
        const float swing = swingAmount(0.025f);
        rot(25, -ly);
        rot(26, 2 * lx - 20 * swing);
        auto& end = costumePiece(26);
        if (end) {
            // Set from the rest position rather than the current one, so the shift does not add up
            // from step to step.
            end->setPosition(_sausageRestPosition.x + 4 * _accessorySwingAmount + 6 * swing, _sausageRestPosition.y);
        }
        auto& link = costumePiece(27);
        if (end && link) {
            // The link is fitted after the end piece has moved, otherwise it would lag a step
            // behind. It has scale 1 at a distance of 20 px.
            const engine::Vec2 delta = link->position() - end->position();
            link->setRotation(std::atan2(delta.y, delta.x) * -57.29578f + 90);
            link->setScaleY(delta.length() / 20);
        }
        break;
    }
    case 26: rot(24, -2 * ly); break;
    default: break;
    }
}
