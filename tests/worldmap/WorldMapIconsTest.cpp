/*
 * Checks the boss and free-zombie icons of the world map: where they stand, how they look and what
 * a tap on them opens. The tests write level, hunts and the stored offer into the shared game data
 * first and then open a map, which reads that state as it is built. The data outlives the map, so
 * a second map in the same test shows what the first one saved, while an open map refreshes its
 * icons on an event.
 */
#include "app/TextContainer.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMiscData.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/Droid.h"
#include "worldmap/PopupBossZombiesOnMap.h"
#include "worldmap/PopupZombiesOnMap.h"
#include "worldmap/ZombiesOnMap.h"

using engine::Vec2;

namespace {

class WorldMapIconsTest : public WorldMapSceneTest {
protected:
    // A daily limit of 5 and an unlock level of 3 leave free-zombie offers possible in the offer
    // tests, whose lowest level is 10; a test that wants none sets the limit to 0.
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
        FirebaseRCHelper::sharedHelper()->setAdsPerDayLimitPlace3(5);
        FirebaseRCHelper::sharedHelper()->setLevelWhenAdsUnlockAtPlace3(3);
        setDroids({}); // taps reach the icons
    }
    std::shared_ptr<GameDataForMiscData> misc() { return data()->getMiscData(); }
    void storeBoss(int theme) {
        auto entry = std::make_shared<StoredZombiesDataObject>();
        entry->zombieId = BossZombiesOnMap::bossIdForTheme(theme);
        entry->zombieCount = 1;
        data()->getKioskInfo()->storedZombies.push_back(entry);
    }
    // The map holds an icon for worlds without an offer too, just hidden, so visibility and not
    // the size of the list tells where the offer is.
    std::vector<int> visibleOfferWorlds(const WorldMap& map) {
        std::vector<int> worlds;
        for (const auto& icon : map.freeZombieIcons())
            if (icon->isVisible()) worlds.push_back(icon->theme());
        return worlds;
    }
    // A scene point over an icon's hit centre.
    Vec2 over(const WorldMap& map, const engine::Node& icon) {
        // Icon positions are in the droid layer's space while touches are in scene space. The 30
        // up to the hit centre is added before the conversion, in layer units.
        return map.droidLayer()->toWorld(icon.position() + Vec2(0, 30));
    }
};

TEST_F(WorldMapIconsTest, BossIconsStandInTheOpenWorldsFromLevelFive) {
    struct Case {
        int level;
        std::size_t icons;
    } cases[] = {{4, 0}, {5, 1}, {18, 2}, {70, 5}};
    for (const Case& c : cases) {
        data()->setPlayerLevel(c.level);
        auto map = openMap();
        EXPECT_EQ(map->bossIcons().size(), c.icons) << c.level;
    }
    const auto map = openMap();
    const engine::Rect area = map->moveAreaForWorldTheme(1);
    EXPECT_EQ(map->bossIcons()[1]->position(),
              Vec2(std::round(area.maxX() - 60), std::round(area.maxY() - 60)));
}

