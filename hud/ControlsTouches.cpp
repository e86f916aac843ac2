// The controls' touch handling and what the player polls: touches tagged by the menu-like button they began on,
// held flags rebuilt every frame from the touches that are down, one-shot actions on release, the pause requests,
// movement, jumps, the shot cycle and the gun angle.
#include "hud/Controls.h"

#include "app/DebugVariables.h"
#include "app/FrameCount.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/GameData.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// Added per call of updateMovingDirections, not scaled by frame time: about five calls take the
// ramp from 0 to full speed.
constexpr float kRampStep = 0.2f;
constexpr float kJumpRearm = 0.1f; // s
constexpr int kGunAngleHoldFrames = 10;
constexpr float kBossAimStep = 0.025f; // per frame
// Counted down in _trapCooldown by the frame ratio. The throw checks the same counter, so a
// pick-up also holds back the next trap.
constexpr float kPickUpCooldown = 30;  // frames
constexpr float kClickVolume = 0.8f;

// Edges count as inside. updateWeaponChangeButtons relies on this test failing for a zero-sized
// rect far off the screen.
bool inside(const engine::Rect& rect, const engine::Vec2& p) {
    return p.x >= rect.minX() && p.x <= rect.maxX() && p.y >= rect.minY() && p.y <= rect.maxY();
}

} // namespace

// --- touches -------------------------------------------------------------------------------------------------------

void Controls::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // Once the level has ended, touches are taken even with the controls disabled, so the buttons
    // still answer. A pause by the player shuts out new touches in both cases.
    if (_pausedByPlayer || !(_controlsEnabled || _levelEnded)) return;
    // Any touch closes an open panel; a touch that did so opens none.
    const bool panelOpen = _rankInfoPanelState == 1 || _challengeInfoPanelState == 1;
    // Closed only after panelOpen is taken, so the tag checks below work with the state from
    // before this touch.
    closeRankInfoPanel();
    closeChallengeInfoPanel();
    for (engine::Touch* touch : touches) {
        const engine::Vec2 p = touch->point();
        auto record = TouchPointInfo::create(p);
        if (!record) continue;
        // The pointer is the key by which moves, ends and cancels find their record. Scripted
        // records have none, which is how releaseShootButton tells them apart.
        record->engineTouch = touch;
        int tag = NoTag;
        // Later matches overwrite earlier ones, so where rects overlap the order decides: pause
        // wins over debug, and weapon change wins over them all.
        if (inside(_debugButtonRect, p)) tag = DebugTag;
        if (!panelOpen && inside(_rankButtonRect, p)) tag = RankTag;
        if (!panelOpen && inside(_challengeButtonRect, p)) tag = ChallengeTag;
        if (inside(_pauseButtonRect, p)) tag = PauseTag;
        if (inside(_weaponChangeButtonRect, p)) tag = WeaponChangeTag;
        record->touchTag = tag;
        _touchPoints.push_back(record);
        if (!_experimentalControls) continue;
        const bool onAButton = inside(_shootButtonRect, p) || inside(_trapButtonRect, p) ||
                               inside(_baitButtonRect, p) || inside(_weaponChangeButtonRect, p) ||
                               inside(_trapPickUpRect, p) || inside(_pauseButtonRect, p) ||
                               inside(_debugButtonRect, p);
        if (!onAButton) {
            // Both lists share one record, so a move written through _touchPoints is seen here
            // too. This list keeps the order of arrival, which latestTouchPointForMovingPlayer
            // depends on.
            _moveTouchPoints.push_back(record);
            _lastMoveTouch = record;
        }
    }
}

// Only the point changes and the tag stays. A finger that slides off its button loses the held
// flag at the next rebuild, and gets it back by sliding in again.
void Controls::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) {
        for (const auto& record : _touchPoints)
            if (record->engineTouch == touch) record->currentPoint = touch->point();
    }
}

void Controls::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) _touchEnded(touch, touch->point());
}

// A cancelled touch is dropped without passing through _touchEnded, so it triggers no action and
// sets no shoot release mark.
void Controls::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Touch* touch : touches) removeTouchPoint(touch);
}

