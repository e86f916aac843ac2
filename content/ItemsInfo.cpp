/*
 * Builds the records of the player's equipment and answers its upgrade prices and refill times.
 * General data comes from a table searched by id, while weapon, harpoon and jetpack values are
 * computed in their own methods; the harpoon method also reads the table record to learn how many
 * upgrades a line has. Prices depend only on id and level, and amount and currency are separate
 * questions that must be asked with the same level. A debug variable switches refill prices and
 * intervals between two sets. Levels are not clamped, so callers must pass valid ones.
 */
#include "content/ItemsInfo.h"

#include "app/DebugVariables.h"
#include "app/TextManager.h"

#include <cmath>

namespace {

// Filled by position in the table. Many neighbouring fields are plain numbers, so two swapped
// values would still compile.
struct EquipmentRow {
    // Searched for, not used as an index: ids 3, 6 and 11 have no row, so id 4 sits at index 3.
    int id;
    const char* saveId;
    const char* nameKey;
    // May be empty, as may the gameplay key; infoWithEquipmentId then uses the translated name.
    const char* selectNameKey;
    const char* gameplayNameKey;
    const char* trackingName;
    const char* iconFrame;
    const char* missionIconFrame;
    EquipmentTypes type;
    bool unlimited;
    float refillNowPrice;      // droidRollLayout set
    float refillNowPriceOther; // droidRollLayout clear
    int unlockLevel;
    int choiceLevel;
    int upgrade1Max;
    int upgrade2Max;
    int ammoPerLevel;
    int baseAmmo;
    int cashPrice;
    int premiumPrice;
};

// The first row is also the row of every id without one of its own.
const EquipmentRow kEquipmentRows[] = {
    {0,
     "gndjguue1",
     "TEXT_EQUIPMENT_NORMAL_NAME_HARPOON_1",
     "TEXT_EQUIPMENT_SELECT_NAME_HARPOON_1",
     "TEXT_EQUIPMENT_GAMEPLAY_NAME_HARPOON_1",
     "HarpoonM1",
     "equipment_icon_harpoon1.png",
     "mission_icon_harpoon_v1.png",
     EquipmentTypeHarpoon,
     true,
     1.0f,
     1.0f,
     0,
     4,
     3,
     3,
     1,
     0,
     0,
     0},
    {1,
     "gndjguue2",
     "TEXT_EQUIPMENT_NORMAL_NAME_HARPOON_2",
     "TEXT_EQUIPMENT_SELECT_NAME_HARPOON_2",
     "TEXT_EQUIPMENT_GAMEPLAY_NAME_HARPOON_2",
     "HarpoonM2",
     "equipment_icon_harpoon2.png",
     "mission_icon_harpoon_v2.png",
     EquipmentTypeHarpoon,
     true,
     1.0f,
     1.0f,
     15,
     0,
     3,
     3,
     1,
     0,
     3500,
     50},
    {2,
     "gndjguue9",
     "TEXT_EQUIPMENT_NORMAL_NAME_HARPOON_3",
     "TEXT_EQUIPMENT_SELECT_NAME_HARPOON_3",
     "TEXT_EQUIPMENT_GAMEPLAY_NAME_HARPOON_3",
     "HarpoonM3",
     "equipment_icon_harpoon3.png",
     "mission_icon_harpoon_v3.png",
     EquipmentTypeHarpoon,
     true,
     1.0f,
     1.0f,
     47,
     0,
     3,
     3,
     1,
     0,
     20000,
     50},
    {4,
     "gndjguue3",
     "TEXT_EQUIPMENT_NORMAL_NAME_NET_GUN",
     "",
     "TEXT_EQUIPMENT_GAMEPLAY_NAME_NET_GUN",
     "NetGun",
     "equipment_icon_net_gun.png",
     "mission_icon_netgun.png",
     EquipmentTypeGun,
     false,
     5.0f,
     0.5f,
     6,
     0,
     4,
     4,
     1,
     3,
     600,
     100},
    {5,
     "gndjguue4",
     "TEXT_EQUIPMENT_NORMAL_NAME_TRANQUILIZER",
     "",
     "",
     "Tranquilizer",
     "equipment_icon_tranquilizer.png",
     "mission_icon_tranquilizer.png",
     EquipmentTypeGun,
     false,
     1.0f,
     0.3f,
     9,
     0,
     4,
     4,
     2,
     6,
     1500,
     500},
    {7,
     "gndjguue8",
     "TEXT_EQUIPMENT_NORMAL_NAME_TESLAGUN",
     "",
     "",
     "TeslaGun",
     "equipment_icon_tesla.png",
     "mission_icon_tesla.png",
     EquipmentTypeGun,
     false,
     5.0f,
     1.0f,
     34,
     0,
     4,
     4,
     1,
     3,
     10000,
     50},
    {8,
     "gndjguue12",
     "TEXT_EQUIPMENT_NORMAL_NAME_FREEZERGUN",
     "",
     "",
     "FreezerGun",
     "equipment_icon_freezegun.png",
     "mission_icon_freezergun.png",
     EquipmentTypeGun,
     false,
     4.0f,
     0.3f,
     69,
     0,
     4,
     4,
     1,
     4,
     25000,
     50},
    {9,
     "gndjguue13",
     "TEXT_EQUIPMENT_NORMAL_NAME_TRANQUILIZER",
     "",
     "",
     "Tranquilizer",
     "equipment_icon_tranquilizer.png",
     "mission_icon_tranquilizer.png",
     EquipmentTypeGun,
     false,
     1.0f,
     0.3f,
     9,
     0,
     4,
     4,
     2,
     6,
     1500,
     500},
    {10,
     "gndjguue14",
     "TEXT_EQUIPMENT_NORMAL_NAME_HARPOON_3",
     "TEXT_EQUIPMENT_SELECT_NAME_HARPOON_3",
     "TEXT_EQUIPMENT_GAMEPLAY_NAME_HARPOON_3",
     "HarpoonM3",
     "equipment_icon_harpoon3.png",
     "mission_icon_harpoon_v3.png",
     EquipmentTypeHarpoon,
     true,
     1.0f,
     1.0f,
     47,
     0,
     3,
     3,
     1,
     0,
     20000,
     50},
    {12,
     "gndjguue6",
     "",
     "",
     "",
     "NormalBait",
     "equipment_icon_harpoon3.png",
     "empty_popup.png",
     EquipmentTypeBait,
     true,
     1.0f,
     1.0f,
     0,
     0,
     0,
     0,
     1,
     0,
     0,
     0},
    {13,
     "gndjguue5",
     "TEXT_EQUIPMENT_NORMAL_NAME_TRAP",
     "",
     "",
     "NormalTrap",
     "equipment_icon_trap.png",
     "mission_icon_trap.png",
     EquipmentTypeTrap,
     false,
     3.0f,
     1.0f,
     20,
     0,
     4,
     4,
     1,
     2,
     5000,
     50},
    {14,
     "gndjguue10",
     "TEXT_EQUIPMENT_NORMAL_NAME_TESLA_TRAP",
     "",
     "",
     "FlyingTrap",
     "equipment_icon_trap_flying.png",
     "mission_icon_flying_trap.png",
     EquipmentTypeTrap,
     false,
     5.0f,
     1.0f,
     49,
     0,
     4,
     4,
     1,
     1,
     10000,
     50},
    {15,
     "gndjguue7",
     "TEXT_EQUIPMENT_NORMAL_NAME_JETPACK",
     "",
     "",
     "Jetpack",
     "equipment_icon_jetpack.png",
     "mission_icon_jetpack.png",
     EquipmentTypeJetpack,
     false,
     1.0f,
     1.0f,
     2,
     0,
     3,
     3,
     1,
     0,
     50,
     0},
    {16,
     "gndjguue11",
     "TEXT_EQUIPMENT_NORMAL_NAME_JETPACK_CITY",
     "",
     "",
     "JetpackCity",
     "equipment_icon_jetpack_city.png",
     "mission_icon_jetpack_city.png",
     EquipmentTypeJetpack,
     false,
     1.0f,
     1.0f,
     46,
     0,
     3,
     3,
     1,
     0,
     10000,
     0},
};

// Returns a reference into the constant table, valid for the whole run. Ids without a row, such as
// 3 or 6, get the row of the first harpoon instead of an error.
const EquipmentRow& equipmentRow(EquipmentIds id) {
    for (const auto& row : kEquipmentRows) {
        if (row.id == id) return row;
    }
    return kEquipmentRows[0];
}

// Nearest integer, halves away from zero.
int roundHalfAway(float value) {
    // lround ignores the current rounding mode: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(value));
}

// Price by the level a line is at now: 0, 1, anything else.
int priceByLevel(int level, int first, int second, int other) {
    // A negative level falls through to the last price, like level 2 and above.
    if (level == 0) return first;
    if (level == 1) return second;
    return other;
}

} // namespace

