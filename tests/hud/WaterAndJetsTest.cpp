// Bubbles, water drops, the splash of a rising zombie, snowflakes and jetpack exhaust, with the motor cloud.
#include "tests/hud/LayersFixture.h"

#include "gameplay/Box2dParticle.h"
#include "hud/MotorCloud.h"

#include <functional>

// Runs the front layer's bubble, drop, splash, exhaust and cloud effects and checks the nodes they
// leave behind. Particles are read through made() and bubble pops from the level's front node,
// which SetUp configures before a test body runs. Tests that repeat an effect empty both parents
// first, so a count belongs to one call. Random effects are checked by range, by frequency over
// many calls, or by replaying a seed and working out the expected position or turn from the same
// draws.
class WaterAndJets : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        front->configureLevelFrontGraphicsBatchNodeWithFileName("front.png");
    }
    // Names come in child order, so a comparison with a list also checks the order of the nodes.
    // The cast is unchecked: whatever is put into this node has to be a Sprite.
    std::vector<std::string> popped() const {
        std::vector<std::string> names;
        for (engine::Node* child : front->levelFrontGraphicsBatchNode()->children())
            names.push_back(static_cast<engine::Sprite*>(child)->frameName());
        return names;
    }
    void clear() {
        front->_batchNode->removeAllChildren();
        front->levelFrontGraphicsBatchNode()->removeAllChildren();
    }
    // The particle counts of many calls of an effect, as (fewest, most).
    std::pair<int, int> countRange(const std::function<void()>& effect, const char* prefix, int calls = 40) {
        // Starts above any count expected here, so the first call replaces it; with no calls the
        // result would be (1000, 0).
        int fewest = 1000, most = 0;
        for (int i = 0; i < calls; ++i) {
            clear();
            effect();
            const auto names = made();
            // A single particle of another kind makes the two counts differ, so the range below
            // speaks for the prefix alone.
            EXPECT_EQ(countStartingWith(names, prefix), int(names.size())) << prefix;
            fewest = std::min(fewest, int(names.size()));
            most = std::max(most, int(names.size()));
        }
        return {fewest, most};
    }
};

TEST_F(WaterAndJets, EachEffectMakesItsParticlesInItsRange) {
    // The effects in the table capture these by reference, so they have to outlive it.
    const engine::Vec2 p(100, 100), v(1, 2);
    struct Case {
        const char* name;
        std::function<void()> effect;
        const char* prefix;
        int fewest, most;
    };
    const Case cases[] = {
        {"breathing", [&] { front->addBreathingBubble(p); }, "air_bubble.png", 1, 1},
        {"burp", [&] { front->createBurpBubbles(p); }, "air_bubble.png", 16, 16},
        {"shot", [&] { front->shootBubbles(p, 1); }, "air_bubble.png", 6, 6},
        {"jetpack", [&] { front->createJetPackBubbles(p, 30, 2, v); }, "air_bubble.png", 2, 2},
        {"jetpack none", [&] { front->createJetPackBubbles(p, 30, 0, v); }, "air_bubble.png", 0, 0},
        {"drops none", [&] { front->addWaterSplashParticles(p, 0); }, "water_drop.png", 0, 0},
        {"drops half", [&] { front->addWaterSplashParticles(p, 0.5f); }, "water_drop.png", 3, 3},
        {"drops full", [&] { front->addWaterSplashParticles(p, 1); }, "water_drop.png", 6, 6},
        {"small spawn splash", [&] { front->addZombieSpawnAreaSplashToPoint(p, 1); }, "swamp_bubble.png", 4, 7},
        {"big spawn splash", [&] { front->addZombieSpawnAreaSplashToPoint(p, 2); }, "swamp_bubble.png", 8, 15},
        {"ring", [&] { front->addRocketRingToPosition(p, 30, v, false); }, "jetpack_ring.png", 1, 1},
        {"spark", [&] { front->addRocketParticlesToPosition(p, 30, v); }, "spark_square_2.png", 0, 1},
        {"glow", [&] { front->createPlutoniumParticle(p, 30, v); }, "plutonium_zombie_particle.png", 1, 1},
        {"snowflake", [&] { EXPECT_TRUE(front->addSnowFlakeToPosition(p)); }, "snowflake_", 1, 1},
    };
    for (const Case& c : cases) {
        const auto range = countRange(c.effect, c.prefix);
        // Both ends must match exactly, so a random effect has to reach its fewest and its most
        // within the 40 calls: the small spawn splash must give 4 at least once and 7 at least
        // once, and the spark must both show and stay away.
        EXPECT_EQ(range.first, c.fewest) << c.name;
        EXPECT_EQ(range.second, c.most) << c.name;
    }
}

