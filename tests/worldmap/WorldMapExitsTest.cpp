/*
 * Checks the ways out of the world map and what each leaves behind for the next scene. An exit
 * writes its choice into the shared GameState and SceneInfo, so the tests call the map's methods
 * directly and read the target scene, level number and counters from there; no other scene is run.
 * The rest covers what happens while the player stays: the kiosk's catch-up sales, the rebuild
 * after a return to the foreground, and the debug catch that replaces a hunt.
 */
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "ui/CurrencyIndicator.h"
#include "worldmap/Droid.h"

namespace {

class WorldMapExitsTest : public WorldMapSceneTest {
protected:
    void SetUp() override {
        WorldMapSceneTest::SetUp();
        veteran();
    }
    std::shared_ptr<GameState> state() { return GameState::sharedState(); }
    // The scene asked for, which is how these tests see an exit.
    int targetScene() { return SceneInfo::sharedInfo()->targetScene; }
};

TEST_F(WorldMapExitsTest, ADroidHuntResetsOnlyThatDroidAndHandsItsZombiesToTheHunt) {
    // Both droids are in the same world and both have zombies, so only the id can tell which of
    // them is to be reset.
    setDroids({{1, true}, {1, true}});
    auto map = openMap();
    const int id = map->droids()[1]->droidId();
    map->playerWentToDroidLevel({id, -1});
    EXPECT_FALSE(found(id));
    EXPECT_TRUE(found(map->droids()[0]->droidId()));
    // A hunt has at least two zombies: a list of one still gives 2, a list of five gives 5.
    EXPECT_EQ(state()->levelZombieCount, std::max<int>(2, int(state()->huntZombies.size())));
    EXPECT_GE(state()->currentLevelNumber, 34); // a beach level
    EXPECT_LE(state()->currentLevelNumber, 63);
    EXPECT_EQ(targetScene(), SceneIdGame);
}

TEST_F(WorldMapExitsTest, AnUnknownDroidIsIgnored) {
    setDroids({{0, true}});
    auto map = openMap();
    // Compared with the value from before, since the shared scene info may already name a target.
    const int before = targetScene();
    map->playerWentToDroidLevel({99, -1});
    EXPECT_EQ(targetScene(), before);
    EXPECT_TRUE(found(map->droids()[0]->droidId()));
}

TEST_F(WorldMapExitsTest, ABossLevelSpendsThePerfectHuntsAndStartsTheBossAfresh) {
    auto map = openMap();
    // Three perfect hunts for world 2; entering its boss level has to use up all of them.
    data()->addPerfectHuntsForTheme(2, 3);
    state()->bossAttemptCount = 5;
    auto debug = DebugVariables::sharedVariables();
    // Set away from the full value, so that the reset checked below can be seen.
    debug->bossHitPointsLeft = 1;
    map->playerWentToBossLevel({2, 0});
    EXPECT_EQ(data()->perfectHuntsForTheme(2), 0);
    EXPECT_EQ(state()->bossAttemptCount, 0);
    EXPECT_EQ(debug->bossHitPointsLeft, debug->bossHitPoints);
    EXPECT_EQ(state()->currentLevelNumber, 211);
    EXPECT_TRUE(state()->isBossLevel);

    // Worlds 0 to 4 have the levels 209 to 213 in order, so world 3 gives 209 + 3 = 212. Numbers
    // outside that range, here 5 and -1, fall back to 209. World 2 is covered by the level check
    // above.
    const std::pair<int, int> bossLevels[] = {{0, 209}, {1, 210}, {3, 212}, {4, 213}, {5, 209}, {-1, 209}};
    for (const auto& [world, level] : bossLevels) EXPECT_EQ(WorldMap::bossLevelForWorld(world), level) << world;
}

TEST_F(WorldMapExitsTest, TheKioskAndTheMenuExitsChangeTheScene) {
    auto map = openMap();
    map->changeToKiosk();
    EXPECT_EQ(targetScene(), SceneIdKiosk);
    // Set to another scene first, so that the check below proves openMainMenu() wrote its own
    // return scene.
    SceneInfo::sharedInfo()->menuReturnScene = SceneIdKiosk;
    map->openMainMenu();
    EXPECT_EQ(targetScene(), SceneIdMainMenu);
    EXPECT_EQ(SceneInfo::sharedInfo()->menuReturnScene, SceneIdWorldMap);
}

TEST_F(WorldMapExitsTest, LeavingRemembersTheWorldInViewOnlyWhenItIsOpen) {
    data()->setPlayerLevel(20); // the beach is open, the snow is not
    struct Case {
        int world, remembered;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{0, 0}}) {
        // Each case starts from the beach. Leaving from the closed snow world must keep that 1,
        // while leaving from the open swamp replaces it with 0.
        WorldMap::setLastWorldTheme(1, false);
        auto map = openMap();
        map->tweenMapTopOffset(c.world, false);
        map->sceneChanged();
        EXPECT_EQ(WorldMap::lastWorldTheme(), c.remembered) << c.world;
    }
}

