/*
 * Builds hazards of each kind through their `LevelHazard` factories and checks the fields, sprites
 * and Box2D bodies that result. The tests share a fixture that supplies the world, the cliff list,
 * a harness whose `step()` advances a frame, and counters for sounds and flashes. Most tests make
 * a hazard, write its state fields directly to reach the situation they need, then call one method
 * or step some frames and read the state back. A table of kinds drives the creation test, while
 * smaller case tables cover run directions and depth in water. Positions are in pixels and body
 * positions in metres, at 32 pixels to the metre.
 */
#include "LevelHazardFixture.h"

#include "actors/Bait.h"
#include "gameplay/CollisionCategories.h"
#include "hud/ChallengeIndicator.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Factory = std::function<std::shared_ptr<LevelHazard>(b2World*, const LevelHazard::CliffList&)>;

// Expected physics of one kind of hazard. The values hold for all fixtures of a body, so a kind
// whose circles differ in size gives a radius of 0, which switches the radius check off.
struct BodyShape {
    int fixtures;
    float radius;       // m, of every fixture
    float gravityScale; // of every body
    float friction;
    // Holds for the main body only. A bob body is checked against a density of its own, passed
    // separately.
    float density;
};

// One row of the creation test: how to make the hazard and what must come out. `make` takes the
// cliff list for every kind, so that all factories fit one signature; the lambdas of kinds without
// cliffs ignore it.
struct KindCase {
    const char* name;
    Factory make;
    LevelHazardTypes type;
    LevelHazardMovementTypes movement;
    // Size in pixels of the hit rectangle, which is expected to be centred on the hazard's own
    // origin.
    engine::Size hit;
    BodyShape body;
    // True for the flyers, which own a second body in `_bobBody`. For the other kinds that pointer
    // must stay null.
    bool bobBody;
};

// In metres this is (10, 5), since 320 / 32 = 10 and 160 / 32 = 5. `expectBodyLike` has those two
// numbers written out, so moving this point means changing them as well.
const engine::Vec2 kAt(320, 160);

// The theme picks the kind within a factory: the crawling factory gives a snake for the swamp and
// a crab for the city. Both pigeon rows are needed because two themes lead to the same flyer.
// Crawlers have radius 0 here as their two circles differ.
const KindCase kKinds[] = {
    {"snake", [](b2World* w, const auto& c) { return LevelHazard::createCrawlingHazardWithWorld(w, kAt, WorldThemeSwamp, c); },
     Snake, Crawling, {30, 30}, {2, 0, 1, 0.1f, 1.0f}, false},
    {"crab", [](b2World* w, const auto& c) { return LevelHazard::createCrawlingHazardWithWorld(w, kAt, WorldThemeCity, c); },
     Crab, Crawling, {30, 30}, {2, 0, 1, 0.1f, 1.0f}, false},
    {"jellyfish", [](b2World* w, const auto&) { return LevelHazard::createJellyFishHazardWithWorld(w, kAt, WorldThemeLagoon, 500); },
     JellyFish, Drifting, {32, 66}, {2, 0.625f, 1, 0.02f, 0.5f}, false},
    {"shark", [](b2World* w, const auto&) { return LevelHazard::createSharkHazardWithWorld(w, kAt, WorldThemeLagoon, 500); },
     Shark, Swimming, {110, 30}, {4, 0.625f, 0, 0, 0.5f}, false},
    {"wolf", [](b2World* w, const auto& c) { return LevelHazard::createHostileHazardWithWorld(w, kAt, WorldThemeSnow, c); },
     Wolf, Hostile, {80, 50}, {1, 0.9375f, 1.5f, 0.05f, 1.0f}, false},
    {"pig boss", [](b2World* w, const auto& c) { return LevelHazard::createHostileBossHazardWithWorld(w, kAt, WorldThemeCity, c); },
     PigBoss, Hostile, {1, 1}, {1, 0.9375f, 1.5f, 0.05f, 1.0f}, false},
    {"bat", [](b2World* w, const auto&) { return LevelHazard::createFlyingHazardWithWorld(w, kAt, WorldThemeSwamp); },
     Bat, Circling, {30, 30}, {1, 0.625f, 0, 0, 0.5f}, true},
    {"pelican", [](b2World* w, const auto&) { return LevelHazard::createFlyingHazardWithWorld(w, kAt, WorldThemeBeach); },
     Pelican, Circling, {30, 30}, {1, 0.625f, 0, 0, 0.5f}, true},
    {"owl", [](b2World* w, const auto&) { return LevelHazard::createFlyingHazardWithWorld(w, kAt, WorldThemeSnow); },
     Owl, Circling, {30, 30}, {1, 0.625f, 0, 0, 0.5f}, true},
    {"city pigeon", [](b2World* w, const auto&) { return LevelHazard::createFlyingHazardWithWorld(w, kAt, WorldThemeCity); },
     Pigeon, Circling, {30, 30}, {1, 0.625f, 0, 0, 0.5f}, true},
    {"lagoon pigeon", [](b2World* w, const auto&) { return LevelHazard::createFlyingHazardWithWorld(w, kAt, WorldThemeLagoon); },
     Pigeon, Circling, {30, 30}, {1, 0.625f, 0, 0, 0.5f}, true},
};

