/*
 * Turns an accessory id into a filled record, using one constant table for everything that differs
 * between accessories. The lookup takes the row at id - 1, expands its short words into text keys
 * and frame names, translates the keys through the text manager, and lets a helper write the row's
 * single bonus. Flag bits become separate booleans. The select name is settled last, because it
 * falls back to the translated name. Each call builds a new record, so callers share nothing
 * through it.
 */
#include "content/AccessoryInfo.h"

#include "app/TextManager.h"
#include "content/ItemsInfo.h"

namespace {

// A row has one kind of bonus at most; the amounts are not in the table but in applyBonus.
enum Bonus { NoBonus, Coins, Swamp, Beach, Snow, City, Lagoon, ZombieCount };

// Each value is a separate bit so that a row can combine them: RewardOnly | Hidden | NoPreview |
// Ship is 2 + 4 + 8 + 16 = 30. A new flag needs the next free bit, 32.
enum Flags : unsigned {
    GiftOnly = 1,
    RewardOnly = 2,
    Hidden = 4,
    NoPreview = 8,
    Ship = 16,
};

// Rows fill these fields by position, so a field added or moved here means changing each row in
// the same way.
struct AccessoryRow {
    int id;
    const char* saveId;
    // Middle part of the text keys; the lookup puts the prefix in front and, for descriptions, a
    // suffix behind.
    const char* keyWord;
    bool selectKey; // its own select-name key, else the name key
    const char* trackingName;
    // Frame name without the "accessories_" prefix and the ".png" ending, which the lookup adds.
    const char* frameWord;
    // Null when the accessory has a single body layer.
    const char* secondBodyFrame;
    Bonus bonus;
    int price;
    CurrencyTypes currency;
    int cropHeight; // 0: no crop rectangle
    unsigned flags;
};

constexpr CurrencyTypes kCash = CurrencyTypeCash;
constexpr CurrencyTypes kPremium = CurrencyTypePremium;

// Rows must stay in id order without gaps, because the lookup indexes with id - 1 and does not
// compare the id field. A new accessory goes at the end, and the upper bound of 29 in
// accessoryInfoWithId must rise with it.
const AccessoryRow kAccessoryRows[] = {
    {1, "hdjvnngj29", "PUMPKIN", true, "Pumpkin", "pumpkin", nullptr, NoBonus, 0, kCash, 0, GiftOnly},
    {2, "hdjvnngj30", "ROBBER", true, "Robber", "robber", nullptr, NoBonus, 0, kCash, 0, GiftOnly},
    {3, "hdjvnngj2", "HUNTING_HAT", true, "HuntingHat", "huntinghat", nullptr, Coins, 10000, kCash, 354, 0},
    {4, "hdjvnngj1", "COWBOY_HAT", true, "CowboyHat", "cowboyhat", nullptr, Coins, 1000, kCash, 338, 0},
    {5, "hdjvnngj3", "BANDANA", true, "Bandana", "scarf", nullptr, Coins, 20000, kCash, 0, 0},
    {6, "hdjvnngj4", "BUSINESS_HAT", true, "EmpireBusinessHat", "black_hat", nullptr, Swamp, 250000, kCash, 350, 0},
    {7, "hdjvnngj5", "CHEF_HAT", true, "ChefHat", "cook_hat", "cook_moustaches", Beach, 60, kPremium, 0, 0},
    {8, "hdjvnngj6", "CHICKEN_SUIT", true, "ChickenSuit", "chicken", nullptr, ZombieCount, 140, kPremium, 350, 0},
    {9, "hdjvnngj7", "SPIDER_HELMET", true, "SpiderHelmet", "spider", nullptr, ZombieCount, 390, kPremium, 312, 0},
    {10, "hdjvnngj8", "GOBLIN_SUIT", true, "GoblinSuit", "goblin_hat", "goblin_legs", ZombieCount, 790, kPremium, 350,
     0},
    {11, "hdjvnngj9", "WINTER_CAP", true, "WinterCap", "winter_cap", nullptr, Coins, 10000, kCash, 338, 0},
    {12, "hdjvnngj10", "WOLF_HELMET", true, "WolfHelmet", "wolf_helmet", nullptr, Snow, 2000000, kCash, 338, 0},
    {13, "hdjvnngj11", "THE_DEVIL", true, "DevilSuit", "devil", nullptr, ZombieCount, 490, kPremium, 338, 0},
    {14, "hdjvnngj12", "THE_MONSTER", true, "FrankensteinSuit", "frankenstein", nullptr, Coins, 500000, kCash, 338, 0},
    {15, "hdjvnngj13", "CITY_ACCESSORY_7", true, "CityAccessory1", "goat", nullptr, Coins, 5000000, kCash, 338, 0},
    {16, "hdjvnngj14", "CITY_ACCESSORY_2", true, "CityAccessory2", "dragon", nullptr, ZombieCount, 590, kPremium, 338,
     0},
    {17, "hdjvnngj15", "CITY_ACCESSORY_5", true, "CityAccessory3", "fast_food", nullptr, City, 10000000, kCash, 0, 0},
    {18, "hdjvnngj17", "STALKER", false, "RewardAccessoryStalker", "stalker", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly},
    {19, "hdjvnngj18", "EXTERMINATOR_1", false, "RewardAccessoryEx1", "exterminator_1", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly},
    {20, "hdjvnngj19", "EXTERMINATOR_2", false, "RewardAccessoryEx2", "exterminator_2", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly},
    {21, "hdjvnngj20", "MASTER_BAITER", false, "RewardAccessorySausage", "sausage", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly},
    {22, "hdjvnngj21", "SHIP", false, "RewardAccessoryShip2", "ship", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly | Hidden | NoPreview | Ship},
    {23, "hdjvnngj22", "DOBB", false, "RewardAccessoryDobb", "dobb", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly | NoPreview},
    {24, "hdjvnngj23", "SHIP_3", false, "RewardAccessoryShip3", "ship_3", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly | Hidden | NoPreview | Ship},
    {25, "hdjvnngj24", "SUPREME_HUNTER", false, "RewardAccessorySupremeHunter", "scifi", nullptr, NoBonus, 0, kCash, 0,
     RewardOnly},
    {26, "hdjvnngj25", "SEAMONSTER", false, "RewardAccessorySeamonster", "seamonster", nullptr, NoBonus, 0, kCash, 350,
     RewardOnly},
    {27, "hdjvnngj26", "DIVER_SUIT", false, "AccessoryDiver", "diver", nullptr, Lagoon, 10000000, kCash, 0, 0},
    {28, "hdjvnngj27", "MUTANT", false, "RewardAccessoryMutant", "mutant", nullptr, NoBonus, 0, kCash, 0, RewardOnly},
    {29, "hdjvnngj28", "TOP_GUN", false, "RewardAccessoryPilot", "pilot", nullptr, NoBonus, 0, kCash, 0, RewardOnly},
};

// Sets one field and leaves the others at the zeros of a new record. Coins and zombie count take
// fractions (0.1 and 0.05), while the world products take the whole number 5.
void applyBonus(AccessoryInfo& info, Bonus bonus) {
    switch (bonus) {
    case Coins:
        info.coinsBonus = 0.1f;
        break;
    case Swamp:
        info.swampProductBonus = 5;
        break;
    case Beach:
        info.beachProductBonus = 5;
        break;
    case Snow:
        info.snowProductBonus = 5;
        break;
    case City:
        info.cityProductBonus = 5;
        break;
    case Lagoon:
        info.lagoonProductBonus = 5;
        break;
    case ZombieCount:
        info.zombieCountBonus = 0.05f;
        break;
    case NoBonus:
        break;
    }
}

} // namespace

