/*
 * Checks the daily challenge from roll to reward: how the group rolls at local midnight, how a
 * challenge is drawn from the history, how points and the clock end it, and what is stored. Time
 * is the fixture's now, moved by hand, and the clock alone changes nothing: the countdown queries
 * and the scoring calls are what turn an overdue record into a failed one. Within a run the game
 * reuses one current record for each new challenge, while the history holds separate entries, so a
 * pointer taken early shows the later challenge.
 */
#include "app/GameState.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"
#include "state/GameDataValues.h"
#include "tests/state/ChallengeFixture.h"

#include <set>

using engine::Value;
using engine::ValueMap;

namespace {

// Builds one history entry for the draw tests, with the fields the draw depends on: type, state,
// difficulty and timedOut. The other fields keep the defaults of the record.
std::shared_ptr<GameDataForChallengeItem> record(int type, int state, int difficulty, bool timedOut = false) {
    auto item = std::make_shared<GameDataForChallengeItem>();
    item->type = type;
    item->state = state;
    item->difficulty = difficulty;
    item->timedOut = timedOut;
    return item;
}

// --- the group and the day roll ---------------------------------------------------------------------------------

TEST_F(ChallengeTest, ANewGameRollsAtTodaysMidnightWithTheFixedFirstChallengeAndSavesAtOnce) {
    auto group = data()->getCompetitionInfo();
    // The roll time is the midnight that began the day, not the moment of the first start, so the
    // next roll comes due at the next midnight.
    EXPECT_EQ(group->lastRollTime, midnightOf(now));
    EXPECT_TRUE(group->oldChallenges.empty());
    EXPECT_EQ(group->winStreak + group->challengesCompleted + group->challengesFailed, 0);
    auto first = group->currentChallenge;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, ChallengeTypeZombieArmors);
    EXPECT_EQ(first->targetAmount, 5);
    EXPECT_EQ(first->difficulty, 1);
    EXPECT_TRUE(first->changed);
    EXPECT_EQ(first->state, ChallengeStateNew);
    EXPECT_EQ(first->timeLimit, 3600);
    EXPECT_TRUE(isJavaStored("jgikmacbgter"));
}

TEST_F(ChallengeTest, TheDayRollsAtLocalMidnightUnlessAChallengeRunsOrWaitsForItsReward) {
    data()->setPlayerLevel(20);
    auto group = data()->getCompetitionInfo();
    auto current = group->currentChallenge;
    const double tomorrow = midnightOf(now) + 86400;

    // One second before local midnight nothing rolls.
    now = tomorrow - 1;
    EXPECT_GT(data()->timeLeftForCompetitionToday(), 0);
    EXPECT_TRUE(group->oldChallenges.empty());

    // A running challenge runs past midnight.
    data()->challengeAcceptedWithData(current);
    now = tomorrow + 5;
    // The query itself does the rolling, so it is asked twice: neither call may roll while the
    // challenge runs. The time left stays at 0 and the roll time stays that of the day before.
    EXPECT_EQ(data()->timeLeftForCompetitionToday(), 0);
    EXPECT_EQ(data()->timeLeftForCompetitionToday(), 0);
    EXPECT_EQ(group->lastRollTime, midnightOf(tomorrow - 1));
    EXPECT_EQ(current->state, ChallengeStateInProgress);

    // Completed but unclaimed: waits; the claim rolls it.
    data()->increaseChallengeScoreBy(5, ChallengeTypeZombieArmors, ChallengeSubTypes(0));
    ASSERT_EQ(current->state, ChallengeStateSuccess);
    data()->checkIfChallengesAreOver();
    EXPECT_TRUE(group->oldChallenges.empty());
    // The claim makes the overdue roll itself; no countdown query comes in between. The roll time
    // becomes midnight, five seconds before now.
    data()->challengeRewardClaimedWithData(current);
    EXPECT_EQ(group->lastRollTime, tomorrow);
    ASSERT_EQ(group->oldChallenges.size(), 1u);
    // The history entry still says success while the current record below is new again, so the
    // entry has to be separate from the record that is reused.
    EXPECT_EQ(group->oldChallenges.back()->state, ChallengeStateSuccess);
    EXPECT_EQ(group->currentChallenge, current) << "the same record shows the new challenge";
    EXPECT_EQ(current->state, ChallengeStateNew);
    EXPECT_NE(current->type, ChallengeTypeZombieArmors) << "a drawn type is never one of the history";
    EXPECT_EQ(group->challengesFailed, 0);
}

TEST_F(ChallengeTest, AFailedChallengeRolledOverCountsOnceAndSendsOneFailure) {
    auto group = data()->getCompetitionInfo();
    auto current = runChallenge(ChallengeTypeHeadshots, 0, 10);
    now += 3601;
    // Asking for the time left is what fails the challenge: 3601 seconds have passed of a limit of
    // 3600. The state changes inside the query, so the state must be read after it.
    EXPECT_EQ(current->timeLeftForChallenge(), 0);
    EXPECT_EQ(current->state, ChallengeStateFailed);
    now = midnightOf(now) + 86400 * 3 + 5; // several days missed: one roll
    data()->timeLeftForCompetitionToday();
    EXPECT_EQ(group->challengesFailed, 1);
    EXPECT_EQ(events("ChallengeFailed:Headshots:Normal"), 1);
    EXPECT_EQ(group->lastRollTime, midnightOf(now));
    data()->checkIfChallengesAreOver();
    EXPECT_EQ(group->challengesFailed, 1);
    EXPECT_EQ(group->oldChallenges.size(), 1u);
}