// Panel, pause and debug actions need three things: the tag from the start of the touch, the held
// flag from the last update and a release inside the rect. Shoot, trap and bait ask for no tag, so
// a finger may slide onto them. Weapon change asks for the tag but no held flag, so it also
// answers a tap that begins and ends between two updates.
void Controls::_touchEnded(engine::Touch* touch, const engine::Vec2& p) {
    auto found = std::find_if(_touchPoints.begin(), _touchPoints.end(),
                              [touch](const auto& record) { return record->engineTouch == touch; });
    const int tag = found != _touchPoints.end() ? (*found)->touchTag : NoTag;
    if (found != _touchPoints.end()) {
        if (_rankButtonHeld && tag == RankTag && inside(_rankButtonRect, p)) openRankInfoPanel(false);
        if (_challengeButtonHeld && tag == ChallengeTag && inside(_challengeButtonRect, p)) openChallengeInfoPanel();
        if (_pauseHeld && tag == PauseTag && inside(_pauseButtonRect, p)) _requestPause(true);
        if (_debugHeld && tag == DebugTag && inside(_debugButtonRect, p)) {
            GNUtils::dispatchCustomEvent("DEBUG_SETTING_OPENED", this);
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", kClickVolume);
        }
    }
    // Checked before the throw: setting the cooldown here makes the trap check below fail, so one
    // release cannot both pick up and throw where the rects overlap.
    if (_trapCooldown <= 0 && _trapPickUpHeld && !_noItemButtons && !_trapPickUpBlocked && inside(_trapPickUpRect, p)) {
        _trapPickUpRequested = true;
        _trapCooldown = kPickUpCooldown;
    }
    // isShooting fires only with this mark set. A finger that leaves the button before lifting
    // sets none, and the shot is called off.
    if (_shootButtonHeld && inside(_shootButtonRect, p)) _shootReleaseMark = _shootReleaseMarkValue;
    if (_trapCooldown <= 0 && _trapHeld && !_noItemButtons && inside(_trapButtonRect, p) && !_trapsUsedUp)
        useTrap();
    if (_baitCooldown <= 0 && _baitHeld && !_noItemButtons && inside(_baitButtonRect, p) && !_baitsUsedUp &&
        _baitItemId != -2)
        useBait();
    if (found != _touchPoints.end() && !_noItemButtons && tag == WeaponChangeTag && inside(_weaponChangeButtonRect, p)) {
        switchToNextWeapon(true);
        if (_showWeaponChangeHint) {
            // The hint shrinks away before it leaves; the scene graph keeps it alive until then.
            if (_weaponChangeHint)
                _weaponChangeHint->run(engine::act::sequence(
                    {engine::act::backIn(engine::act::scaleTo(0.2f, 0)), engine::act::removeSelf()}));
            // Drops only this class's reference; clearing the flag as well keeps
            // updateWeaponChangeButtons from showing the hint again.
            _weaponChangeHint.reset();
            _showWeaponChangeHint = false;
            GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf12");
        }
    }
    // Must stay last: found is read up to the weapon change check, and erasing from the vector
    // would invalidate it.
    removeTouchPoint(touch);
}

// An unknown touch changes nothing. _lastMoveTouch is left alone on purpose of order:
// lastTouchPosition can still hand out the point after the finger has lifted.
void Controls::removeTouchPoint(engine::Touch* touch) {
    auto found = std::find_if(_touchPoints.begin(), _touchPoints.end(),
                              [touch](const auto& record) { return record->engineTouch == touch; });
    if (found != _touchPoints.end()) _touchPoints.erase(found);
    _moveTouchPoints.erase(std::remove_if(_moveTouchPoints.begin(), _moveTouchPoints.end(),
                                          [touch](const auto& record) { return record->engineTouch == touch; }),
                           _moveTouchPoints.end());
}

// --- scripted input ------------------------------------------------------------------------------------------------

void Controls::pressShootButton() {
    // The record has no tag and no engine touch. The next _rebuildHeldFlags finds its point in the
    // shoot rect and treats it like a real finger, under the same conditions.
    auto record = TouchPointInfo::create(engine::Vec2(_shootButtonRect.midX(), _shootButtonRect.midY()));
    if (record) _touchPoints.push_back(record);
}

