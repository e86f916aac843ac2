// The melee swing: its timing, what it hits in front of the feet, and the hit received.
#include "actors/AnimationPoint.h"
#include "tests/actors/HitsFixture.h"

// Humanoids are placed by hand around x 0 with gravity off, so they keep their height and what
// moves them is the swing or the knock it gives. One path runs a whole swing through
// performMeleeAttack and lets harness.stepSeconds carry it to the kick. The other calls the area
// check or meleeHitReceived directly, without waiting for a swing. Hits are read from the victim's
// own meleeHits and from the fixture's meleeVictims, which have to agree.
class HumanoidMelee : public HitsTest {
protected:
    // An attacker at x 0 and another humanoid `dx` px to its right, both floating.
    std::shared_ptr<RecordingHumanoid> at(float x, int team) {
        auto actor = humanoid<RecordingHumanoid>(ActorTemplateFirst, team, engine::Vec2(x, 300));
        actor->updateGravityScale(0);
        return actor;
    }
};

TEST_F(HumanoidMelee, TheSwingHitsAnEnemyInFrontOnce) {
    auto attacker = at(0, 1);
    auto zombie = at(20, 2);
    auto behind = at(-20, 2);
    attacker->performMeleeAttack(7);
    EXPECT_TRUE(attacker->_meleeAttackRunning);
    // The differing arguments tell the two calls apart: a hit list of just 7 later shows that this
    // one neither replaced the running swing nor queued behind it.
    attacker->performMeleeAttack(8); // one swing at a time
    harness.stepSeconds(0.1f);
    EXPECT_TRUE(zombie->meleeHits.empty()) << "the kick lands after 0.15 s";
    harness.stepSeconds(0.1f);
    EXPECT_EQ(zombie->meleeHits, std::vector<int>{7});
    EXPECT_TRUE(behind->meleeHits.empty());
    ASSERT_EQ(recording->meleeVictims.size(), 1u);
    EXPECT_EQ(recording->meleeVictims[0], zombie);
    // Pushed the way the attacker faces, a little up, and stopped.
    EXPECT_NEAR(zombie->_body->GetLinearVelocity().x, 10, 1e-3) << "15 m/s within the speed limit of 10";
    EXPECT_GT(zombie->_body->GetLinearVelocity().y, 0);
    EXPECT_FALSE(zombie->_isMoving);
    EXPECT_NEAR(attacker->upperBodyRotationFromMeleeAttack, -10, 3);
    harness.stepSeconds(0.3f);
    EXPECT_FALSE(attacker->_meleeAttackRunning);
    EXPECT_NEAR(attacker->_frontFootPoint->position().x, 3, 1e-3);
    EXPECT_EQ(zombie->meleeHits.size(), 1u);
    // The steps add up to 1.35 s: 0.15 s until the kick lands plus the 1.2 s of recovery.
    harness.stepSeconds(0.85f);
    EXPECT_TRUE(zombie->_isMoving) << "recovered 1.2 s after the hit";
}

TEST_F(HumanoidMelee, MissesFriendsAndTheDead) {
    auto attacker = at(0, 2);
    auto friendly = at(20, 2);
    auto dead = at(-20, 1);
    dead->_isDead = true;
    // Facing right puts the friend at x 20 in front, and facing left below puts the dead one at x
    // -20 in front, so neither is spared merely for standing behind.
    attacker->updateMovingDirectionInstantlyToRight(true);
    attacker->checkObjectsInsideMeleeAttackArea(0);
    attacker->updateMovingDirectionInstantlyToRight(false);
    attacker->checkObjectsInsideMeleeAttackArea(0);
    EXPECT_TRUE(friendly->meleeHits.empty());
    EXPECT_TRUE(dead->meleeHits.empty());
    EXPECT_TRUE(recording->meleeVictims.empty());
}

TEST_F(HumanoidMelee, AHitEndsTheVictimsOwnSwingUnlessItKeepsIt) {
    for (bool keeps : {false, true}) {
        auto victim = at(keeps ? 500 : 0, 2);
        victim->_meleeHitAbortsAttack = !keeps;
        victim->performMeleeAttack(0);
        // At 0.05 s the swing is still short of its kick at 0.15 s, so the hit meets it while it
        // runs.
        harness.stepSeconds(0.05f);
        victim->meleeHitReceived(false, 0);
        EXPECT_EQ(victim->_meleeAttackRunning, keeps);
        // Both rounds expect the push to the left: keeping the swing does not spare the victim the
        // knock.
        EXPECT_LT(victim->_body->GetLinearVelocity().x, 0);
        if (!keeps) {
            EXPECT_FLOAT_EQ(victim->upperBodyRotationFromMeleeAttack, 0);
        }
    }
}
