/*
 * Steps zombies frame by frame in a flat level and checks what each step does to their awareness,
 * panic reactions, hiding, baits, sleep, walking and carried things. The helpers make a zombie
 * that stands still, so that a change in its state comes from the situation a test sets up. Tests
 * then write the state they need straight into the zombie, run a few frames and read the fields
 * back. Where several cases share one test, the zombie of a finished case is taken out before the
 * next is made, so that it does not act in the following frames.
 */
#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "levels/SpawnPoint.h"
#include "services/AchievementData.h"
#include "services/GameCenterHelper.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"

#include <cmath>
#include <cstdlib>
#include <set>

// The per-frame behaviour step of zombies in a flat level with the player standing by.
class ZombieTick : public ZombieTest {
protected:
    static std::shared_ptr<ZombieInfoForGameplay> withDifficulty(int level, int zombieTemplate = 12) {
        auto info = record(zombieTemplate);
        info->difficultyLevel = ZombieDifficyltyLevel(level);
        return info;
    }
    // A zombie that would otherwise wander off stands idle where it was made.
    std::shared_ptr<Zombie> idleZombie(float x, const std::shared_ptr<ZombieInfoForGameplay>& info = record()) {
        auto z = zombie(x, info);
        // Idling for 100000 frames with its own position as target outlasts the longest run here.
        // Tests about walking or reaching a target clear _idling again or use zombie() directly.
        z->_idling = true;
        z->_idleFrames = 100000;
        z->_movingTarget = z->position();
        z->_hideGraceSeconds = 1000;
        return z;
    }
    // The value identifies the kind of bait; the achievement test counts distinct values, not bait
    // objects.
    std::shared_ptr<Bait> bait(float x, int value) {
        auto made = Bait::createWithWorld(&world, engine::Vec2(x, 8), true, EquipmentIdBait, value, false, 0);
        EXPECT_TRUE(made);
        layer->addChild(made.get());
        return made;
    }
    // Frames until the zombie panics; -1 when it has not within the limit.
    int framesToPanic(const std::shared_ptr<Zombie>& z, int limit) {
        // Counts from 1, so a result of 2 means the panic came during the second frame run here.
        // Frames run before the call are not included, and the other zombies in the level advance
        // too.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (z->_fearState == Zombie::kFearPanicking) return i;
        }
        return -1;
    }
};

// One switch hides the aware mark's second sprite both where the mark pops in and where the zombie panics.
TEST_F(ZombieTick, TheMarkSwitchKeepsTheSecondMarkHiddenFromSightToPanic) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "switch on" : "switch off");
        DebugVariables::sharedVariables()->zombieTickSwitch = hidden;
        auto z = idleZombie(0, withDifficulty(5));
        ASSERT_TRUE(z->_awareMarkSprite2);
        // Hidden by hand first, so that a visible sprite can come from nowhere but the frames that
        // follow. It is hidden again before the panic for the same reason, which tests the two
        // places separately.
        z->_awareMarkSprite2->setVisible(false);
        z->updateMovingDirectionToRight(true);
        player(100);
        frames(2);
        ASSERT_TRUE(z->_awareMarkShown);
        EXPECT_EQ(z->_awareMarkSprite2->isVisible(), !hidden);
        z->_awareMarkSprite2->setVisible(false);
        z->makeZombiePanicAndRunAway();
        EXPECT_EQ(z->_awareMarkSprite2->isVisible(), !hidden);
        z->removeFromParent();
        z->_zombieTickEnabled = false;
        _zombies.clear();
    }
}

