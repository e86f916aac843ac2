/*
 * Drives single hazards frame by frame and checks how flyers, crawlers, runners and water animals
 * move, turn, jump and change pictures. A test makes a hazard through one of LevelHazard's create
 * functions, often sets its state by hand to reach the wanted situation at once, advances it and
 * reads its fields. harness.step() updates a hazard without moving its body, so the velocity read
 * afterwards is what the hazard itself set, and a body that nobody nudges counts as stuck; run()
 * serves where a hazard must really travel. Positions are in pixels, body velocities in metres per
 * second, at 32 px to the metre.
 */
#include "LevelHazardFixture.h"

#include "actors/Bait.h"

#include <cmath>

namespace {

using LevelHazardMovement = LevelHazards;

// Common starting point in pixels. Tests that need something to stand on put the ground 28 px
// below it, at 272, near enough for a runner to jump from.
const engine::Vec2 kAt(0, 300);

// Moves the hazard's body by dx pixels, so that it makes progress without a world step.
void nudge(LevelHazard& h, float dx) {
    // SetTransform leaves the velocity alone, so a nudge is progress without disturbing the speeds
    // a test checks.
    h._body->SetTransform(h._body->GetPosition() + b2Vec2(dx / 32, 0), 0);
}

} // namespace

// --- flyers ----------------------------------------------------------------------------------------------------------

TEST_F(LevelHazardMovement, ACirclingFlyerShuttlesBetweenTheEndsOfItsArea) {
    auto owl = keep(LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(100, 400, 300, 80),
                                                                     WorldThemeSnow));
    int frames = 0;
    // The bound makes the test fail instead of hang if the right end, at x 100 + 300 = 400, is not
    // reached.
    while (!owl->_headingToStart && frames < 600) {
        run(1);
        ++frames;
    }
    ASSERT_TRUE(owl->_headingToStart) << "it reached the right end";
    EXPECT_GT(owl->position().x, 380);
    EXPECT_EQ(owl->_pathTarget, engine::Vec2(100, 400));
    const float turnedAt = owl->position().x;
    run(240);
    EXPECT_LT(owl->position().x, turnedAt - 100) << "and flies back";
    EXPECT_FALSE(owl->_facingRight);
    EXPECT_FLOAT_EQ(owl->scaleX(), -1) << "the turn is over";
}

TEST_F(LevelHazardMovement, APassingByFlyerIsRemovedAtItsEndPoint) {
    auto pigeon = keep(LevelHazard::createPassingByFlyingHazardWithWorld(&world, engine::Vec2(-100, 300),
                                                                         engine::Vec2(200, 300), WorldThemeCity, false));
    // Stops on the frame the mark appears, so the body's place is read where the flight ended.
    for (int i = 0; i < 600 && !pigeon->_toBeRemoved; ++i) run(1);
    ASSERT_TRUE(pigeon->_toBeRemoved);
    EXPECT_NEAR(pigeon->_body->GetPosition().x * 32, 200, 12);
}

