// The brain bait: thrown, pulsing, decaying and turning green, eaten in stages, carried and landing.
#include "actors/Bait.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "tests/actors/ActorFixture.h"

#include <cmath>

// Follows one thrown bait at a time through decay, bites, being carried and landing, reading its
// fields directly. Each test makes its bait through the helper, which hangs it in the layer so
// that harness steps reach it; the water test builds its own. Time passes in harness frames, while
// bites and bounces are direct calls, so a test can bite a hundred times without a frame going by.
// Expected frame counts assume 60 frames a second.
class BaitTest : public ActorTest {
protected:
    std::shared_ptr<Bait> bait(bool right = true) {
        auto made = Bait::createWithWorld(&world, engine::Vec2(100, 200), right, EquipmentIdBait, 7, false, 0);
        EXPECT_TRUE(made);
        if (made) layer->addChild(made.get());
        return made;
    }
    // Red starts at 255 and ends at 195 while green stays at 255, so a drop in red is the first
    // sign of the change.
    static bool green(const Bait& b) { return b._currentSprite->colour().r < 255; }
};

TEST_F(BaitTest, IsThrownAsABrainInPlay) {
    for (bool right : {true, false}) {
        auto b = bait(right);
        EXPECT_TRUE(b->_placed);
        EXPECT_EQ(b->_baitValue, 7);
        EXPECT_EQ(b->_baitEquipmentId, EquipmentIdBait);
        // The exact comparison holds because no physics step has run since the throw; a single
        // step would already add gravity.
        EXPECT_EQ(b->_body->GetLinearVelocity(), b2Vec2(right ? 3.0f : -3.0f, 7));
        EXPECT_LE(std::fabs(b->_body->GetAngularVelocity()), 5);
        EXPECT_TRUE(b->_wholeSprite->isVisible());
        EXPECT_FALSE(b->_bitten1Sprite->isVisible());
        EXPECT_EQ(b->_wholeSprite->parent(), b->_graphic.get());
        EXPECT_TRUE(b->canZombieTakeBait());
    }
}

TEST_F(BaitTest, DecaysGreenAndIsUsedUpAfterItsLimit) {
    auto b = bait();
    // The counts add up: 899 frames without a tint, 1099 with one, 1200 still usable, and the
    // 1201st uses the bait up.
    harness.stepFrames(899);
    EXPECT_FALSE(green(*b));
    harness.stepFrames(200);
    EXPECT_TRUE(green(*b));
    EXPECT_FALSE(b->_usedUp);
    // At 60 fps the frame ratio is a hair above 1: still not before the 1201st frame.
    ASSERT_GT(FPSManager::sharedManager()->FPSRatio(), 1.0f);
    harness.stepFrames(101);
    EXPECT_FALSE(b->_usedUp);
    harness.step();
    EXPECT_TRUE(b->_usedUp);
    EXPECT_FALSE(b->canZombieTakeBait());
    EXPECT_EQ(b->_currentSprite->colour(), engine::Color3B(195, 255, 195));
    EXPECT_EQ(soundsPlayed("brain_decay_01.aifc"), 1);
    // The bait stays in the layer and goes on being stepped after it is used up, so the sound must
    // be tied to the change and not to the state.
    harness.stepFrames(10);
    EXPECT_EQ(soundsPlayed("brain_decay_01.aifc"), 1) << "once";
}

TEST_F(BaitTest, FallingOutOfTheLevelOrMadeToDecayUsesItUpAtOnce) {
    auto fallen = bait();
    fallen->_fellBelowLevel = true;
    // The fall gets up to twelve frames to be noticed, whereas makeBaitDecay below must work
    // within one.
    harness.stepFrames(12);
    EXPECT_TRUE(fallen->_usedUp);

    auto told = bait();
    told->makeBaitDecay();
    harness.step();
    EXPECT_TRUE(told->_usedUp);
}

TEST_F(BaitTest, IsEatenInFourStagesHoppingFromTheSecond) {
    auto b = bait();
    std::vector<int> hops;
    std::vector<int> stages;
    int frames = 0;
    // The cap of 400 ends the loop should the bait never be used up; the frame count below then
    // fails instead of the test hanging.
    while (!b->_usedUp && frames < 400) {
        // The world is not stepped in this loop, so any change of velocity comes from the bite
        // itself and not from gravity.
        const b2Vec2 before = b->_body->GetLinearVelocity();
        const int stage = b->_biteStage;
        b->takeABite(ZombieDifficultyNotSet, 1);
        ++frames;
        if (b->_biteStage != stage) stages.push_back(frames);
        const float hop = (b->_body->GetLinearVelocity() - before).Length();
        if (hop > 0) {
            hops.push_back(frames);
            EXPECT_GE(hop, 2 - 1e-4f);
            EXPECT_LE(hop, 4 + 1e-4f) << "an easy zombie's bait hops 2 to 4 m/s";
        }
    }
    // A bite adds 2, so 150 bites reach the full 300. One bite before the later stages the
    // progress is 74, 148 and 224, still short of the next one.
    EXPECT_EQ(frames, 150);
    // Progress 2, 76, 150 and 226: stages 1 to 4.
    EXPECT_EQ(stages, (std::vector<int>{1, 38, 75, 113}));
    // One entry fewer than the stages: the first bite changes the picture without moving the body.
    EXPECT_EQ(hops, (std::vector<int>{38, 75, 113}));
    EXPECT_TRUE(b->_bitten4Sprite->isVisible());
    EXPECT_FALSE(b->_wholeSprite->isVisible());
    EXPECT_TRUE(b->_beingEaten);
    // Used up, it takes no more bites.
    b->takeABite(ZombieDifficultyNotSet, 1);
    EXPECT_FLOAT_EQ(b->_biteProgress, 300);
}

