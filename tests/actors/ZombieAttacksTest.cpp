/*
 * Drives a zombie's melee swing, trap smashing and weapon throws by calling the attack methods
 * directly, then checks the flags, sprites and arm values left behind, mostly after letting frames
 * run. A throw shows itself as a custom event whose name ends in the thrower's serial number, so a
 * test starts listening before it triggers the throw. The listener records the payload and, at
 * that same moment, where the held weapon is, since some throws take the weapon away from the
 * zombie.
 */
#include "tests/actors/ZombieFixture.h"

#include "app/DataNode.h"
#include "engine/nodes/FrameCache.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/Trap.h"

#include <set>

class ZombieAttacks : public ZombieTest {
protected:
    // A thrower of the kind holding a weapon sprite on its front forearm.
    std::shared_ptr<Zombie> thrower(int kind, float x = 0) {
        auto z = zombie(x);
        z->_throwWeaponType = kind;
        z->_isWeaponThrower = true;
        z->_emptyHandFrameName = "zombie_arm_empty.png";
        z->_forearmSprite1 = GNUtils::createSprite("empty.png");
        z->_upperBodyContainer->addChild(z->_forearmSprite1.get());
        z->_weaponSprite = GNUtils::createSprite("zombie_18_silver_1.png");
        z->_forearmSprite1->addChild(z->_weaponSprite.get(), -1);
        return z;
    }

    // The payload of the last "THROW_WEAPON"<serial>, copied during the dispatch.
    struct Throw {
        int count = 0;
        Zombie::ThrownData payload;
        engine::Vec2 start;
        int kind = -1;
        // Where the held weapon's anchor is in the game layer at the release.
        engine::Vec2 weaponAtRelease;
        // Declared last and so destroyed first, before the fields that the callback writes to.
        EventListenerHandle handle;
    };
    std::shared_ptr<Throw> watchThrows(const Zombie& z) {
        auto log = std::make_shared<Throw>();
        // The callback gets a bare pointer because a shared one, kept by a listener whose handle
        // the log itself holds, could keep the log alive for good. The caller has to keep the
        // returned log for as long as throws are to be recorded.
        Throw* raw = log.get();
        const Zombie* thrower = &z;
        engine::Node* gameLayer = layer;
        log->handle = GNUtils::addCustomEventListenerCallWithEventCustom(
            "THROW_WEAPON" + std::to_string(z._serialNumber), [raw, thrower, gameLayer](engine::CustomEvent* event) {
                raw->count += 1;
                if (const auto& w = thrower->_weaponSprite) {
                    // The anchor is a fraction of the sprite's size, while toWorld takes a point
                    // in the sprite's own units: on a 12 by 12 frame an anchor of (0.5, 0.5)
                    // becomes (6, 6).
                    const engine::Vec2 anchor(w->anchorPoint().x * w->contentSize().width,
                                              w->anchorPoint().y * w->contentSize().height);
                    raw->weaponAtRelease = gameLayer->toLocal(w->toWorld(anchor));
                }
                raw->payload = *static_cast<Zombie::ThrownData*>(event->userData());
                raw->start = raw->payload.data->point;
                raw->kind = raw->payload.data->integer;
            });
        return log;
    }

    void SetUp() override {
        ZombieTest::SetUp();
        for (const char* name : {"zombie_arm_empty.png", "zombie_18_silver_1.png", "zombie_18_silver_2.png",
                                 "zombie_18_silver_3.png", "zombie_18_silver_4.png"}) {
            engine::FrameCache::shared().registerFrame(name, engine::Size(12, 12));
        }
    }
};

