#pragma once

// The steps of a zombie's body build that Zombie::init runs in turn (ZombieBody.cpp): the template step of its
// row, the armour, the assembly of every sprite into the zombie and its limb drivers.

#include "actors/ZombieBodyTemplates.h"

#include <memory>
#include <string>

class Zombie;
namespace engine {
class Sprite;
}

struct ZombieBodyBuild {
    const BodyTemplateRow& row;
    // The zombie holds a weapon of its special feature (the row's armed variant, when it has one).
    bool weaponFlag = false;
    // Handed from the template step to the assembly.
    std::shared_ptr<engine::Sprite> extraTorsoSprite;
};

// The body sprites, armed variant, extra pieces, placement, tint and motions of the row, and its zombie fields.
void buildZombieTemplateBody(Zombie& zombie, ZombieBodyBuild& build);
// The armour pieces of the zombie record's armour type; sets `armorType` and `_wearsArmor`.
void buildZombieArmor(Zombie& zombie, const BodyTemplateRow& row);
// Every sprite into the zombie and its upper body in drawing order, then the jetpack.
void assembleZombieBody(Zombie& zombie, ZombieBodyBuild& build);
// The foot and hand points and the four IK limbs.
void buildZombieLimbs(Zombie& zombie, const BodyTemplateRow& row);
