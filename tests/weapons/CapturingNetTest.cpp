// The net gun's physical net on a small world: it opens in flight, catches what its sensors touch until it lands,
// uses one net whatever it takes, lets plutonium zombies vanish after the step, waits to be picked up when empty,
// sinks slowly in water; and a picture of a net holding its catch: build/pictures/capturing-net.png.

#include "WeaponsFixture.h"

#include "app/DataNode.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"
#include "weapons/CapturingNet.h"
#include "weapons/CapturingNetSensor.h"

#include <cmath>

namespace {

// Shared setup for the net tests. Each one shoots a net into the inherited world, advances frames
// until a flag such as _landed changes, and then reads the net's members directly.
class Nets : public WeaponsTest {
protected:
    // A net shot from a point (px) at an angle (radians) and speed (m/s), drawn in the middle layer.
    std::shared_ptr<CapturingNet> shoot(const engine::Vec2& at, float angle, float speed = 20, bool water = false,
                                        float waterLine = 0) {
        // Creation is checked with EXPECT because googletest's ASSERT macros need a function that
        // returns void. A failed net is therefore skipped by the if and handed back as null, for
        // the test to notice.
        auto net = CapturingNet::createWithWorld(&world, at, angle, speed, water, waterLine);
        EXPECT_TRUE(net);
        if (net) middle->addBatchNodeItem(net, 12);
        return net;
    }

    // The three zombies standing in a net's way on the ground.
    void zombiesInTheWay() {
        for (float x : {5.0f, 5.8f, 6.6f})
            zombie(b2Vec2(x, 0.9f));
    }

    int netsLeft() { return GameData::sharedData()->equipmentDataWithId(EquipmentIdNetGun)->ammoCount; }

    // Metres between the far ends of the two rims: near 0 while the net is folded, growing as it
    // opens.
    static float spread(const CapturingNet& net) {
        return (net._rightRimFar->GetPosition() - net._leftRimFar->GetPosition()).Length();
    }
};

} // namespace

TEST_F(Nets, ItStartsFoldedAndOpensInFlight) {
    auto net = shoot(engine::Vec2(0, 640), 0);
    ASSERT_TRUE(net && net->_hubBody);
    // No ground is made in this test, so all ten bodies are the net's own; one of them has no
    // entry among the nine records.
    EXPECT_EQ(world.GetBodyCount(), 10);
    EXPECT_EQ(net->_bodyRecords.size(), 9u);
    EXPECT_EQ(net->_points.size(), 20u);
    EXPECT_EQ(net->_ropes.size(), 36u);
    EXPECT_EQ(net->_sensors.size(), 4u);
    EXPECT_NEAR(spread(*net), 0, 1e-4f) << "a bundle at the muzzle";
    EXPECT_EQ(bodies.find<CapturingNet>(net->_hubBody), net.get());
    EXPECT_EQ(bodies.find<CapturingNetSensor>(net->_rightInnerArm)->_ownerNet.lock(), net);
    EXPECT_EQ(BodyHandle::of(net->_endBody), BodyHandle()) << "the end and the rims carry no user data";
    frame(15);
    EXPECT_GT(spread(*net) * kPixelsPerMeter, 100) << "open";
    EXPECT_FALSE(net->_landed);
    EXPECT_NEAR(net->position().x, net->_hubBody->GetPosition().x * kPixelsPerMeter, 1e-3f);
    // The rope from the hub to the end's line runs along the net's axis.
    EXPECT_EQ(net->_ropes[8]->position(), engine::Vec2(0, 0));
}

TEST_F(Nets, ItCatchesWhatItsSensorsTouchWithOneNet) {
    ground();
    zombiesInTheWay();
    // A reference into the shared game data, so the 5 written below is the count the net draws
    // from and netsLeft() reads back.
    auto& nets = GameData::sharedData()->equipmentDataWithId(EquipmentIdNetGun)->ammoCount;
    nets = 5;
    auto net = shoot(engine::Vec2(0, 64), 0.1f);
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return net->_landed;
    }));
    ASSERT_EQ(net->_caughtActors.size(), 3u);
    EXPECT_EQ(netsLeft(), 4) << "one net for the whole catch";
    EXPECT_TRUE(net->_hasCaught);
    for (const auto& z : zombies) {
        EXPECT_EQ(z->caughtByEquipment, EquipmentIdNetGun);
        EXPECT_TRUE(z->linkedEquipment);
        // Each zombie is tied to the net and to its hub, not to the arm whose sensor touched it.
        EXPECT_EQ(z->_capturingNet, net.get());
        EXPECT_EQ(z->_catchingBody, net->_hubBody);
    }
    EXPECT_TRUE(net->_caughtActors[0].lock()->firstOfCatch);
    EXPECT_FALSE(net->_caughtActors[1].lock()->firstOfCatch);
    EXPECT_EQ(net->_hubBody->GetFixtureList()->GetFilterData().maskBits, 0x0200) << "landed: ground only";
    EXPECT_TRUE(net->_openingTorqueRemoved);
    // Sixty frames is well beyond the more than 20 still frames that make an empty net ready, so a
    // false flag here comes from the catch and not from too short a wait.
    frame(60);
    EXPECT_FALSE(net->_readyForPickUp) << "a net that caught never waits to be picked up";
}

