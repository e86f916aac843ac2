/*
 * Drives a hole frame by frame: whether its zombie's head peeks, which way it looks, when it
 * sinks, and what the pictures and sounds around it show. An update runs a fixed chain: turn the
 * head, sense bait and player, refresh the indicators, decide, move the rise ratio, place the
 * head. The decision switches _isPeeking and _isSinking; the rise step then moves _riseRatio
 * towards 1 or 0, and the placing step turns that ratio into a height. A sink ends in
 * wentBelowSurface, which lifts the bar on the next peek.
 */
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/FrameCache.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/SpawnPoint.h"
#include "levels/WorldThemes.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// Pixels: a visible player this close makes the head hurry; one this close horizontally is seen either way.
constexpr float kAlarmDistance = 200;
constexpr float kSeenAnyWayDistance = 100;
// The notice mark is full within this distance and empty at the world's far distance.
constexpr float kNoticeFullDistance = 40;
constexpr float kNoticeFarDistance = 300;
constexpr float kNoticeFarDistanceWide = 450; // snow and city
constexpr int kNoticeFrames = 19;
// Per frame, not scaled: a turn takes ten frames.
constexpr float kTurnStep = 0.1f;
constexpr float kRiseStep = 0.04f;
constexpr float kSinkStep = 0.05f;
constexpr float kSinkStepAlarmed = 0.1f;
// How far below its peek height a sunk head stands.
constexpr float kSunkDepth = 50;

float frameRatio() {
    return FPSManager::sharedManager()->FPSRatio();
}

const char* const kBubbleSounds[] = {"water_bubbleburst_01.aifc", "water_bubbleburst_02.aifc",
                                     "water_bubbleburst_03.aifc", "water_bubbleburst_04.aifc",
                                     "water_bubbleburst_05.aifc", "water_bubbleburst_06.aifc"};
const float kBubbleThresholds[] = {0.166f, 0.33f, 0.5f, 0.66f, 0.83f};
const char* const kMudSounds[] = {"mud_gulb_01.aifc", "mud_gulb_02.aifc", "mud_gulb_03.aifc", "mud_gulb_04.aifc",
                                  "mud_gulb_05.aifc", "mud_gulb_06.aifc", "mud_gulb_07.aifc", "mud_gulb_08.aifc",
                                  "mud_gulb_09.aifc", "mud_gulb_10.aifc"};
const float kMudThresholds[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};

// The first entry whose threshold the draw is below; the last entry when none.
template <std::size_t N>
const char* chooseByThreshold(const char* const (&names)[N + 1], const float (&limits)[N], float draw) {
    // The thresholds must ascend, since the first match wins. The test is strict: a bubble draw of
    // 0.5 passes over the limit 0.5 and takes the fourth name, while 0.9 is below no limit and
    // takes the sixth.
    for (std::size_t i = 0; i < N; ++i)
        if (draw < limits[i]) return names[i];
    return names[N];
}

} // namespace

void SpawnPoint::update(float) {
    // The steps inside use _head without a check, so this test guards them all. The frame time
    // argument is unused; the timers scale by FPSManager's ratio instead.
    if (!_isSpawning && _head && _isEnabled) {
        _turnHead();
        const bool baitKnown = _isBaitNearby;
        const bool baitToTheRight = baitKnown && _position.x < _baitPosition.x;
        const float distance = _position.distance(_playerPosition);
        const bool alarmed = _isPlayerVisible && distance < kAlarmDistance;
        auto debug = DebugVariables::sharedVariables();
        if (debug->spawnPointRangeRule) _noticeMarkFrame(distance);
        if (debug->spawnPointIndicator) _baitIndicatorStep(baitKnown);
        _noticeHolderStep();
        // Comes after the bait indicator step, whose _isBaitIconShown it reads, and before the
        // rise, so that a peek or sink begun here moves the head in the same frame.
        _headDecision(baitKnown, baitToTheRight, alarmed);
        _riseAndSink(alarmed);
        _placeHead();
    }
    // Reached for a disabled hole and during a release too, so the bubble timer keeps running
    // then.
    if (_groundSpawnType != GroundSpawnHole) return;
    _bubbles();
}

void SpawnPoint::_turnHead() {
    // Progress runs to 1 for a head facing right and to 0 for one facing left. A turn towards the
    // side already reached ends on its first step.
    if (!_isTurning) return;
    if (_isFacingRight) {
        _turnProgress += kTurnStep;
        if (_turnProgress > 1) {
            _turnProgress = 1;
            _isTurning = false;
            _head->setScaleX(1);
            return;
        }
    } else {
        _turnProgress -= kTurnStep;
        if (_turnProgress < 0) {
            _turnProgress = 0;
            _isTurning = false;
            _head->setScaleX(-1);
            return;
        }
    }
    const float p = _turnProgress;
    // The horizontal scale mirrors the picture, narrowing it slightly around the middle: progress
    // 0.4 gives -0.9, and 0.6 gives 0.9.
    _head->setScaleX(p < 0.5f ? -1 + 0.25f * p : 1 + 0.25f * (p - 1));
}

