// The harpoon rope's drawing: records made once per rope, a chain of quadratic curves through the rope bodies
// redrawn when asked, and the rope bodies' damping under water.

#include "weapons/Bullet.h"

#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "weapons/RopeDrawData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// Rope bodies' linear damping under water (boss levels, others).
constexpr float kRopeWaterDamping = 2.0f;
constexpr float kRopeBossWaterDamping = 5.0f;

// One quadratic bezier point.
engine::Vec2 quadratic(const engine::Vec2& a, const engine::Vec2& c, const engine::Vec2& b, float t) {
    // The three weights add up to 1, so the point stays between its inputs: t = 0.5 gives a
    // quarter of a, half of c and a quarter of b.
    const float u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

// The distance goes in undivided as the x scale, so the image counts as one pixel long: from (0,
// 0) to (3, 4) the scale is 5.
void placePiece(engine::Sprite& piece, const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    piece.setPosition(from);
    piece.setScaleX(std::sqrt(d.x * d.x + d.y * d.y));
    piece.setRotation(std::atan2(d.y, d.x) * kRadiansToEngineDegrees);
}

} // namespace

// --- rope -----------------------------------------------------------------------------------------------------------

void Bullet::configureRopeContainer(engine::Sprite* layer) {
    if (!layer) return;
    _ropeContainer = GNUtils::createSprite("empty.png");
    if (!_ropeContainer) return;
    _ropeContainer->setAnchorPoint(engine::Vec2(0, 0));
    // Stays hidden until updateRope finds a draw request.
    _ropeContainer->setVisible(false);
    layer->addChild(_ropeContainer.get());
}

// Makes count + 1 records, because n bodies divide the rope into n + 1 segments. Records of an
// earlier call leave the container first, or their sprites would stay in it.
void Bullet::configureRopeWithTotalRopePieceCount(int count, float pieceLength) {
    for (const auto& data : _ropeDrawData)
        data->removeFromParent();
    _ropeDrawData.clear();
    _ropePieceCount = count;
    _ropePieceLength = pieceLength;
    for (int i = 0; i <= count; ++i) {
        auto data = RopeDrawData::createWithRopePosition(engine::Vec2(0, 0), 0, _piecesPerSegment);
        if (!data) continue;
        if (_ropeContainer) _ropeContainer->addChild(data.get());
        if (i == count) data->setVisible(false);
        _ropeDrawData.push_back(data);
    }
}

// Only stores the ends. The next updateRope uses the request up, so it has to be repeated for each
// frame in which the rope is to be seen.
void Bullet::drawRopeFromPoint(const engine::Vec2& start, const engine::Vec2& end) {
    _ropeStart = start;
    _ropeEnd = end;
    _ropeDrawRequested = true;
}

void Bullet::removeRope() {
    _ropeDrawData.clear();
    if (_ropeContainer) _ropeContainer->removeFromParent();
    _ropeContainer.reset();
}

void Bullet::removeRopeWithScaleToPosition(const engine::Vec2& point) {
    _ropeDrawData.clear();
    if (!_ropeContainer) return;
    // The children are shifted by the opposite of the container's move, so nothing jumps while its
    // origin goes to the point and the shrink can run towards it. With the container at 0 and the
    // point at x = 100, a child at 120 becomes 20.
    const engine::Vec2 offset = _ropeContainer->position() - point;
    for (engine::Node* child : _ropeContainer->children())
        child->setPosition(child->position() + offset);
    _ropeContainer->setPosition(point);
    _ropeContainer->run(
        engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(0.1f, 0)), engine::act::removeSelf()}));
    // Letting go here makes updateRope return early, so it no longer touches the container while
    // the shrink plays; the action's last step removes it from its parent.
    _ropeContainer.reset();
}

// Above the water line the damping goes back to 0, so a body that leaves the water loses its drag
// at the next call.
void Bullet::updateWaterStatusForRopeBody(b2Body* body) {
    if (!_levelHasWater || !body) return;
    float damping = 0;
    if (body->GetPosition().y * kPixelsPerMeter < _waterLine)
        damping = _bossLevel ? kRopeBossWaterDamping : kRopeWaterDamping;
    body->SetLinearDamping(damping);
}

