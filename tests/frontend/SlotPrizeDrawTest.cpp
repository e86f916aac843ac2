/*
 * Checks the random prize draws behind both slot machines by drawing many times and comparing the
 * shares, amounts and kinds that come up. The tests set the player level and, where it matters,
 * feed the mini game a JSON of odds and cash lists, then draw through challenge() and miniGame().
 * Level and JSON have to be in place before the draws. The last two tests look at whole machines,
 * where the prize of one reel limits what the others may hold.
 */
#include "content/MachineInfo.h"
#include "content/ZombieInfoForProducts.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"
#include "frontend/SlotPrizeDraw.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/frontend/SlotMachineFixture.h"

#include <array>
#include <functional>
#include <set>
#include <string>

namespace {

using SlotPrizeDrawTest = SlotMachineTest;

using Draw = std::function<std::shared_ptr<SlotPrizeInfo>()>;

// False asks for a prize to be won. Display draws pass true, and only those may bring up machine
// parts.
std::shared_ptr<SlotPrizeInfo> challenge() {
    return PopupSlotMachine::randomPrize(false);
}
std::shared_ptr<SlotPrizeInfo> miniGame() {
    return PopupMiniGameSlotMachine::randomPrize(false);
}

// Shares of many seeded draws: by type (no win, zombies, plutonium, cash), by plutonium amount (1-2, 3-4, 5) and by
// the place of the cash amount in its list of four.
struct Shares {
    std::array<double, 4> types{};
    std::array<double, 3> plutonium{};
    std::array<double, 4> coins{};
};

// The plutonium and coin shares are taken within their own type, not over all trials, so they
// compare directly with the conditional odds in the case table.
Shares sharesOf(const Draw& draw, const std::array<int, 4>& coinList, int trials) {
    std::array<int, 4> types{}, coins{};
    std::array<int, 3> plutonium{};
    for (int i = 0; i < trials; ++i) {
        const auto prize = draw();
        switch (prize->type) {
        case SlotPrizeTypeEmpty: ++types[0]; break;
        case SlotPrizeTypeZombies: ++types[1]; break;
        case SlotPrizeTypePlutonium:
            ++types[2];
            // Amounts 1 and 2 go to slot 0, 3 and 4 to slot 1, and anything above to slot 2.
            ++plutonium[prize->amount <= 2 ? 0 : prize->amount <= 4 ? 1 : 2];
            break;
        case SlotPrizeTypeCash:
            ++types[3];
            // An amount listed twice would count in both places, so the lists passed in hold four
            // different amounts.
            for (int k = 0; k < 4; ++k)
                if (prize->amount == coinList[k]) ++coins[k];
            break;
        default: ADD_FAILURE() << "type " << prize->type;
        }
    }
    Shares shares;
    for (int k = 0; k < 4; ++k) shares.types[k] = double(types[k]) / trials;
    // With no plutonium prize at all the divisor becomes 1 and the shares come out as 0 instead of
    // a division by zero.
    for (int k = 0; k < 3; ++k) shares.plutonium[k] = double(plutonium[k]) / std::max(types[2], 1);
    for (int k = 0; k < 4; ++k) shares.coins[k] = double(coins[k]) / std::max(types[3], 1);
    return shares;
}

TEST_F(SlotPrizeDrawTest, SeededDrawsMatchTheBuiltInAndTheRemoteOdds) {
    data()->setPlayerLevel(10);
    constexpr int kTrials = 20000;
    struct Case {
        const char* name;
        Draw draw;
        // The built-in odds row still supplies a cash list, because without one the mini game
        // turns its cash share into no wins and the type shares would shift.
        const char* remote;
        // The last share in each group is what the configured ones leave over. In the remote row
        // 0.1 + 0.1 + 0.6 leaves 0.2 for cash, 0.5 + 0.4 leaves 0.1 for five plutonium, and three
        // times 0.1 leaves 0.7 for the fourth amount.
        std::array<double, 4> types;
        std::array<double, 3> plutonium;
        std::array<double, 4> coins;
        std::array<int, 4> coinList;
    } cases[] = {
        {"challenge", challenge, "{}", {0.2, 0.25, 0.3, 0.25}, {0.7, 0.2, 0.1}, {0.4, 0.3, 0.2, 0.1}, {100, 250, 500, 750}},
        {"mini game, built-in odds", miniGame, R"({"defaultCoinsPrizes": [10, 20, 30, 40]})", {0.2, 0.25, 0.3, 0.25},
         {0.75, 0.2, 0.05}, {0.4, 0.3, 0.2, 0.1}, {10, 20, 30, 40}},
        {"mini game, remote odds", miniGame,
         R"({"emptySlotProb": 0.1, "zombieWinProb": 0.1, "plutoWinProb": 0.6, "twoPlutoProb": 0.5,
             "fourPlutoProb": 0.4, "coinsFirstPrizeProb": 0.1, "coinsSecondPrizeProb": 0.1,
             "coinsThirdPrizeProb": 0.1, "defaultCoinsPrizes": [1, 2, 3, 4]})",
         {0.1, 0.1, 0.6, 0.2}, {0.5, 0.4, 0.1}, {0.1, 0.1, 0.1, 0.7}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        remoteMiniGame(c.remote);
        const Shares got = sharesOf(c.draw, c.coinList, kTrials);
        // About five standard deviations of each share at these counts.
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got.types[k], c.types[k], 0.015) << c.name << " type " << k;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got.plutonium[k], c.plutonium[k], 0.03) << c.name << " plutonium " << k;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got.coins[k], c.coins[k], 0.03) << c.name << " coins " << k;
    }
}