// Checks one body against a row. Density is a parameter because a flyer's two bodies share
// everything in the row except that: 0.5 for the main body and 1.0 for the bob body.
void expectBodyLike(const b2Body* body, const LevelHazard& hazard, const BodyShape& shape, float density,
                    const BodyTable& table) {
    // A failed ASSERT returns from this helper only. It keeps the lines below from using a null
    // body, but the calling test carries on.
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_TRUE(body->IsSleepingAllowed());
    EXPECT_TRUE(body->IsAwake());
    EXPECT_FALSE(body->IsBullet());
    EXPECT_FLOAT_EQ(body->GetGravityScale(), shape.gravityScale);
    // The body must already stand at `kAt` when the factory returns, as no frame has been stepped
    // yet.
    EXPECT_NEAR(body->GetPosition().x, 10, 1e-5f);
    EXPECT_NEAR(body->GetPosition().y, 5, 1e-5f);
    EXPECT_EQ(table.find<LevelHazard>(body), &hazard) << "the body's user data is the hazard";
    int fixtures = 0;
    // Counts the fixtures while walking the list, so the total compared at the end comes from the
    // same pass that checked each circle.
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext(), ++fixtures) {
        EXPECT_EQ(f->GetType(), b2Shape::e_circle);
        EXPECT_FALSE(f->IsSensor());
        if (shape.radius > 0) {
            EXPECT_FLOAT_EQ(f->GetShape()->m_radius, shape.radius);
        }
        EXPECT_FLOAT_EQ(f->GetFriction(), shape.friction);
        EXPECT_FLOAT_EQ(f->GetDensity(), density);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0);
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x1000);
        // The mask is the sum of three bits, 0x2000, 0x0200 and 0x0040. It is the same for every
        // kind, so the filter values are not part of the table.
        EXPECT_EQ(f->GetFilterData().maskBits, 0x2240);
        EXPECT_EQ(f->GetFilterData().groupIndex, 0);
    }
    EXPECT_EQ(fixtures, shape.fixtures);
}

} // namespace

TEST_F(LevelHazards, EveryKindIsMadeWithItsBodiesFiltersAndHitRectangle) {
    // The trace adds the row's name to any failure inside the loop, including those reported from
    // `expectBodyLike`. Without it, a message would not tell which kind broke.
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        auto h = keep(c.make(&world, cliffs));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->_type, c.type);
        EXPECT_EQ(h->_movementType, c.movement);
        EXPECT_EQ(h->position(), kAt);
        EXPECT_EQ(h->_world, &world);
        EXPECT_EQ(h->_hitRect.size, c.hit);
        // For the shark, 110 by 30, the origin is (-55, -15), so the rectangle reaches equally far
        // to both sides of the hazard.
        EXPECT_EQ(h->_hitRect.origin, engine::Vec2(-c.hit.width / 2, -c.hit.height / 2)) << "centred";
        EXPECT_TRUE(h->_active);
        EXPECT_TRUE(h->_bodySprite);
        EXPECT_TRUE(h->_electricSprite);
        expectBodyLike(h->_body, *h, c.body, c.body.density, bodies);
        if (c.bobBody) {
            expectBodyLike(h->_bobBody, *h, c.body, 1.0f, bodies);
        } else {
            EXPECT_FALSE(h->_bobBody);
        }
    }
}

