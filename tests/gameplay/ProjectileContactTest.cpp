// What projectiles do on ground, wood, rock, actors, armour, hazards, breakable objects and bubbles, at the
// thresholds that decide it.

#include "PhysicsFixture.h"

#include "content/EquipmentIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/CustomObstacle.h"
#include "levels/LevelHazard.h"
#include "levels/LevelObject.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "weapons/Bullet.h"
#include "weapons/BulletHitData.h"
#include "weapons/ZombieBubble.h"

#include <algorithm>
#include <cmath>

using namespace CollisionFilters;

namespace {
constexpr float kDegree = 3.14159265f / 180;

// Shots are placed already overlapping or touching their target, so the contact begins in the
// first step and one call of step is enough to see the outcome.
class Projectiles : public PhysicsTest {
protected:
    // The flight rules of a hit harpoon give it gravity again: without it the step shows only what the contact left.
    void SetUp() override {
        PhysicsTest::SetUp();
        world.SetGravity(b2Vec2(0, 0));
    }

    // A projectile of the gun at a position (metres) flying at an angle (degrees) with a speed (m/s), nose along
    // its flight unless told otherwise. No gravity, so the step shows what the contact left.
    std::shared_ptr<Bullet> shoot(int type, const b2Vec2& position, float degrees, float speed, float nose = 1000) {
        auto P = makeNode<Bullet>();
        P->_weaponId = type;
        // These flags are set by hand from the weapon id, so a new harpoon or net id has to be
        // added here as well.
        P->_harpoonKind = type == 0 || type == 1 || type == 2 || type == 10;
        P->_net = type == 4;
        P->_netHitsLeft = P->_net ? 3 : 0;
        // Old enough not to count as just fired; a shot only 5 frames old is treated as aligned
        // whatever way its nose points.
        P->_framesAlive = 30;
        // 1000 stands for "no nose given". With degrees -90 and nose 180 the body is turned to 180
        // degrees while the velocity still points straight down.
        const float angle = (nose == 1000 ? degrees : nose) * kDegree;
        P->_body = body(P, position, b2_dynamicBody, angle);
        P->_body->SetGravityScale(0);
        // Box2D checks a bullet body continuously against moving bodies too, so a fast shot does
        // not jump over a zombie between two steps.
        P->_body->SetBullet(true);
        circle(P->_body, 0.1f, type == 7 ? teslaShot : bullet);
        P->_body->SetLinearVelocity(speed * b2Vec2(std::cos(degrees * kDegree), std::sin(degrees * kDegree)));
        return P;
    }

    // A projectile touching the ground's top at x.
    std::shared_ptr<Bullet> intoGround(int type, float x, float degrees, float speed, float nose = 1000) {
        // The radius is 0.1 m, so a centre at 0.05 m puts the lowest point at -0.05 m, just inside
        // ground whose top is at 0.
        return shoot(type, b2Vec2(x, 0.05f), degrees, speed, nose);
    }

    std::shared_ptr<RecordingZombie> zombieAt(const b2Vec2& position) {
        auto z = humanoid<RecordingZombie>(position, false);
        z->_body->SetGravityScale(0);
        return z;
    }

    // A projectile touching the zombie's left side, flying right.
    std::shared_ptr<Bullet> intoZombie(int type, const RecordingZombie& z, float speed, float degrees = 0,
                                       float nose = 1000) {
        // The shot's right edge lies at -0.35 m from the zombie's centre. The offset ignores the
        // flight angle, so other values of degrees still start on the left side.
        const b2Vec2 at = z._body->GetPosition() + b2Vec2(-0.45f, 0);
        return shoot(type, at, degrees, speed, nose);
    }

    b2Vec2 velocity(const Bullet& P) const { return P._body->GetLinearVelocity(); }
};
} // namespace