TEST_F(SlotPrizeDrawTest, CashAmountsFollowTheWorldsOpenToThePlayer) {
    // Each list repeats one amount, so whichever place is drawn, the amount tells which world's
    // list it came from.
    remoteMiniGame(R"({"defaultCoinsPrizes": [1, 1, 1, 1], "beachCoinsPrizes": [2, 2, 2, 2],
                      "snowCoinsPrizes": [3, 3, 3, 3], "cityCoinsPrizes": [4, 4, 4, 4],
                      "lagoonCoinsPrizes": [5, 5, 5, 5]})");
    // Levels 18 and 19 stand on both sides of the first change of lists. At 69 the mini game moves
    // on to its fifth list while the challenge keeps the one it had at 47.
    struct Case {
        int level;
        std::set<int> challenge;
        int miniGame;
    } cases[] = {{18, {100, 250, 500, 750}, 1},
                 {19, {250, 500, 1000, 2000}, 2},
                 {33, {400, 750, 1500, 3000}, 3},
                 {47, {500, 1000, 2000, 5000}, 4},
                 {69, {500, 1000, 2000, 5000}, 5}};
    for (const auto& c : cases) {
        data()->setPlayerLevel(c.level);
        std::set<int> challengeAmounts, miniGameAmounts;
        // The rarest challenge amount has a chance of 0.25 * 0.1 = 0.025 per draw, so 400 draws
        // miss it only about once in 25000 runs.
        for (int i = 0; i < 400; ++i) {
            if (auto p = challenge(); p->type == SlotPrizeTypeCash) challengeAmounts.insert(p->amount);
            if (auto p = miniGame(); p->type == SlotPrizeTypeCash) miniGameAmounts.insert(p->amount);
        }
        EXPECT_EQ(challengeAmounts, c.challenge) << c.level;
        EXPECT_EQ(miniGameAmounts, std::set<int>{c.miniGame}) << c.level;
    }
}

TEST_F(SlotPrizeDrawTest, ShortCashListsRepeatTheirLastAmountAndAnEmptyOneGivesNoWin) {
    data()->setPlayerLevel(10);
    struct Case {
        const char* remote;
        std::set<int> amounts; // empty: no cash prize at all
    } cases[] = {{R"({"coinsFirstPrizeProb": 0, "coinsSecondPrizeProb": 0, "coinsThirdPrizeProb": 0,
                      "defaultCoinsPrizes": [7, 8]})",
                  {8}},
                 {R"({"defaultCoinsPrizes": [300]})", {300}},
                 {R"({"defaultCoinsPrizes": []})", {}},
                 {"{}", {}}};
    // In the first row the three leading odds are 0, so the fourth place is always drawn. The list
    // [7, 8] has no fourth entry and its last one, 8, is given; 7 must not appear.
    for (const auto& c : cases) {
        remoteMiniGame(c.remote);
        std::set<int> amounts;
        int empties = 0;
        for (int i = 0; i < 400; ++i) {
            const auto prize = miniGame();
            if (prize->type == SlotPrizeTypeCash) amounts.insert(prize->amount);
            empties += prize->type == SlotPrizeTypeEmpty;
        }
        EXPECT_EQ(amounts, c.amounts) << c.remote;
        if (c.amounts.empty()) {
            // No wins and cash together make 0.2 + 0.25 = 0.45, about 180 of 400 draws. Without
            // the conversion only about 80 would be no wins, so the limit of 140 separates the
            // two.
            EXPECT_GT(empties, 400 * 0.35) << "the cash share draws no win: " << c.remote;
        }
    }
}