// The record keeps the id that was asked for even when the row is the fallback: id 3 gives
// equipmentId 3 with the save id and texts of harpoon 1. Compare equipmentId, not saveId, to tell
// the two apart.
std::shared_ptr<ItemsInfo> ItemsInfo::infoWithEquipmentId(EquipmentIds id) {
    auto info = std::make_shared<ItemsInfo>();
    info->equipmentId = id;
    const EquipmentRow& row = equipmentRow(id);
    auto text = TextManager::sharedManager();
    info->saveId = row.saveId;
    info->name = text->localizedStringForKey(row.nameKey);
    // Holds the key for now; it is replaced by the text at the end, when the name it may fall back
    // to is known.
    info->selectName = row.selectNameKey;
    info->trackingName = row.trackingName;
    info->gameplayName = row.gameplayNameKey;
    info->iconFrame = row.iconFrame;
    info->missionIconFrame = row.missionIconFrame;
    info->equipmentType = row.type;
    info->unlimited = row.unlimited;
    // The choice is made once, while the record is built. For the net gun it is 5 with
    // droidRollLayout set and 0.5 with it clear; changing the variable later does not alter
    // existing records.
    info->refillNowPrice =
        DebugVariables::sharedVariables()->droidRollLayout ? row.refillNowPrice : row.refillNowPriceOther;
    info->unlockLevel = row.unlockLevel;
    info->choiceLevel = row.choiceLevel;
    info->upgrade1Max = row.upgrade1Max;
    info->upgrade2Max = row.upgrade2Max;
    info->ammoPerLevel = row.ammoPerLevel;
    info->baseAmmo = row.baseAmmo;
    info->cashPrice = row.cashPrice;
    info->premiumPrice = row.premiumPrice;
    // Keys become texts last; an empty key takes the name.
    info->selectName = info->selectName.empty() ? info->name : text->localizedStringForKey(info->selectName);
    info->gameplayName = info->gameplayName.empty() ? info->name : text->localizedStringForKey(info->gameplayName);
    return info;
}

