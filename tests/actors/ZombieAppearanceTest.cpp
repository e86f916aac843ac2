/*
 * Puts a zombie into a chosen state, advances it and compares its sprites, health bar, fixtures or
 * mount with what that state calls for. The player is placed far away and the zombie is kept
 * idling, so that changes come from the feature under test and not from a chase. Calling
 * zombieTick directly gives one step of the zombie alone, while frames also lets the physics world
 * move on.
 */
#include "tests/actors/ZombieFixture.h"

#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "hud/HealthBar.h"
#include "levels/LevelHazard.h"

#include <array>
#include <cmath>
#include <cstdlib>

// The zombie's per-frame looks, its ball mode and its seat on a shark.
class ZombieAppearance : public ZombieTest {
protected:
    // The idle countdown and the grace time are far longer than any test here runs, so neither
    // ends midway. Tests that need a special record set the same three fields themselves.
    std::shared_ptr<Zombie> idler(float x) {
        auto z = zombie(x);
        z->_idling = true;
        z->_idleFrames = 100000;
        z->_hideGraceSeconds = 1000;
        return z;
    }
};

TEST_F(ZombieAppearance, TheTailTurnsTheShortWayAcrossTheHalfTurn) {
    player(-3000);
    // The fish-tailed zombie: its tail hangs in three pieces from the first leg toward the first foot.
    auto z = idler(0);
    auto tailed = zombie(200, record(37));
    ASSERT_TRUE(tailed->_chainSegment1 && tailed->_chainSegment2 && tailed->_chainSegment3);
    // middleTurn is foot minus leg, brought into the half turn either way: 170 - (-170) = 340
    // becomes -20, and -340 becomes 20. The third case needs no wrapping.
    struct Case {
        float foot, leg, middleTurn;
    };
    for (const Case& c : {Case{170, -170, -20}, Case{-170, 170, 20}, Case{30, 10, 20}}) {
        SCOPED_TRACE(testing::Message() << c.foot << " over " << c.leg);
        tailed->_footSprite1->setRotation(c.foot);
        tailed->_legSprite1->setRotation(c.leg);
        tailed->zombieTick(1.0f / 60);
        // The second piece turns a third of the way: -20 degrees gives a step of -6.6. Without the
        // wrapping it would be about 112.
        const float step = tailed->_chainSegment2->rotation() - tailed->_chainSegment1->rotation();
        EXPECT_NEAR(step, 0.33f * c.middleTurn, 1e-3f);
        EXPECT_FLOAT_EQ(tailed->_chainSegment3->rotation(), c.foot);
        const engine::Vec2 gap = tailed->_chainSegment1->position() - tailed->_legSprite1->position();
        EXPECT_NEAR(std::hypot(gap.x, gap.y), tailed->_chainSegmentLength1, 1e-3f) << "one length from the leg";
    }
    EXPECT_FALSE(z->_chainSegment1) << "the plain zombie has no tail";
}

TEST_F(ZombieAppearance, AnOpeningUmbrellaGrowsFromTheSizeItIsCarriedAt) {
    player(-3000);
    auto z = zombie(0, record(32));
    z->_idling = true;
    z->_idleFrames = 100000;
    z->_hideGraceSeconds = 1000;
    ASSERT_TRUE(z->_umbrellaSprite);
    // Read before the opening starts, since the first tick already adds 0.05 to it.
    const float carried = z->_umbrellaSprite->scaleX();
    z->flyingOrSwimmingAnimationStarted();
    ASSERT_TRUE(z->_umbrellaOpening);
    z->zombieTick(1.0f / 60);
    EXPECT_FLOAT_EQ(z->_umbrellaSprite->scaleX(), carried + 0.05f) << "no smaller than it was carried";
    // Counting starts at 1 for the tick already made above. The limit of 100 ends the loop if the
    // umbrella never opens.
    int opening = 1;
    for (; !z->_umbrellaOpen && opening < 100; ++opening)
        z->zombieTick(1.0f / 60);
    EXPECT_EQ(opening, 16) << "from 0.2 to 1 at 0.05 a frame";
    EXPECT_FALSE(z->_umbrellaOpening);
}

