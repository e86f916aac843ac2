#include "tests/actors/ZombieFixture.h"

#include "app/DataNode.h"
#include "app/DebugVariables.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/ZombieEscapePlaceInfo.h"

#include <cmath>

// Zombies walking, stalling, jumping, attacking and leaving the ground in small hand-built levels.
class ZombieMovement : public ZombieTest {
protected:
    // A zombie on its way to a far target, with its ramp up and nothing random deciding for it.
    std::shared_ptr<Zombie> walker(float x, float targetX, const std::shared_ptr<ZombieInfoForGameplay>& info = record()) {
        auto z = zombie(x, info);
        z->_idling = false;
        z->_hideGraceSeconds = 1000;
        z->_movingTarget = engine::Vec2(targetX, 0);
        z->_movingTargetType = Zombie::MovingTargetEscapePlace;
        z->_hasLaughed = true;
        z->_laughChance = 1;
        z->_evadeJumpDelay = 100000;
        z->_stallFrameLimit = 100000;
        return z;
    }
    static std::shared_ptr<ActionAreaRoofArea> roof(float x, float y, float width, bool edge = false) {
        auto area = ActionAreaRoofArea::create();
        area->_actionRectangle = engine::Rect(x, y, width, 20);
        area->_areaWidth = width;
        area->_landingFlag = edge;
        return area;
    }
    // Frames until the zombie leaves the ground by a jump; -1 when it has not within the limit.
    int framesToJump(const std::shared_ptr<Zombie>& z, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (z->_jumpStarted) return i;
        }
        return -1;
    }
};

TEST_F(ZombieMovement, ACalmZombieWalksAtItsCalmSpeedAndAPanickingOneRunsFaster) {
    player(-3000);
    auto calm = walker(0, 2000);
    auto scared = walker(0, 2000);
    scared->_fearState = Zombie::kFearPanicking;
    frames(90);
    const float calmSpeed = calm->_body->GetLinearVelocity().x;
    const float runSpeed = scared->_body->GetLinearVelocity().x;
    EXPECT_GT(calmSpeed, 1.0f);
    // Held at its limit; the push of the frame after the clamp comes on top.
    EXPECT_NEAR(calmSpeed, calm->_maxSpeed * calm->_maxSpeedFactor, 0.6f);
    EXPECT_GT(runSpeed, calmSpeed * 1.2f);
    EXPECT_TRUE(scared->_isRunning);
    EXPECT_FALSE(calm->_isRunning);
    EXPECT_TRUE(calm->_facingRight && scared->_facingRight);
}

// The development overlay's "ZOMBIES_STAY_IN_PLACE" switch takes the push away: a walker stays where it stands.
TEST_F(ZombieMovement, ZombiesStayInPlaceWhileTheOverlaySaysSo) {
    DebugVariables::sharedVariables()->debugZombiesStayInPlace = true;
    player(-3000);
    auto z = walker(0, 2000);
    const float start = z->position().x;
    frames(90);
    EXPECT_TRUE(z->_isMoving);
    EXPECT_NEAR(z->position().x, start, 2.0f);
}

TEST_F(ZombieMovement, TheStallTestRestartsOnProgressAndCountsWhileStuck) {
    player(-3000);
    // Facing right: sliding back does not count as progress, walking on restarts the count.
    auto z = walker(0, 2000);
    z->_stallCheckX = z->position().x;
    z->_stallFrames = 50;
    frames(30);
    EXPECT_LT(z->_stallFrames, 20) << "walking more than 5 px a stretch keeps restarting it";

    auto stuck = walker(0, 2000);
    wall(engine::Vec2(stuck->position().x + 30, 40), 10, 40);
    frames(60);
    EXPECT_GT(stuck->_stallFrames, 30) << "a wall keeps it within 5 px";
    const float before = stuck->_stallFrames;
    stuck->teleportToPosition(stuck->position() - engine::Vec2(6, 0));
    frames(1);
    EXPECT_GT(stuck->_stallFrames, before) << "going back 6 px while facing right is no progress";
}

// A boss laughs now and then, but not once it has given its one laugh of relief.
TEST_F(ZombieMovement, ABossLaughsOnItsTimerOnlyUntilItHasLaughed) {
    for (bool laughed : {false, true}) {
        SCOPED_TRACE(laughed ? "has laughed" : "has not laughed");
        auto boss = walker(200, 5000);
        boss->_isBoss = true;
        boss->_hasLaughed = false;
        if (laughed) boss->makeZombieLaughWithVolume(0.5f);
        const int before = soundsPlayed("_boss_zombie_laugh_2.ogg");
        boss->_laughTimer = 0.01f;
        frames(3);
        EXPECT_EQ(soundsPlayed("_boss_zombie_laugh_2.ogg") - before, laughed ? 0 : 1);
        boss->removeFromParent();
        boss->_zombieTickEnabled = false;
        _zombies.clear();
    }
}

