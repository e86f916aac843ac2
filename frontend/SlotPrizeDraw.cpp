/*
 * Draws random prizes from a table of odds and the player's progress in GameData. drawPrize rolls
 * once for the prize type and once for the amount within it, and leaves cash and zombies to
 * helpers that look up the player's level and unlocked zombies. _drawPartPrizes settles first
 * which of a machine's three reels carry a machine part; a reel it leaves at part id 0 is filled
 * by a random draw in drawMachinePrizes. Missing parts are worked out anew from GameData at each
 * call.
 */
#include "frontend/SlotPrizeDraw.h"

#include "app/DravikMathUtil.h"
#include "content/MachineInfo.h"
#include "content/ZombieInfoForProducts.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The zombies that come one or two at a time; every other zombie comes two to four.
bool comesInPairs(int zombieId) {
    return zombieId == 124 || zombieId == 125;
}

// Needed-part prize: a roll below this offers a part kind the player still needs.
constexpr float kNeededPartChance = 0.15f;
// A kind counts as needed while more than this many are still missing.
constexpr int kNeededPartMargin = 3;

// Any id other than 1 or 2 reads as kind 3, so a wrong id goes unnoticed here.
int ownedParts(GameData& data, int partId) {
    switch (partId) {
    case 1: return data.currentMachinePart1Amount();
    case 2: return data.currentMachinePart2Amount();
    default: return data.currentMachinePart3Amount();
    }
}

// The cash amount at `index` of a list of four; a shorter list repeats its last amount. 0 when empty.
int coinsAt(const std::vector<int32_t>& list, int index) {
    // Tested first because size() - 1 is unsigned and would wrap round on an empty list, letting
    // the index through. With {100, 250}, index 3 gives 250.
    if (list.empty()) return 0;
    return list[std::min<size_t>(size_t(index), list.size() - 1)];
}

void drawCash(SlotPrizeInfo& prize, float h, const SlotPrizeOdds& odds) {
    auto data = GameData::sharedData();
    const int L = data->playerLevel();
    // The first test that holds wins and all are strict: a player exactly at an unlock level still
    // draws from the list before it, and moves on one level later.
    int world = 0;
    if (L > data->levelWhenLagoonUnlocks())
        world = 4;
    else if (L > data->levelWhenCityUnlocks())
        world = 3;
    else if (L > data->levelWhenSnowUnlocks())
        world = 2;
    else if (L > data->levelWhenBeachUnlocks())
        world = 1;
    const std::vector<int32_t>& list = odds.coins[world];
    if (list.empty()) {
        prize.type = SlotPrizeTypeEmpty;
        return;
    }
    // Running sums cut the range of h into four bands. With 0.4, 0.3 and 0.2, an h of 0.65 lies
    // between 0.4 and 0.7 and takes index 1, which is 500 in the challenge machine's beach list.
    const float c1 = odds.firstCoins, c2 = c1 + odds.secondCoins, c3 = c2 + odds.thirdCoins;
    const int index = h < c1 ? 0 : h < c2 ? 1 : h < c3 ? 2 : 3;
    prize.type = SlotPrizeTypeCash;
    prize.amount = coinsAt(list, index);
}

// False when no unlocked zombie is other than a boss.
bool drawZombies(SlotPrizeInfo& prize) {
    auto zombies = GameData::sharedData()->arrayWithCurrentlyUnlockedZombies();
    DravikMathUtil::shuffleArray<ZombieInfoForProducts>(zombies);
    // After the shuffle the first entry that is neither null nor a boss is a random pick. The
    // prize is written only on success, so after a false return drawPrize can still fill the same
    // record with cash.
    for (const auto& zombie : zombies) {
        if (!zombie || zombie->boss) continue;
        prize.type = SlotPrizeTypeZombies;
        prize.zombieId = zombie->zombieId;
        prize.amount = comesInPairs(zombie->zombieId) ? int(DravikMathUtil::randomNumberFrom(1, 2))
                                                      : int(DravikMathUtil::randomNumberFrom(2, 4));
        return true;
    }
    return false;
}

} // namespace

// Sets only the cash lists; the probabilities keep the defaults of SlotPrizeOdds. City and lagoon
// share one list.
SlotPrizeOdds SlotPrizeOdds::challengeOdds() {
    SlotPrizeOdds odds;
    odds.coins[0] = {100, 250, 500, 750};
    odds.coins[1] = {250, 500, 1000, 2000};
    odds.coins[2] = {400, 750, 1500, 3000};
    odds.coins[3] = odds.coins[4] = {500, 1000, 2000, 5000};
    return odds;
}

SlotPrizeOdds SlotPrizeOdds::miniGameOdds() {
    auto rc = FirebaseRCHelper::sharedHelper();
    SlotPrizeOdds odds;
    odds.empty = rc->getEmptySlotProb();
    odds.zombies = rc->getZombieWinProb();
    odds.plutonium = rc->getPlutoWinProb();
    odds.oneOrTwoPlutonium = rc->getTwoPlutoWinProb();
    odds.threeOrFourPlutonium = rc->getFourPlutoWinProb();
    odds.firstCoins = rc->getCoinsFirstPrizeWinProb();
    odds.secondCoins = rc->getCoinsSecondPrizeWinProb();
    odds.thirdCoins = rc->getCoinsThirdPrizeWinProb();
    // The indexes must match the world numbers that drawCash computes.
    odds.coins[0] = rc->getDefaultCoinsPrizes();
    odds.coins[1] = rc->getBeachCoinsPrizes();
    odds.coins[2] = rc->getSnowCoinsPrizes();
    odds.coins[3] = rc->getCityCoinsPrizes();
    odds.coins[4] = rc->getLagoonCoinsPrizes();
    odds.onePart = rc->getOnePartWinProb();
    odds.twoParts = rc->getTwoPartsWinProb();
    odds.threeParts = rc->getThreePartsWinProb();
    odds.doublePart = rc->getDoublePartsWinProb();
    return odds;
}

