#pragma once

#include "actors/ActorTemplates.h"
#include "content/ZombieIds.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <memory>
#include <string>

// Armour a zombie wears; its points come from armorAmountWithArmorType.
enum ArmorTypes : std::int32_t {
    ArmorTypeNone = 0,
    ArmorTypeWoodSwamp = 1,
    ArmorTypeMetalSwamp = 2,
    ArmorTypeWoodBeach = 3,
    ArmorTypeMetalBeach = 4,
    ArmorTypeWoodSnow = 5,
    ArmorTypeMetalSnow = 6,
    ArmorTypeWoodCity = 7,
    ArmorTypeMetalCity = 8,
    ArmorTypeWoodLagoon = 9,
    ArmorTypeMetalLagoon = 10,
    ArmorTypeInvisibleSuit = 11,
};

// 4 to 11 give the zombie other weapons to throw, chosen by its set-up from the value.
enum ZombieSpecialFeatures : std::int32_t {
    ZombieSpecialFeatureNone = 0,
    ZombieSpecialFeatureStealsBait = 1,
    ZombieSpecialFeatureHammer = 2,
    ZombieSpecialFeatureHammerFast = 3,
};

// 4 and 5 are further flags of the zombie's behaviour.
enum ZombieSecondSpecialFeatures : std::int32_t {
    ZombieSecondSpecialFeatureNone = 0,
    ZombieSecondSpecialFeatureEvadesOtherDirection = 1,
    ZombieSecondSpecialFeaturePatrols = 2,
    ZombieSecondSpecialFeatureNeverHidesByChance = 3,
};

// 0: not set, the zombie fills it in from the player's progress; 1 to 5 in use.
enum ZombieDifficyltyLevel : std::int32_t {
    ZombieDifficultyNotSet = 0,
};

// 0: not set, filled in like the difficulty.
enum ZombieHealthLevel : std::int32_t {
    ZombieHealthNotSet = 0,
};

// Adjustment of the drawn number of zombies of one kind.
enum ZombieCountModifiers : std::int32_t {
    ZombieCountModifierNone = 0,
    ZombieCountModifierMinimum = 1,
    ZombieCountModifierMaximum = 2,
    ZombieCountModifierHalfMaybe = 3,  // halve a draw of at least 1 with chance 0.5
    ZombieCountModifierHalfOften = 4,  // halve with chance 0.8
    ZombieCountModifierAtLeastOne = 5, // a drawn 0 becomes 1 with chance 0.5
    ZombieCountModifierMiddle = 6,
};

// One zombie as the game plays it. Mutable: later owners change single fields through the update operations.
class ZombieInfoForGameplay {
public:
    static std::shared_ptr<ZombieInfoForGameplay> createWithZombieTemplate(ActorTemplates zombieTemplate);
    static std::shared_ptr<ZombieInfoForGameplay> createWithZombieTemplate(ActorTemplates zombieTemplate,
                                                                           ZombieSpecialFeatures special,
                                                                           ZombieSecondSpecialFeatures secondSpecial,
                                                                           ArmorTypes armor);
    static std::shared_ptr<ZombieInfoForGameplay> createWithZombieTemplate(ActorTemplates zombieTemplate,
                                                                           ZombieSpecialFeatures special,
                                                                           ZombieSecondSpecialFeatures secondSpecial,
                                                                           ArmorTypes armor,
                                                                           ZombieDifficyltyLevel difficulty);
    static std::shared_ptr<ZombieInfoForGameplay>
    createWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                             ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                             ZombieDifficyltyLevel difficulty, ZombieHealthLevel health);

    void initWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                ZombieDifficyltyLevel difficulty, ZombieHealthLevel health);
    // Refills every field; a caller wanting another body passes its features, armour and levels again.
    void updateInfoWithZombieTemplate(ActorTemplates zombieTemplate, ZombieSpecialFeatures special,
                                      ZombieSecondSpecialFeatures secondSpecial, ArmorTypes armor,
                                      ZombieDifficyltyLevel difficulty, ZombieHealthLevel health);

    void setZombieId(ZombieIds id);
    void updateSpecialFeature(ZombieSpecialFeatures feature);
    void updateSecondSpecialFeature(ZombieSecondSpecialFeatures feature);
    void updateArmor(ArmorTypes armor);
    void updateDifficulty(ZombieDifficyltyLevel difficulty);
    void updateHealthLevel(ZombieHealthLevel health);
    void updateHalloweenMask(bool mask);

    static int armorAmountWithArmorType(ArmorTypes armor);
    // How many zombies of a kind a random hunt gets, given the kinds unlocked in its world.
    static int zombieCountWithZombieId(ZombieIds id, int unlockedKinds, ZombieCountModifiers modifier);
    // Builds the debug description; writes it nowhere.
    void printDescription();

    std::string endScreenSpriteName;
    std::string endScreenWhiteSpriteName;
    std::string laughSoundName;
    bool canHaveSpecialFeature = false;
    bool canHaveArmor = false; // false: the zombie gets no special feature and no armour when created
    bool hasIdleAnimations = false;
    bool isSmallZombie = false;
    bool isBigZombie = false;
    bool hasHalloweenMask = false;
    ActorTemplates zombieTemplate = ActorTemplateNone;
    ActorSubTypes actorSubType = ActorSubTypeNone;
    ZombieDifficyltyLevel difficultyLevel = ZombieDifficultyNotSet;
    ZombieHealthLevel healthLevel = ZombieHealthNotSet;
    ZombieIds zombieId = ZombieIdNone;
    ArmorTypes armorType = ArmorTypeNone;
    ZombieSpecialFeatures specialFeature = ZombieSpecialFeatureNone;
    ZombieSecondSpecialFeatures secondSpecialFeature = ZombieSecondSpecialFeatureNone;
};

// A zombie that stands at a fixed place when its level starts.
class InitialZombieInfo {
public:
    static std::shared_ptr<InitialZombieInfo> createWithZombieInfo(std::shared_ptr<ZombieInfoForGameplay> info,
                                                                   engine::Vec2 position);
    bool initWithZombieInfo(std::shared_ptr<ZombieInfoForGameplay> info, engine::Vec2 position);

    std::shared_ptr<ZombieInfoForGameplay> zombieInfo;
    engine::Vec2 position; // level coordinates
};
