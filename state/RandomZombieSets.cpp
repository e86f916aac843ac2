/*
 * Builds the zombies and hazards a level meets, from the player's level, the world theme, the
 * kiosk stock and the running challenge. A set is drawn kind by kind and redrawn until its size
 * fits the theme's range, then shuffled, and its zombies get features and armour one after
 * another. On the way the plutonium countdown is stepped and saved and challenge opportunities are
 * counted, so asking for a set changes game state. The remaining functions give a plain zombie
 * count, a hazard count, a difficulty per zombie and log output.
 */
#include "app/DebugVariables.h"
#include "actors/ActorTemplates.h"
#include "app/DravikMathUtil.h"
#include "content/GameplayDifficultyInfo.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "levels/WorldThemes.h"
#include "platform/GNLOG.h"
#include "state/ChallengeRandom.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMiscData.h"
#include "state/StoredZombiesDataObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Attempts run from 0 to 500, and the last one is accepted whatever its size, so the search for a
// fitting set always ends.
constexpr int kMaxSetAttempts = 501;

int from(int a, int b) {
    return int(DravikMathUtil::randomNumberFrom(a, b));
}

// A running small- or big-zombie challenge that has had too few chances for the hunts it has seen.
bool isShortOfChances(const std::shared_ptr<GameDataForChallengeItem>& challenge) {
    // The more levels played, the more chances are expected: 3 levels with 1 chance is short, 1
    // level with 1 chance is not. A challenge with no level played yet is never short.
    const int p = challenge->levelsPlayed;
    const int o = challenge->opportunityCount;
    if (p >= 4) return o < 3;
    if (p == 3) return o < 2;
    if (p >= 1) return o < 1;
    return false;
}

// Only id 103 at a high enough level draws a random number here; the other ids map to a fixed
// feature or to none.
ZombieSpecialFeatures specialFeatureOf(int zombieId, int level) {
    switch (zombieId) {
    case 103:
        if (level >= GameplayDifficultyInfo::levelWhenZombiesThrowWeaponsFaster())
            return challengeFraction() < 0.25 ? ZombieSpecialFeatures(2) : ZombieSpecialFeatures(3);
        return ZombieSpecialFeatures(2);
    case 107:
    case 112:
    case 127:
        return ZombieSpecialFeatures(8);
    case 108:
        return ZombieSpecialFeatures(4);
    case 113:
        return ZombieSpecialFeatures(5);
    case 118:
        return ZombieSpecialFeatures(6);
    case 122:
        return ZombieSpecialFeatures(11);
    case 123:
        return ZombieSpecialFeatures(10);
    default:
        return ZombieSpecialFeatureNone;
    }
}

} // namespace

// The newest unlocked kind of the world picks the range, which the zombie count stat then
// stretches.
std::pair<int, int> GameData::preferedZombieCountWithTheme(WorldThemes theme) {
    // The row is the theme's number and the column a position in the row, not an id order: the
    // third row has 113 before 112. Both tables must keep the same layout.
    static const int kKinds[5][5] = {{101, 102, 103, 104, 105},
                                     {106, 107, 108, 109, 110},
                                     {111, 113, 112, 114, 115},
                                     {116, 117, 118, 119, 120},
                                     {121, 122, 123, 124, 125}};
    static const int kRanges[5][5][2] = {
        {{4, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}},   {{4, 5}, {5, 6}, {5, 7}, {5, 9}, {5, 10}},
        {{4, 5}, {5, 6}, {6, 9}, {6, 10}, {6, 10}}, {{4, 5}, {5, 6}, {6, 9}, {6, 10}, {6, 10}},
        {{4, 5}, {5, 6}, {6, 9}, {6, 10}, {6, 10}},
    };
    // A theme outside swamp to lagoon uses the lagoon row, which keeps the index inside the
    // tables.
    const int world = theme >= WorldThemeSwamp && theme <= WorldThemeLagoon ? int(theme) : int(WorldThemeLagoon);
    const int level = playerLevel();
    int column = 0;
    // Going down from the last column makes the first hit the furthest unlocked one, even if an
    // earlier kind is still locked. Column 0 is the fallback and is not checked.
    for (int i = 4; i > 0; --i) {
        if (ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(ZombieIds(kKinds[world][i])) <= level) {
            column = i;
            break;
        }
    }
    const float factor = 1.0f + statIncreaseZombieCount();
    // Both ends are scaled and rounded to the nearest whole number: the range 5 to 7 with a stat
    // of 0.2 becomes 6 to 8, from 6.0 and 8.4.
    return {int(std::lround(double(kRanges[world][column][0] * factor))),
            int(std::lround(double(kRanges[world][column][1] * factor)))};
}