TEST_F(SlotPrizeDrawTest, ZombiesComeTwoToFourOrOneToTwoForTheSmallOnesAndNeverABoss) {
    data()->setPlayerLevel(100);
    // Both sets must fill up completely, so the draws have to reach zombie 124 or 125 as well as
    // other zombies, with each allowed amount seen at least once.
    std::set<int> pairs, others;
    for (int i = 0; i < 3000; ++i) {
        for (const Draw& draw : {Draw(challenge), Draw(miniGame)}) {
            const auto prize = draw();
            if (prize->type != SlotPrizeTypeZombies) continue;
            auto zombie = ZombieInfoForProducts::infoWithZombieId(ZombieIds(prize->zombieId));
            ASSERT_TRUE(zombie);
            EXPECT_FALSE(zombie->boss) << prize->zombieId;
            (prize->zombieId == 124 || prize->zombieId == 125 ? pairs : others).insert(prize->amount);
        }
    }
    EXPECT_EQ(pairs, (std::set<int>{1, 2}));
    EXPECT_EQ(others, (std::set<int>{2, 3, 4}));
}

TEST_F(SlotPrizeDrawTest, WithNoZombieToGiveTheZombiePrizeBecomesCash) {
    data()->getGeneralInfo()->playerLevel = -1; // below every unlock level
    // Confirms the precondition: with a zombie still unlocked the draws below would not reach the
    // fallback.
    ASSERT_TRUE(data()->arrayWithCurrentlyUnlockedZombies().empty());
    // A zombie chance of 1 makes every mini game draw a zombie draw, so each cash prize below can
    // only come from the fallback.
    remoteMiniGame(R"({"emptySlotProb": 0, "zombieWinProb": 1, "defaultCoinsPrizes": [5, 6, 7, 8]})");
    for (int i = 0; i < 200; ++i) {
        const auto prize = miniGame();
        ASSERT_EQ(prize->type, SlotPrizeTypeCash) << i;
        EXPECT_GE(prize->amount, 5);
        // The challenge keeps its own odds, so it may still give plutonium or no win here; only
        // zombies are ruled out.
        EXPECT_NE(challenge()->type, SlotPrizeTypeZombies);
    }
}

TEST_F(SlotPrizeDrawTest, NeededPartsComeUpOnlyOnDisplayDrawsAndOnlyForKindsStillMissingMany) {
    data()->setPlayerLevel(10);
    int parts = 0;
    std::set<int> kinds;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_NE(challenge()->type, SlotPrizeTypeMachinePart);
        const auto shown = PopupSlotMachine::randomPrize(true);
        if (shown->type != SlotPrizeTypeMachinePart) continue;
        ++parts;
        kinds.insert(shown->partId);
        EXPECT_EQ(shown->amount, 1);
    }
    // The share counts all display draws, so about 300 of the 2000 show a part.
    EXPECT_NEAR(parts / 2000.0, 0.15, 0.03);
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    // Part 3 held: a draw that prefers it falls back to part 1, then 2 (parts 1 : 2 = 0.6 : 0.4).
    auto needed = data()->totalMachinePartsNeeded();
    // Adding the full needed count leaves none of part 3 missing, which takes it out of the offer.
    data()->addMachinePartWithId(MachinePart3, needed->part3Count);
    int firsts = 0, seconds = 0;
    for (int i = 0; i < 6000; ++i) {
        const auto shown = PopupSlotMachine::randomPrize(true);
        if (shown->type != SlotPrizeTypeMachinePart) continue;
        ASSERT_NE(shown->partId, 3);
        (shown->partId == 1 ? firsts : seconds) += 1;
    }
    EXPECT_NEAR(double(firsts) / (firsts + seconds), 0.6, 0.07);
    // Parts 1 and 3 all but held: only part 2 is offered.
    data()->addMachinePartWithId(MachinePart1, needed->part1Count - 3);
    // The set still holds all three kinds from the first loop and has to start empty.
    kinds.clear();
    for (int i = 0; i < 1000; ++i)
        if (auto shown = PopupMiniGameSlotMachine::randomPrize(true); shown->type == SlotPrizeTypeMachinePart)
            kinds.insert(shown->partId);
    // Three of part 1 are still missing, yet it no longer comes up: a kind that is nearly complete
    // is not offered on display draws.
    EXPECT_EQ(kinds, std::set<int>{2});
}

