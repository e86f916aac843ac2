/*
 * Checks how the level chooses targets: the zombie a homing bullet follows, the body a tesla
 * discharge jumps to next, and whether the player or a zombie is seen from a point. The tests
 * place actors by hand, call the query directly on hunt and read the result without stepping a
 * frame. block() puts an obstacle between two x positions that cuts the lines crossing it, and it
 * stays for the rest of the test, so cases that need an open line come first.
 */
#include "HuntRulesFixture.h"

#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"

namespace {

class CatchLevelTargeting : public HuntRulesTest {
protected:
    Bullet* bulletAt(float x, float y = 20) {
        bullets.push_back(makeNode<Bullet>());
        bullets.back()->setPosition(x, y);
        return bullets.back().get();
    }
    // Keeps the bullets alive for the whole test, since bulletAt hands out raw pointers. When the
    // vector grows it moves only the shared pointers, so earlier raw pointers stay valid.
    std::vector<std::shared_ptr<Bullet>> bullets;
};

TEST_F(CatchLevelTargeting, AHomingBulletTakesTheNearestZombieItCanReach) {
    auto walled = zombieAt(300), open = zombieAt(-500);
    // These two are nearer than any other zombie but are passed over for their state. The one at
    // 300 is behind the block, which leaves the farthest, at -500.
    zombieAt(100)->_isHarpooned = true;
    zombieAt(150)->_isImmobilized = true;
    block(200, 220);
    Bullet* bullet = bulletAt(0);
    hunt->tryToFindHomingTargetForBullet(bullet);
    EXPECT_EQ(bullet->_homingTarget, open);

    // With both lines blocked the former target stays.
    block(-420, -400);
    // The target is set by hand to the zombie that was not chosen before, so a search without
    // result can be told from one that clears the field or finds -500 again.
    bullet->_homingTarget = walled;
    hunt->tryToFindHomingTargetForBullet(bullet);
    EXPECT_EQ(bullet->_homingTarget, walled);
}

TEST_F(CatchLevelTargeting, HomingReachesJustUnder800Pixels) {
    // The limit itself is out of reach: a distance of 800 finds nothing and 799 does.
    auto atReach = zombieAt(800);
    Bullet* bullet = bulletAt(0);
    hunt->tryToFindHomingTargetForBullet(bullet);
    EXPECT_FALSE(bullet->_homingTarget);
    atReach->setPosition(799, 20);
    hunt->tryToFindHomingTargetForBullet(bullet);
    EXPECT_EQ(bullet->_homingTarget, atReach);
}

TEST_F(CatchLevelTargeting, FreezerBulletsAreKeptUntilRemoved) {
    Bullet* a = bulletAt(0);
    Bullet* b = bulletAt(10);
    hunt->registerFreezerGunBullet(a);
    hunt->registerFreezerGunBullet(b);
    a->_homingTarget = zombieAt(100);
    // Removal also ends the bullet's homing, and it must drop only the bullet it was given.
    hunt->freezerGunBulletRemoved(a);
    ASSERT_EQ(hunt->_freezerGunBullets.size(), 1u);
    EXPECT_EQ(hunt->_freezerGunBullets[0].get(), b);
    EXPECT_FALSE(a->_homingTarget);
}

TEST_F(CatchLevelTargeting, ATeslaDischargeJumpsToTheNearestFreeBodyWithin250Pixels) {
    const engine::Vec2 at(0, 20);
    zombieAt(100)->_isImmobilized = true;
    zombieAt(60)->_wasElectrocuted = true;
    auto rising = zombieAt(40);
    rising->_isRisingFromGround = true;
    // A rising zombie is no target at 0.3 but is one at 0.4 further down, so the limit lies
    // between them. Until then the free zombie at 200 wins over three nearer ones.
    rising->_groundRiseRatio = 0.3f;
    auto free = zombieAt(200);
    EXPECT_EQ(hunt->checkNearestElectrocuteTargetWithPosition(at), free);

    auto hazard = LevelHazard::createJellyFishHazardWithWorld(&world, engine::Vec2(150, 20), WorldThemeLagoon, 0);
    ASSERT_TRUE(hazard);
    hunt->_hazards.push_back(hazard);
    EXPECT_EQ(hunt->checkNearestElectrocuteTargetWithPosition(at), hazard);
    // With the hazard killed, the nearest body left is the rising zombie, 40 px away.
    hazard->_killed = true;
    rising->_groundRiseRatio = 0.4f;
    EXPECT_EQ(hunt->checkNearestElectrocuteTargetWithPosition(at), rising) << "far enough out of the ground";

    // Now each candidate is ruled out: one stands at exactly 250, one escapes, the hazard is dead,
    // and the other two are still immobilized or electrocuted.
    free->setPosition(250, 20);
    rising->_escaping = true;
    EXPECT_FALSE(hunt->checkNearestElectrocuteTargetWithPosition(at)) << "250 px is out of reach";
    hazard->removeFromWorld();
}

TEST_F(CatchLevelTargeting, ZombiesSeeThePlayerByWorldReachAndBush) {
    // In the swamp he is seen from 300 but not from 400, while city and snow reach at least 400
    // and 450. A bush cuts this to about 80 px, unless he moves faster than 5 m/s: at 6 he is seen
    // from 250.
    struct Case {
        WorldThemes theme;
        float x;
        bool inBush;
        float speed; // m/s
        bool seen;
    } cases[] = {
        {WorldThemeCity, 400, false, 0, true}, {WorldThemeSwamp, 400, false, 0, false},
        {WorldThemeSnow, 450, false, 0, true}, {WorldThemeSwamp, 300, false, 0, true},
        {WorldThemeSwamp, 79, true, 0, true},  {WorldThemeSwamp, 81, true, 0, false},
        {WorldThemeSwamp, 81, true, 5, false}, {WorldThemeSwamp, 250, true, 6, true},
    };
    for (const auto& c : cases) {
        setTheme(c.theme);
        player->_isInBush = c.inBush;
        player->_body->SetLinearVelocity(b2Vec2(c.speed, 0));
        // Level with the player's sight point, 5 px below his position.
        EXPECT_EQ(hunt->sendPlayerVisibilityRayCastFromPosition(engine::Vec2(c.x, 15)), c.seen)
            << "x " << c.x << " theme " << c.theme << " bush " << c.inBush << " speed " << c.speed;
    }
    // The last case left him in a bush. Out of it, 200 px is within the swamp's reach, so only the
    // block can hide him.
    player->_isInBush = false;
    block(100, 120);
    EXPECT_FALSE(hunt->sendPlayerVisibilityRayCastFromPosition(engine::Vec2(200, 15)));
}

TEST_F(CatchLevelTargeting, APointSeesAZombieWithin300PixelsInTheOpen) {
    // Here the limit itself counts as seen, unlike the homing and tesla reach: 300 is in and 301
    // is out.
    auto near = zombieAt(300), far = zombieAt(-301);
    EXPECT_TRUE(hunt->sendZombieVisibilityRayCastFromPosition(engine::Vec2(0, 20), near));
    EXPECT_FALSE(hunt->sendZombieVisibilityRayCastFromPosition(engine::Vec2(0, 20), far));
    block(100, 120);
    EXPECT_FALSE(hunt->sendZombieVisibilityRayCastFromPosition(engine::Vec2(0, 20), near));
}

} // namespace
