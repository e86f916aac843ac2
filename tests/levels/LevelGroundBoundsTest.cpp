// The bounds of a built level's ground, which let particles' casts be left out: a cast left out would have found
// nothing, also once ground is added past the level.

#include "LevelFixture.h"

#include "gameplay/NearbyFixtureBounds.h"
#include "hud/RayCastCallbackForParticles.h"
#include "levels/CatchLevel.h"
#include "levels/WorldFactory.h"

#include <cstdlib>

namespace {

// The hunt's world keeps its body table attached, through which the level is found.
class LevelGroundBounds : public LevelWithBodiesTest {
protected:
    // Casts of random short and long segments over the level: none that hits is left out; returns how many are.
    int castsLeftOut(const engine::Vec2& from, const engine::Vec2& to) {
        const auto takes = [](BodyKind kind) { return RayCastCallbackForParticles::takes(kind, true); };
        std::srand(3);
        const auto r = [] { return static_cast<float>(std::rand()) / float(RAND_MAX); };
        int leftOut = 0;
        for (int i = 0; i < 5000; ++i) {
            const b2Vec2 a =
                Box2dHelper::toMeters(engine::Vec2(from.x + (to.x - from.x) * r(), from.y + (to.y - from.y) * r()));
            const float reach = i % 2 ? 0.1f : 1.3f;
            const b2Vec2 b = a + reach * b2Vec2(2 * r() - 1, 2 * r() - 1);
            RayCastCallbackForParticles cast(true);
            world.RayCast(&cast, a, b);
            NearbyFixtureBounds near;
            const b2AABB step = NearbyFixtureBounds::segmentBox(a, b);
            near.gather(world, step, takes);
            const bool mayHit = near.touches(step);
            if (cast.hit) {
                EXPECT_TRUE(mayHit) << a.x << "," << a.y << " to " << b.x << "," << b.y;
                if (!mayHit) break;
            }
            leftOut += !mayHit;
        }
        return leftOut;
    }
};

TEST_F(LevelGroundBounds, CastsLeftOutNearTheGroundWouldHaveFoundNothing) {
    GameState::sharedState()->currentLevelNumber = 88;
    const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(88));
    ASSERT_TRUE(record);
    level = WorldFactory::createLevelWithTheme(record->theme, &world, middle, &bodies);
    ASSERT_TRUE(level);

    const engine::Vec2 from(level->_leftBottomBorder.x, level->_leftBottomBorder.y - 100);
    const engine::Vec2 to(level->_rightTopBorder.x, level->_leftBottomBorder.y + 600);
    EXPECT_GT(castsLeftOut(from, to), 1000);

    // Ground made past the level, in open air.
    const engine::Vec2 air((from.x + to.x) / 2, to.y + 800);
    b2PolygonShape slab;
    slab.SetAsBox(3, 0.2f, Box2dHelper::toMeters(air), 0.4f);
    level->_groundBody->CreateFixture(&slab, 0);
    castsLeftOut(air - engine::Vec2(150, 50), air + engine::Vec2(150, 50));
}

} // namespace
