/*
 * Checks when searching droids find zombies. Time is kept per world, not per droid: a world's
 * start time and banked seconds give the time it has spent, and each droid still searching there
 * uses up one 600 s interval of it. The tests set the level, replace the droid list, set the
 * world's clock and then ask the game state what is found and how long is left. The later tests
 * cover what shortens a search: a level-up, the tutorial reset and the quick finds of new players.
 */
#include "content/DroidInfo.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/state/EconomyFixture.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <vector>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The remote search timer is 600 s at every level here (no table row).
class DroidTimersTest : public EconomyTest {
protected:
    // Droids by world, and whether each has found zombies.
    void setDroids(const std::vector<std::pair<int, bool>>& droids) {
        // Goes through the game's own loading, which replaces the whole list, so a test may call
        // this repeatedly. Don't pass an empty list to mean no droids: the game then hands out one
        // free droid.
        auto game = data();
        ValueVector stored;
        for (const auto& d : droids)
            stored.emplace_back(ValueMap{{"gfjgnr11", Value(d.first)}, {"gfjgnr5", Value(d.second)}});
        game->updateDroidDataWithArray(stored);
    }
    void setClock(int world, double startedAgo, double banked) {
        auto g = data()->getGeneralInfo();
        // A negative startedAgo puts the start in the future, as if the device clock had been set
        // back.
        g->droidSearchStart[world] = now - startedAgo;
        g->droidBankedSeconds[world] = banked;
    }
    static void setResetTable(const char* json) {
        rapidjson::Document table;
        table.Parse(json);
        FirebaseRCHelper::sharedHelper()->setDroneResetMetaData(table);
    }
};

TEST_F(DroidTimersTest, AWorldsSearchesCompleteOnePerInterval) {
    data()->setPlayerLevel(70);
    setDroids({{0, false}, {0, false}, {0, false}});
    setClock(0, 1000, 100);
    auto game = data();
    EXPECT_FALSE(game->allDroidsFoundZombiesWithTheme(0));
    // Three searches need 3 * 600 = 1800 s, and 1000 elapsed plus 100 banked make 1100, so 700 are
    // left.
    EXPECT_EQ(game->timeUntilAllDroidsFindZombiesWithTheme(0), 700);
    EXPECT_EQ(game->currentSearchingDroidCountWithWorldTheme(0), 3);

    // A droid that has found zombies no longer needs an interval: 2 * 600 - 1100 = 100.
    setDroids({{0, true}, {0, false}, {0, false}});
    EXPECT_FALSE(game->allDroidsFoundZombiesWithTheme(0));
    EXPECT_EQ(game->timeUntilAllDroidsFindZombiesWithTheme(0), 100);
    advanceClock(100);
    EXPECT_TRUE(game->allDroidsFoundZombiesWithTheme(0));
    EXPECT_EQ(game->timeUntilAllDroidsFindZombiesWithTheme(0), 0);

    // A clock set back counts as no time elapsed; the banked seconds still count.
    setClock(0, -5000, 550);
    setDroids({{0, false}});
    EXPECT_EQ(game->timeUntilAllDroidsFindZombiesWithTheme(0), 50);
    auto next = game->nextDroidToFindZombiesWithTheme(0);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->flag);
    EXPECT_EQ(next->secondsLeft, 50);

    EXPECT_TRUE(game->allDroidsFoundZombiesWithTheme(3)) << "a world without droids has nothing pending";
    EXPECT_FALSE(game->nextDroidToFindZombiesWithTheme(3));
    // The 50 s left in world 0 plus a margin of 60.
    EXPECT_EQ(game->timeUntilAllZombiesFound(true), 110);
    setDroids({{0, true}});
    EXPECT_EQ(game->timeUntilAllZombiesFound(true), 0) << "no margin on nothing";
}

TEST_F(DroidTimersTest, TheNextFindPrefersFoundThenSoonestThenNewestWorld) {
    // The level comes first because loading moves a droid out of a world that is still locked, and
    // world 4 needs a high level.
    data()->setPlayerLevel(70);
    auto game = data();
    setDroids({{4, false}, {3, false}});
    setClock(4, 300, 0);
    setClock(3, 300, 0);
    auto next = game->nextDroidToFindZombies();
    ASSERT_TRUE(next);
    // setDroids stores no droid type, so the type in the result tells the world: lagoon for 4,
    // city for 3.
    EXPECT_EQ(next->droidType, DroidTypeLagoon) << "equal times: the newer world";
    EXPECT_EQ(next->secondsLeft, 300);

    setDroids({{4, false}, {3, true}});
    // World 4 now has 600 - 590 = 10 s left and would win on time alone.
    setClock(4, 590, 0);
    next = game->nextDroidToFindZombies();
    EXPECT_EQ(next->droidType, DroidTypeCity) << "a find waiting beats a shorter time";
    EXPECT_TRUE(next->flag);
    EXPECT_EQ(game->latestWorldThemeWithDroidHaveFoundZombies(), 3);
    EXPECT_TRUE(game->droidsHaveFoundZombies());
    EXPECT_FALSE(game->allDroidsHaveFoundZombies());

    setDroids({{0, false}});
    // Written straight into the droid, because loading would turn a world beyond the five into 0.
    // The newest-world query still reports 6, while the search for the next find skips this droid.
    game->getDroidData()[0]->worldTheme = 6; // bought, not yet sent anywhere
    EXPECT_EQ(game->latestWorldThemeWithDroidHaveFoundZombies(), 6);
    EXPECT_FALSE(game->nextDroidToFindZombies());
    EXPECT_FALSE(game->droidsHaveFoundZombies());
}