TEST_F(ZombieTick, TheAwarenessMeterFillsBySightAndDistanceAndEndsInPanic) {
    // The meter after two frames of sight: 0.25 at first sight, then 0.15 x the distance and difficulty factor.
    struct Case {
        float distance;
        int difficulty;
        float factor;
    };
    // Past the near range the distance part is (600 - distance) / 450 and no less than 0.15: 200
    // px gives 8/9, 375 px gives 0.5, and 560 px would give 0.09 and is raised to 0.15. The second
    // number is the difficulty's share, 0.65 at level 3 and 2.0 at level 5. At 100 px the factor
    // is a plain 1.0, without level 3's share.
    for (const Case& c : {Case{100, 3, 1.0f}, Case{200, 3, (8.0f / 9) * 0.65f}, Case{200, 5, (8.0f / 9) * 2.0f},
                          Case{375, 2, 0.5f * 0.5f}, Case{560, 4, 0.15f * 1.5f}, Case{300, 0, (2.0f / 3) * 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " difficulty " << c.difficulty);
        auto z = idleZombie(0, withDifficulty(c.difficulty));
        z->updateMovingDirectionToRight(true);
        player(c.distance);
        frames(2);
        EXPECT_NEAR(z->_awarenessLevel, 0.25f + 0.15f * c.factor, 0.01f);
        EXPECT_TRUE(z->_awareMarkShown);
        // For 200 px at level 5 the meter is 0.25 + 0.15 x 1.78 = 0.52, which gives frame 9.
        // Scaling by 18.999 instead of 19 keeps a full meter at frame 18, the last one.
        EXPECT_EQ(z->_awareMarkFrame, int(z->_awarenessLevel * 18.999f));
        z->removeFromParent();
        z->_zombieTickEnabled = false;
        _zombies.clear();
    }
}

TEST_F(ZombieTick, AlertTemplatesPanicOnTheirSecondFrameOfSightAndTurnToThePlayer) {
    auto z = idleZombie(0, record(22));
    // It starts with its back to the player, so facing right at the end shows that it turned.
    z->updateMovingDirectionToRight(false);
    player(200);
    EXPECT_EQ(framesToPanic(z, 10), 2);
    EXPECT_FLOAT_EQ(z->_awarenessLevel, 1.0f);
    EXPECT_TRUE(z->_facingRight);
    EXPECT_TRUE(z->_panicRunning) << "the panic reaction is due";
    EXPECT_EQ(z->_awareMarkFrame, 18) << "a full meter shows the last frame";
}

TEST_F(ZombieTick, OutOfSightTheMeterDrainsAndTheMarkGoes) {
    auto z = idleZombie(0);
    player(200);
    frames(2);
    ASSERT_GT(z->_awarenessLevel, 0);
    // Beyond the sight range of 600 px, at an unchanged height. The drain has to stop at exactly
    // 0, as the check below is an equality.
    _player->teleportToPosition(engine::Vec2(5000, _player->position().y));
    frames(60);
    EXPECT_EQ(z->_awarenessLevel, 0);
    EXPECT_FALSE(z->_awareMarkShown);
    EXPECT_NE(z->_fearState, Zombie::kFearPanicking);
}

TEST_F(ZombieTick, NoiseAndAwarenessFillTheMeterWithoutSightButTheSwitchStopsIt) {
    player(5000);
    auto heard = idleZombie(0);
    auto aware = idleZombie(-600);
    aware->_isAware = true;
    heard->_heardNoise = true;
    frames(1);
    EXPECT_NEAR(heard->_awarenessLevel, 0.2f, 1e-4f);
    EXPECT_NEAR(aware->_awarenessLevel, 0.025f, 1e-4f);
    // A full meter takes 1 / 0.025 = 40 frames, one of which has already run; the tolerance covers
    // it. The same frames also advance the other zombie, which at 0.2 a frame needs only 5 and so
    // has panicked by the time this returns.
    EXPECT_NEAR(framesToPanic(aware, 60), 40, 1) << "0.025 a frame";
    EXPECT_EQ(heard->_fearState, Zombie::kFearPanicking) << "a heard noise goes on filling the meter out of sight";

    // Switched on only now, because the two zombies above must fill their meters first. From here
    // on _isAware alone no longer raises the meter.
    DebugVariables::sharedVariables()->debugZombiesIgnorePlayer = true;
    auto ignoring = idleZombie(600);
    ignoring->_isAware = true;
    frames(60);
    EXPECT_EQ(ignoring->_awarenessLevel, 0);
}

// A noise heard in sight of the player keeps the zombie alarmed: the meter fills by 0.2 a frame, out of sight too.
TEST_F(ZombieTick, AHeardNoiseFillsTheMeterEveryFrameUntilPanic) {
    player(200);
    auto heard = idleZombie(0);
    // The noise has to come while the player is still in view, since a zombie that cannot see the
    // player ignores it. Only then is the player moved away, and 1 / 0.2 = 5 frames remain to
    // panic.
    heard->noiseHeardFromPosition(engine::Vec2(100, 0));
    ASSERT_TRUE(heard->_heardNoise);
    _player->teleportToPosition(engine::Vec2(5000, _player->position().y));
    EXPECT_NEAR(framesToPanic(heard, 30), 5, 1);
}

TEST_F(ZombieTick, ReactionsFollowTheDifficultyAndTheThrowerThrows) {
    struct Case {
        int difficulty;
        bool thrower;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{1, false, {Zombie::ReactionHide}},
                          Case{2, false, {Zombie::ReactionHide, Zombie::ReactionApproach}},
                          Case{5, false, {Zombie::ReactionHide, Zombie::ReactionJump}},
                          Case{3, true, {Zombie::ReactionThrow}}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " thrower " << c.thrower);
        // A fixed seed makes the 24 draws of each case repeatable. The test proves that no
        // reaction outside the allowed set turns up; it does not demand that every allowed one is
        // drawn.
        std::srand(7);
        std::set<int> seen;
        for (int i = 0; i < 24; ++i) {
            auto z = idleZombie(0, withDifficulty(c.difficulty));
            z->_isWeaponThrower = c.thrower;
            z->_throwWeaponType = 3;
            player(100);
            z->updateMovingDirectionToRight(true);
            // Just short of full, so that the noise tips the meter over within the two frames and
            // a reaction is chosen.
            z->_awarenessLevel = 0.99f;
            z->_heardNoise = true;
            frames(2);
            EXPECT_EQ(z->_fearState, Zombie::kFearPanicking);
            seen.insert(z->_reaction);
            z->removeFromParent();
            z->_zombieTickEnabled = false;
            _zombies.clear();
        }
        for (int r : seen) EXPECT_TRUE(c.allowed.count(r)) << "reaction " << r;
    }
}

