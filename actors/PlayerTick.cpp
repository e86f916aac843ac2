// The player's tick after the engine's update of the node: what follows the player on screen (challenge icon,
// indicators, crosshair, throw arc), the aim angle the next control step uses, charging, the default face, the
// player's timers and the end of the red hit tint.

#include "actors/Player.h"

#include "app/DebugVariables.h"
#include "app/FrameCount.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dHelper.h"
#include "hud/ChallengeIndicator.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/Controls.h"
#include "hud/Crosshair.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/PickUpIndicator.h"
#include "hud/WeaponChangeIndicator.h"
#include "platform/SoundSource.h"
#include "state/GameData.h"
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180;
constexpr float kCoinHeight = 70, kIndicatorHeight = 110; // px above the body
// Share of the gap closed each tick: a gap of 100 px shrinks to 60, then 36, so the indicators
// trail the player softly.
constexpr float kIndicatorFollow = 0.4f;
constexpr float kChallengeIconHeight = 82;
constexpr float kMaxAimHoldFrames = 6;
constexpr float kTeslaSoundRepeat = 60; // frames

void follow(engine::Node* indicator, engine::Vec2& offset, const engine::Vec2& target) {
    if (!indicator) return;
    offset = target;
    indicator->setPosition(indicator->position() + (target - indicator->position()) * kIndicatorFollow);
}

} // namespace

void Player::update(float dt) {
    HumanoidWithGuns::update(dt);
    // The base class has already updated the node, so the tick works with this frame's position.
    if (_tickEnabled) playerTick(dt);
}

float Player::weaponAimAngle() const {
    if (!_weapon) return 0;
    // Negated because node rotation runs opposite to the angle used with cos and sin: a weapon at
    // 30 in a container at -10 gives -20 degrees.
    return -(_weapon->rotation() + (_upperBodyContainer ? _upperBodyContainer->rotation() : 0));
}

bool Player::autoAiming() const {
    // An angle of -1 stands for "no aim" throughout the aiming code, so it must be tested before
    // any arithmetic.
    return weaponHasAutoaim() && DebugVariables::sharedVariables()->useStoredAimAngle && _autoAimAngle != -1;
}

void Player::calculateWeaponAngleForShooting() {
    if (autoAiming()) return;
    auto controls = getControls();
    float a = controls ? controls->getGunAngle() : -1;
    // Mirrors the angle for a player facing left, 30 becoming 150. Mirroring -1 would give 181,
    // which would pass for a real aim.
    if (!_facingRight && a != -1) a = 180 - a;
    gunAngleAndPositionWithAimingAngle(a);
}

void Player::playerTick(float) {
    // Frame timers step by this ratio; the hit flash and the dot phase step by a fixed amount each
    // tick instead.
    const float r = FPSManager::sharedManager()->FPSRatio();
    const auto& tuning = *DebugVariables::sharedVariables();
    auto controls = getControls();
    const int type = heldWeaponType();
    // The default harpoon counts as a charging weapon only while it has ammunition.
    const bool charging = isChargingHarpoon(type) || (type == EquipmentIdDefaultHarpoon && heldWeaponAmmo() > 0);
    const bool fixedCharge = type == EquipmentIdTeslaGun || type == EquipmentIdBossTranquilizer;
    const bool touchSteering = controls && controls->_experimentalControls;
    const engine::Vec2 body = _body ? Box2dHelper::toPixels(_body->GetPosition()) : position();

    if (controls) controls->_playerStunned = _isStunned;

    if (_challengeIndicator) {
        _challengeIndicator->setPosition(position().x, body.y + _bodyHeight + kChallengeIconHeight);
        // Kept after the positioning because removal also clears the pointer.
        if (!GameData::sharedData()->isAnyChallengeRunning()) removeChallengeIndicator();
    }

    if (_isStunned && _usesCityJetpack && _body) {
        addSpeed(b2Vec2(0, _levelHasWater && _isUnderWater ? 0.22f : 0.5f));
        // Read after the lift is added, so the damping acts on both. Counting only these two
        // steps, the rise levels off near 4.5, as 0.9 * (4.5 + 0.5) = 4.5, or near 2 under water.
        const b2Vec2 v = _body->GetLinearVelocity();
        setSpeed(b2Vec2(v.x * 0.9f, v.y * 0.9f));
        _jetpackFlameStrength = std::min(1.0f, _jetpackFlameStrength + 0.2f);
        if (_jetpackFlame) _jetpackFlame->setScale(_jetpackFlameStrength * 0.8f);
    }

    _throwDotPhase += 0.05f;
    // Subtracting 1 instead of setting 0 keeps the overshoot, so the dots crawl evenly, one flight
    // step in about 20 ticks.
    if (_throwDotPhase > 1) _throwDotPhase -= 1;
    if (_pickUpSoundCooldown > 0) _pickUpSoundCooldown -= r;
    if (_lastHarpoonNoticeTimer > 0) _lastHarpoonNoticeTimer -= r;

    if (_coinIndicatorTimer > 0) {
        _coinIndicatorTimer -= r;
        // Runs once per countdown, since the outer test fails as soon as the timer is no longer
        // positive.
        if (_coinIndicatorTimer <= 0) handOverCoins();
    }

    const float x = position().x;
    follow(_coinIndicator.get(), _coinIndicatorOffset, engine::Vec2(x, body.y + kCoinHeight));
    follow(_pickUpIndicator.get(), _pickUpIndicatorOffset, engine::Vec2(x, body.y + kIndicatorHeight));
    follow(_weaponChangeIndicator.get(), _weaponChangeIndicatorOffset, engine::Vec2(x, body.y + kIndicatorHeight));

    // The order of these calls matters. The aim is settled first because the face, the crosshair
    // and the arc read it; updateCharge sets the ratio shown on the crosshair, and placeCrosshair
    // sets the angle that drawThrowArc uses.
    updateAimAngle(controls.get());
    if (GameState::sharedState()->matchesFrameNumber(2)) pickDefaultFace(controls.get());
    updateCharge(r, charging, fixedCharge, controls.get());
    placeCrosshair(r, charging, fixedCharge, touchSteering, controls.get(), body);

    // Weapons with a charge show it on the crosshair and never draw the arc.
    if (charging || fixedCharge || _currentWeaponId == EquipmentIdBossTranquilizer) {
        if (_crosshair) {
            if (_currentWeaponId == EquipmentIdBossTranquilizer) _crosshair->showCrosshair();
            _crosshair->updateRatio(tuning.reloadCarriesOver ? _chargeRatio : 1.0f);
        }
        hideThrowGraphics();
    } else if (_isAiming && _aimAngle != -1 && _weapon && _weapon->_previewShown) {
        drawThrowArc(body);
    } else {
        hideThrowGraphics();
    }

    if (_damageFlashFrames > 0) {
        if (_damageFlashFrames == 1) changeColorForPlayer(engine::Color3B::WHITE);
        --_damageFlashFrames;
    }
    // Comes last so that it also cancels the lift given above.
    if (_isBossLevel) setSpeed(b2Vec2(0, 0));
}

