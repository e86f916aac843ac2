/*
 * Places animals and other hazards in a hunt and follows them from the recorded areas to their
 * removal. The area recorders fill _hazardAreas, createRandomHazards turns shuffled areas into
 * entries of _hazards, and checkHazardsToBeRemoved takes out the killed ones and those beyond the
 * border. _hazardLimit, the theme and the boss flag decide how many may appear. Where placement
 * depends on std::rand, the tests seed it and check ranges instead of one exact result.
 */
#include "HuntRulesFixture.h"

#include "app/DebugVariables.h"
#include "levels/LevelHazard.h"
#include "levels/RandomAreaInfo.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/support/RunningChallenge.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableItemsInfo.h"

#include <map>

namespace {

class CatchLevelHazards : public HuntRulesTest {
protected:
    // A kind without hazards gets no entry, so comparing the whole map also fails when an
    // unexpected kind turns up.
    std::map<LevelHazardTypes, int> hazardKinds() const {
        std::map<LevelHazardTypes, int> kinds;
        for (const auto& hazard : hunt->_hazards) ++kinds[hazard->_type];
        return kinds;
    }
    // Areas are 100 px wide and start 150 px apart from x = -1800, so they do not overlap; the
    // 22nd starts at 1350. The recorder is a member pointer, and shared_ptr has no ->* operator,
    // hence hunt.get().
    void areas(int count, void (CatchLevel::*recorder)(const engine::Rect&), float y = 0) {
        for (int i = 0; i < count; ++i) (hunt.get()->*recorder)(engine::Rect(-1800 + 150.0f * i, y, 100, 50));
    }
};

TEST_F(CatchLevelHazards, RecordersKeepTheAreasOriginAndWidth) {
    hunt->addCrawlingHazardArea(engine::Rect(10, 20, 100, 50));
    hunt->addFlyingHazardArea(engine::Rect(30, 40, 200, 50));
    hunt->addHostileHazardToArea(engine::Rect(50, 60, 300, 50));
    hunt->addJellyFishHazardArea(engine::Rect(70, 80, 400, 50));
    hunt->addSharkHazardArea(engine::Rect(90, 100, 500, 50));
    hunt->addBottomFishArea(engine::Rect(110, 120, 600, 50));
    const RandomAreaTypes types[] = {RandomAreaCrawlingHazard, RandomAreaFlyingHazard, RandomAreaHostileHazard,
                                     RandomAreaJellyfish, RandomAreaShark};
    ASSERT_EQ(hunt->_hazardAreas.size(), 5u);
    // Area i starts at (10 + 20i, 20 + 20i) and is 100 + 100i wide: the hostile one, i = 2, is at
    // (50, 60) with a width of 300. The list keeps the order of the calls, and bottom fish go to a
    // list of their own.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(hunt->_hazardAreas[i]->_randomAreaType, types[i]);
        EXPECT_EQ(hunt->_hazardAreas[i]->_areaPosition, engine::Vec2(10 + 20.0f * i, 20 + 20.0f * i));
        EXPECT_FLOAT_EQ(hunt->_hazardAreas[i]->_areaWidth, 100 + 100.0f * i);
    }
    ASSERT_EQ(hunt->_bottomFishAreas.size(), 1u);
    EXPECT_EQ(hunt->_bottomFishAreas[0]->_randomAreaType, RandomAreaBottomFish);
    EXPECT_TRUE(hunt->_hazards.empty()) << "a hostile area places nothing by itself";
}

TEST_F(CatchLevelHazards, TheRandomPlacementFillsShuffledAreasByType) {
    hunt->createRandomHazards();
    EXPECT_TRUE(hunt->_hazards.empty()) << "no areas, no hazards";

    DebugVariables::sharedVariables()->levelHazardsPresent = true; // a limit of 10
    areas(2, &CatchLevel::addCrawlingHazardArea);
    areas(1, &CatchLevel::addFlyingHazardArea, 300);
    areas(3, &CatchLevel::addHostileHazardToArea);
    hunt->createRandomHazards();
    EXPECT_EQ(hunt->_hazardLimit, 10);
    // Six areas are well under the limit of 10, yet three hazards come out: the hostile areas are
    // passed over.
    EXPECT_EQ(hazardKinds(), (std::map<LevelHazardTypes, int>{{Snake, 2}, {Bat, 1}}));
    EXPECT_EQ(hunt->_hazardCount, 3);
    for (const auto& hazard : hunt->_hazards) EXPECT_EQ(hazard->parent(), front->_batchNode.get());
}

