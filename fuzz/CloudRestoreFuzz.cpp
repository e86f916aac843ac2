// A cloud image comes from another device: restoring any image that reads as a dictionary must not crash, must
// refuse a damaged one with local progress untouched, and must leave an accepted one's progress within range.
#include "fuzz/FuzzSupport.h"
#include "platform/PropertyListText.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr double kNow = 1700000000; // trusted seconds

void check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameData* game = &fuzz_support::gameAtFixedTime(kNow);
    engine::ValueMap image;
    if (!gn::readPropertyListFile(std::string(reinterpret_cast<const char*>(data), size), image)) return 0;

    game->emptyCurrentGameProgress();
    game->updateCurrentCashAmount(777);
    const bool damaged = !GameData::problemInProgressImage(image).empty();
    const bool restored = game->updateGameProgressWithDictionary(image);
    check(restored == !damaged);
    if (!restored) {
        check(game->currentCashAmount() == 777);
        return 0;
    }
    const GameDataForGeneralInfo& g = *game->getGeneralInfo();
    check(g.cashAmount >= 0 && g.premiumCurrencyAmount >= 0 && g.playerLevel >= 1 && g.playerLevel <= 82);
    for (double start : g.droidSearchStart)
        check(std::isfinite(start) && start >= 0 && start <= kNow);
    const GameDataForMiscData& m = *game->getMiscData();
    check(m.minutesPlayed >= 0 && m.secondsPlayed >= 0);
    // The restored progress builds an image again.
    check(!game->getGameProgressDictionary().empty());
    return 0;
}