TEST_F(Projectiles, HarpoonSticksInGroundWhenFastFrontalAlignedAndSteep) {
    ground(LevelMaterialGround);
    struct Case {
        float degrees;
        // In metres per second, while the limit is in pixels at 32 to the metre: 15.625 * 32 = 500
        // just sticks, 15.5 * 32 = 496 does not.
        float speed;
        bool stuck;
    };
    // Steep from 118 degrees between normal and flight; fast from 500 px/s.
    const Case cases[] = {{-90, 30, true}, {-152.5f, 30, true}, {-90, 15.625f, true}, {-90, 15.5f, false}};
    // The four shots land at -8, -4, 0 and 4, all on the ground that spans -10 to 10 and too far
    // apart to touch each other.
    float x = -8;
    for (const auto& c : cases) {
        auto P = intoGround(0, x, c.degrees, c.speed);
        step();
        EXPECT_EQ(P->_stuck, c.stuck) << c.degrees << " " << c.speed;
        EXPECT_EQ(P->_lastSurfaceMaterial, LevelMaterialGround);
        x += 4;
    }
    // The shot that fails to stick shows a hit as well, hence four. The first one is checked
    // below: -0.025 m is midway between the ground's top at 0 and the projectile's lowest point at
    // -0.05.
    ASSERT_EQ(front->hitPositions.size(), 4u);
    // A stuck harpoon shows its hit 10 px further along its nose.
    EXPECT_NEAR(front->hitPositions[0].y, Box2dHelper::toPixels(b2Vec2(0, -0.025f)).y - 10, 1.5f);
}

TEST_F(Projectiles, HarpoonGlancesOffGroundAtAShallowApproach) {
    ground(LevelMaterialGround);
    // This flight makes 116.5 degrees with the upward normal, against 117.5 for the -152.5 shot
    // that sticks in the test above, so the two tests enclose the limit within one degree.
    auto fast = intoGround(0, -5, -153.5f, 30);
    auto slow = intoGround(0, 5, -153.5f, 20);
    step();
    EXPECT_FALSE(fast->_stuck);
    EXPECT_TRUE(fast->_firstHitDone);
    // The glance leaves a fixed crawl rather than a share of the 30 m/s; the two checks after it
    // show that only the vertical direction turned round.
    EXPECT_NEAR(velocity(*fast).Length(), 0.5f, 0.02f);
    EXPECT_LT(velocity(*fast).x, 0);
    EXPECT_GT(velocity(*fast).y, 0) << "mirrored off the ground";
    EXPECT_FLOAT_EQ(fast->_body->GetFixtureList()->GetFriction(), 0.98f);
    // At 20 m/s it is only slowed.
    EXPECT_FALSE(slow->_firstHitDone);
    EXPECT_FALSE(slow->_stuck);
    // Half of 20 is 10 m/s. The check is an upper bound because friction in the same step may take
    // off more.
    EXPECT_LE(velocity(*slow).Length(), 10.01f) << "halved, then the ground's friction";
    EXPECT_FLOAT_EQ(slow->_body->GetFixtureList()->GetFriction(), 0.98f);
}

TEST_F(Projectiles, GunShotsOnGroundMissOrEnd) {
    ground(LevelMaterialGround);
    auto freezer = intoGround(8, -6, -90, 20);
    // The nose is 10 degrees off the flight so that the stuck angle checked below can be told
    // apart: it must be the nose's -80, not the flight's -90.
    auto dart = intoGround(5, -2, -90, 20, -80);
    auto tesla = intoGround(7, 2, -90, 20);
    step();
    EXPECT_TRUE(freezer->_missed);
    EXPECT_TRUE(freezer->_spent);
    EXPECT_EQ(soundsPlayed("freezer_gun_miss.aifc"), 1);
    EXPECT_TRUE(dart->_missed && dart->_stuck && dart->_spent);
    EXPECT_NEAR(dart->_stuckAngle, -80 * kDegree, 1e-4f);
    EXPECT_TRUE(tesla->_spent);
    // Ending and missing are separate flags: the freezer shot and the dart set both on ground, the
    // tesla shot only the first.
    EXPECT_FALSE(tesla->_missed);
    // A spent projectile keeps only the ground and scenery.
    EXPECT_EQ(tesla->_body->GetFixtureList()->GetFilterData().maskBits, kSpentBulletMask);
}