// Nothing lengthens a boss's entrance, so its hit sound comes with its first steps, and only once.
TEST_F(ZombieMovement, ABossPlaysItsEntranceHitSoundOnce) {
    player(-3000);
    auto boss = walker(200, 5000);
    boss->_isBoss = true;
    const int before = soundsPlayed("_boss_zombie_hit_2.ogg");
    frames(2);
    EXPECT_EQ(soundsPlayed("_boss_zombie_hit_2.ogg") - before, 1);
    frames(30);
    EXPECT_EQ(soundsPlayed("_boss_zombie_hit_2.ogg") - before, 1);
}

TEST_F(ZombieMovement, StallsAndWallsLeadToJumps) {
    player(-3000);
    // A zombie that never laughs jumps a wall at once; one that stalls long enough jumps or decides anew.
    auto climber = walker(0, 2000);
    climber->_laughChance = 0;
    wall(engine::Vec2(40, 20), 8, 20);
    EXPECT_GT(framesToJump(climber, 60), 0) << "obstacle jump";

    auto stalled = walker(600, 2000);
    wall(engine::Vec2(640, 200), 8, 200);
    stalled->_stallFrameLimit = 20;
    bool reacted = false;
    for (int i = 0; i < 300 && !reacted; ++i) {
        frames(1);
        reacted = stalled->_jumpStarted || stalled->_movingTarget.x != 2000;
    }
    EXPECT_TRUE(reacted);
}

TEST_F(ZombieMovement, AnEvadeJumpAskedForInTheAirIsRefusedEachFrameUntilTheGroundIsUnderItsLegs) {
    player(-3000);
    auto z = walker(0, 2000);
    z->teleportToPosition(z->position() + engine::Vec2(0, 150));
    z->_evadeJumpRequested = true;
    frames(1);
    EXPECT_FALSE(z->_jumpStarted);
    EXPECT_FALSE(z->_jumpPending) << "the refusal clears the pending jump";
    EXPECT_FALSE(z->_groundAnswerForJump) << "the ground answer is not kept past the jump";
    EXPECT_TRUE(z->_evadeJumpRequested);
    // Down on the ground the same request jumps.
    EXPECT_GT(framesToJump(z, 120), 1);
    EXPECT_FALSE(z->_evadeJumpRequested);
}

TEST_F(ZombieMovement, MeleeReachIsInFrontOnly) {
    struct Case {
        float enemyDx;
        bool facingRight;
        bool attacks;
    };
    player(-3000);
    // Seeing the player would stop the zombie before it swings.
    DebugVariables::sharedVariables()->debugZombiesIgnorePlayer = true;
    for (const Case& c : {Case{45, true, true}, Case{46, true, false}, Case{-45, false, false},
                          Case{-44, false, true}, Case{-30, true, false}}) {
        SCOPED_TRACE(testing::Message() << "enemy at " << c.enemyDx << (c.facingRight ? " facing right" : " left"));
        auto z = walker(0, c.facingRight ? 3000 : -3000);
        z->updateMovingDirectionInstantlyToRight(c.facingRight);
        _player->teleportToPosition(engine::Vec2(z->position().x + c.enemyDx, z->position().y));
        z->_enemyPosition = _player->position();
        z->zombieTick(1.0f / 60);
        EXPECT_EQ(z->_meleeAttackRunning, c.attacks);
        z->removeFromParent();
        z->_zombieTickEnabled = false;
        _zombies.clear();
    }
}

