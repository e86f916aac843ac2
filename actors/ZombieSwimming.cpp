// Swimming paths: a chain of segments planned ahead by probing the water with rays, so that the swimmer keeps
// below the surface band, goes round the level's bodies, climbs out onto a near roof area or leaves past the border.
#include "actors/RayCastCallbackForZombieVision.h"
#include "actors/Zombie.h"

#include "app/DataNode.h"
#include "app/DravikMathUtil.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"

#include <cmath>

namespace {

// Every plan ends: the level is finite, but a cap keeps a degenerate one (no free probe, no surface) bounded.
constexpr std::size_t kMaxSwimSegments = 64;
// A landing area nearer than this is made for (px); the border is left past when nearer than that.
constexpr float kLandingReach = 200;
constexpr float kBorderReach = 250;
constexpr float kBeyondBorder = 200;
constexpr int kFanRays = 20;
constexpr int kTailTemplate = 51;

void castRay(b2World* world, RayCastCallbackForZombieVision& callback, const engine::Vec2& from, engine::Vec2 to) {
    if (!world) return;
    if (from == to) to.x += 1;
    Box2dHelper::rayCast(world, &callback, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
}

// True when the ray meets none of the bodies a swimmer goes round.
bool rayFree(b2World* world, const engine::Vec2& from, const engine::Vec2& to) {
    RayCastCallbackForZombieVision callback;
    castRay(world, callback, from, to);
    return !callback.blocked();
}

std::shared_ptr<DataNode> swimPoint(const engine::Vec2& point, bool flag) {
    auto node = DataNode::dataWithPoint(point);
    node->flag = flag;
    return node;
}

// Pulled 10 px back toward the start.
engine::Vec2 pulledBack(const engine::Vec2& from, const engine::Vec2& point) {
    const engine::Vec2 gap = point - from;
    const float e = std::hypot(gap.x, gap.y);
    return e < 10 ? from : from + gap * ((e - 10) / e);
}

} // namespace

std::shared_ptr<DataNode> Zombie::checkSwimPath(const engine::Vec2& from, const engine::Vec2& to,
                                                RayCastCallbackForZombieVision& callback, bool surface) {
    engine::Vec2 point = to;
    bool free = true;
    if (callback.blocked()) {
        point = Box2dHelper::toPixels(callback._point);
        free = false;
    } else {
        const float limit = swimLimit(surface);
        if (point.y > limit) {
            point.y = limit;
            free = false;
        }
    }
    return swimPoint(pulledBack(from, point), free);
}

float Zombie::swimLimit(bool surface) const { return surface ? _waterLevel + 10 : _waterLevel - _swimDepth; }

bool Zombie::swimProbeFree(const engine::Vec2& from, const engine::Vec2& to, bool surface,
                           std::shared_ptr<DataNode>* result) {
    if (result) {
        RayCastCallbackForZombieVision callback;
        castRay(_world, callback, from, to);
        *result = checkSwimPath(from, to, callback, surface);
        return (*result)->flag;
    }
    // An end above the limit is not free whatever the ray would meet.
    return to.y <= swimLimit(surface) && rayFree(_world, from, to);
}

std::shared_ptr<ActionAreaRoofArea> Zombie::checkClosesLandingAreaForSwimming(bool toRight) {
    float best = 2500;
    std::shared_ptr<ActionAreaRoofArea> choice;
    const float x = position().x;
    for (const auto& area : _roofAreas) {
        if (!area) continue;
        const float ax = area->areaPosition().x;
        // Signed on purpose: an area behind the swimmer wins.
        const float difference = toRight ? ax - x : x - ax;
        if (toRight ? ax < _roofEdgeX : ax > _roofEdgeX) continue;
        if (difference < best) {
            best = difference;
            choice = area;
        }
    }
    return choice;
}

std::shared_ptr<DataNode> Zombie::calculateRandomSwimTarget(const engine::Vec2& from, bool toRight, float distance) {
    const float h = _bodyHeight + 10;
    const float foot = std::fabs(_footCenterY);
    const float v = _actorTemplate == kTailTemplate ? foot - 20 : foot + 10;

    std::shared_ptr<DataNode> target;
    if (const auto area = checkClosesLandingAreaForSwimming(toRight)) {
        const engine::Vec2 at = area->areaPosition();
        const engine::Vec2 gap = at - from;
        if (std::hypot(gap.x, gap.y) < kLandingReach &&
            swimProbeFree(engine::Vec2(from.x, from.y - 10), engine::Vec2(at.x, at.y + v), false, nullptr))
            return swimPoint(at, false);
    }
    if (_levelInfo) {
        const float bx = toRight ? _levelInfo->rightBorder : _levelInfo->leftBorder;
        if (std::fabs(from.x - bx) < kBorderReach && swimProbeFree(from, engine::Vec2(bx, from.y), false, nullptr))
            return swimPoint(engine::Vec2(bx + (toRight ? kBeyondBorder : -kBeyondBorder), from.y), false);
    }

    // The fan: a way is good when its top, middle and bottom rays are all free. An end above its limit is not free
    // whatever its ray meets, so those are checked before any ray is cast; a free middle ray's point is its end.
    const float dx = toRight ? distance : -distance;
    const float surfaceLimit = swimLimit(true), depthLimit = swimLimit(false);
    const engine::Vec2 topFrom(from.x, from.y + 0.6f * h), bottomFrom(from.x, from.y - 0.6f * v);
    std::vector<engine::Vec2> good;
    good.reserve(kFanRays);
    for (int i = 0; i < kFanRays; ++i) {
        const float rise = 250 - 25 * static_cast<float>(i);
        const engine::Vec2 top(from.x + dx, from.y + h + rise), middle(from.x + dx, from.y + rise),
            bottom(from.x + dx, from.y + rise - v);
        if (top.y > surfaceLimit || middle.y > depthLimit || bottom.y > depthLimit) continue;
        if (rayFree(_world, topFrom, top) && rayFree(_world, from, middle) && rayFree(_world, bottomFrom, bottom))
            good.push_back(pulledBack(from, middle));
    }
    if (good.empty()) {
        const float ceiling = _waterLevel - (_swimDepth - 1);
        target = from.y + 100 > ceiling ? swimPoint(engine::Vec2(from.x, ceiling), false)
                                        : swimPoint(engine::Vec2(from.x, from.y + 100), true);
    } else {
        DravikMathUtil::shuffleArray(good);
        target = swimPoint(good.front(), true);
    }
    if (_isBoss) {
        const int before = _bossSurfaceCounter++;
        if (_bossSurfaceCounter >= _bossSurfaceInterval) {
            target->point.y = _waterLevel - _swimDepth;
            target->flag = true;
        }
        if (before > _bossSurfaceInterval) {
            _bossSurfaceCounter = 0;
            _bossSurfaceInterval = static_cast<int>(DravikMathUtil::randomNumberFrom(4, 6));
        }
    }
    return target;
}

void Zombie::calculateSwimmingPath() {
    _swimPathSegments.clear();
    if (position().y > _waterLevel - _swimDepth + 5) return;
    engine::Vec2 from = position();
    bool goesOn = true;
    while (goesOn && _swimPathSegments.size() < kMaxSwimSegments) {
        auto target = calculateRandomSwimTarget(from, _facingRight, 250 + uniformDraw() * 100);
        if (!target->flag) target = calculateRandomSwimTarget(from, _facingRight, 60);
        auto segment = DataNode::create();
        segment->points[0] = segment->points[1] = from;
        segment->points[2] = segment->points[3] = target->point;
        _swimPathSegments.push_back(segment);
        from = target->point;
        goesOn = target->flag;
    }
    takeNextSwimSegment();
    _swimWave.speedLimit = 0;
    _swimPathStarted = true;
    _isSwimming = true;
    flyingOrSwimmingAnimationStarted();
}

void Zombie::takeNextSwimSegment() {
    const DataNode& next = *_swimPathSegments.front();
    _flightPath = {next.points[0], next.points[1], next.points[2], next.points[3]};
    _swimPathSegments.erase(_swimPathSegments.begin());
}

void Zombie::checkIfSwimmingPathEnded() {
    if (!_isSwimming) return;
    if (_swimPathSegments.empty()) {
        flyingOrSwimmingAnimationStopped(false, true);
        _isSwimming = false;
        _fleeDelay = DravikMathUtil::randomFloatFrom(1, 2);
        return;
    }
    takeNextSwimSegment();
}
