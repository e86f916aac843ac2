// Leaving the ground: the arc of a roof jump, the glide toward an escape place, the jetpack, and the look and
// sounds that flights and swims start and stop with.
#include "actors/Zombie.h"

#include "actors/ZombieHead.h"
#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/FPSManager.h"
#include "app/SoundPlayer.h"
#include "engine/nodes/Animation.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelActionArea.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "platform/SoundSource.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kUmbrellaId = 116;
constexpr int kWingsId = 117;
constexpr int kBalloonId = 118;
constexpr int kJetpackId = 119;
constexpr int kHatId = 120;
constexpr int kTorpedoId = 125;
constexpr int kFlyerBossId = 129;
constexpr int kPizzaJetpackId = 135;
// The flyer boss ignores the ground until it is this far past its take-off (px).
constexpr float kFlyerLandingReach = 350;
// A jetpack arms only within this many frames in the air, and climbs this far (m).
constexpr float kJetpackArmFrames = 2;
constexpr float kJetpackClimb = 4.6875f;
constexpr float kUmbrellaFrameSeconds = 0.04f;

// False for a zombie that cannot have a balloon, so a missing balloon blocks flights just for
// those that can.
bool balloonLost(const Zombie& z) { return z._canHaveBalloon && !z._balloon; }

// The umbrella's frames, opening or closing.
engine::Animation* umbrellaFrames(bool opening) {
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) names.push_back("zombie_umbrella_" + std::to_string(opening ? i : 5 - i) + ".png");
    return engine::Animation::createWithFrameNames(names, kUmbrellaFrameSeconds);
}

} // namespace

