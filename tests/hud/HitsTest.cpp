// Hit flashes that follow their actors, head shots, the impact effect of a projectile and muzzle particles.
#include "tests/hud/LayersFixture.h"

#include "actors/Actor.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/FrameCache.h"
#include "hud/HitAnimation.h"
#include "levels/LevelMaterialTypes.h"
#include "services/AchievementData.h"
#include "services/GameCenterHelper.h"
#include "weapons/Bullet.h"

#include <functional>

namespace {

// Triggers the front layer's hit and muzzle effects and reads the outcome from its batch node,
// which holds flashes and particles side by side. actorAt() supplies actors under the middle
// layer, flashes() picks out the hit animations in child order, and lifetime() steps the engine
// until they are gone. Cases share one front layer, so each loop either waits for its flashes to
// end or empties the node before the next case. Bullets made by bullet() are kept in shots, whose
// bodies TearDown removes while the world still has its body table. The actor type counts head
// hits, which shows whether a head shot reached the actor.
class CountingActor : public Actor {
public:
    void wasHitToHead() override { ++headHits; }
    int headHits = 0;
};

} // namespace

class Hits : public LayersTest {
protected:
    // Both the returned pointer and the batch node own the actor, so a test that wants it gone has
    // to take it from its parent as well as drop the pointer.
    std::shared_ptr<CountingActor> actorAt(const engine::Vec2& at) {
        auto actor = testing_support::makeNode<CountingActor>();
        actor->setPosition(at);
        middle->addBatchNodeItem(actor, 1);
        return actor;
    }
    // The pointers are borrowed from the batch node and go stale once a flash ends, so take a new
    // list after stepping far enough for that.
    std::vector<HitAnimation*> flashes() const {
        std::vector<HitAnimation*> found;
        for (engine::Node* child : front->_batchNode->children())
            if (child->typeName() == "HitAnimation") found.push_back(static_cast<HitAnimation*>(child));
        return found;
    }
    // Frames until no flash is left (at most a second).
    int lifetime() {
        for (int frame = 1; frame <= 60; ++frame) {
            harness.step();
            if (flashes().empty()) return frame;
        }
        // No expected life is within a frame of -1, so a flash that never ends fails the
        // comparison.
        return -1;
    }
    std::shared_ptr<Bullet> bullet(int weapon) {
        auto made = Bullet::createWithWorld(&world, weapon, 1, engine::Vec2(0, 0), 0, nullptr, false, 0);
        shots.push_back(made);
        return made;
    }
    void TearDown() override {
        for (auto& shot : shots) shot->removeBodies();
        LayersTest::TearDown();
    }
    std::vector<std::shared_ptr<Bullet>> shots;
};

