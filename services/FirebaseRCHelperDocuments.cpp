// Lookups in the rule documents. Every lookup scans the document at each call (they are small); a missing key,
// a value of another type or a document that did not parse gives the built-in answer.
#include "services/FirebaseRCHelper.h"

#include "services/JsonReaders.h"

#include <string>

using JsonReaders::floatOr;
using JsonReaders::intOr;
using JsonReaders::isTrue;

namespace {

// The placements document's switch of each promoted-game tag (1 to 4).
const char* const kMoreGamePlacementKeys[] = {"isSkyHarborEnabled", "isMineRushEnabled", "isTinyRaidersEnabled",
                                              "isCrateKingsEnabled"};

// The first object row whose [startKey, endKey] holds the argument; null when none.
const rapidjson::Value* findRow(const rapidjson::Document& table, const char* startKey, const char* endKey,
                                int32_t argument) {
    // Only a top-level array counts as a table. A document holding an object or null ends here,
    // and the callers see it as no matching row.
    if (!table.IsArray()) return nullptr;
    for (const auto& row : table.GetArray()) {
        // One malformed row does not end the search; later rows can still match.
        if (!row.IsObject()) continue;
        // Both ends are inclusive and the first match wins: with rows 1-10 and 10-20, argument 10
        // gives the first row. A missing bound reads as 0, so a row with start 5 and no end covers
        // 5 to 0, which nothing matches. The pointer leads into the table itself, so use it before
        // that document is replaced.
        if (intOr(row, startKey, 0) <= argument && argument <= intOr(row, endKey, 0)) return &row;
    }
    return nullptr;
}

} // namespace

// --- interstitial document ---
int32_t FirebaseRCHelper::getInterstitialLevelUpInterval() const {
    return intOr(_interstitialData, "levelUpAdInterval", 3);
}
int32_t FirebaseRCHelper::getTimeSpentInSessionInterval() const {
    return intOr(_interstitialData, "timeSpentInSession", 180);
}
bool FirebaseRCHelper::isInterstitialOnLevelUpEnable() const {
    // isTrue takes no fallback argument, so a switch the document lacks counts as off; the number
    // 1 or the text "true" does not turn it on either.
    return isTrue(_interstitialData, "levelUpAdEnabled");
}
int32_t FirebaseRCHelper::getInterstitialLevelPlayInterval() const {
    return intOr(_interstitialData, "levelPlayAdInterval", 3);
}
int32_t FirebaseRCHelper::getMinUserLevelToShowLevelPlayAd() const {
    // The fallback is a field, not a constant: without the key the answer follows the current
    // general interstitial level. A key holding 2 wins even while that field holds 6.
    return intOr(_interstitialData, "levelPlayAdMinUserLevel", _minLevelToShowInterstitial);
}
bool FirebaseRCHelper::isInterstitialOnFirstTimeBundleEnable() const {
    return isTrue(_interstitialData, "firstTimeBundleAdEnabled");
}

// --- offerwall document ---
bool FirebaseRCHelper::isDriveThuruOfferWallEnable() const {
    // The offerwall switches are read independently of each other, and none of them looks at the
    // minimum level below; a caller that needs both conditions has to combine them.
    return isTrue(_offerWallData, "isDriveThruOfferwallEnabled");
}
bool FirebaseRCHelper::isSqueezerOfferWallEnable() const {
    return isTrue(_offerWallData, "isSqueezerOfferwallEnabled");
}
bool FirebaseRCHelper::isAmmoRefillOfferWallEnable() const {
    return isTrue(_offerWallData, "isAmmoRefillOfferwallEnabled");
}
bool FirebaseRCHelper::isInAppOfferWallEnable() const {
    return isTrue(_offerWallData, "isInAppOfferwallEnabled");
}
bool FirebaseRCHelper::isSpenderOfferWallEnable() const {
    return isTrue(_offerWallData, "isOfferwallEnabledForSpender");
}
int32_t FirebaseRCHelper::getMinLevelforShowOffwerWall() const {
    return intOr(_offerWallData, "minLevelToShowOfferWall", 8);
}
int32_t FirebaseRCHelper::getMinSecondsLeftOnSqueezer() const {
    return intOr(_offerWallData, "minSecondsLeftOnSqueezer", 0);
}