TEST_F(WorldMapIconsTest, BossIconsShowTheirFourLooks) {
    using Look = BossZombiesOnMap::Look;
    struct Case {
        int level, hunts;
        bool caught;
        Look look;
        const char* label; // "" none
    } cases[] = {
        {19, 0, false, Look::Locked, "TEXT_SHOP_UNLOCKS_AT_LEVEL"},
        {30, 4, false, Look::Collecting, "4/5"},
        {30, 6, false, Look::Ready, ""},
        {30, 2, true, Look::Caught, ""},
    };
    // Four hunts of five still collect and six are ready without a label. A stored boss wins over
    // the hunt count: the last row has just 2 hunts and reads as caught. The stored list is
    // cleared on each pass so a boss from an earlier row cannot decide a later one.
    for (const Case& c : cases) {
        data()->setPlayerLevel(c.level);
        data()->getKioskInfo()->storedZombies.clear();
        if (c.caught) storeBoss(0);
        data()->getGeneralInfo()->perfectHunts[0] = c.hunts;
        auto map = openMap();
        ASSERT_FALSE(map->bossIcons().empty());
        const BossZombiesOnMap& icon = *map->bossIcons()[0];
        EXPECT_EQ(icon.look(), c.look) << c.hunts;
        // An empty string in the table means no label node at all, not a node with empty text. The
        // wording is compared for the count alone; the locked row just needs a label to be there.
        ASSERT_EQ(icon.labelNode() != nullptr, *c.label != 0) << c.hunts;
        if (std::string(c.label) == "4/5") {
            EXPECT_EQ(icon.labelNode()->text(), "4/5");
        }
    }
    // The look follows the state only when told.
    auto map = openMap();
    // The map was built with the last row's boss still stored, so its look has to change. Exactly
    // 5 hunts is the boundary that the table's 4 and 6 leave out.
    data()->getGeneralInfo()->perfectHunts[0] = 5;
    data()->getKioskInfo()->storedZombies.clear();
    GNUtils::dispatchCustomEvent("UPDATE_BOSS_ZOMBIES_ON_MAP");
    EXPECT_EQ(map->bossIcons()[0]->look(), Look::Ready);
}

TEST_F(WorldMapIconsTest, AFreeZombieOfferIsDrawnSavedAndKeptUntilClaimed) {
    data()->setPlayerLevel(10); // only the swamp open: every offer goes there
    // With nothing pending, opening the map must draw an offer and write it back to the misc data,
    // where the lines below read it.
    misc()->freeZombiesPending = false;
    misc()->freeZombieOfferWorld = 0;
    auto map = openMap();
    EXPECT_EQ(map->freeZombieIcons().size(), 5u) << "one icon a world";
    EXPECT_EQ(visibleOfferWorlds(*map), std::vector<int>{0});
    EXPECT_TRUE(misc()->freeZombiesPending);
    const Vec2 place(misc()->freeZombieOfferX, misc()->freeZombieOfferY);
    EXPECT_GE(place.x, 0);
    EXPECT_LE(place.x, 1);

    // A stored offer keeps its world and place, whatever the world's free spots are now.
    data()->setPlayerLevel(70);
    // The offer is still pending from the first map, so the next one restores these values instead
    // of drawing again. The place is a fraction of the world's move area: 0.25 and 0.5 mean a
    // quarter of its width and half of its height from the origin.
    misc()->freeZombieOfferWorld = 3;
    misc()->freeZombieOfferX = 0.25f;
    misc()->freeZombieOfferY = 0.5f;
    map = openMap();
    EXPECT_EQ(visibleOfferWorlds(*map), std::vector<int>{3});
    const engine::Rect city = map->moveAreaForWorldTheme(3);
    const Vec2 at = map->freeZombieIcons()[3]->position();
    EXPECT_EQ(at, Vec2(std::round(city.origin.x + city.size.width * 0.25f),
                       std::round(city.origin.y + city.size.height * 0.5f)));

    // With the video limit reached, nothing shows and the offer stays as it was.
    FirebaseRCHelper::sharedHelper()->setAdsPerDayLimitPlace3(0);
    map = openMap();
    EXPECT_TRUE(visibleOfferWorlds(*map).empty());
    EXPECT_EQ(misc()->freeZombieOfferWorld, 3);
}

TEST_F(WorldMapIconsTest, AnIconInTheBossCornerMovesLeftOfIt) {
    data()->setPlayerLevel(70);
    misc()->freeZombiesPending = true;
    misc()->freeZombieOfferWorld = 2;
    // Fractions of 1 and 1 name the corner at maxX and maxY, where the boss icon stands, so the
    // stored place cannot be used as it is.
    misc()->freeZombieOfferX = 1;
    misc()->freeZombieOfferY = 1;
    auto map = openMap();
    const engine::Rect boss = map->bossAreaForWorldTheme(2);
    EXPECT_EQ(map->freeZombieIcons()[2]->position().x, boss.origin.x - 100);
}

