/*
 * Tests how a zombie picks its next goal: patrol, bait, wandering, hiding or escape, and how fear,
 * traps, jump delays and voices follow their own rules. Most tests place a zombie, set the fields
 * a choice depends on by hand, call one decision method, and read the target type and target
 * position it leaves behind. Spawn holes are shared between zombies, so claiming or releasing one
 * through its flags changes what another zombie may choose. The physics world is not stepped here,
 * so bodies and ages stay as the test sets them unless a called method changes them.
 */
#include "tests/actors/ZombieFixture.h"

#include "actors/Bait.h"
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "levels/LevelHazard.h"
#include "levels/SpawnPoint.h"
#include "levels/ZombieEscapePlaceInfo.h"
#include "weapons/Surfboard.h"
#include "weapons/Trap.h"
#include "weapons/ZombieBalloon.h"

#include <cmath>

class ZombieDecisions : public ZombieTest {
protected:
    // Template 12 with nothing but the second feature set, so a difference in behaviour comes from
    // that feature.
    static std::shared_ptr<ZombieInfoForGameplay> withSecondFeature(ZombieSecondSpecialFeatures second) {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12), ZombieSpecialFeatureNone, second,
                                                               ArmorTypeNone);
    }
    std::shared_ptr<SpawnPoint> hole(float x) {
        auto made = SpawnPoint::createWithPosition(engine::Vec2(x, 0), GroundSpawnHole, false);
        // A failed creation is reported here, but the null pointer is still returned and the test
        // carries on with it.
        EXPECT_TRUE(made);
        return made;
    }
    static std::shared_ptr<ZombieEscapePlaceInfo> place(float x) {
        return ZombieEscapePlaceInfo::createWithType(1, engine::Vec2(x, 10));
    }
};

TEST_F(ZombieDecisions, HidingAndEscapeTargetsAreKept) {
    auto z = zombie(0);
    for (int type : {Zombie::MovingTargetSpawnPoint, Zombie::MovingTargetEscapePlace}) {
        // While a zombie heads for a hole or an escape place, a new decision must leave its goal
        // alone. The position 777, 5 is a marker: finding it unchanged shows that the target was
        // not worked out again.
        z->_movingTargetType = type;
        z->_movingTarget = engine::Vec2(777, 5);
        z->decideWhatToDoNext();
        EXPECT_EQ(z->_movingTargetType, type);
        EXPECT_EQ(z->_movingTarget, engine::Vec2(777, 5));
    }
}

TEST_F(ZombieDecisions, PatrolLegsAlternateAroundTheSpawnPosition) {
    auto z = zombie(100, withSecondFeature(ZombieSecondSpecialFeaturePatrols));
    // Its first decision at creation may already have chosen a leg; the legs start over to the right.
    z->_patrolToLeft = false;
    // The target type is put back to one that a decision may replace, so that the patrol point
    // found below comes from the call in this test.
    z->_movingTargetType = Zombie::MovingTargetWander;
    z->_runAwayWhenPossible = true;
    z->decideWhatToDoNext();
    ASSERT_EQ(z->_movingTargetType, Zombie::MovingTargetPatrolPoint);
    // The legs lie 150 pixels to either side of the spawn x of 100: 100 + 150 = 250 and 100 - 150
    // = -50.
    const float legs[] = {250, -50, 250, -50};
    for (float x : legs) {
        EXPECT_FLOAT_EQ(z->_movingTarget.x, x);
        EXPECT_TRUE(z->_hidingMode);
        // Each decision turns to the other leg, so the target is checked first and the next leg is
        // chosen afterwards.
        z->decideWhatToDoNext();
    }
}