TEST_F(Projectiles, RockAndMetalDeflect) {
    ground(LevelMaterialRock);
    auto fast = intoGround(1, -6, -90, 30);
    auto slow = intoGround(1, -2, -90, 20);
    auto dart = intoGround(5, 2, -90, 20);
    step();
    EXPECT_TRUE(fast->_firstHitDone);
    // The rebound keeps 0.7 of the speed: 30 * 0.7 = 21 m/s, now upwards.
    EXPECT_NEAR(velocity(*fast).y, 21, 0.05f);
    EXPECT_FALSE(fast->_stuck);
    EXPECT_FALSE(slow->_firstHitDone);
    // Both harpoons sound, although the slower one is not marked as having made its first hit.
    EXPECT_EQ(soundsPlayed("wpn_harpoon_hit_rock_01.aifc"), 2);
    EXPECT_NEAR(velocity(*dart).y, 10, 0.05f) << "at least 10 m/s back";
    EXPECT_TRUE(dart->_missed && dart->_spent);
    // Sorted because the order in which Box2D reports the contacts of one step is not part of what
    // is tested.
    std::sort(front->effects.begin(), front->effects.end());
    EXPECT_EQ(front->effects, (std::vector<std::string>{"hit", "sparkles"}));
}

TEST_F(Projectiles, WoodTakesAlignedHarpoonsAndSplintersOthers) {
    ground(LevelMaterialWood);
    auto straight = intoGround(0, -6, -90, 30);
    // Flies straight down with its nose pointing left, 90 degrees off, so speed and steepness
    // equal the straight shot's and only the alignment differs.
    auto crooked = intoGround(0, 2, -90, 30, 180);
    step();
    EXPECT_TRUE(straight->_stuck);
    EXPECT_EQ(soundsPlayed("wpn_harpoon_hit_tree_01.aifc"), 1);
    EXPECT_FALSE(crooked->_stuck);
    std::sort(front->effects.begin(), front->effects.end());
    EXPECT_EQ(front->effects, (std::vector<std::string>{"hit", "splinters"}));
}

TEST_F(Projectiles, ObstaclesCountOnlyWithAMaterial) {
    // The fixture holds a raw pointer to this data, so the local has to live until after the step.
    auto data = LevelFixtureData::createWithMaterialType(LevelMaterialMetal);
    auto obstacle = makeNode<CustomObstacle>();
    b2Body* ob = body(obstacle, b2Vec2(0, -1), b2_staticBody);
    // Centred at -1 with a half height of 1, the box has its top at y = 0, the height intoGround
    // aims at.
    box(ob, 2, 1, customObstacle, false, data.get());
    auto bare = makeNode<CustomObstacle>();
    b2Body* bb = body(bare, b2Vec2(10, -1), b2_staticBody);
    box(bb, 2, 1, customObstacle);
    auto onMetal = intoGround(5, 0, -90, 20);
    auto onBare = intoGround(5, 10, -90, 20);
    step();
    EXPECT_EQ(onMetal->_lastSurfaceMaterial, LevelMaterialMetal);
    EXPECT_TRUE(onMetal->_missed);
    // Without material data the obstacle does not count as a surface: the same dart that misses on
    // metal keeps its state here.
    EXPECT_FALSE(onBare->_spent);
    EXPECT_FALSE(onBare->_missed);
}

