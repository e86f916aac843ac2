// Jaw traps and flying tesla mines in small real worlds: arming at rest or by age, triggering, holding a catch,
// hopping, water, and the mine's rise, patrol, chase and burst.

#include "tests/support/SoundsPlayed.h"
#include "tests/weapons/WeaponsFixture.h"

#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"

namespace {
// Drives jaw traps and flying mines through frames of a real world and checks the state that
// arming, triggering, catching and water leave behind. A trigger has two stages: a contact during
// a frame leaves _triggerPending set, and triggerTrap then acts on it. The fixture's frame() does
// not run that second stage, so the jaw trap tests call runTrapPass after it, and the mine tests
// call triggerTrap themselves.
class Traps : public WeaponsTest {
protected:
    // Returns null without touching the scene when creation fails. Otherwise the trap becomes a
    // child of the middle layer, so harness steps update it.
    std::shared_ptr<TrapNormal> jawTrap(const engine::Vec2& at, bool hasWater = false, float waterLine = 0) {
        auto trap = TrapNormal::createWithWorld(&world, at, true, hasWater, waterLine);
        if (trap) middle->addChild(trap.get(), 8);
        return trap;
    }

    // Frames until the trap is armed, at most `limit`.
    int framesUntilArmed(const std::shared_ptr<Trap>& trap, int limit) {
        // The result is 0 for a trap that is already armed and equals the limit for one that never
        // arms. A result equal to the limit is therefore ambiguous, and callers check _armed as
        // well.
        int n = 0;
        while (!trap->_armed && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    // The gameplay scene's trap pass: a pending trigger goes to the trap.
    void runTrapPass(Trap& trap) {
        if (trap._triggerPending) trap.triggerTrap();
    }

    // In Box2D a mask of 0 matches no category, so this value tells whether the plate can touch
    // anything.
    uint16_t triggerMask(const Trap& trap) const { return trap._triggerFixture->GetFilterData().maskBits; }
};

TEST_F(Traps, AThrownJawTrapLeavesInAnArcAndArmsOnceAtRest) {
    ground();
    auto trap = jawTrap(engine::Vec2(0, 40));
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->_equipmentId, EquipmentIdTrap);
    EXPECT_GT(trap->_body->GetLinearVelocity().x, 1.9f);
    EXPECT_EQ(triggerMask(*trap), 0) << "the plate is dead until armed";
    // The limit stays one frame below the 120 at which age alone arms a trap, so arming within it
    // must come from being at rest.
    const int n = framesUntilArmed(trap, 119);
    ASSERT_TRUE(trap->_armed);
    EXPECT_LT(n, 119) << "it came to rest before the age-based arming";
    EXPECT_EQ(triggerMask(*trap), CollisionFilters::kArmedTrapMask);
    EXPECT_FALSE(trap->isTrapFullyOpened()) << "the plate waits 6 frames after arming";
    // Seven frames pass the six-frame wait; the 20 below then give the jaws time to reach frame 0,
    // the open picture.
    frame(7);
    EXPECT_TRUE(trap->isTrapFullyOpened());
    frame(20);
    EXPECT_EQ(trap->_shownFrame, 0) << "the jaws opened";
    EXPECT_TRUE(trap->_frames[0]->isVisible());
    EXPECT_FALSE(trap->_frames[4]->isVisible());
}

TEST_F(Traps, ATrapThatNeverRestsArmsAfterAHundredAndTwentyFrames) {
    // No ground: it falls for ever.
    auto trap = jawTrap(engine::Vec2(0, 4000));
    // The limit of 200 leaves room beyond the expected 120, so late arming shows up as a wrong
    // count. The range of 119 to 121 allows for one frame either way.
    const int n = framesUntilArmed(trap, 200);
    EXPECT_TRUE(trap->_armed);
    EXPECT_GE(n, 119);
    EXPECT_LE(n, 121);
}

TEST_F(Traps, AnEmptySnapShutsAndReArmsFasterWhenQuick) {
    ground();
    auto trap = jawTrap(engine::Vec2(0, 40));
    framesUntilArmed(trap, 200);
    trap->trapTriggered();
    runTrapPass(*trap);
    EXPECT_FALSE(trap->_armed);
    EXPECT_FALSE(trap->_holding);
    // An empty snap closes to frame 4, while a trap that holds a zombie stops at frame 3.
    EXPECT_EQ(trap->_targetFrame, 4);
    EXPECT_GT(trap->_leftMotorSpeed, 0) << "the jaws snap shut";
    EXPECT_TRUE(trap->_quickRetrigger) << "less than 140 frames after the throw";
    EXPECT_EQ(triggerMask(*trap), CollisionFilters::kArmedTrapMask) << "an empty snap leaves the plate";
    const int n = framesUntilArmed(trap, 200);
    EXPECT_TRUE(trap->_armed);
    EXPECT_NEAR(n, 120, 1);
    // The two jaws are driven in opposite directions. The left speed was positive for the snap, so
    // -80 here means that the jaw is being opened again.
    EXPECT_FLOAT_EQ(trap->_leftMotorSpeed, -80);
    EXPECT_FLOAT_EQ(trap->_rightMotorSpeed, 80);
}

TEST_F(Traps, AZombieOnThePlateIsHeldAndTheTrapStopsColliding) {
    ground();
    auto trap = jawTrap(engine::Vec2(0, 40));
    framesUntilArmed(trap, 200);
    // Ten frames outlast the six-frame wait after arming, so the plate is live before the zombie
    // arrives.
    frame(10);
    const b2Vec2 at = trap->_body->GetPosition();
    // The zombie starts 1.2 m above the trap's body and falls onto the plate.
    auto z = zombie(at + b2Vec2(0, 1.2f));
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return trap->_triggerPending;
    }));
    // The contact alone has already caught the zombie, stopped it and cleared the jaw's mask,
    // before the trap pass runs. The pass then sets the closing frame and turns off the plate.
    EXPECT_TRUE(trap->_holding);
    ASSERT_EQ(trap->_caughtActors.size(), 1u);
    EXPECT_EQ(trap->_caughtActors.front(), z);
    EXPECT_TRUE(z->_isImmobilized);
    EXPECT_EQ(z->_catchingBody, trap->_body);
    EXPECT_EQ(trap->_leftJawFixture->GetFilterData().maskBits, 0);
    runTrapPass(*trap);
    EXPECT_EQ(trap->_targetFrame, 3);
    EXPECT_EQ(triggerMask(*trap), 0);
    trap->armTrap();
    EXPECT_FALSE(trap->_armed) << "a holding trap never re-arms";
}