// The theme has no influence; the player level alone picks the range, so level 8 draws from 5 to
// 6.
int GameData::randomZombieCountWithTheme(WorldThemes) {
    const int level = playerLevel();
    if (level < 4) return from(4, 5);
    if (level <= 6) return from(4, 6);
    if (level <= 9) return from(5, 6);
    if (level <= 13) return from(5, 7);
    return from(6, 8);
}

// The templates follow the theme's number, so theme 2 gives 44; lagoon and unknown themes share
// 46.
ActorTemplates GameData::plutoniumZombieWithTheme(WorldThemes theme) {
    if (theme >= WorldThemeSwamp && theme <= WorldThemeCity) return ActorTemplates(42 + int(theme));
    return ActorTemplates(46);
}

// Null means either that no kiosk info exists after the load or that the kind has no record. The
// returned entry is the stored object itself, not a copy.
std::shared_ptr<StoredZombiesDataObject> GameData::getStoredZombieDataWithZombieId(ZombieIds id) {
    loadKioskInfo();
    if (!_kioskInfo) return {};
    for (const auto& entry : _kioskInfo->storedZombies)
        if (entry && entry->zombieId == id) return entry;
    return {};
}

std::vector<std::shared_ptr<ZombieInfoForGameplay>> GameData::arrayOfRandomZombiesWithTheme(WorldThemes theme) {
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> set;
    // With no unlocked kind the method leaves here, before any countdown or challenge count has
    // moved.
    auto kinds = arrayWithCurrentlyUnlockedZombiesWithTheme(theme, false);
    if (kinds.empty()) return set;
    DravikMathUtil::shuffleArray(kinds);
    const auto [minimum, maximum] = preferedZombieCountWithTheme(theme);
    const int level = playerLevel();

    auto running = getCurrentChallengeDataInProgress();
    // A missing challenge counts as not running, and only subtype 0 bends the set.
    auto runs = [&](int type) { return running && running->type == type && running->subType == 0; };
    const bool smallRun = runs(ChallengeTypeSmallZombies);
    const bool bigRun = runs(ChallengeTypeBigZombies);
    const bool smallShort = smallRun && isShortOfChances(running);
    const bool bigShort = bigRun && isShortOfChances(running);

    // What the kinds' gameplay records say of their size, built once for all attempts.
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> samples;
    std::vector<ZombieCountModifiers> modifiers;
    // samples and modifiers are read by the index of kinds, so kinds must not be reordered after
    // this loop. The shuffle above has to stay ahead of it.
    for (const auto& kind : kinds) {
        samples.push_back(ZombieInfoForGameplay::createWithZombieTemplate(kind->actorTemplate));
        int modifier = 0;
        // The upper threshold is tested first because a stock that reaches it may reach the lower
        // one too. With thresholds 5 and 10, a stock of 12 gives 4, 7 gives 3, 2 gives 0 and an
        // empty record 5. A kind without a record keeps 0.
        if (auto stored = getStoredZombieDataWithZombieId(kind->zombieId)) {
            if (stored->zombieCount >= kind->upperStockThreshold)
                modifier = 4;
            else if (stored->zombieCount >= kind->lowerStockThreshold)
                modifier = 3;
            else if (stored->zombieCount == 0)
                modifier = 5;
        }
        modifiers.push_back(ZombieCountModifiers(modifier));
    }

    for (int attempt = 0; attempt < kMaxSetAttempts; ++attempt) {
        set.clear();
        for (size_t k = 0; k < kinds.size(); ++k) {
            int n = ZombieInfoForGameplay::zombieCountWithZombieId(kinds[k]->zombieId, int(kinds.size()), modifiers[k]);
            // A challenge short of chances gets exactly one zombie of the fitting kind, even where
            // more were drawn. Otherwise a kind that drew none has an even chance of one.
            auto bend = [&](bool isShort) {
                if (isShort)
                    n = 1;
                else if (n <= 0 && challengeFraction() < 0.5)
                    n = 1;
            };
            if (smallRun && samples[k]->isSmallZombie) bend(smallShort);
            if (bigRun && samples[k]->isBigZombie) bend(bigShort);
            // Each zombie is its own object, because armour and features are set per zombie
            // further down.
            for (int i = 0; i < n; ++i)
                set.push_back(ZombieInfoForGameplay::createWithZombieTemplate(kinds[k]->actorTemplate));
        }
        const int size = int(set.size());
        if ((size >= minimum && size <= maximum) || attempt >= kMaxSetAttempts - 1) break;
    }
    if (set.empty()) return set;

    // The extra zombie comes after the size check, so a set may exceed its maximum by one. The
    // countdown moves once per non-empty set and restarts when it fires.
    if (level >= 16) {
        auto misc = getMiscData();
        misc->plutoniumZombieCountdown -= 1;
        if (misc->plutoniumZombieCountdown <= 0) {
            set.push_back(ZombieInfoForGameplay::createWithZombieTemplate(plutoniumZombieWithTheme(theme)));
            misc->plutoniumZombieCountdown = from(8, 13);
        }
        saveMiscData();
    }
    // Until now the set is grouped by kind with the plutonium zombie last. Armour is handed out
    // from the front up to a cap, so without this shuffle the first kinds would take most of it.
    DravikMathUtil::shuffleArray(set);

    const int a1 = GameplayDifficultyInfo::levelWhenZombieArmorLevel1Unlocks();
    const int a2 = GameplayDifficultyInfo::levelWhenZombieArmorLevel2Unlocks();
    const int raised = GameplayDifficultyInfo::levelWhenZombieArmorsRaiseToNormalLevel();
    // One armoured zombie up to and including level a1, three from the raised level on, two in
    // between. City and lagoon use two at every level.
    const int budget = level <= a1 ? 1 : (level >= raised ? 3 : 2);
    const bool cityOrLagoon = theme == WorldThemeCity || theme == WorldThemeLagoon;
    const int mostArmoured = cityOrLagoon ? 2 : budget;

    const bool armourRun = runs(ChallengeTypeZombieArmors);
    int armourTarget = 0;
    if (armourRun) {
        const int p = running->levelsPlayed;
        // Fewer than two opportunities per level played raises the target: 3 levels with 5
        // opportunities gives 6 > 5 and draws from 2 to 3.
        armourTarget = p >= 2 && 2 * p > running->opportunityCount ? from(2, 3) : from(1, 3);
    }

    int armoured = 0;
    for (const auto& z : set) {
        if (z->isSmallZombie)
            increaseOpportunityCountBy(1, ChallengeTypeSmallZombies, ChallengeSubTypes(0));
        else if (z->isBigZombie)
            increaseOpportunityCountBy(1, ChallengeTypeBigZombies, ChallengeSubTypes(0));

        const ZombieSpecialFeatures feature = specialFeatureOf(z->zombieId, level);
        ZombieSecondSpecialFeatures second = ZombieSecondSpecialFeatureNone;
        if (!cityOrLagoon && level >= GameplayDifficultyInfo::levelWhenZombiesEvadesToOtherDirection() &&
            challengeFraction() < 0.025)
            second = ZombieSecondSpecialFeatureEvadesOtherDirection;

        // The cap comes first, so a target above it cannot break it. Below the target the gate
        // opens whatever the draw: with a target of 2 and nothing armoured yet, the next eligible
        // zombie passes.
        auto gate = [&](double chance) {
            if (armoured >= mostArmoured) return false;
            return challengeFraction() < chance || armoured < armourTarget;
        };
        int armour = 0;
        switch (theme) {
        case WorldThemeSwamp:
            // One unlocked armour is enough to enter, and the draw is then turned to the unlocked
            // one. With a1 = 5 and a2 = 9, a level 6 zombie that draws 2 ends with 1.
            if ((level >= a1 || level >= a2) && gate(0.25)) {
                armour = challengeFraction() < 0.5 ? 1 : 2;
                if (armour == 1 && level < a1) armour = 2;
                if (armour == 2 && level < a2) armour = 1;
            }
            break;
        case WorldThemeBeach:
            if (gate(0.25)) armour = challengeFraction() < 0.65 ? 3 : 4;
            break;
        case WorldThemeSnow:
            if (gate(0.25)) armour = challengeFraction() < 0.65 ? 5 : 6;
            break;
        case WorldThemeCity:
            // The id is tested before the gate, so other city zombies use up neither a draw nor
            // the cap.
            if ((z->zombieId == 116 || z->zombieId == 118) && gate(0.3)) armour = challengeFraction() < 0.65 ? 7 : 8;
            break;
        case WorldThemeLagoon:
            if ((z->zombieId >= 121 && z->zombieId <= 123) && gate(0.3)) armour = challengeFraction() < 0.65 ? 9 : 10;
            break;
        default:
            break;
        }
        // During an armour challenge a zombie that cannot have armour is not counted, which leaves
        // target and cap to the others.
        if (armour != 0) armoured += armourRun && !z->canHaveArmor ? 0 : 1;
        increaseOpportunityCountBy(armoured, ChallengeTypeZombieArmors, ChallengeSubTypes(0));

        z->updateArmor(ArmorTypes(armour));
        z->updateSpecialFeature(feature);
        z->updateSecondSpecialFeature(second);
    }
    return set;
}

