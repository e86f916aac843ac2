/*
 * Solves a two-limb chain and judges it by results: where the tip lands, how both sprites are
 * turned and where the elbow sits. The fixture puts two sprites and the solver into a running
 * scene; a test adds the sprites as joints, gives a target and either solves at once or lets a
 * stepped frame do it. The upper sprite's position is the root that reach is measured from, so
 * joints and root must be in place before a solve. The last test needs no chain and looks at a
 * single joint.
 */
#include "gameplay/IKSystem.h"

#include "app/Allocators.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class Limb : public testing_support::FreshTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
        upper = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
        lower = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
        scene->addChild(upper.get());
        // Both limbs are children of the scene, not of each other, so the lower one does not
        // follow the upper: the solver itself must move it to the elbow.
        scene->addChild(lower.get());
        system = IKSystem::create();
        scene->addChild(system.get());
    }

    // The order of adding matters: the first joint is the limb at the root, the second starts
    // where the first ends.
    void build(float a, float b, bool inverted = false) {
        system->addJoint(upper, a, inverted, 0, 0);
        system->addJoint(lower, b, inverted, 0, 0);
    }

    // Solves without waiting for a frame and returns the tip reached, which differs from the
    // target when that is out of range or smoothing is on.
    engine::Vec2 solve(const engine::Vec2& target) {
        system->setTargetPoint(target);
        system->calculateJointRotations();
        return system->getCurrentPoint();
    }

    // Declared first, so it is destroyed after the shared pointers below have let go of their
    // nodes.
    engine::Harness harness;
    engine::Scene* scene = nullptr;
    std::shared_ptr<engine::Sprite> upper, lower;
    std::shared_ptr<IKSystem> system;
};

void expectNear(const engine::Vec2& a, const engine::Vec2& b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}
} // namespace

TEST_F(Limb, TipReachesReachableTargetsBendingEitherWay) {
    upper->setPosition(5, 5);
    build(10, 10);
    EXPECT_TRUE(system->isCalculating());
    EXPECT_FALSE(system->isVisible());
    // The target is 14.14 from the root at (5, 5), inside the reach of 10 + 10.
    expectNear(solve(engine::Vec2(15, 15)), engine::Vec2(15, 15));
    // The elbow sits at the end of the upper limb.
    const float rho = upper->rotation() / 57.29578f;
    expectNear(lower->position(), engine::Vec2(5 + 10 * std::cos(rho), 5 - 10 * std::sin(rho)));
    const engine::Vec2 elbow = lower->position();
    expectNear(solve(engine::Vec2(0, 12)), engine::Vec2(0, 12));

    system->updateInvertedAngles(true);
    expectNear(solve(engine::Vec2(15, 15)), engine::Vec2(15, 15));
    // Mirrored about the line to the target: the elbow moves to the other side.
    const engine::Vec2 mirrored = lower->position();
    // Root and target both lie on the line y = x, so mirroring about it swaps the elbow's
    // coordinates.
    EXPECT_NEAR(mirrored.x, elbow.y, 0.01f);
    EXPECT_NEAR(mirrored.y, elbow.x, 0.01f);
}

TEST_F(Limb, OutOfReachStretchesTooCloseKeepsTheMinimum) {
    build(10, 4);
    expectNear(solve(engine::Vec2(100, 0)), engine::Vec2(14, 0));
    expectNear(solve(engine::Vec2(0, -50)), engine::Vec2(0, -14));
    // Closer than 10 - 4: treated as 7 away in the target's direction.
    const engine::Vec2 tip = solve(engine::Vec2(2, 0));
    EXPECT_NEAR(tip.length(), 7, 0.01f);
    EXPECT_NEAR(tip.y, 0, 0.01f);
    EXPECT_GT(tip.x, 0);
}