TEST_F(Hits, EachFlashHasItsLookScaleAndLife) {
    auto actor = actorAt(engine::Vec2(300, 300));
    const engine::Color3B plain = engine::Color3B::WHITE;
    struct Case {
        const char* name;
        std::function<void()> start;
        std::vector<const char*> frames;
        engine::Color3B tint;
        // Scale before the first frame runs; 0 means that the flash grows from nothing.
        float startScale;
        bool held; // in _hitAnimations
        // Expected life in harness steps.
        int frames60;
    };
    // The lambdas only capture the actor here and run later in the loop, one at a time, so a flash
    // starts when its own case is due.
    const Case cases[] = {
        {"player", [&] { front->addPlayerHitAnimationToPosition({310, 300}, actor); }, {"player_hit.png"}, plain, 0,
         false, 15},
        {"zombie", [&] { front->addZombieHitAnimation(EquipmentIdNetGun, {310, 300}, 0, actor, false); },
         {"harpoon_zombie_hit.png"}, plain, 0, true, 15},
        {"dart", [&] { front->addZombieHitAnimation(EquipmentIdTranquilizer, {310, 300}, 0, actor, false); },
         {"harpoon_zombie_hit.png"}, plain, 0.4f, true, 9},
        {"hazard", [&] { front->addLevelHazardHitAnimation(EquipmentIdHarpoon1, {310, 300}); },
         {"harpoon_zombie_hit.png"}, plain, 0, false, 15},
        {"surfboard", [&] { front->addSurfboardHitAnimationToPoint({310, 300}); }, {"harpoon_zombie_hit.png"}, plain,
         0.2f, false, 12},
        {"boss", [&] { front->addBossZombieHitAnimation({310, 300}, 0, actor); },
         {"boss_hit_ring.png", "boss_hit_effect.png"}, engine::Color3B(214, 29, 29), 0, true, 27},
    };
    for (const Case& c : cases) {
        c.start();
        // Read before any step, while scale and position still have their starting values.
        const auto made = flashes();
        // Has to stop the test on a mismatch, because made[0] is used below. The boss case makes
        // two flashes, the ring first, and only that first one has its tint, scale and position
        // checked.
        ASSERT_EQ(made.size(), c.frames.size()) << c.name;
        for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->frameName(), c.frames[i]) << c.name;
        EXPECT_EQ(made[0]->colour(), c.tint) << c.name;
        EXPECT_EQ(made[0]->scale(), c.startScale) << c.name;
        EXPECT_EQ(made[0]->position(), engine::Vec2(310, 300)) << c.name;
        // The player's flash is given an actor and still stays out of the list, while both boss
        // flashes are in it.
        EXPECT_EQ(front->_hitAnimations.size(), c.held ? made.size() : 0u) << c.name;
        // Besides measuring, this empties the layer for the next case. The margin is one frame
        // either way, so 15 accepts 14 to 16.
        EXPECT_NEAR(lifetime(), c.frames60, 1) << c.name;
        EXPECT_TRUE(front->_hitAnimations.empty()) << c.name;
    }
}

TEST_F(Hits, OnlyTheBossRingIsDimmed) {
    auto boss = actorAt(engine::Vec2(300, 300));
    front->addZombieHitAnimation(EquipmentIdNetGun, engine::Vec2(310, 300), 0, boss, false);
    front->addBossZombieHitAnimation(engine::Vec2(310, 300), 0, boss);
    auto made = flashes();
    // Index 0 is the net gun's flash; the boss call then adds the ring at 1 and the effect at 2.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->opacity(), 255);
    EXPECT_EQ(made[1]->opacity(), 200); // the ring
    EXPECT_EQ(made[2]->opacity(), 255);

    // Without the ring's art, no other flash takes its opacity.
    auto& frames = engine::FrameCache::shared();
    frames.setStrict(true);
    frames.removeFrame("boss_hit_ring.png");
    // The effect's frame has to be present here, so that the ring's is the only one the boss call
    // lacks.
    if (!frames.find("boss_hit_effect.png")) frames.registerFrame("boss_hit_effect.png", engine::Size(64, 64));
    front->addBossZombieHitAnimation(engine::Vec2(310, 300), 0, boss);
    // Switched back before the ASSERT below, which could return early and leave the shared cache
    // strict.
    frames.setStrict(false);
    made = flashes();
    // Three flashes from before plus the effect alone. Index 2 is the older effect and index 3 the
    // new one, and neither may end up with the ring's 200.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[2]->opacity(), 255);
    EXPECT_EQ(made[3]->frameName(), "boss_hit_effect.png");
    EXPECT_EQ(made[3]->opacity(), 255);
}