TEST_F(ChallengeTest, TheHistoryKeepsTheFiveNewestInOrderAcrossARestart) {
    auto group = data()->getCompetitionInfo();
    // Each draw moves the current challenge into the history, and the target serves as its mark.
    // Seven rounds store 100 to 106; the five newest, 102 to 106, stay, oldest first.
    for (int i = 0; i < 7; ++i) {
        group->currentChallenge->targetAmount = 100 + i;
        data()->generateRandomChallenges();
    }
    ASSERT_EQ(group->oldChallenges.size(), 5u);
    restart();
    auto loaded = data()->getCompetitionInfo();
    ASSERT_EQ(loaded->oldChallenges.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(loaded->oldChallenges[size_t(i)]->targetAmount, 102 + i);
}

TEST_F(ChallengeTest, StoredTimesUseSixtyFourBitsAndOlderFormsStillRead) {
    // After 2038 the seconds no longer fit 32 bits.
    now = double(int64_t(1) << 32) + 5;
    // Now is 4294967301; cut to 32 bits it would read 5. Accepting the challenge takes it as the
    // start time, which must come back whole from the text LONG4294967301.
    auto current = runChallenge(ChallengeTypeHeadshots, 0, 10);
    current->failTime = now - 1;
    data()->saveCompetitionData();
    ValueMap stored;
    ASSERT_TRUE(javaStored("jgikmacbgter", stored));
    const ValueMap challenge = stored.at("kijfne6").map();
    EXPECT_EQ(challenge.at("iifuj4").toString(), "LONG" + std::to_string((int64_t(1) << 32) + 5));
    EXPECT_EQ(stored.at("kijfne4").kind(), Value::Kind::String);
    restart();
    EXPECT_EQ(data()->getCurrentChallengeData()->startTime, now);
    EXPECT_EQ(data()->getCurrentChallengeData()->failTime, now - 1);

    // Reals of earlier releases read as whole seconds; future times are pulled back to now.
    const struct {
        Value stored;
        double expected;
    } cases[] = {{Value(100.75), 100}, {Value(int(1700000000)), 1700000000}, {Value(now + 3600), now}};
    for (const auto& c : cases) {
        auto item = data()->dictionaryToChallengeItem(ValueMap{{"iifuj4", c.stored}});
        EXPECT_EQ(item->startTime, c.expected);
        EXPECT_EQ(item->difficulty, 1) << "no iifuje9 is normal";
        EXPECT_EQ(item->state, 0) << "no iifuje8 is new";
    }
}

TEST_F(ChallengeTest, CountsAndFlagsReadEveryKindAnOlderReleaseMayHaveStored) {
    // A count (the score) and a flag (the reward claimed) under each kind of stored value.
    const struct {
        Value stored;
        int score;
        bool flag;
    } cases[] = {
        {Value(7), 7, true},        {Value(0), 0, false},     {Value(7.9), 7, true},
        {Value(-2.5), -2, true},    {Value(0.5), 0, true},    {Value(0.0), 0, false},
        {Value(true), 1, true},     {Value(false), 0, false}, {Value("LONG12"), 12, true},
        {Value("LONG0"), 0, false}, {Value("abc"), 0, false}, {Value(ValueMap{}), 0, false},
    };
    // A count is cut towards zero, so 7.9 gives 7 and -2.5 gives -2. The flag looks at the value
    // before it is cut: 0.5 counts 0 points and still reads as true. Text is read through its LONG
    // prefix, so LONG12 is 12 and abc is 0.
    for (const auto& c : cases) {
        auto item = data()->dictionaryToChallengeItem(ValueMap{{"iifuje6", c.stored}, {"iifuje7", c.stored}});
        EXPECT_EQ(item->currentScore, c.score) << c.stored.toString();
        EXPECT_EQ(item->rewardClaimed, c.flag) << c.stored.toString();
    }
    // The group's own flag follows the same rule.
    data()->updateCompetitionDataWithDictionary(
        ValueMap{{"kijfne15", Value(0.25)}, {"kijfne6", Value(ValueMap{{"iifuje1", Value(3)}})}});
    // 0.25 would be lost if it were cut to a whole number first. The current challenge is given a
    // type because an empty one would be drawn again.
    EXPECT_TRUE(data()->getCompetitionInfo()->hasNewRank);
}

TEST_F(ChallengeTest, AnEmptyStoredCurrentChallengeIsDrawnAgain) {
    // The stored roll time is today's midnight, so no day roll is due and the new draw comes from
    // the empty map alone. The 3 completed challenges must survive that draw.
    storeOnJavaSide(
        "jgikmacbgter",
        ValueMap{{"kijfne6", Value(ValueMap{})}, {"kijfne9", Value(3)}, {"kijfne4", Value(int(midnightOf(now)))}});
    restart();
    auto group = data()->getCompetitionInfo();
    ASSERT_TRUE(group->currentChallenge);
    EXPECT_GE(group->currentChallenge->type, 1);
    EXPECT_EQ(group->challengesCompleted, 3);
}

TEST_F(ChallengeTest, TheShownRankKeepsWhatThePlayerLastSaw) {
    // Refreshing is what copies the ranks to the shown ones. After 50 of 100 was seen, 40 and then
    // 30 of 110 arrive; the shown pair stays 50 and 100, and the next refresh goes straight to 30
    // and 110.
    data()->updatePlayerGlobalRank(50, 100);
    data()->playerRefreshedRank();
    data()->updatePlayerGlobalRank(40, 100);
    data()->updatePlayerGlobalRank(30, 110);
    auto group = data()->getCompetitionInfo();
    EXPECT_EQ(group->shownGlobalRank, 50);
    EXPECT_EQ(group->shownGlobalTotal, 100);
    EXPECT_TRUE(group->hasNewRank);
    data()->playerRefreshedRank();
    EXPECT_EQ(group->shownGlobalRank, 30);
    EXPECT_EQ(group->shownGlobalTotal, 110);
    EXPECT_FALSE(group->hasNewRank);
}

// --- drawing ------------------------------------------------------------------------------------------------------

class ChallengeDrawTest : public ChallengeTest {
protected:
    // One completed challenge puts an end to the fixed first one, so the tests get real draws.
    // Level 20 opens types that are still locked at level 1.
    void SetUp() override {
        ChallengeTest::SetUp();
        data()->setPlayerLevel(20);
        data()->getCompetitionInfo()->challengesCompleted = 1;
    }
};

TEST_F(ChallengeDrawTest, NoTypeOfTheHistoryIsDrawnAgain) {
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history;
    for (int type : {3, 5, 7, 8, 12})
        history.push_back(record(type, ChallengeStateSuccess, 1));
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        auto drawn = data()->randomChallengeWithOldChallenges(history);
        seen.insert(drawn->type);
        EXPECT_EQ(drawn->state, ChallengeStateNew);
        EXPECT_FALSE(drawn->changed);
    }
    // Fourteen types less the five in the history leave nine, and each of them must turn up. The
    // generators start from a fixed seed, so the 300 draws do not vary by chance from run to run.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 6, 9, 10, 11, 13, 14}));
}

