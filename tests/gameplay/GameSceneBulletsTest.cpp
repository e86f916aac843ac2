#include "HuntFixture.h"

#include "actors/Balloon.h"
#include "actors/CageShip.h"
#include "app/FPSManager.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/Image.h"
#include "tests/support/Pictures.h"
#include "gameplay/Box2dHelper.h"
#include "hud/GameLayer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"
#include "weapons/RopeDrawData.h"
#include "weapons/Weapon.h"

#include <algorithm>
#include <cmath>

namespace {

// Projectiles of a hunt whose own step is held: each frame steps the world, hands the projectile to the scene's
// projectile work and runs the engine's frame (the projectiles' own updates), so the work is seen alone.
class HuntBullets : public HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        select(EquipmentIdHarpoon1);
        own(EquipmentIdHarpoon1, true, 5);
        ASSERT_TRUE(startHeldHunt());
    }
    bool startHeldHunt(int levelNumber = kSwampLevel) {
        if (!startHunt(levelNumber)) return false;
        scene->_paused = true;
        player = scene->_player;
        player->teleportToPosition(engine::Vec2(400, 300));
        return true;
    }

    std::shared_ptr<Bullet> shoot(int kind, const engine::Vec2& at, float angle = 0) {
        auto b = scene->_middleGraphicsHolder->shootBulletType(kind, 1, at, angle, player, scene->_world, false, 0);
        if (b && kind != EquipmentIdDefaultHarpoon && Bullet::isHarpoonKind(kind))
            player->_harpoonRope = scene->_middleGraphicsHolder->addLongRopeToBullet(b, player->_body, player->_facingRight);
        return b;
    }
    std::shared_ptr<Zombie> zombieAt(const engine::Vec2& at) {
        CatchLevel::ZombieSpawnInfo info;
        info.position = at;
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        send("EVENT_ZOMBIE_SPAWNED", &info);
        return level()._zombies.back();
    }
    void frame(const std::shared_ptr<Bullet>& b, int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            const float r = FPSManager::sharedManager()->FPSRatio();
            scene->_world->Step(0.016666f * r, int(std::round(12 * r)), int(std::round(6 * r)));
            if (b && b->_body && !b->_removed) scene->updateBulletAfterStep(b, dt);
            harness.step(dt);
        }
    }
    // Frames until the projectile has gone, at most the limit; -1 when it stays.
    int framesUntilGone(const std::shared_ptr<Bullet>& b, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame(b);
            if (!b->_body) return i;
        }
        return -1;
    }
    // The harpoon went into the ground where it is.
    static void stickInGround(Bullet& b) {
        b.bulletHitFirstObject();
        b._stuck = b._groundHit = b._stuckInSurface = true;
        b._stuckPoint = Box2dHelper::toPixels(b._body->GetPosition());
        b._body->SetLinearVelocity(b2Vec2(0, 0));
        b._body->SetGravityScale(0);
    }
    // A zombie the harpoon holds, as the actor's own step records it.
    void hold(const std::shared_ptr<Bullet>& b, const std::shared_ptr<Zombie>& zombie) {
        ++b->_hitCount;
        b->_linkedActors.push_back(zombie);
        zombie->_isHarpooned = true;
        zombie->_harpoon = b;
        zombie->firstOfCatch = b->_linkedActors.size() == 1;
        scene->_harpoonCatchPending = true;
    }

    std::shared_ptr<Player> player;
};

TEST_F(HuntBullets, AMissedHarpoonIsWeldedReelsItsRopeInAndGivesItsShotBack) {
    auto b = shoot(EquipmentIdHarpoon1, engine::Vec2(600, 300));
    ASSERT_TRUE(b);
    stickInGround(*b);
    player->_weapon->addAmmoToWeapon(EquipmentIdHarpoon1, -1); // the shot in flight
    const int ammo = player->_weapon->weaponTotalAmmoWith(EquipmentIdHarpoon1);
    frame(b);
    ASSERT_TRUE(b->_weldJoint);
    EXPECT_EQ(b->_weldJoint->GetBodyB(), level()._groundBody);
    EXPECT_TRUE(b->_processed);
    EXPECT_TRUE(b->_releaseEnabled);
    EXPECT_TRUE(b->_reelIn) << "the reel starts a frame after the stick";

    int frames = 0;
    while (!b->_retracting && frames++ < 120)
        frame(b);
    ASSERT_TRUE(b->_retracting);
    EXPECT_GE(b->_reeledPieceCount, b->_ropePieceCount - 5) << "the reel let go with at most 5 pieces out";
    EXPECT_EQ(player->_weapon->weaponTotalAmmoWith(EquipmentIdHarpoon1), ammo + 1);
    EXPECT_EQ(b->_body->GetFixtureList()->GetFilterData().maskBits, 0) << "it flies back through everything";
    // About 8.6 frames at 60 fps.
    EXPECT_EQ(framesUntilGone(b, 20), 9);
    EXPECT_TRUE(b->_removed);
    EXPECT_FALSE(b->parent());
}