TEST_F(ZombieMovement, ARoofEdgeAheadPlansAnArcOntoTheNextRoof) {
    player(-3000);
    auto z = walker(0, 900);
    z->_isInJumpArea = true;
    z->_jumpAreaFacesRight = true;
    z->_roofEdgeX = 20;
    z->_roofJumpThreshold = 60;
    z->_roofJumpCount = 0;
    auto next = roof(400, 120, 200, true);
    z->_roofAreas = {roof(-300, 0, 250), next};
    frames(1);
    EXPECT_TRUE(z->_followsFlightPath);
    EXPECT_TRUE(z->_isAirborneJump);
    EXPECT_GE(z->_flightTarget.x, 400);
    EXPECT_LE(z->_flightTarget.x, 600);
    EXPECT_FLOAT_EQ(z->_flightTarget.y, 120);
    EXPECT_FLOAT_EQ(z->_flightPath.start.y, 120) << "the start is raised to a higher target";
    EXPECT_GE(z->_flightPath.control1.y, 220);
    EXPECT_LE(z->_flightPath.control1.y, 340);
    EXPECT_GE(z->_roofJumpThreshold, 40) << "no roof jumps left: the next threshold is short";
    EXPECT_LE(z->_roofJumpThreshold, 50);
    EXPECT_EQ(z->_roofJumpCount, 0) << "the edge area granted the one jump it used";
}

TEST_F(ZombieMovement, LandingAreasFollowTheSideTheZombieWalksAndBossesReachFarther) {
    player(-3000);
    auto z = walker(0, 5000);
    z->_roofEdgeX = 0;
    z->_roofJumpCount = 2;
    z->_roofAreas = {roof(-50, 100, 100), roof(-900, 100, 200), roof(3000, 100, 200)};
    z->checkSuitableLandingArea();
    EXPECT_FALSE(z->_followsFlightPath) << "the area under it does not count and 3000 px is too far";

    z->_movingTarget = engine::Vec2(-5000, 0);
    z->checkSuitableLandingArea();
    EXPECT_TRUE(z->_followsFlightPath);
    EXPECT_LE(z->_flightTarget.x, -700);
    EXPECT_EQ(z->_roofJumpCount, 1);

    // Every zombie, glider, walker or boss, needs its landing roof to begin 200 px past the edge, unless the roof
    // is marked as an edge.
    for (int kind : {33, 12, 47}) {
        SCOPED_TRACE(kind);
        auto glider = walker(-400, 5000, record(kind));
        EXPECT_FLOAT_EQ(glider->_roofApproachOffset, 200);
        glider->_roofJumpCount = 2;
        glider->_roofEdgeX = -380;
        glider->_roofAreas = {roof(-230, 100, 100)};
        glider->checkSuitableLandingArea();
        EXPECT_FALSE(glider->_followsFlightPath) << "150 px past the edge";
        glider->_roofAreas = {roof(-230, 100, 100, true)};
        glider->checkSuitableLandingArea();
        EXPECT_TRUE(glider->_followsFlightPath);

        // Without roof jumps left, the marked edge farther on is the one a walker can take.
        auto walkerOnRoof = walker(-400, 5000, record(kind));
        walkerOnRoof->_roofJumpCount = 0;
        walkerOnRoof->_roofEdgeX = -380;
        walkerOnRoof->_roofAreas = {roof(-230, 100, 100), roof(100, 100, 100, true)};
        walkerOnRoof->checkSuitableLandingArea();
        EXPECT_TRUE(walkerOnRoof->_followsFlightPath);
        EXPECT_GE(walkerOnRoof->_flightTarget.x, 100);
    }

    auto boss = walker(200, 5000);
    boss->_isBoss = true;
    boss->_roofJumpCount = 0;
    boss->_roofEdgeX = 200;
    boss->_roofAreas = {roof(50000, 100, 200)};
    boss->checkSuitableLandingArea();
    EXPECT_TRUE(boss->_followsFlightPath) << "a boss jumps even without roof jumps left";

    auto balloonist = walker(400, 5000);
    balloonist->_canHaveBalloon = true;
    balloonist->_balloon.reset();
    balloonist->_roofJumpCount = 3;
    balloonist->_roofEdgeX = 400;
    balloonist->_roofAreas = {roof(700, 100, 200)};
    balloonist->_secondEscapePlaces = {ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(1200, 100))};
    balloonist->checkSuitableLandingArea();
    EXPECT_FALSE(balloonist->_followsFlightPath || balloonist->_isGliding) << "a lost balloon grounds it";
}