TEST_F(ChallengeDrawTest, TheConditionsKeepTypesOut) {
    // Nine parts still missing, and the small and big kinds still locked.
    data()->setPlayerLevel(1);
    ASSERT_GT(ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(104)), 1);
    auto needed = data()->totalMachinePartsNeeded();
    auto spent = data()->totalMachinePartsSpent();
    const int missing = needed->part1Count + needed->part2Count + needed->part3Count -
                        (spent->part1Count + spent->part2Count + spent->part3Count);
    // The amounts used below are missing - 9 and missing - 10, so at least ten parts have to be
    // missing, or the second would fall below zero.
    ASSERT_GT(missing, 9);
    auto general = data()->getGeneralInfo();
    general->machinePart2Amount = general->machinePart3Amount = 0;
    // Parts on hand count as no longer missing, so holding all but nine leaves nine to find, one
    // too few for the squeezer challenge.
    general->machinePart1Amount = missing - 9;
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history{record(1, ChallengeStateSuccess, 1)};
    for (int i = 0; i < 300; ++i) {
        const int type = data()->randomChallengeWithOldChallenges(history)->type;
        EXPECT_NE(type, ChallengeTypeSqueezerParts);
        EXPECT_NE(type, ChallengeTypeSmallZombies);
        EXPECT_NE(type, ChallengeTypeBigZombies);
    }
    // Ten missing: squeezer parts can come.
    general->machinePart1Amount = missing - 10;
    bool parts = false;
    for (int i = 0; i < 300 && !parts; ++i)
        parts = data()->randomChallengeWithOldChallenges(history)->type == ChallengeTypeSqueezerParts;
    EXPECT_TRUE(parts);
    // Every type excluded: headshots.
    for (int type = 1; type <= 14; ++type)
        history.push_back(record(type, ChallengeStateSuccess, 1));
    // The history now names all 14 types, so the draw has nothing left to choose from and falls
    // back instead of coming back empty.
    EXPECT_EQ(data()->randomChallengeWithOldChallenges(history)->type, ChallengeTypeHeadshots);
}

TEST_F(ChallengeDrawTest, DifficultyFollowsTheHistory) {
    // Only collect coins can come: its targets show the difficulty.
    auto historyWith = [](std::vector<std::shared_ptr<GameDataForChallengeItem>> recent) {
        std::vector<std::shared_ptr<GameDataForChallengeItem>> history;
        // The 13 other types go in as hard ones. That keeps them from being drawn and ends the run
        // of normal challenges where the recent entries begin.
        for (int type = 1; type <= 14; ++type)
            if (type != ChallengeTypeCollectCoins) history.push_back(record(type, ChallengeStateSuccess, 2));
        for (auto& entry : recent)
            history.push_back(entry);
        return history;
    };
    // Entries stand from oldest to newest. Five normal successes make the next challenge hard; a
    // failure as the newest, or two timeouts among the five, keep it normal, and so does a run of
    // only two.
    const auto fiveNormal = historyWith({record(3, ChallengeStateSuccess, 1), record(3, 2, 1), record(3, 2, 1),
                                         record(3, 2, 1), record(3, ChallengeStateSuccess, 1)});
    const auto newestFailed = historyWith(
        {record(3, 2, 1), record(3, 2, 1), record(3, 2, 1), record(3, 2, 1), record(3, ChallengeStateFailed, 1)});
    const auto twoTimedOut = historyWith({record(3, 2, 1, true), record(3, 2, 1, true), record(3, 2, 1),
                                          record(3, 2, 1), record(3, ChallengeStateSuccess, 1)});
    const auto twoNormal = historyWith({record(3, 2, 1), record(3, ChallengeStateSuccess, 1)});
    const struct {
        const std::vector<std::shared_ptr<GameDataForChallengeItem>>* history;
        std::set<int> targets;
    } cases[] = {
        {&fiveNormal, {1680, 1920}},
        {&newestFailed, {1200, 1440}},
        {&twoTimedOut, {1200, 1440}},
        {&twoNormal, {1200, 1440}},
    };
    for (const auto& c : cases) {
        // A normal challenge asks for 5 or 6 times 240 coins, a hard one for 7 or 8 times, so the
        // set of targets tells which difficulty was drawn.
        std::set<int> targets;
        for (int i = 0; i < 200; ++i) {
            auto drawn = data()->randomChallengeWithOldChallenges(*c.history);
            ASSERT_EQ(drawn->type, ChallengeTypeCollectCoins);
            targets.insert(drawn->targetAmount);
        }
        EXPECT_EQ(targets, c.targets);
    }
}