std::vector<std::shared_ptr<ZombieInfoForGameplay>> GameData::arrayOfRandomZombiesWithZombieCount(int count,
                                                                                                  WorldThemes theme) {
    auto set = arrayOfRandomZombiesWithTheme(theme);
    DravikMathUtil::shuffleArray(set);
    // The count only trims: 3 cuts a set of 5 to 3, while 7 leaves it at 5. A negative count means
    // no limit.
    if (count >= 0 && int(set.size()) > count) set.resize(size_t(count));
    return set;
}

int GameData::numberOfHazardsOnLevel() {
    if (DebugVariables::sharedVariables()->levelHazardsPresent) return 10;
    if (auto running = getCurrentChallengeDataInProgress(); running && running->type == ChallengeTypeWildAnimals) {
        int n = from(0, 3);
        const int p = running->levelsPlayed;
        // After a level without opportunities, a draw of 0 is repeated from 1 to 3, so two empty
        // levels do not follow each other in the challenge.
        if (p >= 1 && n == 0 && running->lastLevelOpportunities == 0) n = from(1, 3);
        // This overrides the draw when opportunities lag behind two per level: 2 levels with 3
        // opportunities gives 4 > 3.
        if (p >= 2 && 2 * p > running->opportunityCount) n = from(2, 3);
        return n;
    }
    const int level = playerLevel();
    if (level >= GameplayDifficultyInfo::levelWhenHazardsRaiseToNormalLevel())
        return challengeFraction() < 0.7 ? from(1, 3) : 0;
    if (level >= GameplayDifficultyInfo::levelWhenHazardsUnlock()) return challengeFraction() < 0.5 ? 1 : 0;
    return 0;
}