TEST_F(ZombieAttacks, OneSwingAtATime) {
    auto z = zombie(0);
    z->performMeleeAttack(1);
    EXPECT_TRUE(z->_meleeAttackRunning);
    EXPECT_TRUE(z->actionByTag(Zombie::kMeleeSwingTag));
    const float rotationAfter = [&] {
        frames(9); // 0.15 s: winding back to -10
        return z->upperBodyRotationFromMeleeAttack;
    }();
    EXPECT_NEAR(rotationAfter, -10, 0.5f);
    // The second call must not restart the swing: 9 + 31 frames are 0.67 s from the first call but
    // just 0.52 s from this one.
    z->performMeleeAttack(1);
    frames(31); // 0.67 s after the start: finished
    EXPECT_FALSE(z->_meleeAttackRunning);
    EXPECT_NEAR(z->upperBodyRotationFromMeleeAttack, 0, 0.01f);
    EXPECT_NEAR(z->_arm1AttackTargetX, 10, 0.01f);
    EXPECT_NEAR(z->_arm2AttackTargetY, 10, 0.01f);

    auto throwing = thrower(ThrownWeaponTypeHammer, 300);
    throwing->_throwRunning = true;
    throwing->performMeleeAttack(1);
    EXPECT_FALSE(throwing->_meleeAttackRunning) << "no melee during a throw";
}

TEST_F(ZombieAttacks, SwingStrikesTrapsJustAhead) {
    struct Case {
        bool facingRight;
        float dx, dy;
        bool struck;
    };
    // The reach differs by side: facing right, 70 ahead is struck, while facing left -69 is struck
    // and -70 is not. Facing right, a trap at the zombie's own x is missed and so is one 81 above,
    // but 80 below still counts.
    const Case cases[] = {{true, 70, 0, true},   {true, -70, 0, false}, {true, 30, 81, false}, {true, 30, -80, true},
                          {false, -69, 0, true}, {false, -70, 0, false}, {false, 10, 0, false}, {true, 0, 0, false}};
    for (const Case& c : cases) {
        auto z = zombie(0);
        z->_smashesTraps = true;
        z->_facingRight = c.facingRight;
        auto trap = Trap::create();
        trap->setPosition(z->position().x + c.dx, z->position().y + c.dy);
        z->_trapsInLevel = {trap};
        z->checkObjectsInsideMeleeAttackArea(0);
        EXPECT_EQ(trap->_struckByZombie, c.struck) << c.facingRight << " " << c.dx << " " << c.dy;
        EXPECT_FALSE(z->_closestTrapFound && c.struck) << "a struck trap is no longer wanted";
    }
    // Without the flag traps are safe.
    auto z = zombie(0);
    auto trap = Trap::create();
    trap->setPosition(z->position().x + 30, z->position().y);
    z->_trapsInLevel = {trap};
    z->checkObjectsInsideMeleeAttackArea(0);
    EXPECT_FALSE(trap->_struckByZombie);
}

TEST_F(ZombieAttacks, HammerIsThrownOnceAfterAQuarterSecond) {
    auto z = thrower(ThrownWeaponTypeHammer);
    auto throws = watchThrows(*z);
    z->throwWeaponToPlayer();
    EXPECT_TRUE(z->_throwRunning);
    // 14 frames are 0.23 s and 16 are 0.27 s, so the two counts bracket the release at 0.25 s.
    frames(14);
    EXPECT_EQ(throws->count, 0);
    frames(2);
    ASSERT_EQ(throws->count, 1);
    EXPECT_EQ(throws->kind, ThrownWeaponTypeHammer);
    EXPECT_EQ(throws->payload.zombie, z);
    ASSERT_TRUE(throws->payload.sprite);
    EXPECT_EQ(throws->payload.sprite->frameName(), "zombie_18_silver_1.png");
    // The comparison uses the place noted during the event, because by now the zombie has let go
    // of its weapon sprite.
    EXPECT_NEAR(throws->start.x, throws->weaponAtRelease.x, 0.01f);
    EXPECT_NEAR(throws->start.y, throws->weaponAtRelease.y, 0.01f);
    EXPECT_FALSE(z->_throwRunning);
    EXPECT_FALSE(z->_isWeaponThrower);
    EXPECT_FALSE(z->_weaponSprite);
    EXPECT_EQ(z->_forearmSprite1->frameName(), "zombie_arm_empty.png");
    // Nothing is left to throw.
    z->weaponThrown();
    EXPECT_EQ(throws->count, 1);
}