void Controls::releaseShootButton(bool onTheButton) {
    // The mark needs the held flag, so at least one update must run between pressShootButton and
    // this call for a shot to come of it.
    if (onTheButton && _shootButtonHeld) _shootReleaseMark = _shootReleaseMarkValue;
    auto scripted = [](const std::shared_ptr<TouchPointInfo>& record) { return !record->engineTouch; };
    // Removes every scripted record, including those from touchBeganAt, and leaves real fingers
    // down.
    _touchPoints.erase(std::remove_if(_touchPoints.begin(), _touchPoints.end(), scripted), _touchPoints.end());
    _moveTouchPoints.erase(std::remove_if(_moveTouchPoints.begin(), _moveTouchPoints.end(), scripted),
                           _moveTouchPoints.end());
}

// Scripted movement touch: it enters the move list whatever the control scheme and gets no button
// tag. The caller receives the very record the lists hold, so changing its point moves the touch.
std::shared_ptr<TouchPointInfo> Controls::touchBeganAt(const engine::Vec2& point) {
    auto record = TouchPointInfo::create(point);
    if (!record) return {};
    _touchPoints.push_back(record);
    _moveTouchPoints.push_back(record);
    _lastMoveTouch = record;
    return record;
}

void Controls::touchesEnded() {
    // False leaves the release mark unset, so lifting scripted touches this way fires no shot.
    releaseShootButton(false);
}

// --- pause requests ------------------------------------------------------------------------------------------------

void Controls::_requestPause(bool withSound) {
    for (engine::Node* text : _introTexts()) {
        if (text) text->pause();
    }
    GNUtils::dispatchCustomEvent("PAUSE_BUTTON_PRESSED", this);
    if (withSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", kClickVolume);
}

void Controls::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    // When pausing is not allowed the key event is left unstopped, so other listeners can still
    // get it.
    if (key != engine::KeyCode::Back || !isPauseInputAllowed()) return;
    if (event) event->stop();
    _requestPause(true);
}

void Controls::enteredBackground() {
    // The process may be killed while away: coins on their way are credited now and only show when they land.
    _creditCoinsInFlight();
    // The coins are credited even when pausing is not allowed. This request makes no click sound.
    if (isPauseInputAllowed()) _requestPause(false);
}

// --- per frame -----------------------------------------------------------------------------------------------------

void Controls::update(float dt) {
    // The frame ratio scales everything counted in frames, while dt serves what is counted in
    // seconds.
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    _plutoniumCollectDelay = std::max(0.0f, _plutoniumCollectDelay - dt);
    if (_isBossLevel && _controlsEnabled && !_pausedByPlayer && !DebugVariables::sharedVariables()->bossDebugOption)
        _updateBossTips(dt);
    _updateFailedChallenge();
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        auto& flying = front->_hudChallengeIndicators;
        // Each pass erases the indicator it has just handed on, so the queue is drained within
        // this frame and none is animated twice.
        while (!flying.empty()) {
            tweenIndicatorToProgressBar(flying.front());
            flying.erase(flying.begin());
        }
    }
    _stackZombieIcons(_leftColumnIcons, _leftZombieIconColumn.get(), true);
    _stackZombieIcons(_rightColumnIcons, _rightZombieIconColumn.get(), false);
    _zombieIconsChanged = false;
    if (_baitCooldown > 0) {
        _baitCooldown -= ratio;
        // Past the cooldown a used-up bait button takes one more throw.
        if (_baitCooldown <= 0 && _baitItemId != -2 && itemUsageCountLeftWithItemId(_baitItemId) <= 0 &&
            itemUsageCountLeftWithItemId(_baitItemId) != -1) {
            _extraBaitThrow = true;
            updateBaitButtonAppearance();
        }
    }
    if (_trapCooldown > 0) _trapCooldown -= ratio;
    // Runs before the flags are rebuilt, so the angle follows the holds of the previous frame. In
    // the frame of a release _shootHeld is still true here, which keeps the angle and the release
    // mark alive for isShooting.
    _updateGunAngle(ratio);
    _rebuildHeldFlags();
    _applyPressVisuals();

    // _shootButtonDown remembers the press, so each animation runs once per press and not in every
    // frame. With _everythingHidden a press is not taken up; if that clears while the finger is
    // still down, the press starts then.
    if (_shootButtonHeld && !_everythingHidden && !_shootButtonDown) {
        if (_bossShootTipShown) hidePossibleBossShootTip();
        weaponButtonPressAnimation();
        _shootButtonDown = _shootHeld = true;
    } else if (!_shootButtonHeld && _shootButtonDown) {
        weaponButtonReleaseAnimation();
        _shootHeld = _shootButtonDown = false;
    }
}