TEST_F(HuntBullets, AHarpoonThatHoldsAZombieCountsItAtOnceReelsAndLiftsItByBalloon) {
    auto zombie = zombieAt(engine::Vec2(520, 300));
    auto b = shoot(EquipmentIdHarpoon1, engine::Vec2(500, 300));
    ASSERT_TRUE(zombie && b);
    hold(b, zombie);
    const std::size_t catches = level()._ship->catchData().size();
    frame(b);
    EXPECT_TRUE(b->_processed);
    EXPECT_EQ(level()._ship->catchData().size(), catches + 1) << "counted when it sticks";
    EXPECT_FALSE(b->_releaseEnabled);

    int frames = 0;
    while (!b->_balloonLaunched && frames++ < 200)
        frame(b);
    ASSERT_TRUE(b->_balloonLaunched);
    EXPECT_LT(b->_ropePieceCount - b->_reeledPieceCount, 4) << "short flights keep 4 pieces out";
    ASSERT_TRUE(b->_carriedBalloon);
    EXPECT_EQ(b->_carriedBalloon->parent(), scene->_middleGraphicsHolder->_batchNode.get());
    EXPECT_FALSE(scene->_harpoonCatchPending);
    EXPECT_EQ(player->_harpoonRope, nullptr) << "the balloon takes the rope from the player";
    EXPECT_EQ(level()._ship->catchData().size(), catches + 1) << "the lift counts nothing again";

    // The picture: the player, the reeled-in rope from the balloon down to the harpoon in the zombie.
    frame(b, 20);
    scene->enableDebugDraw();
    const engine::Size window = scene->currentWindowSize();
    const engine::Vec2 view = engine::Vec2(window.width / 2, window.height / 2) - player->position();
    scene->_gameLayer->setScale(1);
    scene->_gameLayer->setPosition(view);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("hunt-harpoon-balloon")));
    const engine::Image image = engine::renderPicture();
    const engine::Vec2 balloonAt = view + Box2dHelper::toPixels(b->_carriedBalloon->_body->GetPosition());
    EXPECT_TRUE(litNear(image, int(balloonAt.x), int(balloonAt.y))) << "the balloon";

    scene->removeBullet(b, true);
    EXPECT_TRUE(b->_removed);
    EXPECT_FALSE(b->_carriedBalloon);
    EXPECT_TRUE(b->_linkedActors.empty());
    for (std::size_t i = 0; i + 1 < b->_ropeDrawData.size(); ++i) EXPECT_FALSE(b->_ropeDrawData[i]->_ropeBody);
    scene->removeBullet(b, true); // a removed harpoon is left alone
}

// A zombie the harpoon hit but that never joined its list is given up after 30 frames; then the catch counts.
TEST_F(HuntBullets, AHarpoonWaitsThirtyFramesForEveryZombieItHitToJoinItsCatch) {
    auto b = shoot(EquipmentIdHarpoon1, engine::Vec2(500, 300));
    hold(b, zombieAt(engine::Vec2(520, 300)));
    ++b->_hitCount;
    // Above 30 units: the 31st frame at 60 fps.
    frame(b, 30);
    EXPECT_FALSE(b->_processed);
    EXPECT_EQ(b->_hitCount, 2);
    frame(b);
    EXPECT_EQ(b->_hitCount, 1);
    EXPECT_TRUE(b->_processed);
}