// --- slot mini-game document ---
int32_t FirebaseRCHelper::getPriceForPlayMiniGame() const {
    return intOr(_miniGameData, "priceForPlay", 5);
}
float FirebaseRCHelper::getOnePartWinProb() const {
    // The fallbacks for one, two, three and no parts add up to 1 (0.3 + 0.4 + 0.2 + 0.1). Each key
    // falls back on its own and nothing is normalised here: a document giving only onePartWinProb
    // 0.5 yields a total of 1.2, so change the four together.
    return floatOr(_miniGameData, "onePartWinProb", 0.3f);
}
float FirebaseRCHelper::getTwoPartsWinProb() const {
    return floatOr(_miniGameData, "twoPartsWinProb", 0.4f);
}
float FirebaseRCHelper::getThreePartsWinProb() const {
    return floatOr(_miniGameData, "threePartsWinProb", 0.2f);
}
float FirebaseRCHelper::getNoPartWinProb() const {
    return floatOr(_miniGameData, "noPartWinProb", 0.1f);
}
float FirebaseRCHelper::getDoublePartsWinProb() const {
    return floatOr(_miniGameData, "doublePartsWinProb", 0.3f);
}
float FirebaseRCHelper::getEmptySlotProb() const {
    // Another group whose fallbacks total 1: empty slot 0.2, pluto 0.3, zombie 0.25 and coins
    // 0.25. The double-parts value above is not part of that sum.
    return floatOr(_miniGameData, "emptySlotProb", 0.2f);
}
float FirebaseRCHelper::getPlutoWinProb() const {
    return floatOr(_miniGameData, "plutoWinProb", 0.3f);
}
float FirebaseRCHelper::getZombieWinProb() const {
    return floatOr(_miniGameData, "zombieWinProb", 0.25f);
}
float FirebaseRCHelper::getCoinsWinProb() const {
    return floatOr(_miniGameData, "coinsWinProb", 0.25f);
}
float FirebaseRCHelper::getTwoPlutoWinProb() const {
    // The two, four and five pluto fallbacks form their own total of 1: 0.75 + 0.2 + 0.05.
    return floatOr(_miniGameData, "twoPlutoProb", 0.75f);
}
float FirebaseRCHelper::getFourPlutoWinProb() const {
    return floatOr(_miniGameData, "fourPlutoProb", 0.2f);
}
float FirebaseRCHelper::getFivePlutoWinProb() const {
    return floatOr(_miniGameData, "fivePlutoProb", 0.05f);
}
float FirebaseRCHelper::getCoinsFirstPrizeWinProb() const {
    // The four coin prize fallbacks also total 1, from 0.4 for the first down to 0.1 for the
    // fourth.
    return floatOr(_miniGameData, "coinsFirstPrizeProb", 0.4f);
}
float FirebaseRCHelper::getCoinsSecondPrizeWinProb() const {
    return floatOr(_miniGameData, "coinsSecondPrizeProb", 0.3f);
}
float FirebaseRCHelper::getCoinsThirdPrizeWinProb() const {
    return floatOr(_miniGameData, "coinsThirdPrizeProb", 0.2f);
}
float FirebaseRCHelper::getCoinsFourthPrizeWinProb() const {
    return floatOr(_miniGameData, "coinsFourthPrizeProb", 0.1f);
}
std::vector<int32_t> FirebaseRCHelper::getLagoonCoinsPrizes() const {
    // The list is returned by value, so a caller can keep it after the document is replaced. No
    // fallback list is supplied here: check the size before indexing.
    return JsonReaders::intList(_miniGameData, "lagoonCoinsPrizes");
}
std::vector<int32_t> FirebaseRCHelper::getCityCoinsPrizes() const {
    return JsonReaders::intList(_miniGameData, "cityCoinsPrizes");
}
std::vector<int32_t> FirebaseRCHelper::getSnowCoinsPrizes() const {
    return JsonReaders::intList(_miniGameData, "snowCoinsPrizes");
}
std::vector<int32_t> FirebaseRCHelper::getBeachCoinsPrizes() const {
    return JsonReaders::intList(_miniGameData, "beachCoinsPrizes");
}
std::vector<int32_t> FirebaseRCHelper::getDefaultCoinsPrizes() const {
    // This is a separate key, not an automatic substitute: the getters for the named places above
    // do not consult it, so choosing it is up to the caller.
    return JsonReaders::intList(_miniGameData, "defaultCoinsPrizes");
}
int32_t FirebaseRCHelper::getAdsPerDayLimitMiniGame() const {
    return intOr(_miniGameData, "videoAdsLimitPerDay", 0);
}
double FirebaseRCHelper::getDelayBetweenAdsMiniGame() const {
    return JsonReaders::doubleOr(_miniGameData, "delayBetweenTwoAds", 1200.0);
}
int32_t FirebaseRCHelper::getLevelWhenAdsUnlockAtMiniGame() const {
    return intOr(_miniGameData, "miniGameUnlockLevel", 1);
}