TEST_F(ZombieMovement, AGliderGlidesTowardAnEscapePlaceAndLandsOnTheGround) {
    player(-3000);
    auto z = walker(0, 2000);
    z->_fearState = Zombie::kFearPanicking;
    z->_secondEscapePlaces = {ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(-800, 100)),
                              ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(900, 100))};
    z->teleportToPosition(engine::Vec2(0, 300));
    z->checkSuitableLandingArea();
    ASSERT_TRUE(z->_isGliding);
    EXPECT_TRUE(z->_flyingOrSwimmingAnimationActive);
    EXPECT_GE(z->_flightTarget.x, 700) << "toward the place ahead, 100 px short of it";
    EXPECT_LE(z->_flightTarget.x, 900);
    EXPECT_FLOAT_EQ(z->_flightPath.start.y, 300);

    int frame = 0;
    while (z->_isGliding && frame++ < 600) {
        frames(1);
        if (z->_isGliding && z->position().y < standY(z->_actorTemplate) + 2) z->resetGroundLiftoffTimer();
    }
    EXPECT_FALSE(z->_isGliding) << "touching the ground ends the glide";
    EXPECT_FALSE(z->_followsFlightPath);
    EXPECT_TRUE(z->_glideEnded) << "the glide ran past 50 frames";
    EXPECT_GT(z->position().x, 20) << "it drifted ahead";
    EXPECT_FLOAT_EQ(z->_speedMultiplier, 1.0f) << "the glide's slowdown is its own";
}

TEST_F(ZombieMovement, TheFlightLookStartsAndStopsOnceAndTheHarpoonKeepsTheUmbrellaOpen) {
    player(-3000);
    auto info = record();
    info->zombieId = ZombieIds(116);
    auto z = walker(0, 2000, info);
    z->flyingOrSwimmingAnimationStopped(false, false);
    EXPECT_EQ(soundsPlayed("umbrella_open_01.aifc"), 0) << "a stop without a start does nothing";
    z->flyingOrSwimmingAnimationStarted();
    z->flyingOrSwimmingAnimationStarted();
    EXPECT_EQ(soundsPlayed("umbrella_open_01.aifc"), 1);
    EXPECT_TRUE(z->actionByTag(Zombie::kUmbrellaTag));
    z->flyingOrSwimmingAnimationStopped(true, false);
    EXPECT_EQ(soundsPlayed("umbrella_open_01.aifc"), 1) << "caught: no closing";
    EXPECT_FALSE(z->_flyingOrSwimmingAnimationActive);
}

TEST_F(ZombieMovement, AJetpackArmsOnlyWithinTwoFramesOfLeavingTheGround) {
    player(-3000);
    auto z = walker(0, 2000);
    z->_jetpackFlies = true;
    z->teleportToPosition(engine::Vec2(0, 400));
    z->startJetpack();
    EXPECT_TRUE(z->_jetpackOn) << "one frame in the air";
    EXPECT_NEAR(z->_jetpackTargetY, z->_body->GetPosition().y + 4.6875f, 1e-4f);
    z->_jetpackOn = false;
    z->startJetpack();
    z->_jetpackOn = false;
    z->startJetpack();
    EXPECT_FALSE(z->_jetpackOn) << "three frames in the air";
    z->resetGroundLiftoffTimer();
    z->startJetpack();
    EXPECT_TRUE(z->_jetpackOn) << "landing resets the count";
    EXPECT_GE(z->_jetpackDuration, 60);
    EXPECT_LE(z->_jetpackDuration, 180);
}