// A new stage's hop: two draws first; an easy zombie or template 4 draws its speed third; the angle comes last.
TEST_F(BaitTest, AHopDrawsItsSpeedOnlyForAnEasyEaterThenItsAngle) {
    // Level 2 is easy with template 1, and template 4 is easy even at level 4. Level 3 with
    // template 1 and level 4 with template 12 are not, so either condition alone decides.
    const struct {
        ZombieDifficyltyLevel level;
        int actorTemplate;
        bool easy;
    } cases[] = {{ZombieDifficyltyLevel(2), 1, true}, {ZombieDifficyltyLevel(4), 4, true},
                 {ZombieDifficyltyLevel(3), 1, false}, {ZombieDifficyltyLevel(4), 12, false}};
    for (const auto& c : cases) {
        auto b = bait();
        // One bite short of stage 2: 74 + 2 = 76, so the single call below makes the hop.
        b->_biteStage = 1;
        b->_biteProgress = 74;
        const b2Vec2 before = b->_body->GetLinearVelocity();
        // The same seed is set twice: first to read the four numbers to come, then to let
        // takeABite draw them again. The bait is made beforehand, so nothing it draws at creation
        // shifts the sequence.
        std::srand(11);
        float r[4];
        for (float& v : r) v = static_cast<float>(std::rand() / 2147483648.0);
        std::srand(11);
        b->takeABite(c.level, c.actorTemplate);
        ASSERT_EQ(b->_biteStage, 2);
        // An easy eater gives 2 to 4 m/s from the third draw. Otherwise the first draw picks the
        // range and the second the place in it: with r[1] = 0.5, r[0] = 0.1 gives 13.5 and r[0] =
        // 0.6 gives 10.5.
        const float speed = c.easy ? 2 + 2 * r[2] : (r[0] < 0.25f ? 12 + 3 * r[1] : 8 + 5 * r[1]);
        // The angle is the draw after the speed, so it moves from the third to the fourth number
        // for an easy eater.
        const float angle = 2 * 3.14159265f * r[c.easy ? 3 : 2];
        const b2Vec2 hop = b->_body->GetLinearVelocity() - before;
        EXPECT_NEAR(hop.x, speed * std::cos(angle), 1e-3f) << c.level << " " << c.actorTemplate;
        EXPECT_NEAR(hop.y, speed * std::sin(angle), 1e-3f) << c.level << " " << c.actorTemplate;
    }
}

TEST_F(BaitTest, EatingDecaysItThreeTimesFaster) {
    auto b = bait();
    b->takeABite(ZombieDifficultyNotSet, 1);
    harness.stepFrames(10);
    // Ten frames at three per frame make 30; the tolerance takes up the frame ratio, which is
    // slightly above 1.
    EXPECT_NEAR(b->_decayFrames, 30, 0.1f);
}

TEST_F(BaitTest, WithoutBiteStagesThePictureStaysWhole) {
    DebugVariables::sharedVariables()->baitBiteStages = false;
    auto b = bait();
    // With stages on, 100 bites would be past the third stage, which comes at the 75th.
    for (int i = 0; i < 100; ++i) b->takeABite(ZombieDifficultyNotSet, 1);
    EXPECT_EQ(b->_biteStage, 0);
    EXPECT_TRUE(b->_wholeSprite->isVisible());
}

TEST_F(BaitTest, WhenBaitCannotBeEatenABiteLeavesItAsItIs) {
    DebugVariables::sharedVariables()->baitCanBeEaten = false;
    auto b = bait();
    // More than the 150 bites that use up a bait when eating is allowed.
    for (int i = 0; i < 200; ++i) b->takeABite(ZombieDifficultyNotSet, 1);
    EXPECT_FLOAT_EQ(b->_biteProgress, 0);
    EXPECT_FALSE(b->_beingEaten);
    EXPECT_FALSE(b->_usedUp);
    EXPECT_TRUE(b->_wholeSprite->isVisible());
}

