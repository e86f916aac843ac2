/*
 * Checks the random zombie sets made for a level: their size, the kinds, armour and special
 * features allowed in each world, the zombies added by a countdown or a challenge, and the number
 * of hazards. Player level, world theme and the running challenge steer the results, so each test
 * sets these first and then samples many times. Some checks demand that every sample stays in
 * range, others that the values seen match a set exactly, which also requires each value to turn
 * up. Making a set is not a pure read: it can move the plutonium countdown and the challenge's
 * count of chances.
 */
#include "content/GameplayDifficultyInfo.h"
#include "actors/ActorTemplates.h"
#include "content/AccessoryInfo.h"
#include "content/ItemsInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "levels/WorldThemes.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/ChallengeFixture.h"

#include <map>
#include <set>

namespace {

using ZombieSet = std::vector<std::shared_ptr<ZombieInfoForGameplay>>;

class RandomZombieSetsTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        // Past the fixed first challenge, and no plutonium zombie unless a test asks for one.
        data()->getCompetitionInfo()->challengesCompleted = 1;
        // From level 16 a set takes one off this count, so a million outlasts the few hundred sets
        // a test makes.
        data()->getMiscData()->plutoniumZombieCountdown = 1000000;
    }

    // Counts by armour type alone, whereas the armour challenge below also asks for canHaveArmor.
    static int armoured(const ZombieSet& set) {
        int n = 0;
        for (const auto& z : set)
            n += z->armorType != ArmorTypeNone;
        return n;
    }
};

TEST_F(RandomZombieSetsTest, ABeginnerInTheSwampGetsFourOrFivePlainZombies) {
    data()->setPlayerLevel(1);
    for (int i = 0; i < 300; ++i) {
        // The draw is repeated because one set proves little; the limits must hold for all 300.
        const ZombieSet set = data()->arrayOfRandomZombiesWithTheme(WorldThemeSwamp);
        ASSERT_GE(set.size(), 4u);
        ASSERT_LE(set.size(), 5u);
        for (const auto& z : set) {
            EXPECT_EQ(z->armorType, ArmorTypeNone);
            EXPECT_EQ(z->secondSpecialFeature, ZombieSecondSpecialFeatureNone);
            EXPECT_LE(ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(z->zombieId), 1);
        }
    }
}

TEST_F(RandomZombieSetsTest, SetsStayInTheirWorldsRangeWithArmourWhereTheWorldAllowsIt) {
    data()->setPlayerLevel(80);
    const std::set<int> cityArmoured{116, 118}, lagoonArmoured{121, 122, 123};
    for (int theme = WorldThemeSwamp; theme <= WorldThemeLagoon; ++theme) {
        // The limits come from the game itself, so this checks that the sets agree with the
        // announced range at level 80. The numbers of that range are checked in the last test.
        const auto [least, most] = data()->preferedZombieCountWithTheme(WorldThemes(theme));
        int totalArmoured = 0;
        for (int i = 0; i < 80; ++i) {
            const ZombieSet set = data()->arrayOfRandomZombiesWithTheme(WorldThemes(theme));
            ASSERT_GE(int(set.size()), least) << theme;
            ASSERT_LE(int(set.size()), most) << theme;
            const int n = armoured(set);
            totalArmoured += n;
            EXPECT_LE(n, theme >= WorldThemeCity ? 2 : 3);
            for (const auto& z : set) {
                // Zombie ids come in blocks of five per world, with themes counted from 0: theme 2
                // has 111 to 115, and the city, theme 3, has 116 to 120.
                EXPECT_GE(z->zombieId, 101 + 5 * theme);
                EXPECT_LE(z->zombieId, 105 + 5 * theme);
                if (z->armorType == ArmorTypeNone) continue;
                if (theme == WorldThemeCity) {
                    EXPECT_TRUE(cityArmoured.count(z->zombieId)) << z->zombieId;
                }
                if (theme == WorldThemeLagoon) {
                    EXPECT_TRUE(lagoonArmoured.count(z->zombieId)) << z->zombieId;
                }
                // Armour types come in pairs per world: theme 0 uses 1 and 2, theme 4 uses 9 and
                // 10.
                const int firstArmour = 1 + 2 * theme;
                EXPECT_TRUE(z->armorType == firstArmour || z->armorType == firstArmour + 1) << z->armorType;
            }
        }
        // Without this the armour checks above would also pass if no zombie ever wore any.
        EXPECT_GT(totalArmoured, 0) << theme;
    }
}