TEST_F(ZombieTick, AFinishedJumpOrApproachGoesOnToHiding) {
    auto z = idleZombie(0, withDifficulty(3));
    z->_hidingSpawnPoints = {SpawnPoint::createWithPosition(engine::Vec2(600, 0), GroundSpawnHole, false)};
    player(-100);
    z->_panicRunning = true;
    z->_fearState = Zombie::kFearPanicking;
    // Marked as chosen, so that the tick carries on with the jump set here instead of drawing a
    // reaction of its own.
    z->_panicReactionChosen = true;
    z->_reaction = Zombie::ReactionJump;
    // Three frames are left: after two the jump still runs, after four it is over. The zombie then
    // enters hiding mode, clears the chosen reaction and heads for the hole given above.
    z->_reactionFrames = 3;
    frames(2);
    EXPECT_FALSE(z->_hidingMode);
    frames(2);
    EXPECT_TRUE(z->_hidingMode);
    EXPECT_FALSE(z->_panicReactionChosen);
    EXPECT_EQ(z->_movingTargetType, Zombie::MovingTargetSpawnPoint);
}

TEST_F(ZombieTick, ReachingItsSpawnHoleTheZombieDigsInAndSwitchesContainerOnce) {
    player(-3000);
    auto z = idleZombie(0);
    // The event name carries the zombie's serial number, so only this zombie's event is counted.
    // Listening has to start before the frames that send it.
    const auto log = listen("EVENT_SWITCH_CONTAINER" + std::to_string(z->_serialNumber));
    z->_idling = false;
    z->_hidingMode = true;
    z->_movingTarget = engine::Vec2(10, 0);
    z->_movingTargetType = Zombie::MovingTargetSpawnPoint;
    frames(3);
    EXPECT_TRUE(z->_sinkingIntoGround);
    // Three frames have run, and the event must go out on entering the hole and not again on each
    // frame of sinking.
    EXPECT_EQ(log->count, 1);
    ASSERT_TRUE(log->lastData);
    // Box2D filters contacts per fixture, so each fixture of the body has to be changed; one left
    // as it was would go on colliding by its old filter.
    for (b2Fixture* f = z->_body->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x0010);
        EXPECT_EQ(f->GetFilterData().maskBits, 0x6040);
    }
}

