/*
 * Answers whether a zombie sees its nearest enemy, and lets its hearing depend on that answer. A
 * distance test comes first, then a ray from its eyes to the enemy's, and the result is kept with
 * the frame number so that further calls in the same frame reuse it. The rest clears the awareness
 * marks and places two debug symbols.
 */
#include "actors/Zombie.h"

#include "actors/RayCastCallbackForZombieVision.h"
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"

namespace {

// Sight reaches this far (px); a player at exactly this distance is not seen.
constexpr float kSightRangePx = 600;
// The eyes are this far above the zombie's position (px).
constexpr float kEyeHeightPx = 42;

// A sight line lasts a moment: one is drawn for every check.
void drawSightLine(const engine::Vec2& from, const engine::Vec2& to) {
    if (!DebugVariables::sharedVariables()->debugDrawRayCasts) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addDebugLineFromPosition(from, to, true);
}

} // namespace

bool Zombie::checkVisibilityForNearestEnemy() {
    const auto enemy = getNearestEnemyActor();
    if (!enemy) return false;
    const int frame = GameState::sharedState()->frameNumber;
    // The enemy test stands before this one, so a zombie without an enemy gets false even when
    // this frame's stored answer is true.
    if (frame == _visibilityCheckFrame) return _enemyVisibleCached;
    _visibilityCheckFrame = frame;
    if (_isRisingFromGround || position().distance(_enemyPosition) >= kSightRangePx) {
        _enemyVisibleCached = false;
    } else {
        _enemyVisibleCached =
            sendRayCastToPosition(engine::Vec2(_enemyPosition.x, _enemyPosition.y + enemy->_eyeHeight));
    }
    return _enemyVisibleCached;
}

bool Zombie::sendRayCastToPosition(const engine::Vec2& target) {
    const engine::Vec2 origin(position().x, position().y + kEyeHeightPx);
    // Measured from eye to eye, so an enemy whose position is just within range can still be
    // refused here.
    if (origin.distance(target) > kSightRangePx) return false;
    RayCastCallbackForZombieVision callback;
    // A ray without length meets nothing: the line is free.
    Box2dHelper::rayCast(_world, &callback, Box2dHelper::toMeters(origin), Box2dHelper::toMeters(target));
    if (!callback.blocked()) {
        drawSightLine(origin, target);
        return true;
    }
    drawSightLine(origin, Box2dHelper::toPixels(callback._point));
    return false;
}

// A noise counts only with the enemy in sight; a panicking zombie returns before a ray is cast.
void Zombie::noiseHeardFromPosition(const engine::Vec2&) {
    if (_fearState == kFearPanicking) return;
    if (checkVisibilityForNearestEnemy()) _heardNoise = true;
}

void Zombie::removePossibleAwareMark() {
    for (auto* mark : {&_awareMarkSprite1, &_awareMarkSprite2, &_awareMarkSprite3}) {
        if (!*mark) continue;
        (*mark)->setVisible(false);
        (*mark)->removeFromParent();
        // An emptied pointer makes a second call skip this mark.
        mark->reset();
    }
}

void Zombie::updateDebugVariables() {
    if (_debugTemplate != _actorTemplate) return;
    const auto tuning = DebugVariables::sharedVariables();
    if (_debugSymbol1) _debugSymbol1->setPosition(tuning->debugPositionX1, tuning->debugPositionY1);
    if (_debugSymbol2) _debugSymbol2->setPosition(tuning->debugPositionX2, tuning->debugPositionY2);
}