TEST_F(Projectiles, HarpoonHitsOnZombiesGoDeepShallowOrGraze) {
    struct Case {
        float speed;
        float nose;
        int ropePieces;
        float flight;
        // What the zombie is told: 0 for a deep hit, 1 for a shallow one, 2 for a graze.
        int mode;
    };
    const Case cases[] = {
        {16, 0, 0, 30, 0},   // 512 px/s, aligned: deep
        {15, 0, 0, 30, 1},   // 480 px/s: shallow
        {16, 0, 4, 30, 1},   // the rope is nearly out: shallow
        {15, 85, 0, 30, 2},  // flying 85 degrees off its nose: graze
        {15, 85, 0, 5, 1},   // just fired: counts as aligned
        {15, 180, 0, 30, 2}, // tail first after 10 frames: not frontal
    };
    float y = 0;
    for (const auto& c : cases) {
        auto z = zombieAt(b2Vec2(0, y));
        auto P = intoZombie(0, *z, c.speed, 0, c.nose);
        // Set after shoot and before the step, since the contact reads them; the frame count
        // replaces the 30 that shoot gave.
        P->_ropePiecesInUse = c.ropePieces;
        P->_framesAlive = c.flight;
        step();
        ASSERT_EQ(z->weaponHits.size(), 1u) << c.speed << " " << c.nose;
        EXPECT_EQ(z->weaponHits[0], c.mode) << c.speed << " " << c.nose << " " << c.ropePieces;
        EXPECT_TRUE(P->_firstHitDone);
        if (c.mode == 0) {
            EXPECT_NEAR(velocity(*P).x, c.speed, 1e-3f) << "a deep hit passes on";
        }
        // Earlier zombies and harpoons stay in the world, so each case gets its own row 5 m
        // further up.
        y += 5;
    }
}

TEST_F(Projectiles, BossHarpoonFromBehindEndsAtOnce) {
    auto z = zombieAt(b2Vec2(0, 0));
    // Same speed and reversed nose as the last case of the test above, where an ordinary harpoon
    // still grazes; this kind is spent and the zombie hears nothing.
    auto P = intoZombie(10, *z, 15, 0, 180);
    step();
    EXPECT_TRUE(P->_spent);
    EXPECT_TRUE(z->weaponHits.empty());
}

TEST_F(Projectiles, HeldZombiesLetEveryProjectilePass) {
    auto z = zombieAt(b2Vec2(0, 0));
    z->_isHarpooned = true;
    auto P = intoZombie(0, *z, 20);
    // Despite its name this is a zombie already immobilised, not a net shot; the two pairs cover
    // the two ways of being held.
    auto net = zombieAt(b2Vec2(0, 5));
    net->_isImmobilized = true;
    auto N = intoZombie(5, *net, 20);
    step();
    EXPECT_TRUE(z->weaponHits.empty());
    EXPECT_FALSE(P->_spent || P->_firstHitDone);
    // An unchanged speed shows that the contact gave no push at all, not merely that no hit was
    // reported.
    EXPECT_NEAR(velocity(*P).x, 20, 1e-3f);
    EXPECT_EQ(net->bulletHits, 0);
    EXPECT_NEAR(velocity(*N).x, 20, 1e-3f);
}

TEST_F(Projectiles, PlutoniumZombiesAreCaughtInstantly) {
    auto z = zombieAt(b2Vec2(0, 0));
    z->plutonium = true;
    auto P = intoZombie(1, *z, 20);
    P->_damageLeft = 2;
    step();
    EXPECT_TRUE(z->instantlyCaught);
    EXPECT_TRUE(z->_hasDecayed);
    // Matches the weapon id of the shot, so the catch is credited to the weapon that made it.
    EXPECT_EQ(z->caughtByEquipment, 1);
    EXPECT_FLOAT_EQ(P->_damageLeft, 1);
    EXPECT_TRUE(z->weaponHits.empty());
    // The harpoon flies on at the share of its power left.
    EXPECT_NEAR(velocity(*P).x, 20, 1e-3f);
}

