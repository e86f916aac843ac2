// The ten progress presets of the main menu: fixed states of the player's progress for developers, testers and
// trailer recordings. Nothing in the game calls them.
#include "frontend/MainMenu.h"

#include "app/ResetRegistry.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "debug/ProgressPreset.h"
#include "levels/WorldThemes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"

#include <initializer_list>
#include <numeric>

// Presets refer to these flags through `doneFlag`. The trailer preset has one of its own, so it
// does not share its state with the others; the intro preset names none.
bool MainMenu::progressPresetApplied = false;
bool MainMenu::trailerPresetApplied = false;

namespace {

// Puts both flags back to their starting state together, so neither preset group stays marked
// after a reset.
const ResetRegistry::AtLoad kReset("MainMenuPresets", [] {
    MainMenu::progressPresetApplied = false;
    MainMenu::trailerPresetApplied = false;
});

using Guard = ProgressPreset::Guard;
using Upgrade = ProgressPreset::Upgrade;

// --- droid steps ---------------------------------------------------------------------------------------------------

GameData& data() { return *GameData::sharedData(); }
int droidCount() { return data().currentDroidCountForDroidType(DroidTypeSwamp, false); }
void buyDroids(int count) {
    // One call per droid, all of the swamp type; a count of zero or less buys none. Other worlds
    // are reached afterwards through updateCurrentTheme.
    for (int i = 0; i < count; ++i) data().droidBoughtWithType(DroidTypeSwamp);
}
void setCredits(std::initializer_list<int> worlds, double seconds) {
    const auto general = data().getGeneralInfo();
    // The world's enum value is the index, and the old credit is replaced, not added to.
    for (int world : worlds) general->droidBankedSeconds[world] = seconds;
}
void startSearchesNow(std::initializer_list<int> worlds) {
    const auto general = data().getGeneralInfo();
    // The clock is read anew for each world, so the stamps may differ slightly within one call.
    for (int world : worlds) general->droidSearchStart[world] = TimerController::currentTimeStamp();
}
void setAllFound(bool found) {
    for (const auto& droid : data().getDroidData()) droid->hasFoundZombies = found;
}
// Droids 1, 2, ... to the given worlds, each then marked, when at least `atLeast` droids exist.
void sendDroids(size_t atLeast, std::initializer_list<int> worlds, bool found) {
    const auto droids = data().getDroidData();
    // With too few droids none is moved, not even those that exist. `atLeast` must not be smaller
    // than the number of worlds, because it is the only bound on the index below.
    if (droids.size() < atLeast) return;
    size_t i = 0;
    for (int world : worlds) {
        droids[i]->updateCurrentTheme(world);
        droids[i]->hasFoundZombies = found;
        ++i;
    }
}
// A droid more at level 8 and up while there are at most `most`.
void buyDroidFromLevelEight(int level, int most) {
    // With `most` at 1, a level 8 player who owns one droid ends with two, and one who already
    // owns two gets no more.
    if (level >= 8 && droidCount() <= most) buyDroids(1);
}
// Leaves five seconds to the full interval: an interval of 600 seconds would give a credit of 595.
double creditShortOfAFind(DroidTypes type) { return DroidInfo::zombieFindIntervalWithDroidType(type) - 5.0f; }

// An initializer_list only refers to its array. At namespace scope that array lives as long as the
// program, so the preset lambdas can use these lists whenever they run.
constexpr std::initializer_list<int> kFirstThreeWorlds = {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow};
constexpr std::initializer_list<int> kFirstFourWorlds = {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow,
                                                         WorldThemeCity};
constexpr std::initializer_list<int> kAllWorlds = {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow, WorldThemeCity,
                                                   WorldThemeLagoon};

// --- shared pieces of the tables ----------------------------------------------------------------------------------

std::vector<int> tutorialsUpTo19(std::initializer_list<int> then) {
    // Fills 0 to 19 and then appends the extra numbers in the order given, so {22, 26} yields 0,
    // 1, ... 19, 22, 26.
    std::vector<int> numbers(20);
    std::iota(numbers.begin(), numbers.end(), 0);
    numbers.insert(numbers.end(), then);
    return numbers;
}
ProgressPreset::Counts zombiesFrom101(int kinds, int count) {
    ProgressPreset::Counts entries;
    // The end is exclusive: 10 kinds cover the ids 101 to 110.
    for (int id = 101; id < 101 + kinds; ++id) entries.emplace_back(id, count);
    return entries;
}
// Machines first..last, `calls` upgrades each.
void upgradeMachines(ProgressPreset& preset, int first, int last, int calls) {
    // Both ends are included, so 8, 10, 2 adds {8, 2}, {9, 2} and {10, 2}. It appends to the
    // table, so a plain assignment to `machineUpgrades` must come first or it would discard these
    // entries.
    for (int id = first; id <= last; ++id) preset.machineUpgrades.emplace_back(id, calls);
}
// `each` is a by-value template: its id is overwritten for every item, so the id the caller writes
// in it is only a filler.
std::vector<Upgrade> upgradesOf(std::initializer_list<int> ids, Upgrade each) {
    std::vector<Upgrade> upgrades;
    for (int id : ids) {
        each.equipmentId = id;
        upgrades.push_back(each);
    }
    return upgrades;
}
// The end-game upgrades: both jetpacks 3 and 3, ammunition and refill once on each listed item, the three
// harpoons 4 and 4.
std::vector<Upgrade> endGameUpgrades(std::initializer_list<int> ammunitionItems) {
    // The jetpacks come first, then the listed items, then the harpoons. Four listed items make 2
    // + 4 + 3 = 9 entries.
    std::vector<Upgrade> upgrades = {{15, 3, 3}, {16, 3, 3}};
    for (const auto& group : {upgradesOf(ammunitionItems, {0, 0, 0, 1, 1}), upgradesOf({0, 1, 2}, {0, 4, 4})})
        upgrades.insert(upgrades.end(), group.begin(), group.end());
    return upgrades;
}

// A late-game preset: reset, currencies zeroed, 150 premium counted from zombies.
ProgressPreset latePreset(Guard guard) {
    // Only a starting point: callers fill in the rest and may override what is set here before
    // applying it.
    ProgressPreset p;
    p.guard = guard;
    p.doneFlag = &MainMenu::progressPresetApplied;
    p.zeroCurrencies = true;
    p.premiumFromZombies = 150;
    p.zeroMissionBaseScores = true;
    return p;
}

} // namespace

