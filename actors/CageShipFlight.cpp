// The ship's per-frame flight (following the player over the areas it avoids, scripted flights) and its areas.
#include "actors/CageShip.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageHook.h"
#include "actors/Player.h"
#include "actors/RayCastCallbackForGroundOnly.h"
#include "weapons/CatchDataNode.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using engine::Vec2;
using AreaList = std::vector<std::shared_ptr<AreaForShipToAvoid>>;

constexpr float kLeftInset = 150, kRightInset = 100, kLowestHover = 200;
constexpr float kGroundClearance = 220;    // px over the level's own ground under the ship
constexpr float kGroundRayLength = 2000;   // px below the ship
constexpr float kGroundRayAbove = 1000;    // px above it
constexpr float kTiltPerSpeed = 0.02f;     // rad per m/s of horizontal flight
constexpr float kMaxTilt = 0.15f;          // rad
constexpr float kTiltRate = 4.0f;          // 1/s
constexpr float kAreaClearance = 220;      // px above a fly-over area's line
constexpr float kLookAhead = 250;          // px
constexpr float kFollowRate = 1.6f;        // 1/s: share of the distance closed per second
constexpr float kScriptedDelay = 1.0f;     // s
constexpr float kScriptedDuration = 2.5f;  // s
constexpr float kEdgeRamp = 200;           // px beyond the level's bounds
// Only the lookup by side stops here (px); the gap-filling scan looks at any distance.
constexpr float kFarthest = 100000;
constexpr float kReelInSpeed = 4.0f;       // m/s
constexpr float kReelOutSpeed = 8.0f;      // m/s
constexpr float kRopeSlack = 0.1f;         // m of rope beyond where the hook hangs

// The area whose start x is nearest to x on one side, closer than the limit (first on a tie); null when none.
AreaForShipToAvoid* nearestStart(const AreaList& areas, float x, bool toRight,
                                 float limit = std::numeric_limits<float>::infinity()) {
    AreaForShipToAvoid* best = nullptr;
    float bestDistance = limit;
    for (const auto& area : areas) {
        const float d = toRight ? area->_startPoint.x - x : x - area->_startPoint.x;
        if (d >= 0 && d < bestDistance) {
            best = area.get();
            bestDistance = d;
        }
    }
    return best;
}

std::shared_ptr<AreaForShipToAvoid> sharedOf(const AreaList& areas, const AreaForShipToAvoid* area) {
    for (const auto& a : areas)
        if (a.get() == area) return a;
    return {};
}
} // namespace

// --- areas ----------------------------------------------------------------------------------------------------------

std::shared_ptr<AreaForShipToAvoid> CageShip::addAreaForShipToAvoid(const Vec2& a, const Vec2& b) {
    auto area = b.x < a.x ? AreaForShipToAvoid::create(b, a) : AreaForShipToAvoid::create(a, b);
    if (!area) return {};
    _flyOverAreas.push_back(area);
    if (_drawDebugAreas) {
        if (auto front = FrontGraphicsHolder::sharedHolder())
            front->addDebugLineFromPosition(area->_startPoint, area->_endPoint);
    }
    return area;
}

void CageShip::addAreaToAvoid(const std::shared_ptr<AreaForShipToAvoid>& area, bool noHover) {
    if (area) (noHover ? _noHoverAreas : _flyOverAreas).push_back(area);
}

std::shared_ptr<AreaForShipToAvoid> CageShip::avoidAreaAtPositionX(float x) const {
    for (const auto& area : _flyOverAreas)
        if (area->isPositionXBetweenPoints(x, 0)) return area;
    return {};
}

std::shared_ptr<AreaForShipToAvoid> CageShip::nextAvoidAreaAtPositionX(bool toRight, float x) const {
    return sharedOf(_flyOverAreas, nearestStart(_flyOverAreas, x, toRight, kFarthest));
}