TEST_F(CatchLevelHazards, TheLagoonWalksTwentyAreasAndLimitsItsSwimmers) {
    setTheme(WorldThemeLagoon);
    areas(22, &CatchLevel::addCrawlingHazardArea);
    hunt->createRandomHazards();
    // The limit stays 0 here, so the 20 crabs from 22 areas come from the lagoon's own count of
    // areas and not from _hazardLimit.
    EXPECT_EQ(hunt->_hazardLimit, 0);
    EXPECT_EQ(hazardKinds(), (std::map<LevelHazardTypes, int>{{Crab, 20}}));

    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::srand(seed);
        // Both lists must go, or the crawling areas recorded above would still take part in the
        // shuffle.
        hunt->_hazards.clear();
        hunt->_hazardAreas.clear();
        areas(10, &CatchLevel::addJellyFishHazardArea, -100);
        areas(10, &CatchLevel::addSharkHazardArea, -100);
        hunt->createRandomHazards();
        // A modifiable copy, because operator[] inserts a 0 for a missing kind; a seed that places
        // no shark then reads as 0.
        auto kinds = hazardKinds();
        EXPECT_GE(kinds[JellyFish], 2) << "seed " << seed;
        EXPECT_LE(kinds[JellyFish], 4) << "seed " << seed;
        EXPECT_LE(kinds[Shark], 2) << "seed " << seed;
    }
}

// The tutorial flag tells the first snow hunt from later ones. While it is unset one wolf is
// certain, and placing it sets the flag; afterwards a wolf depends on the draw.
TEST_F(CatchLevelHazards, TheFirstSnowHuntMeetsOneWolfAndLaterOnesAtMostOne) {
    setTheme(WorldThemeSnow);
    DebugVariables::sharedVariables()->levelHazardsPresent = true;
    auto data = GameData::sharedData();
    ASSERT_FALSE(data->isTutorialCompleted("jjdibdsf24"));
    areas(4, &CatchLevel::addCrawlingHazardArea);
    hunt->createRandomHazards();
    EXPECT_EQ(hazardKinds(), (std::map<LevelHazardTypes, int>{{Wolf, 1}}));
    // The shuffle works on _hazardAreas itself, so index 0 is read after it and names the area
    // that was visited first.
    EXPECT_EQ(hunt->_hazards[0]->position().x, hunt->_hazardAreas[0]->_areaPosition.x) << "the first shuffled area";
    EXPECT_TRUE(data->isTutorialCompleted("jjdibdsf24"));

    int wolves = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        hunt->_hazards.clear();
        hunt->createRandomHazards();
        EXPECT_LE(hunt->_hazards.size(), 1u);
        wolves += static_cast<int>(hunt->_hazards.size());
    }
    // Over eight seeds the wolf must appear at least once and be absent at least once, which rules
    // out both a fixed yes and a fixed no.
    EXPECT_GT(wolves, 0);
    EXPECT_LT(wolves, 8);
}

TEST_F(CatchLevelHazards, AHazardHitsThePlayerOnlyAfterItsFirstFrames) {
    player->_hitRect = engine::Rect(-20, -20, 40, 40);
    auto hazard = LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(15, 20), WorldThemeSwamp);
    ASSERT_TRUE(hazard);
    hazard->_hitRect = engine::Rect(-10, -10, 20, 20);
    hunt->_hazards.push_back(hazard);
    // Age 4 is the last frame without a hit and age 5 the first with one. The hazard learns the
    // player's position even while it cannot hit.
    hazard->_ageFrames = 4;
    hunt->PlayerLevelHazardInteraction();
    EXPECT_FALSE(player->_isStunned);
    EXPECT_EQ(hazard->_playerPosition, player->position());

    hazard->_ageFrames = 5;
    // He starts at 2 m/s toward the hazard, so the expected -8 shows that the push overcomes his
    // own motion.
    player->_body->SetLinearVelocity(b2Vec2(2, 0));
    hunt->PlayerLevelHazardInteraction();
    EXPECT_TRUE(player->_isStunned);
    EXPECT_EQ(player->jumpCounter, 10);
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().x, -8) << "pushed away from the hazard on its right";
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().y, 10);

    // Stunned, he is not hit again.
    player->_body->SetLinearVelocity(b2Vec2(0, 0));
    // The speed was zeroed first, so a second push would show up as a value other than 0.
    hunt->PlayerLevelHazardInteraction();
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().x, 0);
}

