// The cage ship's body and front part, its hook and rope, and its moves into the background and back.

#include "ShipFixture.h"

#include "content/AccessoryInfo.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/CatchDataNode.h"

namespace {

using engine::Vec2;
using CageShipBuild = ShipTest;

TEST_F(CageShipBuild, AKinematicBodyWithAHullAroundTheCageFloorWingsAndABumper) {
    auto s = ship();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->_body);
    EXPECT_EQ(s->_body->GetType(), b2_kinematicBody);
    EXPECT_EQ(bodies.find<CageShip>(s->_body), s.get());
    int fixtures = 0;
    for (b2Fixture* f = s->_body->GetFixtureList(); f; f = f->GetNext())
        ++fixtures;
    // The hull, the cage floor, two wings and the bumper.
    EXPECT_EQ(fixtures, 5);
    EXPECT_EQ(s->_hullFixture->GetType(), b2Shape::e_chain);
    for (b2Fixture* f : {s->_hullFixture, s->_cageFloorFixture, s->_leftWingFixture, s->_rightWingFixture}) {
        EXPECT_EQ(category(f), 0x0200);
        // A new ship's four solid parts collide with nothing; they get the mask 0x0220 later, for
        // example on coming back to the foreground. Until then the bumper alone can touch other
        // bodies.
        EXPECT_EQ(mask(f), 0x0000);
    }
    EXPECT_EQ(mask(s->_bumperFixture), 0xFFFF);
    EXPECT_FLOAT_EQ(s->_cageFloorFixture->GetFriction(), 0.7f);
    EXPECT_FLOAT_EQ(s->_bumperFixture->GetFriction(), 0.9f);
    // The cage's open bottom: a point between the inner walls, just above the floor line, lies in no fixture.
    const b2Vec2 inCage = s->_body->GetWorldPoint(b2Vec2(10.0f / 32, -150.0f / 32));
    for (b2Fixture* f = s->_body->GetFixtureList(); f; f = f->GetNext())
        EXPECT_FALSE(f->TestPoint(inCage));
    EXPECT_TRUE(s->_cageFloorFixture->TestPoint(s->_body->GetWorldPoint(b2Vec2(0, -183.0f / 32))));
}

TEST_F(CageShipBuild, TheHookHangsOnASlackRopeAndCollidesWithTheShipAlone) {
    auto s = ship();
    ASSERT_TRUE(s && s->_hook && s->_ropeJoint);
    b2Body* hook = s->_hook->_body;
    EXPECT_EQ(bodies.find<CageHook>(hook), s->_hook.get());
    EXPECT_NEAR(Box2dHelper::toPixels(hook->GetPosition()).y, 540, 0.01f);
    // 1.875 m is 60 pixels, the distance the hook starts below the ship. The 46.875 m allowed
    // further down is 1500 pixels, hence the slack.
    EXPECT_NEAR(s->_ropeStartLength, 1.875f, 1e-4f);
    EXPECT_EQ(s->_ropeJoint->GetType(), e_distanceJoint);
    // With almost no minimum length and no stiffness, the distance joint acts as a rope: it limits
    // how far the hook can get but does not push it away or spring.
    EXPECT_LE(s->_ropeJoint->GetMinLength(), b2_linearSlop);
    EXPECT_FLOAT_EQ(s->_ropeJoint->GetMaxLength(), 46.875f);
    EXPECT_FLOAT_EQ(s->_ropeJoint->GetStiffness(), 0);

    // Box2D puts a new fixture at the head of the list, so the one created last comes first.
    // Creating them in another order would swap these two.
    b2Fixture* weight = hook->GetFixtureList();
    b2Fixture* main = weight->GetNext();
    EXPECT_EQ(category(main), 0x0100);
    EXPECT_EQ(mask(main), 0x0200);
    EXPECT_EQ(category(weight), 0);
    EXPECT_EQ(mask(weight), 0);
    for (const CollisionFilter& other : {CollisionFilters::zombieLegs, CollisionFilters::zombieUpperBody,
                                         CollisionFilters::playerLegs, CollisionFilters::bullet})
        EXPECT_FALSE(CollisionFilters::collide(CollisionFilters::shipHook, other));
    EXPECT_TRUE(CollisionFilters::collide(CollisionFilters::shipHook, CollisionFilters::shipHull)); // the bumper

    // The round trip is not neutral for the weight: its mask goes from 0 to 0x0200, while the main
    // fixture gets back the filter it began with.
    s->_hook->moveToBackground();
    s->_hook->moveToForeground();
    EXPECT_EQ(mask(weight), 0x0200);
    EXPECT_EQ(category(main), 0x0100);
    EXPECT_EQ(mask(main), 0x0200);
}

TEST_F(CageShipBuild, TheSelectedShipAccessoryPicksBaseDriverAndDoor) {
    // The ship accessory picks the number in all three names, and the wearable changes the driver
    // alone. An id that is not a ship, like the third row's, gives the plain set just as 0 does.
    const struct {
        int ship, wearable;
        const char *base, *driver, *door;
    } cases[] = {
        {AccessoryIdShip3, 0, "ship_base_3.png", "ship_driver_3.png", "ship_door_3.png"},
        {AccessoryIdShip, AccessoryIdDobb, "ship_base_2.png", "ship_driver_quix_2.png", "ship_door_2.png"},
        {AccessoryIdDobb, 0, "ship_base.png", "ship_driver.png", "ship_door.png"},
        {0, AccessoryIdDobb, "ship_base.png", "ship_driver_quix.png", "ship_door.png"},
    };
    auto misc = GameData::sharedData()->getMiscData();
    for (const auto& c : cases) {
        // Both choices must be stored before ship() is called, because the sprites are picked
        // while the ship is built.
        misc->selectedShipId = c.ship;
        misc->selectedAccessoryId = c.wearable;
        auto s = ship();
        ASSERT_TRUE(s && s->_baseSprite && s->_driverSprite && s->_doorSprite);
        EXPECT_EQ(s->_baseSprite->frameName(), c.base);
        EXPECT_EQ(s->_driverSprite->frameName(), c.driver);
        EXPECT_EQ(s->_doorSprite->frameName(), c.door);
        // The base sprite hangs in the layer and not under the ship, so its draw order can change
        // separately when the ship changes depth.
        EXPECT_EQ(s->_baseSprite->parent(), layer);
        // The door starts moved aside.
        EXPECT_FLOAT_EQ(s->_doorSprite->position().x, 164);
        s->removeFromParent(true);
    }
}