void SpawnPoint::_noticeMarkFrame(float distance) {
    const int theme = GameState::sharedState()->currentWorldTheme;
    const float far = theme == WorldThemeSnow || theme == WorldThemeCity ? kNoticeFarDistanceWide : kNoticeFarDistance;
    float m = 0;
    if (distance < far && _isPlayerVisible)
        m = 1 - std::max(distance - kNoticeFullDistance, 0.0f) / (far - kNoticeFullDistance);
    // Taking 0.001 off keeps a full mark at frame 19 instead of 20. With the far distance 300, a
    // visible player at 170 gives m = 1 - 130 / 260 = 0.5, then 10.4995, so frame 10.
    const int frame = static_cast<int>(std::floor((kNoticeFrames - 0.001f) * m + 1));
    if (frame == _awareFrame) return;
    _noticeMark->setFrame(GNUtils::sprintf("zombie_aware_%d.png", frame));
    // Setting the holder's opacity again carries it down to the new frame.
    _noticeHolder->setOpacity(_noticeHolder->opacity());
    _awareFrame = frame;
}

void SpawnPoint::_baitIndicatorStep(bool baitKnown) {
    // The flag makes the show and hide calls run on a change rather than on every frame. While it
    // is set, the head decision starts no peek and the notice mark stays hidden.
    if (baitKnown && _isBaitIconShown) {
        _isBaitIconShown = false;
        hideBaitIcon();
    } else if (!baitKnown && !_isBaitIconShown) {
        _isBaitIconShown = true;
        showBaitIcon();
    }
}

void SpawnPoint::_noticeHolderStep() {
    if (_isPlayerVisible && _isEnabled && !_isBaitIconShown) {
        // While the head is up the holder keeps its state.
        if ((_isSinking || !_isPeeking) && !_isNoticeShown) {
            _runTagged(_noticeHolder.get(), engine::act::fadeTo(0.1f, 255), kFadeTag);
            _isNoticeShown = true;
        }
    } else if (_isNoticeShown) {
        _runTagged(_noticeHolder.get(), engine::act::fadeTo(0.1f, 0), kFadeTag);
        _isNoticeShown = false;
    }
}

void SpawnPoint::_headDecision(bool baitKnown, bool baitToTheRight, bool alarmed) {
    const float ratio = frameRatio();
    const auto turnAround = [this] {
        _isFacingRight = !_isFacingRight;
        _lookTimer = 120 + std::trunc(120 * _random());
        _isTurning = true;
    };
    const bool mayPeek = !_isPlayerVisible && !_isSinking && !_isBaitIconShown;
    // This branch also serves a head that is already up: peak() is skipped and the look timer
    // alone decides when it turns.
    if (mayPeek) {
        if (_peekDelay > 0) {
            _peekDelay -= ratio;
            return;
        }
        if (!_isPeeking) peak();
        const bool baitBehind = (baitToTheRight && !_isFacingRight) || (baitKnown && !baitToTheRight && _isFacingRight);
        // A bait behind the head makes it turn sooner: at ratio 1 a timer of 200 runs out in 40
        // frames instead of 200.
        _lookTimer -= baitBehind ? 5 * ratio : ratio;
        if (_lookTimer <= 0) turnAround();
        return;
    }
    // From here on the player is visible, the head is sinking or the bait icon is shown; a head
    // that is not up has nothing to decide.
    if (!_isPeeking) return;
    const float playerX = _playerPosition.x;
    const bool seesPlayer =
        _isPlayerVisible && (std::fabs(playerX - _position.x) < kSeenAnyWayDistance ||
                             (playerX < _position.x && !_isFacingRight) || (playerX > _position.x && _isFacingRight));
    if (!seesPlayer && baitKnown) {
        // Looks around quickly for the bait.
        if (_lookTimer > 40) _lookTimer = 20 + std::trunc(20 * _random());
        if (_lookTimer <= 0) turnAround();
        _lookTimer -= alarmed ? 5 * ratio : ratio;
        return;
    }
    // Reached when the player is seen or no bait is known. The timer is tested before it is
    // lowered, so the sink starts on the frame after it runs out. goBelowSurface clears
    // _isPeeking, which keeps this from repeating.
    if (_stayTimer <= 0) {
        goBelowSurface();
        _head->changeDefaultFace(FaceTypePanic);
    }
    _stayTimer -= alarmed ? 5 * ratio : ratio;
}

