/*
 * Opens a WorldMap through the shared fixture and checks where it puts things, what it shows on
 * entry and what it saves. Player level, droid records, clocks and the static world choice are set
 * before openMap(), because the map takes its starting state from them. Frames or seconds are then
 * stepped, since layers, droids and search events settle in updates after the opening. GameState
 * and the data behind data() outlive a map, so a test can open a second one and see what the first
 * left behind.
 */
#include "app/Allocators.h"
#include "app/GameState.h"
#include "engine/debugdraw/PngFile.h"
#include "engine/director/GlView.h"
#include "engine/nodes/Texture.h"
#include "engine/events/EventDispatcher.h"
#include "kiosk/PopupCompetition.h"
#include "frontend/TutorialLayer.h"
#include "services/AnalyticsTracker.h"
#include "ui/PopupController.h"
#include "tests/support/Pictures.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "worldmap/Droid.h"
#include "worldmap/LockedWorldItem.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapSearchProgress.h"

#include <cmath>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// The map container sits at originX minus world times worldWidth, which brings the chosen world to
// the middle of the window.
TEST_F(WorldMapSceneTest, TheMapCentresItsStartWorldOnEveryWindow) {
    veteran();
    struct Case {
        Size window;
        int world;
        float scale, width, originX;
        Vec2 container;
    };
    // The third row traces the scaling: a 1536 wide world in a 2048 window leaves (2048 - 1536) /
    // 2 = 256 at the left, and world 1 shifts the container by one width. The strip is 768 * 1.5 =
    // 1152 high, so it starts at 1536 - 1152 = 384 and touches the top.
    const Case cases[] = {
        {{1024, 768}, 2, 1, 1024, 0, {-2048, 0}},
        {{1366, 768}, 0, 1, 1024, 171, {171, 0}},
        {{2048, 1536}, 1, 1.5f, 1536, 256, {256 - 1536, 384}},
    };
    for (const Case& c : cases) {
        WorldMap::setLastWorldTheme(c.world, false);
        auto map = openMap(c.window);
        EXPECT_EQ(map->currentWorld(), c.world);
        EXPECT_FLOAT_EQ(map->mapScale(), c.scale);
        EXPECT_FLOAT_EQ(map->worldWidth(), c.width);
        EXPECT_FLOAT_EQ(map->mapOriginX(), c.originX);
        EXPECT_FLOAT_EQ(map->mapContainer()->position().x, c.container.x) << c.window.width;
        EXPECT_FLOAT_EQ(map->mapContainer()->position().y, c.container.y) << c.window.width;
    }
}

// The 540 wide area leaves (1024 - 540) / 2 = 242 on both sides of its world, and world 3 adds
// three strip widths of 1024. An index past the last world falls back to world 0.
TEST_F(WorldMapSceneTest, AreasOfAWorldAreCentredInItsStrip) {
    veteran();
    auto map = openMap();
    const Rect swamp = map->moveAreaForWorldTheme(0);
    EXPECT_EQ(swamp.origin, Vec2(242, 200));
    EXPECT_EQ(swamp.size, Size(540, 280));
    EXPECT_EQ(map->moveAreaForWorldTheme(3).origin, Vec2(3 * 1024 + 242, 200));
    EXPECT_EQ(map->moveAreaForWorldTheme(9).origin, swamp.origin); // no world: the swamp's
    const Rect boss = map->bossAreaForWorldTheme(0);
    EXPECT_EQ(boss.origin, Vec2(602, 280));
    EXPECT_EQ(boss.size, Size(300, 300));
    // One spot would prove little if spots differ from call to call, so many are drawn.
    for (int i = 0; i < 300; ++i) {
        const Vec2 spot = map->emptySpotForWorldTheme(0);
        EXPECT_TRUE(swamp.contains(spot));
        // The swamp area ends at 782, 480, inside the boss area's far corner at 902, 580.
        // Comparing with the boss origin is therefore enough to rule out the shared corner.
        EXPECT_FALSE(spot.x > boss.origin.x && spot.y > boss.origin.y) << spot.x << "," << spot.y;
    }
}