TEST_F(ZombieDecisions, BaitDrawsTheZombieToItsNearSide) {
    auto mount = testing_support::makeNode<LevelHazard>();
    for (float baitX : {-300.0f, 300.0f}) {
        auto z = zombie(0);
        z->addAnimalMount(mount);
        auto bait = Bait::createWithWorld(&world, engine::Vec2(baitX, 5), true, EquipmentIdBait, 1, false, 0);
        // The zombie passes the bait on to its mount, and clearing it further down must reach the
        // mount as well, or the mount would keep a bait its rider has forgotten.
        z->updateBaitOnGound(bait);
        EXPECT_EQ(mount->_baitOnGround, bait);
        z->decideWhatToDoNext();
        EXPECT_EQ(z->_movingTargetType, Zombie::MovingTargetBait);
        // The target stops 10 pixels short of the bait on the zombie's side. From 0, bait at -300
        // gives -290 and bait at 300 gives 290.
        EXPECT_FLOAT_EQ(z->_movingTarget.x, baitX < 0 ? baitX + 10 : baitX - 10);
        EXPECT_EQ(z->_head->_defaultFaceType, FaceTypes(6));
        z->updateBaitOnGoundToNil();
        EXPECT_FALSE(mount->_baitOnGround);
        // A panicking zombie leaves bait alone.
        z->updateBaitOnGound(bait);
        z->_fearState = Zombie::kFearPanicking;
        // The type still says bait from the decision above, so it is reset; otherwise the check
        // below could read the old value and not the new choice.
        z->_movingTargetType = Zombie::MovingTargetWander;
        z->decideWhatToDoNext();
        EXPECT_NE(z->_movingTargetType, Zombie::MovingTargetBait);
    }
}

TEST_F(ZombieDecisions, WanderingAndIdlingStayInBounds) {
    player(400);
    auto z = zombie(0);
    // The grace is far longer than the zombie's age, which does not advance here, so hiding stays
    // out of the 300 decisions and leaves wandering and idling.
    z->_hideGraceSeconds = 1000;
    int wanders = 0, idles = 0;
    for (int i = 0; i < 300; ++i) {
        z->decideWhatToDoNext();
        if (z->_idling) {
            ++idles;
            // At the fixture's 60 steps a second, 60 to 210 frames are a pause of 1 to 3.5
            // seconds.
            EXPECT_GE(z->_idleFrames, 60);
            EXPECT_LE(z->_idleFrames, 210);
            continue;
        }
        ++wanders;
        ASSERT_EQ(z->_movingTargetType, Zombie::MovingTargetWander);
        const float x = z->_movingTarget.x;
        EXPECT_LE(x, 400 - 150) << "kept off the player's side";
        // The zombie stands at 0, so the size of the target x is the distance to walk: at least 40
        // pixels and at most 200. The 0.01 allows for float rounding at the lower end.
        EXPECT_GE(std::fabs(x), 40 - 0.01f);
        EXPECT_LE(std::fabs(x), 200);
    }
    // The choice is random, so the counts are held to loose lower bounds that only make sure both
    // outcomes came up often.
    EXPECT_GT(wanders, 150);
    EXPECT_GT(idles, 50);
}

TEST_F(ZombieDecisions, HidingGraceHoldsUntilToldToRunAway) {
    player(500);
    auto z = zombie(0);
    z->_escapePlaces = {place(-900)};
    z->_hideGraceSeconds = 20;
    z->_secondsAlive = 19;
    // At 19 of 20 seconds the grace still holds. Many decisions are tried because one alone might
    // miss the hiding place by chance.
    for (int i = 0; i < 200; ++i) {
        z->decideWhatToDoNext();
        ASSERT_NE(z->_movingTargetType, Zombie::MovingTargetEscapePlace) << i;
    }
    // The order to leave overrides the grace: the age is still 19, yet the very next decision
    // picks the escape place.
    z->runAwayFromLevelWhenPossible();
    z->decideWhatToDoNext();
    EXPECT_EQ(z->_movingTargetType, Zombie::MovingTargetEscapePlace);
    EXPECT_TRUE(z->_hidingMode);
}

TEST_F(ZombieDecisions, EscapePlaceOnTheFarSideOfThePlayerWins) {
    struct Case {
        float playerX;
        bool towardPlayer;
        float chosen;
    };
    // Places in list order at -900, -300, 300 and 900 around a zombie at 0.
    const Case cases[] = {{500, false, -300}, {-500, false, 300}, {500, true, 300}, {-500, true, -300}};
    // Each expected place is the nearer of the two on the wanted side. With the player at 500,
    // fleeing leaves -900 and -300, so -300 wins; going towards the player leaves 300 and 900, so
    // 300 wins.
    for (const Case& c : cases) {
        player(c.playerX);
        auto z = zombie(0);
        z->_escapePlaces = {place(-900), place(-300), place(300), place(900)};
        z->_hidesTowardPlayer = c.towardPlayer;
        // Both panic flags are raised beforehand, so that finding a place can be seen to clear
        // them.
        z->_panicRunning = z->_panicReactionChosen = true;
        ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
        EXPECT_FLOAT_EQ(z->_movingTarget.x, c.chosen) << c.playerX << c.towardPlayer;
        EXPECT_EQ(z->_hidingTarget, z->_movingTarget);
        EXPECT_EQ(z->_movingTargetType, Zombie::MovingTargetEscapePlace);
        EXPECT_FALSE(z->_panicRunning || z->_panicReactionChosen);
    }
    // Towards the player with nothing on its side: the last place.
    player(500);
    auto z = zombie(0);
    z->_escapePlaces = {place(-300), place(-900)};
    z->_hidesTowardPlayer = true;
    ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    // The fallback goes by list order and not by distance, since -900 is taken although -300 is
    // nearer.
    EXPECT_FLOAT_EQ(z->_movingTarget.x, -900);
}

