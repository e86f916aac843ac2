/*
 * Checks which paths a zombie's feet follow and where its arms reach when it walks, swims, flies,
 * eats or stands. The tests set the state fields by hand, call one animation method and read what
 * it left in the foot points, the arm IK objects and the retarget timer. For the arms, the zombie
 * id and the moving, swimming and flying flags decide which pose is taken. Many poses are random,
 * so a test either looks up the pose that was picked or seeds the generator again and replays the
 * draws. That makes the number and order of draws part of the tested behaviour.
 */
#include "tests/actors/ZombieFixture.h"

#include "actors/AnimationPoint.h"
#include "app/DravikMathUtil.h"
#include "gameplay/IKSystem.h"

#include <functional>
#include <set>

class ZombieAnimation : public ZombieTest {
protected:
    // The arm tests read targets and smoothing from these two objects, so they must be in place
    // before setArmsAnimationTargetForType is called.
    static void giveArms(Zombie& z) {
        z._armIK1 = IKSystem::create();
        z._armIK2 = IKSystem::create();
    }
    // Adds up the plays of all seven eating sounds, so a test can count bites without knowing
    // which sound was picked.
    static int eatingSounds() {
        int n = soundsPlayed("vo_zombie_eat_burb.aifc");
        for (int i = 1; i <= 6; ++i) n += soundsPlayed("vo_zombie_eat_0" + std::to_string(i) + ".aifc");
        return n;
    }
};

TEST_F(ZombieAnimation, WalkingPathIsPutBackWhenDirtyOrForced) {
    auto z = zombie(0);
    ASSERT_TRUE(z->_frontFootPoint);
    EXPECT_EQ(z->_frontFootPoint->_waypoints.size(), 7u) << "the body builder forces the walking path";
    // Emptying the path makes a rewrite visible: an unforced call on a clean zombie must leave it
    // empty, whereas a refill would bring back seven points.
    z->_frontFootPoint->updateWaypointsArray({});
    z->updateWalkAnimationForWalking(false);
    EXPECT_TRUE(z->_frontFootPoint->_waypoints.empty()) << "clean and unforced: nothing";
    // The scale stretches the path sideways and flattens it: a step point at (-18, 8) becomes
    // (-36, 4).
    z->_walkAnimationScale = engine::Vec2(2, 0.5f);
    z->updateWalkAnimationForWalking(true);
    ASSERT_EQ(z->_backFootPoint->_waypoints.size(), 7u);
    EXPECT_EQ(z->_backFootPoint->_waypoints[1], engine::Vec2(-36, 4));
    EXPECT_EQ(z->_backFootPoint->_bezierFlags, std::vector<bool>(7, false));
}

TEST_F(ZombieAnimation, SwimmingFeetByTemplate) {
    struct Case {
        int actorTemplate;
        std::size_t points;
        std::size_t flags; // all false
        bool dirty;
    };
    // 37 keeps its (short) walking steps, 40 walks under water, the others paddle (one flag more than points).
    const Case cases[] = {{37, 5, 5, false}, {40, 7, 7, true}, {11, 3, 4, true}};
    for (const Case& c : cases) {
        auto z = zombie(0, record(c.actorTemplate));
        z->updateWalkAnimationForSwimming(false);
        EXPECT_EQ(z->_frontFootPoint->_waypoints.size(), c.points) << c.actorTemplate;
        // Comparing with a whole vector checks the number of flags as well as their values.
        EXPECT_EQ(z->_frontFootPoint->_bezierFlags, std::vector<bool>(c.flags, false)) << c.actorTemplate;
        EXPECT_EQ(z->_walkAnimationDirty, c.dirty) << c.actorTemplate;
        // The call is not forced, so it is the dirty flag that lets the walking path return, and
        // the call must clear it again.
        z->updateWalkAnimationForWalking(false);
        EXPECT_FALSE(z->_walkAnimationDirty);
    }
}