// Chooses a flight for a zombie leaving the ground. A roof area on the side of _movingTarget comes
// first and gives a high arc; without one, or without a jump left, the zombie glides toward an
// escape place. If neither works out, nothing changes apart from a jump that a landing flag may
// have granted.
void Zombie::checkSuitableLandingArea() {
    const float x = position().x;
    const bool right = _movingTarget.x > x;
    float best = _isBoss ? 100000.0f : 2500.0f;
    std::shared_ptr<ActionAreaRoofArea> chosen;
    for (const auto& area : _roofAreas) {
        if (!area) continue;
        const float ax = area->areaPosition().x;
        const float aw = area->_areaWidth;
        if (ax < x && x < ax + aw) continue;
        const float approach = area->_landingFlag ? 0 : _roofApproachOffset;
        float distance;
        if (right) {
            if (ax < _roofEdgeX + approach) continue;
            // Measured to the area's near edge: from x 1000 to an area from 1300 to 1500 it is
            // 300, and to one from 400 to 600 on the left it is 400.
            distance = ax - x;
        } else {
            if (ax + aw > _roofEdgeX - approach) continue;
            distance = x - (ax + aw);
        }
        if (distance < best) {
            best = distance;
            chosen = area;
        }
    }
    // A flagged area grants one jump to a zombie that has run out, and the decrement below spends
    // it. A boss jumps whatever the count, which can therefore go below zero.
    if (chosen && chosen->_landingFlag && _roofJumpCount <= 0) _roofJumpCount = 1;

    if (chosen && ((_roofJumpCount > 0 && !balloonLost(*this)) || _isBoss)) {
        _roofJumpCount -= 1;
        flyingOrSwimmingAnimationStarted();
        _followsFlightPath = true;
        _glideEnded = false; // an earlier glide's end must not cut this flight's arc
        const engine::Vec2 area = chosen->areaPosition();
        _flightTarget = engine::Vec2(std::round(area.x + uniformDraw() * chosen->_areaWidth), area.y);
        _glideDelayFrames = 0;
        if (_delayedFlightStart1 && _delayedFlightStart2 && uniformDraw() < 0.5f)
            _glideDelayFrames = DravikMathUtil::randomNumberFrom(60, 90);
        _swimWave.speedLimit = 0;
        _swimPathStarted = true;
        engine::Vec2 start = position();
        // The path must not start below its landing point. From y 200 to a target at 300 the start
        // becomes 300, and the top then lies between 400 and 520.
        if (_flightTarget.y > start.y) start.y = _flightTarget.y;
        const float top = std::max(start.y, _flightTarget.y) + 100 + uniformDraw() * 120;
        // Both inner points of the path are this one point, half the flight's width behind the
        // take-off: from x 1000 to a target at 1350 it lies at 825.
        const engine::Vec2 control(x + (x - _flightTarget.x) * 0.5f, top);
        _flightPath = {start, control, control, _flightTarget};
        _isAirborne = true;
        _takeOffX = start.x;
        if (recordId() == kFlyerBossId) {
            _strokeTimer = 0;
            _strokeIndex = -1;
            // Six points split the flight into five equal steps in x. For a flight from x 0 to
            // 1000 at a mean height of 300, the inner ones lie at 200, 400, 600 and 800, with
            // heights of 650, two random values from 300 to 800, and 450.
            const float dx = _flightTarget.x - start.x;
            const float m = (start.y + _flightTarget.y) / 2;
            const auto wobble = [this] { return (2 * uniformDraw() - 1) * 250; };
            _strokePoints = {start,
                             {start.x + dx / 5, m + 350},
                             {start.x + 2 * dx / 5, m + 250 + wobble()},
                             {start.x + 3 * dx / 5, m + 250 + wobble()},
                             {start.x + 4 * dx / 5, m + 150},
                             _flightTarget};
        }
        return;
    }

    // No roof to land on: glide toward the nearest escape place ahead.
    if (balloonLost(*this) || _movingTarget.x == x) return;
    float nearest = 10000;
    std::shared_ptr<ZombieEscapePlaceInfo> place;
    for (const auto& candidate : _secondEscapePlaces) {
        if (!candidate) continue;
        const float px = candidate->_position.x;
        if (right ? px < x : px > x) continue;
        if (std::fabs(px - x) < nearest) {
            nearest = std::fabs(px - x);
            place = candidate;
        }
    }
    if (!place) return;
    flyingOrSwimmingAnimationStarted();
    _glideDelayFrames = 0;
    _swimWave.speedLimit = 0;
    _swimPathStarted = _followsFlightPath = _isGliding = true;
    _glideEnded = false;
    _glideFrames = 0;
    _glideSpeedFactor = 1;
    _isAirborne = true;
    _takeOffX = x;
    const float h = std::max(position().y, _flightTarget.y);
    const float spread = place->_flag ? 0 : 100;
    // The x draw comes first.
    const float targetX = std::round(place->_position.x + spread * (2 * uniformDraw() - 1));
    _flightTarget = engine::Vec2(targetX, h + 100 + 80 * (2 * uniformDraw() - 1));
    // Pulls the end 100 px back toward the zombie's side: from x 1000 to a flagged place at 1500
    // the glide ends at 1400.
    _flightTarget.x += x < _flightTarget.x ? -100 : 100;
    const engine::Vec2 control(x + (x - _flightTarget.x) * 0.5f, std::max(h, _flightTarget.y));
    _flightPath = {engine::Vec2(x, h), control, control, _flightTarget};
}