TEST_F(Traps, APlutoniumZombieVanishesAndTheTrapStaysEmpty) {
    ground();
    auto trap = jawTrap(engine::Vec2(0, 40));
    framesUntilArmed(trap, 200);
    frame(10);
    auto z = zombie(trap->_body->GetPosition() + b2Vec2(0, 1.2f));
    // The flag is set before the zombie's first frame, so it already holds when the zombie touches
    // the plate.
    z->plutonium = true;
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return z->_hasDecayed;
    }));
    EXPECT_FALSE(trap->_holding);
    EXPECT_TRUE(trap->_caughtActors.empty());
    // The contact still leaves a trigger pending although nothing is held, so the jaws close as
    // for an empty snap, to frame 4.
    runTrapPass(*trap);
    EXPECT_EQ(trap->_targetFrame, 4);
    EXPECT_FALSE(trap->_armed);
    EXPECT_NEAR(framesUntilArmed(trap, 200), 120, 1) << "it re-arms";
}

TEST_F(Traps, UnderWaterATrapEntersAtMostAtEightMetresASecondTintedAndSplashesOnce) {
    auto trap = jawTrap(engine::Vec2(0, 1400), true, 300);
    int splashes = 0;
    for (int i = 0; i < 200; ++i) {
        // Sampled before the frame, so the checks below run only in the one frame in which the
        // trap crosses the water line. The fall from 1400 to the line at 300 gives it time to pass
        // 8 m/s.
        const bool wasUnder = trap->_underWater;
        frame();
        // The request is cleared once counted; left set, the same splash could be counted again in
        // later frames.
        if (trap->_splashPending) ++splashes, trap->_splashPending = false;
        if (trap->_underWater && !wasUnder) {
            EXPECT_LT(trap->_crossingVelocity.y, -8) << "it fell fast enough to be slowed";
            EXPECT_FLOAT_EQ(trap->_body->GetLinearVelocity().y, -8);
            EXPECT_FLOAT_EQ(trap->_body->GetLinearDamping(), 2.5f);
        }
    }
    EXPECT_EQ(splashes, 1);
    // Had the trap never reached the water, the checks inside the loop would not have run at all,
    // and this line would fail.
    EXPECT_TRUE(trap->_underWater);
    EXPECT_EQ(trap->colour().r, 205);
    EXPECT_EQ(trap->colour().b, 255);
}