TEST_F(ZombieAnimation, EatingSwapsTheArmsAndChewsEveryOtherStep) {
    auto z = zombie(0);
    giveArms(*z);
    z->setArmsAnimationTargetForType(2);
    // The target is copied before the next step overwrites it. After that step the second arm must
    // hold this very point.
    const engine::Vec2 first = z->_armIK1->targetPoint();
    EXPECT_EQ(eatingSounds(), 1);
    EXPECT_FLOAT_EQ(z->_armIK1->smoothingRatio(), 0.1f);
    z->setArmsAnimationTargetForType(2);
    EXPECT_EQ(eatingSounds(), 1);
    EXPECT_EQ(z->_armIK2->targetPoint(), first) << "the arms swapped";
    // The third step is a bite again: the sounds go 1, 1, 2 over three calls.
    z->setArmsAnimationTargetForType(2);
    EXPECT_EQ(eatingSounds(), 2);
    // The timer is a random draw from 60 up to 80, so only its range can be checked.
    EXPECT_GE(z->_armRetargetTimer, 60);
    EXPECT_LT(z->_armRetargetTimer, 80);
    // The lean builds up over time, so some frames must pass before it can be read.
    frames(15);
    EXPECT_GT(z->upperBodyRotationFromEating, 10) << "the bite leans the body forward";
}

TEST_F(ZombieAnimation, FlyerNeverRepeatsItsAirPose) {
    auto info = record();
    info->setZombieId(ZombieIds(129));
    auto z = zombie(0, info);
    giveArms(*z);
    // Both flags are needed for the air poses. With _isMoving alone the same zombie id takes the
    // ground pose tested further down.
    z->_isMoving = true;
    z->_flyingOrSwimmingAnimationActive = true;
    std::set<int> seen;
    // Starting from the zombie's initial value holds the very first pick to the rule too.
    int previous = z->_lastArmPose;
    for (int i = 0; i < 30; ++i) {
        z->setArmsAnimationTargetForType(1);
        EXPECT_NE(z->_lastArmPose, previous);
        EXPECT_FLOAT_EQ(z->_armRetargetTimer, 200);
        previous = z->_lastArmPose;
        seen.insert(previous);
    }
    // There are three air poses, and each pick excludes the last one. A picker that only swapped
    // between two of them would pass the check in the loop but fail here.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ZombieAnimation, SwimmingArmsFollowTheirSwingPoints) {
    auto z = zombie(0);
    giveArms(*z);
    z->_armSwingPoint1 = AnimationPoint::createWithDefaultPosition(engine::Vec2(4, 5), false, 0);
    z->_armSwingPoint2 = AnimationPoint::createWithDefaultPosition(engine::Vec2(-4, 6), false, 0);
    // The positions are set outright, so the points stand at known places without a tick having
    // moved them.
    z->_armSwingPoint1->setPosition(4, 5);
    z->_armSwingPoint2->setPosition(-4, 6);
    // Swimming overrides the random poses: type 1 now copies the swing points exactly. The timer
    // stays 0, so the arms need not wait before they take up the points' next positions.
    z->_isSwimming = true;
    z->setArmsAnimationTargetForType(1);
    EXPECT_EQ(z->_armIK1->targetPoint(), engine::Vec2(4, 5));
    EXPECT_EQ(z->_armIK2->targetPoint(), engine::Vec2(-4, 6));
    EXPECT_FLOAT_EQ(z->_armIK1->smoothingRatio(), 0.5f);
    EXPECT_FLOAT_EQ(z->_armRetargetTimer, 0);
}