TEST_F(Limb, TheSameTargetAgainRestoresAMovedPoseAndAMovedRootIsSolvedAnew) {
    build(10, 10);
    const engine::Vec2 target(12, 5);
    solve(target);
    const float upperRotation = upper->rotation(), lowerRotation = lower->rotation();
    const engine::Vec2 elbow = lower->position();
    // Spoils all that a solve writes, so a solve that skipped its work because the target is
    // unchanged would be caught.
    upper->setRotation(40);
    lower->setRotation(-70);
    lower->setPosition(3, 3);
    solve(target);
    EXPECT_FLOAT_EQ(upper->rotation(), upperRotation);
    EXPECT_FLOAT_EQ(lower->rotation(), lowerRotation);
    EXPECT_EQ(lower->position(), elbow);

    // Same target, new root: a pose remembered by target alone would leave the tip off by the
    // root's move.
    upper->setPosition(4, -2);
    expectNear(solve(target), target);
}

TEST_F(Limb, SmoothingCoversTheGivenShareEachFrame) {
    build(10, 10);
    const engine::Vec2 start = solve(engine::Vec2(12, 5));
    system->updateTweenAction(0.25f, "smoothingRatio");
    // A key other than the ratio's must leave the ratio alone.
    system->updateTweenAction(0.9f, "scale");
    EXPECT_FLOAT_EQ(system->smoothingRatio(), 0.25f);
    const engine::Vec2 target(4, -12);
    const engine::Vec2 once = solve(target);
    // From about (12, 5) a quarter of the way to (4, -12) is (10, 0.75); the next quarter is taken
    // of what remains, giving about (8.5, -2.44).
    expectNear(once, start + (target - start) * 0.25f, 0.02f);
    const engine::Vec2 twice = solve(target);
    expectNear(twice, once + (target - once) * 0.25f, 0.02f);
}

TEST_F(Limb, ThirdJointOffScreenAndStoppedChangeNothing) {
    build(10, 10);
    auto third = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
    system->addJoint(third, 50, false, 0, 0);
    // With the third joint counted the reach would be 70; it stays 20.
    expectNear(solve(engine::Vec2(200, 0)), engine::Vec2(20, 0));

    const float rotation = upper->rotation();
    system->setOffScreen(true);
    expectNear(solve(engine::Vec2(0, 15)), engine::Vec2(20, 0));
    EXPECT_FLOAT_EQ(upper->rotation(), rotation);
    system->setOffScreen(false);

    // The frame update does the work until the calculation is stopped.
    system->setTargetPoint(engine::Vec2(0, 15));
    harness.step();
    expectNear(system->getCurrentPoint(), engine::Vec2(0, 15));
    system->stopCalculation();
    system->setTargetPoint(engine::Vec2(15, 0));
    harness.step();
    // The new target was accepted but no frame acted on it, so the tip stays at the old one.
    expectNear(system->getCurrentPoint(), engine::Vec2(0, 15));
    EXPECT_EQ(IKSystem::priority(), 1);
}

TEST_F(Limb, SmoothingRatioTweensOverTime) {
    build(10, 10);
    system->tweenSmoothingRatio(0.2f, 0.5f);
    harness.stepSeconds(0.25f);
    EXPECT_GT(system->smoothingRatio(), 0.2f);
    EXPECT_LT(system->smoothingRatio(), 1);
    harness.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(system->smoothingRatio(), 0.2f);

    system->tweenSmoothingRatio(1, 1);
    harness.stepSeconds(0.2f);
    // Stopped a fifth of the way through, the ratio must keep its value instead of jumping to the
    // end.
    system->killSmoothingRatioTween();
    const float held = system->smoothingRatio();
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(system->smoothingRatio(), held);
    EXPECT_LT(held, 1);
}

TEST_F(Limb, JointsHoldTheirSpritesWeakly) {
    auto sprite = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
    auto joint = IKJoint::createWithSprite(sprite, 12, true, 30, 60);
    ASSERT_TRUE(joint);
    EXPECT_EQ(joint->getSprite().get(), sprite.get());
    EXPECT_FLOAT_EQ(joint->length(), 12);
    EXPECT_TRUE(joint->isInverted());
    sprite.reset();
    harness.step();
    // A joint can outlive its sprite, so users of getSprite must expect null.
    EXPECT_FALSE(joint->getSprite());
}