// A hole is taken through its occupied flag: no other zombie hides there, and it comes free when the zombie looks
// again or has sunk into it.
TEST_F(ZombieDecisions, SpawnHolesFarEnoughAndFreeAreTaken) {
    player(900);
    auto z = zombie(0);
    // Only the hole at -700 is left to win: 300 is near the zombie, -500 is occupied and 600 is
    // closed.
    auto near = hole(300), taken = hole(-500), closed = hole(600), free = hole(-700);
    taken->_isOccupied = true;
    closed->_isClosed = true;
    z->_hidingSpawnPoints = {near, taken, closed, free};
    ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    EXPECT_EQ(z->_movingTargetType, Zombie::MovingTargetSpawnPoint);
    EXPECT_EQ(z->_spawnPoint, free);
    EXPECT_TRUE(free->_isOccupied);
    auto other = zombie(-100);
    // Both zombies hold the same hole object, so the flag set by the first is what turns the
    // second away.
    other->_hidingSpawnPoints = {free};
    EXPECT_FALSE(other->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    // Looking again frees the hole held before; with nothing left the search fails.
    free->_isClosed = true;
    // The old claim is dropped before the search starts, so the hole is free again even though
    // this search finds nothing and returns false.
    EXPECT_FALSE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    EXPECT_FALSE(free->_isOccupied);
    EXPECT_FALSE(z->_spawnPoint);

    // Sunk into the hole it took, the zombie waits there to come out again: the hole is no hiding place until then.
    free->_isClosed = false;
    ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    ASSERT_EQ(z->_spawnPoint, free);
    // The pose is set close to its end so that a single update finishes the sinking.
    z->_groundRiseRatio = 0.99f;
    z->updateGroundHidePose(1);
    EXPECT_FALSE(free->_isOccupied);
    EXPECT_EQ(free->_zombieInfo, z->_zombieInfo);
    // The occupied flag is already down, so what bars the other zombie now is the record left in
    // the hole.
    EXPECT_FALSE(other->findGoodHidingPlaceAndSetItAsMovingTarget(false));
}

// A hole whose zombie still waits in it is no hiding place: sinking in would put the hider's record over the waiting
// zombie's, which would then never come out, and the hunt would wait for it for ever. Once released, it is free.
TEST_F(ZombieDecisions, AHoleWhoseZombieStillWaitsIsNoHidingPlace) {
    player(900);
    auto waiting = hole(-700);
    const auto waiter = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
    waiting->updateZombieInfoWithObject(waiter);
    // A record in an enabled hole marks a zombie still waiting there, although the occupied flag
    // is not set.
    waiting->enableSpawnPoint();
    auto z = zombie(0);
    z->_hidingSpawnPoints = {waiting};
    EXPECT_FALSE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    EXPECT_FALSE(waiting->_isOccupied);
    // A refused search must leave the hole's record untouched, as the waiting zombie comes out
    // from it.
    EXPECT_EQ(waiting->_zombieInfo, waiter);

    waiting->startSpawningZombie();
    ASSERT_FALSE(waiting->_isEnabled);
    ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(false));
    EXPECT_EQ(z->_spawnPoint, waiting);
}