TEST_F(ZombieAnimation, TweenKeysReachTheirMembers) {
    auto z = zombie(0);
    // Each key gets a different number, so a value sent to the wrong member shows. The unknown key
    // comes last: had it fallen through to one of the three members, its 6 would have replaced the
    // expected value.
    z->updateTweenAction(3, "_noticeMarkOffset");
    z->updateTweenAction(4, "_arm2AttackTargetY");
    z->updateTweenAction(5, "upperBodyRotationFromHit");
    z->updateTweenAction(6, "someOtherKey");
    EXPECT_FLOAT_EQ(z->_noticeMarkOffset, 3);
    EXPECT_FLOAT_EQ(z->_arm2AttackTargetY, 4);
    EXPECT_FLOAT_EQ(z->upperBodyRotationFromHit, 5);
}

TEST_F(ZombieAnimation, LandingEndsTheFlight) {
    auto z = zombie(0);
    z->_isAirborne = true;
    z->_flyingOrSwimmingAnimationActive = true;
    z->showLandingAnimation(0.5f);
    EXPECT_FALSE(z->_isAirborne || z->_flyingOrSwimmingAnimationActive);
    // The flyer lands only well past its take-off.
    auto info = record();
    info->setZombieId(ZombieIds(129));
    // The flyer is 100 px from its take-off point, which is not far enough, so the same call must
    // leave it airborne.
    auto flyer = zombie(100, info);
    flyer->_isAirborne = true;
    flyer->_takeOffX = 0;
    flyer->showLandingAnimation(0.5f);
    EXPECT_TRUE(flyer->_isAirborne);
}

// Pose references at distinct heights so that a target shows which reference it came from.
class ZombieArmPoses : public ZombieAnimation {
protected:
    // Builds a zombie with the given id, both arm IK objects and all six pose references, each a
    // child of the zombie, so that no pose lacks the reference it reads.
    std::shared_ptr<Zombie> posed(int zombieId) {
        auto info = record();
        info->setZombieId(ZombieIds(zombieId));
        auto z = zombie(0, info);
        giveArms(*z);
        // Pointers to the members themselves let the loop fill them. The order sets the numbering
        // used by x() and y(): the extra limbs are references 5 and 6, so _extraLimbReference1
        // stands at (15, 500).
        std::shared_ptr<engine::Sprite>* refs[] = {&z->_armPoseReference1, &z->_armPoseReference2,
                                                   &z->_armPoseReference3, &z->_armPoseReference4,
                                                   &z->_extraLimbReference1, &z->_extraLimbReference2};
        for (int i = 0; i < 6; ++i) {
            *refs[i] = GNUtils::createSprite("limb.png");
            z->addChild(refs[i]->get());
            (*refs[i])->setPosition(3.0f * static_cast<float>(i + 1), 100.0f * static_cast<float>(i + 1));
        }
        return z;
    }
    // y of reference k as placed above.
    static float y(int k) { return 100.0f * static_cast<float>(k); }
    static float x(int k) { return 3.0f * static_cast<float>(k); }
};

