/*
 * Picks what a zombie does next and where it goes: a bait, a hiding place, a patrol leg, an idle
 * spell or a short walk. decideWhatToDoNext makes the choice and leaves it in _movingTarget and
 * _movingTargetType, or in the idle fields. Hiding goes through
 * findGoodHidingPlaceAndSetItAsMovingTarget, which tries escape places and spawn holes and stores
 * the result with setHidingTarget. The other methods keep the bait, the nearest trap, the fear
 * state and the evade delay up to date, or take an escaping zombie out of the level.
 */
#include "actors/Zombie.h"

#include "actors/Bait.h"
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "levels/LevelHazard.h"
#include "levels/SpawnPoint.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "weapons/Surfboard.h"
#include "weapons/Trap.h"
#include "weapons/ZombieBalloon.h"

#include <cmath>
#include <limits>

namespace act = engine::act;

namespace {

// Chances of one decision.
constexpr float kHideByChanceOdds = 0.2f;
// Applies to a decision that did not turn into hiding. After the grace time, with no bait, no urge
// to run and hiding switched on, 0.2 of decisions hide, 0.8 x 0.3 = 0.24 idle and the remaining
// 0.56 wander.
constexpr float kIdleOdds = 0.3f;
// Frames of an idle spell: 60 plus up to 150.
constexpr float kIdleBaseFrames = 60;
constexpr float kIdleExtraFrames = 150;
// The wander target: up to 200 px either way, at least 40 px off, and 150 px short of the player.
constexpr float kWanderRangePx = 200;
constexpr float kWanderMinStepPx = 40;
constexpr float kPlayerKeepOffPx = 150;
constexpr float kDevelopmentWanderPx = 100;
// A bait target stops this far short of the bait, on the zombie's side.
constexpr float kBaitStopPx = 10;
constexpr float kPatrolLegPx = 150;
constexpr float kEscapeSearchRadiusPx = 10000;
constexpr float kWideEscapeSearchRadiusPx = 50000;
// A spawn hole to hide in lies at least this far away in x.
constexpr float kHidingHoleMinDistancePx = 400;
constexpr float kTrapSearchRadiusPx = 1000;
constexpr float kScareHearingDistancePx = 300;
// No evade jumps: a delay no zombie lives to see.
constexpr float kNoEvadeJumps = 10000;

bool isRightOf(float x, float reference) { return x > reference; }
bool isLeftOf(float x, float reference) { return x < reference; }

} // namespace

// --- what next ----------------------------------------------------------------------------------------------------