// --- more-games placements document ---
int32_t FirebaseRCHelper::minLevelForMoreGame() const {
    // The two level bounds fall back separately. A document giving only a minimum of 90 leaves the
    // pair at 90 and 83, a range no level satisfies.
    return intOr(_moreGamePlacements, "minLevelToShowMoreGame", 7);
}
int32_t FirebaseRCHelper::maxLevelForMoreGame() const {
    return intOr(_moreGamePlacements, "maxLevelToShowMoreGame", 83);
}
int32_t FirebaseRCHelper::getAndroidRewardForInstallGame() const {
    return intOr(_moreGamePlacements, "androidInstallReward", 0);
}
int32_t FirebaseRCHelper::getIOSRewardForInstallGame() const {
    return intOr(_moreGamePlacements, "iOSInstallReward", 0);
}

// Edits the stored game list in place, so it has to run after both the list and the placements
// document are in the holder.
void FirebaseRCHelper::updateMoreGamesDataWithPlacements() {
    for (auto& game : _moreGamesData) {
        // Guards the array index below: tag 4 reads entry 3, while tag 0 or 5 would read outside
        // the four keys. Such games keep their present state.
        if (game.tag < 1 || game.tag > 4) continue;
        const rapidjson::Value* flag = JsonReaders::member(_moreGamePlacements, kMoreGamePlacementKeys[game.tag - 1]);
        // A missing switch leaves the game as it was, but a present value other than the literal
        // true disables it.
        if (flag) game.enabled = flag->IsTrue();
    }
}

// --- tables ---
int32_t FirebaseRCHelper::getDroneTimerByLevel(int32_t level) const {
    const rapidjson::Value* row = findRow(_droneTimerMetaData, "startLevel", "endLevel", level);
    // Two steps lead to 600: no matching row gives it directly, while a row without a usable time
    // gives 0, which the next line replaces. A time of 45 stays 45; 0 or -5 becomes 600, so the
    // result is at least 1.
    const int32_t seconds = row ? intOr(*row, "time", 0) : 600;
    return seconds >= 1 ? seconds : 600;
}

int32_t FirebaseRCHelper::getDroneResetNumberByLevel(int32_t level) const {
    const rapidjson::Value* row = findRow(_droneResetMetaData, "startLevel", "endLevel", level);
    // No matching row and an incomplete row differ here: the first gives 1, the second 0.
    return row ? intOr(*row, "droneCount", 0) : 1;
}

int32_t FirebaseRCHelper::getAdditionalRankUpRewardByTotalPerfectCatches(int32_t total) const {
    const rapidjson::Value* row =
        findRow(_additionalRankUpRewardData, "perfectCatchesStart", "perfectCatchesEnd", total);
    // With a row 10-19 worth 3, a total of 12 gives 3. A total outside the rows gives 1, and a
    // matching row without a reward gives 0.
    return row ? intOr(*row, "reward", 0) : 1;
}

int32_t FirebaseRCHelper::getDronePriceByDroneId(int32_t number) const {
    // This document is an object keyed by the id in decimal, not a table of ranges: id 7 looks up
    // "7". The temporary string lives until the call returns, so its pointer stays valid for the
    // lookup.
    return intOr(_droneMetaData, std::to_string(number).c_str(), 1);
}