TEST_F(Nets, ANetStoppedByAWallLandsAndTakesNoMore) {
    ground();
    wall(3);
    auto net = shoot(engine::Vec2(0, 64), 0);
    ASSERT_TRUE(harness.runUntil(
        [&] {
            frame();
            return net->_landed;
        },
        60));
    const float x = net->_hubBody->GetPosition().x;
    auto late = zombie(b2Vec2(x, 1));
    frame(5);
    EXPECT_TRUE(net->_caughtActors.empty());
    EXPECT_FALSE(late->linkedEquipment);
    // Calling zombieCaught() directly leaves the contacts out of it: the net itself refuses once
    // _landed is set.
    EXPECT_FALSE(net->zombieCaught(late));
    EXPECT_TRUE(net->_caughtActors.empty()) << "after landing nothing goes in";
}

TEST_F(Nets, AnEmptyNetThatLiesStillWaitsToBePickedUp) {
    ground();
    auto net = shoot(engine::Vec2(0, 64), 0.2f, 8);
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return net->_landed;
    }));
    EXPECT_FALSE(net->_readyForPickUp);
    ASSERT_TRUE(harness.runUntil(
        [&] {
            frame();
            return net->_readyForPickUp;
        },
        240));
    EXPECT_GT(net->_stillTime, 20);
}

TEST_F(Nets, APlutoniumZombieVanishesAfterTheStepAndIsNoCatch) {
    ground();
    zombiesInTheWay();
    zombies[0]->plutonium = true;
    auto net = shoot(engine::Vec2(0, 64), 0.1f);
    // The frame is taken apart here instead of calling frame(), so the state can be read between
    // the step and the removals. Box2D's world is locked while it steps and bodies cannot be
    // destroyed then, so the catch only sets instantlyCaught and the decay waits for
    // runRemovalsAfterStep().
    ASSERT_TRUE(harness.runUntil([&] {
        step();
        if (zombies[0]->instantlyCaught) {
            EXPECT_FALSE(zombies[0]->_hasDecayed) << "not inside the step";
            listener.runRemovalsAfterStep();
            EXPECT_TRUE(zombies[0]->_hasDecayed);
            return true;
        }
        listener.runRemovalsAfterStep();
        harness.step();
        return false;
    }));
    frame(60);
    for (const auto& caught : net->_caughtActors)
        EXPECT_NE(caught.lock(), zombies[0]);
    // The net is recorded as the cause, yet the zombie is not linked to it; the other two fill
    // _caughtActors.
    EXPECT_EQ(zombies[0]->caughtByEquipment, EquipmentIdNetGun);
    EXPECT_FALSE(zombies[0]->linkedEquipment);
    EXPECT_EQ(net->_caughtActors.size(), 2u);
}

TEST_F(Nets, UnderWaterEveryBodySinksNoFasterThanTwelveMetresASecond) {
    // The net starts at 3200 pixels with the water line at 3400, so it is under water from the
    // first frame. The angle of -1.5 is almost straight down: about 39.9 of the 40 m/s points
    // downward, and a single frame must bring every body to 12 or less.
    auto net = shoot(engine::Vec2(0, 3200), -1.5f, 40, true, 3400);
    frame(1);
    for (const auto& record : net->_bodyRecords) {
        auto* body = static_cast<b2Body*>(record->userPointer());
        EXPECT_GE(body->GetLinearVelocity().y, -12.001f);
        EXPECT_FLOAT_EQ(body->GetGravityScale(), 0.7f);
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 1);
    }
    auto dry = shoot(engine::Vec2(3200, 3200), 0, 20, true, 100);
    frame(1);
    EXPECT_FLOAT_EQ(dry->_hubBody->GetGravityScale(), 1) << "above the line";
}

