/*
 * Checks how jellyfish and sharks plan and swim their paths, and how hazards react to electricity,
 * see the player and find ground. A path is a chain of three points: _swimFrom, _swimTarget and
 * _nextSwimTarget. calculateSwimTargets(false) shifts it by one point, as happens when a target is
 * passed, and calculateSwimTargets(true) starts it again from the animal's own position;
 * checkSwimPath cuts a leg short of walls, the level's sides and the surface. The fixture puts a
 * swimmer into a level with known borders, and the tests then set direction, leg or speed by hand
 * to reach the case they want.
 */
#include "LevelHazardFixture.h"

#include "app/DataNode.h"
#include "levels/RayCastCallbackForFlyingHazard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const engine::Vec2 kAt(0, 300);
constexpr float kWater = 500;

// Water animals and sensing, in a level 2000 px wide (sides at -1000 and 1000).
class LevelHazardWater : public LevelHazards {
protected:
    std::shared_ptr<LevelHazard> swimmer(bool shark, const engine::Vec2& at = kAt) {
        auto h = keep(shark ? LevelHazard::createSharkHazardWithWorld(&world, at, WorldThemeLagoon, kWater)
                            : LevelHazard::createJellyFishHazardWithWorld(&world, at, WorldThemeLagoon, kWater));
        // The animal is already made here, and a new shark has chosen its first targets by now, so
        // those were not planned with these borders. A test that checks targets against the
        // borders has to plan the path again first.
        h->_levelInfo = LevelInfo::create();
        h->_levelInfo->leftBorder = -1000;
        h->_levelInfo->rightBorder = 1000;
        h->_levelInfo->bottomBorder = -1000;
        return h;
    }
    // Off to the right on a fresh chain.
    static void headRight(LevelHazard& h) {
        // The direction has to be set first: a fresh chain keeps it and lays its target on that
        // side.
        h._swimRight = true;
        h.calculateSwimTargets(true);
    }
    // Joins the two halves of a leg check: the ray finds what lies between the points, and
    // checkSwimPath turns that into the leg's end and a flag for the right limit. The ray works in
    // metres, checkSwimPath in pixels.
    std::shared_ptr<DataNode> probe(LevelHazard& h, const engine::Vec2& from, const engine::Vec2& to) {
        RayCastCallbackForFlyingHazard ray;
        Box2dHelper::rayCast(&world, &ray, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
        return h.checkSwimPath(from, to, ray);
    }
};

} // namespace

// --- swim targets ----------------------------------------------------------------------------------------------------

TEST_F(LevelHazardWater, TheSwimChainMovesOnByOneOrStartsAfreshBelowTheSurface) {
    auto shark = swimmer(true);
    ASSERT_TRUE(shark->_swimTargetsSet) << "a new shark has its first targets";
    const engine::Vec2 target = shark->_swimTarget, next = shark->_nextSwimTarget;
    shark->calculateSwimTargets(false);
    EXPECT_EQ(shark->_swimFrom, target);
    EXPECT_EQ(shark->_swimTarget, next);
    EXPECT_NE(shark->_nextSwimTarget, next);

    // 10 px below the surface, higher than a chain may start: the start is lowered from 490 to 500
    // - 61 = 439, while x stays 120.
    shark->_body->SetTransform(Box2dHelper::toMeters(engine::Vec2(120, 490)), 0);
    for (bool right : {true, false}) {
        shark->_swimRight = right;
        shark->calculateSwimTargets(true);
        EXPECT_EQ(shark->_swimFrom, engine::Vec2(120, kWater - 61)) << "from the shark, never higher";
        EXPECT_EQ(shark->_swimRight, right) << "the direction is kept";
        EXPECT_EQ(shark->_swimTarget.x > 120, right);
        // Back to a distance that no leg in this level reaches, so progress on the new leg is not
        // measured against the old one.
        EXPECT_FLOAT_EQ(shark->_closestSwimDistance, 10000);
    }
    // Repeated, because one target inside the limits would prove little. The sides at -1000 and
    // 1000, less 200 px, give the 800.
    for (int i = 0; i < 40; ++i) {
        shark->calculateSwimTargets(false);
        EXPECT_LT(shark->_nextSwimTarget.y, kWater - 40) << "below the surface band";
        EXPECT_GE(shark->_nextSwimTarget.x, -800);
        EXPECT_LE(shark->_nextSwimTarget.x, 800) << "inside the level's sides";
    }
}

