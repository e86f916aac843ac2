#pragma once

// Armed humanoids in the actor test world: the hunt's middle layer above the game layer they stand in (where
// their projectiles go), and a humanoid that records the weapon's answers it passes on.

#include "ActorFixture.h"

#include "actors/HumanoidWithGuns.h"
#include "hud/MiddleGraphicsHolder.h"
#include "weapons/Bullet.h"
#include "weapons/Weapon.h"

#include <vector>

class Gunner : public HumanoidWithGuns {
public:
    void gunShot() override {
        HumanoidWithGuns::gunShot();
        ++shots;
    }
    void finalBulletShot() override { ++lastBullets; }
    void weaponLoaded() override {
        HumanoidWithGuns::weaponLoaded();
        ++loads;
    }
    void gunOrTurretFired(EquipmentIds id) override {
        fired.push_back(id);
        HumanoidWithGuns::gunOrTurretFired(id);
    }
    void shootBulletType(EquipmentIds id, const engine::Vec2& position, float angle) override {
        shotAngles.push_back(angle);
        HumanoidWithGuns::shootBulletType(id, position, angle);
    }
    int shots = 0;
    int lastBullets = 0;
    int loads = 0;
    std::vector<int> fired;
    std::vector<float> shotAngles; // radians
};

class GunsTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        middle = MiddleGraphicsHolder::create();
        layer->parent()->addChild(middle.get());
        gameLayer = engine::Node::create();
        middle->addChild(gameLayer);
    }

    // Built as the player's build makes it (the weapon's init makes both body parts), standing still in the air.
    std::shared_ptr<Gunner> gunner(ActorTemplates actorTemplate = ActorTemplateFirst,
                                   const engine::Vec2& at = engine::Vec2(0, 300), int team = 1) {
        auto actor = gn_vantic_allocator<Gunner>::alloc();
        EXPECT_TRUE(actor->initWithWorld(&world, at, team, actorTemplate, ActorSubTypeNone, 0));
        actor->updateGravityScale(0);
        actor->_maxSpeed = 10;
        actor->_maxSpeedFactor = 1;
        gameLayer->addChild(actor.get());
        return actor;
    }
    // Holding the gun with ammunition.
    std::shared_ptr<Gunner> armed(EquipmentIds id, ActorTemplates actorTemplate = ActorTemplateFirst,
                                  const engine::Vec2& at = engine::Vec2(0, 300)) {
        auto actor = gunner(actorTemplate, at);
        actor->addWeaponWithId(id, 5);
        EXPECT_TRUE(actor->switchToWeapon(id));
        return actor;
    }

    // The projectiles in the middle layer, oldest first.
    std::vector<Bullet*> bullets() const {
        std::vector<Bullet*> found;
        for (engine::Node* child : middle->_batchNode->children())
            if (child->typeName() == "Bullet") found.push_back(static_cast<Bullet*>(child));
        return found;
    }

    std::shared_ptr<MiddleGraphicsHolder> middle;
    engine::Node* gameLayer = nullptr;
};