TEST_F(RandomZombieSetsTest, SpecialFeaturesFollowTheKind) {
    data()->setPlayerLevel(80);
    // Maps a zombie id to the features it may have. An id that is not listed must have feature 0,
    // and 103 may have either of two.
    const std::map<int, std::set<int>> features{{103, {2, 3}}, {107, {8}}, {108, {4}},  {112, {8}},
                                                {113, {5}},    {118, {6}}, {122, {11}}, {123, {10}}};
    for (int theme = WorldThemeSwamp; theme <= WorldThemeLagoon; ++theme) {
        for (int i = 0; i < 50; ++i) {
            for (const auto& z : data()->arrayOfRandomZombiesWithTheme(WorldThemes(theme))) {
                auto it = features.find(z->zombieId);
                const std::set<int> allowed = it == features.end() ? std::set<int>{0} : it->second;
                EXPECT_TRUE(allowed.count(z->specialFeature)) << z->zombieId << " " << z->specialFeature;
                // The second feature is checked from the city onwards; the earlier worlds are left
                // open here.
                if (theme >= WorldThemeCity) {
                    EXPECT_EQ(z->secondSpecialFeature, ZombieSecondSpecialFeatureNone);
                }
            }
        }
    }
}

TEST_F(RandomZombieSetsTest, APlutoniumZombieJoinsWhenTheCountdownRunsOut) {
    auto misc = data()->getMiscData();
    data()->setPlayerLevel(20);
    misc->plutoniumZombieCountdown = 5;
    javaSaves("kfkjbnn44gfkj");
    // The countdown goes from 5 to 4 and has not run out, so the set holds no zombie of template
    // 43, the plutonium one of the beach.
    ZombieSet set = data()->arrayOfRandomZombiesWithTheme(WorldThemeBeach);
    EXPECT_EQ(misc->plutoniumZombieCountdown, 4);
    for (const auto& z : set)
        EXPECT_NE(int(z->zombieTemplate), 43);
    EXPECT_EQ(javaSaves("kfkjbnn44gfkj"), 1) << "saved without a plutonium zombie too";

    std::set<int> countdowns;
    for (int i = 0; i < 100; ++i) {
        // At 1 the next set brings the countdown to its end: exactly one plutonium zombie joins
        // and a new count from 8 to 13 is drawn. The value is set again in each round because of
        // that new draw.
        misc->plutoniumZombieCountdown = 1;
        set = data()->arrayOfRandomZombiesWithTheme(WorldThemeBeach);
        int plutonium = 0;
        for (const auto& z : set)
            plutonium += int(z->zombieTemplate) == 43;
        EXPECT_EQ(plutonium, 1);
        countdowns.insert(misc->plutoniumZombieCountdown);
    }
    // If the six values are equally likely, the chance that 100 draws miss one of them is below
    // one in a million.
    EXPECT_EQ(countdowns, (std::set<int>{8, 9, 10, 11, 12, 13}));

    // Below level 16 the countdown stands still.
    data()->setPlayerLevel(15);
    misc->plutoniumZombieCountdown = 1;
    data()->arrayOfRandomZombiesWithTheme(WorldThemeBeach);
    EXPECT_EQ(misc->plutoniumZombieCountdown, 1);

    // The template is 42 plus the theme, up to 46 for theme 4. A theme beyond the last, such as 9,
    // also gets 46.
    const struct { int theme, expected; } templates[] = {{0, 42}, {1, 43}, {2, 44}, {3, 45}, {4, 46}, {9, 46}};
    for (const auto& t : templates)
        EXPECT_EQ(int(data()->plutoniumZombieWithTheme(WorldThemes(t.theme))), t.expected);
}