TEST_F(HuntBullets, AStrainedOrOldWeldLetsTheHarpoonSpringBack) {
    struct Case {
        float age;
        int springsOnFrame; // 0: holds
    };
    // Neither reel nor release: the weld alone. Above 120 units of age the unstuck timer runs, and the harpoon
    // springs when that passes 10: on its 11th frame at 60 fps.
    DebugVariables::sharedVariables()->bulletReleaseOnStep = false;
    for (const Case c : {Case{0, 0}, Case{121, 11}, Case{119, 12}}) {
        auto b = shoot(EquipmentIdHarpoon1, player->position() + engine::Vec2(150, 150));
        b->_body->SetLinearVelocity(b2Vec2(0, 0));
        b->_body->SetGravityScale(0);
        // Without its rope's bodies nothing tugs at the weld.
        player->_harpoonRope = nullptr;
        for (const auto& piece : b->_ropeDrawData) {
            if (!piece->_ropeBody) continue;
            scene->_bodies.remove(BodyHandle::of(piece->_ropeBody));
            scene->_world->DestroyBody(piece->_ropeBody);
            piece->_ropeBody = nullptr;
        }
        stickInGround(*b);
        frame(b);
        ASSERT_TRUE(b->_weldJoint);
        b->_stuckAge = c.age;
        int sprung = 0;
        for (int i = 1; i <= 12 && !sprung; ++i) {
            frame(b);
            if (!b->_weldJoint) sprung = i;
        }
        EXPECT_EQ(sprung, c.springsOnFrame) << c.age;
        if (c.springsOnFrame) {
            EXPECT_NEAR(b->_body->GetLinearVelocity().Length(), 15, 0.5f);
        }
        scene->removeBullet(b, true);
    }
}

// A harpoon without hits goes back once the player has stood within 140 px of it for more than 4 units: on the
// fifth frame at 60 fps.
TEST_F(HuntBullets, AHarpoonWithoutHitsGoesBackAfterThePlayerStoodByItForMoreThanFourUnits) {
    DebugVariables::sharedVariables()->bulletReleaseOnStep = false; // no reel: the rope stays out
    auto b = shoot(EquipmentIdHarpoon1, player->position() + engine::Vec2(60, 0));
    ASSERT_TRUE(b);
    b->_body->SetLinearVelocity(b2Vec2(0, 0));
    b->_body->SetGravityScale(0);
    stickInGround(*b);
    frame(b);
    ASSERT_TRUE(b->_processed);
    ASSERT_GT(b->_ropePieceCount - b->_reeledPieceCount, 5);
    b->_releaseEnabled = true;
    int released = 0;
    for (int i = 1; i <= 8 && !released; ++i) {
        frame(b);
        ASSERT_LT(player->position().distance(b->position()), 140) << i;
        if (b->_retracting) released = i;
    }
    EXPECT_EQ(released, 5);
}

TEST_F(HuntBullets, DartsSlowDownToThirtyAndLeaveAPickableWhereTheyMissed) {
    auto b = shoot(EquipmentIdTranquilizer, engine::Vec2(600, 800));
    ASSERT_TRUE(b);
    b->_body->SetGravityScale(0);
    b->_body->SetLinearVelocity(b2Vec2(40, 0));
    frame(b);
    EXPECT_NEAR(b->_body->GetLinearVelocity().x, 40 * 0.985f, 1e-3f);
    frame(b, 30);
    EXPECT_LE(b->_body->GetLinearVelocity().x, 30.0f);
    EXPECT_GT(b->_body->GetLinearVelocity().x, 30 * 0.985f);

    const std::size_t pickables = level()._pickableItems.size();
    b->_missed = b->_stuck = true;
    frame(b);
    EXPECT_FALSE(b->_body);
    EXPECT_EQ(level()._pickableItems.size(), pickables + 1);
    auto spent = shoot(EquipmentIdTranquilizer, engine::Vec2(600, 800));
    spent->_dartStuck = true;
    frame(spent);
    EXPECT_FALSE(spent->_body);
    EXPECT_EQ(level()._pickableItems.size(), pickables + 1) << "a dart in a zombie is spent";
}