void CageShip::addShipAvoidAreasToEmptySpaces(bool drawDebug) {
    _drawDebugAreas = drawDebug;
    const Vec2 leftEdge(_leftBound.x - kEdgeRamp, _leftBound.y), rightEdge(_rightBound.x + kEdgeRamp, _rightBound.y);
    float d = 0;
    if (AreaForShipToAvoid* first = nearestStart(_flyOverAreas, leftEdge.x, true)) {
        const Vec2 start = first->_startPoint;
        d = first->_endPoint.x + 2;
        addAreaForShipToAvoid(leftEdge, start);
    }
    if (AreaForShipToAvoid* last = nearestStart(_flyOverAreas, rightEdge.x, false))
        addAreaForShipToAvoid(last->_endPoint, rightEdge);
    while (d < _rightBound.x) {
        if (auto here = avoidAreaAtPositionX(d)) {
            d = here->_endPoint.x + 2;
            continue;
        }
        AreaForShipToAvoid* next = nearestStart(_flyOverAreas, d, true);
        AreaForShipToAvoid* previous = nearestStart(_flyOverAreas, d, false);
        if (!next || !previous) break;
        const Vec2 from = previous->_endPoint, to = next->_startPoint;
        d = previous->_startPoint.x + 2;
        addAreaForShipToAvoid(to, from);
    }
}

// --- flight ---------------------------------------------------------------------------------------------------------

void CageShip::updateMoveTarget(const Vec2& wanted) {
    const float left = _leftBound.x + kLeftInset, right = std::max(left, _rightBound.x - kRightInset);
    float x = std::clamp(wanted.x, left, right);
    for (const auto& area : _noHoverAreas) {
        if (!area->isPositionXBetweenPoints(x)) continue;
        // Out by the nearer end, unless that end leaves the level.
        const bool toLeft = x - area->_startPoint.x < area->_endPoint.x - x;
        const float out = toLeft ? area->_startPoint.x - 1 : area->_endPoint.x;
        x = (out < left || out > right) ? (toLeft ? area->_endPoint.x : area->_startPoint.x - 1) : out;
    }
    _moveTarget = Vec2(std::clamp(x, left, right), std::max(wanted.y, kLowestHover));
}

float CageShip::flightHeightAt(float x) const {
    float lowest = -std::numeric_limits<float>::infinity();
    for (const auto& area : _flyOverAreas)
        if (area->isPositionXBetweenPoints(x, kLookAhead))
            lowest = std::max(lowest, area->heightFromPositionX(x, kLookAhead) + kAreaClearance);
    return lowest;
}

void CageShip::moveToPosition(const Vec2& target, const Vec2& control) {
    _isFlyingScripted = true;
    _flightStart = position();
    _flightControl = control;
    _flightTarget = target;
    _flightAngle = 0;
    _flightProgress = 0;
    _scriptedDelay = 0;
}

void CageShip::moveToPosition(const Vec2& target) {
    const Vec2 at = position();
    moveToPosition(target, Vec2((at.x + target.x) / 2, (at.y + target.y) / 2));
}

void CageShip::flyScripted(float dt) {
    _scriptedDelay += dt;
    if (_scriptedDelay < kScriptedDelay) return;
    _flightProgress = std::min(1.0f, _flightProgress + dt / kScriptedDuration);
    const float t = _flightProgress, u = 1 - t;
    const Vec2 at = _flightStart * (u * u) + _flightControl * (2 * u * t) + _flightTarget * (t * t);
    if (_body) _body->SetTransform(Box2dHelper::toMeters(at), _flightAngle);
    _moveTarget = at;
    if (_flightProgress >= 1) _isFlyingScripted = false;
}

std::shared_ptr<Actor> CageShip::firstOfCurrentCatch() const {
    if (!_currentCatch) return {};
    for (const auto& caught : _currentCatch->_actors) {
        if (auto actor = caught.lock()) return actor;
    }
    return {};
}

bool CageShip::steeringTarget(Vec2& target) const {
    const Vec2 above(0, _shipHeight);
    // Over the first of the current catch still there, once the ship is back in play for it.
    if (_isInForeground && !_depthMoveRunning) {
        if (auto actor = firstOfCurrentCatch()) {
            target = actor->position() + above;
            return true;
        }
    }
    if (!canFollowPlayer()) return false;
    auto player = _player.lock();
    if (!player) return false;
    target = player->position() + above;
    return true;
}

namespace {
// The level's border box (its only edges) is no ground: a ray started above its top edge would find that edge and
// hold the ship over the level's ceiling for good.
class ShipGroundRay : public RayCastCallbackForGroundOnly {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (fixture->GetType() == b2Shape::e_edge) return -1;
        return RayCastCallbackForGroundOnly::ReportFixture(fixture, point, normal, fraction);
    }
};
} // namespace