// Starts gear, sounds and arm pose once per flight or swim: the active flag makes further calls do
// nothing until flyingOrSwimmingAnimationStopped clears it.
void Zombie::flyingOrSwimmingAnimationStarted() {
    if (_flyingOrSwimmingAnimationActive) return;
    _flyingOrSwimmingAnimationActive = true;
    const int id = recordId();
    auto sounds = SoundPlayer::sharedPlayer();
    if (_isSwimming) {
        if (id == kTorpedoId && _wearsArmor && !_loopingSound)
            _loopingSound = sounds->playLoopingGlobalSoundWithFile("zombie_torpedo_loop.aifc", 0.2f);
        setArmsAnimationTargetForType(1);
        updateWalkAnimationForSwimming(false);
        return;
    }
    switch (id) {
    case kUmbrellaId:
        setArmsAnimationTargetForType(1);
        if (!_umbrellaOpen) _umbrellaOpening = true;
        sounds->playGlobalSoundWithFile("umbrella_open_01.aifc", 0.5f, position());
        if (_handItemSprite) {
            _handItemSprite->stopAllActions();
            _handItemSprite->run(engine::act::animate(umbrellaFrames(true)));
        }
        // A closing tween from the last landing may still run under this tag and would fight the
        // new loop over _umbrellaScale.
        stopActionsWithTag(kUmbrellaTag);
        run(engine::act::forever(engine::act::sequence(
                {engine::act::sineInOut(engine::act::tween(0.2f, "_umbrellaScale", 0, 1)),
                 engine::act::sineInOut(engine::act::tween(0.35f, "_umbrellaScale", 1, 0))})))
            ->setTag(kUmbrellaTag);
        break;
    case kWingsId:
        if (_wingSprite3) _wingSprite3->setVisible(false);
        if (_wingSprite2) _wingSprite2->setVisible(true);
        if (_wingSprite1) _wingSprite1->setVisible(true);
        // The body armour flag is down while the wings are out and comes back in
        // flyingOrSwimmingAnimationStopped, unless the zombie was caught.
        _hasBodyArmor = false;
        break;
    case kBalloonId:
        setArmsAnimationTargetForType(1);
        break;
    case kJetpackId:
    case kPizzaJetpackId:
        sounds->playGlobalSoundWithFile("zombie_jetpack_start.ogg", 0.25f);
        if (!_loopingSound) _loopingSound = sounds->playLoopingGlobalSoundWithFile("zombie_jetpack_loop.ogg", 0);
        break;
    case kHatId:
        if (_head) _head->startHatAnimation();
        if (!_flyingSound) _flyingSound = sounds->playLoopingGlobalSoundWithFile("propel_hat_01.aifc", 0.3f);
        break;
    case kFlyerBossId:
        _strokeTimer = 0;
        _strokePaused = false;
        break;
    default:
        break;
    }
}

// Undoes the start for the same record id. With caught set, the umbrella stays open and the wings
// stay out, while the looping sounds end in either case. restoreWalk brings back the walk
// animation, which a swim had replaced.
void Zombie::flyingOrSwimmingAnimationStopped(bool caught, bool restoreWalk) {
    if (!_flyingOrSwimmingAnimationActive) return;
    _flyingOrSwimmingAnimationActive = false;
    if (restoreWalk) updateWalkAnimationForWalking(false);
    auto sounds = SoundPlayer::sharedPlayer();
    const auto release = [](std::shared_ptr<gn::SoundSource>& sound) {
        if (!sound) return;
        // Stopped before the pointer is dropped, since another owner could keep the sound playing.
        // The empty pointer also lets the next start create a new loop.
        sound->stop();
        sound.reset();
    };
    switch (recordId()) {
    case kUmbrellaId:
        if (caught) break;
        sounds->playGlobalSoundWithFile("umbrella_open_01.aifc", 0.5f, position());
        if (_handItemSprite) _handItemSprite->run(engine::act::animate(umbrellaFrames(false)));
        stopActionsWithTag(kUmbrellaTag);
        run(engine::act::sineInOut(engine::act::tween(0.1f, "_umbrellaScale", _umbrellaScale, 0)))
            ->setTag(kUmbrellaTag);
        break;
    case kWingsId:
        if (caught) break;
        if (_wingSprite3) _wingSprite3->setVisible(true);
        if (_wingSprite2) _wingSprite2->setVisible(false);
        if (_wingSprite1) _wingSprite1->setVisible(false);
        _hasBodyArmor = true;
        break;
    case kBalloonId:
        setArmsAnimationTargetForType(1);
        break;
    case kJetpackId:
    case kPizzaJetpackId:
        release(_loopingSound);
        sounds->playGlobalSoundWithFile("zombie_jetpack_stop.ogg", 0.25f);
        break;
    case kHatId:
        if (_head) _head->stopHatAnimation();
        release(_flyingSound);
        break;
    case kTorpedoId:
        // Released without asking for armour, which may have been lost since the loop began; just
        // the closing sound depends on it.
        release(_loopingSound);
        if (_wearsArmor) sounds->playGlobalSoundWithFile("zombie_torpedo_stop.aifc", 0.3f);
        break;
    case kFlyerBossId:
        _strokeTimer = 0;
        break;
    default:
        break;
    }
}