// Counts the bodies, lays one curve per segment, then applies water drag and the boss harpoon's
// single slowdown. Without a request the container is just hidden, and the drag and slowdown are
// skipped too.
void Bullet::updateRope() {
    if (!_ropeContainer) return;
    if (!_ropeDrawRequested) {
        _ropeContainer->setVisible(false);
        return;
    }
    _ropeDrawRequested = false;
    _ropeContainer->setVisible(true);
    const std::size_t n = _ropeDrawData.empty() ? 0 : _ropeDrawData.size() - 1;
    std::size_t bodies = 0;
    for (std::size_t i = 0; i < n; ++i) {
        RopeDrawData& data = *_ropeDrawData[i];
        data.setVisible(data._ropeBody != nullptr);
        // The count ends one past the last record with a body. The loops below use every body
        // under it, so the records must be filled from the front without a gap.
        if (data._ropeBody) bodies = i + 1;
    }
    // Segments: the start to the first body, body to body, the last body to the end; segment k is drawn by
    // record k (the record after the last body draws the way to the end).
    engine::Vec2 from = _ropeStart;
    for (std::size_t k = 0; k <= bodies && k < _ropeDrawData.size(); ++k) {
        engine::Vec2 to;
        engine::Vec2 control;
        if (k < bodies) {
            b2Body* body = _ropeDrawData[k]->_ropeBody;
            to = Box2dHelper::toPixels(body->GetPosition());
            // A control point midway makes the curve a straight line.
            if (k == 0) {
                control = (from + to) * 0.5f;
            } else {
                b2Body* previous = _ropeDrawData[k - 1]->_ropeBody;
                const engine::Vec2 d = to - from;
                const float half = 0.5f * std::sqrt(d.x * d.x + d.y * d.y);
                // Half a turn from the previous body's angle, so the curve leaves that body
                // against its own x axis and bends smoothly with its rotation.
                const float behind = previous->GetAngle() + kPi;
                control = from + engine::Vec2(std::cos(behind), std::sin(behind)) * half;
            }
        } else {
            to = _ropeEnd;
            if (bodies == 0) {
                control = (from + to) * 0.5f;
            } else {
                const float behind = _ropeDrawData[bodies - 1]->_ropeBody->GetAngle() - kPi;
                control = from + engine::Vec2(std::cos(behind), std::sin(behind)) * _ropePieceLength;
            }
        }
        RopeDrawData& data = *_ropeDrawData[k];
        engine::Vec2 previousSample = from;
        // The smaller of the two counts keeps the index inside the record's sprites.
        const int count = std::min<int>(_piecesPerSegment, static_cast<int>(data._pieces.size()));
        for (int s = 1; s <= count; ++s) {
            // The last sample is the end point itself, not a computed one, so that neighbouring
            // segments meet without a rounding gap.
            const engine::Vec2 sample = s == count ? to : quadratic(from, control, to, float(s) / float(count));
            placePiece(*data._pieces[static_cast<std::size_t>(s - 1)], previousSample, sample);
            previousSample = sample;
        }
        from = to;
    }
    for (std::size_t i = 0; i < bodies; ++i)
        updateWaterStatusForRopeBody(_ropeDrawData[i]->_ropeBody);
    // The flag makes this happen once, since repeated scaling would soon stop the rope. The front
    // bodies lose most: with four, the factors are 0.625, 0.75, 0.875 and 1.
    if (_weaponId == EquipmentIdBossHarpoon && _spent && !_ropeBodiesSlowed && bodies > 0) {
        _ropeBodiesSlowed = true;
        for (std::size_t j = 0; j < bodies; ++j) {
            b2Body* body = _ropeDrawData[j]->_ropeBody;
            const float f = float(j + 1) / float(bodies) * 0.5f + 0.5f;
            body->SetLinearVelocity(f * body->GetLinearVelocity());
            body->SetAngularVelocity(f * body->GetAngularVelocity());
        }
    }
}