TEST_F(ChallengeDrawTest, EachDrawComesInItsOrderAndNoneIsSpared) {
    // Every type but one in the history, the newest `normalRun` entries normal and completed, the others hard.
    auto onlyLeft = [](int type, int normalRun) {
        std::vector<std::shared_ptr<GameDataForChallengeItem>> history;
        for (int other = 1; other <= 14; ++other)
            if (other != type) history.push_back(record(other, ChallengeStateSuccess, 2));
        for (int i = 0; i < normalRun; ++i)
            history.push_back(record(type == 3 ? 4 : 3, ChallengeStateSuccess, 1));
        return history;
    };
    // The C library here draws rand() and random() from one generator: the draws the seed gives, in order.
    auto stream = [](unsigned seed, int n) {
        std::srand(seed);
        std::vector<double> out;
        for (int i = 0; i < n; ++i)
            out.push_back(double(std::rand()));
        return out;
    };
    int equipment = 1; // the net gun is always there
    for (EquipmentIds id :
         {EquipmentIdTranquilizer, EquipmentIdTrap, EquipmentIdTeslaGun, EquipmentIdTeslaTrap, EquipmentIdFreezerGun})
        equipment += ItemsInfo::infoWithEquipmentId(id)->unlockLevel <= 20;

    // The multi-catch fraction; a difficulty fraction when three or four normal ones came last; four passes over
    // the 15 types; then the type's own draws (four passes over the equipment list and the target, the coins'
    // factor).
    const struct {
        // Coins after a run of four take 1 + 1 + 4 * 15 + 1 = 63 draws; after a run of two the
        // difficulty fraction falls away and 62 are left. Small zombies after five take 1 + 60 =
        // 61: five make it hard without a draw, and the target is fixed.
        int type, normalRun, draws;
    } cases[] = {
        {ChallengeTypeCollectCoins, 4, 63}, {ChallengeTypeCollectCoins, 3, 63},
        {ChallengeTypeCollectCoins, 2, 62}, {ChallengeTypeCertainEquipment, 1, 62 + 4 * equipment},
        {ChallengeTypeSmallZombies, 5, 61},
    };
    for (unsigned seed = 1; seed <= 8; ++seed) {
        for (const auto& c : cases) {
            std::srand(seed);
            auto drawn = data()->randomChallengeWithOldChallenges(onlyLeft(c.type, c.normalRun));
            // The generator's next number shows how many were used: with one draw more or less it
            // would not match the value that follows the expected draws. It is read before
            // stream(), which seeds the generator anew.
            const double next = std::rand();
            ASSERT_EQ(drawn->type, c.type);
            const auto v = stream(seed, c.draws + 1);
            EXPECT_EQ(next, v.back()) << "type " << c.type << " seed " << seed;
            if (c.type != ChallengeTypeCollectCoins) continue;
            // The difficulty's fraction comes before the shuffle, the factor's after it.
            const double difficultyFraction = v[1] / 2147483648.0,
                         factorFraction = v[size_t(c.draws) - 1] / 2147483648.0;
            // v[0] is the multi-catch fraction, so the difficulty's is v[1]. Four normal ones in a
            // row make a hard challenge 60 percent likely, three make it 30 percent. After two,
            // v[1] already belongs to the shuffle and does not count here.
            const bool hard =
                c.normalRun == 4 ? difficultyFraction < 0.6 : c.normalRun == 3 && difficultyFraction < 0.3;
            const bool lower = factorFraction < 0.5;
            EXPECT_EQ(drawn->difficulty, hard ? 2 : 1) << "seed " << seed;
            // A hard challenge with a low factor asks for 240 * 7 = 1680 coins, a normal one with
            // a high factor for 240 * 6 = 1440.
            EXPECT_EQ(drawn->targetAmount, 240 * (hard ? (lower ? 7 : 8) : (lower ? 5 : 6))) << "seed " << seed;
        }
    }
}