// Marks the glide as over while the zombie may still be in the air. Umbrella, jetpack and hat stop
// at once. The wings turn to 80 and 86 degrees over 0.4 s, but their flight stays active until
// flyingOrSwimmingAnimationStopped swaps the sprites.
void Zombie::clidingAnimationEnded() {
    _glideEnded = true;
    namespace act = engine::act;
    switch (recordId()) {
    case kUmbrellaId:
    case kJetpackId:
    case kHatId:
    case kPizzaJetpackId:
        flyingOrSwimmingAnimationStopped(false, false);
        break;
    case kWingsId:
        for (const auto& [wing, angle] : {std::pair{_wingSprite2, 80.0f}, std::pair{_wingSprite1, 86.0f}}) {
            if (!wing) continue;
            wing->stopAllActions();
            wing->run(act::sineInOut(act::together({act::rotateTo(0.4f, angle), act::scaleTo(0.4f, 1)})));
        }
        break;
    case kBalloonId:
        dropItemsOnHand();
        _handItemGone = false;
        break;
    default:
        break;
    }
}

void Zombie::startJetpack() {
    if (_jetpackOn) return;
    // The count grows by the frame-rate ratio on calls made off the ground with the jetpack off.
    // Once it passes the limit, the jetpack cannot start until resetGroundLiftoffTimer sets the
    // count to zero.
    if (!isGroundUnderLegs()) _airborneFrames += FPSManager::sharedManager()->FPSRatio();
    if (frameCountExceeds(_airborneFrames, kJetpackArmFrames)) return;
    _jetpackTimer = 0;
    _jetpackDuration = static_cast<int>(DravikMathUtil::randomNumberFrom(60, 180));
    _jetpackOn = true;
    // Both sources are in metres, the position after its division. A body at 2 m gets a target of
    // 6.6875 m.
    _jetpackTargetY = (_body ? _body->GetPosition().y : position().y / kPixelsPerMeter) + kJetpackClimb;
}

void Zombie::resetGroundLiftoffTimer() {
    // This exit skips the base class too: a boss flight that began at x 1000 ignores the ground up
    // to and including 1350.
    if (recordId() == kFlyerBossId && _followsFlightPath && position().x <= _flightPath.start.x + kFlyerLandingReach)
        return;
    Humanoid::resetGroundLiftoffTimer();
    if (!_jumpPending) _jetpackOn = false;
    _airborneFrames = 0;
    bool stopped = false;
    // On a level with water, just a swim that has left the water ends here, and the walk animation
    // is restored. On a dry level a flight ends, unless a jump is pending.
    if (_levelHasWater) {
        if (_isSwimming && !_isUnderWater) {
            flyingOrSwimmingAnimationStopped(false, true);
            _isSwimming = false;
            stopped = true;
        }
    } else if (!_jumpPending) {
        flyingOrSwimmingAnimationStopped(false, false);
        stopped = true;
    }
    // The path flags stay set when nothing was stopped, so a flight that goes on keeps following
    // its path.
    if (stopped) _followsFlightPath = _isGliding = false;
}

void Zombie::wingFlapped() {
    // flyingOrSwimmingAnimationStarted shows this sprite and an ordinary landing hides it again,
    // so a zombie on its feet makes no flapping sound.
    if (!_wingSprite2 || !_wingSprite2->isVisible()) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(_wingFlapSide ? "wing_flap_03.aifc" : "wing_flap_04.aifc",
                                                         0.2f + uniformDraw() * 0.3f, position());
    _wingFlapSide = !_wingFlapSide;
}

void Zombie::breakPossibleWings() {
    if (!_hasWings) return;
    loseWings();
    _wingsLost = true;
}
