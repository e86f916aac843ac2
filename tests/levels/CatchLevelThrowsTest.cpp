/*
 * Checks how thrown weapons and jellyfish start their flight. Each test calls an addThrown method
 * on hunt and reads the new body's speed and spin before any physics step can change them. For the
 * weapons a table gives the aim point after the lift, and toward() turns it into the expected
 * velocity, so a wrong lift shows as a wrong direction and a wrong speed as a wrong length.
 * Weapons are looked up in the front layer by lastThrown(), jellyfish in the level's hazard list.
 */
#include "HuntRulesFixture.h"

#include "levels/LevelHazard.h"
#include "weapons/ThrownZombieWeapon.h"

#include <cmath>

namespace {

class CatchLevelThrows : public HuntRulesTest {
protected:
    // The thrown weapons in the front layer, newest last.
    std::shared_ptr<ThrownZombieWeapon> lastThrown() const {
        // Walks backwards because the newest child is last. The type name has to match before the
        // static_cast, which checks nothing itself. Without a match the result is null, which the
        // callers catch with an ASSERT before they touch the body.
        for (auto it = front->_batchNode->children().rbegin(); it != front->_batchNode->children().rend(); ++it)
            if ((*it)->typeName() == "ThrownZombieWeapon")
                return gn_vantic_allocator<ThrownZombieWeapon>::wrap(static_cast<ThrownZombieWeapon*>(*it));
        return nullptr;
    }
    static std::shared_ptr<engine::Sprite> sprite() {
        return gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
    }
    // The unit direction from the start to the aim point, times the speed.
    static b2Vec2 toward(const engine::Vec2& from, const engine::Vec2& aim, float speed) {
        // atan2 keeps the signs of both differences, so throws to the left come out right. From
        // (0, 100) to (-300, 205) at speed 18 the velocity is about (-17.0, 5.9).
        const float a = std::atan2(aim.y - from.y, aim.x - from.x);
        return b2Vec2(speed * std::cos(a), speed * std::sin(a));
    }
};

TEST_F(CatchLevelThrows, LobsRiseWithDistanceAndSpinAgainstTheirWay) {
    const engine::Vec2 s(0, 100);
    // The target is what the level is given, and the aim is where the throw must point. The lift
    // depends on the distance and the speed class: the fast hammer gets 80 over 400 px, the slow
    // one 105 over 300, and the slow snowball 56 over 160 but nothing over 140. Spin is negative
    // for throws to the right and positive to the left.
    struct Case {
        const char* name;
        int kind; // 0 hammer, 1 snowball, 2 silverware
        int speedClass;
        engine::Vec2 target, aim;
        float speed, spin;
    } cases[] = {
        {"fast hammer near", 0, 1, {100, 100}, {100, 100}, 25, -15},
        {"fast hammer far", 0, 1, {400, 100}, {400, 180}, 25, -15},
        {"slow hammer left", 0, 0, {-300, 100}, {-300, 205}, 18, 15},
        {"slow snowball lifted", 1, 0, {160, 100}, {160, 156}, 18, -15},
        {"slow snowball straight", 1, 0, {140, 100}, {140, 100}, 18, -15},
        {"fast silverware", 2, 1, {-300, 100}, {-300, 181}, 20, 15},
    };
    for (const auto& c : cases) {
        if (c.kind == 0) hunt->addThrownHammerWithWeaponSprite(sprite(), s, c.target, c.speedClass);
        else if (c.kind == 1) hunt->addThrownSnowballWithWeaponSprite(sprite(), s, c.target, c.speedClass);
        else hunt->addThrownSilverwareWithWeaponSprite(sprite(), s, c.target, c.speedClass);
        auto thrown = lastThrown();
        ASSERT_TRUE(thrown && thrown->_body) << c.name;
        const b2Vec2 want = toward(s, c.aim, c.speed), v = thrown->_body->GetLinearVelocity();
        // The expected parts come from sine and cosine, so a small tolerance takes up the
        // rounding.
        EXPECT_NEAR(v.x, want.x, 1e-3f) << c.name;
        EXPECT_NEAR(v.y, want.y, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(thrown->_body->GetAngularVelocity(), c.spin) << c.name;
        EXPECT_FLOAT_EQ(thrown->_body->GetGravityScale(), 0.7f) << c.name;
        EXPECT_EQ(thrown->z(), 10) << c.name;
        EXPECT_EQ(thrown->_kind, c.kind == 0 ? ThrownWeaponTypeHammer
                                 : c.kind == 1 ? ThrownWeaponTypeSnowball
                                               : ThrownWeaponTypeSilverware)
            << c.name;
    }
}

TEST_F(CatchLevelThrows, DynamiteFliesByItsThrowKind) {
    const engine::Vec2 s(0, 100);
    // Kinds 0, 3 and 7 use only the side of the target: the throw goes by a point 100 px to that
    // side and 200 px up, sqrt(100² + 200²) = 223.6 px away, so the aim is about 1118 px higher
    // still. Kind 1 is lifted by 51 over 300 px but not over 90, kind 2 by 350 over 100, and kind
    // 4 not at all. Kind 7 has the same values as kind 3.
    struct Case {
        int kind;
        engine::Vec2 target, aim;
        float speed, spin, fuse;
    } cases[] = {
        // Kinds 0 and 3 go up beside the thrower, lifted by 5 x the distance to that point.
        {0, {-300, 100}, {-100, 300 + 5 * 223.6068f}, 16, 10, 60},
        {3, {-300, 100}, {-100, 300 + 5 * 223.6068f}, 20, 10, 80},
        {3, {300, 100}, {100, 300 + 5 * 223.6068f}, 20, -10, 80},
        {1, {300, 100}, {300, 151}, 20, -25, 60},
        {1, {90, 100}, {90, 100}, 20, -25, 60},
        {2, {-100, 100}, {-100, 450}, 10, 10, 60},
        {4, {600, 100}, {600, 100}, 9, -10, 60},
        {7, {-300, 100}, {-100, 300 + 5 * 223.6068f}, 20, 10, 80},
    };
    for (const auto& c : cases) {
        hunt->addThrownDynamiteWithWeaponSprite(sprite(), s, c.target, c.kind);
        auto thrown = lastThrown();
        ASSERT_TRUE(thrown && thrown->_body) << "kind " << c.kind;
        const b2Vec2 want = toward(s, c.aim, c.speed), v = thrown->_body->GetLinearVelocity();
        EXPECT_NEAR(v.x, want.x, 1e-3f) << "kind " << c.kind;
        EXPECT_NEAR(v.y, want.y, 1e-3f) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(thrown->_body->GetAngularVelocity(), c.spin) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(thrown->_fuse, c.fuse) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(thrown->_body->GetGravityScale(), 1.0f) << "kind " << c.kind;
        EXPECT_EQ(thrown->_kind, ThrownWeaponTypeDynamite);
    }
}

TEST_F(CatchLevelThrows, AThrownJellyFishFliesFasterAboveTheWater) {
    // With the water level at 0, the first throw starts 50 px below it and the second 50 px above.
    hunt->_waterLevelY = 0;
    hunt->addThrownJellyFish(engine::Vec2(0, -50), engine::Vec2(100, -50));
    hunt->addThrownJellyFish(engine::Vec2(0, 50), engine::Vec2(-400, 50));
    ASSERT_EQ(hunt->_hazards.size(), 2u);
    const auto below = hunt->_hazards[0], above = hunt->_hazards[1];
    EXPECT_EQ(below->_type, JellyFish);
    EXPECT_EQ(below->position(), engine::Vec2(0, -50));
    ASSERT_TRUE(below->_body && above->_body);
    // The length is compared rather than the parts, because a lift turns the direction but leaves
    // the speed alone.
    EXPECT_NEAR(below->_body->GetLinearVelocity().Length(), 12, 1e-3f);
    EXPECT_NEAR(above->_body->GetLinearVelocity().Length(), 18, 1e-3f);
    EXPECT_LT(above->_body->GetLinearVelocity().x, 0);
    EXPECT_GT(above->_body->GetLinearVelocity().y, 0) << "lifted past 150 px";
    // The hazards are taken out of the world by hand before the test ends.
    for (const auto& hazard : hunt->_hazards) hazard->removeFromWorld();
}

} // namespace