TEST_F(ZombieAppearance, TheHealthBarFollowsAndGoesWithTheHarpoon) {
    player(-3000);
    auto z = idler(0);
    auto bar = HealthBar::create();
    layer->addChild(bar.get());
    z->linkHealthBar(bar);
    // Set after linking, so the glide starts from a known point: one frame takes x from 300 to
    // about 210 for a zombie at 0.
    z->_healthBarPosition = engine::Vec2(300, 300);
    frames(1);
    EXPECT_NEAR(bar->position().x, 300 + (z->position().x - 300) * 0.3f, 1.0f) << "30 % of the way a frame";
    z->_isHarpooned = true;
    frames(1);
    // The zombie must let go of the bar and the bar must leave the layer. The test's own pointer
    // keeps the bar alive so that its parent can still be asked for.
    EXPECT_FALSE(z->_healthBar);
    EXPECT_FALSE(bar->parent());
}

// A boss's bar does not glide: every frame it stands where the others glide to, its offset over the body.
TEST_F(ZombieAppearance, ABossesBarStandsOverItsMovingBodyEveryFrame) {
    player(-3000);
    auto boss = zombie(0, record(48));
    ASSERT_TRUE(boss->_isBoss && boss->_body);
    boss->_idling = true;
    boss->_idleFrames = 100000;
    boss->_hideGraceSeconds = 1000;
    auto bar = HealthBar::create();
    layer->addChild(bar.get());
    boss->linkHealthBar(bar);
    // The body is measured in metres and the bar in pixels, hence the factor 32.
    const auto over = [&] {
        return engine::Vec2(boss->position().x, boss->_body->GetPosition().y * 32 + boss->_healthBarOffsetY);
    };
    EXPECT_EQ(bar->position(), over()) << "linked";
    for (int frame = 0; frame < 4; ++frame) {
        // Set anew each frame so that the boss keeps moving whatever its own step does to the
        // velocity. At 3 m/s it covers about 1.6 px sideways in a frame.
        boss->_body->SetLinearVelocity(b2Vec2(3, 4));
        // The tick of the frame reads where the last step left the boss.
        const engine::Vec2 expected = over();
        frames(1);
        EXPECT_EQ(bar->position(), expected) << "frame " << frame;
        // Without this check a boss that stood still would pass the test without proving anything.
        EXPECT_NE(over(), expected) << "the boss moved";
    }
}

TEST_F(ZombieAppearance, TheBallZombieRollsUpAfterItsHitFlashAndUnrollsLater) {
    player(-3000);
    auto z = idler(0);
    z->_ballSprite = GNUtils::createSprite("empty.png");
    z->_ballSprite->setVisible(false);
    z->addChild(z->_ballSprite.get());
    // 0.1 s is about six frames, so ten are enough to roll up. The timer then starts at 3 to 5 s
    // and has lost only a few frames, which is why at least 2.5 must be left.
    z->_ballModeCountdown = 0.1f;
    frames(10);
    ASSERT_TRUE(z->_inBallMode);
    EXPECT_TRUE(z->_ballSprite->isVisible());
    EXPECT_FALSE(z->_upperBodyContainer->isVisible());
    EXPECT_GE(z->_ballModeTimer, 2.5f);
    // 330 frames are 5.5 s, longer than the longest roll.
    frames(330);
    EXPECT_FALSE(z->_inBallMode) << "3 to 5 s later";
    EXPECT_FALSE(z->_ballSprite->isVisible());
    EXPECT_TRUE(z->_upperBodyContainer->isVisible());
}