TEST_F(LevelHazardMovement, AFlyerClimbsOrDescendsByWhatItsRaysFind) {
    // A bat (looking 140 px down and 80 px ahead) at (0, y), rising at 1 m/s before the frame.
    struct Case {
        const char* name;
        float y;
        std::vector<engine::Rect> boxes;
        float vy; // after the frame
    };
    // The frame changes the 1 m/s by 0.3 either way, or halves it to level off. From 300 the
    // look-down ends at 160: a box top of 250 is near, while the level case's top of 164 is met
    // only in the last 4 px. The two cases without boxes differ just in height, 100 against 300.
    const Case cases[] = {
        {"a ceiling just above: down", 300, {engine::Rect(-50, 340, 100, 20)}, 0.7f},
        {"ground near below: up", 300, {engine::Rect(-50, 200, 100, 50)}, 1.3f},
        {"nothing below, low: up", 100, {}, 1.3f},
        {"nothing below, high: down", 300, {}, 0.7f},
        {"nothing below but ground ahead: up", 300, {engine::Rect(50, 150, 40, 60)}, 1.3f},
        {"ground at the end of the look-down: level", 300, {engine::Rect(-400, 100, 800, 64)}, 0.5f},
        {"inside ground: up", 300, {engine::Rect(-15, 290, 30, 20)}, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<b2Body*> boxes;
        for (const engine::Rect& box : c.boxes) boxes.push_back(levelBox(box));
        auto bat = keep(LevelHazard::createFlyingHazardWithWorld(&world, engine::Vec2(0, c.y), WorldThemeSwamp));
        bat->_body->SetLinearVelocity(b2Vec2(0, 1));
        harness.step();
        EXPECT_NEAR(bat->_body->GetLinearVelocity().y, c.vy, 1e-4f);
        bat->removeFromWorld();
        // Left standing, these boxes would be met by the next case's rays.
        for (b2Body* box : boxes) world.DestroyBody(box);
    }
}

TEST_F(LevelHazardMovement, AFlyerInACeilingPocketDescendsToItsLowestSpeed) {
    levelBox(engine::Rect(-50, 340, 100, 20));
    auto bat = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
    // The body stays under the ceiling, as no world step moves it, and loses another 0.3 m/s a
    // frame: 12 frames give -3.6, and 17 would give -5.1 without the limit of -4.
    harness.stepFrames(12);
    EXPECT_NEAR(bat->_body->GetLinearVelocity().y, -3.6f, 1e-4f) << "0.3 m/s a frame";
    harness.stepFrames(5);
    EXPECT_FLOAT_EQ(bat->_body->GetLinearVelocity().y, -4);
}

TEST_F(LevelHazardMovement, WingFramesChangeWithTheWingPhaseAndTheFlyerBobs) {
    haveFrames({"level_hazard_swamp_bat_03.png", "level_hazard_beach_pelican_02.png"});
    auto bat = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
    auto pelican = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeBeach));
    harness.stepFrames(12); // wing phase 0.3
    EXPECT_EQ(bat->_lastBatFrame, 3);
    EXPECT_EQ(bat->_bodySprite->frameName(), "level_hazard_swamp_bat_03.png");
    EXPECT_EQ(pelican->_lastBirdFrame, 2);
    EXPECT_EQ(pelican->_bodySprite->frameName(), "level_hazard_beach_pelican_02.png");
    // One height serves both flyers, as both were made at kAt and have not moved. cos(2 pi * 0.3)
    // is about -0.309, so the bat sits some 2.47 px above its body and the pelican 1.85 px.
    const float bodyY = bat->_body->GetPosition().y * 32;
    EXPECT_NEAR(bat->position().y, bodyY - 8 * std::cos(2 * M_PI * 0.3), 1e-2f);
    EXPECT_NEAR(pelican->position().y, bodyY - 6 * std::cos(2 * M_PI * 0.3), 1e-2f) << "a pelican bobs less";
    EXPECT_NEAR(bat->_bobBody->GetPosition().y * 32, bat->position().y, 1e-2f) << "the second body rides along";
}

// --- crawlers --------------------------------------------------------------------------------------------------------

TEST_F(LevelHazardMovement, ACrawlerTurnsWhenStuckAndAtACliffEdgeItWalksTowards) {
    // A frame at 60 fps is a hair over one frame unit; still, 7 of them are not more than 7.
    FPSManager::sharedManager();
    // These frames run before the crab exists, so they count for the frame ratio but not for the
    // crab's time without progress.
    harness.stepFrames(5);
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    harness.stepFrames(7);
    EXPECT_TRUE(crab->_facingRight);
    EXPECT_GT(crab->_body->GetLinearVelocity().x, 0) << "walking right";
    harness.step();
    EXPECT_FALSE(crab->_facingRight) << "no progress for more than 7 frames";
    // A new hazard's turn stands at 0, the left side: its first turn to the left is over on the frame it starts.
    EXPECT_FALSE(crab->_turning);
    EXPECT_FLOAT_EQ(crab->scaleX(), -1);
    crab->_facingRight = crab->_turning = true;
    harness.step();
    EXPECT_TRUE(crab->_turning) << "a turn to the right takes its frames";
    // A tenth of the way a frame; a crawler's flip narrows it by 0.3 either side.
    EXPECT_NEAR(crab->_turnProgress, 0.1f, 1e-5f);
    // After one frame the scale is -1 + 0.03 = -0.97; after nine it is 0.97. The picture changes
    // sides on the way without shrinking to nothing.
    EXPECT_NEAR(crab->scaleX(), -1 + 0.3f * 0.1f, 1e-5f);
    for (int frame = 2; frame <= 9; ++frame) {
        nudge(*crab, 3); // keeps it from a stuck turn
        harness.step();
    }
    EXPECT_TRUE(crab->_turning);
    EXPECT_NEAR(crab->scaleX(), 1 - 0.3f * (1 - 0.9f), 1e-4f);
    nudge(*crab, 3);
    harness.step();
    EXPECT_FALSE(crab->_turning) << "the turn takes ten frames";
    EXPECT_FLOAT_EQ(crab->scaleX(), 1);

    // A new crawler walks right. An edge facing right turns it to the left; one facing left, in
    // the same place, leaves it walking right.
    for (bool cliffFacesRight : {true, false}) {
        SCOPED_TRACE(cliffFacesRight);
        auto edge = ActionAreaCliff::create();
        edge->_actionRectangle = engine::Rect(kAt.x + 5, kAt.y - 20, 40, 40);
        edge->_facesRight = cliffFacesRight;
        auto walker = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeSwamp, {edge}));
        GameState::sharedState()->frameNumber = 4; // cliffs are looked for every 4th frame
        nudge(*walker, 5);
        harness.step();
        EXPECT_EQ(walker->_facingRight, !cliffFacesRight) << "only an edge it walks towards turns it";
    }
}