TEST_F(CatchLevelHazards, AKilledMountFreesItsRiderAndDropsItsCoin) {
    auto wolf = hunt->addHostileHazardToPosition(engine::Vec2(300, 20));
    auto crawler = LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(-300, 20), WorldThemeSwamp);
    // The factory does not enter the hazard in the level's list, while addHostileHazardToPosition
    // does. This one stays alive through the first check and shows that removal leaves its
    // neighbours in place.
    hunt->_hazards.push_back(crawler);
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->_type, Wolf);
    auto rider = zombieAt(300);
    rider->_animalMount = wolf;
    wolf->_killed = true;
    hunt->checkHazardsToBeRemoved();
    // The rider must let go of the mount, or it would keep pointing at a hazard that has left the
    // world.
    EXPECT_FALSE(rider->_animalMount);
    EXPECT_TRUE(wolf->_removedFromWorld);
    EXPECT_EQ(hunt->_hazards, std::vector<std::shared_ptr<LevelHazard>>{crawler});
    ASSERT_EQ(hunt->_pickableItems.size(), 1u);
    auto coin = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems[0]);
    EXPECT_EQ(coin->_pickableInfo->coinValue, 10) << "a swamp hazard's coin";

    // A runner that left the level goes without a coin; so does every hazard of a boss level.
    auto runner = hunt->addHostileHazardToPosition(engine::Vec2(2100, 20));
    hunt->_levelInfo->bossLevel = 1;
    crawler->_killed = true;
    hunt->checkHazardsToBeRemoved();
    EXPECT_TRUE(hunt->_hazards.empty());
    EXPECT_TRUE(runner->_removedFromWorld);
    // The one item left is the wolf's coin from the first check; neither of these two removals
    // added another.
    EXPECT_EQ(hunt->_pickableItems.size(), 1u);
}

// The challenge gets a point per removed hazard, whatever the reason: one killed and one past the
// border make 2, which completes it.
TEST_F(CatchLevelHazards, EveryHazardTheLevelRemovesScoresTheWildAnimalsChallenge) {
    auto challenge = testing_support::runningChallenge(ChallengeTypeWildAnimals, 0, 2);
    ASSERT_TRUE(challenge);

    auto wolf = hunt->addHostileHazardToPosition(engine::Vec2(300, 20));
    auto runner = hunt->addHostileHazardToPosition(engine::Vec2(2100, 20)); // beyond the right border
    ASSERT_TRUE(wolf && runner);
    wolf->_killed = true;
    hunt->checkHazardsToBeRemoved();
    EXPECT_TRUE(hunt->_hazards.empty());
    EXPECT_EQ(challenge->currentScore, 2) << "a killed hazard and one that left the level";
    EXPECT_EQ(challenge->state, ChallengeStateSuccess);
}

TEST_F(CatchLevelHazards, AtMostTwoFlyersPassByAndNoneInABossLevel) {
    hunt->_hazardLimit = 5;
    hunt->_levelInfo->bossLevel = 1;
    // With the boss flag set, the scheduler has to stay idle although the limit of 5 leaves room.
    hunt->passingByHazardScheduler();
    harness.stepSeconds(30, 0.25f);
    EXPECT_TRUE(hunt->_hazards.empty());

    hunt->_levelInfo->bossLevel = 0;
    hunt->_levelInfo->leftWallHeight = 100;
    hunt->passingByHazardScheduler();
    harness.stepSeconds(30, 0.25f);
    EXPECT_EQ(hunt->_passingHazardCount, 2);
    EXPECT_EQ(hunt->_hazardCount, 2);
    ASSERT_EQ(hunt->_hazards.size(), 2u);
    EXPECT_EQ(hunt->_hazards[0]->_movementType, PassingBy);
    // A flyer may cross in either direction, so the target's side is left open and its distance
    // from the centre is checked.
    EXPECT_FLOAT_EQ(std::fabs(hunt->_hazards[0]->_pathTarget.x), 2070);
    EXPECT_FLOAT_EQ(hunt->_hazards[0]->_pathTarget.y, 250);

    // Five hazards in the level keep the next one away.
    hunt->_passingHazardCount = 0;
    for (int i = 0; i < 3; ++i) hunt->addCirclingHazardToArea(engine::Rect(0, 300, 200, 0));
    hunt->createPassingByHazard();
    EXPECT_EQ(hunt->_hazards.size(), 5u);
    EXPECT_EQ(hunt->_passingHazardCount, 0);
}

} // namespace