TEST_F(ChallengeDrawTest, TargetsStayWithinTheirRanges) {
    data()->setPlayerLevel(80);
    // Type 0 is none of the 14, so the entry keeps no type out; its state is what marks the draw
    // as a replacement for a changed challenge.
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history{record(0, ChallengeStateChanged, 1)};
    for (int i = 0; i < 2000; ++i) {
        auto c = data()->randomChallengeWithOldChallenges(history);
        EXPECT_EQ(c->difficulty, 1) << "a replacement is normal";
        int least = 0, most = 0;
        switch (c->type) {
        case 1:
            least = c->subType == 1 ? 2 : 6, most = c->subType == 1 ? 2 : 8;
            break;
        case 2:
            least = 10, most = 12;
            break;
        case 3:
            least = 10, most = 13;
            break;
        case 4:
            least = 8, most = 10;
            break;
        case 5:
            // The trap, sub type 7, has the smallest targets and sub type 9 comes next; the other
            // four sub types from 4 to 9 share the range 12 to 18.
            least = c->subType == 7 ? 4 : c->subType == 9 ? 10 : 12;
            most = c->subType == 7 ? 5 : c->subType == 9 ? 12 : 18;
            EXPECT_TRUE(c->subType >= 4 && c->subType <= 9);
            break;
        case 6:
            least = 3, most = 4;
            break;
        case 7:
        case 8:
            least = most = 3;
            break;
        case 9:
            least = 5, most = 6;
            break;
        case 10:
            least = 4, most = 6;
            break;
        case 11:
            least = 1500, most = 1800;
            break;
        case 12:
            least = most = 2;
            break;
        case 13:
            least = 25, most = 30;
            break;
        case 14:
            least = 12, most = 20;
            break;
        default:
            ADD_FAILURE() << "type " << c->type;
        }
        EXPECT_GE(c->targetAmount, least) << c->type;
        EXPECT_LE(c->targetAmount, most) << c->type;
        EXPECT_EQ(c->timeLimit, 3600);
    }
}

TEST_F(ChallengeDrawTest, TheFixedFirstChallengeHoldsUntilOneIsCompletedOrFailed) {
    auto group = data()->getCompetitionInfo();
    group->challengesCompleted = 0;
    // The history already holds a changed challenge, yet the fixed one comes back: the completed
    // and failed counts decide, not the history.
    std::vector<std::shared_ptr<GameDataForChallengeItem>> history{record(3, ChallengeStateChanged, 1)};
    for (int i = 0; i < 20; ++i) {
        auto drawn = data()->randomChallengeWithOldChallenges(history);
        EXPECT_EQ(drawn->type, ChallengeTypeZombieArmors);
        EXPECT_EQ(drawn->targetAmount, 5);
        EXPECT_TRUE(drawn->changed);
    }
    group->challengesFailed = 1;
    bool other = false;
    // Some drawn types can ask for 5 as well, so the test looks for one other target among 20
    // draws.
    for (int i = 0; i < 20; ++i)
        other |= data()->randomChallengeWithOldChallenges(history)->targetAmount != 5;
    EXPECT_TRUE(other);
    // Switched off, a new game draws freely.
    DebugVariables::sharedVariables()->randomChallengeOption = false;
    // Both counts are 0 again, so only the option just switched off can keep the fixed challenge
    // away.
    group->challengesFailed = 0;
    EXPECT_FALSE(data()->randomChallengeWithOldChallenges({})->changed);
}

// --- lifecycle and scoring ----------------------------------------------------------------------------------------

TEST_F(ChallengeTest, AcceptingAnEquipmentChallengeGivesAmmoAndSelectsIt) {
    // Ammo is topped up, not added: for a target of 16 an ammo of 10 rises to 24, while 30 is
    // already above that and stays. The last field tells which of the two slots must hold the
    // equipment afterwards.
    const struct {
        int subType, target, ammoBefore, ammoAfter;
        EquipmentIds equipment;
        bool secondary;
    } cases[] = {
        {ChallengeSubTypeTranquilizer, 16, 10, 24, EquipmentIdTranquilizer, true},
        {ChallengeSubTypeTranquilizer, 16, 30, 30, EquipmentIdTranquilizer, true},
        {ChallengeSubTypeZombieTrap, 5, 1, 5, EquipmentIdTrap, false},
        {ChallengeSubTypeTeslaGun, 12, 0, 5, EquipmentIdTeslaGun, true},
        {ChallengeSubTypeTeslaTrap, 7, 0, 4, EquipmentIdTeslaTrap, false},
    };
    for (const auto& c : cases) {
        auto equipment = data()->equipmentDataWithId(c.equipment);
        ASSERT_TRUE(equipment);
        equipment->ammoCount = c.ammoBefore;
        auto misc = data()->getMiscData();
        // Both slots are set to -2, the number challengeActiveForEquipment() gives when there is
        // none, so the id found afterwards was put there by accepting the challenge.
        misc->selectedSecondaryWeaponId = misc->selectedSpecialEquipmentId = -2;
        runChallenge(ChallengeTypeCertainEquipment, c.subType, c.target);
        EXPECT_EQ(equipment->ammoCount, c.ammoAfter) << c.subType;
        EXPECT_EQ(c.secondary ? misc->selectedSecondaryWeaponId : misc->selectedSpecialEquipmentId, c.equipment);
        EXPECT_EQ(data()->challengeActiveForEquipment(), c.equipment);
    }
}