TEST_F(Projectiles, PermanentArmourAlwaysBounces) {
    auto weak = zombieAt(b2Vec2(0, 0));
    weak->_hasBodyArmor = true;
    // At 0.7 of its speed this one returns with 12 * 0.7 = 8.4 m/s and ends; the other returns
    // with 20 * 0.7 = 14 and flies on.
    auto slow = intoZombie(0, *weak, 12);
    auto strong = zombieAt(b2Vec2(0, 5));
    strong->_hasBodyArmor = true;
    auto fast = intoZombie(0, *strong, 20);
    step();
    EXPECT_TRUE(slow->_spent) << "8.4 m/s back is below 10";
    EXPECT_FALSE(fast->_spent);
    EXPECT_TRUE(fast->_firstHitDone);
    EXPECT_LT(velocity(*fast).x, -10);
    EXPECT_TRUE(weak->weaponHits.empty() && strong->weaponHits.empty());
    EXPECT_EQ(soundsPlayed("wpn_harpoon_hit_rock_01.aifc"), 2);
}

TEST_F(Projectiles, BreakableArmourTakesTheHitWhilePowerLasts) {
    auto z = zombieAt(b2Vec2(0, 0));
    z->_wearsArmor = true;
    z->armorType = 3;
    z->_armorHitPoints = 2;
    auto P = intoZombie(0, *z, 20);
    step();
    EXPECT_EQ(z->armourHits, 1);
    EXPECT_TRUE(z->weaponHits.empty());
    // The sound follows the armour type, here 3, and is played even though the zombie itself is
    // never told of a weapon hit.
    EXPECT_EQ(soundsPlayed("wpn_harpoon_hit_armor_wood.aifc"), 1);
    EXPECT_LT(velocity(*P).x, 0) << "armour left: the harpoon rebounds";

    auto spent = zombieAt(b2Vec2(0, 5));
    spent->_wearsArmor = true;
    auto Q = intoZombie(0, *spent, 20);
    // With no power left the armour is not touched; the hit goes to the zombie as a graze, mode 2,
    // although 20 m/s on an aligned nose would otherwise be deep.
    Q->_damageLeft = 0;
    step();
    EXPECT_EQ(spent->armourHits, 0);
    ASSERT_EQ(spent->weaponHits.size(), 1u);
    EXPECT_EQ(spent->weaponHits[0], 2);
}

TEST_F(Projectiles, NetShotTakesAtMostThreeZombiesAndNeverThePlayer) {
    std::vector<std::shared_ptr<RecordingZombie>> zombies;
    for (int i = 0; i < 4; ++i)
        zombies.push_back(zombieAt(b2Vec2(static_cast<float>(i), 0)));
    auto player = humanoid<RecordingPlayer>(b2Vec2(1.5f, 2), true);
    // Moves the engine's clock before the shot: 30 frames at 60 per second are the 500 ms that the
    // recorded hits carry below.
    for (int i = 0; i < 30; ++i)
        harness.step();
    auto P = intoZombie(4, *zombies[0], 20);
    step();
    int netted = 0;
    for (const auto& z : zombies)
        netted += z->_isImmobilized;
    // Four zombies stand in reach and three are caught. The test leaves open which three, so the
    // later loops look at the flags instead of fixed indices.
    EXPECT_EQ(netted, 3);
    EXPECT_FALSE(player->_isImmobilized);
    EXPECT_TRUE(P->_spent);
    EXPECT_TRUE(P->_netDelivered);
    // The count starts at 3 and ends below zero, not at it, so a used-up net cannot be recognised
    // by comparing with 0.
    EXPECT_EQ(P->_netHitsLeft, -1);
    int led = 0;
    for (const auto& z : zombies) {
        if (!z->linkedEquipment) continue;
        ++led;
        ASSERT_TRUE(z->netSprite);
        EXPECT_EQ(z->netSprite->frameName(), "net_frame_1.png");
        EXPECT_EQ(z->companions.size(), 4u);
    }
    // One netted zombie carries the net's sprite and link for the whole group; the others are only
    // immobilised.
    EXPECT_EQ(led, 1);
    for (const auto& z : zombies) {
        if (z->_isImmobilized) {
            ASSERT_EQ(z->recentBulletHits.size(), 1u);
            EXPECT_FLOAT_EQ(z->recentBulletHits[0]->_force, 3);
            EXPECT_EQ(z->recentBulletHits[0]->_time, 500) << "milliseconds of frame time";
        }
    }
}