TEST_F(HuntBullets, TheFreezerHomesOnItsTarget) {
    struct Case {
        float dt, speed, keptSpeed, turn;
    };
    // The turn kept of the gap: 15 % a frame at 60 fps, 0.15^(1/2) at 30.
    for (const Case c : {Case{1.0f / 60, 27.5f, 28, 0.15f}, Case{1.0f / 60, 30, 30, 0.15f},
                         Case{1.0f / 30, 20, 21, 0.3873f}}) {
        harness.stepFrames(60, c.dt);
        const float r = FPSManager::sharedManager()->FPSRatio();
        ASSERT_NEAR(r, 60 * c.dt, 0.01f);
        auto zombie = zombieAt(engine::Vec2(600, 1200));
        auto b = shoot(EquipmentIdFreezerGun, engine::Vec2(600, 900));
        b->_body->SetGravityScale(0);
        b->_homingDelay = 0;
        b->_homingTarget = zombie;
        b->_body->SetLinearVelocity(b2Vec2(c.speed, 0));
        const engine::Vec2 at = Box2dHelper::toPixels(b->_body->GetPosition());
        const float aim = std::atan2(zombie->position().y + 0.3f * zombie->_bodyHeight - at.y, zombie->position().x - at.x);
        scene->updateBulletAfterStep(b, c.dt);
        const b2Vec2 v = b->_body->GetLinearVelocity();
        EXPECT_NEAR(v.Length(), c.keptSpeed, 1e-3f) << c.speed;
        EXPECT_NEAR(std::atan2(v.y, v.x), aim * c.turn, 2e-3f) << c.dt;
        EXPECT_NEAR(c.turn, std::pow(0.15f, 1 / r), 1e-3f);
        EXPECT_TRUE(b->_freezerRegistered);
        scene->removeBullet(b, true);
        EXPECT_FALSE(b->_homingTarget) << "a removed freezer shot leaves the level's list";
        EXPECT_EQ(std::count(level()._freezerGunBullets.begin(), level()._freezerGunBullets.end(), b), 0);
    }
}

// A roped harpoon's step keeps the pieces it has out for its next contact, which then no longer goes deep; a
// harpoon without a rope keeps none.
TEST_F(HuntBullets, AHarpoonsStepStoresTheRopePiecesItHasOut) {
    auto roped = shoot(EquipmentIdHarpoon1, engine::Vec2(500, 400));
    auto bare = shoot(EquipmentIdDefaultHarpoon, engine::Vec2(500, 600));
    ASSERT_TRUE(roped && bare);
    EXPECT_EQ(roped->_ropePiecesInUse, 0) << "nothing before its first step";
    frame(roped);
    scene->updateBulletAfterStep(bare, 1.0f / 60);
    EXPECT_EQ(roped->_ropePiecesInUse, roped->_ropePieceCount - roped->_reeledPieceCount);
    EXPECT_GE(roped->_ropePiecesInUse, roped->_ropePieceLimit - 1);
    EXPECT_EQ(bare->_ropePiecesInUse, 0);
}

TEST_F(HuntBullets, ATeslaChainReachesTheNextZombieAndEndsSixtyFramesAfterTheLast) {
    struct Case {
        int kind;
        bool fromTrap;
    };
    for (const Case c : {Case{EquipmentIdTeslaGun, false}, Case{EquipmentIdTeslaTrap, true}}) {
        auto first = zombieAt(engine::Vec2(600, 300));
        auto second = zombieAt(engine::Vec2(700, 300));
        auto b = Bullet::createWithWorld(scene->_world, c.kind, 1, engine::Vec2(600, 300), 0, player, false, 0);
        ASSERT_TRUE(b);
        scene->_middleGraphicsHolder->addBatchNodeItem(b, 6);
        EXPECT_EQ(b->_fromTeslaTrap, c.fromTrap);
        b->addElectrocuteTarget(first);
        first->electrocute();
        const std::size_t catches = level()._ship->catchData().size();
        int frames = 0;
        while (!second->_isElectrocuted && frames++ < 30)
            frame(b);
        EXPECT_TRUE(second->_isElectrocuted) << "the chain jumps within 250 px";
        EXPECT_EQ(second->caughtByEquipment == EquipmentIdTeslaTrap, c.fromTrap);
        frames = 0;
        while (!b->_chainClosed && frames++ < 30)
            frame(b);
        ASSERT_TRUE(b->_chainClosed);
        frame(b, 59);
        EXPECT_TRUE(b->_electrocuting) << "a closed chain waits 60 frames";
        frame(b, 2);
        EXPECT_FALSE(b->_electrocuting);
        EXPECT_FALSE(first->_isElectrocuted);
        EXPECT_EQ(b->_linkedActors.size(), 2u);
        EXPECT_EQ(level()._ship->catchData().size(), catches + 2) << "a tesla catch goes to the ship zombie by zombie";
        const std::size_t pickables = level()._pickableItems.size();
        frame(b);
        EXPECT_FALSE(b->_body);
        EXPECT_EQ(level()._pickableItems.size(), pickables) << "a chain leaves no ammunition";
    }
}

