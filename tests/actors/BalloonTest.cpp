// A free balloon: it grows in, rises below its top speed and rights itself.

#include "ActorFixture.h"

#include "actors/Balloon.h"

namespace {

using engine::Vec2;
using BalloonTest = ActorTest;

TEST_F(BalloonTest, ALightBodyThatGrowsInAndFollowsItsBody) {
    auto balloon = Balloon::createWithWorld(&world, Vec2(300, 400));
    ASSERT_TRUE(balloon && balloon->_body);
    layer->addChild(balloon.get());
    EXPECT_EQ(bodies.find<Balloon>(balloon->_body), balloon.get());
    EXPECT_NEAR(balloon->_body->GetMass(), 0.3f, 1e-5f);
    const b2Filter filter = balloon->_body->GetFixtureList()->GetFilterData();
    // The mask 0x2600 is 0x2000, 0x0400 and 0x0200 together; the balloon's own bit 0x0080 is not
    // in it, so balloons do not collide with each other.
    EXPECT_EQ(filter.categoryBits, 0x0080);
    EXPECT_EQ(filter.maskBits, 0x2600);
    EXPECT_FLOAT_EQ(balloon->scaleX(), 0.3f);

    std::vector<float> scales;
    // Growth takes twenty frames: the first still shows 0.3, the twentieth is short of full size,
    // and from the twenty-first the scale stays at exactly 1.
    for (int i = 0; i < 25; ++i) {
        frames(1);
        scales.push_back(balloon->scaleX());
    }
    EXPECT_FLOAT_EQ(scales[0], 0.3f);
    EXPECT_LT(scales[19], 1.0f);
    for (int i = 20; i < 25; ++i)
        EXPECT_FLOAT_EQ(scales[i], 1.0f) << i;
    harness.step(); // placed from the body after the last physics step
    EXPECT_EQ(balloon->position(), Box2dHelper::toPixels(balloon->_body->GetPosition()));
    EXPECT_GT(balloon->position().y, 400); // it rises

    // Removal stops the node from following but leaves the body in the world, where it drifts on;
    // the last check needs that body alive.
    balloon->removedFromGame();
    const Vec2 left = balloon->position();
    frames(10);
    EXPECT_EQ(balloon->position(), left);
    EXPECT_NE(Box2dHelper::toPixels(balloon->_body->GetPosition()), left);
}

TEST_F(BalloonTest, NoLiftAtTopSpeedAndATiltSwingsBack) {
    auto fast = Balloon::createWithWorld(&world, Vec2(0, 400));
    fast->_body->SetLinearVelocity(b2Vec2(0, 12));
    // This balloon is not in the layer, so update is called by hand before the single step. With
    // no lift, 12 m/s drops to about 11.58.
    fast->update(1.0f / 60);
    world.Step(1.0f / 60, 12, 6);
    // Gravity alone: 25 m/s² for a frame.
    EXPECT_NEAR(fast->_body->GetLinearVelocity().y, 12 - 25.0f / 60, 1e-3f);

    auto tilted = Balloon::createWithWorld(&world, Vec2(600, 400));
    tilted->_body->SetTransform(tilted->_body->GetPosition(), 0.8f);
    layer->addChild(tilted.get());
    frames(30);
    EXPECT_LT(tilted->_body->GetAngle(), 0.8f);
    // Still turning back after half a second, not merely stopped at a smaller angle.
    EXPECT_LT(tilted->_body->GetAngularVelocity(), 0);
}

} // namespace