// 200 px deep (more than the 70 px of the full tint): the tint shows on what each kind draws.
TEST_F(Traps, ASunkTrapsPicturesShowTheWaterTint) {
    const engine::Color3B tint(205, 220, 255);
    auto jaw = jawTrap(engine::Vec2(0, 100), true, 300);
    // Built directly because this mine needs water. The patrol rectangle is empty, as patrolling
    // plays no part here.
    auto mine = TrapFlyingNormal::createWithWorld(&world, engine::Vec2(500, 100), true, engine::Rect(), true, 300);
    middle->addChild(mine.get());
    frame();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(jaw->_frames[i]->displayedColour(), tint) << "jaw trap frame " << i;
    EXPECT_EQ(mine->_bodySprite->displayedColour(), tint);
    EXPECT_EQ(mine->_lightSprite->displayedColour(), tint);
}

TEST_F(Traps, RemovingTheBodyTakesAllThreeBodiesAndTheirEntries) {
    auto trap = jawTrap(engine::Vec2(0, 40));
    // The handle must be read while the jaw still exists, because the pointer cannot be used once
    // the body is destroyed.
    const BodyHandle jaw = BodyHandle::of(trap->_leftJaw);
    EXPECT_EQ(jaw.kind, BodyKind::TrapPart);
    EXPECT_EQ(BodyHandle::of(trap->_body).kind, BodyKind::TrapNormal);
    // No ground is made in this test, so the counts cover the trap alone: its main body, two jaws
    // and a joint for each jaw.
    EXPECT_EQ(world.GetBodyCount(), 3);
    EXPECT_EQ(world.GetJointCount(), 2);
    trap->removeTrapBody();
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_EQ(trap->_body, nullptr);
    EXPECT_FALSE(bodies.contains(jaw));
    // Nothing is asserted after this point: updating and pushing a trap without a body simply must
    // not crash.
    frame(3);
    trap->addForceFromPoint(7, engine::Vec2(0, 0));
}

// Reuses the world and frame helpers of Traps. Its builder makes mines without water, so only the
// start point and the patrol rectangle vary.
class Mines : public Traps {
protected:
    std::shared_ptr<TrapFlyingNormal> mine(const engine::Vec2& at, const engine::Rect& patrol) {
        auto m = TrapFlyingNormal::createWithWorld(&world, at, true, patrol, false, 0);
        if (m) middle->addChild(m.get(), 8);
        return m;
    }
};

