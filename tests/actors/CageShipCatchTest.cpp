// A catch as the ship sees it: queued, the hook lowered and reeled, the caught lifted into the cage.

#include "ShipFixture.h"

#include "actors/HumanoidTemplates.h"
#include "weapons/CatchDataNode.h"

namespace {

using engine::Vec2;
using CageShipCatch = ShipTest;

// The catch gets weak pointers, so the test has to keep its own shared pointer to each actor for
// as long as the catch is used. An empty list is allowed and gives a catch with nobody in it.
std::shared_ptr<CatchDataNode> catchOf(const std::vector<std::shared_ptr<Actor>>& actors) {
    std::vector<std::weak_ptr<Actor>> weak(actors.begin(), actors.end());
    return CatchDataNode::createWithActorArray(weak, CatchTypeNetOrChain);
}

TEST_F(CageShipCatch, ACatchLowersTheHookAndAnEndedLiftSendsTheShipAway) {
    auto s = ship();
    ASSERT_TRUE(s);
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(600, 60));
    auto first = catchOf({zombie});
    s->addCatchData(first);
    EXPECT_EQ(s->_currentCatch, first);
    // Being queued is enough to stop the ship following the player; the hook starts down in the
    // next frame.
    EXPECT_FALSE(s->canFollowPlayer());
    frames(1);
    EXPECT_TRUE(s->_isReelingOut);
    EXPECT_FALSE(s->_hookIsIdle);
    const float slack = s->_ropeJoint->GetMaxLength();

    // Set by hand to stand for a lift under way, so that its clearing by
    // zombiesLiftedToCageWithArray can be seen below.
    s->_liftPending = true;
    s->reelInHook();
    // reelInHook first leaves the hook in none of its four states; the winding itself begins some
    // frames later.
    EXPECT_FALSE(s->_hookIsIdle || s->_hookLiftDone || s->_isReelingIn || s->_isReelingOut);
    frames(20);
    EXPECT_TRUE(s->_isReelingIn);
    // While the hook comes up the cage floor has this mask of its own; the end of the lift puts
    // back 0x0220.
    EXPECT_EQ(mask(s->_cageFloorFixture), 0x6E1C);
    EXPECT_LT(s->_ropeJoint->GetMaxLength(), slack);

    s->zombiesLiftedToCageWithArray({zombie});
    EXPECT_FALSE(s->_liftPending);
    EXPECT_TRUE(s->catchData().empty());
    EXPECT_FALSE(s->_currentCatch);
    EXPECT_TRUE(s->_isWaitingToLeave);
    EXPECT_EQ(mask(s->_cageFloorFixture), 0x0220);
    // The wait is over and the move out has begun but not ended. A whole move is done within 80
    // frames, so this one started more than 15 frames after the lift.
    frames(95);
    EXPECT_FALSE(s->_isWaitingToLeave);
    EXPECT_FALSE(s->_isInForeground);
    EXPECT_TRUE(s->_depthMoveRunning);
}

