/*
 * Presses the map's two search shortcuts, paying plutonium and watching a video, by calling their
 * actions directly. The tests set droids and the search clock first, open the map, then fix
 * balance and price, so the expected result does not depend on what the map works out while
 * opening. They read the outcome from the balance, the droid records, the banked time and the
 * popups the map holds.
 */
#include "app/GameState.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/PopupNotEnoughResources.h"
#include "worldmap/PopupWatchVideo.h"
#include "worldmap/WorldMapSearchProgress.h"

namespace {

class WorldMapShortcutsTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
    }
    // Find-now buttons have ids 6 to 10 for worlds 0 to 4. The cast is unchecked, so it relies on
    // their container node being a BuyButton.
    BuyButton& findNow(WorldMap& map, int world) {
        return static_cast<BuyButton&>(*map.findZombiesButtonDataWithId(6 + world)->getContainerNode());
    }
    int plutonium() { return data()->currentPremiumCurrencyAmount(); }
    void setPlutonium(int amount) { data()->updateCurrentPremiumCurrencyAmount(amount); }
};

TEST_F(WorldMapShortcutsTest, FindNowPaysTheShownPriceAndEndsTheSearchOrAsksForPlutonium) {
    struct Case {
        int plutonium;
        bool pays;
    } cases[] = {{7, true}, {6, false}};
    for (const Case& c : cases) {
        // Droids and clock are set anew for both cases, since the paying case leaves droid 0 with
        // its zombies found.
        setDroids({{0, false}, {0, false}});
        setClock(0, 0, 0);
        auto map = openMap();
        data()->removeCompletedTutorial("jjdibdsf9"); // the map retires it at this level
        setPlutonium(c.plutonium);
        findNow(*map, 0).price = 7;
        map->findZombiesButtonAction(0);
        // Having exactly the price is enough: 7 - 7 = 0. With 6 the balance stays 6 and the popup
        // for missing resources opens instead.
        EXPECT_EQ(plutonium(), c.pays ? 0 : c.plutonium) << c.plutonium;
        EXPECT_EQ(found(0), c.pays) << "the lowest droid id finds";
        EXPECT_FALSE(found(1));
        EXPECT_EQ(data()->isTutorialCompleted("jjdibdsf9"), c.pays);
        EXPECT_EQ(map->heldPopup(WorldMap::HeldPopup::NotEnoughResources) != nullptr, !c.pays);
    }
}

TEST_F(WorldMapShortcutsTest, ShortcutsOfAWorldWhoseDroidsAllFoundRefuseWithOneMessageAtATime) {
    setDroids({{0, true}});
    auto map = openMap();
    frames(5); // the bar's status update
    ASSERT_TRUE(map->searchBars()[0]->allDroidsFound());
    // Plenty of plutonium, so the refusal can come only from the finished droids.
    setPlutonium(100);
    map->findZombiesButtonAction(0);
    EXPECT_EQ(plutonium(), 100) << "nothing charged, whatever the button shows";
    EXPECT_TRUE(map->messageShowing());
    // Counted with the first message already up, which is why the end of the test expects one
    // child fewer.
    const std::size_t children = map->children().size();
    map->watchVideoButtonAction(0);
    EXPECT_EQ(map->children().size(), children) << "a second message within 1.6 s is dropped";
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::WatchVideo));
    harness.stepSeconds(1.7f);
    EXPECT_FALSE(map->messageShowing());
    EXPECT_EQ(map->children().size(), children - 1) << "the message removes itself";
}

// No searching droid (the world has none) means nothing to find: no charge.
TEST_F(WorldMapShortcutsTest, FindNowWithoutASearchingDroidChargesNothing) {
    setDroids({{1, false}});
    auto map = openMap();
    // The price of 5 is affordable, so an unchanged 50 shows that the missing droid stopped the
    // purchase.
    setPlutonium(50);
    findNow(*map, 0).price = 5;
    map->findZombiesButtonAction(0);
    EXPECT_EQ(plutonium(), 50);
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::NotEnoughResources));
}

TEST_F(WorldMapShortcutsTest, AWatchedVideoShortensTheSearchAndDropsThePopup) {
    setDroids({{0, false}});
    setClock(0, 0, 0);
    FirebaseRCHelper::sharedHelper()->setReducedPercentageTimerForDrone(20);
    auto map = openMap();
    auto popup = PopupWatchVideo::createWithTheme(0);
    map->holdPopup(WorldMap::HeldPopup::WatchVideo, popup);
    map->openPopupWithPopupController(popup);
    map->rewardVideoWatched(true, 0);
    // With nothing banked the time left is the whole interval, and 20 percent of it is added to
    // the bank.
    EXPECT_NEAR(banked(0), 0.2 * kInterval, 1e-3) << "the remote share of the time left";
    EXPECT_FALSE(map->heldPopup(WorldMap::HeldPopup::WatchVideo));
    EXPECT_FALSE(map->popupOpen());

    const double after = banked(0);
    map->rewardVideoWatched(false, 0);
    EXPECT_EQ(banked(0), after) << "an unwatched video gives nothing";
}

} // namespace