// --- skip, intro and trailer ------------------------------------------------------------------------------------------

void MainMenu::_loadPlayerSkipStatus() {
    ProgressPreset p;
    p.guard = Guard::Early;
    p.doneFlag = &progressPresetApplied;
    p.cash = 20000;
    p.premium = 120;
    p.tutorials = {2, 0, 1, 3, 4, 5, 6, 7, 8, 15, 16, 28, 29, 27};
    p.equipment = {4, 15};
    p.primary = 0;
    p.secondary = 4;
    p.upgrades = {{0, 1, 1}};
    p.level = 7;
    // Nothing runs here; the steps are stored in the preset and act on the game data only when
    // they are called.
    p.droids = [](int) {
        // The find comes before the purchase, so the droid bought next cannot be the one that
        // makes it.
        data().makeDroidFindOneZombie();
        buyDroids(1);
    };
    p.storedZombies = {{101, 3}, {102, 1}, {103, 2}, {104, 2}};
    p.endTutorialBoost = true;
    p.machineUpgrades = {{1, 1}, {2, 1}};
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerSkipStatusBeach() {
    ProgressPreset p;
    p.guard = Guard::Early;
    p.doneFlag = &progressPresetApplied;
    p.cash = 5000000;
    p.premium = 100000;
    p.tutorials = {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 13, 14, 18, 22, 12};
    p.equipment = {1, 4, 5, 7, 15, 13};
    p.primary = 1;
    p.secondary = 7;
    p.special = 13;
    p.upgrades = {{15, 2, 2}, {0, 5, 2}, {1, 2, 2}};
    p.level = 41;
    p.droids = [](int) {
        data().makeDroidFindOneZombie();
        data().resetFirstDroidForWorldMapTutorial();
        const auto general = data().getGeneralInfo();
        general->droidBankedSeconds[WorldThemeSwamp] = 0;
        // Beach and snow start five seconds short of their own droid type's find interval, while
        // swamp starts from nothing.
        general->droidBankedSeconds[WorldThemeBeach] = creditShortOfAFind(DroidTypeBeach);
        general->droidBankedSeconds[WorldThemeSnow] = creditShortOfAFind(DroidTypeSnow);
        buyDroids(2);
        // Comes last so that it also covers the two droids just bought and clears a mark left by
        // the find above.
        setAllFound(false);
    };
    p.storedZombies = {{101, 6}, {102, 3}, {103, 4}, {106, 3}, {107, 2}};
    p.endTutorialBoost = true;
    p.machineUpgrades = {{1, 2}};
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerSkipStatusIntro() {
    ProgressPreset p;
    p.guard = Guard::NormalPlayOff;
    // The one preset here that turns the reset off, so its values go on top of the progress
    // already there. It is also the only one guarded by NormalPlayOff.
    p.reset = false;
    p.cash = 100;
    p.tutorials = {2, 0, 1, 3};
    p.primary = 0;
    p.level = 2;
    p.storedZombies = {{101, 2}};
    p.endTutorialBoost = true;
    applyProgressPreset(p);
}

void MainMenu::_loadKioskTrailerScene() {
    ProgressPreset p;
    p.guard = Guard::Early;
    p.doneFlag = &trailerPresetApplied;
    p.zeroCurrencies = true;
    p.cash = 5000;
    p.premium = 50;
    p.tutorials = {2, 0, 1, 3, 4, 5, 6, 7, 8, 12, 9, 13, 14};
    p.accessories = {8, 6};
    p.equipment = {1, 4, 5};
    p.primary = 1;
    p.secondary = 4;
    p.upgrades = {{15, 3, 3}, {1, 2, 2}};
    p.level = 7;
    p.zeroMissionBaseScores = true;
    p.droids = [](int level) {
        data().resetFirstDroidForWorldMapTutorial();
        setCredits({WorldThemeSwamp}, 0);
        buyDroidFromLevelEight(level, 1);
        // Cleared before the two finds, unlike in the beach preset, so whatever marks they set are
        // kept.
        setAllFound(false);
        data().makeDroidFindOneZombie();
        data().makeDroidFindOneZombie();
    };
    // Ids 101 to 110 with fifty each, 500 in all.
    p.storedZombies = zombiesFrom101(10, 50);
    p.machineUpgrades = {{2, 2}, {1, 2}, {3, 2}};
    applyProgressPreset(p);
}

// --- debug states -----------------------------------------------------------------------------------------------------

void MainMenu::_loadPlayerDebugStatus() {
    ProgressPreset p = latePreset(Guard::None);
    // Undoes the 150 that latePreset put in; the assignment must follow that call to take effect.
    p.premiumFromZombies = 0;
    p.cash = 2000;
    p.premium = 10000;
    p.tutorials = tutorialsUpTo19({22, 26, 25, 27, 29, 28, 30, 31, 32, 33});
    p.equipment = {4, 5, 7, 13, 14, 15};
    p.primary = 0;
    p.secondary = 4;
    p.upgrades = {{15, 2, 2}, {13, 0, 0, 1}, {0, 3, 3}};
    p.level = 12;
    p.droids = [](int level) {
        buyDroids(1);
        startSearchesNow(kFirstFourWorlds);
        setCredits(kFirstFourWorlds, 0);
        const auto droids = data().getDroidData();
        // Index 2 is the third droid, hence the size check. The droid that may be bought below
        // comes after this step, so it is neither marked nor moved here.
        if (droids.size() >= 3) {
            droids[2]->hasFoundZombies = true;
            droids[2]->updateCurrentTheme(WorldThemeCity);
        }
        buyDroidFromLevelEight(level, 1);
    };
    p.sweepIncludesLevel = true;
    p.machineUpgrades = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerDebugStatusSnowStart() {
    ProgressPreset p = latePreset(Guard::Early);
    p.cash = 55000;
    p.premium = 5000;
    p.machineParts[0] = 2;
    p.machineParts[1] = 1;
    p.machineParts[2] = 1;
    p.tutorials = tutorialsUpTo19({27, 28, 29, 33, 30, 32, 31});
    p.accessories = {3, 4, 5, 6, 7};
    p.equipment = {1, 2, 4, 5, 7, 13, 15, 14};
    p.primary = 2;
    p.secondary = 7;
    p.special = 14;
    p.upgrades = {{15, 3, 3}, {5, 0, 0, 1, 1}, {4, 0, 0, 1, 1}, {14, 0, 0, 3}, {13, 0, 0, 1, 1}, {2, 4, 4}};
    p.level = 31;
    p.missionScore = 5000;
    p.droids = [](int level) {
        buyDroids(1);
        // Fetched after the purchase so that the list can include the new droid; the second one
        // goes to the beach.
        const auto droids = data().getDroidData();
        if (droids.size() >= 2) droids[1]->updateCurrentTheme(WorldThemeBeach);
        buyDroidFromLevelEight(level, 1);
        // Runs after both purchases, so a droid added for level 8 is marked as well.
        setAllFound(true);
        setCredits(kFirstThreeWorlds, 0);
        startSearchesNow(kFirstThreeWorlds);
    };
    p.challenge = [] {
        // Accepted first so that the lookup below can return it. When the lookup returns nothing,
        // the score step is skipped.
        data().acceptFirstChallenge();
        // A score far past any target completes it.
        if (const auto challenge = data().getCurrentChallengeDataInProgress()) challenge->increaseScore(1000000);
    };
    p.storedZombies = {{101, 50}};
    // Starts the table by assignment, and the following lines append to it. Together they name
    // machines 1 to 14 once each: machines 1, 8, 9, 10 and 12 with two upgrades, the others with
    // one.
    p.machineUpgrades = {{1, 2}};
    upgradeMachines(p, 2, 7, 1);
    upgradeMachines(p, 8, 10, 2);
    p.machineUpgrades.insert(p.machineUpgrades.end(), {{11, 1}, {12, 2}, {13, 1}, {14, 1}});
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerDebugStatusCityStart() {
    ProgressPreset p = latePreset(Guard::Early);
    p.cash = 175000;
    p.premium = 5000;
    p.tutorials = tutorialsUpTo19({22, 29, 28, 30, 31, 32, 33});
    p.accessories = {3, 4, 5, 6, 7};
    p.equipment = {1, 4, 5, 7, 13, 15};
    p.primary = 1;
    p.secondary = 4;
    p.special = 13;
    p.upgrades = {{15, 3, 3}, {5, 0, 0, 1, 1}, {4, 0, 0, 1, 1}, {13, 0, 0, 1, 1}, {0, 4, 4}, {1, 4, 4}};
    p.level = 45;
    p.missionScore = 5000;
    p.droids = [](int level) {
        buyDroids(1);
        // The limit is 2 here, so a player at level 8 or above who owns two droids after the
        // purchase gets a third.
        buyDroidFromLevelEight(level, 2);
        const auto droids = data().getDroidData();
        // Only the first two droids are sent anywhere; a further one keeps the world it has,
        // though its mark is cleared below with the rest.
        if (droids.size() >= 2) {
            droids[0]->updateCurrentTheme(WorldThemeSwamp);
            droids[1]->updateCurrentTheme(WorldThemeBeach);
        }
        setAllFound(false);
        setCredits(kFirstThreeWorlds, 0);
        startSearchesNow(kFirstThreeWorlds);
    };
    // The challenge is accepted but gets no score, so this preset leaves it in progress.
    p.challenge = [] { data().acceptFirstChallenge(); };
    // Each machine bought goes to its highest product level.
    p.sweepUpgrades = 9;
    // Machine 1 gets four upgrades. With the ranges below, the table covers machines 1 to 20
    // without naming one twice.
    p.machineUpgrades = {{1, 4}};
    upgradeMachines(p, 2, 7, 1);
    upgradeMachines(p, 8, 10, 2);
    upgradeMachines(p, 11, 20, 1);
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerDebugStatusCityEnd() {
    ProgressPreset p = latePreset(Guard::Late);
    p.cash = 60000;
    p.premium = 5000;
    p.tutorials = tutorialsUpTo19({22, 28, 29, 27, 30, 33});
    p.accessories = {3, 4, 5, 11, 14};
    p.equipment = {1, 2, 4, 5, 7, 13, 14, 15, 16};
    p.useCityJetpack = true;
    p.primary = 2;
    p.secondary = 7;
    p.special = 14;
    // Five listed items give 2 + 5 + 3 = 10 entries.
    p.upgrades = endGameUpgrades({5, 4, 7, 13, 14});
    p.level = 67;
    p.missionScore = 5000;
    p.droids = [](int) {
        buyDroids(2);
        // Four droids are asked for, though only three move.
        sendDroids(4, {WorldThemeBeach, WorldThemeSnow, WorldThemeCity}, true);
        setCredits(kAllWorlds, 0);
        startSearchesNow(kAllWorlds);
    };
    // Listed singly because the counts vary; the ranges and the inserted block continue from here,
    // so machines 1 to 31 each appear once.
    p.machineUpgrades = {{1, 5}, {2, 4}, {3, 4}, {4, 2}, {5, 4}, {6, 2}, {7, 4}};
    upgradeMachines(p, 8, 10, 3);
    p.machineUpgrades.insert(p.machineUpgrades.end(),
                             {{11, 2}, {12, 3}, {13, 1}, {14, 3}, {15, 3}, {16, 2}, {17, 2}, {18, 1}, {19, 2}});
    upgradeMachines(p, 20, 31, 1);
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerDebugStatusLagoonEnd() {
    ProgressPreset p = latePreset(Guard::Late);
    p.cash = 75000000;
    p.premium = 5000000;
    p.tutorials = tutorialsUpTo19({22, 28, 29, 27, 33, 30});
    p.accessories = {3, 4, 5, 6, 7, 27};
    p.wornAccessory = 27;
    p.equipment = {1, 2, 4, 5, 7, 13, 14, 15, 16, 8};
    p.useCityJetpack = true;
    p.primary = 2;
    p.secondary = 4;
    p.special = 13;
    p.upgrades = endGameUpgrades({5, 4, 7, 13});
    p.level = 82;
    p.droids = [](int) {
        // Three purchases and one droid already owned reach the four that the next step asks for.
        // With fewer, sendDroids would leave them all where they are.
        buyDroids(3);
        sendDroids(4, {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow, WorldThemeLagoon}, false);
        setCredits(kFirstFourWorlds, 0);
        startSearchesNow(kFirstFourWorlds);
    };
    p.storedZombies = zombiesFrom101(5, 50);
    applyProgressPreset(p);
}

void MainMenu::_loadPlayerDebugStatusForQA() {
    ProgressPreset p = latePreset(Guard::Late);
    p.cash = 50000000;
    p.premium = 1000000;
    p.tutorials = tutorialsUpTo19({22, 28, 29, 27, 30, 32, 33});
    // Only the two jetpacks are granted. No weapon slot, upgrade or machine list is filled in, so
    // those fields keep the defaults of ProgressPreset.
    p.equipment = {15, 16};
    p.level = 82;
    p.droids = [](int) {
        buyDroids(3);
        // Four droids for four worlds, so each of the first four gets its own and is marked as
        // having found zombies.
        sendDroids(4, {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow, WorldThemeCity}, true);
        setCredits(kFirstThreeWorlds, 0);
        startSearchesNow(kFirstThreeWorlds);
    };
    // Ids 101 to 120 with twenty each, 400 in all.
    p.storedZombies = zombiesFrom101(20, 20);
    applyProgressPreset(p);
}