// Null counts as template 0 and gets the default of 2. Results run from 2 to 5, or 1 to 4 while
// zombies still walk slower.
int GameData::zombieDifficultyLevelForRandomZombie(const std::shared_ptr<ZombieInfoForGameplay>& zombie) {
    const int t = zombie ? int(zombie->zombieTemplate) : 0;
    int d = 2;
    switch (t) {
    case 15:
        d = challengeFraction() < 0.4 ? 2 : 3;
        break;
    case 18:
    case 26:
        d = 3;
        break;
    case 20:
        d = challengeFraction() < 0.5 ? 3 : 4;
        break;
    case 22:
        d = challengeFraction() < 0.7 ? 3 : 4;
        break;
    case 23:
    case 24:
    case 28:
        d = challengeFraction() < 0.4 ? 3 : 4;
        break;
    case 25: {
        const double u = challengeFraction();
        // One draw is split in three: a quarter gives 3, a quarter 4 and the remaining half 5.
        d = u < 0.25 ? 3 : (u < 0.5 ? 4 : 5);
        break;
    }
    case 27:
        d = challengeFraction() < 0.2 ? 3 : 4;
        break;
    case 29:
    case 30:
        d = challengeFraction() < 0.3 ? 3 : 4;
        break;
    default:
        if (t >= 31 && t <= 51) d = 4;
        break;
    }
    if (playerLevel() < GameplayDifficultyInfo::levelWhenZombiesWalkNormalSpeed()) d -= 1;
    return d;
}

// This draws a new set through the normal path, with its effects on the countdown and the
// challenge counts.
void GameData::printCurrentRandomZombieArrayWithTheme(WorldThemes theme) {
    printZombieArrayDescription(arrayOfRandomZombiesWithTheme(theme));
}

void GameData::printZombieArrayDescription(const std::vector<std::shared_ptr<ZombieInfoForGameplay>>& zombies) {
    for (const auto& zombie : zombies)
        if (zombie) zombie->printDescription();
}

void GameData::printAllZombieCountVariations() {
    for (int theme = WorldThemeSwamp; theme <= WorldThemeLagoon; ++theme) {
        const auto range = preferedZombieCountWithTheme(WorldThemes(theme));
        GNLOG::LOG("Random zombie set of world %d: %d to %d zombies", theme, range.first, range.second);
    }
}