float SlotPrizeDraw::unitRandom() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// Negative when the player holds more than is still to be spent. A need of 10 with 4 held and 3
// spent gives 3, which partKindWanted does not count as wanted.
int SlotPrizeDraw::missingParts(int partId) {
    auto data = GameData::sharedData();
    const auto id = MachinePartIds(partId);
    return data->totalMachinePartsNeeded()->partCountWithMachinePartsId(id) - ownedParts(*data, partId) -
           data->totalMachinePartsSpent()->partCountWithMachinePartsId(id);
}

bool SlotPrizeDraw::partKindWanted(int partId) {
    return missingParts(partId) > kNeededPartMargin;
}

void SlotPrizeDraw::drawPrize(SlotPrizeInfo& prize, bool allowNeededPart, const SlotPrizeOdds& odds) {
    // t picks the type, p decides on a needed part, and h picks the amount or the part kind.
    // Keeping h apart from t leaves the size of a win independent of its type.
    const float t = unitRandom(), h = unitRandom(), p = unitRandom();
    // Clears what an earlier draw left, since the branches below set only the fields their type
    // uses.
    prize = SlotPrizeInfo();
    if (allowNeededPart && p < kNeededPartChance) {
        const bool wanted[4] = {false, partKindWanted(1), partKindWanted(2), partKindWanted(3)};
        // With no kind wanted the draw falls through to the ordinary types, so the chance for a
        // needed part is not lost as an empty reel.
        if (wanted[1] || wanted[2] || wanted[3]) {
            static const int kPreferences[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
            // Each row is an order of preference: kind 1 leads for 40% of h, kind 2 for 40%, kind
            // 3 for 20%.
            const int* order = kPreferences[h < 0.4f ? 0 : h < 0.8f ? 1 : 2];
            prize.type = SlotPrizeTypeMachinePart;
            prize.amount = 1;
            // The last choice needs no test of its own: at least one kind is wanted, so if the
            // first two are not, this one is. With h = 0.5 and only kind 3 wanted, the row {2, 1,
            // 3} ends at 3.
            prize.partId = order[2];
            for (int k = 0; k < 2; ++k)
                if (wanted[order[k]]) {
                    prize.partId = order[k];
                    break;
                }
            return;
        }
    }
    // The bands add up. With the default odds, t below 0.2 is no win, below 0.45 zombies, below
    // 0.75 plutonium, and the rest cash; t = 0.6 with h = 0.75 gives 3 or 4 plutonium.
    if (t < odds.empty) {
        prize.type = SlotPrizeTypeEmpty;
    } else if (t < odds.empty + odds.zombies) {
        if (!drawZombies(prize)) drawCash(prize, h, odds);
    } else if (t < odds.empty + odds.zombies + odds.plutonium) {
        prize.type = SlotPrizeTypePlutonium;
        if (h < odds.oneOrTwoPlutonium)
            prize.amount = int(DravikMathUtil::randomNumberFrom(1, 2));
        else if (h < odds.oneOrTwoPlutonium + odds.threeOrFourPlutonium)
            prize.amount = int(DravikMathUtil::randomNumberFrom(3, 4));
        else
            prize.amount = 5;
    } else {
        drawCash(prize, h, odds);
    }
}

SlotPrizeDraw::PartPrizes SlotPrizeDraw::_drawPartPrizes(const SlotPrizeOdds& odds) {
    PartPrizes parts;
    const float r = unitRandom();
    // With the default odds r = 0.5 gives two parts, and r from 0.9 up gives none. This is an
    // upper limit, as the loop below may skip a reel.
    const int count = r < odds.onePart                                      ? 1
                      : r < odds.onePart + odds.twoParts                    ? 2
                      : r < odds.onePart + odds.twoParts + odds.threeParts ? 3
                                                                            : 0;
    const int firstAmount = unitRandom() < odds.doublePart ? 2 : 1;
    auto data = GameData::sharedData();
    MachinePartsInfo missing;
    missing.part1Count = missingParts(1);
    missing.part2Count = missingParts(2);
    missing.part3Count = missingParts(3);
    for (int i = 0; i < count; ++i) {
        const int id = data->randomMachinePartId();
        if (id == 0) continue;
        const int amount = i == 0 ? firstAmount : 1;
        // Taken off before the test so that reels drawing the same kind share one remainder. With
        // 2 missing, a doubled first part leaves 0 and is kept; a second part of that kind would
        // leave -1 and is dropped.
        missing.removePartsWithPartId(MachinePartIds(id), amount);
        if (missing.partCountWithMachinePartsId(MachinePartIds(id)) < 0) continue;
        parts.partId[i] = id;
        parts.amount[i] = amount;
    }
    return parts;
}
