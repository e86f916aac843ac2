/*
 * Supplies the frames, prices, limits and search times of droids, partly from constants and partly
 * from remote configuration. The droid type does not change any result here; it is only stored in
 * the search record. Creating a search record asks for the current interval, which depends on the
 * player's level at that moment.
 */
#include "content/DroidInfo.h"

#include "content/CurrencyTypes.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"

#include <algorithm>

// The radar level does not influence the frames either: each call returns a new record with the
// same content.
std::shared_ptr<DroidInfo> DroidInfo::droidInfoWithDroidType(DroidTypes, int) {
    auto info = std::make_shared<DroidInfo>();
    info->iconBaseFrame = "empty_popup.png";
    info->radarIconFrame = info->firstPoleFrame = info->secondPoleFrame = info->radarFrame = "world_map_empty.png";
    info->baseFrame = info->landedBaseFrame = info->motorFrame = info->flameFrame = info->poleHoleFrame =
        "world_map_empty.png";
    info->iconBaseFrame = "swamp_droid_icon_base.png";
    info->radarIconFrame = "droid_radar_v1.png";
    info->name = "Droid";
    info->baseFrame = "droid_1_base.png";
    info->landedBaseFrame = "droid_1_base_landed.png";
    info->motorFrame = "droid_1_motor.png";
    info->flameFrame = "droid_1_flame.png";
    info->poleHoleFrame = "droid_1_pole_hole.png";
    info->firstPoleFrame = "droid_1_pole_1_v_1.png";
    info->secondPoleFrame = "droid_1_pole_2_v_1.png";
    info->radarFrame = "droid_1_radar_v_1.png";
    info->spareNumber = 0;
    return info;
}

int DroidInfo::maxDroidCountWithDroidType(DroidTypes) {
    // The count bounds lists and divides nothing, but a player must be able to own one droid.
    return std::max(1, int(FirebaseRCHelper::sharedHelper()->getMaxDronePurchaseCount()));
}

// The number is passed on as the drone id of the remote price table. The amount has no unit of its
// own, so ask for the currency with the same n.
int DroidInfo::droidCostWithDroidType(DroidTypes, int n) {
    return FirebaseRCHelper::sharedHelper()->getDronePriceByDroneId(n);
}

CurrencyTypes DroidInfo::droidCostCurrencyTypeWithDroidType(DroidTypes, int n) {
    return n > 1 ? CurrencyTypePremium : CurrencyTypeCash;
}

std::string DroidInfo::droidIconFrameWithDroidType(DroidTypes) {
    return "droid_icon_swamp.png";
}

int DroidInfo::maxRadarUpgradeLevelWithDroidType(DroidTypes) {
    return 2;
}

// Level 0 costs 60 and any other level 300; the limit of 2 is not checked here.
int DroidInfo::upgradeCostForRadarWithDroidType(DroidTypes, int level) {
    return level == 0 ? 60 : 300;
}

int DroidInfo::maximumZombieFindCostWithDroidType(DroidTypes) {
    return 10;
}

int DroidInfo::minimumZombieFindCost() {
    return 1;
}

float DroidInfo::zombieFindIntervalWithDroidType(DroidTypes) {
    // Searches are divided by their interval: never below a second.
    const int seconds = FirebaseRCHelper::sharedHelper()->getDroneTimerByLevel(GameData::sharedData()->playerLevel());
    return float(seconds >= 1 ? seconds : 600);
}

// The interval is fixed at creation: a later change of level reaches this record only through
// another initWithDroidType.
std::shared_ptr<DroidSearchInfo> DroidSearchInfo::searchInfoWithDroidType(DroidTypes type) {
    auto info = std::make_shared<DroidSearchInfo>();
    info->initWithDroidType(type);
    return info;
}

// Sets type and interval only. On a record already in use, secondsLeft, droidId and flag keep
// their values.
void DroidSearchInfo::initWithDroidType(DroidTypes type) {
    droidType = type;
    searchInterval = DroidInfo::zombieFindIntervalWithDroidType(type);
}
