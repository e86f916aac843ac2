/*
 * Turns the type, subtype, difficulty and state of a challenge record into text keys, tracking
 * names and icon frames. namesOf picks one row from constant tables, and the title, description,
 * progress bar, tracking and icon methods all go through it. Values outside the tables get fixed
 * fallbacks instead of an error.
 */
#include "app/TextManager.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"

namespace {

// The key word is only the tail of a text key: each caller puts its own family in front, so one
// word serves title, description and short title.
struct ChallengeNames {
    const char* keyWord;
    const char* trackingName;
    const char* iconFrame;
};

// Indexed by subtype minus ChallengeSubTypeNetGun, so the rows must keep the order of the enum
// values 4 to 9.
const ChallengeNames kEquipmentNames[] = {
    {"NET_GUN", "Net", "challenge_icon_equipment_netgun.png"},
    {"TRANQUILIZER", "Tranquilizer", "challenge_icon_equipment_tranquilizer.png"},
    {"TESLA_GUN", "TeslaGun", "challenge_icon_equipment_teslagun.png"},
    {"ZOMBIE_TRAP", "NormalTrap", "challenge_icon_equipment_trap.png"},
    {"TESLA_TRAP", "TeslaTrap", "challenge_icon_equipment_teslatrap.png"},
    {"FREEZER_GUN", "FreezerGun", "challenge_icon_equipment_freezergun.png"},
};

// Types 2 to 14 but 5, by type.
const ChallengeNames kTypeNames[] = {
    {"WILD_ANIMALS", "Animals", "challenge_icon_hazards.png"},
    {"HEADSHOTS", "Headshots", "challenge_icon_headshots.png"},
    {"ZOMBIE_ARMORS", "Armor", "challenge_icon_break_armors.png"},
    {nullptr, nullptr, nullptr},
    {"PERFECT_HUNTS", "Perfect", "challenge_icon_perfect_hunt.png"},
    {"SMALL_ZOMBIES", "SmallZombies", "challenge_icon_catch_small_zombies.png"},
    {"BIG_ZOMBIES", "BigZombies", "challenge_icon_catch_big_zombies.png"},
    {"GET_STUNNED", "Stun", "challenge_icon_get_stunned.png"},
    {"NAIL_TO_GROUND", "Nail", "challenge_icon_nail_zombies.png"},
    {"COLLECT_COINS", "Coins", "challenge_icon_collect_coins.png"},
    {"SQUEEZER_PARTS", "Parts", "challenge_icon_collect_parts.png"},
    {"SCARE_ZOMBIES", "Scare", "challenge_icon_scare_zombies.png"},
    {"FEED_BRAINS", "Brains", "challenge_icon_feed_brains.png"},
};

const ChallengeNames kTripleCatch = {"TRIPLE_CATCH", "Triple", "challenge_icon_multicatch_3.png"};
const ChallengeNames kDoubleCatch = {"DOUBLE_CATCH", "Double", "challenge_icon_multicatch_2.png"};

// Null for a type outside 1..14 or an equipment challenge without equipment.
const ChallengeNames* namesOf(int type, int subType) {
    // Every subtype other than triple counts as a double catch, so this type never yields null.
    if (type == ChallengeTypeMultiCatch) return subType == ChallengeSubTypeTripleCatch ? &kTripleCatch : &kDoubleCatch;
    if (type == ChallengeTypeCertainEquipment) {
        if (subType < ChallengeSubTypeNetGun || subType > ChallengeSubTypeFreezerGun) return nullptr;
        // The zombie trap has subtype 7, and 7 - 4 = 3 is its row.
        return &kEquipmentNames[subType - ChallengeSubTypeNetGun];
    }
    if (type < ChallengeTypeWildAnimals || type > ChallengeTypeFeedBrains) return nullptr;
    // Type 11 gives 11 - 2 = 9, the coins row. The empty row at index 3 only keeps the later rows
    // in step; type 5 has returned above, so its null pointers never reach a std::string.
    return &kTypeNames[type - ChallengeTypeWildAnimals];
}

bool isKnownType(int type) {
    return type >= ChallengeTypeMultiCatch && type <= ChallengeTypeFeedBrains;
}

std::string localized(const std::string& family, const std::string& keyWord) {
    // An empty word and the dash are answers in themselves and skip the lookup, which would
    // otherwise search for a key made of the family and little else.
    if (keyWord.empty() || keyWord == "-") return keyWord;
    return TextManager::sharedManager()->localizedStringForKey(family + keyWord);
}

} // namespace

std::string GameDataForChallengeItem::_keyWord() const {
    // Two fallbacks stay distinct: an unknown type shows as a dash, a known equipment challenge
    // with an unknown subtype as empty text.
    if (!isKnownType(type)) return "-";
    const ChallengeNames* names = namesOf(type, subType);
    return names ? names->keyWord : "";
}

std::string GameDataForChallengeItem::titleString() const {
    return localized("TEXT_CHALLENGE_TITLE_", _keyWord());
}

std::string GameDataForChallengeItem::descriptionString() const {
    return localized("TEXT_CHALLENGE_DESCRIPTION_", _keyWord());
}

std::string GameDataForChallengeItem::titleLabelForProgressBar() const {
    return localized("TEXT_CHALLENGE_SHORT_TITLE_", _keyWord());
}

std::string GameDataForChallengeItem::trackingNameString() const {
    const ChallengeNames* names = namesOf(type, subType);
    // Tracking makes no such distinction, and both cases report the same name.
    return names ? names->trackingName : "Undefined";
}

std::string GameDataForChallengeItem::difficultyNameString() const {
    // Any value but 2 reads as normal, including one that was never set.
    return difficulty == 2 ? "Hard" : "Normal";
}

std::string GameDataForChallengeItem::statusString() const {
    switch (state) {
    case ChallengeStateChanged:
        return "CHANGED";
    case ChallengeStateSuccess:
        return "SUCCESS";
    case ChallengeStateFailed:
        return "FAILED";
    case ChallengeStateInProgress:
        return "IN PROGRESS";
    case ChallengeStateCanceled:
        return "CANCELED";
    // Covers the unset state -1 and unknown values besides the new state itself.
    default:
        return "NEW";
    }
}

std::string GameDataForChallengeItem::iconFrameName() const {
    if (!isKnownType(type)) return "empty_general_hud.png";
    const ChallengeNames* names = namesOf(type, subType);
    // Reached only by an equipment challenge whose subtype lies outside 4 to 9; unknown types have
    // left with the empty frame above.
    return names ? names->iconFrame : "challenge_icon_equipment_harpoon.png";
}