TEST_F(WorldMapSceneTest, LayersFollowTheScrollingByTheirFactors) {
    veteran();
    data()->setPlayerLevel(40); // snow the latest open world: city and lagoon locked
    WorldMap::setLastWorldTheme(0, false);
    auto map = openMap(Size(1366, 768));
    EXPECT_EQ(map->latestUnlockedWorld(), 2);
    // The mist begins 256 before the first locked world: 3072 - 256 = 2816.
    EXPECT_FLOAT_EQ(map->mistStartX(), 3 * 1024 - 256);
    ASSERT_EQ(map->lockBadges().size(), 2u);
    EXPECT_EQ(map->lockBadges()[0]->unlockLevel(), 46);
    EXPECT_FLOAT_EQ(map->lockBadges()[0]->position().y, std::round(768 / 2.12f));

    // The container is moved directly, without a touch; the other layers catch up in the next
    // frame, so one must run before they are read.
    map->mapContainer()->setPositionX(map->mapOriginX() - 1000);
    frames(1);
    const float d = -1000;
    // Droids share the container's position, so they stay on their place in the world while the
    // nearer layers run ahead: 1000 of scrolling moves the front layer by 1250 and the locks by
    // 1420.
    EXPECT_EQ(map->droidLayer()->position(), map->mapContainer()->position());
    EXPECT_FLOAT_EQ(map->frontLayer()->position().x, 1.25f * d);
    EXPECT_FLOAT_EQ(map->lockLayer()->position().x, 1.42f * d);
    EXPECT_FLOAT_EQ(map->parallaxNode()->position().x, 1.42f * d);
    EXPECT_FLOAT_EQ(map->mistHolder()->position().x, d + map->mistStartX() + map->mapOriginX());
    // Here m is (-1000 + 2816) * 0.2 = 363.2. The layers drift inside the holder by multiples of
    // it, for example 0.85 * 363.2 = 308.72 for layer 0, while layer 3 stays still in the holder.
    const float m = (d + map->mistStartX()) * 0.2f;
    EXPECT_FLOAT_EQ(map->mistLayer(0)->position().x, 0.85f * m);
    EXPECT_FLOAT_EQ(map->mistLayer(1)->position().x, 1.5f * m);
    EXPECT_FLOAT_EQ(map->mistLayer(2)->position().x, 2.5f * m);
    EXPECT_FLOAT_EQ(map->mistLayer(3)->position().x, 0);
}

TEST_F(WorldMapSceneTest, ANewPlayerGetsTheFirstMapTutorialAtTheSwamp) {
    // World 3 is remembered on purpose: the tutorial must override it and open at world 0.
    WorldMap::setLastWorldTheme(3, false);
    auto map = openMap();
    EXPECT_TRUE(map->firstMapTutorial());
    EXPECT_TRUE(map->mapIntroStarted());
    EXPECT_FALSE(map->mapTouching());
    EXPECT_EQ(map->currentWorld(), 0);
    EXPECT_EQ(map->lockBadges().size(), 4u);
    EXPECT_EQ(data()->getDroidData().size(), 1u); // the tutorial's droid
    // The conversation is not there on entry; it appears within the next 0.35 seconds.
    EXPECT_FALSE(map->tutorialLayer()->isShowingConversation());
    harness.stepSeconds(0.35f);
    EXPECT_EQ(map->tutorialLayer()->conversationId(), 10);
    EXPECT_TRUE(map->tutorialLayer()->isVisible());

    // From level 4 on the tutorial is retired on entry.
    data()->setPlayerLevel(4);
    auto later = openMap();
    EXPECT_FALSE(later->firstMapTutorial());
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf6"));
}

TEST_F(WorldMapSceneTest, TheBeachOpeningEndsTheSwampSearchFiveMinutesLater) {
    veteran();
    data()->setPlayerLevel(18);
    // With this tutorial no longer marked as completed, the beach opening is due again at level
    // 18.
    data()->removeCompletedTutorial("jjdibdsf13");
    auto map = openMap();
    EXPECT_EQ(map->latestUnlockedWorld(), 1); // the opening, under way, makes it the latest
    EXPECT_TRUE(map->unlockPending(1));
    EXPECT_FALSE(map->mapTouching());
    // The opening moves the swamp's clock forward until 300 seconds of the interval are left.
    EXPECT_DOUBLE_EQ(banked(0), kInterval - 300);
    EXPECT_FALSE(map->searchBars()[1]->isVisible()); // its world still opening
    EXPECT_FALSE(map->searchBars()[0]->isVisible()); // the whole UI waits for the opening
}

TEST_F(WorldMapSceneTest, TheRememberedWorldAndTheBossRequestLastOneVisit) {
    veteran();
    setDroids({{0, false}, {2, true}});
    auto atFind = openMap();
    EXPECT_EQ(atFind->currentWorld(), 2); // a droid found zombies there

    // An explicitly remembered world takes precedence over a world where a droid found zombies.
    // The second argument asks for the boss popup, and opening the map uses that request up.
    WorldMap::setLastWorldTheme(3, true);
    auto atCity = openMap();
    EXPECT_EQ(atCity->currentWorld(), 3);
    EXPECT_FALSE(WorldMap::bossPopupRequested());
    // A reset or a cloud load must forget the remembered world, since it belongs to the replaced
    // progress.
    WorldMap::gameResetedOrLoadedFromCloud();
    EXPECT_EQ(WorldMap::lastWorldTheme(), WorldMap::kNoWorld);
}

