#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <array>
#include <vector>

// The bounds of the fixtures around a spot whose bodies a filter takes, gathered in one walk of the world's bodies
// from the bounds Box2D keeps for its broad phase (the level's ground from the level's own list of them). A ray cast
// or query whose callback reports only such fixtures finds nothing where its box touches none of these bounds, so
// such a cast can be left out: its outcome is known. Valid while the world stands still (no step, and no body made,
// moved or enabled in between).
class NearbyFixtureBounds {
public:
    // Bounds are widened by this much (metres), far more than the rounding of any shape's own ray test.
    static constexpr float kMargin = 0.01f;

    // Keeps the bounds of the fixtures that touch `region` and whose body's kind `takes(BodyKind)` accepts.
    template <typename Takes> void gather(const b2World& world, const b2AABB& region, Takes takes) {
        _count = 0;
        _overflow = false;
        const b2AABB wide = widened(region);
        // Box2D gives the user data through a non-const accessor only; it is read here.
        for (b2Body* body = const_cast<b2World&>(world).GetBodyList(); body; body = body->GetNext()) {
            const BodyKind kind = BodyHandle::kindOfBits(body->GetUserData().pointer);
            // A disabled body is outside the broad phase: no cast reports it.
            if (!takes(kind) || !body->IsEnabled()) continue;
            if (const std::vector<b2AABB>* ground = kind == BodyKind::Level ? groundBoundsOf(body) : nullptr) {
                for (const b2AABB& bounds : *ground) {
                    if (b2TestOverlap(bounds, wide) && !keep(bounds)) return;
                }
                continue;
            }
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                if (!keep(*fixture, wide)) return;
            }
        }
    }

    // Whether the box touches a kept bound (always, when more fixtures were near than are kept).
    bool touches(const b2AABB& box) const {
        if (_overflow) return true;
        for (int i = 0; i < _count; ++i) {
            if (b2TestOverlap(_bounds[static_cast<std::size_t>(i)], box)) return true;
        }
        return false;
    }

    // The box that holds the segment.
    static b2AABB segmentBox(const b2Vec2& from, const b2Vec2& to) {
        b2AABB box;
        box.lowerBound = b2Min(from, to);
        box.upperBound = b2Max(from, to);
        return box;
    }
    static b2AABB unite(const b2AABB& a, const b2AABB& b) {
        b2AABB box;
        box.Combine(a, b);
        return box;
    }

private:
    static constexpr int kCapacity = 16;

    static b2AABB widened(const b2AABB& box) {
        const b2Vec2 margin(kMargin, kMargin);
        b2AABB wide;
        wide.lowerBound = box.lowerBound - margin;
        wide.upperBound = box.upperBound + margin;
        return wide;
    }

    // The level's own list of its ground's bounds, when it holds every fixture of this body.
    static const std::vector<b2AABB>* groundBoundsOf(b2Body* body);

    // False once there is no room left.
    bool keep(const b2AABB& bounds) {
        if (_count == kCapacity) {
            _overflow = true;
            return false;
        }
        _bounds[static_cast<std::size_t>(_count++)] = widened(bounds);
        return true;
    }
    bool keep(const b2Fixture& fixture, const b2AABB& region) {
        const b2Shape* shape = fixture.GetShape();
        // A chain has a proxy per edge; every other shape has one.
        const int children =
            shape->m_type == b2Shape::e_chain ? static_cast<const b2ChainShape*>(shape)->m_count - 1 : 1;
        for (int child = 0; child < children; ++child) {
            const b2AABB& bounds = fixture.GetAABB(child);
            if (b2TestOverlap(bounds, region) && !keep(bounds)) return false;
        }
        return true;
    }

    std::array<b2AABB, kCapacity> _bounds;
    int _count = 0;
    bool _overflow = false;
};
