/*
 * Works out how far the droids of each world have got in their search for zombies, and how long is
 * left. A world has one clock, made of a start time plus banked seconds, and each full interval on
 * it stands for one more droid finishing. searchOf() gathers the figures, and the per-world
 * queries compare them with the droids already flagged as having found zombies. The cross-world
 * queries combine those answers. The last methods move a clock or clear flags to force a state.
 */
#include "app/DravikMathUtil.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWorlds = 5;

// Every world index outside 0..3 keeps the lagoon's clock.
int clockOf(int theme) {
    // A theme of 2 uses clock 2, while 7 or -1 uses clock 4.
    return theme >= 0 && theme <= 3 ? theme : 4;
}

// Droid types are spaced 50 apart from 100, so clock 2 gives type 200 and clock 4 gives type 300.
float intervalOf(int theme) {
    return DroidInfo::zombieFindIntervalWithDroidType(DroidTypes(100 + 50 * clockOf(theme)));
}

// A snapshot of one world: its droids, those already flagged, and the elapsed and interval times
// in seconds.
struct WorldSearch {
    int droids = 0; // n(t)
    int found = 0;  // f(t)
    double elapsed = 0;
    float interval = 0;
};

} // namespace

static WorldSearch searchOf(GameData& game, int theme) {
    WorldSearch s;
    for (const auto& droid : game.getDroidData()) {
        if (droid->worldTheme != theme) continue;
        ++s.droids;
        if (droid->hasFoundZombies) ++s.found;
    }
    auto g = game.getGeneralInfo();
    const int c = clockOf(theme);
    // If the device time is set back before the start, the difference is held at 0, so banked
    // seconds are not eaten up by a negative value.
    s.elapsed = std::max(TimerController::currentTimeStamp() - g->droidSearchStart[c], 0.0) + g->droidBankedSeconds[c];
    s.interval = intervalOf(theme);
    return s;
}

// Whole intervals elapsed; an interval of 0 completes everything at once.
static double searchesDone(const WorldSearch& s) {
    if (s.interval <= 0) return s.droids;
    return std::floor(s.elapsed / s.interval);
}

int GameData::currentSearchingDroidCountWithWorldTheme(int theme) {
    int searching = 0;
    for (const auto& droid : getDroidData())
        if (droid->worldTheme == theme && !droid->hasFoundZombies) ++searching;
    return searching;
}

// A world without droids counts as finished. With 3 droids, 1 flagged, an interval of 100 and 250
// seconds elapsed, two searches are done and 1 + 2 reaches 3, so the answer is true although two
// flags are still unset.
bool GameData::allDroidsFoundZombiesWithTheme(int theme) {
    const WorldSearch s = searchOf(*this, theme);
    if (s.droids == 0 || s.found == s.droids) return true;
    return s.interval <= s.elapsed && s.found + searchesDone(s) >= s.droids;
}

// Sums the rest of the running search and the full intervals after it. For 3 unflagged droids, an
// interval of 100 and 130 elapsed, one search is done and 2 are pending: 70 seconds to the next,
// plus 100, gives 170.
int GameData::timeUntilAllDroidsFindZombiesWithTheme(int theme) {
    const WorldSearch s = searchOf(*this, theme);
    if (s.droids == 0 || s.found == s.droids) return 0;
    const double pending = s.droids - s.found - searchesDone(s);
    if (pending <= 0) return 0;
    // The modulo below divides by this, so a value cut down to 0 has to be handled first.
    const long whole = long(s.interval);
    // Searches shorter than a second have no whole second to count from.
    if (whole <= 0) return std::max(0, int(std::lround(double(s.interval) * pending)));
    const long reached = std::lround(s.elapsed);
    const long next = whole - reached % whole;
    return std::max(0, int(std::lround(double(s.interval) * (pending - 1) + double(next))));
}

// Worlds search side by side, so the longest wait counts, not the sum. The 60 second margin is
// added only while something is pending; otherwise the result stays 0.
int GameData::timeUntilAllZombiesFound(bool addMargin) {
    int longest = 0;
    for (int t = 0; t < kWorlds; ++t)
        longest = std::max(longest, timeUntilAllDroidsFindZombiesWithTheme(t));
    return addMargin && longest > 0 ? longest + 60 : longest;
}

