/*
 * Checks how the droid list is loaded, corrected, extended by purchases and written back. Most
 * tests write a list to the droids file, restart so that the game state reads it, and look at the
 * result through data(); storedDroids() then tells what the file holds. The player's level has to
 * be in place before the list is loaded, since each droid's world is checked against it. The list
 * in memory and the one in the file can differ until the next droid save.
 */
#include "tests/state/EconomyFixture.h"

#include "app/GNUtils.h"
#include "content/DroidInfo.h"
#include "engine/net/Http.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "state/GameDataForDroids.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

class DroidsTest : public EconomyTest {
protected:
    // Holds no id: a loaded droid gets its position in the list as its id, starting at 0.
    static ValueMap droid(int world, bool found = false) {
        return {{"gfjgnr1", Value(100)}, {"gfjgnr11", Value(world)}, {"gfjgnr5", Value(found)}};
    }
    void storeDroids(const ValueVector& droids) { storeFile("gjejncjfheh", {{"gjejncjfheh", Value(droids)}}); }
    ValueVector storedDroids() {
        ValueMap group;
        // A non-fatal check, because GoogleTest's ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(fileStored("gjejncjfheh", group));
        return group["gjejncjfheh"].list();
    }
    void setStoredLevel(int level) {
        data()->setPlayerLevel(level);
        restart();
    }
};

TEST_F(DroidsTest, ANewGameStartsWithOneSwampDroidThatHasFoundZombies) {
    auto droids = data()->getDroidData();
    ASSERT_EQ(droids.size(), 1u);
    EXPECT_EQ(droids[0]->droidType, 100);
    EXPECT_EQ(droids[0]->worldTheme, 0);
    EXPECT_TRUE(droids[0]->hasFoundZombies);
    // The free droid has id 1, whereas droids loaded from a list count from 0.
    EXPECT_EQ(droids[0]->droidId, 1);
    EXPECT_EQ(droids[0]->carriedValue, 0);
    EXPECT_FLOAT_EQ(droids[0]->findInterval, 600) << "the remote timer without a table row";
    ValueVector stored = storedDroids();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].map().at("gfjgnr11"), Value(0));
    EXPECT_FALSE(isJavaStored("gjejncjfheh")) << "the droids group is written to its file only";
}

