/*
 * Draws the world map with its offers into PNG files and checks a few pixels to prove that the
 * expected things were drawn. The setup gives the player progress, pending free zombies and droids
 * before any map is opened, so that the icons have something to show. Each test opens a map, lets
 * it settle for some frames, renders it and then probes points of the image that was read back
 * from disk.
 */
#include "engine/debugdraw/PngFile.h"
#include "engine/nodes/Texture.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/Jvm.h"
#include "tests/support/Pictures.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/LockedWorldItem.h"
#include "worldmap/PopupWatchVideo.h"
#include "worldmap/ZombiesOnMap.h"

using engine::Size;
using engine::Vec2;

namespace {

// Pictures for a person: build/pictures/world_map_offers_*.png, the map with its icons, a locked world and each
// offer popup.
class MapOfferPicturesTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
        data()->setPlayerLevel(40);
        data()->getGeneralInfo()->perfectHunts[0] = 5;
        data()->getGeneralInfo()->perfectHunts[1] = 3;
        FirebaseRCHelper::sharedHelper()->setAdsPerDayLimitPlace3(5);
        auto misc = data()->getMiscData();
        misc->freeZombiesPending = true;
        misc->freeZombieOfferWorld = 0;
        misc->freeZombieOfferX = 0.3f;
        misc->freeZombieOfferY = 0.4f;
        setDroids({{0, false}, {0, true}});
        // The backdrops go through the texture cache with their sizes before a test opens its map.
        for (const char* piece : {"world_map_swamp.jpg", "world_map_beach.jpg", "world_map_snow.jpg",
                                  "world_map_city.jpg", "world_map_lagoon.jpg"})
            engine::TextureCache::shared().loadOrDescribe(piece, Size(1024, 768));
        for (const char* edge : {"world_map_home_left.jpg", "world_map_lagoon_right.jpg"})
            engine::TextureCache::shared().loadOrDescribe(edge, Size(256, 768));
    }
    // Reads the written file back, so the checks look at the same picture a person would. The
    // checks here are EXPECT, because ASSERT cannot be used in a function that returns a value.
    engine::Image render(const std::string& name) {
        engine::Image image;
        EXPECT_TRUE(harness.renderPNG(picturePath(name)));
        EXPECT_TRUE(engine::readPng(picturePath(name), image));
        return image;
    }
    // The picture pixel of a scene point (the picture's rows run down from the top).
    bool litAt(const engine::Image& image, const Vec2& scene) {
        // Scene y runs up, so a point at y 20 lies in row 748 of the 768.
        return litNear(image, int(scene.x), int(768 - scene.y));
    }
};

TEST_F(MapOfferPicturesTest, TheMapShowsItsIconsAndALockedWorld) {
    // The last world is remembered outside the map object, so it has to be set before the map
    // opens.
    WorldMap::setLastWorldTheme(0, false);
    auto map = openMap();
    harness.stepSeconds(1);
    const engine::Image icons = render("world_map_offers_icons");
    EXPECT_TRUE(litAt(icons, map->bossIcons()[0]->toWorld(Vec2(0, 20))));
    EXPECT_TRUE(litAt(icons, map->freeZombieIcons()[0]->toWorld(Vec2(0, 20))));

    map->tweenMapTopOffset(3, false);
    harness.stepSeconds(1);
    const engine::Image locked = render("world_map_offers_locked_world");
    bool text = false; // the locked-till text across the badge's middle
    // A single point may fall between two letters, so 51 points, 4 units apart, are tried and one
    // lit point is enough.
    for (float x = -100; x <= 100 && !text; x += 4) text = litAt(locked, map->lockBadges()[0]->toWorld(Vec2(x, 0)));
    EXPECT_TRUE(text);
}

TEST_F(MapOfferPicturesTest, EachOfferPopupShowsOverTheMap) {
    testing_support::Jvm::setSetting("ads", "true");
    struct Shot {
        const char* name;
        std::function<void(WorldMap&)> open;
    } shots[] = {
        {"world_map_offers_boss_popup", [](WorldMap& map) { map.openBossZombiePopupWithTheme(1, nullptr); }},
        {"world_map_offers_free_zombies_popup", [](WorldMap& map) { map.openZombiePopupWithTheme(0, nullptr); }},
        {"world_map_offers_watch_video_popup",
         [](WorldMap& map) {
             map.openWatchVideoPopupWithTheme(0);
             // Held open whatever the search offers now.
             static_cast<PopupWatchVideo*>(map.heldPopup(WorldMap::HeldPopup::WatchVideo))->setShouldCheckAdAvailability(false);
         }},
    };
    for (const Shot& shot : shots) {
        // A new map for each shot, so no popup of the previous shot is still held.
        auto map = openMap();
        shot.open(*map);
        // Gives the popup time to come in before the middle of the 1024 by 768 picture is probed.
        harness.stepSeconds(0.5f);
        const engine::Image image = render(shot.name);
        EXPECT_TRUE(litNear(image, 512, 384)) << shot.name;
        EXPECT_TRUE(map->popupOpen()) << shot.name;
    }
}

} // namespace