TEST_F(Nets, TheOpeningTorqueGoesOnceAndTheAgeStopsAtAThousand) {
    auto net = shoot(engine::Vec2(0, 6400), 1.2f, 5);
    world.SetGravity(b2Vec2(0, 0));
    // Checks after 59 and 61 frames bracket the change: the motor is still on at the first and off
    // at the second, with the joint limits widened.
    frame(59);
    EXPECT_TRUE(net->_motorJoints[0]->IsMotorEnabled());
    frame(2);
    EXPECT_FALSE(net->_motorJoints[0]->IsMotorEnabled());
    EXPECT_FLOAT_EQ(net->_motorJoints[0]->GetUpperLimit(), 1.2f);
    EXPECT_FLOAT_EQ(net->_motorJoints[2]->GetLowerLimit(), -1.2f);
    net->removeNetOpeningTorgue();
    EXPECT_FLOAT_EQ(net->_motorJoints[1]->GetUpperLimit(), 1.2f) << "widened once";
    // Jumping ahead saves a thousand frames. One frame of about 1 takes 999.5 to roughly 1000.5;
    // if counting went on, the second would reach 1001.5 and fail the check.
    net->_age = 999.5f;
    frame(2);
    EXPECT_LT(net->_age, 1001);
}

TEST_F(Nets, ABubbleTakesSixtyPercentOfTheNetsSpeed) {
    auto net = shoot(engine::Vec2(0, 6400), 0, 20);
    const b2Vec2 before = net->_hubBody->GetLinearVelocity();
    net->addForceFromPoint(0, engine::Vec2(100, 6400));
    EXPECT_NEAR((net->_hubBody->GetLinearVelocity() - 0.4f * before).Length(), 0, 1e-4f);
    // The second call slows the net again, 0.4 times 0.4 being 0.16, then pushes it away from a
    // point 10 pixels to the hub's left. For a starting x speed of 20 the result must exceed 3.2 +
    // 9 = 12.2 m/s.
    net->addForceFromPoint(10, Box2dHelper::toPixels(net->_hubBody->GetPosition()) + engine::Vec2(-10, 0));
    EXPECT_GT(net->_hubBody->GetLinearVelocity().x, 0.16f * before.x + 9) << "pushed away from the point";
}

TEST_F(Nets, RemovalTakesTheBodiesAndTheReelingHubCollidesWithNothing) {
    auto net = shoot(engine::Vec2(0, 640), 0);
    net->startedReelingInToShip();
    for (const b2Fixture* f = net->_hubBody->GetFixtureList(); f; f = f->GetNext())
        EXPECT_EQ(f->GetFilterData().maskBits, 0);
    const std::size_t entries = bodies.size();
    net->removeBodies();
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_EQ(world.GetJointCount(), 0);
    EXPECT_EQ(bodies.size(), entries - 5) << "the hub and the four arms' sensors";
    EXPECT_EQ(net->_hubBody, nullptr);
    frame(3);
    EXPECT_GT(net->_age, 2) << "it only ages now";
}

TEST_F(Nets, APictureOfTheOpenedNetHoldingItsCatch) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    // World (0, 0) at picture pixel (200, 200).
    view->setPosition(200, 200);
    middle->addChild(view);
    // The net's pieces at their image's size, so that stretched pieces are drawn as long as they reach.
    engine::FrameCache::shared().registerFrame("net_piece.png", engine::Size(42, 2));
    ground();
    zombiesInTheWay();
    // Caught zombies go limp and stay where they are: heavy here, so the net drapes over them.
    for (const auto& z : zombies)
        z->_body->GetFixtureList()->SetDensity(200), z->_body->ResetMassData();
    auto net = CapturingNet::createWithWorld(&world, engine::Vec2(32, 80), 0.2f, 12, false, 0);
    ASSERT_TRUE(net);
    // The net hangs under the view rather than in the middle layer, so its sprites get the same
    // 200 pixel offset as the drawn shapes.
    view->addChild(net.get(), 12);
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return net->_landed;
    }));
    frame(20);
    EXPECT_EQ(net->_caughtActors.size(), 3u);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("capturing-net")));
    const engine::Image image = engine::renderPicture();
    const engine::Vec2 hub = Box2dHelper::toPixels(net->_hubBody->GetPosition());
    EXPECT_TRUE(litNear(image, static_cast<int>(200 + hub.x), static_cast<int>(200 + hub.y)));
    EXPECT_FALSE(litNear(image, 200 + 100, 200 + 600)) << "open sky";
    // The world holds only a pointer to draw, which goes out of scope here.
    world.SetDebugDraw(nullptr);
}