TEST_F(Hits, FlashesFollowTheirActorUntilItIsRemoved) {
    auto zombie = actorAt(engine::Vec2(300, 300));
    auto other = actorAt(engine::Vec2(0, 0));
    front->addZombieHitAnimation(EquipmentIdNetGun, engine::Vec2(320, 310), 0, zombie, false);
    // The pointer stays good through the three steps below, well short of this flash's life of
    // about 15 frames.
    auto* flash = flashes().front();
    zombie->setPosition(400, 300);
    harness.step();
    // The flash keeps its first distance from the actor: (320, 310) - (300, 300) = (20, 10), added
    // to (400, 300).
    EXPECT_EQ(flash->position(), engine::Vec2(420, 310));

    front->actorRemoved(other); // not its actor: still linked
    zombie->setPosition(500, 300);
    harness.step();
    EXPECT_EQ(flash->position(), engine::Vec2(520, 310));

    front->actorRemoved(zombie);
    EXPECT_FALSE(flash->getLinkedActor());
    zombie->setPosition(0, 0);
    harness.step();
    // Still linked, it would have jumped to (20, 10) with the actor.
    EXPECT_EQ(flash->position(), engine::Vec2(520, 310));

    // A flash outside the list still leaves its parent.
    auto loose = HitAnimation::createWithType(HitAnimationPlayer);
    front->addBatchNodeItem(loose);
    front->hitSpriteRemoved(loose);
    EXPECT_EQ(loose->parent(), nullptr);
    // The entry left is the net gun's flash, which has not ended yet.
    EXPECT_EQ(front->_hitAnimations.size(), 1u);

    // A flash whose actor has gone stays put.
    front->addPlayerHitAnimationToPosition(engine::Vec2(10, 10), other);
    // Parent and test both let go of the actor without a call to actorRemoved, so the flash has to
    // cope with the loss by itself.
    other->removeFromParent();
    other.reset();
    harness.step();
    EXPECT_EQ(flashes().back()->position(), engine::Vec2(10, 10));
}

TEST_F(Hits, HeadShotsTintTheFlashAndSprayExceptWithTheBossHarpoon) {
    auto harpoonHeadshots = [] {
        auto data = GameCenterHelper::sharedHelper()->achievementDataWithAchievementId(AchievementIdHarpoonHeadshots);
        return data ? data->_progress : -1;
    };
    // Proves that the record exists, as the lambda gives -1 without one, and that counting starts
    // at zero.
    ASSERT_EQ(harpoonHeadshots(), 0);
    struct Case {
        int weapon;
        int particles;
        bool tinted;
        int achievement; // head shots counted for the harpoon achievement
    };
    for (const Case c : {Case{EquipmentIdHarpoon1, 5, true, 1}, Case{EquipmentIdDefaultHarpoon, 5, true, 0},
                         Case{EquipmentIdBossHarpoon, 0, false, 0}}) {
        front->_batchNode->removeAllChildren();
        // The list holds flashes apart from the batch node, so emptying the node alone would leave
        // the previous case's flash in it.
        front->_hitAnimations.clear();
        auto zombie = actorAt(engine::Vec2(100, 100));
        // Progress adds up over the cases, so each one compares against its own starting count.
        const int counted = harpoonHeadshots();
        front->addZombieHitAnimation(c.weapon, engine::Vec2(100, 120), 0, zombie, true);
        // The actor is told of the head shot by the same weapons that spray particles; the boss
        // harpoon does neither.
        EXPECT_EQ(zombie->headHits, c.particles ? 1 : 0) << c.weapon;
        EXPECT_EQ(harpoonHeadshots() - counted, c.achievement) << c.weapon;
        EXPECT_EQ(countStartingWith(made(), "headshot_particle.png"), c.particles) << c.weapon;
        ASSERT_EQ(flashes().size(), 1u);
        EXPECT_EQ(flashes()[0]->colour() == engine::Color3B(255, 255, 100), c.tinted) << c.weapon;
        for (engine::Node* p : front->_batchNode->children()) {
            if (p->typeName() != "Box2dParticle") continue;
            // Opacity varies from particle to particle, from 200 up to but not including 250.
            EXPECT_GE(p->opacity(), 200);
            EXPECT_LT(p->opacity(), 250);
        }
    }
}