void Zombie::decideWhatToDoNext() {
    // A run to a hole or an escape place is not reconsidered here; it goes on with the target it
    // has.
    if (_movingTargetType == MovingTargetSpawnPoint || _movingTargetType == MovingTargetEscapePlace) return;
    if (_movingTargetType == MovingTargetPatrolPoint) {
        findGoodHidingPlaceAndSetItAsMovingTarget(false);
        return;
    }
    _playsSpecialIdle = false;
    _idling = false;
    const auto tuning = DebugVariables::sharedVariables();
    const engine::Vec2 here = position();
    if (tuning->zombiesWanderRandomly) {
        _movingTarget = engine::Vec2(here.x + (2 * uniformDraw() - 1) * kDevelopmentWanderPx, here.y);
        return;
    }
    // The stop lies between zombie and bait: with the zombie at x 300 and the bait at 500 the
    // target is 490, and from the other side it is 510. A zombie that is panicking or set to run
    // away ignores the bait.
    if (_baitOnGround && !_runAwayWhenPossible && _fearState != kFearPanicking) {
        const engine::Vec2 bait = _baitOnGround->position();
        const float side = bait.x < here.x ? kBaitStopPx : -kBaitStopPx;
        _movingTarget = engine::Vec2(bait.x + side, bait.y);
        _movingTargetType = MovingTargetBait;
        changeDefaultFace(FaceTypes(6));
        return;
    }
    const float r1 = uniformDraw();
    const float r2 = uniformDraw();
    const bool hides = _runAwayWhenPossible || (r1 < kHideByChanceOdds && _secondsAlive >= _hideGraceSeconds);
    if (hides && tuning->zombiesSeekHidingPlaces) {
        // The forced retry drops the holes-first order. If neither call finds a place, the zombie
        // keeps the moving target it had, and this decision ends without an idle spell or a walk.
        if (!findGoodHidingPlaceAndSetItAsMovingTarget(false)) findGoodHidingPlaceAndSetItAsMovingTarget(true);
        return;
    }
    if (r2 < kIdleOdds) {
        _idling = true;
        if (_zombieInfo && _zombieInfo->hasIdleAnimations) {
            _playsSpecialIdle = true;
            const float kind = uniformDraw();
            _specialIdleType = kind < 0.25f ? 1 : kind < 0.5f ? 2 : kind < 0.75f ? 3 : 4;
        }
        _idleFrames = std::round(kIdleBaseFrames + kIdleExtraFrames * uniformDraw());
        return;
    }
    float x = here.x + (2 * uniformDraw() - 1) * kWanderRangePx;
    // From x 500 a draw of 0.55 gives 520, which is under the minimum step, so a second draw makes
    // it 540 or 460.
    if (std::fabs(x - here.x) < kWanderMinStepPx) {
        x = uniformDraw() < 0.5f ? here.x + kWanderMinStepPx : here.x - kWanderMinStepPx;
    }
    // The distance to the player is applied last and wins over the step above: with the zombie at
    // 500 and the player at 600, a target of 540 becomes 450, so the zombie backs off. A player at
    // the same x counts as being on the left.
    if (isRightOf(_enemyPosition.x, here.x)) {
        x = std::min(x, _enemyPosition.x - kPlayerKeepOffPx);
    } else {
        x = std::max(x, _enemyPosition.x + kPlayerKeepOffPx);
    }
    _movingTarget = engine::Vec2(x, here.y);
    _movingTargetType = MovingTargetWander;
}

// --- hiding -------------------------------------------------------------------------------------------------------

// A patrol leg is kept as the hiding target too: a panicking patroller's side test and the throw unblock then measure
// from its leg, not from a place it never meant to go.
void Zombie::setHidingTarget(const engine::Vec2& target, int type) {
    _movingTarget = _hidingTarget = target;
    _hidingMode = true;
    _movingTargetType = type;
    _panicRunning = _panicReactionChosen = false;
}

// Returns whether a target was set. A patroller gets its next leg and does not look for a hiding
// place. For the others, force matters just to those with the never-hides-by-chance feature, who
// otherwise try the holes before the escape places.
bool Zombie::findGoodHidingPlaceAndSetItAsMovingTarget(bool force) {
    releaseSpawnPoint();
    const auto second = _zombieInfo ? _zombieInfo->secondSpecialFeature : ZombieSecondSpecialFeatureNone;
    if (second == ZombieSecondSpecialFeaturePatrols) {
        // Legs are measured from the spawn position, not from where the zombie stands, so the
        // patrol cannot drift: from a spawn at 1000 the targets alternate between 850 and 1150.
        const float leg = _patrolToLeft ? -kPatrolLegPx : kPatrolLegPx;
        _patrolToLeft = !_patrolToLeft;
        setHidingTarget(engine::Vec2(_spawnPosition.x + leg, _spawnPosition.y), MovingTargetPatrolPoint);
        return true;
    }
    const bool holesFirst =
        second == ZombieSecondSpecialFeatureNeverHidesByChance && !force && !_hidingSpawnPoints.empty();
    if (holesFirst) return hideInSpawnPoint() || runForEscapePlace();
    return runForEscapePlace() || hideInSpawnPoint();
}