TEST_F(BaitTest, CarriedItMeetsNothingUntilDropped) {
    auto b = bait();
    const uint16_t mask = b->_body->GetFixtureList()->GetFilterData().maskBits;
    // A mask that was zero from the start would make the check after the pick-up pass without
    // proving anything.
    ASSERT_NE(mask, 0);
    b->zombieRunningAwayWithBait();
    for (b2Fixture* f = b->_body->GetFixtureList(); f; f = f->GetNext()) EXPECT_EQ(f->GetFilterData().maskBits, 0);
    EXPECT_FALSE(b->canZombieTakeBait());
    // Longer than the 1201 frames that use up a bait left lying.
    harness.stepFrames(1300);
    EXPECT_FALSE(b->_usedUp) << "a carried bait does not decay";
    b->zombieDroppedBaitWhileRunningAway();
    for (b2Fixture* f = b->_body->GetFixtureList(); f; f = f->GetNext()) EXPECT_EQ(f->GetFilterData().maskBits, mask);
    EXPECT_TRUE(b->canZombieTakeBait());
    b->zombieRanAwayWithBait();
    EXPECT_TRUE(b->_usedUp);
}

TEST_F(BaitTest, OnlyTheFirstLandingSquashesAndOnlyAFastOneSounds) {
    // Adds up the three bounce sounds, so it does not matter which one plays. The count runs on
    // through the test: the slow landing leaves it at 0, the fast one brings it to 1.
    auto sounds = [] {
        return soundsPlayed("brain_bounce_01.aifc") + soundsPlayed("brain_bounce_02.aifc") +
               soundsPlayed("brain_bounce_03.aifc");
    };
    auto slow = bait();
    // The landing speed is set by hand and bounce called directly, so no ground is needed. 3 m/s
    // is silent and 4 m/s is heard, which puts the limit between them.
    slow->_body->SetLinearVelocity(b2Vec2(0, -3));
    slow->bounce(1);
    EXPECT_EQ(sounds(), 0);
    // The squash is near its deepest, 5 percent, after 0.13 s and is over by 0.33 s.
    harness.stepSeconds(0.13f);
    EXPECT_NEAR(slow->scaleFromBounce, -0.05f, 0.01f);
    harness.stepSeconds(0.2f);
    EXPECT_NEAR(slow->scaleFromBounce, 0, 1e-4f);
    EXPECT_FALSE(slow->_isBouncing);

    auto fast = bait();
    fast->_body->SetLinearVelocity(b2Vec2(0, -4));
    fast->bounce(1);
    EXPECT_EQ(sounds(), 1);
    harness.stepSeconds(0.4f);
    // After 0.4 s the first squash has ended, so a scale change seen 0.1 s later could only come
    // from this second landing.
    fast->bounce(2);
    EXPECT_EQ(sounds(), 1);
    harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(fast->scaleFromBounce, 0) << "no second squash";
}

TEST_F(BaitTest, PulsesThenRests) {
    auto b = bait();
    // Both start outside the possible scales, so the first frame replaces them.
    float largest = 0, smallest = 10;
    for (int frame = 0; frame < 54; ++frame) {
        harness.step();
        const float s = b->_graphic->scaleX();
        largest = std::max(largest, s);
        smallest = std::min(smallest, s);
        // Resting from phase 2 (frame 27) to 4.
        if (frame > 28 && frame < 52) {
            EXPECT_NEAR(s, 0.82f, 1e-4f) << frame;
        }
    }
    // The swell adds 0.1 to the resting scale of 0.82, and the pulse does not dip below that
    // scale.
    EXPECT_NEAR(largest, 0.92f, 1e-3f);
    EXPECT_NEAR(smallest, 0.82f, 1e-3f);
}

TEST_F(BaitTest, LeavingTheWaterGivesTheBrainItsOwnDampingBack) {
    // The last two arguments put the bait in water with its surface at 300 pixels; at a height of
    // 200 it starts submerged.
    auto b = Bait::createWithWorld(&world, engine::Vec2(100, 200), true, EquipmentIdBait, 7, true, 300);
    ASSERT_TRUE(b && b->_body);
    layer->addChild(b.get());
    harness.step();
    EXPECT_FLOAT_EQ(b->_body->GetLinearDamping(), 4);
    // 400 pixels is 12.5 m at 32 pixels to the metre, 100 pixels above the surface.
    b->_body->SetTransform(b2Vec2(100.0f / 32, 400.0f / 32), 0);
    b->runPhysicsStep(nullptr);
    harness.step();
    EXPECT_FALSE(b->_isUnderWater);
    EXPECT_FLOAT_EQ(b->_body->GetLinearDamping(), 1.0f);
    EXPECT_FLOAT_EQ(b->_body->GetAngularDamping(), 2.0f);
}