TEST_F(LevelHazardWater, ASwimLegStopsShortOfWhatItMeetsAndStaysInTheWater) {
    levelBox(engine::Rect(200, 0, 40, 600));
    auto shark = swimmer(true); // 60 px long from its centre; keeps 40 px below the surface
    struct Case {
        const char* name;
        engine::Vec2 from, to, end;
        bool atRightLimit;
    };
    // A leg ends at least 60 px before its limit: the wall at 200 gives 140, the right limit of
    // 1000 - 200 = 800 gives 740, and even in open water -300 becomes -240. A leg shorter than 60
    // px, or one that starts above 460, ends where it starts. The right-side case begins at 300 to
    // be beyond the wall.
    const Case cases[] = {
        {"open water", {0, 300}, {-300, 300}, {-240, 300}, false},
        {"past the right side", {300, 300}, {1000, 300}, {740, 300}, true},
        {"past the left side", {0, 300}, {-1000, 300}, {-740, 300}, false},
        {"a wall", {0, 300}, {400, 300}, {140, 300}, false},
        {"up into the surface band", {0, 300}, {0, 520}, {0, 394}, false},
        {"shorter than the shark", {0, 300}, {-30, 300}, {0, 300}, false},
        {"from inside the band", {0, 470}, {-100, 480}, {0, 470}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto end = probe(*shark, c.from, c.to);
        ASSERT_TRUE(end);
        EXPECT_NEAR(end->point.x, c.end.x, 1e-2f);
        EXPECT_NEAR(end->point.y, c.end.y, 1e-2f);
        EXPECT_EQ(end->flag, c.atRightLimit);
    }
}

TEST_F(LevelHazardWater, ASwimmerFacingAWallTurnsAround) {
    // Leaves 40 px of room on the right, less than the 60 px the shark needs.
    levelBox(engine::Rect(40, 0, 40, 600));
    auto shark = swimmer(true);
    shark->_swimRight = true;
    // Besides returning the target, the call may change _swimRight, so the direction has to be
    // read again afterwards.
    const engine::Vec2 target = shark->calculateRandomSwimTarget(kAt, true);
    EXPECT_FALSE(shark->_swimRight);
    EXPECT_LT(target.x, kAt.x - 100);
}

// --- swimming --------------------------------------------------------------------------------------------------------

TEST_F(LevelHazardWater, AJellyFishPullsItsBellInShortlyAndLetsItOutLong) {
    std::vector<std::string> tentacles;
    for (int i = 1; i <= 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "level_hazard_lagoon_jellyfish_tentacle_%d.png", i);
        tentacles.emplace_back(name);
    }
    for (const auto& name : tentacles) haveFrames({name});
    auto jelly = swimmer(false);
    harness.step();
    EXPECT_FLOAT_EQ(jelly->_strokePhase, 1) << "the pull comes first";
    EXPECT_GE(jelly->_strokeDuration, 0.45f);
    EXPECT_LT(jelly->_strokeDuration, 0.55f);
    EXPECT_FLOAT_EQ(jelly->_strokeToY, 20);
    // Progress of the pull from 0 to 1. Its sine eases the move: the width goes from 0.61 to 1 and
    // the skew from -6 to 0, fast at first and slow at the end.
    const float p = jelly->_strokeTime / jelly->_strokeDuration;
    EXPECT_NEAR(jelly->_tentacles[2]->scaleX(), 0.61f + 0.39f * std::sin(M_PI * p / 2), 1e-4f);
    EXPECT_NEAR(jelly->_tentacles[2]->skewX(), 6 * std::sin(M_PI * p / 2) - 6, 1e-3f);

    // The longest pull, 0.55 s, takes 33 frames, so 40 are enough to reach the other phase.
    for (int i = 0; i < 40 && jelly->_strokePhase > 0; ++i) harness.step();
    ASSERT_FLOAT_EQ(jelly->_strokePhase, 0);
    EXPECT_GE(jelly->_strokeDuration, 1.4f);
    EXPECT_LT(jelly->_strokeDuration, 1.6f);
    EXPECT_NEAR(jelly->_strokeFromY, 20, 0.5f) << "from where the pull left it";
    EXPECT_FLOAT_EQ(jelly->_strokeToY, -20);
    // 45 frames are 0.75 s, well inside the 1.4 s or more that letting out takes, so the phase has
    // not changed again.
    harness.stepFrames(45);
    EXPECT_GT(jelly->_lastBirdFrame, 0) << "the tentacles wave on";
    // The names count from 1 and the list from 0: with _lastBirdFrame 1 the picture is tentacle 2.
    EXPECT_EQ(jelly->_tentacles[0]->frameName(), tentacles[static_cast<std::size_t>(jelly->_lastBirdFrame)]);
    EXPECT_FLOAT_EQ(jelly->_tentacles[0]->scaleY(), 1);
}