// The unnamed flag has no effect on the result. Each call returns a new record, so a caller may
// change it without touching other weapons.
std::shared_ptr<WeaponInfo> ItemsInfo::weaponInfoById(EquipmentIds id, bool) {
    auto info = std::make_shared<WeaponInfo>();
    // Writes the values that differ between weapons, and the same stretch and size2 for all of
    // them. It captures by reference and is used only inside this call.
    auto set = [&](const char* bullet, const char* stuck, float speed, float second, bool net, float size1) {
        info->bulletFrame = bullet;
        info->stuckFrame = stuck;
        info->speed = speed;
        info->secondValue = second;
        info->stretch = false;
        info->isNet = net;
        info->size1 = size1;
        info->size2 = 0.5f;
    };
    switch (id) {
    case EquipmentIdHarpoon1:
    // The default harpoon has no case of its own values; it flies with those of harpoon 1.
    case EquipmentIdDefaultHarpoon:
        set("harpoon_v1.png", "harpoon_stuck_v1.png", 35, 0, false, 1.0f);
        break;
    case EquipmentIdHarpoon2:
        set("harpoon_v2.png", "harpoon_stuck_v2.png", 35, 0, false, 1.0f);
        break;
    case EquipmentIdHarpoon3:
        set("harpoon_v3.png", "harpoon_stuck_v3.png", 35, 0, false, 1.0f);
        break;
    case EquipmentIdBossHarpoon:
        set("harpoon_boss.png", "harpoon_stuck_boss.png", 35, 0, false, 1.0f);
        break;
    // The only weapon with isNet set.
    case EquipmentIdNetGun:
        set("empty.png", "empty.png", 17, 0, true, 0.5f);
        break;
    case EquipmentIdTranquilizer:
    // Both tranquilizers share one set of values, so a change here reaches the boss fight's id
    // too.
    case EquipmentIdBossTranquilizer:
        set("tranquilizer_arrow.png", "empty.png", 58, 2.0f, false, 0.7f);
        break;
    case EquipmentIdBombGun:
        set("empty.png", "empty.png", 16, 0, false, 0.5f);
        break;
    case EquipmentIdTeslaGun:
        set("tesla_ammo_1.png", "empty.png", 80, 1000, false, 0.5f);
        break;
    case EquipmentIdFreezerGun:
        set("freezer_arrow.png", "empty.png", 15, 2.0f, false, 0.7f);
        break;
    // Ids that fire nothing, such as bait, traps and jetpacks, return a record with its default
    // values, not null.
    default:
        break;
    }
    return info;
}

std::shared_ptr<WeaponInfo> ItemsInfo::weaponInfoById(EquipmentIds id) {
    return weaponInfoById(id, false);
}