void Player::updateAimAngle(Controls* controls) {
    float a = controls ? controls->getGunAngle() : -1;
    if (DebugVariables::sharedVariables()->aimAngleMirrors && !_facingRight && a != -1) a = 180 - a;
    // Each later rule overrides the earlier ones: auto-aim replaces the controls' angle, and a
    // stun or a running reload then clears any aim at all.
    if (autoAiming()) a = _autoAimAngle;
    if (_isStunned) {
        _isAiming = false;
        a = -1;
    }
    if (_weapon && _weapon->reloadDelayRatio() > 0) {
        a = -1;
        _isAiming = false;
    }
    // Must be stored before the new angle overwrites it.
    _previousAimAngle = _aimAngle;
    _aimAngle = a;
}

void Player::pickDefaultFace(Controls* controls) {
    const float vx = _body ? std::abs(_body->GetLinearVelocity().x) : 0;
    const bool special = _defaultFaceType == kFaceSpecial;
    if (_isStunned) {
        changeDefaultFace(kFaceStunned);
    } else if (_isAiming && !_isEmptyHanded) {
        changeDefaultFace(kFaceAiming);
    } else if (vx > 2 && ((controls && controls->moveRatio() != 0) || vx > 5)) {
        // The special face resists walking and standing still, but stunned and aiming replace it.
        if (!special) changeDefaultFace(kFaceWalking);
    } else if (!special) {
        changeDefaultFace(kFaceNormal);
    }
}

void Player::updateCharge(float r, bool charging, bool fixedCharge, Controls* controls) {
    const auto& tuning = *DebugVariables::sharedVariables();
    // The test guards the division. The ratio is worked out from the frames left by the previous
    // tick and rises slowly at first: half the frames give 1 - cos(45°), about 0.29, and all of
    // them give 1.
    if (_fullChargeFrames > 0) {
        _chargeRatio = std::clamp(1 - std::cos(_chargeFrames / _fullChargeFrames * kPi / 2), 0.0f, 1.0f);
    }
    if (_chargeSoundDelay > 0) _chargeSoundDelay -= r;
    const bool autoFire = autoAiming() && tuning.playerTickSwitch;
    const bool held = (controls && controls->isChargingWeapon()) || autoFire;
    if (!(_weapon && _weapon->canShootOrReload() && held)) {
        stopPossibleChargeSound();
        // A charge drains twice as fast as it builds: 30 frames gathered are gone in 15.
        _chargeFrames = std::max(0.0f, _chargeFrames - 2 * r);
    } else {
        if (frameCountExceeds(_chargeFrames, 8) && _chargeFrames < 12 && heldWeaponType() == EquipmentIdTeslaGun &&
            _chargeSoundDelay <= 0) {
            stopPossibleChargeSound();
            _chargeSound = SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_tesla_reload_1.aifc", 1.0f);
            // Set after the sound has been stopped and restarted, because stopping a sound clears
            // this delay.
            _chargeSoundDelay = kTeslaSoundRepeat;
        }
        _chargeFrames += r;
        if (_chargeFrames >= _fullChargeFrames) {
            _chargeFrames = _fullChargeFrames;
            stopPossibleChargeSound();
        }
    }
    const bool chargeless = !charging && !fixedCharge;
    if (!tuning.reloadCarriesOver) {
        // With carry-over off the ratio is pinned between the weak and power limits in gunShot, so
        // a harpoon shot reports neither.
        _chargeRatio = 0.5f;
        _chargeFrames = _fullChargeFrames;
    }
    // Placed after the pinned value so that weapons without a charge end at 0 in either mode.
    if (chargeless) _chargeRatio = 0;
}