// The idle hook hangs just below the ship; lowered for a catch it stops at the catch's height, and one that comes to
// rest on the ground takes no more rope.
TEST_F(CageShipCatch, TheHookHangsBelowTheShipAndGoesDownToTheCatchItIsFor) {
    ground();
    auto s = ship(Vec2(300, 600));
    ASSERT_TRUE(s);
    // Depth of the hook under the ship in pixels, positive when the hook is lower.
    const auto below = [](const CageShip& ship) {
        return (ship._body->GetPosition() - ship._hook->_body->GetPosition()).y * 32;
    };
    frames(120);
    // 60 pixels is 1.875 m at 32 pixels to the metre, which fits the rope limit of under 2 m
    // checked next.
    EXPECT_NEAR(below(*s), 60, 15) << "idle: hanging on its short rope";
    EXPECT_LT(s->_ropeJoint->GetMaxLength(), 2.0f);

    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(300, 120));
    // A static body does not fall, so the catch keeps its height of 120 during the long wait.
    zombie->_body->SetType(b2_staticBody);
    s->addCatchData(catchOf({zombie}));
    frames(240);
    EXPECT_TRUE(s->_isReelingOut);
    const float hookY = Box2dHelper::toPixels(s->_hook->_body->GetPosition()).y;
    EXPECT_LT(hookY, 125.0f);
    EXPECT_GT(hookY, 40.0f) << "down to the catch, not onto the ground";
    const float lowered = s->_ropeJoint->GetMaxLength();
    // From 600 down to 120 is 480 pixels, or 15 m. The limit of 20 m allows some slack but not a
    // rope that keeps paying out.
    EXPECT_LT(lowered, 20.0f);
    frames(60);
    EXPECT_NEAR(s->_ropeJoint->GetMaxLength(), lowered, 0.15f);

    // A catch out of reach below the ground: the hook comes to rest on it and the rope stops paying out.
    auto deep = ship(Vec2(-400, 600));
    auto buried = humanoid(ActorTemplates(12), 2, Vec2(-400, -300));
    // A disabled body takes no part in the simulation, so the ground cannot push it up and the
    // target stays at -300, where the hook cannot get.
    buried->_body->SetEnabled(false);
    deep->addCatchData(catchOf({buried}));
    frames(300);
    EXPECT_LT(Box2dHelper::toPixels(deep->_hook->_body->GetPosition()).y, 20.0f);
    // Compares the permitted length with the actual distance: less than 0.3 m of slack may gather
    // once the hook lies still.
    EXPECT_LT(deep->_ropeJoint->GetMaxLength(), deep->_ropeJoint->GetCurrentLength() + 0.3f);
}

TEST_F(CageShipCatch, ASecondCatchWaitsItsTurnAndKeepsTheShipInPlay) {
    auto s = ship();
    ASSERT_TRUE(s);
    auto a = humanoid(ActorTemplates(12), 2, Vec2(600, 60));
    auto b = humanoid(ActorTemplates(12), 2, Vec2(700, 60));
    auto first = catchOf({a}), second = catchOf({b});
    s->addCatchData(first);
    s->addCatchData(second);
    EXPECT_EQ(s->_currentCatch, first);
    // The current catch stays in the queue until its lift ends, so both are counted.
    ASSERT_EQ(s->catchData().size(), 2u);

    s->zombiesLiftedToCageWithArray({a});
    EXPECT_EQ(s->_currentCatch, second);
    // The same 95 frames after which the ship in the first test was already leaving.
    frames(95);
    EXPECT_FALSE(s->_isWaitingToLeave);
    EXPECT_TRUE(s->_isInForeground); // the scheduled move out only cleared the wait
    EXPECT_TRUE(s->_isReelingOut);   // and the hook goes down for the next catch
}

TEST_F(CageShipCatch, ActorsOfNoQueuedCatchOnlyClearThePendingLift) {
    auto s = ship();
    ASSERT_TRUE(s);
    auto a = humanoid(ActorTemplates(12), 2, Vec2(600, 60));
    auto stranger = humanoid(ActorTemplates(12), 2, Vec2(700, 60));
    s->addCatchData(catchOf({a}));
    s->_liftPending = true;
    // The lifted actors are matched against the queued catches; without a match the queue stays as
    // it is and no departure is scheduled.
    s->zombiesLiftedToCageWithArray({stranger});
    EXPECT_FALSE(s->_liftPending);
    EXPECT_EQ(s->catchData().size(), 1u);
    EXPECT_FALSE(s->_isWaitingToLeave);
}