TEST_F(RandomZombieSetsTest, ASmallZombieChallengeShortOfChancesGetsEverySmallKindOnce) {
    data()->setPlayerLevel(80);
    auto challenge = runChallenge(ChallengeTypeSmallZombies, 0, 3);
    challenge->levelsPlayed = 2;
    for (int i = 0; i < 100; ++i) {
        // Chances add up from set to set, so the count goes back to 0 each time. Otherwise the
        // challenge would no longer be short of chances after the first sets, and a small zombie
        // would not be certain.
        challenge->opportunityCount = 0;
        const ZombieSet set = data()->arrayOfRandomZombiesWithTheme(WorldThemeSnow);
        int small = 0;
        for (const auto& z : set)
            small += z->isSmallZombie;
        EXPECT_EQ(small, 1);
        EXPECT_EQ(challenge->opportunityCount, small) << "each small zombie is a chance";
    }
}

TEST_F(RandomZombieSetsTest, AnArmourChallengeCountsTheRunningArmouredTotalAfterEachZombie) {
    data()->setPlayerLevel(80);
    auto challenge = runChallenge(ChallengeTypeZombieArmors, 0, 10);
    for (int i = 0; i < 40; ++i) {
        // The count is not reset between sets here, so the test compares the increase.
        const int before = challenge->opportunityCount;
        const ZombieSet set = data()->arrayOfRandomZombiesWithTheme(WorldThemeBeach);
        int running = 0, expected = 0;
        for (const auto& z : set) {
            if (z->armorType != ArmorTypeNone && z->canHaveArmor) ++running;
            // The running total is added once per zombie, not once per set. Armoured, plain,
            // armoured gives totals of 1, 1 and 2, so the count grows by 4 although two zombies
            // wear armour. The order of the set therefore matters.
            expected += running;
        }
        EXPECT_EQ(challenge->opportunityCount - before, expected);
        EXPECT_GE(armoured(set), 1) << "the challenge asks for at least one";
    }
}

TEST_F(RandomZombieSetsTest, HazardsFollowTheWildAnimalsChallengeOrThePlayerLevel) {
    data()->setPlayerLevel(1);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(data()->numberOfHazardsOnLevel(), GameplayDifficultyInfo::levelWhenHazardsUnlock() <= 1 ? 1 : 0);

    // At this level, with no challenge, a level may have no hazard at all or up to three.
    data()->setPlayerLevel(82);
    std::set<int> counts;
    for (int i = 0; i < 300; ++i)
        counts.insert(data()->numberOfHazardsOnLevel());
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3}));

    auto challenge = runChallenge(ChallengeTypeWildAnimals, 0, 12);
    // Three levels played with 4 chances raise the least number of hazards from 0 to 2.
    challenge->levelsPlayed = 3;
    challenge->opportunityCount = 4;
    counts.clear();
    for (int i = 0; i < 300; ++i)
        counts.insert(data()->numberOfHazardsOnLevel());
    EXPECT_EQ(counts, (std::set<int>{2, 3}));

    // One level played, with no chance on the last one, makes at least one hazard certain. The
    // samples are cleared first, as values from the earlier state would stay in the set.
    challenge->levelsPlayed = 1;
    challenge->lastLevelOpportunities = 0;
    counts.clear();
    for (int i = 0; i < 300; ++i)
        counts.insert(data()->numberOfHazardsOnLevel());
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));

    // The debug flag wins over both the running challenge and the player level, so a range check
    // placed after this would see 10 instead.
    DebugVariables::sharedVariables()->levelHazardsPresent = true;
    EXPECT_EQ(data()->numberOfHazardsOnLevel(), 10);
}