// The rolling boss collides through its ball alone while it rolls, and through its torso again once unrolled,
// whether it was built standing or rose from a hole (which had let every torso fixture collide).
TEST_F(ZombieAppearance, TheRollingBossCollidesThroughItsBallOnlyWhileItRolls) {
    // The masks of the torso box, the extra circle, the head and the ball.
    using Masks = std::array<int, 4>;
    // The torso box and the ball are known by pointer, the extra circle by its radius, and what
    // remains is the head. Entries start at -1, which no 16-bit mask can equal, so an absent
    // fixture shows up.
    const auto masksOf = [](const Zombie& z) {
        Masks m{-1, -1, -1, -1};
        for (const b2Fixture* f = z._torsoBody->GetFixtureList(); f; f = f->GetNext()) {
            const int mask = f->GetFilterData().maskBits;
            if (f == z._torsoFixture) m[0] = mask;
            else if (f == z._bigBossCircleFixture) m[3] = mask;
            else if (f->GetShape()->m_radius == 0.75f) m[1] = mask;
            else m[2] = mask;
        }
        return m;
    };
    // A mask of 0 lets a fixture collide with nothing. Rolling moves the torso box's mask to the
    // ball and clears the other three.
    const Masks standing{0x6E47, 0x2A45, 0x2A45, 0}, rolling{0, 0, 0, 0x6E47}, risen{0x6E47, 0x6E47, 0x6E47, 0x6E47};
    player(-3000);
    for (const bool rose : {false, true}) {
        SCOPED_TRACE(rose ? "risen" : "built standing");
        auto z = zombie(0, record(ActorTemplateBigBoss));
        ASSERT_TRUE(z->_ballSprite && z->_bigBossCircleFixture && z->_torsoFixture);
        EXPECT_EQ(z->_bigBossCircleFixture->GetFilterData().categoryBits, 0x0004) << "the torso box's category";
        z->_idling = true;
        z->_idleFrames = 100000;
        z->_hideGraceSeconds = 1000;
        if (rose) z->actorRisenFromTheGround();
        EXPECT_EQ(masksOf(*z), rose ? risen : standing);
        z->_armorHitPoints = 3;
        z->weaponHitAtPosition(engine::Vec2(0, 20), nullptr, 1);
        frames(60);
        ASSERT_TRUE(z->_inBallMode);
        EXPECT_EQ(masksOf(*z), rolling);
        // The roll is ended in two ways, by another hit or by its timer running out. Both must
        // lead to the standing masks, even for the risen boss, whose four fixtures all had the
        // full mask before.
        if (rose) {
            z->weaponHitAtPosition(engine::Vec2(0, 20), nullptr, 1);
        } else {
            z->_ballModeTimer = 0.01f;
            frames(2);
        }
        ASSERT_FALSE(z->_inBallMode);
        EXPECT_EQ(masksOf(*z), standing);
    }
}

// The rider drives its shark: the shark is moved under it each frame, whatever the shark was doing.
TEST_F(ZombieAppearance, ASharkRiderCarriesItsSharkUnderIt) {
    player(-3000);
    auto z = idler(0);
    // The shark starts well away from the rider, so finding it underneath shows that it was moved
    // there.
    auto shark = LevelHazard::createSharkHazardWithWorld(&world, engine::Vec2(300, 200), WorldThemeLagoon, 560);
    ASSERT_TRUE(shark);
    layer->addChild(shark.get());
    z->addAnimalMount(shark);
    frames(3);
    EXPECT_LT(shark->position().distance(z->position() - engine::Vec2(0, shark->_riderOffsetY)), 1.0f);
    EXPECT_FALSE(z->_isMoving) << "the step ends with the shark";
}

TEST_F(ZombieAppearance, APlutoniumSparkleDrawsItsCountdownThenItsXThenItsHeight) {
    player(-3000);
    auto z = idler(0);
    z->_isPlutoniumZombie = true;
    z->_isSpawning = false;
    // One frame is left, so the next tick must make a sparkle and draw a new countdown.
    z->_sparkleFrames = 1;
    z->_headHeight = 50;
    // The expected values are drawn first and the seed is then set again for the tick. Each draw
    // is a statement of its own, because their order is what the test checks.
    std::srand(11);
    const int countdown = static_cast<int>(DravikMathUtil::randomNumberFrom(4, 8));
    const float x = DravikMathUtil::randomFloatFrom(-15, 15);
    const float y = DravikMathUtil::randomFloatFrom(0, 40);
    std::srand(11);
    // The count before the tick is also the index of the first child added by it.
    const std::size_t before = front->_batchNode->children().size();
    z->zombieTick(1.0f / 60); // the sparkle makes the step's first draws
    ASSERT_GT(front->_batchNode->children().size(), before);
    EXPECT_EQ(z->_sparkleFrames, countdown);
    const engine::Vec2 at = front->_batchNode->children()[before]->position();
    EXPECT_NEAR(at.x, z->position().x + x, 1e-3f);
    EXPECT_NEAR(at.y, z->position().y + y, 1e-3f);
}