bool CageShip::groundHeightAt(float x, float& groundY) const {
    if (!_world || !_body) return false;
    // From well above the ship, so that ground the ship has sunk into is found by its top.
    const float y = Box2dHelper::toPixels(_body->GetPosition()).y;
    ShipGroundRay ray;
    Box2dHelper::rayCast(_world, &ray, Box2dHelper::toMeters(Vec2(x, y + kGroundRayAbove)),
                         Box2dHelper::toMeters(Vec2(x, y - kGroundRayLength)));
    if (!ray._fixture) return false;
    groundY = Box2dHelper::toPixels(ray._point).y;
    return true;
}

void CageShip::followPlayer(float dt) {
    // Until the player has left the ship it hovers where it is: chasing a player who still stands in it would lift
    // him with it, and he could never jump out.
    if (_playerAboard && !_currentCatch) {
        if (_body) _body->SetLinearVelocity(b2Vec2_zero);
        tiltWithSpeed(dt);
        return;
    }
    Vec2 wanted;
    if (steeringTarget(wanted)) updateMoveTarget(wanted);
    const Vec2 at = _body ? Box2dHelper::toPixels(_body->GetPosition()) : position();
    float y = std::max(_moveTarget.y, flightHeightAt(at.x));
    float ground = 0;
    if (groundHeightAt(at.x, ground)) y = std::max(y, ground + kGroundClearance);
    const float rate = dt > 0 ? kFollowRate : 0;
    const Vec2 velocity((_moveTarget.x - at.x) * rate, (y - at.y) * rate);
    if (_body) _body->SetLinearVelocity(Box2dHelper::toMeters(velocity));
    tiltWithSpeed(dt);
}

void CageShip::tiltWithSpeed(float dt) {
    if (!_body) return;
    const float lean = std::clamp(-_body->GetLinearVelocity().x * kTiltPerSpeed, -kMaxTilt, kMaxTilt);
    _body->SetAngularVelocity(dt > 0 ? (lean - _body->GetAngle()) * kTiltRate : 0);
}

void CageShip::reelRope(float dt) {
    if (!_ropeJoint) return;
    const float length = _ropeJoint->GetMaxLength();
    // An idle hook hangs just below the ship instead of trailing on its full slack; between a catch's join and the
    // winch starting (no state set) the rope holds its length.
    if (_isReelingIn || _hookIsIdle) {
        // Pull from where the hook hangs, not from the slack's end.
        const float hanging = std::min(length, _ropeJoint->GetCurrentLength());
        const float shorter = std::max(_ropeStartLength, hanging - kReelInSpeed * dt);
        _ropeJoint->SetMaxLength(shorter);
        if (shorter <= _ropeStartLength && _isReelingIn) _hookLiftDone = true;
    } else if (_isReelingOut) {
        // The rope pays out while the hook hangs on it and is still above its catch; a hook that rests on something
        // keeps no slack, so that it does not lie off to the side where the hook point cannot reach the catch.
        const float hanging = _ropeJoint->GetCurrentLength();
        if (hanging < length - kRopeSlack) {
            _ropeJoint->SetMaxLength(std::max(_ropeStartLength, hanging + kRopeSlack));
        } else if (hookAboveCatch()) {
            _ropeJoint->SetMaxLength(std::min(_ropeMaxLength, length + kReelOutSpeed * dt));
        }
    }
}

// The hook goes down to the height of the catch it is lowered for, where the hook point can reach it.
bool CageShip::hookAboveCatch() const {
    if (!_hook || !_hook->_body) return false;
    const auto actor = firstOfCurrentCatch();
    return !actor || Box2dHelper::toPixels(_hook->_body->GetPosition()).y > actor->position().y;
}

void CageShip::update(float dt) {
    if (!_body) return;
    if (_isFlyingScripted) {
        _body->SetLinearVelocity(b2Vec2_zero);
        _body->SetAngularVelocity(0);
        flyScripted(dt);
    } else {
        followPlayer(dt);
    }
    // Lower the hook for a waiting catch once the ship is back in play and the last lift is over.
    if (_currentCatch && !_liftPending && !_isReelingOut && !_isWaitingToLeave && _isInForeground &&
        !_depthMoveRunning && !hasTimer("delayed_reel_in_hook"))
        startReelingOutHook();
    reelRope(dt);
    const Vec2 at = Box2dHelper::toPixels(_body->GetPosition());
    setPosition(Vec2(at.x, at.y + _positionOffsetYFromDepth));
    setRotation(-_body->GetAngle() * 180 / b2_pi);
    if (_baseSprite) _baseSprite->setPosition(position());
}