TEST_F(SlotPrizeDrawTest, AMachineShowsNoWinOnOneReelAtMost) {
    data()->setPlayerLevel(10);
    // The part odds are 0 so that no reel is taken by a part. Three independent reels at 0.8 would
    // show two or more no wins in about 90 of 100 machines, so the limit is put to work nearly
    // every time.
    remoteMiniGame(R"({"emptySlotProb": 0.8, "onePartWinProb": 0, "twoPartsWinProb": 0, "threePartsWinProb": 0})");
    const SlotPrizeOdds odds = SlotPrizeOdds::miniGameOdds();
    int withOne = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto prizes = SlotPrizeDraw::drawMachinePrizes<MiniGameSlotPrizeInfo>(odds, &PopupMiniGameSlotMachine::randomPrize);
        int empties = 0;
        for (const auto& prize : prizes) empties += prize->type == SlotPrizeTypeEmpty;
        ASSERT_LE(empties, 1) << i;
        // After the assertion empties is 0 or 1, so this counts machines. The check at the end
        // rules out that the limit is met by removing no wins altogether.
        withOne += empties;
    }
    EXPECT_GT(withOne, 500) << "one no-win reel stays";
}

TEST_F(SlotPrizeDrawTest, PartReelsTakeOnlyWhatThePlayerStillMisses) {
    data()->setPlayerLevel(10);
    // Chances of 1 for three parts and for doubling make the outcome certain: every reel holds a
    // part and one amount is doubled.
    remoteMiniGame(R"({"onePartWinProb": 0, "twoPartsWinProb": 0, "threePartsWinProb": 1, "doublePartsWinProb": 1})");
    auto fresh = PopupMiniGameSlotMachine::create();
    ASSERT_TRUE(fresh);
    // A multiset keeps the repeated 1 and ignores which reel carries the doubled prize.
    std::multiset<int> amounts;
    for (const auto& roll : fresh->rolls()) {
        ASSERT_EQ(roll->getPrizeInfo()->type, SlotPrizeTypeMachinePart);
        amounts.insert(roll->getPrizeInfo()->amount);
    }
    EXPECT_EQ(amounts, (std::multiset<int>{1, 1, 2})) << "the first part prize doubled";

    // Two of part 1 missing, the rest held: the doubled first prize takes both, the others get none.
    auto needed = data()->totalMachinePartsNeeded();
    data()->addMachinePartWithId(MachinePart1, needed->part1Count - 2);
    data()->addMachinePartWithId(MachinePart2, needed->part2Count);
    data()->addMachinePartWithId(MachinePart3, needed->part3Count);
    // The prizes of the remaining reels are random, so several machines are built to see that none
    // of them gets a part beyond the two still missing.
    for (int trial = 0; trial < 5; ++trial) {
        auto popup = PopupMiniGameSlotMachine::create();
        int partReels = 0;
        for (const auto& roll : popup->rolls()) {
            const auto prize = roll->getPrizeInfo();
            if (prize->type != SlotPrizeTypeMachinePart) continue;
            ++partReels;
            EXPECT_EQ(prize->partId, 1);
            EXPECT_EQ(prize->amount, 2);
        }
        EXPECT_EQ(partReels, 1) << trial;
    }
}

} // namespace