TEST_F(ZombieDecisions, HoleHidersTryHolesBeforeEscapePlaces) {
    struct Case {
        bool force;
        int expected;
    };
    const Case cases[] = {{false, Zombie::MovingTargetSpawnPoint}, {true, Zombie::MovingTargetEscapePlace}};
    player(500);
    for (const Case& c : cases) {
        // Both kinds of hiding place are on offer in each pass, so the target type shows which was
        // tried first. Passing true goes to the escape place even though a usable hole exists.
        auto z = zombie(0, withSecondFeature(ZombieSecondSpecialFeatureNeverHidesByChance));
        z->_escapePlaces = {place(-900)};
        z->_hidingSpawnPoints = {hole(800)};
        ASSERT_TRUE(z->findGoodHidingPlaceAndSetItAsMovingTarget(c.force));
        EXPECT_EQ(z->_movingTargetType, c.expected) << c.force;
    }
}

TEST_F(ZombieDecisions, PanicComesOnceWithItsEventNoiseAndScore) {
    auto challenge = runChallenge(ChallengeTypeScareZombies);
    auto z = zombie(0);
    // Event names end in the zombie's serial number, so the logs count this zombie alone.
    auto scared = listen("GOT_SCARED" + std::to_string(z->_serialNumber));
    auto noise = listen("MADE_NOISE" + std::to_string(z->_serialNumber));
    float hearingDistance = 0;
    // The log keeps only a raw pointer to the payload, so the distance is copied out here while
    // the event is being delivered.
    auto hearing = GNUtils::addCustomEventListenerCallWithEventCustom(
        "MADE_NOISE" + std::to_string(z->_serialNumber), [&hearingDistance](engine::CustomEvent* event) {
            hearingDistance = static_cast<Actor::ActorData*>(event->userData())->hearingDistance;
        });
    int scaredSounds = 0;
    auto countScared = [&] {
        int n = 0;
        // One of four recordings may be played; adding up their counts gives 1 whichever it was.
        for (int i = 1; i <= 4; ++i) n += soundsPlayed("vo_zombie_scared_0" + std::to_string(i) + ".aifc");
        return n;
    };
    z->makeZombiePanicAndRunAway();
    scaredSounds = countScared();
    EXPECT_EQ(z->_fearState, Zombie::kFearPanicking);
    EXPECT_EQ(scared->count, 1);
    EXPECT_EQ(scared->lastData, z.get());
    ASSERT_EQ(noise->count, 1);
    EXPECT_FLOAT_EQ(hearingDistance, 300);
    EXPECT_EQ(scaredSounds, 1);
    EXPECT_EQ(challenge->currentScore, 1);
    EXPECT_EQ(z->_head->_defaultFaceType, FaceTypes(5));

    // A zombie already panicking must not start over. A second event, noise, sound or score would
    // count one scare twice.
    z->makeZombiePanicAndRunAway();
    EXPECT_EQ(scared->count, 1);
    EXPECT_EQ(noise->count, 1);
    EXPECT_EQ(countScared(), scaredSounds);
    EXPECT_EQ(challenge->currentScore, 1);
}

TEST_F(ZombieDecisions, EscapingZombieLetsGoOfEverythingFirst) {
    auto z = zombie(0);
    auto bait = Bait::createWithWorld(&world, engine::Vec2(0, 5), true, EquipmentIdBait, 1, false, 0);
    z->_stolenBait = bait;
    z->_canSurf = z->_canHaveBalloon = true;
    z->addPossibleSurfBoard();
    z->addPossibleBalloon();
    // The zombie lets go of its own pointers when it escapes, so the test keeps copies to see that
    // the board and balloon were finished.
    auto board = z->_surfboard;
    auto balloon = z->_balloon;
    z->_isHarpooned = true;
    z->touchedEscapeArea();
    EXPECT_FALSE(z->_escaping) << "a harpooned zombie stays";
    z->_isHarpooned = false;
    z->touchedEscapeArea();
    EXPECT_TRUE(z->_escaping);
    EXPECT_TRUE(bait->_usedUp);
    EXPECT_TRUE(board->_isFinished);
    EXPECT_TRUE(balloon->_isFinished);
    EXPECT_FALSE(z->_stolenBait || z->_surfboard || z->_balloon);
}

