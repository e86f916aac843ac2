/*
 * Describes a zombie for play: an actor template is translated into a zombie id, end screen
 * sprites, a laugh and flags for what the zombie may carry. The create overloads all end in
 * updateInfoWithZombieTemplate, which rewrites the whole description, while the small setters
 * change one field afterwards. Separately, zombieCountWithZombieId draws how many zombies of a
 * kind appear, from a range that depends on the unlocked kinds and a player bonus.
 * InitialZombieInfo pairs such a description with a position.
 */
#include "content/ZombieInfoForGameplay.h"

#include "actors/ActorTemplates.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "state/GameData.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// rand() / 2^31, in [0, 1).
double randomRatio() {
    return double(std::rand()) / 2147483648.0;
}

// skipChance is the probability that no number is drawn at all and the count is 0, whatever the
// minimum says.
struct CountRange {
    int minimum;
    int maximum;
    double skipChance;
};

CountRange countRange(ZombieIds id, int unlockedKinds, bool bonus) {
    // The bonus raises the maximum by one, but only for 101 to 103 and 106 to 108 and only in
    // their last range: 101 with three kinds gets 0..4 in place of 0..3.
    const int wider = bonus ? 1 : 0;
    switch (int(id)) {
    case 101:
    case 106:
        if (unlockedKinds == 1) return {2, 5, 0};
        if (unlockedKinds == 2) return {1, 3, 0};
        return {0, 3 + wider, 0};
    case 111:
    case 116:
    case 121:
        if (unlockedKinds == 1) return {2, 5, 0};
        if (unlockedKinds == 2) return {1, 3, 0};
        return {0, 4, 0};
    case 102:
    case 107:
        if (unlockedKinds == 2) return {2, 3, 0};
        return {0, 3 + wider, 0};
    case 103:
    case 108:
        if (unlockedKinds == 3) return {0, 2, 0};
        return {0, 2 + wider, 0};
    case 113:
    case 117:
    case 122:
        if (unlockedKinds == 2) return {2, 3, 0};
        return {0, 4, 0};
    case 112:
    case 118:
    case 123:
        return {0, 3, 0};
    case 104:
    case 109:
    case 114:
    case 119:
    case 124:
        return {0, 1, 0};
    case 105:
    case 110:
    case 115:
    case 120:
    case 125:
        // The big zombies are left out in half of the draws before a number is even picked.
        return {0, 1, 0.5};
    default:
        // Bosses, plutonium zombies and ids that are no zombie share this range.
        return {1, 2, 0};
    }
}

// The order follows templates 20 to 24 and repeats every five templates, so it starts with a small
// zombie and then a big one, not with the first zombie of a world.
const char* const kLaughSounds[] = {"vo_zombie_laugh_pink_01.aifc", "vo_zombie_laugh_white_01.aifc",
                                    "vo_zombie_laugh_yellow_01.aifc", "vo_zombie_laugh_blue_01.aifc",
                                    "vo_zombie_laugh_green_01.aifc"};

} // namespace

// Special features and armour start as none, difficulty and health as not set; the shorter
// overloads differ only in how many of these the caller supplies.
std::shared_ptr<ZombieInfoForGameplay> ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates zombieTemplate) {
    return createWithZombieTemplate(zombieTemplate, ZombieSpecialFeatureNone, ZombieSecondSpecialFeatureNone,
                                    ArmorTypeNone, ZombieDifficultyNotSet, ZombieHealthNotSet);
}

std::shared_ptr<ZombieInfoForGameplay>
ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                                ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor) {
    return createWithZombieTemplate(zombieTemplate, special, secondSpecial, armor, ZombieDifficultyNotSet,
                                    ZombieHealthNotSet);
}

std::shared_ptr<ZombieInfoForGameplay>
ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                                ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                                ZombieDifficyltyLevel difficulty) {
    return createWithZombieTemplate(zombieTemplate, special, secondSpecial, armor, difficulty, ZombieHealthNotSet);
}

std::shared_ptr<ZombieInfoForGameplay>
ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                                ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                                ZombieDifficyltyLevel difficulty, ZombieHealthLevel health) {
    auto info = gn_managed_allocator<ZombieInfoForGameplay>::alloc();
    info->initWithZombieTemplate(zombieTemplate, special, secondSpecial, armor, difficulty, health);
    return info;
}

void ZombieInfoForGameplay::initWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                                   ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                                   ZombieDifficyltyLevel difficulty, ZombieHealthLevel health) {
    updateInfoWithZombieTemplate(zombieTemplate, special, secondSpecial, armor, difficulty, health);
}