TEST_F(WorldMapSceneTest, OneDroidPerRecordEachClearOfTheOthers) {
    veteran();
    setDroids({{1, false}, {1, false}, {1, false}, {4, true}});
    auto map = openMap();
    ASSERT_EQ(map->droids().size(), 4u);
    frames(2);
    const Rect beach = map->moveAreaForWorldTheme(1);
    for (std::size_t i = 0; i < 3; ++i) {
        // Target spots are compared, not current positions, because a droid may still be on its
        // way. The inner loop visits the three pairs of beach droids once: 1-0, 2-0 and 2-1.
        EXPECT_TRUE(beach.contains(map->droids()[i]->targetSpot()));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(map->droids()[i]->targetSpot().distance(map->droids()[j]->targetSpot()), 100);
    }
    map->createDroids(); // again: no doubles
    EXPECT_EQ(map->droids().size(), 4u);
    EXPECT_EQ(map->searchBars().size(), 5u);
    EXPECT_EQ(map->findZombiesButtons().size(), 5u);
    EXPECT_EQ(map->videoButtons().size(), 5u);
    EXPECT_EQ(map->getMoreDroidsButtons().size(), 5u);
}

TEST_F(WorldMapSceneTest, ATouchPicksTheNearestClickableDroidWithinReach) {
    veteran();
    setDroids({{0, true}, {0, true}});
    auto map = openMap();
    harness.stepSeconds(0.1f);
    auto first = map->droids()[0], second = map->droids()[1];
    first->setPosition(300, 250);
    second->setPosition(500, 250);
    // Reach is measured from a point 35 above the droid's position, and the touch is given in
    // world coordinates. The limit is exclusive: 89 away hits, 90 misses.
    const Vec2 centre = map->droidLayer()->toWorld(Vec2(300, 285));
    EXPECT_EQ(map->droidAtTouchPosition(centre + Vec2(89, 0)), first);
    EXPECT_EQ(map->droidAtTouchPosition(centre + Vec2(-90, 0)), nullptr);
    EXPECT_EQ(map->droidAtTouchPosition(centre + Vec2(120, 0)), second); // 80 from it, 120 from the first
    map->disableDroneTouching();
    EXPECT_EQ(map->droidAtTouchPosition(centre), nullptr);
}