// Goes through all five themes, since a single one, the swamp, gives a snake and the rest must
// fall through to the crab. Anchor and offset of the sprite change together with the kind.
TEST_F(LevelHazards, CrawlersAreSnakesInTheSwampAndCrabsElsewhere) {
    for (WorldThemes theme : {WorldThemeSwamp, WorldThemeBeach, WorldThemeSnow, WorldThemeCity, WorldThemeLagoon}) {
        SCOPED_TRACE(theme);
        auto h = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, theme, cliffs));
        ASSERT_TRUE(h && h->_bodySprite);
        const bool swamp = theme == WorldThemeSwamp;
        EXPECT_EQ(h->_type, swamp ? Snake : Crab);
        EXPECT_EQ(h->_bodySprite->anchorPoint(), swamp ? engine::Vec2(0.5f, 0.225f) : engine::Vec2(0.5f, 2.0f / 7));
        EXPECT_EQ(h->_bodySprite->position(), swamp ? engine::Vec2(0, -20) : engine::Vec2(0, -6));
        EXPECT_EQ(h->_cliffAreas, cliffs);
        // Progress is measured from the starting point, so a new crawler has made none.
        EXPECT_FLOAT_EQ(h->_lastProgressX, kAt.x);
        // The top speed differs from one crawler to the next, so only its range can be checked: 2
        // is allowed, 2.5 is not.
        EXPECT_GE(h->_maxSpeed, 2);
        EXPECT_LT(h->_maxSpeed, 2.5f);
        // The smaller circle sits 16 px up.
        const b2Fixture* second = h->_body->GetFixtureList();
        const auto* circle = static_cast<const b2CircleShape*>(second->GetShape());
        EXPECT_FLOAT_EQ(circle->m_radius, 0.4375f);
        // An offset of 0.5 m is 16 px, and the radius of 0.4375 m above is 14 px.
        EXPECT_FLOAT_EQ(circle->m_p.y, 0.5f);
    }
}

TEST_F(LevelHazards, FlyersFollowTheirPaths) {
    // The path runs along the bottom edge of the rectangle: it starts at x 100 and ends at 100 +
    // 300 = 400, both at y 400. The height of 80 has no part in either end point.
    auto circling = keep(LevelHazard::createCirclingFlyingHazardWithWorld(&world, engine::Rect(100, 400, 300, 80),
                                                                          WorldThemeSnow));
    ASSERT_TRUE(circling);
    EXPECT_EQ(circling->_movementType, Circling);
    EXPECT_EQ(circling->_pathStart, engine::Vec2(100, 400));
    EXPECT_EQ(circling->_pathEnd, engine::Vec2(400, 400));
    // The flyer begins at the start of its path, so its first target is the far end.
    EXPECT_EQ(circling->_pathTarget, engine::Vec2(400, 400));
    EXPECT_EQ(circling->position(), engine::Vec2(100, 400));

    auto passing = keep(LevelHazard::createPassingByFlyingHazardWithWorld(&world, engine::Vec2(-100, 300),
                                                                          engine::Vec2(900, 350), WorldThemeBeach,
                                                                          true));
    ASSERT_TRUE(passing);
    EXPECT_EQ(passing->_movementType, PassingBy);
    EXPECT_EQ(passing->_pathTarget, engine::Vec2(900, 350));
    EXPECT_EQ(passing->position(), engine::Vec2(-100, 300));
    EXPECT_NEAR(passing->_body->GetPosition().x, -100 / 32.0f, 1e-5f);

    // Speed varies between flyers, so fifty are made to give a wrong bound a fair chance to show.
    // A flyer made without a path has a zero target.
    for (int i = 0; i < 50; ++i) {
        auto flyer = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
        EXPECT_GE(flyer->_maxSpeed, 3.5f);
        EXPECT_LT(flyer->_maxSpeed, 4.5f);
        EXPECT_EQ(flyer->_pathTarget, engine::Vec2());
    }
}