void SpawnPoint::_riseAndSink(bool alarmed) {
    const float ratio = frameRatio();
    if (_isPeeking) {
        // Readiness needs a ratio strictly above 1, which is then set back to exactly 1. At that
        // value neither branch applies, so the risen head rests.
        if (_riseRatio > 1) {
            _riseRatio = 1;
            if (!_isSinking) _isReadyToSpawn = true;
        } else if (_riseRatio < 1) {
            _riseRatio += kRiseStep * ratio;
        }
    } else if (_riseRatio < 0) {
        wentBelowSurface();
        // A bubble or mud sound follows at once.
        _bubbleTimer = -1;
    } else if (_riseRatio > 0) {
        _riseRatio -= (alarmed ? kSinkStepAlarmed : kSinkStep) * ratio;
    }
}

void SpawnPoint::_placeHead() {
    float t;
    if (_isPeeking) {
        t = std::sin(_riseRatio * kPi / 2);
    } else {
        // Overshoots above 1 before it falls to 0: the sinking head first bobs up.
        const float q = _riseRatio - 1;
        // Gives 1 at ratio 1 and 0 at ratio 0, so the sink starts at the peek height and ends 50
        // px below it. At ratio 0.6, q is -0.4 and t about 1.07, which puts the head some 3.5 px
        // above the peek height.
        t = q * q * (2.4f * q + 1.4f) + 1;
    }
    _head->setPosition(_position.x, _position.y + _head->_peekOffsetY - kSunkDepth * (1 - t));
}

void SpawnPoint::_bubbles() {
    if (_bubbleTimer < 0) {
        const float r1 = _random();
        const float r2 = _random();
        const float r3 = _random();
        const bool often = r2 < 0.7f;
        // About seven waits in ten last 20 to 69 frames and bring splash kind 2; the others last
        // 50 to 99 and bring kind 1. The timer restarts even if the hole must stay silent, so the
        // next chance comes only after a full wait.
        _bubbleTimer = often ? std::trunc(50 * r3 + 20) : std::trunc(50 * r3 + 50);
        const int splashKind = often ? 2 : 1;
        if (_isEnabled && !_isOccupied && !_isPeeking) {
            const float r4 = _random();
            auto sound = SoundPlayer::sharedPlayer();
            if (_isUnderwater) {
                sound->playGlobalSoundWithFile(chooseByThreshold(kBubbleSounds, kBubbleThresholds, r1),
                                               0.1f + 0.4f * r4, _position);
            } else {
                sound->playGlobalSoundWithFile(chooseByThreshold(kMudSounds, kMudThresholds, r1), 0.02f + 0.25f * r4,
                                               _position);
            }
            if (auto front = FrontGraphicsHolder::sharedHolder())
                front->addZombieSpawnAreaSplashToPoint(engine::Vec2(_position.x, _position.y + 3), splashKind);
        }
    }
    _bubbleTimer -= frameRatio();
}

void SpawnPoint::peak() {
    using namespace engine::act;
    // A call during a peek repeats neither the icon's shrinking nor the sound, but still draws a
    // new side and look time.
    if (!_isPeeking) {
        _zombieIcon->run(sineInOut(scaleTo(0.2f, 0)));
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("zombie_peek_01.aifc", 1.0f, _position);
    }
    _runTagged(_areaIndicator.get(), fadeTo(0.2f, 0), kFadeTag);
    // Sharing the tag with goBelowSurface stops a delayed flattening of the ring that is still
    // pending, which would otherwise close the hole under the new head.
    _runTagged(_border.get(), scaleTo(0.1f, _border->scaleX(), 1), kFadeTag);
    _isPeeking = true;
    _isFacingRight = _random() < 0.5f;
    if (_head) {
        _lookTimer = 120 + std::trunc(120 * _random());
        _isTurning = true;
        _head->setVisible(true);
        _head->changeDefaultFace(FaceTypeNormal);
    }
}

void SpawnPoint::goBelowSurface() {
    using namespace engine::act;
    if (_isPeeking) _zombieIcon->run(sineInOut(scaleTo(0.2f, 1)));
    // The delay keeps the ring open while the head starts down.
    _runTagged(_border.get(), sequence({delay(0.3f), scaleTo(0.2f, _border->scaleX(), 0)}), kFadeTag);
    _runTagged(_areaIndicator.get(), fadeTo(0.5f, kAreaIndicatorOpacity), kFadeTag);
    _isPeeking = false;
    // Bars a new peek until wentBelowSurface clears it.
    _isSinking = true;
    // The peek reset at the end of the sinking sets it again.
    _peekDelay = 1000;
    _isReadyToSpawn = false;
}

void SpawnPoint::wentBelowSurface() {
    if (_head) _head->setVisible(false);
    _isSinking = false;
    resetPeakVariables();
}

void SpawnPoint::changePeakingDirection(bool right) {
    // The side is stored even without a head. With one, the fresh look timer holds the new side
    // for a while and _turnHead plays the turn.
    _isFacingRight = right;
    if (!_head) return;
    _lookTimer = 120 + std::trunc(120 * _random());
    _isTurning = true;
}
