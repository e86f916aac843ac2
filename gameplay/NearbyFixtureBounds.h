#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <array>

// The bounds of the fixtures around a spot whose bodies a filter takes, gathered by one query of Box2D's broad phase
// from the bounds it keeps for each fixture's proxies. A ray cast or query whose callback reports only such fixtures
// finds nothing where its box touches none of these bounds, so such a cast can be left out: its outcome is known.
// Valid while the world stands still (no step, and no body made, moved or enabled in between).
class NearbyFixtureBounds {
public:
    // Bounds are widened by this much (metres), far more than the rounding of any shape's own ray test.
    static constexpr float kMargin = 0.01f;

    // Keeps the bounds of the fixtures that touch `region` and whose body's kind `takes(BodyKind)` accepts.
    template <typename Takes> void gather(const b2World& world, const b2AABB& region, Takes takes) {
        _count = 0;
        _overflow = false;
        Gathering<Takes> gathering{*this, world.GetContactManager().m_broadPhase, widened(region), takes};
        // Only proxies whose fattened bounds touch the region are reported; a disabled body has none.
        gathering.broadPhase.Query(&gathering, gathering.region);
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

    template <typename Takes> struct Gathering {
        NearbyFixtureBounds& bounds;
        const b2BroadPhase& broadPhase;
        b2AABB region;
        Takes takes;

        // Box2D's tree calls this for each proxy it finds; false ends the query.
        bool QueryCallback(int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            const BodyKind kind = BodyHandle::kindOfBits(proxy->fixture->GetBody()->GetUserData().pointer);
            if (!takes(kind) || !b2TestOverlap(proxy->aabb, region)) return true;
            return bounds.keep(proxy->aabb);
        }
    };

    // False once there is no room left.
    bool keep(const b2AABB& bounds) {
        if (_count == kCapacity) {
            _overflow = true;
            return false;
        }
        _bounds[static_cast<std::size_t>(_count++)] = widened(bounds);
        return true;
    }

    std::array<b2AABB, kCapacity> _bounds;
    int _count = 0;
    bool _overflow = false;
};