void Controls::_updateGunAngle(float ratio) {
    // After a shot the angle stands still for the hold time. For example, 10 frames less a ratio
    // of 1.001 leave 8.999, which would truncate to 8 without the allowance.
    if (_gunAngleHoldFrames > 0) {
        // Whole frames are kept. The allowance stops the ratio's hair above 1 at 60 fps from costing a frame each time.
        _gunAngleHoldFrames =
            static_cast<int>(static_cast<float>(_gunAngleHoldFrames) - ratio + kFrameCountAllowance);
        return;
    }
    const float held = _shootHeld ? 1.0f : 0.0f;
    // Also wipes the release mark, so isShooting has to be polled after the update that sees the
    // release and before the next one. Once it has fired, the hold above keeps this branch away.
    if (!_bossControls && held < _shootPressThreshold) {
        _gunAngle = -1;
        _shootReleaseMark = 0;
    } else if (_bossControls) {
        const bool free = _controlsEnabled && !_introTextShowing;
        if (_leftHeld && free) _aimRatio += kBossAimStep * ratio;
        if (_rightHeld && free) _aimRatio -= kBossAimStep * ratio;
        _aimRatio = std::clamp(_aimRatio, -1.0f, 1.0f);
        // Maps the aim ratio from -1..1 to -75..25: 1 gives 25, 0 gives -25 and -1 gives -75.
        _gunAngle = 50 * _aimRatio - 25;
    } else {
        // Uses the weapon last reported through weaponChanged, not the selected index. Ids without
        // a case of their own shoot at angle 0.
        switch (_currentWeaponId) {
        case EquipmentIdHarpoon1:
        case EquipmentIdDefaultHarpoon:
            _gunAngle = _weaponDefaultAngles[0];
            break;
        case EquipmentIdHarpoon2:
            _gunAngle = _weaponDefaultAngles[1];
            break;
        case EquipmentIdHarpoon3:
            _gunAngle = _weaponDefaultAngles[2];
            break;
        case EquipmentIdNetGun:
        case EquipmentIdTranquilizer:
        case EquipmentIdTeslaGun:
        case EquipmentIdFreezerGun:
        case EquipmentIdBossTranquilizer:
            _gunAngle = GameData::sharedData()->weaponDefaultAngleWithId(EquipmentIds(_currentWeaponId));
            break;
        case EquipmentIdBombGun:
            _gunAngle = 45;
            break;
        default:
            _gunAngle = 0;
            break;
        }
    }
}