void Player::placeCrosshair(float r, bool charging, bool fixedCharge, bool touchSteering, Controls* controls,
                            const engine::Vec2& body) {
    const bool blocked = !controls || !controls->_controlsEnabled || !controls->_shootingEnabled;
    const bool canFire = _weapon && _weapon->canShootOrReload() && !blocked;
    // Held in radians. Under touch steering the previous angle stays until an aim sets it further
    // down.
    if (!touchSteering) _crosshairAngle = weaponAimAngle() * kDegrees;
    // Under boss controls, or with none, the weapon's own rotation alone decides, overriding the
    // line above.
    if (!controls || controls->_bossControls) {
        const float rotation = _weapon ? _weapon->rotation() : 0;
        if (_crosshair) _crosshair->setRotation(rotation);
        _crosshairAngle = -rotation * kDegrees;
    }
    if (!_crosshair) return;
    const float d = _isBossLevel ? 280.0f : 200.0f;
    const float e = fixedCharge ? 12.0f : 6.0f;
    const float upper = _upperBodyContainer ? _upperBodyContainer->position().y : 0;
    const float side = _facingRight ? 1.0f : -1.0f;
    // The angle is relative to the facing side, and the side factor flips only x: at angle 0 a
    // player facing left gets the crosshair 200 px to the left.
    const engine::Vec2 circle(position().x + side * d * std::cos(_crosshairAngle),
                              body.y + upper + e + d * std::sin(_crosshairAngle));
    const engine::Vec2 target(_aimTargetPosition.x, _aimTargetPosition.y + 0.5f * _aimTargetHeight);
    const bool shows = charging || fixedCharge;
    // Without a usable aim a charging weapon still shows a ghost crosshair if it could fire; other
    // cases hide it.
    if (_aimAngle == -1 || !_isAiming || !canFire) {
        _touchFireFrames = 0;
        if (touchSteering || !shows || !canFire) {
            _crosshair->hideCrosshair(true);
        } else {
            _crosshair->showCrosshairGhost();
        }
        if (!touchSteering) _crosshair->setPosition(circle);
        _aimHoldFrames = std::max(0.0f, _aimHoldFrames - r);
        return;
    }
    // Rises to 6 while aiming and falls back at the same rate, so a brief loss of aim does not
    // clear it at once.
    _aimHoldFrames = std::min(kMaxAimHoldFrames, _aimHoldFrames + r);
    if (touchSteering) {
        _crosshairAngle = _aimAngle * kDegrees;
        _touchFireFrames += r;
        _crosshair->setPosition(target);
        _crosshair->showCrosshair();
        return;
    }
    const bool onTarget = weaponHasAutoaim() && DebugVariables::sharedVariables()->useStoredAimAngle;
    // An auto-aiming weapon puts the crosshair on the target, half its height up; others keep it
    // on the circle around the player.
    _crosshair->setPosition(onTarget ? target : circle);
    if (shows) _crosshair->showCrosshair();
}

void Player::drawThrowArc(const engine::Vec2& body) {
    // Turns the facing-relative angle into a direction in the level. The stored auto-aim angle
    // replaces it without mirroring.
    float angle = _facingRight ? _crosshairAngle : kPi - _crosshairAngle;
    if (autoAiming()) angle = _autoAimAngle * kDegrees;
    // The barrel's point with the weapon put for a moment where the aim puts it.
    const engine::Vec2 keptPosition = _weapon->position();
    const float keptRotation = _weapon->rotation();
    calculateWeaponAngleForShooting();
    _weapon->setPosition(_weaponTargetPosition);
    _weapon->setRotation(_weaponTargetRotation);
    // In the parent's space, so already mirrored when the player faces left.
    const engine::Vec2 barrel = parent() ? _weapon->getBarrelPositionToNode(parent()) - position() : engine::Vec2();
    // Restored only after the barrel has been measured, so the trial pose moves the arc's start
    // but not the weapon itself.
    _weapon->setPosition(keptPosition);
    _weapon->setRotation(keptRotation);
    const float speed = _weapon->_previewLaunchSpeed;
    drawThrowGraphicsWithThrowSpeed(engine::Vec2(speed * std::cos(angle), speed * std::sin(angle)), body + barrel,
                                    false);
}