// Takes the nearest place on the wanted side by shrinking radius to each match. With the zombie at
// 500, the player at 700 and places at 400 and 900, it picks 400, or 900 when _hidesTowardPlayer
// is set. A place at the zombie's own x counts as away from the player.
bool Zombie::runForEscapePlace() {
    const bool wide = _widerHidingSearch || DebugVariables::sharedVariables()->hidingPlaceOption;
    float radius = wide ? kWideEscapeSearchRadiusPx : kEscapeSearchRadiusPx;
    const engine::Vec2 here = position();
    const bool playerRight = isRightOf(_enemyPosition.x, here.x);
    const bool playerLeft = isLeftOf(_enemyPosition.x, here.x);
    std::shared_ptr<ZombieEscapePlaceInfo> choice;
    for (const auto& place : _escapePlaces) {
        if (!place) continue;
        const float d = here.distance(place->_position);
        const bool placeRight = isRightOf(place->_position.x, here.x);
        const bool placeLeft = isLeftOf(place->_position.x, here.x);
        const bool playersSide = (placeRight && playerRight) || (placeLeft && playerLeft);
        if (d < radius && playersSide == _hidesTowardPlayer) {
            choice = place;
            radius = d;
        }
    }
    // Towards the player, the last place is the fallback.
    if (!choice && _hidesTowardPlayer && !_escapePlaces.empty()) choice = _escapePlaces.back();
    if (!choice) return false;
    setHidingTarget(choice->_position, MovingTargetEscapePlace);
    return true;
}

// Takes the first usable hole in list order, not the nearest. Distance counts in x alone, so a
// hole right above or below is skipped.
bool Zombie::hideInSpawnPoint() {
    const float x = position().x;
    for (const auto& hole : _hidingSpawnPoints) {
        // An enabled hole still holds the zombie it will release: sinking in would take that zombie's place.
        if (!hole || hole->_isOccupied || hole->_isClosed || hole->_isEnabled) continue;
        if (std::fabs(hole->_position.x - x) < kHidingHoleMinDistancePx) continue;
        // Marked at once, before the zombie arrives, so that another zombie's search passes over
        // this hole.
        hole->_isOccupied = true;
        _spawnPoint = hole;
        setHidingTarget(hole->_position, MovingTargetSpawnPoint);
        return true;
    }
    return false;
}

// --- bait, panic and leaving ----------------------------------------------------------------------------------------

void Zombie::updateBaitOnGound(const std::shared_ptr<Bait>& bait) {
    _baitOnGround = bait;
    if (_animalMount) _animalMount->updateBaitOnGround(bait);
}

void Zombie::updateBaitOnGoundToNil() {
    _baitOnGround.reset();
    if (_animalMount) _animalMount->baitRemoved();
}

void Zombie::makeZombiePanicAndRunAway() {
    const auto tuning = DebugVariables::sharedVariables();
    // While the zombie stays in panic a second scare is dropped here; otherwise the score would
    // rise again and another set of endless actions would pile up on the first.
    if (_fearState == kFearPanicking || tuning->debugZombiesIgnorePlayer) return;
    auto data = GameData::sharedData();
    if (data->shouldAddChallengeIconForScareZombies()) addPossibleChallengeAnimationToHud();
    data->increaseChallengeScoreBy(1, ChallengeTypeScareZombies, ChallengeSubTypes(0));

    _fearState = kFearPanicking;
    playPanicSound();
    if (_animalMount) _animalMount->zombiePaniced();
    _eatingBait = false;
    setArmsAnimationTargetForType(1);
    if (_awareMarkSprite2) {
        if (!tuning->zombieTickSwitch) _awareMarkSprite2->setVisible(true);
        _awareMarkSprite2->run(act::forever(
            act::sequence({act::sineInOut(act::scaleTo(0.1f, 1.1f)), act::sineInOut(act::scaleTo(0.15f, 0.9f))})));
    }
    run(act::forever(act::sequence({act::sineInOut(act::tween(0.1f, "_noticeMarkOffset", 0, 5)),
                                    act::sineInOut(act::tween(0.15f, "_noticeMarkOffset", 5, 0))})));
    if (!_widerHidingSearch) {
        makeFace(FaceTypes(5));
        changeDefaultFace(FaceTypes(5));
    }
    if (_awareMarkSprite3) _awareMarkSprite3->setVisible(false);
    makeNoiseWithHearingDistance(kScareHearingDistancePx);
    GNUtils::dispatchCustomEvent(GNUtils::sprintf("GOT_SCARED%d", _serialNumber), this);
}