TEST_F(LevelHazards, RunnersStartTowardsAFarPlayerAndAreRemovedOutsideTheLevel) {
    std::vector<int> profiles;
    for (int i = 0; i < 30; ++i) {
        auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
        profiles.push_back(wolf->_chaseProfile);
        EXPECT_FALSE(wolf->_facingRight) << "a wolf starts facing left";
        EXPECT_FALSE(wolf->_spriteFacingRight);
        EXPECT_FLOAT_EQ(wolf->scaleX(), -1);
        // The assumed player is far to the left until a real position arrives, which agrees with
        // the wolf's starting direction.
        EXPECT_EQ(wolf->_playerPosition, engine::Vec2(-10000, 0));
        EXPECT_TRUE(wolf->_removeWhenOutside);
        EXPECT_FLOAT_EQ(wolf->_riderOffsetY, 23);
        EXPECT_FLOAT_EQ(wolf->_maxSpeed, 10);
        EXPECT_EQ(wolf->_spriteBasePosition, engine::Vec2(0, 7));
        EXPECT_EQ(wolf->_overlaySprite->position(), wolf->_bodySprite->position());
    }
    // Each of the three profiles must turn up among the 30 wolves. If they are equally likely, the
    // chance of missing one is about 3 * (2/3)^30, or 1.6 in 100,000, so a failure here points to
    // the choice and not to bad luck.
    for (int p : {4, 5, 6}) EXPECT_NE(std::count(profiles.begin(), profiles.end(), p), 0) << p;
    EXPECT_EQ(std::count_if(profiles.begin(), profiles.end(), [](int p) { return p < 4 || p > 6; }), 0);

    // The pig boss differs from the wolf in its start: it faces right, has a fixed profile instead
    // of a varying one, seats its rider higher and may run twice as fast.
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    EXPECT_TRUE(pig->_facingRight);
    EXPECT_FLOAT_EQ(pig->scaleX(), 1);
    EXPECT_EQ(pig->_chaseProfile, 5);
    EXPECT_FLOAT_EQ(pig->_riderOffsetY, 42);
    EXPECT_FLOAT_EQ(pig->_maxSpeed, 20);
    ASSERT_TRUE(pig->_frontSprite && pig->_overlaySprite);
    EXPECT_EQ(pig->_overlaySprite->parent(), pig->_frontSprite.get()) << "drawn in front of its rider";
}

TEST_F(LevelHazards, WaterAnimalsKeepTheWaterLevelAndTintAsOne) {
    auto jelly = keep(LevelHazard::createJellyFishHazardWithWorld(&world, kAt, WorldThemeSwamp, 437.5f));
    ASSERT_TRUE(jelly);
    EXPECT_FLOAT_EQ(jelly->_waterLevel, 437.5f);
    EXPECT_FLOAT_EQ(jelly->_groundProbeDepth, 32);
    EXPECT_GE(jelly->_maxSpeed, 0.8f);
    EXPECT_LT(jelly->_maxSpeed, 1.1f);
    ASSERT_TRUE(jelly->_jellyfishTail && jelly->_jellyfishBody && jelly->_overlaySprite);
    EXPECT_EQ(jelly->_jellyfishTail->parent(), jelly->_bodySprite.get());
    EXPECT_EQ(jelly->_overlaySprite->parent(), jelly.get()) << "the membrane is drawn over every part";
    // The left two holders have a negative scale, which mirrors their tentacles, and the inner
    // pair is a tenth narrower than the outer pair.
    const float holderX[] = {-9, -3, 4, 9};
    const float holderScaleX[] = {-1, -0.9f, 0.9f, 1};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(jelly->_tentacleHolders[i] && jelly->_tentacles[i]);
        EXPECT_FLOAT_EQ(jelly->_tentacleHolders[i]->position().x, holderX[i]);
        EXPECT_FLOAT_EQ(jelly->_tentacleHolders[i]->scaleX(), holderScaleX[i]);
        EXPECT_EQ(jelly->_tentacles[i]->parent(), jelly->_tentacleHolders[i].get());
    }
    EXPECT_EQ(jelly->_tentacleFrameNames.size(), 8u);
    // The last name ends in 8, matching the count of eight, so the numbering starts at 1. The
    // lagoon frames are used even though this jellyfish was made for the swamp.
    EXPECT_EQ(jelly->_tentacleFrameNames.back(), "level_hazard_lagoon_jellyfish_tentacle_8.png");
    // Tinting works on the whole animal, so a tentacle has to hand its colour on to what hangs
    // below it.
    EXPECT_TRUE(jelly->_tentacles[3]->colourCascades());
    EXPECT_TRUE(jelly->_levelInfo);

    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, kAt, WorldThemeCity, 12));
    EXPECT_FLOAT_EQ(shark->_waterLevel, 12);
    EXPECT_FLOAT_EQ(shark->_groundProbeDepth, 20);
    ASSERT_TRUE(shark->_overlaySprite);
    EXPECT_EQ(shark->_overlaySprite->anchorPoint(), engine::Vec2(0.5f, 0.44f));
    std::vector<float> xs;
    for (const b2Fixture* f = shark->_body->GetFixtureList(); f; f = f->GetNext())
        xs.push_back(static_cast<const b2CircleShape*>(f->GetShape())->m_p.x);
    // Sorted because the fixture list runs in reverse order of creation, which the test does not
    // want to depend on. The centres are 45 and 15 px either side of the middle; at 30 px apart,
    // circles of 20 px radius overlap and leave no gap along the body.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-1.40625f, -0.46875f, 0.46875f, 1.40625f}));
}