// --- runners ---------------------------------------------------------------------------------------------------------

TEST_F(LevelHazardMovement, AFreeWolfSitsUntilItSeesThePlayerThenCharges) {
    haveFrames({"wolf_sitting.png"});
    groundAt(kAt.y - 28);
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    harness.stepFrames(3);
    EXPECT_FALSE(wolf->_running) << "the player is far away";
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_sitting.png");

    wolf->updatePlayerPosition(kAt + engine::Vec2(300, 0));
    harness.step();
    EXPECT_TRUE(wolf->_running);
    EXPECT_TRUE(wolf->_runRight);
    // A new wolf faces left, so a player on the right needs a turn. _facingRight changes on the
    // frame the turn starts, while _turning stays set until the picture has followed.
    EXPECT_TRUE(wolf->_facingRight && wolf->_turning) << "it turns to the player";
    EXPECT_EQ(soundsPlayedStartingWith("wolf_growl_00"), 1);
    harness.step();
    EXPECT_GT(wolf->_body->GetLinearVelocity().x, 0) << "and runs at it";
}

TEST_F(LevelHazardMovement, AStuckRunnerJumpsInsteadOfTurningAndStaysUpTwentyFrames) {
    groundAt(kAt.y - 28);
    FPSManager::sharedManager();
    harness.stepFrames(5);
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    wolf->_running = true;
    harness.stepFrames(7);
    EXPECT_FALSE(wolf->_inAir);
    harness.step();
    EXPECT_TRUE(wolf->_inAir);
    EXPECT_FALSE(wolf->_facingRight) << "no turn";
    EXPECT_FLOAT_EQ(wolf->_body->GetLinearVelocity().y, 15);
    // The count starts after the frame of the jump: 19 more leave it in the air and the 20th ends
    // it, though no world step has lifted the body at all.
    harness.stepFrames(19);
    EXPECT_TRUE(wolf->_inAir);
    harness.step();
    EXPECT_FALSE(wolf->_inAir) << "20 frames after the jump, landed or not";
}

TEST_F(LevelHazardMovement, ARunnerJumpsAtAHigherPlayerAheadByTheHeight) {
    struct Case {
        const char* name;
        float above, playerVy; // px, px/s
        float jumpVy;          // m/s, 0 for no jump
    };
    // With 15 m/s for a jump of strength 1, these speeds are strengths 0.8, 1.3 and 0.4. A player
    // 20 px up that does not rise gives no jump, while one only 10 px up that rises at 150 px/s
    // does, so the rise counts as well as the height.
    const Case cases[] = {
        {"80 px higher", 80, 0, 12},
        {"higher than it jumps", 200, 0, 19.5f},
        {"10 px higher but rising fast", 10, 150, 6},
        {"hardly higher", 20, 0, 0},
    };
    groundAt(kAt.y - 28);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
        wolf->_running = true;
        wolf->_facingRight = true;
        wolf->updatePlayerPosition(kAt + engine::Vec2(150, c.above));
        wolf->updateProjectedPlayerPosition(engine::Vec2(0, c.playerVy));
        harness.step();
        EXPECT_EQ(wolf->_inAir, c.jumpVy > 0);
        if (c.jumpVy > 0) {
            EXPECT_NEAR(wolf->_body->GetLinearVelocity().y, c.jumpVy, 1e-4f);
            EXPECT_FLOAT_EQ(wolf->_jumpStrength, 1) << "back to normal after the jump";
        }
        wolf->removeFromWorld();
    }
}