TEST_F(CageShipBuild, MovingToTheBackgroundAndBackChangesFiltersTintAndHeight) {
    auto s = ship();
    ASSERT_TRUE(s);
    s->moveToBackground();
    EXPECT_TRUE(s->_depthMoveRunning);
    // Filters, draw order and the foreground flag change as the move out starts, while height,
    // scale and tint are checked after it has ended. A ship on its way out therefore no longer
    // bumps anything.
    EXPECT_FALSE(s->_isInForeground);
    EXPECT_EQ(mask(s->_hullFixture), 0);
    EXPECT_EQ(category(s->_bumperFixture), 0);
    EXPECT_EQ(mask(s->_bumperFixture), 0);
    EXPECT_EQ(s->_baseSprite->z(), 5);
    frames(80);
    EXPECT_FALSE(s->_depthMoveRunning);
    EXPECT_FLOAT_EQ(s->_positionOffsetYFromDepth, -70);
    EXPECT_NEAR(s->scaleX(), 0.75f, 1e-4f);
    EXPECT_EQ(s->colour(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(soundsPlayed("vehicle_move_out.aifc"), 1);

    s->moveToForeground();
    // The way back is the other way round: 50 frames are about 0.83 s, when the height is done,
    // and the collision filters follow within the next ten frames.
    frames(50); // past 0.8 s: the height is back, the filters not yet
    EXPECT_FLOAT_EQ(s->_positionOffsetYFromDepth, 0);
    EXPECT_FALSE(s->_isInForeground);
    frames(10);
    EXPECT_TRUE(s->_isInForeground);
    EXPECT_EQ(s->_baseSprite->z(), 9);
    for (b2Fixture* f : {s->_hullFixture, s->_cageFloorFixture, s->_leftWingFixture, s->_rightWingFixture})
        EXPECT_EQ(mask(f), 0x0220);
    EXPECT_EQ(s->colour(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(soundsPlayed("vehicle_move_in.aifc"), 1);
}

TEST_F(CageShipBuild, TheBossShipStaysButStopsBumping) {
    auto s = ship();
    ASSERT_TRUE(s);
    s->updateToBossShip();
    EXPECT_TRUE(s->_isBossShip);
    // The flag says background although no move runs and the hull keeps its foreground filter, so
    // for a boss ship this flag does not tell whether the hull collides.
    EXPECT_FALSE(s->_isInForeground);
    EXPECT_FALSE(s->_depthMoveRunning);
    EXPECT_EQ(mask(s->_hullFixture), 0x0220);
    EXPECT_EQ(category(s->_hullFixture), 0x0200);
    EXPECT_EQ(mask(s->_bumperFixture), 0);
    EXPECT_EQ(category(s->_bumperFixture), 0);
    EXPECT_EQ(s->_baseSprite->childCount(), 7u); // driver, motor, rope, rope motor, mask, door, gun
}

TEST_F(CageShipBuild, MoveToBackgroundDuringALiftOnlyClearsWaiting) {
    auto s = ship();
    ASSERT_TRUE(s);
    // An empty catch is enough to make the ship count as busy. A scheduled departure that fires
    // while another catch is current ends here, so the ship stays for it.
    s->_currentCatch = CatchDataNode::createWithActorArray({}, CatchTypeNetOrChain);
    s->_isWaitingToLeave = true;
    s->moveToBackground();
    EXPECT_FALSE(s->_isWaitingToLeave);
    EXPECT_TRUE(s->_isInForeground);
    EXPECT_FALSE(s->_depthMoveRunning);
}

TEST_F(CageShipBuild, OnlyTheFirstMoveOutIsQuieter) {
    auto s = ship();
    ASSERT_TRUE(s);
    s->moveToBackground();
    EXPECT_FALSE(s->_isFirstMoveOut);
    // 80 frames let each move finish before the next is asked for.
    frames(80);
    s->moveToForeground();
    frames(80);
    s->moveToBackground();
    // Filled in the order of the calls, so the first entry belongs to the first move out.
    std::vector<float> volumes;
    for (const auto& call : engine::Audio::calls())
        if (call.call == engine::Audio::Call::Play && call.file == "vehicle_move_out.ogg") volumes.push_back(call.volume);
    // Stops the test before the two entries are read if there are fewer.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_LT(volumes[0], volumes[1]);
}

TEST_F(CageShipBuild, PausingReachesTheShipAndItsFrontPart) {
    auto s = ship();
    ASSERT_TRUE(s);
    s->gamePaused();
    // The motor's scale keeps changing while the front part is animated, so it serves as the sign
    // of whether the pause got that far.
    const float motorScale = s->_motorSprite->scaleX();
    frames(20);
    EXPECT_FLOAT_EQ(s->_motorSprite->scaleX(), motorScale);
    s->gameResumed();
    frames(20);
    EXPECT_NE(s->_motorSprite->scaleX(), motorScale);
}

} // namespace