// Can be run again on an existing object. Every field is first reset to the values of a plain
// zombie 101, and the branches then change only what differs, so nothing from the previous
// template remains.
void ZombieInfoForGameplay::updateInfoWithZombieTemplate(ActorTemplates newTemplate, ZombieSpecialFeatures special,
                                                         ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                                         ZombieDifficyltyLevel difficulty, ZombieHealthLevel health) {
    zombieTemplate = newTemplate;
    specialFeature = special;
    secondSpecialFeature = secondSpecial;
    armorType = armor;
    difficultyLevel = difficulty;
    healthLevel = health;
    actorSubType = ActorSubTypeNone;
    // The mask is not a parameter, so updateHalloweenMask has to be called after this method, or
    // its value is lost.
    hasHalloweenMask = false;

    zombieId = ZombieIds(101);
    // These flags only record what the template permits. The feature and armour passed in are
    // stored above even where a flag ends up false, so readers have to check both.
    canHaveSpecialFeature = canHaveArmor = hasIdleAnimations = true;
    isSmallZombie = isBigZombie = false;
    endScreenSpriteName = "zombie_end_screen_1_1.png";
    endScreenWhiteSpriteName = "zombie_end_screen_1_1_white.png";
    laughSoundName = "vo_zombie_laugh_yellow_01.aifc";

    const int t = newTemplate;
    if (t == 1) {
        // The only template with a random look: subtype 1 or 2, each half of the time. The others
        // receive subtype 1 at the end.
        actorSubType = ActorSubTypes(randomRatio() < 0.5 ? 1 : 2);
    } else if (t == 2) {
    } else if (t >= 3 && t <= 8) {
        // Templates 3 to 8 remain zombie 101 with the default sprites and laugh.
        hasIdleAnimations = false;
    } else if (t == 15) {
        zombieId = ZombieIds(102);
        endScreenSpriteName = "zombie_end_screen_2_2.png";
        endScreenWhiteSpriteName = "zombie_end_screen_2_2_white.png";
        laughSoundName = "vo_zombie_laugh_blue_01.aifc";
    } else if (t == 18) {
        zombieId = ZombieIds(103);
        endScreenSpriteName = "zombie_end_screen_3_2.png";
        endScreenWhiteSpriteName = "zombie_end_screen_3_2_white.png";
        laughSoundName = "vo_zombie_laugh_green_01.aifc";
    } else if (t >= 20 && t <= 41) {
        // Covers zombies 104 to 125 in id order: template 20 is 104 and template 41 is 125.
        zombieId = ZombieIds(t + 84);
        // Template 22 is zombie 106 and gets zombie_end_screen_6.png, with one number where
        // zombies 101 to 103 have two.
        const std::string number = std::to_string(zombieId - 100);
        endScreenSpriteName = "zombie_end_screen_" + number + ".png";
        endScreenWhiteSpriteName = "zombie_end_screen_" + number + "_white.png";
        laughSoundName = kLaughSounds[(t - 20) % 5];
        // Every fifth template from 20 on is a world's small zombie: 20, 25, 30, 35 and 40 are ids
        // 104, 109, 114, 119 and 124.
        if ((t - 20) % 5 == 0) {
            isSmallZombie = true;
            canHaveSpecialFeature = canHaveArmor = false;
        } else if ((t - 21) % 5 == 0) {
            // The big zombie directly follows the small one: templates 21, 26, 31, 36 and 41 are
            // ids 105 to 125 in steps of five.
            isBigZombie = true;
            canHaveSpecialFeature = canHaveArmor = false;
        } else if (t == 23) {
            // Zombie 107 can still wear armour.
            canHaveSpecialFeature = false;
        } else if (t == 33) {
            // Zombie 117 is the reverse case and can still have a special feature.
            canHaveArmor = false;
        }
    } else if (t >= 42 && t <= 46) {
        // Templates 42 to 46 are the plutonium zombies 132 to 136.
        zombieId = ZombieIds(t + 90);
        endScreenSpriteName = endScreenWhiteSpriteName = "empty.png";
        laughSoundName = "vo_zombie_laugh_white_01.aifc";
        canHaveSpecialFeature = canHaveArmor = false;
    } else if (t >= 47 && t <= 51) {
        // Templates 47 to 51 are the bosses 126 to 130. Their templates come after the plutonium
        // ones although their ids come before, hence the smaller number added here.
        zombieId = ZombieIds(t + 79);
        const std::string number = std::to_string(t - 46);
        endScreenSpriteName = "zombie_end_screen_boss_" + number + ".png";
        endScreenWhiteSpriteName = "zombie_end_screen_boss_" + number + "_white.png";
        laughSoundName = "vo_zombie_laugh_white_01.aifc";
        // canHaveArmor keeps its default of true, so unlike the small, big and plutonium zombies a
        // boss may wear armour.
        canHaveSpecialFeature = false;
    } else {
        // Any other template, such as 9 or 16, counts as zombie 101 but shows the second end
        // screen picture.
        endScreenSpriteName = "zombie_end_screen_1_2.png";
        endScreenWhiteSpriteName = "zombie_end_screen_1_2_white.png";
        laughSoundName = "vo_zombie_laugh_yellow_01.aifc";
    }

    // Has to follow the branches so that the subtype drawn for template 1 is kept.
    if (actorSubType == ActorSubTypeNone) actorSubType = ActorSubTypes(1);
}

