#pragma once

#include "app/Allocators.h"
#include "frontend/SlotPrizeInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

// The odds of one machine's draws. The challenge machine's are fixed; the mini game's come from the remote
// mini-game document with built-in fallbacks. Every threshold is a probability, compared with "less than".
struct SlotPrizeOdds {
    // Prize types; cash takes what is left.
    float empty = 0.2f, zombies = 0.25f, plutonium = 0.3f;
    // Plutonium amounts: 1-2, else 3-4, else 5.
    float oneOrTwoPlutonium = 0.7f, threeOrFourPlutonium = 0.2f;
    // The first, second and third of the four cash amounts; the fourth takes what is left.
    float firstCoins = 0.4f, secondCoins = 0.3f, thirdCoins = 0.2f;
    // Cash amounts by the worlds open to the player: none, beach, snow, city, lagoon.
    std::vector<int32_t> coins[5];
    // How many reels get a machine part (1, 2, 3; none takes what is left), and the first part doubled.
    float onePart = 0.3f, twoParts = 0.4f, threeParts = 0.2f, doublePart = 0.3f;

    // The challenge-reward machine's fixed odds.
    static SlotPrizeOdds challengeOdds();
    // The mini game's, read from the remote configuration now.
    static SlotPrizeOdds miniGameOdds();
};

// The draws both slot machines share. Random numbers are rand() / 2^31; shuffles use random().
class SlotPrizeDraw {
public:
    // One draw in [0, 1).
    static float unitRandom();

    // One prize into `prize`: with allowNeededPart, now and then a part kind the player still needs many of;
    // otherwise by type. A cash list with fewer than four amounts repeats its last; an empty list gives no win;
    // with no unlocked zombie that is not a boss the zombie prize becomes cash.
    static void drawPrize(SlotPrizeInfo& prize, bool allowNeededPart, const SlotPrizeOdds& odds);

    // The three prizes of a machine, unshuffled: part prizes first (only while the player still misses that many
    // of the kind), the other reels drawn without the needed part, then redrawn until at most one is no win.
    template <typename Prize>
    static std::vector<std::shared_ptr<Prize>> drawMachinePrizes(const SlotPrizeOdds& odds,
                                                                 std::shared_ptr<Prize> (*randomPrize)(bool)) {
        std::vector<std::shared_ptr<Prize>> prizes(3);
        const PartPrizes parts = _drawPartPrizes(odds);
        for (int i = 0; i < 3; ++i) {
            if (parts.partId[i] == 0) {
                prizes[i] = randomPrize(false);
                continue;
            }
            prizes[i] = gn_managed_allocator<Prize>::alloc();
            prizes[i]->type = SlotPrizeTypeMachinePart;
            prizes[i]->amount = parts.amount[i];
            prizes[i]->partId = parts.partId[i];
        }
        auto empty = [&](int i) { return prizes[i]->type == SlotPrizeTypeEmpty; };
        for (bool redrawn = true; redrawn;) {
            redrawn = false;
            const bool firstTwoHadEmpty = empty(0) || empty(1);
            if (empty(0) && empty(1)) {
                prizes[1] = randomPrize(false);
                redrawn = true;
            }
            if (empty(2) && firstTwoHadEmpty) {
                prizes[2] = randomPrize(false);
                redrawn = true;
            }
        }
        return prizes;
    }

    // Per kind 1..3: what all machine upgrades need minus what the player holds and has spent.
    static int missingParts(int partId);
    // More than three parts of the kind are missing.
    static bool partKindWanted(int partId);

private:
    struct PartPrizes {
        int partId[3] = {0, 0, 0}; // 0: no part for that reel
        int amount[3] = {0, 0, 0};
    };
    static PartPrizes _drawPartPrizes(const SlotPrizeOdds& odds);
};