void Controls::_rebuildHeldFlags() {
    // Everything starts from false, so a flag lasts only while some touch supports it, and the
    // early return below releases all buttons at once.
    _jumpHeld = _trapPickUpHeld = _leftHeld = _rightHeld = _trapHeld = _baitHeld = _shootButtonHeld =
        _rankButtonHeld = _challengeButtonHeld = _primaryChangeHeld = _secondaryChangeHeld = _genericChangeHeld =
            _pauseHeld = _debugHeld = _chargingWeapon = false;
    if (!((_controlsEnabled && !_introTextShowing) || _levelEnded)) return;
    for (const auto& record : _touchPoints) {
        const engine::Vec2& p = record->currentPoint;
        const int t = record->touchTag;
        if (t == DebugTag && inside(_debugButtonRect, p)) _debugHeld = true;
        if (t == PauseTag && inside(_pauseButtonRect, p)) _pauseHeld = true;
        if (t == RankTag && inside(_rankButtonRect, p)) _rankButtonHeld = true;
        if (t == ChallengeTag && inside(_challengeButtonRect, p)) _challengeButtonHeld = true;
        // A stunned player loses movement, items and weapons, but the debug, pause, rank and
        // challenge flags above are already set and keep working.
        if (_playerStunned) continue;
        if (!_noItemButtons && inside(_trapPickUpRect, p)) _trapPickUpHeld = true;
        // No tag is asked for, so a finger can slide between left and right without lifting.
        const bool left = inside(_leftButtonRect, p), right = inside(_rightButtonRect, p);
        _leftHeld |= left;
        _rightHeld |= right;
        if ((left || right) && _bossAimTipShown) hidePossibleBossAimTip();
        if (!_noItemButtons) {
            _jumpHeld |= inside(_jumpButtonRect, p);
            _baitHeld |= inside(_baitButtonRect, p);
            _trapHeld |= inside(_trapButtonRect, p);
        }
        if (t == WeaponChangeTag && inside(_weaponChangeButtonRect, p)) {
            if (!_experimentalControls) {
                if (!_noItemButtons) _genericChangeHeld = true;
            } else if (!_primaryChangeHeld && !_secondaryChangeHeld) {
                (_primaryWeaponSelected ? _secondaryChangeHeld : _primaryChangeHeld) = true;
            }
        }
        if (!_shootButtonHeld && _shootingEnabled && !_introTextShowing &&
            inside(_shootButtonRect, p)) {
            _chargingWeapon = _shootButtonHeld = true;
        }
    }
}

// --- polls ---------------------------------------------------------------------------------------------------------

void Controls::updateMovingDirections(float direction) {
    float d = 0;
    bool rising = false;
    if (_experimentalControls) {
        d = direction;
        rising = d != 0 && !std::isnan(d);
    } else if (_leftHeld != _rightHeld) {
        // Under boss controls left and right turn the gun, so leftover movement fades instead:
        // with ramp and ratio at 1, the next calls give 0.8 and then 0.48.
        d = _bossControls ? _moveRatio : (_leftHeld ? -1.0f : 1.0f);
        rising = !_bossControls;
    }
    // Holding left from rest gives -0.2, -0.4, -0.6. On release the ratio is 0 at once, but the
    // ramp falls step by step, so a quick new press resumes from what is left. Left and right
    // together count as a release.
    _moveRamp = rising ? std::min(1.0f, _moveRamp + kRampStep) : std::max(0.0f, _moveRamp - kRampStep);
    _moveRatio = _moveRamp * d;
}

bool Controls::isJumping() {
    // The poll has a side effect: a true answer disarms the jump, so the next poll says false.
    // jumpingDelayFinished is scheduled for 0.1 s later.
    if (!_jumpArmed || !tryingToJump()) return false;
    after("delayed_jumping_finished", kJumpRearm, [this](float) { jumpingDelayFinished(); });
    _jumpArmed = false;
    return true;
}

bool Controls::isShooting() {
    // Detects the fall from held to released by comparing with the previous poll, so poll it once
    // per frame: a second call after the release finds no change and returns false.
    const float held = _shootHeld ? 1.0f : 0.0f;
    const bool fired = !_shootHeld && _lastShootHeldValue > _shootPressThreshold &&
                       _shootReleaseMark >= _shootReleaseMarkValue && !_introTextShowing;
    if (fired) {
        _gunAngleHoldFrames = kGunAngleHoldFrames;
        // _updateGunAngle does not clear the mark under boss controls, so it is used up here;
        // otherwise a later release off the button would fire too.
        if (_bossControls) _shootReleaseMark = 0;
    }
    _lastShootHeldValue = held;
    return fired;
}

std::shared_ptr<TouchPointInfo> Controls::lastTouchPosition() {
    // One-shot: the point is handed out as a fresh record and then forgotten, so a second call
    // returns nothing until another movement touch begins.
    if (!_lastMoveTouch) return {};
    auto handed = TouchPointInfo::create(_lastMoveTouch->currentPoint);
    _lastMoveTouch.reset();
    return handed;
}

std::shared_ptr<TouchPointInfo> Controls::latestTouchPointForMovingPlayer() const {
    // The live record of the newest movement touch still down; when that one lifts, an older
    // finger takes over.
    return _moveTouchPoints.empty() ? nullptr : _moveTouchPoints.back();
}
