// A zombie's body armour: the pieces of its record's armour type, at the armour offset and scale of its row.

#include "actors/Zombie.h"
#include "actors/ZombieBodyBuild.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"

void buildZombieArmor(Zombie& z, const BodyTemplateRow& row) {
    z.armorType = z._zombieInfo ? z._zombieInfo->armorType : 0;
    const BodyArmorRow* armour = bodyArmorRow(z.armorType);
    if (!armour) return;
    const engine::Vec2 offset(row.armorOffset.x, row.armorOffset.y);
    const float scale = row.resolvedArmorScale();
    auto piece = [&](const char* frame) {
        if (!frame) return std::shared_ptr<engine::Sprite>();
        auto sprite = GNUtils::createSprite(frame);
        sprite->setPosition(offset);
        sprite->setScale(scale);
        return sprite;
    };
    z._armorSprite3 = piece(armour->front);
    z._armorSprite1 = piece(armour->damaged1);
    z._armorSprite2 = piece(armour->damaged2);
    z._armorSprite4 = piece(armour->back);
    z._wearsArmor = true;
}