TEST_F(WaterAndJets, TheRocketSparkComesOnAboutFourCallsInTen) {
    int sparks = 0;
    for (int i = 0; i < 1000; ++i) {
        clear();
        front->addRocketParticlesToPosition(engine::Vec2(0, 0), 0, engine::Vec2(0, 0));
        sparks += int(made().size());
    }
    // At odds of 0.4, 1000 calls give 400 sparks with a standard deviation of about 15.5, so 60
    // leaves nearly four deviations.
    EXPECT_NEAR(sparks, 400, 60);
}

TEST_F(WaterAndJets, UnderWaterARisingZombieMakesAirBubblesHalfOfTheTime) {
    // Set before the new holder is created: the one from SetUp was made under the earlier level
    // number, and _hasWaterLevel is checked on the new one below.
    GameState::sharedState()->currentLevelNumber = kWaterLevel;
    FrontGraphicsHolder::gameSceneRemoved(front.get());
    front->removeFromParent();
    front = FrontGraphicsHolder::createWithWorld(&world);
    gameLayer->addChild(front, GameLayer::kFrontZ);
    // The replacement holder needs its own front node; the call in SetUp configured the holder
    // that has just been removed.
    front->configureLevelFrontGraphicsBatchNodeWithFileName("front.png");
    ASSERT_TRUE(front->_hasWaterLevel);

    int empty = 0;
    for (int i = 0; i < 200; ++i) {
        clear();
        front->addZombieSpawnAreaSplashToPoint(engine::Vec2(0, kWaterLine - 100), 2);
        const auto names = made();
        EXPECT_LE(names.size(), 3u);
        EXPECT_EQ(countStartingWith(names, "air_bubble.png"), int(names.size()));
        empty += names.empty();
    }
    // With even odds 200 calls give 100 empty ones with a deviation of about 7, so 25 is some
    // three and a half deviations.
    EXPECT_NEAR(empty, 100, 25);
    // Above the water the usual swamp bubbles.
    const auto range = countRange([&] { front->addZombieSpawnAreaSplashToPoint(engine::Vec2(0, kWaterLine + 5), 1); },
                                  "swamp_bubble.png");
    EXPECT_GE(range.first, 4);

    // The small pop: nothing deeper than 20 points below the line.
    clear();
    // With the next call this fixes the limit as inclusive: 21 points down is refused and adds no
    // node, 20 points down still pops.
    EXPECT_FALSE(front->addPoppingBubbleAnimationToPosition(engine::Vec2(0, kWaterLine - 21), 1));
    EXPECT_TRUE(popped().empty());
    EXPECT_TRUE(front->addPoppingBubbleAnimationToPosition(engine::Vec2(0, kWaterLine - 20), 0.5f));
    ASSERT_EQ(popped().size(), 1u);
    frames(2);
    ASSERT_EQ(popped().size(), 1u);
    // rfind from position 0 can match at the start alone, so this is a test for the prefix; the
    // frame number after it is left open.
    EXPECT_EQ(popped()[0].rfind("air_bubble_pop_", 0), 0u) << popped()[0];
    frames(5);
    EXPECT_TRUE(popped().empty());
}

TEST_F(WaterAndJets, ABigBubblePopsInTheLevelsFrontNodeWithItsSpray) {
    front->addPoppingBigBubbleAnimationToPosition(engine::Vec2(50, 50));
    EXPECT_EQ(popped(), (std::vector<std::string>{"air_bubble_big.png", "air_bubble_big_pop.png"}));
    for (engine::Node* pop : front->levelFrontGraphicsBatchNode()->children()) EXPECT_EQ(pop->z(), 1);
    const auto spray = made();
    EXPECT_GE(spray.size(), 10u);
    EXPECT_LE(spray.size(), 14u);
    // The bubble goes first and its pop outlasts it by at most two frames.
    frames(4);
    EXPECT_EQ(popped(), std::vector<std::string>{"air_bubble_big_pop.png"});
    frames(2);
    EXPECT_TRUE(popped().empty());
}