TEST_F(Projectiles, TeslaShotsCountAsGunUseUnlessFromATrap) {
    GameData::sharedData()->equipmentDataWithId(EquipmentIdTeslaGun)->ammoCount = 5;
    auto z = zombieAt(b2Vec2(0, 0));
    intoZombie(7, *z, 20);
    auto other = zombieAt(b2Vec2(0, 5));
    auto fromTrap = intoZombie(7, *other, 20);
    // Set before the step in which the contact happens. Both zombies are hit, but ammunition falls
    // only from 5 to 4, so just the shot without this flag is charged.
    fromTrap->_fromTeslaTrap = true;
    step();
    EXPECT_EQ(z->bulletHits, 1);
    EXPECT_EQ(other->bulletHits, 1);
    EXPECT_EQ(GameData::sharedData()->equipmentDataWithId(EquipmentIdTeslaGun)->ammoCount, 4);
}

TEST_F(Projectiles, HazardRules) {
    auto hazardAt = [&](LevelHazardTypes kind, const b2Vec2& at) {
        auto h = makeNode<LevelHazard>();
        h->_type = kind;
        h->_body = body(h, at);
        h->_body->SetGravityScale(0);
        box(h->_body, 0.4f, 0.4f, levelHazard);
        // The body is placed in metres and the node in pixels; both have to name the same spot.
        h->setPosition(Box2dHelper::toPixels(at));
        level->_hazards.push_back(h);
        return h;
    };
    auto bat = hazardAt(Bat, b2Vec2(0, 0));
    auto harpoon = shoot(0, b2Vec2(-0.45f, 0), 0, 20);
    auto snake = hazardAt(Snake, b2Vec2(0, 5));
    auto tesla = shoot(7, b2Vec2(-0.45f, 5), 0, 20);
    auto pig = hazardAt(PigBoss, b2Vec2(0, 10));
    auto boss = shoot(10, b2Vec2(-0.45f, 10), 0, 30);
    auto unhurt = hazardAt(PigBoss, b2Vec2(0, 15));
    auto weak = shoot(10, b2Vec2(-0.45f, 15), 0, 30);
    // Without damage the boss harpoon leaves the pig unscared and does not count as missed, which
    // shows that the reaction depends on damage and not on contact alone.
    weak->_damage = 0;
    step();

    EXPECT_TRUE(bat->_killed);
    EXPECT_NEAR(velocity(*harpoon).x, 20, 1e-3f) << "harpoons pass through small animals";
    EXPECT_TRUE(snake->_killed && snake->_electrocuted);
    // Targets are held weakly, so each one has to be locked before use and may be gone by then.
    ASSERT_EQ(tesla->_electrocuteTargets.size(), 1u);
    EXPECT_EQ(tesla->_electrocuteTargets[0].lock().get(), snake.get());
    EXPECT_TRUE(tesla->_spent);
    // The result is a signed number, not a yes or no: above zero is scared, below zero is not, so
    // testing it for truth would accept both.
    EXPECT_GT(pig->isScared(), 0);
    EXPECT_FALSE(pig->_killed);
    EXPECT_TRUE(boss->_missed);
    // 30 m/s is halved to 15, still above the 10 m/s below which a rebounding harpoon ends.
    EXPECT_FALSE(boss->_spent) << "15 m/s back";
    EXPECT_LT(velocity(*boss).x, -10);
    EXPECT_LT(unhurt->isScared(), 0);
    EXPECT_FALSE(weak->_missed);
}

