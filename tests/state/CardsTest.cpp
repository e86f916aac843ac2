/*
 * Checks which cards and lists a player gets from the level and the caught bosses, how card states
 * and stored zombies are kept, and how theme numbers outside the usual range are treated. The
 * steps change the game and ask it again at once. Only restart() shows that a state was really
 * stored, and the game has to be fetched through data() again after it.
 */
#include "content/ZombieInfoForProducts.h"
#include "content/ZombieIds.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/state/EconomyFixture.h"
#include "tests/support/Jvm.h"

#include <algorithm>

namespace {

using CardsTest = EconomyTest;

// Keeps the order of the list, so comparing the result with a vector checks the order too. Entries
// must not be null.
std::vector<int> ids(const std::vector<std::shared_ptr<ZombieInfoForProducts>>& list) {
    std::vector<int> out;
    for (const auto& info : list)
        out.push_back(info->zombieId);
    return out;
}

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(CardsTest, CardStatesAreStoredOnce) {
    auto game = data();
    EXPECT_FALSE(game->isZombieCardOpenedWithZombieId(ZombieIds(104)));
    // Calls made so far are dropped, so the one save counted below comes from opening the card;
    // the second opening saves nothing.
    testing_support::Jvm::takeCalls();
    game->zombieCardOpenedWithZombieId(ZombieIds(104));
    game->zombieCardOpenedWithZombieId(ZombieIds(104));
    EXPECT_EQ(javaSaves("kfkjbnn44gfkj"), 1);
    game->zombieCardIntroedWithZombieId(ZombieIds(107));
    game->zombieCardSharedWithZombieId(ZombieIds(126));
    game->getMiscData()->sharedZombieCards.emplace_back("LONG111");
    restart();
    game = data();
    EXPECT_TRUE(game->isZombieCardOpenedWithZombieId(ZombieIds(104)));
    EXPECT_EQ(game->getMiscData()->openedZombieCards.size(), 1u);
    EXPECT_TRUE(game->isZombieCardIntroedWithZombieId(ZombieIds(107)));
    EXPECT_FALSE(game->isZombieCardIntroedWithZombieId(ZombieIds(104)));
    EXPECT_TRUE(game->isZombieCardSharedWithZombieId(ZombieIds(126)));

    game->getMiscData()->sharedZombieCards.emplace_back("LONG111");
    EXPECT_TRUE(game->isZombieCardSharedWithZombieId(ZombieIds(111))) << "shared ids may travel as LONG text";

    game->updateOpenedZombieCardAmount(4);
    game->updateOpenedZombieCardAmount(0);
    EXPECT_EQ(game->getGeneralInfo()->openedZombieCardAmount, 4);
}

TEST_F(CardsTest, ListsFollowTheLevelAndTheBossCatches) {
    auto game = data();
    game->setPlayerLevel(36);
    // The order follows the unlock level, not the id: 113 is open at 35 while 112 opens at 36 and
    // so stands behind it. At 35 nextUnlockedZombie() therefore gives 112, not 114.
    EXPECT_EQ(ids(game->arrayWithCurrentlyUnlockedZombiesWithTheme(2)), (std::vector<int>{111, 113, 112}));
    EXPECT_EQ(game->nextUnlockedZombie(2)->zombieId, 114);
    game->setPlayerLevel(35);
    EXPECT_EQ(ids(game->arrayWithCurrentlyUnlockedZombiesWithTheme(2)), (std::vector<int>{111, 113}));
    EXPECT_EQ(game->nextUnlockedZombie(2)->zombieId, 112);

    game->setPlayerLevel(50);
    // Boss 128 stays locked at level 50 until the boss of theme 2 is caught. Then it comes last in
    // the unlocked list, unless the second argument is false.
    EXPECT_TRUE(contains(ids(game->arrayWithCurrentlyLockedZombies(2)), 128));
    EXPECT_FALSE(contains(ids(game->arrayWithCurrentlyUnlockedZombiesWithTheme(2)), 128));
    game->bossCatched(2);
    EXPECT_FALSE(contains(ids(game->arrayWithCurrentlyLockedZombies(2)), 128));
    auto unlocked = game->arrayWithCurrentlyUnlockedZombiesWithTheme(2);
    ASSERT_EQ(unlocked.back()->zombieId, 128);
    EXPECT_TRUE(unlocked.back()->boss);
    EXPECT_FALSE(contains(ids(game->arrayWithCurrentlyUnlockedZombiesWithTheme(2, false)), 128));

    game->setPlayerLevel(20);
    EXPECT_TRUE(contains(ids(game->arrayWithCurrentlyUnlockedZombies()), 126)) << "by its level alone";

    game->setPlayerLevel(82);
    EXPECT_FALSE(game->nextUnlockedZombie(0));
    EXPECT_TRUE(game->arrayWithAllZombiesWithTheme(5).empty());
    EXPECT_EQ(game->arrayWithAllZombies().size(), 30u);
    EXPECT_EQ(ids(game->arrayWithAllZombiesWithTheme(1)), (std::vector<int>{106, 107, 108, 109, 110, 127}));
    EXPECT_FALSE(game->isValidZombieId(131));
    EXPECT_TRUE(game->isValidZombieId(126));
    EXPECT_FALSE(game->isValidProductId(0));
}

using WorldFactsTest = EconomyTest;

TEST_F(WorldFactsTest, UnlockLevelsAndNames) {
    auto game = data();
    EXPECT_EQ(game->levelWhenBossLevelForThemeUnlocks(4), 82);
    EXPECT_EQ(game->levelWhenBossLevelForThemeUnlocks(6), 82);
    EXPECT_EQ(game->levelWhenBossLevelForThemeUnlocks(0), 20);
    EXPECT_EQ(game->themeNameWithTheme(6), "TEXT_WORLD_MAP_LEVEL_THEME_LAGOON");
    EXPECT_EQ(game->themeNameWithTheme(2), "TEXT_WORLD_MAP_LEVEL_THEME_SNOW");
    FirebaseRCHelper::sharedHelper()->setLevelWhenAdsUnlockAtPlace2(9);
    EXPECT_EQ(game->levelWhenCanWatchVideosForBoost(), 9);
    EXPECT_FALSE(game->givePlayerACatchingMission());
    EXPECT_EQ(game->scoreFromAllZombiesWithTheme(0), 10);
    EXPECT_EQ(game->scoreFromAllZombiesWithTheme(3), 30);
}

TEST_F(WorldFactsTest, PerfectHuntsAndBosses) {
    auto game = data();
    game->addPerfectHuntsForTheme(5, 2);
    game->addPerfectHuntsForTheme(1, 3);
    game->addPerfectHuntsForTheme(-1, 1);
    // Numbers outside the themes end up on theme 4: the 2 hunts given to 5 and the 1 given to -1
    // make 3, and with the 3 of theme 1 the total is 6.
    EXPECT_EQ(game->perfectHuntsForTheme(4), 3);
    EXPECT_EQ(game->perfectHuntsTotal(), 6);

    for (int theme = 0; theme < 5; ++theme)
        game->bossCatched(theme);
    game->bossCatched(9);
    EXPECT_TRUE(game->bossCatchedAtleastOnce(4));
    // The query for a caught boss does not fold numbers in that way: 5 and -1 are simply not
    // caught, even after the call for 9.
    EXPECT_FALSE(game->bossCatchedAtleastOnce(5));
    EXPECT_FALSE(game->bossCatchedAtleastOnce(-1));

    auto boss = std::make_shared<StoredZombiesDataObject>();
    boss->zombieId = 128;
    boss->zombieCount = 0;
    game->replaceStoredZombiesWithArray({boss});
    EXPECT_FALSE(game->playerHasBossZombie());
    // The game holds this very record, not a copy, so the change is seen without another replace.
    // With a count of 0 the entry did not count as having the boss.
    boss->zombieCount = 1;
    EXPECT_TRUE(game->playerHasBossZombie());
}

} // namespace