// flag means a droid is ready now; otherwise secondsLeft holds the wait. The result is null for a
// world without droids.
std::shared_ptr<DroidSearchInfo> GameData::nextDroidToFindZombiesWithTheme(int theme) {
    const DroidTypes type = theme >= 1 && theme <= 4 ? DroidTypes(100 + 50 * theme) : DroidTypeSwamp;
    auto info = DroidSearchInfo::searchInfoWithDroidType(type);
    const WorldSearch s = searchOf(*this, theme);
    if (s.found >= 1) {
        info->flag = true;
        return info;
    }
    if (s.droids == 0) return {};
    if (s.interval <= s.elapsed) {
        info->flag = true;
    } else {
        // Rounded up, so 59.8 seconds shows as 60 and a pending search has at least 1 second left.
        info->secondsLeft = int(std::ceil(double(s.interval) - s.elapsed));
    }
    return info;
}

// Going from world 4 down, the first ready world wins. Among waiting worlds the strict comparison
// lets the higher one keep a tie.
std::shared_ptr<DroidSearchInfo> GameData::nextDroidToFindZombies() {
    std::shared_ptr<DroidSearchInfo> soonest;
    int bound = 1000000;
    for (int t = 4; t >= 0; --t) {
        auto info = nextDroidToFindZombiesWithTheme(t);
        if (!info) continue;
        if (info->flag) return info;
        if (info->secondsLeft < bound) {
            bound = info->secondsLeft;
            soonest = info;
        }
    }
    return soonest;
}

// Looks at the stored flags only, not at the clocks that allDroidsFoundZombiesWithTheme() takes
// into account.
bool GameData::allDroidsHaveFoundZombies() {
    for (const auto& droid : getDroidData())
        if (!droid->hasFoundZombies) return false;
    return true;
}

bool GameData::droidsHaveFoundZombies() {
    for (const auto& droid : getDroidData())
        if (droid->hasFoundZombies) return true;
    auto next = nextDroidToFindZombies();
    return next && (next->flag || next->secondsLeft <= 0);
}

int GameData::latestWorldThemeWithDroidHaveFoundZombies() {
    for (int t = 4; t >= 0; --t) {
        auto info = nextDroidToFindZombiesWithTheme(t);
        if (info && (info->flag || info->secondsLeft < 1)) return t;
    }
    // 6 lies outside the world range 0 to 4 and means that no world is ready.
    return 6;
}

// The droid type is ignored; the wait grows with the total zombies caught. After 5 it is 20
// seconds, after 12 it is 120 plus a random 0 to 60, and from 24 on it starts at 300.
double GameData::timeUntilDroidFindsZombiesWithDroidType(DroidTypes) {
    const int caught = getGeneralInfo()->zombiesCaughtTotal;
    // Drawn only by the rows that use it, so the other rows leave the shared sequence alone.
    const auto fraction = [] { return double(std::rand()) * (1.0 / 2147483648.0); };
    if (caught < 2) return 1;
    if (caught <= 3) return 8;
    if (caught <= 9) return 20;
    if (caught <= 15) return 120 + DravikMathUtil::randomNumberFrom(0, 60);
    if (caught <= 23) return 240 + 120 * fraction();
    return 300 + 900 * fraction();
}

// Completes one search in up to the configured number of worlds, highest first, by banking a full
// interval. With a limit of 2 and droids searching in worlds 3, 1 and 0, worlds 3 and 1 are
// served. Locked worlds don't use up the limit.
void GameData::makeDroidFindOneZombie() {
    const int level = playerLevel();
    const int worlds = FirebaseRCHelper::sharedHelper()->getDroneResetNumberByLevel(level);
    auto g = getGeneralInfo();
    int completed = 0;
    for (int t = 4; t >= 0; --t) {
        const int searching = levelWhenThemeUnlocks(t) > level ? 0 : currentSearchingDroidCountWithWorldTheme(t);
        if (searching >= 1 && completed < worlds) {
            // Reaches storage with the next save of the general group.
            g->droidBankedSeconds[t] = intervalOf(t);
            ++completed;
        }
    }
}

void GameData::resetFirstDroidForWorldMapTutorial() {
    loadDroidData();
    auto g = getGeneralInfo();
    // With the clock restarted on the next line, the first search ends 7 seconds from now.
    g->droidBankedSeconds[0] = double(intervalOf(0)) - 7;
    g->droidSearchStart[0] = TimerController::currentTimeStamp();
    // An empty list needs a droid first: resize(1) would append a null pointer, which the lines
    // below dereference.
    if (_droidData.empty()) droidBoughtWithType(DroidTypeSwamp);
    _droidData.resize(1);
    auto& first = _droidData.front();
    first->hasFoundZombies = false;
    first->carriedValue = 0;
    first->mapValueB = first->mapValueA;
}

// Clears the flag but leaves the world's clock running. An unknown id changes no droid.
void GameData::resetDroidStateWithDroidId(int droidId) {
    loadDroidData();
    if (auto droid = droidWithDroidId(droidId)) droid->hasFoundZombies = false;
    saveDroidData();
}