TEST_F(LevelHazardWater, AJellyFishDriftsToItsTargetAndTheChainMovesOn) {
    auto jelly = swimmer(false);
    headRight(*jelly);
    const engine::Vec2 target = jelly->_swimTarget;
    int frames = 0;
    // Arrival shows in the chain: the passed target becomes _swimFrom. The animal must really
    // travel, hence run(), for at most 900 frames or 15 s.
    while (jelly->_swimFrom != target && frames < 900) {
        run(1);
        ++frames;
    }
    ASSERT_EQ(jelly->_swimFrom, target) << "the target was passed";
    EXPECT_GE(jelly->position().x, target.x);
    EXPECT_TRUE(jelly->_facingRight);
    EXPECT_NEAR(jelly->position().y, target.y, 60) << "along the path, give or take a pulse";
}

TEST_F(LevelHazardWater, TheSharkSwimsItsLegsWithAStrokeThatFollowsItsSpeed) {
    std::vector<std::string> frames;
    for (int i = 0; i < 20; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "lagoon_shark_%02d.png", i);
        frames.emplace_back(name);
        haveFrames({name});
    }
    auto shark = swimmer(true);
    headRight(*shark);
    run(60);
    EXPECT_GT(shark->_body->GetLinearVelocity().x, 1);
    EXPECT_TRUE(shark->_facingRight);
    EXPECT_GT(shark->_lastBatFrame, 0);
    EXPECT_EQ(shark->_bodySprite->frameName(), frames[static_cast<std::size_t>(shark->_lastBatFrame)]);
}

