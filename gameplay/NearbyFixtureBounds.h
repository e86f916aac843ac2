#pragma once

#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <array>

// The fixtures around a spot whose bodies a filter takes, gathered by one query of Box2D's broad phase with the
// bounds it keeps for each fixture's proxies. A ray cast whose callback reports only such fixtures is then cast over
// them alone, with the outcome the world's cast would have; the same query can also answer a box query of its own.
// Valid while the world stands still (no step, and no body made, moved or enabled in between).
class NearbyFixtureBounds {
public:
    // Bounds are widened by this much (metres), far more than the rounding of any shape's own ray test.
    static constexpr float kMargin = 0.01f;

    // Keeps the fixtures that touch `region` and whose body's kind `takes(BodyKind)` accepts.
    template <typename Takes> void gather(const b2World& world, const b2AABB& region, Takes takes) {
        gather(world, region, takes, nullptr, region);
    }
    // The same, and meanwhile reports to `query` what b2World::QueryAABB(query, box) would, in its order.
    template <typename Takes>
    void gather(const b2World& world, const b2AABB& region, Takes takes, b2QueryCallback* query, const b2AABB& box) {
        _world = &world;
        _count = 0;
        _overflow = false;
        Gathering<Takes> gathering{*this, world.GetContactManager().m_broadPhase, widened(region), takes, query, box};
        // Only proxies whose fattened bounds touch the searched box are reported; a disabled body has none.
        gathering.broadPhase.Query(&gathering, query ? unite(gathering.region, box) : gathering.region);
    }

    // Whether the box touches a kept fixture's bounds (always, when more fixtures were near than are kept).
    bool touches(const b2AABB& box) const {
        if (_overflow) return true;
        for (int i = 0; i < _count; ++i) {
            if (b2TestOverlap(_kept[static_cast<std::size_t>(i)].bounds, box)) return true;
        }
        return false;
    }

    // b2World::RayCast over the kept fixtures: the callback sees the same fixtures, points and fractions in the same
    // order, and clips or ends the ray as there (the world's cast, when more fixtures were near than are kept). The
    // segment lies inside the gathered region, and the callback passes over (-1) every fixture the filter did not take.
    void rayCast(b2RayCastCallback& callback, const b2Vec2& from, const b2Vec2& to) const;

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

    struct Kept {
        b2AABB bounds;
        b2Fixture* fixture;
        int32 child;
    };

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
        b2QueryCallback* query;
        b2AABB box;

        // Box2D's tree calls this for each proxy it finds, in the order its own queries and casts visit them; false
        // ends the search.
        bool QueryCallback(int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            // The world's query tests the same fattened bounds.
            if (query && b2TestOverlap(broadPhase.GetFatAABB(proxyId), box) && !query->ReportFixture(proxy->fixture))
                query = nullptr;
            if (!bounds._overflow && b2TestOverlap(proxy->aabb, region) &&
                takes(BodyHandle::kindOfBits(proxy->fixture->GetBody()->GetUserData().pointer)))
                bounds.keep(*proxy);
            return query || !bounds._overflow;
        }
    };

    void keep(const b2FixtureProxy& proxy) {
        if (_count == kCapacity) {
            _overflow = true;
            return;
        }
        _kept[static_cast<std::size_t>(_count++)] = Kept{widened(proxy.aabb), proxy.fixture, proxy.childIndex};
    }

    std::array<Kept, kCapacity> _kept;
    int _count = 0;
    bool _overflow = false;
    const b2World* _world = nullptr;
};