// Changes the id alone; sprites, laugh and flags still belong to the template, and the next update
// sets the id again.
void ZombieInfoForGameplay::setZombieId(ZombieIds id) {
    zombieId = id;
}
void ZombieInfoForGameplay::updateSpecialFeature(ZombieSpecialFeatures feature) {
    specialFeature = feature;
}
void ZombieInfoForGameplay::updateSecondSpecialFeature(ZombieSecondSpecialFeatures feature) {
    secondSpecialFeature = feature;
}
void ZombieInfoForGameplay::updateArmor(ArmorTypes armor) {
    armorType = armor;
}
void ZombieInfoForGameplay::updateDifficulty(ZombieDifficyltyLevel difficulty) {
    difficultyLevel = difficulty;
}
void ZombieInfoForGameplay::updateHealthLevel(ZombieHealthLevel health) {
    healthLevel = health;
}
void ZombieInfoForGameplay::updateHalloweenMask(bool mask) {
    hasHalloweenMask = mask;
}

// Type 1 gives 4 and type 2 gives 8; in each pair up to type 10 the second, metal armour is worth
// 4 more than the wooden one. Type 11 gives 20, and no armour or an unknown type gives 0.
int ZombieInfoForGameplay::armorAmountWithArmorType(ArmorTypes armor) {
    static const int kAmounts[] = {4, 8, 6, 10, 8, 12, 6, 10, 8, 12, 20};
    if (armor < 1 || armor > 11) return 0;
    return kAmounts[armor - 1];
}

// The first three modifiers answer from the range alone, without a random draw; the rest draw a
// number and may then reduce or raise it.
int ZombieInfoForGameplay::zombieCountWithZombieId(ZombieIds id, int unlockedKinds, ZombieCountModifiers modifier) {
    const bool bonus = GameData::sharedData()->statIncreaseZombieCount() > 0.1f;
    const CountRange range = countRange(id, unlockedKinds, bonus);

    // The middle is rounded down: 2..5 gives 3.5 and so 3, 0..3 gives 1.
    if (modifier == ZombieCountModifierMiddle)
        return int(std::floor(float(range.maximum - range.minimum) * 0.5f + float(range.minimum)));
    if (modifier == ZombieCountModifierMaximum) return range.maximum;
    if (modifier == ZombieCountModifierMinimum) return range.minimum;

    int n = 0;
    // Tells a drawn 0 from a skipped draw, since both leave n at 0.
    bool drawn = false;
    // With a skipChance of 0 the comparison can't be true, so a number is drawn every time.
    if (!(randomRatio() < range.skipChance)) {
        n = int(DravikMathUtil::randomNumberFrom(range.minimum, range.maximum));
        drawn = true;
    }
    switch (modifier) {
    case ZombieCountModifierAtLeastOne:
        // Half of the drawn zeros become 1. A skipped draw stays at 0, so a big zombie can still
        // be missing.
        if (drawn && n == 0) return randomRatio() < 0.5 ? 1 : 0;
        return n;
    case ZombieCountModifierHalfOften:
        // Four times in five the count is halved and rounded down: 5 becomes 2, and 1 becomes 0.
        return randomRatio() < 0.8 ? n / 2 : n;
    case ZombieCountModifierHalfMaybe:
        // Halves with even odds; a single zombie then disappears, since 1 / 2 is 0.
        return n >= 1 && randomRatio() < 0.5 ? n / 2 : n;
    default:
        return n;
    }
}

void ZombieInfoForGameplay::printDescription() {
    std::string description = ZombieInfoForProducts::zombieNameWithId(zombieId);
    static const char* const kFeatures[] = {"Steals bait", "Has hammer", "Has hammer fast"};
    static const char* const kArmors[] = {
        "Wooden armor swamp", "Metal armor swamp", "Wood armor beach", "Metal armor beach", "Wood armor snow",
        "Metal armor snow",   "Wood armor city",   "Metal armor city", "Wood armor lagoon", "Metal armor lagoon"};
    // The flag is tested as well as the value, so a feature stored for a zombie that can't have
    // one is not mentioned.
    if (canHaveSpecialFeature && specialFeature >= 1 && specialFeature <= 3)
        description += std::string(" ") + kFeatures[specialFeature - 1];
    if (secondSpecialFeature == ZombieSecondSpecialFeatureEvadesOtherDirection)
        description += " Evades to other direction";
    // Type 11 has an armour amount but no text here, so the limit is 10.
    if (canHaveArmor && armorType >= 1 && armorType <= 10) description += std::string(" ") + kArmors[armorType - 1];
    (void)description; // kept for a debugger; nothing prints it
}

std::shared_ptr<InitialZombieInfo> InitialZombieInfo::createWithZombieInfo(std::shared_ptr<ZombieInfoForGameplay> info,
                                                                           engine::Vec2 position) {
    auto initial = gn_managed_allocator<InitialZombieInfo>::alloc();
    initial->initWithZombieInfo(std::move(info), position);
    return initial;
}

bool InitialZombieInfo::initWithZombieInfo(std::shared_ptr<ZombieInfoForGameplay> info, engine::Vec2 position) {
    // Shares the description instead of copying it: later updates through another pointer to the
    // same object show up here too.
    zombieInfo = std::move(info);
    // The parameter hides the member of the same name, so this-> is needed to reach the field.
    this->position = position;
    return true;
}