TEST_F(ZombieMovement, AHammerZombiesPanicJumpIsLowAndItsNextJumpsAreNot) {
    player(-3000);
    auto z = walker(0, 2000, record(13));
    z->_hasHammer = true;
    z->_panicRunning = true;
    z->_fearState = Zombie::kFearPanicking;
    z->_zombieInfo->difficultyLevel = ZombieDifficyltyLevel(3);
    // Draws that pick the jump and keep it for the hammer: the first below 0.9, the second at most 0.3.
    for (unsigned seed = 1; seed < 200; ++seed) {
        std::srand(seed);
        const float first = float(std::rand()) / 2147483648.0f, second = float(std::rand()) / 2147483648.0f;
        if (first >= 0.45f && first < 0.9f && second <= 0.3f) {
            std::srand(seed);
            break;
        }
    }
    const float usual = z->_currentJumpSpeed;
    z->zombieTick(1.0f / 60);
    ASSERT_EQ(z->_reaction, Zombie::ReactionJump);
    EXPECT_NEAR(z->_body->GetLinearVelocity().y, 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(z->_currentJumpSpeed, usual);
}

// The speed limit's factor starts full at creation and changes only where the walk sets it: a calm bait thief
// tiptoes on at the speed it had, and a zombie that stands keeps what a knock gave it.
TEST_F(ZombieMovement, TheSpeedFactorIsSetAtCreationAndKeptByThievesAndStandingZombies) {
    player(-3000);
    auto fresh = zombie(0);
    EXPECT_FLOAT_EQ(fresh->_maxSpeedFactor, 1.0f) << "before its first frame";
    auto thief = walker(400, 2000);
    thief->_isBaitThief = true;
    auto standing = zombie(800);
    standing->_idling = true;
    standing->_idleFrames = 100000;
    standing->_hideGraceSeconds = 1000;
    frames(2);
    thief->_maxSpeedFactor = 0.3f;
    standing->_maxSpeedFactor = 4.0f;
    frames(10);
    EXPECT_TRUE(thief->_isMoving);
    EXPECT_FLOAT_EQ(thief->_maxSpeedFactor, 0.3f);
    EXPECT_FALSE(standing->_isMoving);
    EXPECT_FLOAT_EQ(standing->_maxSpeedFactor, 4.0f);
}

// The jump decision arms the jetpack also off the ground: a zombie that has just left a ledge arms it, one that
// has been in the air for more than two frames does not until it lands.
TEST_F(ZombieMovement, AJetpackZombieOffTheGroundArmsOnlyOnItsFirstFramesInTheAir) {
    player(-3000);
    auto z = walker(0, 2000);
    z->_jetpackFlies = true;
    frames(2);
    z->teleportToPosition(engine::Vec2(0, 3000));
    std::vector<bool> armed;
    for (int i = 0; i < 4; ++i) {
        z->_jetpackOn = false;
        z->_jumpPending = false;
        z->_evadeJumpRequested = true;
        frames(1);
        armed.push_back(z->_jetpackOn);
    }
    EXPECT_TRUE(armed[0]) << "its first frame in the air";
    EXPECT_TRUE(armed[1]) << "its second";
    EXPECT_FALSE(armed.back()) << "four frames in the air";
    EXPECT_GT(z->_airborneFrames, 2);
}

// The glide target's two draws come in order: the first spreads its x, the second its height.
TEST_F(ZombieMovement, TheGlideTargetDrawsItsXBeforeItsHeight) {
    player(-3000);
    auto z = walker(0, 2000);
    z->_secondEscapePlaces = {ZombieEscapePlaceInfo::createWithType(3, engine::Vec2(900, 100))};
    z->teleportToPosition(engine::Vec2(0, 300));
    ASSERT_FALSE(z->_secondEscapePlaces.front()->_flag) << "a place that spreads its target";
    std::srand(23);
    const double first = std::rand() / (RAND_MAX + 1.0), second = std::rand() / (RAND_MAX + 1.0);
    std::srand(23);
    z->checkSuitableLandingArea();
    ASSERT_TRUE(z->_isGliding);
    EXPECT_FLOAT_EQ(z->_flightTarget.x, std::round(900 + 100 * (2 * float(first) - 1)) - 100);
    EXPECT_NEAR(z->_flightTarget.y, 300 + 100 + 80 * (2 * second - 1), 1e-3);
}

// The swim wave is one cosine: each half wave takes over at the height where the last one ended.
TEST_F(ZombieMovement, EachHalfSwimWaveStartsWhereTheLastOneEnded) {
    player(-3000);
    auto z = walker(0, 5000);
    z->_isSwimming = true;
    z->_swimPathStarted = true;
    const engine::Vec2 at = z->position();
    z->_flightPath = {at, at, engine::Vec2(at.x + 5000, at.y), engine::Vec2(at.x + 5000, at.y)};
    int halves = 0;
    float lastHeight = 0, lastPhase = 0;
    for (int i = 0; i < 240 && halves < 3; ++i) {
        frames(1);
        if (i > 0 && z->_swimWave.phase < lastPhase) {
            ++halves;
            EXPECT_GT(z->swimWaveHeight() * lastHeight, 0) << "half wave " << halves << ": " << lastHeight << " then "
                                                           << z->swimWaveHeight();
        }
        lastHeight = z->swimWaveHeight();
        lastPhase = z->_swimWave.phase;
    }
    EXPECT_EQ(halves, 3);
}

TEST_F(ZombieMovement, ARoofFlightAfterAnEndedGlideStillFollowsItsArc) {
    player(-3000);
    auto z = walker(0, 5000);
    z->_fearState = Zombie::kFearPanicking;
    z->_glideEnded = true; // left over from an earlier glide that landed
    z->_roofEdgeX = 20;
    z->_roofJumpCount = 1;
    z->_roofAreas = {roof(300, 150, 200)};
    z->_jumpPending = true;
    z->checkSuitableLandingArea();
    ASSERT_TRUE(z->_followsFlightPath);
    frames(20);
    EXPECT_GT(z->position().y, standY(z->_actorTemplate) + 40) << "it rises along the arc";
}