TEST_F(LevelHazards, TheChallengeIconShowsOnlyWhileAHazardChallengeRuns) {
    auto quiet = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
    EXPECT_FALSE(quiet->_challengeIndicator) << "released, not merely hidden";
    // With no icon to hand over, the call must add nothing to the HUD.
    quiet->addPossibleChallengeAnimationToHud();
    EXPECT_TRUE(front->hudChallengeIndicators().empty());

    // Started before the next hazards are made, because the crab is expected to have its icon as
    // soon as its factory returns.
    runHazardChallenge();
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    ASSERT_TRUE(crab->_challengeIndicator);
    EXPECT_TRUE(crab->_challengeIndicator->isVisible());
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    EXPECT_FALSE(pig->_challengeIndicator) << "the pig boss never shows one";

    harness.step();
    EXPECT_FLOAT_EQ(crab->_challengeIndicator->position().y, kAt.y + 54) << "the icon floats above the hazard";
    // Kept before the removal, which clears the field. The comparison at the end then proves that
    // the same icon moved to the HUD and not a new one.
    auto icon = crab->_challengeIndicator;
    crab->removeFromWorld();
    EXPECT_FALSE(crab->_challengeIndicator);
    ASSERT_EQ(front->hudChallengeIndicators().size(), 1u) << "the icon flies to the HUD";
    EXPECT_EQ(front->hudChallengeIndicators()[0], icon);
}

TEST_F(LevelHazards, RemovalDestroysBothBodiesOnceAndLeavesTheScene) {
    auto bat = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
    // The handles are taken while both bodies live. After the removal the pointers are null, so
    // only the handles can still show that both entries left the body table.
    const BodyHandle main = BodyHandle::of(bat->_body), bob = BodyHandle::of(bat->_bobBody);
    EXPECT_EQ(world.GetBodyCount(), 2);
    bat->removeFromWorld();
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_FALSE(bat->_body || bat->_bobBody);
    EXPECT_FALSE(bodies.contains(main) || bodies.contains(bob));
    EXPECT_FALSE(bat->parent());
    EXPECT_TRUE(bat->_removedFromWorld);
    // A second removal must do nothing, as destroying the same bodies again would corrupt the
    // world.
    bat->removeFromWorld();
    EXPECT_EQ(world.GetBodyCount(), 0);

    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    auto bait = makeNode<Bait>();
    bait->_carriedAway = true;
    wolf->_carriedBait = bait;
    wolf->removeFromWorld();
    EXPECT_FALSE(wolf->_carriedBait);
    EXPECT_FALSE(bait->_carriedAway) << "a carried bait is dropped";

    // The pig's front part, moved to a layer over its rider, leaves that layer too.
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeCity, cliffs));
    auto layer = std::make_shared<engine::Node>();
    scene->addChild(layer.get());
    // Once moved to another layer, the front sprite is no longer a child of the pig and would stay
    // on screen if the removal only detached the pig itself.
    pig->_frontSprite->removeFromParent(false);
    layer->addChild(pig->_frontSprite.get());
    pig->removeFromWorld();
    EXPECT_FALSE(pig->_frontSprite->parent());
}

TEST_F(LevelHazards, AgeCountsFramesUpToAThousand) {
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    for (int i = 0; i < 3; ++i) harness.step();
    EXPECT_GT(crab->_ageFrames, 0);
    // Set just below the limit so that one step reaches it. The result must be exactly 1000,
    // without an overshoot.
    crab->_ageFrames = 999.5f;
    harness.step();
    EXPECT_FLOAT_EQ(crab->_ageFrames, 1000);
}

