/*
 * Answers which zombie kinds belong to a world, which of them the player has unlocked, and which
 * cards were opened, introduced or shared. The kind lists come from one fixed table, filtered by
 * the player's level and, for bosses in the themed lists, by whether the boss was caught. The card
 * marks are id lists in the misc data, which take an id once and are saved after each addition.
 */
#include "content/ZombieInfoForProducts.h"
#include "app/GNUtils.h"
#include "content/ZombieIds.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMiscData.h"

#include <algorithm>

namespace {

// Kinds per world, the boss last.
const int kWorldKinds[5][6] = {
    {101, 102, 103, 104, 105, 126}, {106, 107, 108, 109, 110, 127}, {111, 113, 112, 114, 115, 128},
    {116, 117, 118, 119, 120, 129}, {121, 122, 123, 124, 125, 130},
};
// Theme that selects every world, while 0 to 4 select one. Any other value, 5 included, gets an
// empty list from kindsOf.
constexpr int kAllWorlds = 6;

std::vector<int> kindsOf(int theme) {
    std::vector<int> kinds;
    for (int t = 0; t < 5; ++t)
        if (theme == t || theme == kAllWorlds) kinds.insert(kinds.end(), kWorldKinds[t], kWorldKinds[t] + 6);
    return kinds;
}

int unlockLevel(int id) {
    return ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(id));
}

bool isBoss(int id) {
    return id >= ZombieIdFirstBoss && id <= ZombieIdLastBoss;
}

// The strict form accepts only values stored as integers; intCompatible also takes what GNUtils
// converts to the same integer. A list must be checked in the same form when it is queried and
// when it is added to, or the two would disagree about an id.
bool listHas(const engine::ValueVector& list, int id, bool intCompatible) {
    for (const engine::Value& v : list) {
        if (intCompatible ? GNUtils::getIntFromValue(v) == id
                          : (v.kind() == engine::Value::Kind::Integer && v.toInt() == id))
            return true;
    }
    return false;
}

// Kinds without info are dropped, so the lists hold no null entries.
void push(std::vector<std::shared_ptr<ZombieInfoForProducts>>& list, int id) {
    if (auto info = ZombieInfoForProducts::infoWithZombieId(ZombieIds(id))) list.push_back(info);
}

} // namespace

// --- cards ----------------------------------------------------------------------------------------------------------

bool GameData::isZombieCardOpenedWithZombieId(ZombieIds id) {
    return listHas(getMiscData()->openedZombieCards, id, false);
}

bool GameData::isZombieCardIntroedWithZombieId(ZombieIds id) {
    return listHas(getMiscData()->introducedZombieCards, id, false);
}

bool GameData::isZombieCardSharedWithZombieId(ZombieIds id) {
    return listHas(getMiscData()->sharedZombieCards, id, true);
}

void GameData::zombieCardOpenedWithZombieId(ZombieIds id) {
    // Taken by reference, so that the new id lands in the misc data itself and not in a copy.
    auto& list = getMiscData()->openedZombieCards;
    if (listHas(list, id, false)) return;
    list.emplace_back(int(id));
    saveMiscData();
}

void GameData::zombieCardIntroedWithZombieId(ZombieIds id) {
    auto& list = getMiscData()->introducedZombieCards;
    if (listHas(list, id, false)) return;
    list.emplace_back(int(id));
    saveMiscData();
}

void GameData::zombieCardSharedWithZombieId(ZombieIds id) {
    auto& list = getMiscData()->sharedZombieCards;
    if (listHas(list, id, true)) return;
    list.emplace_back(int(id));
    saveMiscData();
}

void GameData::updateOpenedZombieCardAmount(int count) {
    if (count < 1) return;
    getGeneralInfo()->openedZombieCardAmount = count;
    saveGeneralData();
}

// --- lists ----------------------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<ZombieInfoForProducts>> GameData::arrayWithAllZombiesWithTheme(int theme) {
    std::vector<std::shared_ptr<ZombieInfoForProducts>> list;
    for (int id : kindsOf(theme))
        push(list, id);
    return list;
}

std::vector<std::shared_ptr<ZombieInfoForProducts>> GameData::arrayWithAllZombies() {
    return arrayWithAllZombiesWithTheme(kAllWorlds);
}

// Goes by level alone, bosses included, unlike the themed lists.
std::vector<std::shared_ptr<ZombieInfoForProducts>> GameData::arrayWithCurrentlyUnlockedZombies() {
    const int level = playerLevel();
    std::vector<std::shared_ptr<ZombieInfoForProducts>> list;
    for (int id : kindsOf(kAllWorlds))
        if (unlockLevel(id) <= level) push(list, id);
    return list;
}

std::vector<std::shared_ptr<ZombieInfoForProducts>> GameData::arrayWithCurrentlyUnlockedZombiesWithTheme(int theme) {
    return arrayWithCurrentlyUnlockedZombiesWithTheme(theme, true);
}

std::vector<std::shared_ptr<ZombieInfoForProducts>>
GameData::arrayWithCurrentlyUnlockedZombiesWithTheme(int theme, bool withBoss) {
    const int level = playerLevel();
    std::vector<std::shared_ptr<ZombieInfoForProducts>> list;
    for (int id : kindsOf(theme)) {
        if (unlockLevel(id) > level) continue;
        // A boss needs its level, a catch and withBoss; reaching the level is not enough.
        if (isBoss(id) && !(withBoss && bossCatchedAtleastOnce(theme))) continue;
        push(list, id);
    }
    return list;
}

std::vector<std::shared_ptr<ZombieInfoForProducts>> GameData::arrayWithCurrentlyLockedZombies(int theme) {
    const int level = playerLevel();
    std::vector<std::shared_ptr<ZombieInfoForProducts>> list;
    for (int id : kindsOf(theme)) {
        // For a boss the catch decides and the level is ignored, so an uncaught boss stays in this
        // list even at a high player level.
        const bool locked = isBoss(id) ? !bossCatchedAtleastOnce(theme) : unlockLevel(id) > level;
        if (locked) push(list, id);
    }
    return list;
}

// Finds the lowest unlock level above the player's. At level 7, with unlock levels 5, 12 and 9,
// the kind for 9 is returned; on a tie the earlier one in the table wins. The result is empty when
// nothing is left to unlock.
std::shared_ptr<ZombieInfoForProducts> GameData::nextUnlockedZombie(int theme) {
    const int level = playerLevel();
    // 0 can stand for nothing found because the ids in the table start at 101.
    int next = 0;
    for (int id : kindsOf(theme)) {
        if (unlockLevel(id) <= level) continue;
        if (next == 0 || unlockLevel(id) < unlockLevel(next)) next = id;
    }
    if (next == 0) return {};
    return ZombieInfoForProducts::infoWithZombieId(ZombieIds(next));
}