// Levels become progress from 0 to 1 along their line, and the bonuses grow in proportion. With
// harpoon 1 at level1 = 1 of 3, r1 is 0.333 and the first bonus 0.3 * r1 is 0.1; at level 3 it is
// the full 0.3. A level above the maximum would go beyond the full bonus.
std::shared_ptr<HarpoonInfo> ItemsInfo::harpoonInfoWithId(EquipmentIds id, int level1, int level2) {
    auto info = std::make_shared<HarpoonInfo>();
    // Needed only for the two maxima; ids without a row take those of the first row, which are 3
    // and 3.
    auto item = infoWithEquipmentId(id);
    // An item without upgrades has no progress along its lines.
    float r1 = item->upgrade1Max != 0 ? float(level1) / float(item->upgrade1Max) : 0.0f;
    // Converted to float before dividing; whole-number division would give 0 for each level below
    // the maximum.
    float r2 = item->upgrade2Max != 0 ? float(level2) / float(item->upgrade2Max) : 0.0f;
    switch (id) {
    // The braces replace the whole record by position, so each list must follow the field order of
    // HarpoonInfo.
    case EquipmentIdHarpoon1:
        *info = {1.3f, 0.8f,       0.06f, 1.0f, 9, 0.3f * r1, 0.2f * r1, 0.34f * r2, 0.0f, roundHalfAway(3.0f * r2),
                 1,    level1 + 1, 0,     false};
        break;
    // The rounded value does not rise evenly: 4 * r2 for levels 1, 2 and 3 is 1.33, 2.67 and 4,
    // which gives 1, 3 and 4.
    case EquipmentIdHarpoon2:
        *info = {1.4f, 1.2f,       0.4f, 0.5f, 10, 0.3f * r1, 0.6f * r1, 0.4f * r2, 0.0f, roundHalfAway(4.0f * r2),
                 2,    level1 + 2, 0,    false};
        break;
    // Neither level enters here, so the boss harpoon is the same whatever the player has upgraded.
    case EquipmentIdBossHarpoon:
        *info = {1.5f, 0.8f, 0.9f, 0.4f, 30, 0, 0, 0, 0, 0, 0, 0, 0, false};
        break;
    // Serves harpoon 3, the default harpoon and any id that is not a harpoon; the last kind is
    // told apart by isHarpoon.
    default:
        *info = {1.5f, 0.8f,       0.9f, 0.3f, 10, 0.3f * r1, 0.4f * r1, 0.0f, 0.0f, roundHalfAway(4.0f * r2),
                 1,    level1 + 4, 0,    false};
        break;
    }
    // Must come after the switch, which overwrites the whole record. The unsigned cast turns -1
    // into a huge number, so one comparison accepts just 0 to 3; the boss harpoon, 10, is added by
    // hand.
    info->isHarpoon = static_cast<unsigned>(id) <= 3u || id == EquipmentIdBossHarpoon;
    return info;
}

// Dividing by 3 matches the upgrade maxima in the jetpack's table row, so change them together.
// Levels 0 to 3 take the thrust bonus from 0.25 to 0.5 and the fuel from 30 to 60.
std::shared_ptr<JetpackInfo> ItemsInfo::jetpackInfoWithGeneralLevel1(int level1, int level2) {
    auto info = std::make_shared<JetpackInfo>();
    float r1 = float(level1) / 3.0f;
    float r2 = float(level2) / 3.0f;
    info->thrustBonus = 0.25f + 0.25f * r1;
    info->fuel = 30.0f + 30.0f * r2;
    info->rampSteps = 20;
    return info;
}

// Less thrust but far more fuel than the other jetpack: 0.15 to 0.25 and 180 to 300 over levels 0
// to 3. The 3 is tied to the table row here as well.
std::shared_ptr<JetpackInfo> ItemsInfo::jetpackCityInfoWithGeneralLevel1(int level1, int level2) {
    auto info = std::make_shared<JetpackInfo>();
    float r1 = float(level1) / 3.0f;
    float r2 = float(level2) / 3.0f;
    info->thrustBonus = 0.15f + 0.1f * r1;
    info->fuel = 180.0f + 120.0f * r2;
    info->rampSteps = 20;
    return info;
}

// The level is the one held now, so level 0 asks for the price of the first upgrade: 1500 for
// harpoon 2, then 5000, then 25000. Ids without a case share the default prices.
int ItemsInfo::generalUpgrade1PriceForItemId(EquipmentIds id, int level) {
    switch (id) {
    case EquipmentIdHarpoon2:
        return priceByLevel(level, 1500, 5000, 25000);
    case EquipmentIdHarpoon3:
        return priceByLevel(level, 15000, 20000, 150000);
    case EquipmentIdJetpack:
        return priceByLevel(level, 800, 1500, 8000);
    case EquipmentIdCityJetpack:
        return priceByLevel(level, 10000, 15000, 150000);
    default:
        return priceByLevel(level, 120, 600, 3500);
    }
}