TEST_F(Mines, AMineRisesToItsHoverPointThenPatrols) {
    auto m = mine(engine::Vec2(0, 0), engine::Rect(-2000, -2000, 4000, 4000));
    ASSERT_TRUE(m && m->_body);
    EXPECT_EQ(m->_equipmentId, EquipmentIdTeslaTrap);
    // The hover point lies 20 to the right of the start and 140 above it.
    EXPECT_EQ(m->_hoverPoint, engine::Vec2(20, 140));
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return m->_patrolling;
    }));
    EXPECT_GT(m->position().y, 60) << "it rose";
    EXPECT_TRUE(m->_armed) << "at rest or at 120 frames";
}

TEST_F(Mines, APatrollingMineClimbsAwayFromGroundAndTurnsAtTheEdges) {
    ground(0);
    auto m = mine(engine::Vec2(0, 40), engine::Rect(-2000, 0, 4000, 2000));
    // Setting the flag by hand skips the rise, so the patrol rules apply from the next frame.
    m->_patrolling = true;
    frame(30);
    EXPECT_GT(m->_body->GetLinearVelocity().y, 0) << "ground less than 180 px below";
    // The rectangle's top edge is at 0 + 2000, so this mine starts 500 above it.
    auto high = mine(engine::Vec2(3000, 2500), engine::Rect(-2000, 0, 4000, 2000));
    high->_patrolling = true;
    frame(5);
    EXPECT_LT(high->_body->GetLinearVelocity().y, 0) << "above the rectangle it sinks back";
}

TEST_F(Mines, AnArmedMineChasesANearTargetOnly) {
    auto m = mine(engine::Vec2(0, 0), engine::Rect(-2000, -2000, 4000, 4000));
    m->_patrolling = true;
    m->armTrap();
    m->_targetPoint = engine::Vec2(300, 0);
    frame(3);
    EXPECT_TRUE(m->_alerted);
    EXPECT_GT(m->_body->GetLinearVelocity().x, 0.5f);
    EXPECT_LE(m->_blinkLength, 7);
    // Measured from where the mine is now, since the chase has moved it; a fixed point would not
    // be exactly 400 away.
    m->_targetPoint = m->position() + engine::Vec2(-400, 0);
    frame();
    EXPECT_FALSE(m->_alerted) << "400 px is out of reach";
}

TEST_F(Mines, ACatchBurstsTheMineOntoTheZombie) {
    auto m = mine(engine::Vec2(0, 0), engine::Rect(-2000, -2000, 4000, 4000));
    // Clears what was played before, so the count of one below belongs to the arming.
    engine::Audio::reset();
    m->armTrap();
    EXPECT_EQ(testing_support::soundsPlayed("trap_set.aifc"), 1) << "a mine sounds as it arms";
    m->triggerTrap();
    EXPECT_FALSE(m->_triggerPending) << "an empty trigger is dropped";
    EXPECT_TRUE(m->_armed);
    auto z = zombie(b2Vec2(5, 0));
    // The same triggerTrap call that was dropped without a catch bursts the mine once it has been
    // given a zombie.
    m->catchZombiesToTrap({z});
    m->triggerTrap();
    EXPECT_FALSE(m->_armed);
    EXPECT_EQ(m->_bodyFixture->GetFilterData().maskBits, 0);
    EXPECT_EQ(testing_support::soundsPlayed("trap_setoff.aifc"), 0) << "its snap has no sound of its own";
    for (int i = 0; i < 30; ++i) harness.step();
    EXPECT_EQ(m->parent(), nullptr) << "it flew onto the zombie and went";
    // The local pointer keeps the mine alive after it has left the scene, and its body must still
    // be removable then.
    m->removeTrapBody();
}

TEST_F(Mines, AMineWhoseSecondPhaseFailsIsReturnedWithoutABody) {
    // With a null world the factory still returns an object, so a non-null result does not prove
    // that there is a body. Updating and removing such a mine must cope with a null _body.
    auto m = TrapFlyingNormal::createWithWorld(nullptr, engine::Vec2(0, 0), true, engine::Rect(), false, 0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->_body, nullptr);
    m->update(1.0f / 60);
    m->removeTrapBody();
}
} // namespace