TEST_F(ZombieAttacks, BubbleLeavesAtOnceFromBehindTheTorso) {
    auto z = thrower(ThrownWeaponTypeBubble);
    z->_torsoSprite = GNUtils::createSprite("empty.png");
    z->_upperBodyContainer->addChild(z->_torsoSprite.get());
    z->_carriedPropSprite = GNUtils::createSprite("empty.png");
    auto throws = watchThrows(*z);
    // Worked out before the throw: 20 units left of the torso's anchor in the torso's own
    // coordinates, then through world space into the layer.
    const engine::Vec2 origin = layer->toLocal(z->_torsoSprite->toWorld(
        engine::Vec2(z->_torsoSprite->anchorPoint().x * z->_torsoSprite->contentSize().width - 20,
                     z->_torsoSprite->anchorPoint().y * z->_torsoSprite->contentSize().height)));
    z->throwWeaponToPlayer();
    // No frame has run since the call, so the event must have come from inside
    // throwWeaponToPlayer.
    ASSERT_EQ(throws->count, 1);
    EXPECT_FALSE(throws->payload.sprite);
    EXPECT_NEAR(throws->start.x, origin.x, 0.01f);
    EXPECT_NEAR(throws->start.y, origin.y, 0.01f);
    EXPECT_FALSE(z->_carriedPropSprite->isVisible());
    EXPECT_TRUE(z->_weaponSprite) << "the bubble comes again";
    EXPECT_TRUE(z->_throwBlocked && z->_quickThrow && z->_isWeaponThrower);
    EXPECT_FALSE(z->_throwRunning);
}

TEST_F(ZombieAttacks, RepeatableThrowsKeepTheirWeapon) {
    auto silver = thrower(ThrownWeaponTypeSilverware);
    std::set<std::string> pieces;
    // Forty throws make a missed piece unlikely: with an even random pick the chance is about 4 *
    // 0.75^40, or 0.004 %.
    for (int i = 0; i < 40; ++i) {
        silver->weaponThrown();
        pieces.insert(silver->_weaponSprite->frameName());
    }
    EXPECT_EQ(pieces.size(), 4u);

    auto jelly = thrower(ThrownWeaponTypeJellyfish, 200);
    // -1 would mean that the listener never ran; 0 shows that the event goes out before the sound
    // is played.
    int soundsAtEvent = -1;
    auto handle = GNUtils::addCustomEventListenerCallWithEventCustom(
        "THROW_WEAPON" + std::to_string(jelly->_serialNumber),
        [&soundsAtEvent](engine::CustomEvent*) { soundsAtEvent = soundsPlayed("jelly_fish_throw.aifc"); });
    jelly->weaponThrown();
    EXPECT_EQ(soundsAtEvent, 0);
    EXPECT_EQ(soundsPlayed("jelly_fish_throw.aifc"), 1);
    EXPECT_TRUE(jelly->_weaponSprite && jelly->_throwBlocked && jelly->_quickThrow);

    // A thrower that lost its weapon only clears its marks.
    auto empty = thrower(ThrownWeaponTypeDynamite, 400);
    // Resetting the pointer gives up the zombie's reference alone, so the sprite is taken off the
    // forearm first.
    empty->_weaponSprite->removeFromParent();
    empty->_weaponSprite.reset();
    auto throws = watchThrows(*empty);
    empty->_throwRunning = true;
    empty->weaponThrown();
    EXPECT_EQ(throws->count, 0);
    EXPECT_FALSE(empty->_throwRunning || empty->_isWeaponThrower);
}