// A tesla shot kills the animal it reaches and shocks it: the level keeps it, shaking, until the chain ends, and
// only then takes it away with its coin.
TEST_F(HuntBullets, AShockedAnimalStaysUntilTheTeslaChainEnds) {
    auto wolf = level().addHostileHazardToPosition(engine::Vec2(600, 300));
    auto b = Bullet::createWithWorld(scene->_world, EquipmentIdTeslaGun, 1, engine::Vec2(600, 300), 0, player, false, 0);
    ASSERT_TRUE(wolf && b);
    scene->_middleGraphicsHolder->addBatchNodeItem(b, 6);
    // What the shot's contact leaves.
    wolf->_killed = wolf->_electrocuted = true;
    b->addElectrocuteTarget(wolf);
    const std::size_t pickables = level()._pickableItems.size();
    int frames = 0;
    while (b->_electrocuting && frames++ < 120) {
        frame(b);
        if (!b->_electrocuting) break;
        ASSERT_FALSE(wolf->_removedFromWorld) << "frame " << frames;
        ASSERT_NE(std::find(level()._hazards.begin(), level()._hazards.end(), wolf), level()._hazards.end());
    }
    ASSERT_FALSE(b->_electrocuting);
    EXPECT_GT(frames, 60) << "the shock played out";
    EXPECT_FALSE(wolf->_electrocuted);
    frame(b);
    EXPECT_TRUE(wolf->_removedFromWorld);
    EXPECT_EQ(std::find(level()._hazards.begin(), level()._hazards.end(), wolf), level()._hazards.end());
    EXPECT_EQ(level()._pickableItems.size(), pickables + 1) << "its coin";
}

// An animal the chain jumps to from a zombie is shocked but not killed: once the chain ends it stays on the ground
// (a crawler walks on along it) and in the level, as before.
TEST_F(HuntBullets, AnAnimalTheTeslaChainOnlyReachedKeepsItsFooting) {
    struct Case {
        const char* name;
        int level;
        LevelHazardTypes type;
    };
    const Case cases[] = {
        {"crab", LevelNumberBeachFirst, Crab},
        {"snake", kSwampLevel, Snake},
        {"wolf", kSwampLevel, Wolf},
    };
    // Out of the wolf's sight of the player, so that it stays where it sits.
    const engine::Vec2 at(1100, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(startHeldHunt(c.level));
        if (c.type == Wolf) {
            level().addHostileHazardToPosition(at);
        } else {
            level().addCrawlingHazardToPosition(at);
        }
        auto animal = level()._hazards.back();
        ASSERT_EQ(animal->_type, c.type);
        frame(nullptr, 90);
        const engine::Vec2 standing = animal->position();

        auto zombie = zombieAt(standing + engine::Vec2(-120, 0));
        auto b =
            Bullet::createWithWorld(scene->_world, EquipmentIdTeslaGun, 1, zombie->position(), 0, player, false, 0);
        ASSERT_TRUE(b);
        scene->_middleGraphicsHolder->addBatchNodeItem(b, 6);
        b->addElectrocuteTarget(zombie);
        zombie->electrocute();
        int frames = 0;
        while (!animal->_electrocuted && frames++ < 30)
            frame(b);
        ASSERT_TRUE(animal->_electrocuted) << "the chain jumps to it";
        EXPECT_FALSE(animal->_killed);
        frames = 0;
        while (b->_electrocuting && frames++ < 120)
            frame(b);
        ASSERT_FALSE(b->_electrocuting);
        EXPECT_FALSE(animal->_electrocuted);

        frame(b, 120);
        EXPECT_NE(std::find(level()._hazards.begin(), level()._hazards.end(), animal), level()._hazards.end());
        EXPECT_FALSE(animal->_removedFromWorld);
        EXPECT_NEAR(animal->position().y, standing.y, 1) << "on the ground where it stood";
    }
}

} // namespace