TEST_F(ChallengeTest, ScoringCompletesAtTheTargetAndNotBefore) {
    auto group = data()->getCompetitionInfo();
    auto current = runChallenge(ChallengeTypeHeadshots, 0, 10);
    data()->increaseChallengeScoreBy(8, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    data()->increaseChallengeScoreBy(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    EXPECT_EQ(current->currentScore, 9);
    EXPECT_EQ(current->state, ChallengeStateInProgress) << "one point short is not done";
    // Other types, other sub types and negative points change nothing.
    data()->increaseChallengeScoreBy(5, ChallengeTypeCollectCoins, ChallengeSubTypes(0));
    data()->increaseChallengeScoreBy(5, ChallengeTypeHeadshots, ChallengeSubTypeTripleCatch);
    data()->increaseChallengeScoreBy(-3, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    EXPECT_EQ(current->currentScore, 9);

    EXPECT_EQ(events("ChallengeStarted:Headshots:Normal"), 1);
    data()->increaseChallengeScoreBy(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    EXPECT_EQ(current->currentScore, 10);
    EXPECT_EQ(current->state, ChallengeStateSuccess);
    // Completing also closes the count of the hunt that is going on, so levelsPlayed is 1 although
    // no call has ended a hunt.
    EXPECT_EQ(current->levelsPlayed, 1);
    EXPECT_EQ(group->winStreak, 1);
    EXPECT_EQ(group->challengesCompleted, 1);
    EXPECT_EQ(events("ChallengeCompleted:Headshots:Normal"), 1);
    data()->increaseChallengeScoreBy(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    EXPECT_EQ(group->challengesCompleted, 1);
    EXPECT_EQ(events("ChallengeCompleted:Headshots:Normal"), 1);

    // Claimed once.
    data()->challengeRewardClaimedWithData(current);
    EXPECT_EQ(data()->numberOfChallengesCompleted(), 1);
    // Called for its effect: it uses up the saves made so far, so that the 0 below speaks of the
    // second claim alone.
    javaSaves("jgikmacbgter");
    data()->challengeRewardClaimedWithData(current);
    EXPECT_EQ(javaSaves("jgikmacbgter"), 0);
}

TEST_F(ChallengeTest, PointsCapAtTheTarget) {
    auto current = runChallenge(ChallengeTypeCollectCoins, 0, 100);
    data()->increaseChallengeScoreBy(70, ChallengeTypeCollectCoins, ChallengeSubTypes(0));
    data()->increaseChallengeScoreBy(70, ChallengeTypeCollectCoins, ChallengeSubTypes(0));
    EXPECT_EQ(current->currentScore, 100);
    EXPECT_EQ(current->newPoints, 30) << "the bar animates the last addition up to the target";
    EXPECT_EQ(current->state, ChallengeStateSuccess);

    auto set = runChallenge(ChallengeTypePerfectHunts, 0, 4);
    data()->updateChallengeScoreTo(3, ChallengeTypePerfectHunts, ChallengeSubTypes(0));
    EXPECT_EQ(set->state, ChallengeStateInProgress);
    data()->updateChallengeScoreTo(9, ChallengeTypePerfectHunts, ChallengeSubTypes(0));
    EXPECT_EQ(set->currentScore, 4);
    EXPECT_EQ(set->state, ChallengeStateSuccess);
}

TEST_F(ChallengeTest, TheHourRunsOutByPointsOrByTheCountdown) {
    auto current = runChallenge(ChallengeTypeHeadshots, 0, 10);
    now += 3601;
    // The hour is checked before the points are added: one second past it, the 3 points are lost
    // and the call fails the challenge instead.
    data()->increaseChallengeScoreBy(3, ChallengeTypeHeadshots, ChallengeSubTypes(0));
    EXPECT_EQ(current->currentScore, 0);
    EXPECT_EQ(current->state, ChallengeStateFailed);
    EXPECT_TRUE(current->timedOut);
    EXPECT_EQ(current->failTime, now);

    // One hour after failing it may be taken again.
    now += 1800;
    // The wait runs from failTime, so 1800 of its 3600 seconds are left. At 0 the query itself
    // puts the record back to new.
    EXPECT_EQ(current->timeUntilChallengeRefresh(), 1800);
    now += 1800;
    EXPECT_EQ(current->timeUntilChallengeRefresh(), 0);
    EXPECT_EQ(current->state, ChallengeStateNew);

    auto again = runChallenge(ChallengeTypeHeadshots, 0, 10);
    now += 3599.5; // the elapsed time rounds up to the hour
    EXPECT_EQ(again->timeLeftForChallenge(), 0);
    EXPECT_EQ(again->state, ChallengeStateFailed);
}

// The countdown and both scoring paths end the hour at the same moment: the unrounded elapsed time, rounded up,
// reaches the limit.
TEST_F(ChallengeTest, EveryPathEndsTheHourAtTheSameMoment) {
    enum Path { Countdown, AddPoints, SetScore };
    const struct {
        double elapsed;
        bool fails;
    } cases[] = {{3598.5, false}, {3599.0, false}, {3599.5, true}, {3600.0, true}};
    for (Path path : {Countdown, AddPoints, SetScore}) {
        for (const auto& c : cases) {
            // Accepted at 1000.25, say, and asked 3599 seconds later, the challenge has run for
            // 3599 and goes on. Were the start cut to 1000, the elapsed time would be 3599.25,
            // round up to 3600 and fail it.
            now += 0.25; // accepted between two whole seconds
            auto current = runChallenge(ChallengeTypeHeadshots, 0, 10);
            now += c.elapsed;
            if (path == Countdown) current->timeLeftForChallenge();
            if (path == AddPoints) data()->increaseChallengeScoreBy(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
            if (path == SetScore) data()->updateChallengeScoreTo(1, ChallengeTypeHeadshots, ChallengeSubTypes(0));
            EXPECT_EQ(current->state == ChallengeStateFailed, c.fails) << path << " after " << c.elapsed;
            EXPECT_EQ(current->timedOut, c.fails) << path << " after " << c.elapsed;
            EXPECT_EQ(current->currentScore, c.fails || path == Countdown ? 0 : 1) << path << " after " << c.elapsed;
            if (c.fails) {
                EXPECT_EQ(current->failTime, now);
            }
            // runChallenge() resets the score and the state but not this flag, and the next round
            // runs on the same record. Left set, it would make a case that does not fail look
            // timed out.
            current->timedOut = false;
        }
    }
}

TEST_F(ChallengeTest, AFinishedHuntCountsOnceEvenWhenLeftForTheMap) {
    auto current = runChallenge(ChallengeTypeWildAnimals, 0, 12);
    data()->resetChallengeIcons(); // the hunt is set up
    data()->increaseOpportunityCountBy(2, ChallengeTypeWildAnimals, ChallengeSubTypes(0));
    EXPECT_EQ(current->opportunityCount, 2);
    EXPECT_EQ(current->levelOpportunities, 2);
    data()->increaseCompletedLevelCountForChallenge(); // the hunt ends
    // Only the first call after resetChallengeIcons() counts. If this one did too, levelsPlayed
    // would be 2 and the 2 kept in lastLevelOpportunities would be overwritten with the 0 that
    // levelOpportunities now holds.
    data()->increaseCompletedLevelCountForChallenge(); // and is left for the map
    EXPECT_EQ(current->levelsPlayed, 1);
    EXPECT_EQ(current->lastLevelOpportunities, 2);
    EXPECT_EQ(current->levelOpportunities, 0);

    data()->resetChallengeIcons(); // the next hunt
    data()->increaseCompletedLevelCountForChallenge();
    EXPECT_EQ(current->levelsPlayed, 2);
    EXPECT_EQ(current->lastLevelOpportunities, 0);
}

TEST_F(ChallengeTest, AChangeKeepsTheRecordAndRecordsTheOldChallenge) {
    data()->setPlayerLevel(20);
    auto group = data()->getCompetitionInfo();
    // With a count above 0 the replacement is a real draw and not the fixed first challenge. The
    // changed flag is cleared below so that the change can be seen to set it.
    group->challengesCompleted = 2;
    auto current = group->currentChallenge;
    current->type = ChallengeTypeHeadshots;
    current->difficulty = 2;
    current->changed = false;
    data()->challengeChangedWithData(current);
    EXPECT_EQ(group->currentChallenge, current);
    EXPECT_EQ(current->state, ChallengeStateChanged);
    EXPECT_TRUE(current->changed);
    // The replacement is normal although the challenge it replaces was hard. The old type cannot
    // come back at once because it is in the history.
    EXPECT_EQ(current->difficulty, 1);
    EXPECT_NE(current->type, ChallengeTypeHeadshots);
    ASSERT_FALSE(group->oldChallenges.empty());
    EXPECT_EQ(group->oldChallenges.back()->type, ChallengeTypeHeadshots);
    EXPECT_EQ(group->oldChallenges.back()->state, ChallengeStateChanged);

    data()->challengeCanceledWithData(current);
    // Canceling ends in the failed state with a fail time, not in a state of its own. Skipping
    // then makes the record new at once, without the hour's wait.
    EXPECT_EQ(current->state, ChallengeStateFailed);
    EXPECT_EQ(current->failTime, now);
    data()->challengeSkippedWithData(current);
    EXPECT_EQ(current->state, ChallengeStateNew);
    EXPECT_EQ(current->currentScore, 0);
}

TEST_F(ChallengeTest, IconsShowOnlyForTheRunningChallengeAndNeverOnBossLevels) {
    auto game = data();
    EXPECT_FALSE(game->shouldAddChallengeIconForArmor()) << "a new challenge does not run";
    EXPECT_EQ(game->challengeActiveForEquipment(), -2);
    runChallenge(ChallengeTypeCertainEquipment, ChallengeSubTypeFreezerGun, 10);
    EXPECT_EQ(game->challengeActiveForEquipment(), 8);
    EXPECT_TRUE(game->shouldAddChallengeIconForCatchWithCertainEquipment());
    EXPECT_FALSE(game->shouldAddChallengeIconForHeadshot());
    EXPECT_TRUE(game->isAnyChallengeRunning());

    GameState::sharedState()->isBossLevel = true;
    EXPECT_FALSE(game->shouldAddChallengeIconForCatchWithCertainEquipment());
    EXPECT_EQ(game->challengeActiveForEquipment(), -2);
    EXPECT_FALSE(game->isAnyChallengeRunning());
    // The flag sits in a shared object, and the queries below would not show their icons with it
    // still set.
    GameState::sharedState()->isBossLevel = false;

    using Query = bool (GameData::*)();
    // The order matters: entry q belongs to type q + 1, so a query moved or added in the middle
    // would be compared with the wrong type.
    const Query queries[] = {&GameData::shouldAddChallengeIconForMulticatch,
                             &GameData::shouldAddChallengeIconForHazard,
                             &GameData::shouldAddChallengeIconForHeadshot,
                             &GameData::shouldAddChallengeIconForArmor,
                             &GameData::shouldAddChallengeIconForCatchWithCertainEquipment,
                             &GameData::shouldAddChallengeIconForPerfectHunt,
                             &GameData::shouldAddChallengeIconForCatchingSmallZombies,
                             &GameData::shouldAddChallengeIconForCatchingBigZombies,
                             &GameData::shouldAddChallengeIconForStunnedByZombie,
                             &GameData::shouldAddChallengeIconForNailToGround,
                             &GameData::shouldAddChallengeIconForCollectCoins,
                             &GameData::shouldAddChallengeIconForMachineParts,
                             &GameData::shouldAddChallengeIconForScareZombies,
                             &GameData::shouldAddChallengeIconForFeedBrains};
    for (int type = 1; type <= 14; ++type) {
        // Type 5 needs one of its own sub types, which run from 4 to 9; the other types are tried
        // with 0. Each round replaces the challenge of the round before, so the checks also show
        // that the former icon goes away.
        runChallenge(type, type == 5 ? 4 : 0, 50);
        for (int q = 0; q < 14; ++q)
            EXPECT_EQ((game.get()->*queries[q])(), q + 1 == type) << "type " << type << " query " << q + 1;
    }
}

// The map's weapon choice asks the icons before any hunt is set up: they follow the running challenge as the game
// finds it, in a new process and after a cloud restore that brings another running challenge.
TEST_F(ChallengeTest, TheIconsFollowTheRunningChallengeInANewProcessAndAfterACloudRestore) {
    runChallenge(ChallengeTypeCertainEquipment, ChallengeSubTypeNetGun, 12);
    const ValueMap netGunImage = data()->getGameProgressDictionary();
    restart();
    EXPECT_TRUE(data()->shouldAddChallengeIconForCatchWithCertainEquipment()) << "a new process";
    EXPECT_EQ(data()->challengeActiveForEquipment(), EquipmentIdNetGun) << "a new process";

    // Another challenge runs first so that the restore has something to replace. No hunt is set up
    // in between, so the icons must follow the restored challenge by themselves.
    runChallenge(ChallengeTypeHeadshots, 0, 10);
    ASSERT_TRUE(data()->updateGameProgressWithDictionary(netGunImage));
    EXPECT_FALSE(data()->shouldAddChallengeIconForHeadshot()) << "the restore";
    EXPECT_TRUE(data()->shouldAddChallengeIconForCatchWithCertainEquipment()) << "the restore";
    EXPECT_EQ(data()->challengeActiveForEquipment(), EquipmentIdNetGun) << "the restore";
}

// --- texts --------------------------------------------------------------------------------------------------------

TEST_F(ChallengeTest, TextsTrackingNamesAndIconsFollowTypeAndSubType) {
    const struct {
        // The sub type tells titles apart for types 1 and 5, while type 14 keeps its own texts
        // with a sub type of 3. Types 0 and 15 lie just outside 1 to 14 and get a dash, the name
        // Undefined and the empty icon.
        int type, subType;
        const char* titleKey;
        const char* tracking;
        const char* icon;
    } cases[] = {
        {1, 1, "TEXT_CHALLENGE_TITLE_TRIPLE_CATCH", "Triple", "challenge_icon_multicatch_3.png"},
        {1, 0, "TEXT_CHALLENGE_TITLE_DOUBLE_CATCH", "Double", "challenge_icon_multicatch_2.png"},
        {5, 8, "TEXT_CHALLENGE_TITLE_TESLA_TRAP", "TeslaTrap", "challenge_icon_equipment_teslatrap.png"},
        {5, 7, "TEXT_CHALLENGE_TITLE_ZOMBIE_TRAP", "NormalTrap", "challenge_icon_equipment_trap.png"},
        {5, 2, "", "Undefined", "challenge_icon_equipment_harpoon.png"},
        {12, 0, "TEXT_CHALLENGE_TITLE_SQUEEZER_PARTS", "Parts", "challenge_icon_collect_parts.png"},
        {14, 3, "TEXT_CHALLENGE_TITLE_FEED_BRAINS", "Brains", "challenge_icon_feed_brains.png"},
        {0, 0, "-", "Undefined", "empty_general_hud.png"},
        {15, 0, "-", "Undefined", "empty_general_hud.png"},
    };
    for (const auto& c : cases) {
        GameDataForChallengeItem item;
        item.type = c.type;
        item.subType = c.subType;
        // With no text table the key comes back as the text.
        const std::string title = item.titleString();
        EXPECT_NE(title.find(c.titleKey), std::string::npos) << title;
        EXPECT_EQ(title.empty(), std::string(c.titleKey).empty());
        EXPECT_EQ(item.trackingNameString(), c.tracking);
        EXPECT_EQ(item.iconFrameName(), c.icon);
    }
    GameDataForChallengeItem item;
    item.type = 2;
    EXPECT_NE(item.descriptionString().find("TEXT_CHALLENGE_DESCRIPTION_WILD_ANIMALS"), std::string::npos);
    EXPECT_NE(item.titleLabelForProgressBar().find("TEXT_CHALLENGE_SHORT_TITLE_WILD_ANIMALS"), std::string::npos);

    const struct {
        // -1 and 9 lie outside the states 0 to 5 and read as NEW, so a state out of range still
        // gives a label.
        int state;
        const char* label;
    } states[] = {{-1, "NEW"},   {0, "NEW"},         {1, "CHANGED"},  {2, "SUCCESS"},
                  {3, "FAILED"}, {4, "IN PROGRESS"}, {5, "CANCELED"}, {9, "NEW"}};
    for (const auto& s : states) {
        item.state = s.state;
        EXPECT_EQ(item.statusString(), s.label);
    }
    item.difficulty = 2;
    EXPECT_EQ(item.difficultyNameString(), "Hard");
    item.difficulty = 1;
    EXPECT_EQ(item.difficultyNameString(), "Normal");
}

} // namespace