// Only an object with zombies inside is asked to break; a harpoon stops on an empty one all the same.
TEST_F(Projectiles, HarpoonsBreakSpawnObjectsAndBounceOffBubbles) {
    for (const bool filled : {true, false}) {
        auto crate = makeNode<BreakableSpawnObject>();
        if (filled) crate->_zombiesInside.push_back(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(0)));
        // The crates stand at 0 and 10, which leaves 5 free for the bubble; nothing is removed
        // between the parts.
        const float y = filled ? 0 : 10;
        b2Body* cb = body(crate, b2Vec2(0, y), b2_staticBody);
        box(cb, 0.4f, 0.4f, breakableSpawnObject);
        auto P = shoot(0, b2Vec2(-0.45f, y), 0, 20);
        step();
        EXPECT_TRUE(P->_spent) << filled;
        EXPECT_EQ(crate->_breakRequested, filled);
        EXPECT_EQ(crate->_breakReason, filled ? BreakableSpawnObject::BreakReasonHit : 0);
        EXPECT_FALSE(crate->_isBroken) << "the break waits for the scene's step";
    }

    auto bubble = makeNode<ZombieBubble>();
    bubble->_body = body(bubble, b2Vec2(0, 5));
    bubble->_body->SetGravityScale(0);
    circle(bubble->_body, 0.4f, zombieBubble);
    bubble->setPosition(Box2dHelper::toPixels(b2Vec2(0, 5)));
    auto Q = shoot(0, b2Vec2(-0.45f, 5), 0, 20);
    Q->setPosition(Box2dHelper::toPixels(b2Vec2(-0.45f, 5)));
    // Started at 1 so that the 0 expected after the bounce is a visible change.
    Q->_lifeRatio = 1;
    step();
    EXPECT_TRUE(bubble->_isPopped);
    // A bubble turns the harpoon away without using it up, whereas a crate ends it even when
    // empty.
    EXPECT_FALSE(Q->_spent);
    EXPECT_EQ(Q->_lifeRatio, 0) << "bounced: the flight rules end";
}

TEST_F(Projectiles, BulletsDamageAndPushLevelObjects) {
    // The level object functions below receive only the world, so the body table is tied to it
    // first. The tie is undone at the end because the table belongs to this fixture.
    BodyTable::attachToWorld(&world, &bodies);
    b2Body* crateBody =
        LevelObject::b2BodyToWorld(&world, engine::Rect(0, 0, 32, 32), 0.5f, false, 4, true, true, true);
    crateBody->SetGravityScale(0);
    auto crate = LevelObject::createWithObjectBody(crateBody, 1, 7, engine::Vec2(0, 0), {"crate_1.png", "crate_2.png"},
                                                   true, 10, false);
    ASSERT_TRUE(crate);
    // The crate is 32 px, or 1 m, wide, so its left side is at -0.5 m; a radius of 0.1 at -0.6
    // just touches it.
    auto P = shoot(3, b2Vec2(-0.6f, 0), 0, 20); // a dart, flying right
    // Chosen to tell cutting from rounding: 4.9 becomes 4 and leaves 10 - 4 = 6 hit points, while
    // rounding to 5 would leave 5.
    P->_damage = 4.9f;
    P->setPosition(Box2dHelper::toPixels(b2Vec2(-0.6f, 0)));
    step();
    EXPECT_EQ(crate->_hitPoints, 6); // the damage cut to a whole number
    EXPECT_GT(crateBody->GetLinearVelocity().x, 0.5f);
    EXPECT_EQ(std::count(front->effects.begin(), front->effects.end(), "hit"), 1);
    BodyTable::attachToWorld(&world, nullptr);
}