TEST_F(LevelHazards, RidersSitOnTheSeatAndDragTheirMountWhileRising) {
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, engine::Vec2(100, 200), WorldThemeSwamp, cliffs));
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, engine::Vec2(100, 200), WorldThemeSwamp, cliffs));
    // The seat is the hazard's height plus its rider offset: 200 + 23 = 223 for the wolf and 200 +
    // 42 = 242 for the pig.
    EXPECT_EQ(wolf->riderPosition(), engine::Vec2(100, 223));
    EXPECT_EQ(pig->riderPosition(), engine::Vec2(100, 242));
    wolf->_squashOffsetY = -2;
    wolf->_runBobY = 3;
    // Squash and running bob both move the seat: 200 + 23 - 2 + 3 = 224.
    EXPECT_EQ(wolf->riderPosition(), engine::Vec2(100, 224));

    for (int i = 0; i < 20; ++i) {
        wolf->putZombieOnBack();
        EXPECT_TRUE(wolf->_zombieOnBack);
        // The timer holds a whole number between 300 and 1000, both included. It varies, hence the
        // twenty tries.
        EXPECT_EQ(wolf->_riderTimer, std::floor(wolf->_riderTimer));
        EXPECT_GE(wolf->_riderTimer, 300);
        EXPECT_LE(wolf->_riderTimer, 1000);
    }

    wolf->_body->SetLinearVelocity(b2Vec2(3, -4));
    wolf->spawningFromGroundWithZombiePosition(engine::Vec2(320, 123));
    EXPECT_TRUE(wolf->_risingFromGround);
    EXPECT_EQ(wolf->_body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_NEAR(wolf->position().x, 320, 1e-3f);
    // The mount is placed from the rider downwards: 123 - 23 = 100. The squash and bob set above,
    // worth 1 px together, are left out of this.
    EXPECT_NEAR(wolf->position().y, 100, 1e-3f) << "the seat stays under the rider";
    wolf->notSpawningFromGroundAnymore();
    EXPECT_FALSE(wolf->_risingFromGround);

    wolf->updateDirectionInstantly(true);
    EXPECT_TRUE(wolf->_facingRight && wolf->_spriteFacingRight);
    EXPECT_FLOAT_EQ(wolf->scaleX(), 1);

    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, kAt, WorldThemeLagoon, 500));
    // Put to sleep on purpose: Box2D does not simulate a sleeping body, so following the rider has
    // to wake it.
    shark->_body->SetAwake(false);
    shark->updateToRiderPosition(engine::Vec2(64, 96));
    EXPECT_TRUE(shark->_body->IsAwake());
    EXPECT_EQ(shark->_riderPosition, engine::Vec2(64, 96));
    EXPECT_NEAR(shark->_body->GetPosition().x, 2, 1e-5f);
    EXPECT_NEAR(shark->position().y, 96, 1e-3f);
}

// Each row sets the rider, turn and direction by hand, then starts the run through
// `zombiePaniced`, which also makes a hazard without a rider charge. The player's position has to
// be given first, since the direction is worked out from it.
TEST_F(LevelHazards, ARunFleesWithARiderAndChargesWithout) {
    struct Case {
        const char* name;
        bool boss, ridden, turning, facingRight;
        float playerX; // the hazard is at x 320
        bool runsRight;
    };
    const Case cases[] = {
        {"ridden wolf flees from a player on its right", false, true, false, false, 500, false},
        {"ridden wolf flees right from a player level with it", false, true, false, false, 320, true},
        {"free wolf charges at a player on its left", false, false, false, true, 100, false},
        {"free wolf charges right at a player level with it", false, false, false, false, 320, true},
        {"a turn under way keeps its direction", false, true, true, false, 500, false},
        {"ridden pig runs right whatever the player does", true, true, false, true, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = keep(c.boss ? LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs)
                             : LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
        h->_zombieOnBack = c.ridden;
        h->_turning = c.turning;
        h->_facingRight = c.facingRight;
        h->updatePlayerPosition(engine::Vec2(c.playerX, 0));
        h->zombiePaniced();
        EXPECT_TRUE(h->_riderPanicked);
        EXPECT_TRUE(h->_running);
        EXPECT_EQ(h->_facingRight, c.runsRight);
        // The direction flips at once, and `_turning` marks that a turn is still to be shown. A
        // free wolf facing right with the player at x 100 ends up facing left with the flag set;
        // one that already faces the right way gets no turn.
        EXPECT_EQ(h->_turning, c.turning || c.runsRight != c.facingRight);
    }
}

// Two separate baits are used, one carried and one lying on the ground, because the catch must let
// go of both but tell only the carried one that it was dropped.
TEST_F(LevelHazards, ACaughtRiderFreesItsMountWhichDropsTheBait) {
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    auto bait = makeNode<Bait>();
    auto ground = makeNode<Bait>();
    bait->_carriedAway = true;
    wolf->putZombieOnBack();
    wolf->_risingFromGround = true;
    wolf->_carriedBait = bait;
    wolf->updateBaitOnGround(ground);
    wolf->_goingForBait = true;
    // Level with the wolf at x 320, where the tie goes to the right. The wolf starts facing left,
    // so the catch has to change its direction.
    wolf->updatePlayerPosition(engine::Vec2(kAt.x, 0));
    wolf->zombieCaught();
    EXPECT_FALSE(wolf->_zombieOnBack || wolf->_risingFromGround || wolf->_goingForBait);
    EXPECT_FLOAT_EQ(wolf->_riderTimer, 60);
    EXPECT_FALSE(wolf->_carriedBait || wolf->_baitOnGround);
    EXPECT_TRUE(wolf->_running);
    EXPECT_TRUE(wolf->_facingRight) << "a player level with it: the free mount runs right";
    EXPECT_FALSE(bait->_carriedAway) << "the carried bait was told";
    wolf->baitRemoved();
    EXPECT_FALSE(wolf->_goingForBait);
}

TEST_F(LevelHazards, AScareLastsItsTimeAndIsNotRestartedWhileItRuns) {
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    // `isScared` gives the share of the scare still to run: 1 at the start, 0.5 at half time and a
    // negative value when there is none.
    EXPECT_LT(pig->isScared(), 0);
    pig->hazardScared();
    EXPECT_FLOAT_EQ(pig->isScared(), 1);
    pig->_scareTimer /= 2;
    // A second scare must neither refill the timer nor play the sound again, which is why the
    // sound count stays at 1.
    pig->hazardScared();
    EXPECT_FLOAT_EQ(pig->isScared(), 0.5f) << "ignored while scared";
    EXPECT_EQ(soundsPlayed("pig_hit.ogg"), 1);
}

TEST_F(LevelHazards, EveryTouchHurtsAndAnOpenSharkMouthBitesShut) {
    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(0, 0), WorldThemeLagoon, 500));
    EXPECT_TRUE(shark->playerTouchedHazard());
    EXPECT_TRUE(shark->_mouthClosed) << "a closed mouth stays at rest";
    // Time left on this timer stands for an open mouth. Touching it then clears `_mouthClosed` and
    // plays the bite; the touch before, with the mouth at rest, hurt the player but made no sound.
    shark->_mouthTimer = 0.5f;
    EXPECT_TRUE(shark->playerTouchedHazard());
    EXPECT_FALSE(shark->_mouthClosed);
    EXPECT_EQ(soundsPlayed("shark_bite.aifc"), 1);
}