TEST_F(WorldMapSceneTest, AfterAnAbsenceDroidsAreFoundAsTheClocksSay) {
    veteran();
    setDroids({{0, false}, {0, false}, {0, false}});
    // Two and a half intervals cover two complete searches, so droids 0 and 1 find zombies in id
    // order. The 300 seconds left count towards droid 2, which becomes the world's current droid.
    setClock(0, 2.5 * kInterval, 0);
    // The listener has to exist before the map opens, or events sent early would be missed.
    FoundEvents events;
    auto map = openMap();
    frames(6);
    EXPECT_EQ(events.ids, (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(banked(0), 300);
    harness.stepSeconds(1.0f);
    EXPECT_TRUE(map->droids()[0]->isShowingFound());
    EXPECT_TRUE(map->droids()[1]->isShowingFound());
    EXPECT_FALSE(map->droids()[2]->isLanded());
    EXPECT_EQ(GameState::sharedState()->currentDroidForWorld[0], 2);
}

// A search that ends while the map is open is saved with the droid records at once: a process killed right after
// finds the droid's zombies on its next launch.
TEST_F(WorldMapSceneTest, ASearchEndingOnTheMapIsSavedWithTheDroidRecords) {
    veteran();
    setDroids({{0, false}, {0, false}});
    data()->saveDroidData();
    // One second short of the end: the first six frames must report nothing, and the two seconds
    // added later carry the clock past it.
    setClock(0, kInterval - 1, 0);
    FoundEvents events;
    auto map = openMap();
    frames(6);
    ASSERT_TRUE(events.ids.empty());
    advanceClock(2);
    frames(6);
    ASSERT_EQ(events.ids, std::vector<int>{0});
    // Dropping the shared data makes the next data() call read the stored records. Without this
    // the test would see the records still in memory and prove nothing about saving.
    GameData::resetSharedDataForTesting();
    const auto droids = data()->getDroidData();
    ASSERT_EQ(droids.size(), 2u);
    EXPECT_TRUE(droids[0]->hasFoundZombies);
    EXPECT_FALSE(droids[1]->hasFoundZombies);
}

// A forced update puts the popup on top and leaves input on; when the map goes, the listeners it attached to the
// popups it holds go with it.
TEST_F(WorldMapSceneTest, AForcedUpdateLeavesInputOnAndHeldPopupsLoseTheMapsListeners) {
    veteran();
    AnalyticsTracker::instance().setVersionConflict(true);
    auto map = openMap();
    harness.stepSeconds(1.1f);
    int popups = 0;
    // The comparison adds 1 for a match and 0 otherwise, so a popup opened twice would show as 2.
    for (engine::Node* child : map->children()) popups += child->typeName() == "VersionConflictPopup";
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(log.count("main: Version check from worldmap"), 1);
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().inputEnabled());

    auto& events = engine::Director::shared().eventDispatcher();
    std::vector<std::shared_ptr<PopupController>> held;
    for (auto slot : {WorldMap::HeldPopup::Droid, WorldMap::HeldPopup::FreeZombies, WorldMap::HeldPopup::Boss}) {
        held.push_back(PopupController::create());
        held.back()->addHostEventListener(GNUtils::addCustomEventListenerCallWithVoid("MAP_HELD_POPUP", [] {}));
        map->holdPopup(slot, held.back());
    }
    EXPECT_EQ(events.customListenerCount("MAP_HELD_POPUP"), 3u);
    // Replacing the scene and resetting the pointer release the map. The test keeps its own
    // references in held, so the listeners cannot have gone merely because the popups died.
    engine::Director::shared().replaceRunningScene(engine::Scene::create());
    map.reset();
    frames(2);
    EXPECT_EQ(events.customListenerCount("MAP_HELD_POPUP"), 0u);
    for (const auto& popup : held) EXPECT_TRUE(popup->hostEventListeners().empty());
}

// Pictures of the map for a person: build/pictures/world_map_*.png.
TEST_F(WorldMapSceneTest, PicturesShowTheMap) {
    veteran();
    data()->setPlayerLevel(40);
    setDroids({{0, false}, {0, true}, {1, false}, {2, false}});
    // The strip's pieces as the packaged images are sized.
    for (const char* piece : {"world_map_swamp.jpg", "world_map_beach.jpg", "world_map_snow.jpg", "world_map_city.jpg",
                              "world_map_lagoon.jpg"})
        engine::TextureCache::shared().loadOrDescribe(piece, Size(1024, 768));
    for (const char* edge : {"world_map_home_left.jpg", "world_map_lagoon_right.jpg"})
        engine::TextureCache::shared().loadOrDescribe(edge, Size(256, 768));
    for (const Size window : {Size(1024, 768), Size(2048, 1536)}) {
        // Set again for both windows, because the pixel check below reads the swamp's piece.
        WorldMap::setLastWorldTheme(0, false);
        auto map = openMap(window);
        harness.stepSeconds(2);
        const std::string name = "world_map_" + std::to_string(int(window.width)) + "x" + std::to_string(int(window.height));
        engine::Image image;
        ASSERT_TRUE(harness.renderPNG(picturePath(name)));
        ASSERT_TRUE(engine::readPng(picturePath(name), image));
        // The swamp's piece fills the strip down from the window's top: a quarter along its diagonal.
        const float s = map->mapScale();
        // A quarter of 1024 by 768 is 256 by 192. At scale 1.5 with origin 256 the point is 256 +
        // 384 = 640 across and 1536 - 288 = 1248 up.
        EXPECT_TRUE(litNear(image, int(map->mapOriginX() + 256 * s), int(window.height - 192 * s))) << name;
        // The droids hang in the scene under the map's droid layer.
        EXPECT_EQ(map->droids().size(), 4u);
        EXPECT_TRUE(map->droids()[1]->isShowingFound());
    }
}

// The league popup restarts the map on a sign-in answer; the rebuilt map opens it again, unless an entry
// tutorial has the map first, and then the request waits.
TEST_F(WorldMapSceneTest, ARestartAskedByTheLeaguePopupReopensItOnTheRebuiltMap) {
    auto state = GameState::sharedState();
    state->reopenCompetitionOnLoad = true;
    data()->setPlayerLevel(1); // the first map tutorial is due
    auto inTutorial = openMap();
    EXPECT_FALSE(inTutorial->heldPopup(WorldMap::HeldPopup::Competition));
    EXPECT_TRUE(state->reopenCompetitionOnLoad);

    veteran();
    // This pending flag is what turns the sign-in answer below into a restart. The reopen flag is
    // cleared so that the popup comes from openCompetition() and the flag seen later comes from
    // the answer.
    state->facebookRestartPending = true;
    state->reopenCompetitionOnLoad = false;
    auto map = openMap();
    map->openCompetition();
    ASSERT_TRUE(map->heldPopup(WorldMap::HeldPopup::Competition));
    PopupCompetition::facebookStatusChanged();
    EXPECT_TRUE(map->restartRequested());
    EXPECT_TRUE(state->reopenCompetitionOnLoad);

    // Opening the popup consumes the request, so a later map does not open it again.
    auto rebuilt = openMap();
    EXPECT_TRUE(rebuilt->heldPopup(WorldMap::HeldPopup::Competition));
    EXPECT_FALSE(state->reopenCompetitionOnLoad);
}

} // namespace