TEST_F(ZombieDecisions, ClosestTrapSkipsUsedOnes) {
    auto z = zombie(0);
    auto trap = [&](float x) {
        auto t = Trap::create();
        t->setPosition(x, 0);
        return t;
    };
    auto holding = trap(50), struck = trap(-60), far = trap(1200), good = trap(400);
    holding->_holding = true;
    struck->_struckByZombie = true;
    z->_trapsInLevel = {holding, struck, far, good};
    z->updateClosestTrap();
    EXPECT_TRUE(z->_closestTrapFound);
    // The traps at 50 and -60 are nearer but already used, so the one at 400 is chosen.
    EXPECT_FLOAT_EQ(z->_closestTrapPosition.x, 400);
    z->_trapsInLevel = {holding, far};
    z->updateClosestTrap();
    // With only the trap at 1200 unused, nothing is found: it is out of reach and not merely
    // second best. The result of the earlier search must be cleared too.
    EXPECT_FALSE(z->_closestTrapFound);
}

TEST_F(ZombieDecisions, EvadeDelaysByDifficultyAndKind) {
    struct Case {
        int zombieId;
        int difficulty;
        float low, high;
    };
    // Where low and high are equal the delay is fixed, as with id 104 at 10000; the other rows
    // draw from a range, so each is drawn 20 times.
    const Case cases[] = {{104, 2, 10000, 10000}, {121, 3, 0, 0},     {116, 4, 20000, 20000},
                          {113, 3, 90, 270},      {102, 5, 450, 900}, {101, 3, 600, 1200}};
    for (const Case& c : cases) {
        auto info = record();
        info->setZombieId(ZombieIds(c.zombieId));
        info->updateDifficulty(ZombieDifficyltyLevel(c.difficulty));
        auto z = zombie(0, info);
        for (int i = 0; i < 20; ++i) {
            z->resetZombieEvadeJumpDelay();
            EXPECT_GE(z->_evadeJumpDelay, c.low) << c.zombieId;
            EXPECT_LE(z->_evadeJumpDelay, c.high) << c.zombieId;
        }
    }
    // The first delay after creation may be halved once.
    auto info = record();
    info->setZombieId(ZombieIds(123));
    info->updateDifficulty(ZombieDifficyltyLevel(4));
    auto z = zombie(0, info);
    z->_halveNextEvadeDelay = true;
    z->resetZombieEvadeJumpDelay();
    // The bounds of 180 and 270 are half of 360 and 540. The flag is used up by this one reset, so
    // later delays are not halved.
    EXPECT_GE(z->_evadeJumpDelay, 180);
    EXPECT_LE(z->_evadeJumpDelay, 270);
    EXPECT_FALSE(z->_halveNextEvadeDelay);
}

TEST_F(ZombieDecisions, VoicesAndTheirTimer) {
    auto z = zombie(0);
    z->playPanicSound();
    EXPECT_GE(z->_soundTimer, 120);
    EXPECT_LE(z->_soundTimer, 270);
    // Template 8 never speaks; its timer still runs.
    auto silent = zombie(100, record(8));
    const auto before = engine::Audio::calls().size();
    silent->playIdleSound();
    silent->makeGrowlCheck();
    EXPECT_EQ(engine::Audio::calls().size(), before);
    // The idle sound starts the timer at 120 or more and the growl check takes one off, so 119 is
    // the lowest value allowed.
    EXPECT_GE(silent->_soundTimer, 119);
    // A laugh comes once.
    z->makeZombieLaughWithVolume(0.8f);
    z->makeZombieLaughWithVolume(0.8f);
    EXPECT_EQ(soundsPlayed(z->_zombieInfo->laughSoundName), 1);
    EXPECT_EQ(z->_head->_defaultFaceType, FaceTypes(12));
}

TEST_F(ZombieDecisions, GrowlCheckSpeaksWhenItsTimerRunsOut) {
    struct Case {
        bool panicking;
        int face;
    };
    const Case cases[] = {{false, 16}, {true, 15}};
    for (const Case& c : cases) {
        auto z = zombie(0);
        if (c.panicking) z->_fearState = Zombie::kFearPanicking;
        // With 2 on the timer the first check counts down in silence; the second runs it out,
        // speaks and starts it again at 120 or more.
        z->_soundTimer = 2;
        const auto before = engine::Audio::calls().size();
        z->makeGrowlCheck();
        EXPECT_EQ(engine::Audio::calls().size(), before) << "not yet";
        z->makeGrowlCheck();
        EXPECT_GT(engine::Audio::calls().size(), before);
        EXPECT_GE(z->_soundTimer, 120);
        EXPECT_EQ(z->_head->_currentFaceType, FaceTypes(c.face)) << c.panicking;
    }
}