TEST_F(LevelHazardWater, SwimmersDampTheirVerticalSpeedOutsideTheirBand) {
    struct Case {
        const char* name;
        bool shark;
        float vy; // m/s before the frame
        bool damped;
    };
    const Case cases[] = {
        {"a shark rising slowly", true, 1, true},
        {"a shark sinking", true, -2, true},
        {"a jellyfish rising slowly", false, 0.5f, true},
        {"a jellyfish rising fast", false, 3, false},
        {"a jellyfish sinking", false, -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = swimmer(c.shark);
        // On the path's height, halfway along a level leg: the path asks for no vertical speed.
        h->_swimFrom = kAt - engine::Vec2(100, 0);
        h->_swimTarget = kAt + engine::Vec2(100, 0);
        h->_body->SetLinearVelocity(b2Vec2(0, c.vy));
        harness.step();
        // 0.12 of the stroke's offset per frame, times 60 frames, over 32 px to the metre: 0.225
        // m/s for each pixel.
        const float gain = 60 * 0.12f / 32;
        const float limit = c.shark ? 2.5f : 8;
        const float wanted = std::clamp(h->_strokeOffsetY * gain, c.shark ? -limit : -1.0f, limit);
        const float steered = 0.2f * wanted + 0.9f * c.vy;
        // With no stroke offset a shark's 1 m/s becomes 0.9 and, damped, 0.882. A jellyfish's 3
        // m/s becomes 2.7 and stays so, while its -3 becomes -2.7 and then -2.646.
        EXPECT_NEAR(h->_body->GetLinearVelocity().y, c.damped ? 0.98f * steered : steered, 1e-5f);
        h->removeFromWorld();
    }
}

TEST_F(LevelHazardWater, TheSharkOpensItsMouthToChaseAPlayerAheadUnderWater) {
    struct Case {
        const char* name;
        engine::Vec2 player; // from the shark
        bool bites;
    };
    // The shark is at 300, so 190 px up puts the player at 490: this close to the surface at 500
    // it already counts as out of the water.
    const Case cases[] = {
        {"ahead under water", {200, 0}, true},
        {"ahead but out of the water", {200, 190}, false},
        {"behind", {-200, 0}, false},
        {"too near", {30, 0}, false},
        {"too far", {450, 0}, false},
        {"too far below", {200, -160}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shark = swimmer(true);
        headRight(*shark);
        shark->_swimFrom = kAt - engine::Vec2(100, 0);
        // The target lies 1 px behind a shark heading right, so this frame takes it as passed, and
        // the chase can begin without swimming a whole leg.
        shark->_swimTarget = kAt - engine::Vec2(1, 0); // just passed
        shark->updatePlayerPosition(kAt + c.player);
        harness.step();
        EXPECT_EQ(shark->_mouthTimer > 0, c.bites);
        EXPECT_EQ(shark->_mouthClosed, !c.bites);
        if (c.bites) {
            shark->_body->SetLinearVelocity(b2Vec2(8, 0));
            harness.step();
            EXPECT_FLOAT_EQ(shark->_body->GetLinearVelocity().x, 8.5f) << "a bite is fast";
        }
        shark->removeFromWorld();
    }
}

TEST_F(LevelHazardWater, ARiddenSharkOnlyTurnsTheWayItsRiderGoes) {
    auto shark = swimmer(true);
    shark->putZombieOnBack();
    shark->_body->SetLinearVelocity(b2Vec2(2, 0));
    // The rider goes left while the body moves right, so the turn can only come from the rider,
    // and the speed of 2 must survive it.
    shark->riderUpdatedMovingDirection(false);
    harness.step();
    EXPECT_FALSE(shark->_facingRight);
    EXPECT_FALSE(shark->_spriteFacingRight) << "a new shark's first turn to the left is over at once";
    EXPECT_FLOAT_EQ(shark->_body->GetLinearVelocity().x, 2) << "the rider moves it";
}

TEST_F(LevelHazardWater, ASharkWhoseRiderIsCaughtSwimsOffTowardsThePlayer) {
    for (float playerX : {-300.0f, 300.0f}) {
        SCOPED_TRACE(playerX);
        auto shark = swimmer(true, engine::Vec2(40, 200));
        shark->putZombieOnBack();
        // Heading away from the player beforehand, so in both runs it is zombieCaught() that has
        // to turn the shark.
        shark->_swimRight = playerX < 0;
        shark->updatePlayerPosition(engine::Vec2(playerX, 200));
        shark->zombieCaught();
        EXPECT_EQ(shark->_swimRight, playerX > 0);
        EXPECT_EQ(shark->_swimFrom, engine::Vec2(40, 200)) << "from where it is";
        EXPECT_EQ(shark->_swimTarget.x > 40, playerX > 0);
        shark->removeFromWorld();
    }
}

TEST_F(LevelHazardWater, AThrownJellyFishSlowsDownAndThenSwimsAgain) {
    auto deep = swimmer(false);
    auto above = swimmer(false, engine::Vec2(0, 600));
    for (auto* h : {deep.get(), above.get()}) h->jellyFishWasThrown(b2Vec2(10, 5));
    EXPECT_TRUE(deep->_thrown);
    harness.step();
    // One frame in the water takes 3 % off the speed, 10 to 9.7; one in the air takes 1 %, 5 to
    // 4.95.
    EXPECT_NEAR(deep->_body->GetLinearVelocity().x, 9.7f, 1e-4f) << "slowed by the water, not swimming";
    EXPECT_NEAR(above->_body->GetLinearVelocity().y, 4.95f, 1e-4f) << "slowed by the air";

    // Slow enough for the throw to be over, which 9.7 was not.
    deep->_body->SetLinearVelocity(b2Vec2(3, 0));
    harness.step();
    EXPECT_FALSE(deep->_thrown);
    EXPECT_EQ(deep->_swimFrom, kAt) << "it plans afresh from where it is";
}

// --- electrocution and sensing ---------------------------------------------------------------------------------------

TEST_F(LevelHazardWater, ElectrocutionStopsItSqueezesItFlickersAndSparks) {
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    crab->_body->SetLinearVelocity(b2Vec2(2, 0));
    crab->_electrocuted = true;
    harness.step();
    EXPECT_EQ(crab->_body->GetLinearVelocity(), b2Vec2(0, 0));
    // One frame in, the cosine of 0.2 pi is about 0.809 and the width about 0.986; the formula's
    // narrowest is 0.85.
    EXPECT_NEAR(crab->scaleX(), 1 - 0.15f * (1 - std::cos(0.2f * M_PI)) / 2, 1e-5f);
    EXPECT_EQ(crab->_bodySprite->colour(), engine::Color3B(150, 255, 255));
    int sparks = 0;
    for (engine::Node* spark : crab->_electricSprite->children()) sparks += spark->isVisible();
    EXPECT_GE(sparks, 1);
    EXPECT_LE(sparks, 3);
    harness.stepFrames(5);
    EXPECT_EQ(crab->_bodySprite->colour(), engine::Color3B(116, 132, 255)) << "4.8 frames later";

    // Has to undo the tint, the squeeze and the sparks as well as the flag, or the crab would go
    // on looking electrocuted.
    crab->electrocutingEnded();
    EXPECT_FALSE(crab->_electrocuted);
    EXPECT_EQ(crab->_bodySprite->colour(), engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(crab->scaleX(), 1);
    for (engine::Node* spark : crab->_electricSprite->children()) EXPECT_FALSE(spark->isVisible());
}

TEST_F(LevelHazardWater, HazardsSeeThePlayerOverLowWallsFromTheirEyes) {
    levelBox(engine::Rect(100, 250, 20, 80)); // up to 330
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    struct Case {
        const char* name;
        engine::Vec2 player;
        bool crabSees, wolfSees;
    };
    // The wolf's eyes are at 342, 12 px over the wall's top, so the wall hides the player from the
    // crab alone. On the left there is no wall, and -300 against -650 tests the distance by
    // itself.
    const Case cases[] = {
        {"behind the wall", {300, 300}, false, true},
        {"on this side", {-300, 300}, true, true},
        {"too far", {-650, 300}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crab->updatePlayerPosition(c.player);
        wolf->updatePlayerPosition(c.player);
        EXPECT_EQ(crab->canSeePlayer(), c.crabSees);
        EXPECT_EQ(wolf->canSeePlayer(), c.wolfSees) << "a runner looks from 42 px up";
    }
}

TEST_F(LevelHazardWater, GroundIsFoundInsideTheBodyAndAheadOfIt) {
    // Spans x 40 to 60 and y 280 to 320: ahead of a wolf at kAt that faces right, and around the
    // crab made later at (50, 300).
    levelBox(engine::Rect(40, 280, 20, 40));
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSnow, cliffs));
    EXPECT_FALSE(wolf->isGroundFrontOfHazard()) << "facing left, away from it";
    wolf->_facingRight = true;
    EXPECT_TRUE(wolf->isGroundFrontOfHazard());
    EXPECT_FALSE(wolf->isInsideGround());
    auto inside = keep(LevelHazard::createCrawlingHazardWithWorld(&world, engine::Vec2(50, 300), WorldThemeBeach, cliffs));
    EXPECT_TRUE(inside->isInsideGround());
}

TEST_F(LevelHazardWater, AHazardRestingOnTheGroundFindsItUnderItsLegs) {
    groundAt(0);
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, engine::Vec2(0, 40), WorldThemeSnow, cliffs));
    // The water is 200 px below the ground, so this shark comes to rest on dry land.
    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(300, 30), WorldThemeLagoon, -200));
    run(60); // settled, a skin's width above the ground
    EXPECT_NEAR(wolf->position().y, 30, 0.5f);
    EXPECT_TRUE(wolf->isGroundUnderLegsWithDebug(false));
    EXPECT_TRUE(wolf->jump()) << "so it can jump";
    EXPECT_TRUE(shark->_toBeRemoved) << "and a water animal strands";
}

TEST_F(LevelHazardWater, AHarpoonHitShowsWhereItStruck) {
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeCity, cliffs));
    // The point is in world pixels, 10 px right of the pig's centre and 20 px above it; one hit
    // makes one flash.
    pig->gotHitByHarpoonAtWorldPosition(engine::Vec2(10, 320));
    EXPECT_EQ(hitFlashes(), 1);
}