TEST_F(Hits, AShotHitsWithTheEffectOfItsSurfaceAndEndsItsFlight) {
    struct Case {
        int weapon, kind, material;
        const char* effect; // frame prefix of what shows; empty: nothing
        bool ends;
    };
    // Surface and kind decide together: a dart on no material shows nothing for kind 0 but sparks
    // for kind 3, and for kind 1 it shows nothing even on rock. The tesla shot is the one that
    // flies on.
    const Case cases[] = {
        {EquipmentIdNetGun, 0, LevelMaterialRock, "spark_particle_", true},
        {EquipmentIdNetGun, 0, LevelMaterialMetal, "spark_particle_", true},
        {EquipmentIdHarpoon1, 0, LevelMaterialGround, "ground_particle_", true},
        {EquipmentIdBombGun, 0, LevelMaterialWood, "wood_particle_", true},
        {EquipmentIdTranquilizer, 0, LevelMaterialNone, "", true},
        {EquipmentIdTranquilizer, 3, LevelMaterialNone, "spark_particle_", true},
        {EquipmentIdTranquilizer, 1, LevelMaterialRock, "", true},
        {EquipmentIdTeslaGun, 0, LevelMaterialNone, "", false},
    };
    for (const Case& c : cases) {
        front->_batchNode->removeAllChildren();
        auto shot = bullet(c.weapon);
        ASSERT_TRUE(shot) << c.weapon;
        // Set by hand, since the shot never touches anything in the world here.
        shot->_lastSurfaceMaterial = c.material;
        front->bulletHit(c.kind, shot, engine::Vec2(40, 50), 30, nullptr);
        EXPECT_EQ(shot->_hitPosition, engine::Vec2(40, 50));
        const auto names = made();
        if (*c.effect) {
            // Every particle must carry the prefix. With no particles this would pass as 0 == 0,
            // so the check on names.empty() below is needed too.
            EXPECT_EQ(countStartingWith(names, c.effect), int(names.size())) << c.weapon << " " << c.material;
        }
        EXPECT_EQ(names.empty(), !*c.effect) << c.weapon << " " << c.kind << " " << c.material;
        EXPECT_EQ(shot->_spent, c.ends) << c.weapon;
        // Harpoons and nets that caught nothing yet are told they hit.
        EXPECT_EQ(shot->_hasHit, c.weapon == EquipmentIdHarpoon1 || c.weapon == EquipmentIdNetGun) << c.weapon;
    }
    // A net that has caught nothing yet is marked hit; one that caught is not.
    auto net = bullet(EquipmentIdNetGun);
    front->bulletHit(1, net, engine::Vec2(0, 0), 0, nullptr);
    EXPECT_TRUE(net->_hasHit);
    auto used = bullet(EquipmentIdNetGun);
    // One hit fewer than a new net has stands for a net that already caught something.
    --used->_netHitsLeft;
    front->bulletHit(1, used, engine::Vec2(0, 0), 0, nullptr);
    EXPECT_FALSE(used->_hasHit);
}

TEST_F(Hits, AGunFlamesByItsKind) {
    struct Case {
        int weapon;
        const char* stem; // frames stem1 and stem2 first, then stem3 and stem4
    };
    const Case cases[] = {
        {EquipmentIdHarpoon3, "gun_flame_spark_harpoon_3_"},
        {EquipmentIdBossHarpoon, "gun_flame_spark_harpoon_3_"},
        {EquipmentIdTeslaGun, "gun_flame_spark_tesla_"},
        {EquipmentIdHarpoon1, "gun_flame_spark_"},
        {EquipmentIdFreezerGun, "gun_flame_spark_"},
    };
    for (const Case& c : cases) {
        front->_batchNode->removeAllChildren();
        front->shootBulletType(c.weapon, engine::Vec2(0, 0), 0.5f, 2);
        const auto names = made();
        ASSERT_EQ(names.size(), 10u) << c.weapon;
        const std::string stem = c.stem;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Of the ten particles the first six use frames 1 or 2 and the last four use 3 or 4.
            // Either frame of a pair is accepted.
            const std::string a = stem + (i < 6 ? "1.png" : "3.png"), b = stem + (i < 6 ? "2.png" : "4.png");
            EXPECT_TRUE(names[i] == a || names[i] == b) << c.weapon << ": " << names[i];
        }
    }
}