TEST_F(LevelHazards, DeathAndGrowlSoundsFollowTheKind) {
    auto wolf = keep(LevelHazard::createHostileHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    auto pig = keep(LevelHazard::createHostileBossHazardWithWorld(&world, kAt, WorldThemeSwamp, cliffs));
    wolf->playDeathSound();
    EXPECT_EQ(soundsPlayed("wolf_hurt_002.aifc"), 1);
    crab->playDeathSound();
    // Matched by the start of the name, so any of the numbered variants counts.
    EXPECT_EQ(soundsPlayedStartingWith("wpn_harpoon_hit_zombie_0"), 1);
    pig->playWolfGrowlingSound();
    wolf->_electrocuted = true;
    wolf->playWolfGrowlingSound();
    // One count covers both silent cases. The same wolf growls once the flag is cleared, so the
    // silence came from the flag.
    EXPECT_EQ(soundsPlayedStartingWith("wolf_growl_00"), 0) << "no growl from the pig or while electrocuted";
    wolf->_electrocuted = false;
    wolf->playWolfGrowlingSound();
    EXPECT_EQ(soundsPlayedStartingWith("wolf_growl_00"), 1);
}

TEST_F(LevelHazards, EachFrameTheHazardFollowsItsBodyAndAnElectrocutionClearsTheMaskOnce) {
    auto bat = keep(LevelHazard::createFlyingHazardWithWorld(&world, kAt, WorldThemeSwamp));
    bat->_body->SetTransform(b2Vec2(3, 4), 0);
    harness.step();
    EXPECT_NEAR(bat->position().x, 96, 1e-3f);
    // 4 m is 128 px, and the wings move the hazard up to 8 px around it: 120 at phase 0, 136 at
    // phase 0.5. The phase is read after the step, so it is the one the position was made from.
    EXPECT_NEAR(bat->position().y, 128 - 8 * std::cos(2 * M_PI * bat->_wingPhase), 1e-3f) << "bobbing with its wings";

    bat->_electrocuted = true;
    harness.step();
    EXPECT_TRUE(bat->_maskCleared);
    for (b2Body* body : {bat->_body, bat->_bobBody})
        EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 0);
    // A mask set after the clearing must survive the next frame. If the hazard cleared it every
    // frame, this value would be back at 0.
    Box2dHelper::changeBodyMaskBits(bat->_body, 0x40);
    harness.step();
    EXPECT_EQ(bat->_body->GetFixtureList()->GetFilterData().maskBits, 0x40) << "cleared once";
}