TEST_F(RandomZombieSetsTest, DifficultyAndHealthOfARandomZombie) {
    const int walkNormal = GameplayDifficultyInfo::levelWhenZombiesWalkNormalSpeed();
    // Each template is listed with all the difficulty levels it may draw: 25 must show 3, 4 and 5
    // within 200 tries and nothing else, while 31 gives 4 every time.
    const struct {
        int zombieTemplate;
        std::set<int> levels;
    } cases[] = {{15, {2, 3}}, {18, {3}}, {25, {3, 4, 5}}, {31, {4}}, {51, {4}}, {52, {2}}, {1, {2}}};
    data()->setPlayerLevel(walkNormal);
    for (const auto& c : cases) {
        auto zombie = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(c.zombieTemplate));
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(data()->zombieDifficultyLevelForRandomZombie(zombie));
        EXPECT_EQ(seen, c.levels) << c.zombieTemplate;
    }
    // One level below the normal walking speed, template 31 drops from 4 to 3. If that speed came
    // at level 1 there would be no level below to test.
    if (walkNormal > 1) {
        data()->setPlayerLevel(walkNormal - 1);
        auto zombie = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(31));
        EXPECT_EQ(data()->zombieDifficultyLevelForRandomZombie(zombie), 3);
    }
    EXPECT_EQ(data()->zombieHealthLevelForRandomZombie(), 1);
    // Health equals the health level but is at least 1, so level 0 still gives 1 and level 3 gives
    // 3.
    EXPECT_EQ(data()->zombieHealthForHealthLevel(0), 1);
    EXPECT_EQ(data()->zombieHealthForHealthLevel(3), 3);
}

TEST_F(RandomZombieSetsTest, CountsRangesAndCutSets) {
    const struct { int level, least, most; } counts[] = {{1, 4, 5}, {5, 4, 6}, {8, 5, 6}, {12, 5, 7}, {40, 6, 8}};
    for (const auto& c : counts) {
        data()->setPlayerLevel(c.level);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(data()->randomZombieCountWithTheme(WorldThemeCity));
        // The set is ordered, so its first and last elements are the least and greatest counts
        // seen. Both ends of the range must turn up within 200 draws for this to pass.
        EXPECT_EQ(*seen.begin(), c.least) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.level;
    }
    data()->setPlayerLevel(1);
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeSwamp), std::make_pair(4, 5));
    data()->setPlayerLevel(82);
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeSwamp), std::make_pair(5, 9));
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeBeach), std::make_pair(5, 10));
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeLagoon), std::make_pair(6, 10));

    // The accessories' zombie bonus widens the range, halves rounded up.
    std::vector<std::shared_ptr<GameDataForAccessory>> bonusAccessories;
    for (const auto& accessory : data()->getAccessoryData())
        if (ItemsInfo::accessoryInfoWithId(AccessoryIds(accessory->accessoryId))->zombieCountBonus > 0)
            bonusAccessories.push_back(accessory);
    ASSERT_GE(bonusAccessories.size(), 2u);
    // Owning the accessory is enough for its bonus, but the range follows after
    // updateStatIncreaseValues, so that call comes after each change of ownership.
    bonusAccessories[0]->isOwned = true;
    data()->updateStatIncreaseValues();
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeSwamp), std::make_pair(5, 9)) << "5.25 and 9.45";
    bonusAccessories[1]->isOwned = true;
    data()->updateStatIncreaseValues();
    // The bonuses of 5 percent are added, not multiplied: 5 and 9 grow by 10 percent to 5.5 and
    // 9.9, which round to 6 and 10. With one bonus, 5.25 and 9.45 round back to 5 and 9.
    EXPECT_EQ(data()->preferedZombieCountWithTheme(WorldThemeSwamp), std::make_pair(6, 10)) << "5.5 and 9.9";
    bonusAccessories[0]->isOwned = bonusAccessories[1]->isOwned = false;
    data()->updateStatIncreaseValues();

    // A wanted count below the world's range is kept as it is: 3 zombies come although the least
    // here is 5. A count above the range is cut, so at level 1 asking for 30 gives no more than 5.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(data()->arrayOfRandomZombiesWithZombieCount(3, WorldThemeSwamp).size(), 3u);
    data()->setPlayerLevel(1);
    for (int i = 0; i < 50; ++i)
        EXPECT_LE(data()->arrayOfRandomZombiesWithZombieCount(30, WorldThemeSwamp).size(), 5u);
}

} // namespace