TEST_F(LevelHazardMovement, ARiddenMountStandsThenFleesAtHalfSpeed) {
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    wolf->putZombieOnBack();
    // Counts down in frames: with 2 the mount stands for two frames and bolts on the third.
    wolf->_riderTimer = 2;
    wolf->updatePlayerPosition(kAt + engine::Vec2(100, 0));
    harness.stepFrames(2);
    EXPECT_FALSE(wolf->_running);
    EXPECT_FLOAT_EQ(wolf->_body->GetLinearVelocity().x, 0) << "standing";
    // Faster than the mount may flee, so one frame cuts it to the limit and the limit can be read
    // at once.
    wolf->_body->SetLinearVelocity(b2Vec2(-50, 0));
    harness.step();
    EXPECT_TRUE(wolf->_running);
    EXPECT_FALSE(wolf->_runRight) << "away from the player";
    EXPECT_FLOAT_EQ(wolf->_body->GetLinearVelocity().x, -5);
}

TEST_F(LevelHazardMovement, AFleeingMountsSpeedFollowsItsDistanceToThePlayer) {
    struct Case {
        int32_t profile;
        float distance; // px, the player to the right
        float speed;    // m/s
    };
    // With 9.5 m/s as the unit the rows are 1.5, 1.6, 1, 0.6, 0.7 and 0.4. Each profile has a near
    // and a far row, and the far one is slower: the mount slows down as its lead grows.
    const Case cases[] = {
        {4, 0, 14.25f}, {5, 175, 15.2f}, {6, 500, 9.5f}, {4, 700, 5.7f}, {5, 675, 6.65f}, {6, 900, 3.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " at " << c.distance);
        auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
        wolf->putZombieOnBack();
        // Set before the panic starts the flight, so the speed follows the row and not the profile
        // the wolf came with.
        wolf->_chaseProfile = c.profile;
        wolf->updatePlayerPosition(kAt + engine::Vec2(c.distance, 0));
        wolf->zombiePaniced();
        wolf->_body->SetLinearVelocity(b2Vec2(-100, 0));
        harness.step();
        EXPECT_NEAR(wolf->_body->GetLinearVelocity().x, -c.speed, 1e-4f);
        wolf->removeFromWorld();
    }
}

TEST_F(LevelHazardMovement, ARiddenWolfFetchesABaitAndRunsOffWithItInItsMouth) {
    haveFrames({"wolf_running_head_open_1.png", "wolf_running_head_open_2.png"});
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    auto bait = Bait::createWithWorld(&world, kAt - engine::Vec2(200, 0), true, EquipmentIdBait, 1, false, 0);
    ASSERT_TRUE(bait && bait->_body);
    wolf->putZombieOnBack();
    // The player stands beyond the bait: the way to the bait leads left, towards the player, and
    // the flight afterwards leads right, so the two cannot be mistaken for each other.
    wolf->updatePlayerPosition(kAt - engine::Vec2(400, 0));
    wolf->updateBaitOnGround(bait);
    EXPECT_TRUE(wolf->_goingForBait);
    harness.step();
    EXPECT_LT(wolf->_body->GetLinearVelocity().x, 0) << "off to the bait";
    EXPECT_FALSE(wolf->_carriedBait);

    // No world step carries the wolf to the bait, so the bait is brought within its reach.
    bait->setPosition(kAt - engine::Vec2(40, 0));
    harness.step();
    EXPECT_EQ(wolf->_carriedBait, bait);
    EXPECT_TRUE(bait->_carriedAway);
    EXPECT_TRUE(wolf->_running);
    EXPECT_TRUE(wolf->_facingRight) << "away from the player";
    harness.stepFrames(4); // the turn to the right is over
    wolf->_body->SetLinearVelocity(b2Vec2(5, 0));
    harness.step();
    EXPECT_EQ(wolf->_overlaySprite->frameName().rfind("wolf_running_head_open_", 0), 0u) << "the mouth holds it";
    const engine::Vec2 held = Box2dHelper::toPixels(bait->_body->GetPosition());
    EXPECT_NEAR(held.x, wolf->position().x + 64, 1e-2f) << "at the mouth, ahead of it";
    EXPECT_NEAR(held.y, wolf->position().y + 10, 1e-2f);
    // Equal speeds keep the bait at the mouth when a world step moves both.
    EXPECT_FLOAT_EQ(bait->_body->GetLinearVelocity().x, wolf->_body->GetLinearVelocity().x);
    // The bait was not given to keep(), so the test takes it out itself.
    bait->removeFromParent();
}

TEST_F(LevelHazardMovement, OutOfTheWaterAWaterAnimalOnlyFalls) {
    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, kAt, WorldThemeLagoon, kAt.y - 100));
    harness.step();
    // The shark is 100 px above the surface. Without a world step gravity does not show in the
    // speed, only in the scale of 1 that lets a later step pull it down.
    EXPECT_EQ(shark->_body->GetLinearVelocity(), b2Vec2(0, 0)) << "no swimming";
    EXPECT_FLOAT_EQ(shark->_body->GetGravityScale(), 1);
}