TEST_F(DroidsTest, StoredDroidsKeepOnlyWorldsThatExistAndAreOpen) {
    // Level 32 is just enough for world 2 but not for world 4; the end of this test repeats world
    // 2 at level 31, where it falls back to 0.
    setStoredLevel(32);
    ValueMap odd = droid(2);
    // Position ratios are held between 0 and 1 on loading, so 1.7 becomes 1 and -0.2 becomes 0.
    odd["gfjgnr7"] = Value(1.7);
    odd["gfjgnr8"] = Value(-0.2);
    odd["gfjgnr2"] = Value(3);
    // The last entry has nothing but a world that is not a number. It is kept all the same, in
    // world 0 and with default values, so a damaged entry does not cost the player a droid.
    storeDroids({Value(odd), Value(droid(4)), Value(droid(-1)), Value(ValueMap{{"gfjgnr11", Value("x")}})});
    restart();
    auto droids = data()->getDroidData();
    ASSERT_EQ(droids.size(), 4u);
    EXPECT_EQ(droids[0]->worldTheme, 2);
    EXPECT_FLOAT_EQ(droids[0]->positionRatio.x, 1);
    EXPECT_FLOAT_EQ(droids[0]->positionRatio.y, 0);
    EXPECT_EQ(droids[0]->radarLevel, 0);
    EXPECT_EQ(droids[1]->worldTheme, 0) << "the lagoon is still locked";
    EXPECT_EQ(droids[2]->worldTheme, 0) << "no such world";
    EXPECT_EQ(droids[3]->worldTheme, 0);
    EXPECT_EQ(droids[3]->carriedValue, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(droids[i]->droidId, i);

    // A world beyond the five must not pass as open once the last one opens.
    setStoredLevel(70);
    storeDroids({Value(droid(9)), Value(droid(4))});
    restart();
    droids = data()->getDroidData();
    EXPECT_EQ(droids[0]->worldTheme, 0);
    EXPECT_EQ(droids[1]->worldTheme, 4);

    setStoredLevel(31);
    storeDroids({Value(droid(2))});
    restart();
    EXPECT_EQ(data()->getDroidData()[0]->worldTheme, 0);
}

TEST_F(DroidsTest, PurchasesPickTheNewestWorldTheTutorialsOpened) {
    setStoredLevel(50);
    // The loaded droids take ids 0 to 2, so the two purchases that follow get 3 and 4.
    storeDroids({Value(droid(0)), Value(droid(1)), Value(droid(2))});
    restart();
    auto game = data();
    game->droidBoughtWithType(DroidTypeSwamp);
    auto droids = game->getDroidData();
    ASSERT_EQ(droids.size(), 4u);
    EXPECT_EQ(droids[3]->droidId, 3);
    EXPECT_EQ(droids[3]->worldTheme, 2) << "the city's tutorial is not done";
    EXPECT_TRUE(droids[3]->hasFoundZombies);
    // Completing this tutorial is the one thing that changes between the two purchases, and it
    // moves the target from world 2 to world 3.
    game->updateTutorialAsCompleted("jjdibdsf26");
    game->droidBoughtWithType(DroidTypeSwamp);
    // Fetched again because droids is a copy of the list taken before this purchase.
    EXPECT_EQ(game->getDroidData()[4]->worldTheme, 3);
    EXPECT_EQ(storedDroids().size(), 5u);
    EXPECT_EQ(game->currentDroidCountWithWorldTheme(3), 1);
    EXPECT_EQ(game->droidWithDroidId(4)->worldTheme, 3);
    EXPECT_FALSE(game->droidWithDroidId(9));

    // There are five droids and the fixture's cap is 6, so the first of these two purchases goes
    // through and the second adds nothing.
    game->droidBoughtWithType(DroidTypeSwamp);
    game->droidBoughtWithType(DroidTypeSwamp);
    EXPECT_EQ(game->currentDroidCount(), 6) << "the remote cap";

    game->getDroidData()[0]->updateCurrentTheme(1);
    EXPECT_EQ(game->getDroidData()[0]->worldTheme, 1);
    EXPECT_EQ(game->droidTypeForWorldTheme(3), DroidTypeSwamp);
    // Theme 7 lies beyond the five worlds that droids can be loaded into, yet it has an unlock
    // level.
    EXPECT_EQ(game->levelWhenThemeUnlocks(7), 68);
}

// An image with no droids, taken over droids already loaded, gives a new game's single droid, bought by nobody.
TEST_F(DroidsTest, AnEmptyDroidListFromOutsideGivesOneFreeDroid) {
    // Gets the tracker to accept and hold events. This matters because the test ends by expecting
    // 0 purchase events, which a tracker that held nothing would satisfy as well.
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/");
    AnalyticsTracker::resetForTesting();
    AnalyticsTracker::instance().parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":1000}}");
    AnalyticsHelper::sessionStarted = true;
    storeDroids({Value(droid(0)), Value(droid(0))});
    restart();
    ASSERT_EQ(data()->getDroidData().size(), 2u);
    data()->updateDroidDataWithArray({});
    auto droids = data()->getDroidData();
    ASSERT_EQ(droids.size(), 1u);
    EXPECT_EQ(droids[0]->droidId, 1);
    EXPECT_TRUE(droids[0]->hasFoundZombies);
    EXPECT_EQ(storedDroids().size(), 1u);
    int bought = 0;
    for (int priority = 0; priority < 3; ++priority)
        for (const auto& request : AnalyticsTracker::instance().heldRequests(priority).requests())
            bought += request->data().find("DroidBought") != std::string::npos;
    EXPECT_EQ(bought, 0);
}

TEST_F(DroidsTest, ALowerRemoteCapKeepsTheFirstDroids) {
    // The second droid alone has found zombies, which marks it: seeing the flag at index 1 later
    // shows that the first two were kept in order.
    storeDroids({Value(droid(0)), Value(droid(0, true)), Value(droid(0)), Value(droid(0))});
    restart();
    ASSERT_EQ(data()->getDroidData().size(), 4u);
    FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(2);
    // The remote configuration's news reaches the droids on the next frame.
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY");
    // The event by itself changes nothing yet; the list is cut from 4 to 2 when the frame runs.
    EXPECT_EQ(data()->currentDroidCount(), 4);
    stepFrames(1);
    auto droids = data()->getDroidData();
    ASSERT_EQ(droids.size(), 2u);
    EXPECT_EQ(droids[0]->droidId, 0);
    EXPECT_TRUE(droids[1]->hasFoundZombies);
    EXPECT_EQ(storedDroids().size(), 4u) << "stored with the next droid save";
    data()->saveDroidData();
    EXPECT_EQ(storedDroids().size(), 2u);
}

} // namespace