// The kiosk sells on while the player is on the map: the cash counter counts the takings up, and stays as it is
// when nothing was earned.
TEST_F(WorldMapExitsTest, TheKioskCatchUpCountsItsTakingsIntoTheCashCounter) {
    auto map = openMap();
    ASSERT_TRUE(map->currencyCounters());
    // Uses up any time the kiosk still had to make good, so that the takings measured later come
    // from the prepared machine alone.
    map->updateKioskState(); // brought up to now: nothing more to sell
    EXPECT_EQ(map->currencyCounters()->currentDelayedCashAmount(), 0);

    auto record = data()->machineDataWithIdNumber(MachineIdFirst);
    ASSERT_TRUE(record->isBought);
    record->isRunning = true;
    record->isBoosted = true; // the whole batch is due at the next catch-up
    data()->saveMachineDataWithObject(record);
    data()->saveKioskData();
    // Time has to pass between two catch-ups, or there would be nothing to sell in the second.
    advanceClock(60);
    const int before = data()->currentCashAmount();
    map->updateKioskState();
    const int earned = data()->currentCashAmount() - before;
    ASSERT_GT(earned, 0);
    // The counter is handed exactly the amount that was added to the player's cash, so what it
    // counts up ends at the real total.
    EXPECT_EQ(map->currencyCounters()->currentDelayedCashAmount(), earned);
}

TEST_F(WorldMapExitsTest, AReturnToTheForegroundRebuildsTheMapUnlessSomethingHoldsIt) {
    struct Case {
        const char* name;
        bool dialog, storeReturn, ad, restart;
    };
    const Case cases[] = {
        {"plain return", false, false, false, true},
        {"store dialog up", true, false, false, false},
        {"back from the store", false, true, false, false},
        {"ad showing", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = openMap();
        state()->purchaseInProgress = c.dialog;
        // This flag excuses a single return. It is cleared in the other cases too, so the next
        // return rebuilds the map again.
        state()->skipNextForeground = c.storeReturn;
        state()->externalScreenOpen = c.ad;
        map->enteredForeground();
        EXPECT_EQ(map->restartRequested(), c.restart);
        EXPECT_FALSE(state()->skipNextForeground); // a store return is used up
    }
    // The state is shared, so flags left from the last case would carry over into the map opened
    // next.
    state()->purchaseInProgress = state()->externalScreenOpen = false;
    auto map = openMap();
    map->handleRestartScene();
    // Cleared after the request, so that the map scene found below can only have been set by the
    // frame that carried the restart out.
    SceneInfo::sharedInfo()->targetScene = SceneIdNone;
    frames(1);
    EXPECT_FALSE(map->restartRequested());
    EXPECT_EQ(targetScene(), SceneIdWorldMap);
}

} // namespace

namespace {

TEST_F(WorldMapExitsTest, TheDebugCatchTakesTheZombiesWithoutAHunt) {
    setDroids({{0, true}});
    auto map = openMap();
    // With this flag on, the call that would start a hunt stores the zombies at once and the
    // player stays on the map.
    DebugVariables::sharedVariables()->droidLevelsAutoCaught = true;
    const int cash = data()->currentCashAmount();
    const int before = targetScene();
    auto droid = map->droids()[0];
    map->playerWentToDroidLevel({droid->droidId(), -1});
    EXPECT_EQ(droid->opacity(), 127);
    EXPECT_FALSE(found(droid->droidId()));
    // The catch resets the droid and pays out as a hunt would, but must not ask for a scene
    // change.
    EXPECT_EQ(targetScene(), before);
    EXPECT_GT(data()->currentCashAmount(), cash);
}

// Storing a zombie counts nothing toward the plutonium: the catch adds the zombies it took to the carried count once.
TEST_F(WorldMapExitsTest, TheDebugCatchCountsItsZombiesOnceTowardThePlutonium) {
    DebugVariables::sharedVariables()->droidLevelsAutoCaught = true;
    // Starts with nothing carried, a little and more, so that the carried count takes part in the
    // sum on both sides of a reward.
    for (const int carried : {0, 2, 9}) {
        setDroids({{0, true}});
        auto map = openMap();
        auto game = data();
        game->updateCurrentZombieCountForPremiumCurrency(carried);
        // The first reward and the ones after it can need different counts, so both are read
        // before the catch changes anything.
        const int first = game->neededZombieCountForPremiumCurrency(false);
        const int next = game->neededZombieCountForPremiumCurrency(true);
        const int premium = game->currentPremiumCurrencyAmount();
        // The number of zombies drawn is not fixed, so it is taken from how far this total rises
        // during the catch.
        const int caught = game->getGeneralInfo()->zombiesCaughtTotal;
        map->playerWentToDroidLevel({map->droids()[0]->droidId(), -1});
        // At level 70 every swamp zombie is open, so each one drawn is stored.
        const int drawn = game->getGeneralInfo()->zombiesCaughtTotal - caught;
        ASSERT_GE(drawn, 1);
        const int total = drawn + carried;
        int amount = 0, left = total;
        // Works out the expected reward apart from the game. If the first needs 10 and later ones
        // 20, a total of 35 leaves a rest of 25: the amount is 25 / 20 + 1 = 2 and 25 - 20 * 1 = 5
        // are carried on. A total of exactly 10 gives 1 and carries 0; below 10 nothing is paid
        // and the whole total is carried.
        if (total >= first) {
            const int rest = total - first;
            amount = rest < 1 ? 1 : rest / next + 1;
            left = rest < 1 ? 0 : rest - next * (amount - 1);
        }
        EXPECT_EQ(game->currentPremiumCurrencyAmount() - premium, amount) << carried;
        EXPECT_EQ(game->currentZombieCountForPremiumCurrency(), left) << carried;
    }
}

} // namespace
