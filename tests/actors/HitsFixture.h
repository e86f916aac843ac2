#pragma once

// Humanoids that weapons and melee reach: a front layer that keeps the hit effects it is asked for, a humanoid that
// records the hooks its hits call, and projectiles flying at it.

#include "ActorFixture.h"

#include "weapons/Bullet.h"

#include <cmath>
#include <vector>

class RecordingFront : public FrontGraphicsHolder {
public:
    static std::shared_ptr<RecordingFront> install(b2World* world) {
        auto holder = gn_vantic_allocator<RecordingFront>::alloc();
        if (!holder->init()) return {};
        holder->_world = world;
        _sharedHolder = holder;
        return holder;
    }
    void bulletHit(int kind, const std::shared_ptr<Bullet>&, const engine::Vec2&, float,
                   const std::shared_ptr<Actor>&) override {
        effects.push_back(kind);
    }
    void addZombieHitAnimation(int, const engine::Vec2&, float, const std::shared_ptr<Actor>&, bool head) override {
        hitAnimations.push_back(head);
    }
    void addBossZombieHitAnimation(const engine::Vec2&, float, const std::shared_ptr<Actor>&) override {
        ++bossAnimations;
    }
    void addPlayerHitAnimationToPosition(const engine::Vec2&, const std::shared_ptr<Actor>& actor) override {
        meleeVictims.push_back(actor);
    }
    std::vector<int> effects;
    std::vector<bool> hitAnimations; // head hits
    int bossAnimations = 0;
    std::vector<std::shared_ptr<Actor>> meleeVictims;
};

class RecordingHumanoid : public Humanoid {
public:
    void wasShotInHeadWithWeapon() override { ++headShots; }
    void armorDamageDone(int damage) override { armourDamage.push_back(damage); }
    void makeFace(FaceTypes face) override { faces.push_back(face); }
    void meleeHitReceived(bool right, int value) override {
        meleeHits.push_back(value);
        Humanoid::meleeHitReceived(right, value);
    }
    int headShots = 0;
    std::vector<int> armourDamage;
    std::vector<int> faces;
    std::vector<int> meleeHits;
};

class HitsTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        front = recording = RecordingFront::install(&world);
    }

    // A zombie (team 2) in the air at the origin, with hit points.
    std::shared_ptr<RecordingHumanoid> target(int hitPoints = 5, int team = 2) {
        auto actor = humanoid<RecordingHumanoid>(ActorTemplateFirst, team, engine::Vec2(0, 300));
        actor->_hitPoints = actor->_maxHitPoints = hitPoints;
        actor->updateGravityScale(0);
        return actor;
    }
    // A projectile of the gun flying right at `speed` m/s, with its damage left.
    std::shared_ptr<Bullet> shot(EquipmentIds gun, float damage = 1, float speed = 10,
                                 const std::shared_ptr<Actor>& shooter = nullptr) {
        auto bullet = Bullet::createWithWorld(&world, gun, 0, engine::Vec2(-40, 320), 0, shooter, false, 0);
        EXPECT_TRUE(bullet);
        bullet->_damageLeft = damage;
        bullet->updateInitialSpeed(speed, 0);
        layer->addChild(bullet.get());
        return bullet;
    }

    std::shared_ptr<RecordingFront> recording;
};
