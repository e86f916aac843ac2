// A reward code's answer comes from the network: any text must parse without a crash, and one answer grants at
// most its limits (cash, premium currency, stored zombies), never lowers the level, and leaves every stored value
// within the bounds the rules' sums need.
#include "frontend/SettingsScene.h"
#include "fuzz/FuzzSupport.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataValues.h"
#include "state/StoredZombiesDataObject.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

std::map<int, int64_t> storage(GameData& game) {
    std::map<int, int64_t> counts;
    for (const auto& entry : game.getKioskInfo()->storedZombies)
        counts[entry->zombieId] += entry->zombieCount;
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::writableScratchFolder("rewardfuzz");
    GameData& game = fuzz_support::gameAtFixedTime(1700000000);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A fresh player now and then, so that grants also meet full storage and high levels.
    if (!text.empty() && text[0] == '!') game.emptyCurrentGameProgress();

    const int64_t cash = game.currentCashAmount(), premium = game.currentPremiumCurrencyAmount();
    const int level = game.playerLevel();
    const auto before = storage(game);
    const engine::ValueMap values = SettingsScene::parseJSON(text);
    SettingsScene::handleValuesFromJSON(values);

    // Level-up machines may cost nothing but never pay: cash grows by at most one grant.
    check(game.currentCashAmount() - cash <= SettingsScene::kMaxCashGrant);
    check(game.currentPremiumCurrencyAmount() - premium <= SettingsScene::kMaxPremiumGrant);
    check(game.playerLevel() >= level && game.playerLevel() <= 82);
    // However often a reply lists a kind, it grants at most one cap of it.
    for (const auto& [id, count] : storage(game)) {
        const auto was = before.find(id);
        check(count - (was == before.end() ? 0 : was->second) <= SettingsScene::kMaxZombieGrant);
        check(count <= GameDataValues::kStoredIntLimit);
    }
    // Millions of answers add up as no player's do: far from the bounds again before the next one.
    bool farOut = game.currentCashAmount() > GameDataValues::kStoredIntLimit / 2 ||
                  game.currentPremiumCurrencyAmount() > GameDataValues::kStoredIntLimit / 2;
    for (const auto& entry : storage(game))
        farOut = farOut || entry.second > GameDataValues::kStoredIntLimit / 2;
    if (farOut) game.emptyCurrentGameProgress();
    return 0;
}