TEST_F(LevelHazards, TheIconGoesWhenNoChallengeRunsAnymore) {
    runHazardChallenge();
    auto crab = keep(LevelHazard::createCrawlingHazardWithWorld(&world, kAt, WorldThemeBeach, cliffs));
    harness.step();
    ASSERT_TRUE(crab->_challengeIndicator);
    // The challenge ends while the crab is alive, so the icon has to be dropped by the frame
    // update and not by a removal.
    GameData::sharedData()->getCurrentChallengeData()->state = ChallengeStateNew;
    harness.step();
    EXPECT_FALSE(crab->_challengeIndicator);
}

TEST_F(LevelHazards, TheSharkMouthClosesWhenItsTimeIsOut) {
    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, kAt, WorldThemeLagoon, 500));
    // Shorter than a frame, so the first step uses it up. The mouth closes one step later, and the
    // timer must rest at 0 and not go below.
    shark->_mouthTimer = 0.001f;
    shark->_mouthClosed = false;
    harness.step();
    EXPECT_FALSE(shark->_mouthClosed) << "still open in the frame its time runs out";
    harness.step();
    EXPECT_TRUE(shark->_mouthClosed);
    EXPECT_FLOAT_EQ(shark->_mouthTimer, 0);
    EXPECT_EQ(shark->_overlaySprite->frameName(), "lagoon_shark_head_normal.png");
}

// Red falls from 255 at the surface to 205 and stays there. At 465 the depth is 35 px and red is
// 255 - 25 = 230, half the drop, so the full tint is reached at 70 px; at 400, 100 px deep, it is
// no darker. Gravity is 1 from the surface up and 0 below it, with 0.1 for a thrown animal, while
// electrocution turns it off even in the air.
TEST_F(LevelHazards, WaterAnimalsTakeTheirGravityAndTintByDepth) {
    struct Case {
        const char* name;
        float y; // the water surface is at 500
        bool thrown, electrocuted;
        float gravity;
        uint8_t red;
    };
    const Case cases[] = {
        {"above the water", 520, false, false, 1, 255},
        {"at the surface", 500, false, false, 1, 255},
        {"deep", 400, false, false, 0, 205},
        {"half the tint depth", 465, false, false, 0, 230},
        {"thrown under water", 400, true, false, 0.1f, 205},
        {"electrocuted above the water", 520, false, true, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto jelly = keep(LevelHazard::createJellyFishHazardWithWorld(&world, engine::Vec2(0, c.y), WorldThemeLagoon, 500));
        jelly->_thrown = c.thrown;
        jelly->_electrocuted = c.electrocuted;
        harness.step();
        EXPECT_FLOAT_EQ(jelly->_body->GetGravityScale(), c.gravity);
        EXPECT_NEAR(jelly->colour().r, c.red, 1);
        if (!c.electrocuted) { // which flickers over the tint
            EXPECT_NEAR(jelly->_jellyfishBody->displayedColour().r, c.red, 1) << "the tint reaches every part";
        }
    }
}

TEST_F(LevelHazards, AWaterAnimalOnGroundAboveTheWaterStrandsOnce) {
    // The ground lies above the water surface at 500. The sharks at 600 are 10 px over it, within
    // their probe depth of 20, while the one at 700 is 110 px up and out of reach.
    groundAt(590);
    auto shark = keep(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(0, 600), WorldThemeLagoon, 500));
    auto ridden = keep(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(40, 600), WorldThemeLagoon, 500));
    ridden->putZombieOnBack();
    auto floating = keep(LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(0, 700), WorldThemeLagoon, 500));
    EXPECT_TRUE(shark->isGroundUnderLegsWithDebug(false));
    EXPECT_FALSE(floating->isGroundUnderLegsWithDebug(false));
    // Stranding needs more than a moment on the ground: nothing has happened after 9 frames, but
    // it has by the 19th.
    for (int i = 0; i < 9; ++i) harness.step();
    EXPECT_FALSE(shark->_toBeRemoved);
    for (int i = 0; i < 10; ++i) harness.step();
    EXPECT_TRUE(shark->_toBeRemoved);
    // The frames after the stranding must not flash again, and neither of the other two sharks may
    // add a flash.
    EXPECT_EQ(hitFlashes(), 1) << "the stranding shows once";
    EXPECT_FALSE(ridden->_toBeRemoved) << "a ridden shark never strands";
    EXPECT_FALSE(floating->_toBeRemoved);
}