TEST_F(DroidTimersTest, ALevelUpCompletesTheNewestWorldsSearches) {
    setResetTable(R"([{"startLevel": 1, "endLevel": 82, "droneCount": 2}])");
    data()->setPlayerLevel(50);
    // Worlds 3, 1 and 0 have a droid searching; the one in world 2 is done. With a droneCount of
    // 2, the newest two of the searching worlds, 3 and 1, get one full interval banked. The clocks
    // start at 0 elapsed and 0 banked, so whatever is banked afterwards comes from the call.
    setDroids({{3, false}, {1, false}, {0, false}, {2, true}});
    for (int t = 0; t < 5; ++t)
        setClock(t, 0, 0);
    auto game = data();
    game->makeDroidFindOneZombie();
    auto g = game->getGeneralInfo();
    EXPECT_EQ(g->droidBankedSeconds[3], 600);
    EXPECT_EQ(g->droidBankedSeconds[1], 600);
    EXPECT_EQ(g->droidBankedSeconds[0], 0) << "only two worlds";
    EXPECT_EQ(g->droidBankedSeconds[2], 0) << "nothing searching there";
    EXPECT_TRUE(game->allDroidsFoundZombiesWithTheme(3));

    game->updateDroidDataOnLevelUpByTheme();
    for (const auto& droid : game->getDroidData())
        EXPECT_FLOAT_EQ(droid->findInterval, 600);
}

TEST_F(DroidTimersTest, TheTutorialResetLetsTheSwampFindInSevenSeconds) {
    auto game = data();
    // A new game already owns one droid, so this makes two; the reset leaves a single droid that
    // is searching again.
    game->droidBoughtWithType(DroidTypeSwamp);
    game->resetFirstDroidForWorldMapTutorial();
    auto droids = game->getDroidData();
    ASSERT_EQ(droids.size(), 1u);
    EXPECT_FALSE(droids[0]->hasFoundZombies);
    auto next = game->nextDroidToFindZombiesWithTheme(0);
    EXPECT_EQ(next->secondsLeft, 7);
    advanceClock(7);
    EXPECT_TRUE(game->nextDroidToFindZombiesWithTheme(0)->flag);

    game->getDroidData()[0]->hasFoundZombies = true;
    game->resetDroidStateWithDroidId(droids[0]->droidId);
    EXPECT_FALSE(game->getDroidData()[0]->hasFoundZombies);
}

TEST_F(DroidTimersTest, EarlyFindsComeFasterForNewPlayers) {
    auto game = data();
    const struct {
        int caught;
        double low, high;
    } cases[] = {{0, 1, 1}, {3, 8, 8}, {9, 20, 20}, {10, 120, 180}, {20, 240, 360}, {50, 300, 1200}};
    // Where low equals high the time is fixed, so the two bounds pin the exact value. The other
    // rows are random, hence the 20 tries for each.
    for (const auto& c : cases) {
        game->getGeneralInfo()->zombiesCaughtTotal = c.caught;
        for (int i = 0; i < 20; ++i) {
            const double t = game->timeUntilDroidFindsZombiesWithDroidType(DroidTypeSwamp);
            EXPECT_GE(t, c.low) << c.caught;
            EXPECT_LE(t, c.high) << c.caught;
        }
    }
}

// Only the rows that use a random number draw one: the others leave the shared sequence where it was.
TEST_F(DroidTimersTest, EarlyFindsDrawFromTheSharedSequenceOnlyWhereTheyUseIt) {
    auto game = data();
    const struct {
        int caught;
        int draws;
    } cases[] = {{0, 0}, {2, 0}, {9, 0}, {15, 1}, {16, 1}, {24, 1}};
    for (const auto& c : cases) {
        game->getGeneralInfo()->zombiesCaughtTotal = c.caught;
        // The same seed is set twice: first to note the next two numbers, then to run the call
        // from the same point. The number that follows the call shows how many it drew:
        // sequence[0] means none, sequence[1] means one.
        std::srand(11);
        std::vector<int> sequence;
        for (int i = 0; i < 2; ++i)
            sequence.push_back(std::rand());
        std::srand(11);
        const double t = game->timeUntilDroidFindsZombiesWithDroidType(DroidTypeSwamp);
        EXPECT_EQ(std::rand(), sequence[c.draws]) << c.caught;
        if (c.caught == 16) {
            // 2147483648 is 2^31, which scales the drawn number to a fraction from 0 up to 1, so
            // the time lies between 240 and 360 s.
            EXPECT_DOUBLE_EQ(t, 240 + 120 * (sequence[0] / 2147483648.0));
        }
    }
}

} // namespace