// The draws are taken in reading order: arm 1 before arm 2, x before y, s before r.
TEST_F(ZombieArmPoses, PoseDrawsFollowTheReadingOrder) {
    using V = engine::Vec2;
    // The callback receives the generator and must take exactly the draws the pose takes, in the
    // same order, before it returns the targets of arm 1 and arm 2.
    struct Case {
        const char* name;
        int zombieId;
        bool moving;
        bool lowArms;
        std::function<std::pair<V, V>(const std::function<float()>&)> expected;
    };
    const Case cases[] = {
        {"moving", 0, true, false,
         [](const std::function<float()>& r) {
             // Each draw goes into its own constant because C++ leaves the order of function
             // arguments open, whereas declarators run left to right. An s value spreads both ways
             // from -1 to 1, an r value only from 0 to 1. If every draw were 0.5, arm 1 would aim
             // at (-25, 92.5) and arm 2 at (-25, 192.5).
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             const float s3 = 2 * r() - 1, s4 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 - 25, y(1) + 10 * s2 - 15 * r1), V(10 * s3 - 25, y(2) + 10 * s4 - 15 * r2));
         }},
        {"arms low", 0, false, true,
         [](const std::function<float()>& r) {
             // Here s and r alternate and each arm takes two draws instead of three. The height
             // only ever drops: arm 1 ends 5 to 10 below its reference, arm 2 10 to 20 below.
             const float s1 = 2 * r() - 1, r1 = r(), s2 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 + 5, y(1) - 5 * r1 - 5), V(5 * s2, y(2) - 10 * r2 - 10));
         }},
        {"arms raised", 0, false, false,
         [](const std::function<float()>& r) {
             // The references are crossed: arm 1 takes number 4 and arm 2 number 3, both 65 to 75
             // in front.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(70 + 5 * s1, y(4) + 10 * s2), V(70 + 5 * s3, y(3) + 10 * s4));
         }},
        {"standing 134", 134, false, false,
         [](const std::function<float()>& r) {
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(5 * s1, y(1) - 20 + 5 * s2), V(5 * s3, y(2) - 20 + 5 * s4));
         }},
        {"standing 135", 135, false, false,
         [](const std::function<float()>& r) {
             // Like 134, but shifted 5 forward.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(5 + 5 * s1, y(1) - 20 + 5 * s2), V(5 + 5 * s3, y(2) - 20 + 5 * s4));
         }},
        {"standing 115", 115, false, false,
         [](const std::function<float()>& r) {
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(45 + 5 * s1, y(1) + 10 * s2), V(45 + 5 * s3, y(2) + 10 * s4));
         }},
        {"standing 120", 120, false, false,
         [](const std::function<float()>& r) {
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(45 + 5 * s1, y(1) + 10 * s2), V(45 + 5 * s3, y(2) + 10 * s4));
         }},
        {"moving 119 raises its arms", 119, true, false,
         [](const std::function<float()>& r) {
             // Although it moves, this id takes the raised pose of a standing zombie.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, s3 = 2 * r() - 1, s4 = 2 * r() - 1;
             return std::make_pair(V(70 + 5 * s1, y(4) + 10 * s2), V(70 + 5 * s3, y(3) + 10 * s4));
         }},
        {"moving 116", 116, true, false,
         [](const std::function<float()>& r) {
             // Only three draws: the second arm is held still at reference 3, so drawing for it
             // would shift every later random number.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             return std::make_pair(V(10 * s1 - 25, y(1) + 10 * s2 - 15 * r1), V(70, y(3)));
         }},
        {"moving 125", 125, true, false,
         [](const std::function<float()>& r) {
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             const float s3 = 2 * r() - 1, s4 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 - 35, y(1) + 10 * s2 - 15 * r1), V(10 * s3 - 35, y(2) + 10 * s4 - 15 * r2));
         }},
        {"moving 128", 128, true, false,
         [](const std::function<float()>& r) {
             // Same reach as 125, but the arms may sink twice as far, up to 30.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             const float s3 = 2 * r() - 1, s4 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 - 35, y(1) + 10 * s2 - 30 * r1), V(10 * s3 - 35, y(2) + 10 * s4 - 30 * r2));
         }},
        {"moving 134", 134, true, false,
         [](const std::function<float()>& r) {
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             const float s3 = 2 * r() - 1, s4 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 - 40, y(1) + 10 * s2 - 15 * r1), V(10 * s3 - 40, y(2) + 10 * s4 - 15 * r2));
         }},
        {"moving 129 on the ground", 129, true, false,
         [](const std::function<float()>& r) {
             // The usual moving offsets, but measured from references 4 and 3 instead of 1 and 2.
             const float s1 = 2 * r() - 1, s2 = 2 * r() - 1, r1 = r();
             const float s3 = 2 * r() - 1, s4 = 2 * r() - 1, r2 = r();
             return std::make_pair(V(10 * s1 - 25, y(4) + 10 * s2 - 15 * r1), V(10 * s3 - 25, y(3) + 10 * s4 - 15 * r2));
         }},
    };
    for (const Case& c : cases) {
        auto z = posed(c.zombieId);
        z->_isMoving = c.moving;
        z->_lowArmPose = c.lowArms;
        // The same seed before the call and before the replay gives both the same numbers. Nothing
        // that draws may come between the seeding and the call.
        std::srand(21);
        z->setArmsAnimationTargetForType(1);
        std::srand(21);
        const auto draw = [] { return DravikMathUtil::randomFloatFrom(0, 1); };
        draw(); // the retarget timer
        // The draws run timer, smoothing of arm 1, smoothing of arm 2, then the pose. The
        // smoothing lies between 0.1 and 0.2 before the speed multiplier is applied.
        const float smoothing1 = (0.1f + 0.1f * draw()) * z->_speedMultiplier;
        const float smoothing2 = (0.1f + 0.1f * draw()) * z->_speedMultiplier;
        const auto [arm1, arm2] = c.expected(draw);
        EXPECT_FLOAT_EQ(z->_armIK1->smoothingRatio(), smoothing1) << c.name;
        EXPECT_FLOAT_EQ(z->_armIK2->smoothingRatio(), smoothing2) << c.name;
        EXPECT_NEAR(z->_armIK1->targetPoint().x, arm1.x, 1e-3) << c.name;
        EXPECT_NEAR(z->_armIK1->targetPoint().y, arm1.y, 1e-3) << c.name;
        EXPECT_NEAR(z->_armIK2->targetPoint().x, arm2.x, 1e-3) << c.name;
        EXPECT_NEAR(z->_armIK2->targetPoint().y, arm2.y, 1e-3) << c.name;
    }
}