TEST_F(WaterAndJets, AMotorCloudDriftsWaitsAndFadesOutInSeventeenFrames) {
    front->addMotorCloudToPosition(engine::Vec2(100, 100), 0, engine::Vec2(0, 40), false);
    ASSERT_EQ(made("MotorCloud").size(), 1u);
    auto* cloud = static_cast<MotorCloud*>(front->_batchNode->children().back());
    // The 40 passed in comes out as 5, and -40 gives -5 for the second cloud, so the limit holds
    // in both directions.
    EXPECT_EQ(cloud->_velocityY, 5); // limited
    EXPECT_GE(cloud->scale(), 0.5f);

    auto still = MotorCloud::create();
    ASSERT_TRUE(still);
    front->addBatchNodeItem(still, 0);
    // Without a wait the fade starts on the first frame. It takes 15 a frame: 16 frames leave 255
    // - 240 = 15, and the 17th uses that up and removes the cloud.
    still->_fadeDelay = 0;
    still->calculateSpeedFromStartingAngle(90, engine::Vec2(0, -40), true);
    EXPECT_EQ(still->_velocityY, -5);
    harness.stepFrames(16);
    EXPECT_EQ(still->opacity(), 255 - 16 * 15);
    EXPECT_EQ(still->parent(), front->_batchNode.get());
    harness.stepFrames(1);
    EXPECT_EQ(still->parent(), nullptr);
    // The first cloud kept its own delay, so it gets more time to wait and fade.
    harness.stepFrames(40);
    EXPECT_TRUE(made("MotorCloud").empty());
}

// Draws are taken in reading order whatever order the compiler gives a call's arguments.
TEST_F(WaterAndJets, TheFirstBubbleOfABigPopStartsAtItsSidewaysDrawThenItsUpwardOne) {
    const engine::Vec2 p(100, 200);
    const auto draw = drawsFromSeed(5, 3); // the count, then the first bubble's start
    front->addPoppingBigBubbleAnimationToPosition(p);
    const engine::Node* bubble = firstMade("Box2dParticle");
    ASSERT_TRUE(bubble);
    // A draw from 0 to 1 becomes an offset from -40 to 40 points: 0.75 gives +20, 0.25 gives -20.
    // Swapping the two draws would exchange the sideways and upward offsets.
    EXPECT_FLOAT_EQ(bubble->position().x, p.x + (2 * draw[1] - 1) * 40);
    EXPECT_FLOAT_EQ(bubble->position().y, p.y + (2 * draw[2] - 1) * 40);
}

TEST_F(WaterAndJets, AnExhaustParticleTakesItsTurnFromTheDrawAfterItsOwnLook) {
    const struct {
        const char* name;
        std::function<void()> effect;
        int before; // draws of the effect before the particle is made
        ParticleTypes kind;
    } cases[] = {
        {"rocket spark", [&] { front->addRocketParticlesToPosition(engine::Vec2(0, 0), 30, engine::Vec2(0, 0)); }, 4,
         ParticleSparkSquare},
        {"plutonium glow", [&] { front->createPlutoniumParticle(engine::Vec2(0, 0), 30, engine::Vec2(0, 0)); }, 3,
         ParticlePlutoniumZombie},
    };
    for (const auto& c : cases) {
        // The spark depends on a draw below 0.4, so a seed is sought whose first draw is; the glow
        // simply uses the same seed.
        unsigned seed = 1;
        while (drawsFromSeed(seed, 1)[0] >= 0.4f) ++seed; // the spark shows on this seed
        // The same draws through a particle of the kind, then the turn.
        drawsFromSeed(seed, c.before);
        for (int i = 0; i < c.before; ++i) DravikMathUtil::randomFloatFrom(0, 1);
        // Made for the random numbers its creation uses up: after it the generator stands where
        // the effect takes the turn. A change in the draws of the effect or the particle shifts
        // this, and the before counts must follow.
        auto probe = Box2dParticle::createWithWorld(nullptr, c.kind, {}, {}, {}, 1, 1, 0, false, 0);
        ASSERT_TRUE(probe) << c.name;
        const float turn = 360 * DravikMathUtil::randomFloatFrom(0, 1);
        clear();
        // Back to the start of the sequence, so the effect meets the draws just replayed.
        std::srand(seed);
        c.effect();
        const engine::Node* particle = firstMade("Box2dParticle");
        ASSERT_TRUE(particle) << c.name;
        EXPECT_FLOAT_EQ(particle->rotation(), turn) << c.name;
    }
}