// Harpoon 3 and the city jetpack cost the same on both lines, but as separate numbers: a new price
// for both lines has to be entered in both methods.
int ItemsInfo::generalUpgrade2PriceForItemId(EquipmentIds id, int level) {
    switch (id) {
    case EquipmentIdHarpoon2:
        return priceByLevel(level, 1000, 4000, 20000);
    case EquipmentIdHarpoon3:
        return priceByLevel(level, 15000, 20000, 150000);
    case EquipmentIdJetpack:
        return priceByLevel(level, 600, 1500, 10000);
    case EquipmentIdCityJetpack:
        return priceByLevel(level, 10000, 15000, 150000);
    default:
        return priceByLevel(level, 250, 900, 4000);
    }
}

// Does not depend on id or level, unlike the refill time line, which changes currency along the
// way.
CurrencyTypes ItemsInfo::ammoUpgradeCurrencyTypeForItemId(EquipmentIds, int) {
    return CurrencyTypePremium;
}

int ItemsInfo::ammoUpgradePriceForItemId(EquipmentIds id, int level) {
    struct Prices {
        int levels[3];
        int other;
    };
    // Starting values for ids without a case; a case replaces all four prices, never a part of
    // them.
    Prices prices{{20, 30, 120}, 380};
    switch (id) {
    case EquipmentIdTranquilizer:
        prices = {{10, 20, 80}, 240};
        break;
    case EquipmentIdTeslaGun:
        prices = {{20, 30, 90}, 240};
        break;
    case EquipmentIdFreezerGun:
        prices = {{30, 50, 120}, 280};
        break;
    case EquipmentIdTrap:
    case EquipmentIdTeslaTrap:
        prices = {{30, 80, 160}, 580};
        break;
    default:
        break;
    }
    // As unsigned, a negative level becomes very large and takes the last price instead of reading
    // before the array. For traps, level 2 costs 160 and level 3 or more costs 580.
    unsigned index = static_cast<unsigned>(level);
    return index < 3u ? prices.levels[index] : prices.other;
}

// Levels 0 and 1 are paid in cash, later ones in premium. This boundary belongs to the price list
// below and must move with it.
CurrencyTypes ItemsInfo::refillTimeUpgradeCurrencyTypeForItemId(EquipmentIds, int level) {
    return level > 1 ? CurrencyTypePremium : CurrencyTypeCash;
}

int ItemsInfo::refillTimeUpgradePriceForItemId(EquipmentIds id, int level) {
    // The drop from 60000 to 120 is a change of currency: the first two prices are cash, the third
    // and the 400 further down are premium.
    int prices[3] = {10000, 60000, 120};
    switch (id) {
    case EquipmentIdTeslaGun:
        // Cases change the two cash prices only; the premium prices of 120 and 400 are common to
        // all ids.
        prices[0] = 20000, prices[1] = 100000;
        break;
    case EquipmentIdFreezerGun:
        prices[0] = 30000, prices[1] = 100000;
        break;
    case EquipmentIdTeslaTrap:
        prices[0] = 20000, prices[1] = 200000;
        break;
    default:
        break;
    }
    unsigned index = static_cast<unsigned>(level);
    return index < 3u ? prices[index] : 400;
}

// Falls by a fixed step per level with no lower limit. At level 3 the results are 1800 with
// droidRollLayout clear, and with it set 480 for the tranquilizer and freezer gun or 900 for the
// rest. The quickest line reaches zero at level 5, so levels must stay below that.
float ItemsInfo::refillIntervalForItemId(EquipmentIds id, int level) {
    if (!DebugVariables::sharedVariables()->droidRollLayout) return 3600.0f - 600.0f * float(level);
    if (id == EquipmentIdTranquilizer || id == EquipmentIdFreezerGun) return 1200.0f - 240.0f * float(level);
    return 1800.0f - 300.0f * float(level);
}

// Takes a plain int, so a stored number can be tested before it is cast to the enum. Passing does
// not mean that the id has a table row: 3, 6 and 11 pass without one.
bool ItemsInfo::isValidEquipment(int value) {
    return value >= 0 && value <= 16;
}

// Relies on the order of the enum, where the harpoons and guns come before 11 and bait, traps and
// jetpacks after it. A new weapon with a higher id would need its own test here.
bool ItemsInfo::isWeaponWithItemId(EquipmentIds id) {
    return id <= EquipmentIdBossHarpoon;
}
