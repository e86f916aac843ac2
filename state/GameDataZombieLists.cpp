/*
 * Lists the zombie kinds of one world that the player's level has unlocked, in the order of a
 * fixed table.
 */
#include "content/ZombieInfoForProducts.h"
#include "state/GameData.h"

namespace {

// The kinds of each world in list order, the boss last.
const int kWorldKinds[5][6] = {
    {101, 102, 103, 104, 105, 126}, {106, 107, 108, 109, 110, 127}, {111, 113, 112, 114, 115, 128},
    {116, 117, 118, 119, 120, 129}, {121, 122, 123, 124, 125, 130},
};

} // namespace

std::vector<std::shared_ptr<ZombieInfoForProducts>>
GameData::arrayWithCurrentlyUnlockedZombiesWithTheme(WorldThemes theme, bool withBoss) {
    std::vector<std::shared_ptr<ZombieInfoForProducts>> kinds;
    if (theme < WorldThemeSwamp || theme > WorldThemeLagoon) return kinds;
    const int level = playerLevel();
    for (int i = 0; i < 6; ++i) {
        const ZombieIds id = ZombieIds(kWorldKinds[theme][i]);
        // Skips rather than stops, so the unlock levels need not rise along the row.
        if (ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(id) > level) continue;
        // The boss is the sixth entry. It needs its level, the caller's consent and an earlier
        // catch in this world.
        if (i == 5 && !(withBoss && getGeneralInfo()->bossCaught[theme])) continue;
        if (auto info = ZombieInfoForProducts::infoWithZombieId(id)) kinds.push_back(info);
    }
    return kinds;
}