TEST_F(ZombieTick, EatingFiveDistinctBaitsReportsTheAchievementOnce) {
    player(-3000);
    auto z = idleZombie(0);
    z->_idling = false;
    z->updateMovingDirectionToRight(true);
    const auto achievement = GameCenterHelper::sharedHelper()->achievementDataWithAchievementId(AchievementIdZombieTick);
    // The repeated 2 and 1 count for nothing, so the fifth distinct value is the 5 itself, and
    // value >= 5 marks the moment of the report. The 6 after it must neither raise the progress
    // again nor join the list of bitten baits.
    for (int value : {1, 2, 2, 3, 1, 4, 5, 6}) {
        auto b = bait(z->position().x + 20, value);
        z->_baitOnGround = b;
        z->_eatingBait = true;
        frames(1);
        EXPECT_TRUE(b->_beingEaten);
        EXPECT_EQ(z->_fiveBaitsAchievementReported, value >= 5);
        EXPECT_EQ(achievement->_progress, value >= 5 ? 1 : 0);
        b->removeFromParent();
    }
    EXPECT_EQ(z->_baitsBitten, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ZombieTick, AWaitingZombieStandsUntilThePlayerComesNear) {
    player(-1500);
    // Not an idle zombie: that one would stand still anyway, and the waiting would not be tested.
    // This one has a target 400 px away and still stays within 2 px of its start.
    auto z = zombie(0);
    z->_waitsForPlayer1 = true;
    z->_movingTarget = engine::Vec2(400, 0);
    frames(30);
    EXPECT_EQ(z->_startedByPlayer, 0);
    EXPECT_NEAR(z->position().x, 0, 2);
    // 1500 px away was too far to start it; 1000 px is near enough.
    _player->teleportToPosition(engine::Vec2(-1000, _player->position().y));
    frames(2);
    EXPECT_EQ(z->_startedByPlayer, 1);
}

TEST_F(ZombieTick, TranquilizersPutZombiesToSleepButNotArmouredBosses) {
    player(-3000);
    auto sleeper = idleZombie(0);
    auto boss = idleZombie(400);
    boss->_isBoss = true;
    boss->_armorHitPoints = 3;
    // Both get the same number of darts, so the difference in outcome comes from the boss's
    // armour.
    sleeper->_tranquilizerDarts = boss->_tranquilizerDarts = 5;
    frames(60);
    EXPECT_TRUE(sleeper->_isSleeping);
    EXPECT_EQ(sleeper->_speedMultiplier, 0);
    EXPECT_EQ(sleeper->_immobilizingEquipment, 5);
    EXPECT_FLOAT_EQ(boss->_speedMultiplier, 1.0f);
    EXPECT_FALSE(boss->_isSleeping);
    EXPECT_EQ(boss->_sleepMarksRaised, 0);

    // With the 60 frames above this makes 360, well past the last mark at 240, so a further mark
    // at the same pace would have shown up by now.
    frames(300);
    EXPECT_EQ(sleeper->_sleepMarksRaised, Zombie::kSleepMarks) << "marks at 1, 120 and 240 frames asleep, no more";
}

TEST_F(ZombieTick, TheWalkRampGrowsWhileWalkingAndFallsWhenStanding) {
    player(-3000);
    auto z = zombie(0);
    z->_idling = false;
    z->_movingTarget = engine::Vec2(800, 0);
    z->_movingTargetType = Zombie::MovingTargetWander;
    frames(20);
    EXPECT_FLOAT_EQ(z->_walkSpeedRatio, 1.0f);
    EXPECT_GT(z->position().x, 20);
    z->_idling = true;
    z->_idleFrames = 1000;
    frames(5);
    // Five standing frames take the ratio from 1.0 to 0.5, or 0.1 a frame.
    EXPECT_NEAR(z->_walkSpeedRatio, 0.5f, 1e-4f);
}

TEST_F(ZombieTick, AHitBalloonMakesItsZombieLetGoAndThenBursts) {
    player(-3000);
    auto z = idleZombie(0, record(34));
    frames(1);
    ASSERT_TRUE(z->_balloon);
    // A pointer of its own keeps the balloon alive once the zombie drops its reference, so that
    // the burst can still be observed.
    const std::shared_ptr<ZombieBalloon> balloon = z->_balloon;
    balloon->runPhysicsStep(nullptr);
    EXPECT_FALSE(balloon->_isFinished) << "an unhit balloon stays";
    balloon->hitWithHarpoon();
    balloon->runPhysicsStep(nullptr);
    EXPECT_FALSE(balloon->_isFinished) << "held by its zombie it does not burst yet";
    // The release happens in the zombie's step and the burst in the balloon's next one. The
    // balloon is therefore stepped by hand before and after this frame to show that order.
    frames(1);
    EXPECT_FALSE(z->_balloon) << "the zombie let go";
    EXPECT_FALSE(balloon->_isAttached);
    balloon->runPhysicsStep(nullptr);
    EXPECT_TRUE(balloon->_isFinished);
}

// A carried board rides beside its zombie and jolts away from the player when harpooned; a carried balloon floats
// over the hand at its rope's length. Neither falls out of the level while carried.
TEST_F(ZombieTick, CarriedBoardsAndBalloonsStayWithTheirZombie) {
    player(-3000);
    auto walker = zombie(0, record(34));
    walker->_canSurf = true;
    walker->_idling = false;
    walker->_hideGraceSeconds = 1000;
    walker->_movingTarget = engine::Vec2(800, 0);
    walker->_movingTargetType = Zombie::MovingTargetWander;
    frames(120);
    ASSERT_TRUE(walker->_surfboard);
    ASSERT_TRUE(walker->_balloon);
    EXPECT_GT(walker->position().x, 100) << "it walked";
    const engine::Vec2 centre = Box2dHelper::toPixels(walker->_body->GetPosition());
    const engine::Vec2 board = Box2dHelper::toPixels(walker->_surfboard->_body->GetPosition());
    EXPECT_NEAR(board.y, centre.y, 4);
    EXPECT_GT(board.x, centre.x) << "held on the side it faces";
    EXPECT_LT(board.x, centre.x + 80);

    const auto& balloon = walker->_balloon;
    const engine::Vec2 hand = walker->balloonHandPoint();
    // The rope hangs inside the balloon's graphic, so its place in the level is the body's
    // position plus both offsets.
    const engine::Vec2 ropeEnd = Box2dHelper::toPixels(balloon->_body->GetPosition()) +
                                 balloon->_graphic->position() + balloon->_rope->position();
    EXPECT_NEAR(ropeEnd.x, hand.x, 6);
    EXPECT_NEAR(ropeEnd.y - hand.y, balloon->_ropeLength, 6);
    EXPECT_FLOAT_EQ(balloon->_ropeLength, 100);
    // The rope sprite is stretched by length / 37, here about 2.7.
    EXPECT_NEAR(balloon->_rope->scaleX(), 100.0f / 37, 0.02f) << "the rope reaches the hand";
    EXPECT_GT(ropeEnd.y, walker->position().y);

    // Two standing zombies: the harpooned board sits up to 5 px farther from the player.
    auto still = idleZombie(1000);
    auto hit = idleZombie(2000);
    still->_canSurf = hit->_canSurf = true;
    frames(2);
    ASSERT_TRUE(still->_surfboard && hit->_surfboard);
    hit->_surfboard->hitWithHarpoon();
    frames(1);
    // Board position relative to its own zombie, in pixels at 32 to the metre. This cancels the
    // 1000 px between the two zombies, and the unhit one supplies the resting offset to compare
    // with.
    const auto offset = [](const Zombie& z) {
        return z._surfboard->_body->GetPosition().x * 32 - z._body->GetPosition().x * 32;
    };
    // The player stands far to the left, so a jolt away from the player is a positive difference.
    const float jolt = offset(*hit) - offset(*still);
    EXPECT_GT(jolt, 4.0f);
    EXPECT_LE(jolt, 5.01f);
    frames(12);
    EXPECT_NEAR(offset(*hit), offset(*still), 0.01f) << "the jolt wears off";
}

// A bait stealer that cannot take the bait it reaches (the bait refuses, or it already carries one) eats from it
// like any other zombie.
TEST_F(ZombieTick, AThiefThatCannotTakeTheBaitEatsFromIt) {
    player(-3000);
    struct Case {
        const char* name;
        bool baitRefuses;
        bool holdsOne;
    };
    for (const Case c : {Case{"refused", true, false}, Case{"holds one", false, true}, Case{"takes it", false, false}}) {
        SCOPED_TRACE(c.name);
        auto thief = zombie(0);
        thief->_stealsBait = true;
        thief->_idling = false;
        thief->_hideGraceSeconds = 1000;
        auto b = bait(thief->position().x + 10, 1);
        // Brings the bait to the thief's own height, 10 px ahead, so that the thief reaches it in
        // the single frame that runs.
        b->setPosition(thief->position() + engine::Vec2(10, 0));
        b->_carriedAway = c.baitRefuses;
        if (c.holdsOne) thief->_stolenBait = bait(-500, 2);
        thief->_baitOnGround = b;
        thief->_movingTarget = b->position();
        thief->_movingTargetType = Zombie::MovingTargetBait;
        frames(1);
        const bool takes = !c.baitRefuses && !c.holdsOne;
        EXPECT_EQ(thief->_eatingBait, !takes);
        // In the "holds one" case the thief still carries a bait, but it must be the old one and
        // not b.
        EXPECT_EQ(thief->_stolenBait == b, takes);
        thief->_stolenBait.reset();
        thief->removeFromParent();
        b->removeFromParent();
    }
}

// Digging in, the mark over the head stays half a second and then shrinks to nothing over 0.2 s.
TEST_F(ZombieTick, DiggingInTheMarkOverTheHeadShrinksAwayAfterAPause) {
    layer->parent()->addChild(front.get()); // on screen, so that the mark animates
    player(-3000);
    auto z = idleZombie(0);
    z->_idling = false;
    z->_hidingMode = true;
    z->_movingTarget = engine::Vec2(10, 0);
    z->_movingTargetType = Zombie::MovingTargetSpawnPoint;
    ASSERT_TRUE(z->_awareMarkSprite1);
    const auto mark = z->_awareMarkSprite1;
    frames(1);
    ASSERT_TRUE(z->_sinkingIntoGround);
    EXPECT_EQ(z->_awareMarkSprite1, mark) << "kept, not removed";
    // 25 frames are about 0.42 s, still within the half second of waiting. The 18 after them make
    // 43 frames or 0.72 s, just past the 0.5 + 0.2 s at which the mark reaches zero.
    frames(25);
    EXPECT_FLOAT_EQ(mark->scaleX(), 1.0f) << "still waiting";
    // 0.7 s after digging in, just before the zombie is gone into its hole.
    frames(18);
    EXPECT_FLOAT_EQ(mark->scaleX(), 0.0f);
    // Shrunk to nothing, but not taken out of the scene.
    EXPECT_TRUE(mark->parent());
}

// A stolen bait rides on the head's own point (0, head height + 20), leaning and turning with the head.
TEST_F(ZombieTick, AStolenBaitRidesAboveTheLeaningHead) {
    player(-3000);
    auto z = idleZombie(0);
    auto b = bait(500, 1);
    ASSERT_TRUE(z->_head && z->_upperBodyContainer);
    z->_stolenBait = b;
    frames(1);
    z->_upperBodyContainer->setRotation(40);
    // Called directly rather than through a frame, so that the bait is placed for the lean set
    // above and its body is read before the world moves on.
    z->zombieTick(1.0f / 60);
    const engine::Vec2 origin = layer->toLocal(z->_head->toWorld(engine::Vec2(0, 0)));
    // The head's up direction in layer coordinates, found by mapping two points one unit apart.
    // Its length carries the head's scale, so multiplying it by the height gives the right
    // distance as well as the right direction.
    const engine::Vec2 up = layer->toLocal(z->_head->toWorld(engine::Vec2(0, 1))) - origin;
    const engine::Vec2 at = Box2dHelper::toPixels(b->_body->GetPosition());
    const engine::Vec2 expected = origin + up * (z->_headHeight + 20);
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    // Guards the checks above: with an upright head, a bait simply held straight above it would
    // pass them too. A lean of 40 degrees gives about 0.64, well over the 0.3 asked for.
    EXPECT_GT(std::fabs(up.x), 0.3f * up.length()) << "the lean tilts the head";
}