TEST_F(CageShipCatch, ACatchBringsTheShipBackFromTheBackgroundAndMarksTheBoss) {
    auto s = ship();
    ASSERT_TRUE(s);
    s->moveToBackground();
    frames(80);
    ASSERT_FALSE(s->_isInForeground);
    // A catch without actors will do, since its arrival alone calls the ship back.
    s->addCatchData(catchOf({}));
    EXPECT_TRUE(s->_depthMoveRunning);
    frames(60);
    EXPECT_TRUE(s->_isInForeground);

    // Arriving during the move out: the ship comes back once that move ends.
    auto t = ship(Vec2(1500, 600));
    t->moveToBackground();
    frames(10);
    t->addCatchData(catchOf({}));
    // 10 + 70 frames complete the move out, so a depth move still running here is the return.
    frames(70);
    EXPECT_TRUE(t->_depthMoveRunning);
    frames(60);
    EXPECT_TRUE(t->_isInForeground);

    auto boss = ship(Vec2(2500, 600));
    boss->updateToBossShip();
    boss->addCatchData(catchOf({}));
    EXPECT_TRUE(boss->_bossCatchPending);
    // The first ship also received a catch, so the flag depends on being the boss ship and not on
    // the catch.
    EXPECT_FALSE(s->_bossCatchPending);
}

TEST_F(CageShipCatch, TheCageHoldsWhatIsStrictlyInsideItsLimits) {
    auto s = ship(Vec2(1000, 1000));
    ASSERT_TRUE(s);
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(0, 0));
    // Relative to the ship the limits are -90 and 100 across and -180 at the floor, all exclusive:
    // 911 is in and 910 out, 1099 in and 1100 out, 821 in and 820 out. The cage is not centred on
    // the ship.
    const struct {
        Vec2 at;
        bool inside;
    } cases[] = {
        {{1000, 900}, true},  {{911, 900}, true},   {{1099, 900}, true},  {{1000, 821}, true},
        {{910, 900}, false},  {{1100, 900}, false}, {{1000, 820}, false}, {{1000, 985}, false},
        {{1000, 700}, false},
    };
    for (const auto& c : cases) {
        // Moving the node is enough, because the test goes by the actor's position and not by its
        // body.
        zombie->setPosition(c.at);
        EXPECT_EQ(s->isActorInsideCage(zombie), c.inside) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(CageShipCatch, AHoistedHumanoidIsInTheShipOnceItAndItsTorsoTopAreAboveTheFloor) {
    auto s = ship(Vec2(1000, 1000));
    ASSERT_TRUE(s);
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(0, 0));
    ASSERT_GT(zombie->_bodyHeight, 0);
    // Stricter at the floor than the cage test above: 824 is inside those limits but too low here,
    // while 830 passes.
    const struct {
        Vec2 at;
        bool in;
    } cases[] = {{{1000, 830}, true}, {{1000, 824}, false}, {{1300, 900}, false}, {{1000, 1200}, false}};
    for (const auto& c : cases) {
        zombie->setPosition(c.at);
        EXPECT_EQ(s->isActorInShip(zombie), c.in) << c.at.x << ", " << c.at.y;
    }
    // Upside down, the torso reaches below the floor.
    zombie->setPosition(Vec2(1000, 830));
    // The node stays at 830, a height accepted above, so only the torso turned by half a circle
    // can make the answer change.
    zombie->_torsoBody->SetTransform(zombie->_torsoBody->GetPosition(), b2_pi);
    EXPECT_FALSE(s->isActorInShip(zombie));
}

TEST_F(CageShipCatch, AnActorPutInTheCageKeepsItsPlaceOnScreen) {
    auto s = ship(Vec2(1000, 1000));
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(1010, 900));
    zombie->removeFromParent(false);
    s->addActorToCage(zombie);
    EXPECT_EQ(zombie->parent(), s.get());
    // The position becomes relative to the ship: 1010 - 1000 = 10 and 900 - 1000 = -100.
    EXPECT_FLOAT_EQ(zombie->position().x, 10);
    EXPECT_FLOAT_EQ(zombie->position().y, -100);
}

} // namespace