// Because the class declares its destructor, it gets no implicit move operations: moving a record
// copies its strings and vectors.
AccessoryInfo::~AccessoryInfo() = default;

// Never returns null. An id outside the table gives a record with that id, empty names and the
// default values, so callers that need a real accessory must check the id themselves.
std::shared_ptr<AccessoryInfo> ItemsInfo::accessoryInfoWithId(AccessoryIds id) {
    auto info = std::make_shared<AccessoryInfo>();
    info->accessoryId = id;
    auto text = TextManager::sharedManager();
    std::string selectKey;
    // Guards the index below: id 1 reads row 0 and id 29 reads row 28, the last one.
    if (id >= 1 && id <= 29) {
        const AccessoryRow& row = kAccessoryRows[id - 1];
        const std::string word = row.keyWord;
        const std::string nameKey = "TEXT_ACCESSORY_NORMAL_NAME_" + word;
        const std::string frame = std::string("accessories_") + row.frameWord;
        info->saveId = row.saveId;
        info->name = text->localizedStringForKey(nameKey);
        info->spareText.clear();
        // Rows without a select key of their own reuse the name key, so their select name comes
        // out equal to the name.
        selectKey = row.selectKey ? "TEXT_ACCESSORY_SELECT_NAME_" + word : nameKey;
        info->trackingName = row.trackingName;
        // For the word "huntinghat" this gives accessories_huntinghat_tab.png, and the body frame
        // is accessories_huntinghat.png.
        info->tabFrame = frame + "_tab.png";
        info->bodyFrames.push_back(frame + ".png");
        // Must come after the first frame, since the order of the list is the order of the layers:
        // the chef hat puts cook_hat first and cook_moustaches over it.
        if (row.secondBodyFrame) info->bodyFrames.push_back(std::string("accessories_") + row.secondBodyFrame + ".png");
        // The rectangle always starts at (-800, -300) and is 1600 wide; only its height varies. A
        // height of 354 ends at y = 54. With 0 the list stays empty.
        if (row.cropHeight > 0) info->cropRects.push_back({-800.0f, -300.0f, 1600.0f, float(row.cropHeight)});
        applyBonus(*info, row.bonus);
        info->price = row.price;
        info->currency = row.currency;
        // Any nonzero result of the mask becomes true, so the bit's own value (1, 2, 4 or 16) is
        // lost here on purpose of the bool fields.
        info->giftOnly = row.flags & GiftOnly;
        info->rewardOnly = row.flags & RewardOnly;
        info->hidden = row.flags & Hidden;
        // Inverted: the table marks the exceptions, and a row without the bit keeps the preview
        // with the player.
        info->playerPreview = !(row.flags & NoPreview);
        info->shipAccessory = row.flags & Ship;
        // These two are also the only GiftOnly rows; for the others both descriptions stay empty.
        if (id == AccessoryIdPumpkin || id == AccessoryIdRobber) {
            info->firstDescription = text->localizedStringForKey("TEXT_ACCESSORY_" + word + "_DESCRIPTION_1");
            info->secondDescription = text->localizedStringForKey("TEXT_ACCESSORY_" + word + "_DESCRIPTION_2");
        }
        // The other accessories keep the record's default icon, mission_icon_cowboyhat.png.
        if (id == AccessoryIdWinterCap) info->missionIconFrame = "mission_icon_wintercap.png";
    }
    // Has to follow the table block, which sets the name. This is the final value for languages
    // other than English and for ids outside the table.
    info->selectName = info->name;
    if (text->isEnglish() && !selectKey.empty()) {
        std::string selectText = text->localizedStringForKey(selectKey);
        // A key without a translation comes back as itself.
        if (!selectText.empty() && selectText != selectKey) info->selectName = selectText;
    }
    return info;
}