// Droids and later icons keep clear of every free-zombie icon of their world, the hidden ones included.
TEST_F(WorldMapIconsTest, FreeSpotsKeepClearOfTheFreeZombieIcons) {
    data()->setPlayerLevel(70);
    misc()->freeZombiesPending = true;
    misc()->freeZombieOfferWorld = 0;
    misc()->freeZombieOfferX = 0.5f;
    misc()->freeZombieOfferY = 0.5f;
    setDroids({{0, false}, {1, false}});
    auto map = openMap();
    for (int world : {0, 1}) { // the offer's icon, a hidden one
        const ZombiesOnMap& icon = *map->freeZombieIcons()[std::size_t(world)];
        EXPECT_EQ(icon.isVisible(), world == 0);
        for (int i = 0; i < 200; ++i)
            EXPECT_GE(map->emptySpotForWorldTheme(world).distance(icon.position()), 100) << world;
    }
    // The answer to a droid's request goes through the same search.
    const auto& droid = map->droids()[0];
    for (int i = 0; i < 50; ++i) {
        // The event carries the droid as a raw pointer and is answered before the dispatch
        // returns, so the new target can be read on the next line.
        GNUtils::dispatchCustomEvent("DROID_REQUEST_NEW_EMPTY_SPACE", droid.get());
        EXPECT_GE(droid->targetSpot().distance(map->freeZombieIcons()[0]->position()), 100);
    }
}

TEST_F(WorldMapIconsTest, TapsOpenTheIconsPopupsAndTheNearestVisibleIconWins) {
    data()->setPlayerLevel(70);
    misc()->freeZombiesPending = true;
    misc()->freeZombieOfferWorld = 0;
    misc()->freeZombieOfferX = 0.2f;
    misc()->freeZombieOfferY = 0.2f;
    WorldMap::setLastWorldTheme(0, false);
    auto map = openMap();
    const auto& offer = map->freeZombieIcons()[0];
    // The reach around the hit centre lies between 89, which still hits, and 91, which misses.
    EXPECT_EQ(map->zombieAtTouchPosition(over(*map, *offer) + Vec2(0, 89)), offer);
    EXPECT_FALSE(map->zombieAtTouchPosition(over(*map, *offer) + Vec2(0, 91)));
    EXPECT_FALSE(map->zombieAtTouchPosition(over(*map, *map->freeZombieIcons()[1]))) << "hidden icons are never hit";

    harness.touchDown(1, over(*map, *offer));
    harness.touchUp(1, over(*map, *offer));
    EXPECT_TRUE(dynamic_cast<PopupZombiesOnMap*>(map->heldPopup(WorldMap::HeldPopup::FreeZombies)));
    GNUtils::dispatchCustomEvent("FREE_ZOMBIE_VIDEO_WATCHED");
    EXPECT_TRUE(visibleOfferWorlds(*map).empty());

    // A fresh map starts without the popup that the first tap opened, which would otherwise keep
    // map touching off for the boss tap.
    map = openMap();
    const auto& boss = map->bossIcons()[0];
    harness.touchDown(1, over(*map, *boss));
    harness.touchUp(1, over(*map, *boss));
    auto popup = dynamic_cast<PopupBossZombiesOnMap*>(map->heldPopup(WorldMap::HeldPopup::Boss));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->theme(), 0);
    map->disableMapTouching();
    EXPECT_FALSE(map->bossZombieAtTouchPosition(over(*map, *boss)));
}

TEST_F(WorldMapIconsTest, ABossIconBelowTheBossLevelOpensNothing) {
    // Level 19 is the Locked row of the looks test: the icon is on the map and can be aimed at,
    // but the tap must leave the boss slot empty.
    data()->setPlayerLevel(19);
    WorldMap::setLastWorldTheme(0, false);
    auto map = openMap();
    const auto& boss = map->bossIcons()[0];
    harness.touchDown(1, over(*map, *boss));
    harness.touchUp(1, over(*map, *boss));
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::Boss));
}

} // namespace
