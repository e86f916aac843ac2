#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "engine/io/KeyValueStore.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "worldmap/Droid.h"

using engine::Vec2;

namespace {

// A veteran's map on a 1024 x 768 window with no droids, so that every touch lands on the empty strip.
class WorldMapTouchTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
    }
    void open() {
        WorldMap::setLastWorldTheme(0, false); // start at the swamp
        map = openMap();
        x0 = map->mapOriginX();
        w = map->worldWidth();
    }
    float mapX() const { return map->mapContainer()->position().x; }
    // One finger from `from` in steps of `step` along x, `steps` times; returns the last point.
    Vec2 drag(Vec2 from, float step, int steps, int finger = 1) {
        harness.touchDown(finger, from);
        for (int i = 0; i < steps; ++i) harness.touchMove(finger, from += Vec2(step, 0));
        return from;
    }
    std::shared_ptr<WorldMap> map;
    float x0 = 0, w = 0;
};

TEST_F(WorldMapTouchTest, TheMapFollowsTheFingerOnlyPastTheDragThreshold) {
    open();
    const float start = mapX();
    harness.touchDown(1, Vec2(500, 400));
    harness.touchMove(1, Vec2(480, 400)); // 20 away: nothing
    EXPECT_FLOAT_EQ(mapX(), start);
    harness.touchMove(1, Vec2(470, 400)); // crosses 25: still nothing
    EXPECT_FLOAT_EQ(mapX(), start);
    EXPECT_TRUE(map->dragStarted());
    harness.touchMove(1, Vec2(460, 400)); // follows from here on
    EXPECT_FLOAT_EQ(mapX(), start - 10);
}

TEST_F(WorldMapTouchTest, PastTheEndsTheStripMovesElasticallyAndStopsAtTheEdgePieces) {
    open();
    ASSERT_FLOAT_EQ(mapX(), x0); // world 0
    const float margin = std::max(0.0f, 256 * map->mapScale() - x0);
    // 50 right: the first three steps do not move it, the fourth leaves the end, the fifth pulls elastically.
    drag(Vec2(300, 400), 10, 5);
    EXPECT_NEAR(mapX(), x0 + 10 + 10 * 0.12f, 1e-3);
    harness.touchUp(1, Vec2(350, 400));
    harness.stepSeconds(0.6f);
    drag(Vec2(300, 400), 50, 200);
    EXPECT_NEAR(mapX(), x0 + margin, 1e-3);
}

TEST_F(WorldMapTouchTest, ReleasingGlidesToTheNearestWorldOrTheSwipedOne) {
    struct Case {
        const char* name;
        float widths; // map moved left, in world widths, by slow steps of 5 points
        float swipe;  // then three fast steps of this many points (0: none)
        int world;
    };
    const Case cases[] = {
        {"slow 0.6 goes on", 0.6f, 0, 1},
        {"slow 0.4 comes back", 0.4f, 0, 0},
        {"swipe left goes on", 0.05f, -20, 1},
        {"swipe right stays at the first world", 0.0f, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        const int steps = int(c.widths * w / 5) + 6; // 6 steps to cross the threshold
        Vec2 at = drag(Vec2(900, 400), -5, steps);
        for (int i = 0; i < 3 && c.swipe != 0; ++i) harness.touchMove(1, at += Vec2(c.swipe, 0));
        harness.touchUp(1, at);
        EXPECT_EQ(map->currentWorld(), c.world);
        harness.stepSeconds(0.6f);
        EXPECT_NEAR(mapX(), x0 - w * float(c.world), 1e-2);
    }
}

TEST_F(WorldMapTouchTest, GlidesAreShortForShortDistancesAndStayWithinTheStrip) {
    open();
    map->mapContainer()->setPositionX(x0 - 100);
    map->tweenMapTopOffset(0, false);
    harness.stepSeconds(0.26f); // 100 points: 0.25 s
    EXPECT_NEAR(mapX(), x0, 1e-3);
    map->tweenMapTopOffset(9, false);
    EXPECT_EQ(map->currentWorld(), 4);
    map->tweenMapTopOffset(-3, false);
    EXPECT_EQ(map->currentWorld(), 0);
}

TEST_F(WorldMapTouchTest, ADroidTapSetsTheFirstTapFlagButASlideOffDragsInstead) {
    setDroids({{0, true}});
    open();
    harness.stepSeconds(0.1f);
    auto droid = map->droids()[0];
    droid->setPosition(300, 250);
    const Vec2 on = map->droidLayer()->toWorld(Vec2(300, 285));
    engine::KeyValueStore& store = engine::KeyValueStore::shared();

    harness.touchDown(1, on);
    harness.touchMove(1, on + Vec2(200, 0)); // off the droid: a drag
    harness.touchUp(1, on + Vec2(200, 0));
    EXPECT_FALSE(store.getBool("tiwbox"));
    harness.stepSeconds(0.6f); // the glide back

    harness.touchDown(1, on);
    harness.touchUp(1, on);
    EXPECT_TRUE(store.getBool("tiwbox"));
}

TEST_F(WorldMapTouchTest, TouchesWhileTouchingIsOffAreIgnoredAndTheBackKeyOpensTheMenu) {
    open();
    const float start = mapX();
    map->disableMapTouching();
    drag(Vec2(600, 400), -20, 10);
    harness.touchUp(1, Vec2(400, 400));
    EXPECT_FLOAT_EQ(mapX(), start);

    harness.keyBack();
    EXPECT_EQ(SceneInfo::sharedInfo()->menuReturnScene, SceneIdWorldMap);
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, SceneIdMainMenu);
}

} // namespace