void Zombie::touchedEscapeArea() {
    if (_isDead || _isHarpooned || _isFrozen || _isSleeping || _isRisingFromGround || _cannotEscape || _escaping) {
        return;
    }
    // Set before anything else, so that a repeated touch stops at the check above and the bait,
    // board and balloon hear of the escape once.
    _escaping = true;
    if (_stolenBait) {
        _stolenBait->zombieRanAwayWithBait();
        _stolenBait.reset();
    }
    if (_surfboard) {
        _surfboard->zombieEscapedLevel();
        _surfboard.reset();
    }
    if (_balloon) {
        _balloon->zombieEscapedLevel();
        _balloon.reset();
    }
    removeActorInstantly();
}

// When no usable trap is within reach, _closestTrapPosition keeps its old value, so it means
// something only while _closestTrapFound is true. A trap at exactly 1000 px is out, and of two at
// equal distance the earlier in the list stays.
void Zombie::updateClosestTrap() {
    _closestTrapFound = false;
    float best = kTrapSearchRadiusPx;
    const engine::Vec2 here = position();
    for (const auto& trap : _trapsInLevel) {
        if (!trap || trap->_holding || trap->_struckByZombie) continue;
        const float d = here.distance(trap->position());
        if (d >= best) continue;
        best = d;
        _closestTrapPosition = trap->position();
        _closestTrapFound = true;
    }
}

void Zombie::updateMovingDirectionToRight(bool right) {
    // A real turn restarts both stall checks from the current x. The comparison has to run before
    // the base class call, which is given the new direction.
    if (right != _facingRight) _stallCheckX = _panicStallCheckX = position().x;
    if (_animalMount) _animalMount->riderUpdatedMovingDirection(right);
    Humanoid::updateMovingDirectionToRight(right);
}

// --- evade jumps ----------------------------------------------------------------------------------------------------

namespace {

struct EvadeDelay {
    int low;
    int high;
};

EvadeDelay evadeDelayForZombieId(int id) {
    switch (id) {
    case 102:
        return {450, 900};
    case 103:
    case 106:
    case 107:
    case 108:
    case 110:
    case 112:
    case 115:
        return {180, 600};
    case 104:
        return {60, 300};
    case 109:
    case 111:
    case 114:
    case 124:
        return {120, 300};
    case 113:
        return {90, 270};
    case 116:
    case 117:
    case 119:
    case 120:
    case 135:
        return {20000, 20000};
    case 118:
        return {180, 420};
    case 121:
        return {0, 0};
    case 122:
        return {240, 480};
    case 123:
        return {360, 540};
    default:
        return {600, 1200};
    }
}

} // namespace

void Zombie::resetZombieEvadeJumpDelay() {
    const int difficulty = _zombieInfo ? _zombieInfo->difficultyLevel : 0;
    // No info counts as difficulty 0. This exit leaves _halveNextEvadeDelay set, so a pending
    // halving waits for a reset that gets past it.
    if (difficulty <= 2) {
        _evadeJumpDelay = kNoEvadeJumps;
        return;
    }
    const int id = _zombieInfo ? _zombieInfo->zombieId : 0;
    const EvadeDelay range = evadeDelayForZombieId(id);
    _evadeJumpDelay = DravikMathUtil::randomNumberFrom(range.low, range.high);
    if (!_halveNextEvadeDelay) return;
    _halveNextEvadeDelay = false;
    // Half of a drawn 600 is 300. Id 122 gets a fresh draw from 60 to 300 instead of half its
    // usual 240 to 480.
    _evadeJumpDelay = id == 122 ? DravikMathUtil::randomNumberFrom(60, 300) : std::round(_evadeJumpDelay / 2);
}