// In the air the flyer poses both arms on reference 4, but for pose 1's second arm, which takes reference 3.
TEST_F(ZombieArmPoses, FlyerAirPosesTakeTheirReferences) {
    using V = engine::Vec2;
    struct Case {
        int pose;
        V arm1, arm2, extra1, extra2;
    };
    // The row is looked up by _lastArmPose, so the rows must stay in pose order. In pose 1, arm 1
    // aims at (12 - 5, 400 + 60) = (7, 460) and arm 2 at (9 + 5, 300 + 60) = (14, 360).
    const Case cases[] = {
        {0, V(x(4) + 15, y(4) - 60), V(x(4) + 35, y(4) - 60), V(x(5) - 30, y(5) + 10), V(x(6) + 40, y(6) + 10)},
        {1, V(x(4) - 5, y(4) + 60), V(x(3) + 5, y(3) + 60), V(x(5) - 20, y(5) - 50), V(x(6) + 20, y(6) - 35)},
        {2, V(x(4) - 25, y(4) + 20), V(x(4) + 80, y(4) - 10), V(x(5) + 40, y(5) - 20), V(x(6) - 40, y(6) - 20)},
    };
    auto z = posed(129);
    z->_isMoving = true;
    z->_flyingOrSwimmingAnimationActive = true;
    std::set<int> seen;
    // Poses come at random, so the loop runs until each has been seen, with 30 tries as the limit.
    for (int i = 0; i < 30 && seen.size() < 3; ++i) {
        z->setArmsAnimationTargetForType(1);
        const Case& c = cases[z->_lastArmPose];
        seen.insert(c.pose);
        // Air poses add no random offset, and these whole numbers are exact in a float, so the
        // targets can be compared for equality.
        EXPECT_EQ(z->_armIK1->targetPoint(), c.arm1) << c.pose;
        EXPECT_EQ(z->_armIK2->targetPoint(), c.arm2) << c.pose;
        EXPECT_EQ(z->_extraLimbTarget1, c.extra1) << c.pose;
        EXPECT_EQ(z->_extraLimbTarget2, c.extra2) << c.pose;
    }
    EXPECT_EQ(seen.size(), 3u);
}