TEST_F(LevelHazardMovement, ARiddenPigJumpsOnTheClockAllPigsShare) {
    groundAt(kAt.y - 28);
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeCity, cliffs));
    pig->putZombieOnBack();
    pig->runAwayFromLevel();
    int firstJump = 0;
    for (int frame = 1; frame <= 200 && !firstJump; ++frame) {
        // A runner without progress jumps after more than 7 frames. The nudge prevents that, so
        // the first jump seen is the timed one, near frame 180.
        nudge(*pig, 3);
        harness.step();
        if (pig->_inAir) firstJump = frame;
    }
    EXPECT_GE(firstJump, 178);
    EXPECT_LE(firstJump, 182) << "3 s after the start";
    EXPECT_TRUE(pig->_facingRight) << "a ridden pig runs right";
}

TEST_F(LevelHazardMovement, AScaredPigHopsFromTheGroundAgainAndAgain) {
    groundAt(kAt.y - 28);
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeCity, cliffs));
    pig->hazardScared();
    EXPECT_TRUE(pig->_inAir) << "the scare's own jump";
    std::vector<int> jumps{0};
    // A jump is noted where _inAir goes from false to true. The scare's own jump is already in the
    // list as frame 0, so the test starts in the air.
    bool wasInAir = true;
    for (int frame = 1; frame <= 150; ++frame) {
        harness.step();
        if (pig->_inAir && !wasInAir) jumps.push_back(frame);
        wasInAir = pig->_inAir;
    }
    // At 54 to 64 frames apart, the hops after the scare's jump fall in 54 to 64 and 108 to 128.
    // Another could not come before 162, past the 150 frames watched.
    ASSERT_EQ(jumps.size(), 3u);
    for (std::size_t i = 1; i < jumps.size(); ++i) {
        EXPECT_GE(jumps[i] - jumps[i - 1], 54);
        EXPECT_LE(jumps[i] - jumps[i - 1], 64) << "0.9 to 1.05 s apart";
    }
    // 190 frames in all, a little over 3 s.
    harness.stepFrames(40);
    EXPECT_FLOAT_EQ(pig->_scareTimer, -1) << "the scare is over";
}

TEST_F(LevelHazardMovement, AWolfsPicturesFollowItsSittingStandingRunningAndJumping) {
    haveFrames({"wolf_sitting.png", "wolf_standing.png", "wolf_running_body_1.png", "wolf_jumping_body_1.png",
                "wolf_jumping_body_4.png", "wolf_jumping_head_1.png"});
    groundAt(kAt.y - 28);
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    harness.step();
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_sitting.png");

    wolf->putZombieOnBack();
    wolf->_riderTimer = 100;
    harness.step();
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_standing.png");

    wolf->_running = true;
    wolf->_body->SetLinearVelocity(b2Vec2(-5, 0));
    harness.step();
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_running_body_1.png");

    ASSERT_TRUE(wolf->jump());
    harness.step();
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_jumping_body_1.png");
    EXPECT_EQ(wolf->_overlaySprite->frameName(), "wolf_jumping_head_1.png");
    EXPECT_FLOAT_EQ(wolf->_bodySprite->rotation(), -15) << "tilted by the climb";
    EXPECT_FLOAT_EQ(wolf->riderPosition().y, wolf->position().y + 23 + 8) << "the seat rises";
    harness.stepFrames(10);
    EXPECT_EQ(wolf->_bodySprite->frameName(), "wolf_jumping_body_4.png") << "the take-off is over";

    harness.stepFrames(9); // 20 frames since the jump, still on the ground: it lands
    EXPECT_TRUE(wolf->_landingSquash);
    EXPECT_LT(wolf->_bodySprite->scaleY(), 1);
    EXPECT_LT(wolf->_bodySprite->position().y, 7) << "sunk into the landing";
    EXPECT_EQ(wolf->_overlaySprite->position(), wolf->_bodySprite->position()) << "the head follows";
    // The wolf is still running to the left. Without progress it would jump again as a stuck
    // runner after more than 7 frames, and it would not be on the ground at the end.
    for (int i = 0; i < 16; ++i) {
        nudge(*wolf, -3);
        harness.step();
    }
    EXPECT_FALSE(wolf->_landingSquash);
    EXPECT_FALSE(wolf->_inAir);
}
