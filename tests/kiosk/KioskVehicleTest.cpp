/*
 * Checks the customers' cars: which sprites each one is built from, how the random choice is
 * limited and how the parts move. The building tests create cars with fixed ids and compare frame
 * names, positions and colours. The motion tests put a car on show, step the harness frame by
 * frame and watch the range of values over many frames, because the body bobs and springs lag
 * behind the car. Random draws come from the C library's generator, so tests that depend on them
 * set its seed first.
 */
#include "kiosk/KioskVehicle.h"
#include "tests/kiosk/KioskObjectsFixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using KioskVehicleTest = KioskObjectsTest;

// The cast to Sprite is unchecked, so each child of the body container has to be a sprite. That
// includes the holder of the flame, a sprite with the blank frame.
std::vector<std::string> bodyLayers(const KioskVehicle& car) {
    std::vector<std::string> names;
    for (const engine::Node* child : car.bodyContainer()->children())
        names.push_back(static_cast<const engine::Sprite*>(child)->frameName());
    return names;
}

TEST_F(KioskVehicleTest, EachCarHasItsLayersMotorOrFlameAndShadow) {
    struct Case {
        int vehicle;
        // The flame holder comes last in this list although its z of -1 draws it behind the
        // others: children are listed in the order they were added, not by z.
        std::vector<std::string> layers; // body container children in drawing order of arrival
        bool motor;
        engine::Vec2 flameHolder;
        float shadowScaleX;
    };
    // Vehicle 7 lies outside the three known cars and is built like vehicle 0. Vehicle 2 has no
    // plain back layer, which moves its later layers one place forward.
    const Case cases[] = {
        {0,
         {"vehicle_1_back_tint.png", "vehicle_1_back.png", "customer_3.png", "vehicle_1_front_tint.png",
          "vehicle_1_front.png", "vehicle_motor_1.png"},
         true,
         {},
         1.0f},
        {1,
         {"vehicle_2_back_tint.png", "vehicle_2_back.png", "customer_3.png", "vehicle_2_front_tint.png",
          "vehicle_2_front.png", "empty_kiosk.png"},
         false,
         {0, -34},
         0.8f},
        {2,
         {"vehicle_3_back_tint.png", "customer_3.png", "vehicle_3_front_tint.png", "vehicle_3_front.png",
          "empty_kiosk.png"},
         false,
         {0, -42},
         1.15f},
        {7,
         {"vehicle_1_back_tint.png", "vehicle_1_back.png", "customer_3.png", "vehicle_1_front_tint.png",
          "vehicle_1_front.png", "vehicle_motor_1.png"},
         true,
         {},
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        const auto car = KioskVehicle::createWithVehicleIdAndCustomer(VehicleIds(c.vehicle), CustomerIds(2));
        ASSERT_TRUE(car);
        EXPECT_EQ(car->anchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(bodyLayers(*car), c.layers);
        EXPECT_EQ(car->bodyContainer()->position(), engine::Vec2(0, 80));
        EXPECT_EQ(car->shadowSprite()->scaleX(), c.shadowScaleX);
        EXPECT_EQ(car->shadowSprite()->scaleY(), 1);
        EXPECT_EQ(car->children().front(), car->shadowSprite().get()) << "the shadow lies under the body";
        EXPECT_EQ(bool(car->motorSprite()), c.motor);
        EXPECT_EQ(bool(car->flameHolder()), !c.motor);
        // The flame hangs on the motor if there is one and otherwise on the blank holder, so it
        // swings along with whichever carries it.
        const engine::Node* flameParent = c.motor ? car->motorSprite().get() : car->flameHolder().get();
        // Fatal on purpose, since the lines below read the first child.
        ASSERT_EQ(flameParent->childCount(), 1u);
        EXPECT_EQ(static_cast<const engine::Sprite*>(flameParent->children()[0])->frameName(), "vehicle_flame.png");
        if (c.motor) {
            EXPECT_EQ(car->motorSprite()->position(), engine::Vec2(0, -20));
            EXPECT_EQ(flameParent->children()[0]->position(), engine::Vec2(20, 25 - 26)) << "below the motor";
            EXPECT_EQ(flameParent->children()[0]->z(), -1);
        } else {
            EXPECT_EQ(car->flameHolder()->position(), c.flameHolder);
            EXPECT_EQ(car->flameHolder()->z(), -1) << "behind every body layer";
        }
        // The two tint layers share the car's colour; the other layers keep white.
        const auto& layers = car->bodyContainer()->children();
        // The front tint is at index 3, or at 2 for vehicle 2 with its missing back layer.
        EXPECT_EQ(layers[0]->colour(), car->bodyContainer()->children()[c.vehicle == 2 ? 2 : 3]->colour());
        EXPECT_NE(layers[0]->colour(), engine::Color3B::WHITE) << "components stay below 255";
        EXPECT_EQ(car->customerSprite()->colour(), engine::Color3B::WHITE);
    }
    // Catches a frame name that was asked for but is not in the atlas.
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(KioskVehicleTest, AColourComponentNeverReaches255) {
    // This seed's first draw lies within 64 of the top, which a float rounds up to 1.
    std::srand(22100322);
    // The car has to be created right after the seed is set, since any draw in between would use
    // up the one that matters. The sequence for a seed depends on the C library.
    auto car = KioskVehicle::createWithVehicleIdAndCustomer(VehicleIds(0), CustomerIds(0));
    ASSERT_TRUE(car);
    // The red component takes the first draw; 254 is the highest value a component may have.
    EXPECT_EQ(car->bodyContainer()->children()[0]->colour().r, 254);
}

TEST_F(KioskVehicleTest, EveryCustomerShowsItsFigure) {
    // Ids 0 to 3 map to the figure one higher, but 5 to 7 and those from 12 on do not follow that
    // rule. Ids without a figure of their own, here 4, 15 and -3, show the first one.
    const std::map<int, std::string> figures = {
        {0, "customer_1.png"},
        {1, "customer_2.png"},
        {2, "customer_3.png"},
        {3, "customer_4.png"},
        {4, "customer_1.png"},
        {5, "customer_5.png"},
        {6, "customer_dog.png"},
        {7, "customer_halloween_3.png"},
        {12, "customer_halloween_8.png"},
        {13, "customer_halloween_1.png"},
        {14, "customer_halloween_2.png"},
        {15, "customer_1.png"},
        {-3, "customer_1.png"},
    };
    for (const auto& [customer, frame] : figures) {
        const auto car = KioskVehicle::createWithVehicleIdAndCustomer(VehicleIdSecond, CustomerIds(customer));
        EXPECT_EQ(car->customerSprite()->frameName(), frame) << customer;
        // The id stays as it was passed in, even when the figure falls back to the first.
        EXPECT_EQ(car->customerId(), customer);
    }
}

TEST_F(KioskVehicleTest, RandomCarsKeepToTheirSetsAndAvoidTheCustomerAhead) {
    std::srand(2024);
    std::map<int, int> customers, vehicles;
    // 8 values of 150 cars each make 1200 cars. The values -1 and 4 exclude nobody, as neither is
    // ever drawn.
    for (int previous = -1; previous <= 6; ++previous) {
        for (int n = 0; n < 150; ++n) {
            const auto car = KioskVehicle::createWithRandomVehicleAndCustomer(CustomerIds(previous));
            ASSERT_TRUE(car);
            EXPECT_GE(car->vehicleId(), 0);
            EXPECT_LE(car->vehicleId(), 2);
            EXPECT_GE(car->customerId(), 0);
            EXPECT_LE(car->customerId(), 6) << "never the Halloween figures or customer 4";
            EXPECT_NE(car->customerId(), 4);
            EXPECT_NE(car->customerId(), previous);
            ++customers[car->customerId()];
            ++vehicles[car->vehicleId()];
        }
    }
    EXPECT_EQ(vehicles.size(), 3u);
    // A customer that never came would be added by the lookup with a count of 0 and fail the
    // bound.
    for (int usual = 0; usual <= 3; ++usual)
        EXPECT_GT(customers[usual], 150) << usual;
    // One in twelve of 1200 is about 100 and one in fifty about 24. The bounds are wide because
    // the draws are random, though the seed keeps them the same from run to run.
    EXPECT_GT(customers[5], 10) << "the rare customer comes about once in twelve";
    EXPECT_LT(customers[5], 200);
    EXPECT_GT(customers[6], 0) << "the dog comes about once in fifty";
    EXPECT_LT(customers[6], 70);
}

TEST_F(KioskVehicleTest, TheBodyBobsAndTheShadowFadesAsItRises) {
    std::srand(3);
    const auto car = show(KioskVehicle::createWithVehicleIdAndCustomer(VehicleIdFirst, CustomerIds(0)));
    // The start values lie outside the possible range, so the first frame replaces them. The 150
    // frames must cover a full bob, or the extremes below would not be reached.
    float low = 1000, high = -1000;
    int lightest = 255, darkest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        harness.step();
        const float y = car->bodyContainer()->position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        const int opacity = car->shadowSprite()->opacity();
        lightest = std::min(lightest, opacity);
        darkest = std::max(darkest, opacity);
    }
    EXPECT_NEAR(low, 80, 0.05f);
    EXPECT_NEAR(high, 90, 0.05f);
    // Opacity runs against the height: 178 is about 70 percent of 255, at y 80, and 102 is 40
    // percent, at y 90.
    EXPECT_NEAR(darkest, 178, 1) << "at rest";
    EXPECT_NEAR(lightest, 102, 1) << "at the top";
}

TEST_F(KioskVehicleTest, SidewaysMotionLeansTheCustomerAndSwingsMotorAndFlame) {
    const auto motorCar = show(KioskVehicle::createWithVehicleIdAndCustomer(VehicleIdFirst, CustomerIds(1)), {600, 0});
    const auto flameCar = show(KioskVehicle::createWithVehicleIdAndCustomer(VehicleIdThird, CustomerIds(1)), {600, 0});
    const auto cars = {motorCar, flameCar};

    // Standing cars: nobody leans on the first frame, nor later.
    harness.stepFrames(3);
    for (const auto& car : cars)
        EXPECT_EQ(car->customerSprite()->skewX(), 0);

    // Driving left 3 points a frame: the figure leans back to its cap of 6, the motor and flame trail the other way.
    float mostLean = 0, mostSwing = 0, mostFlame = 0;
    // The cars are moved by hand before each step, so each frame sees a shift of 3 points. Swing
    // values are negative while driving left, which is why their extreme is a minimum.
    for (int frame = 0; frame < 120; ++frame) {
        for (const auto& car : cars)
            car->setPosition(car->position() - engine::Vec2(3, 0));
        harness.step();
        mostLean = std::max(mostLean, motorCar->customerSprite()->skewX());
        mostSwing = std::min(mostSwing, motorCar->motorSprite()->rotation());
        mostFlame = std::min(mostFlame, flameCar->flameHolder()->skewX());
    }
    EXPECT_GT(mostLean, 5);
    EXPECT_LT(mostLean, 10) << "the spring overshoots a little";
    // After 120 frames the spring has settled on the cap of 6; the higher peak above came from the
    // overshoot.
    EXPECT_NEAR(motorCar->customerSprite()->skewX(), 6, 0.5f);
    // 3 points a frame times -14 gives -42.
    EXPECT_NEAR(motorCar->motorSprite()->rotation(), -42, 6) << "-14 per point moved";
    EXPECT_LT(mostSwing, -30);
    EXPECT_NEAR(flameCar->flameHolder()->skewX(), -25, 3) << "capped";
    // Both cars made the same moves, so the customer's lean does not depend on the type of car.
    EXPECT_EQ(flameCar->customerSprite()->skewX(), motorCar->customerSprite()->skewX());
    EXPECT_FALSE(flameCar->motorSprite());

    // Stopped: the springs bring everything back towards rest.
    for (int frame = 0; frame < 400; ++frame)
        harness.step();
    // The springs only approach zero, hence a tolerance for each part and not an exact comparison.
    EXPECT_NEAR(motorCar->customerSprite()->skewX(), 0, 0.5f);
    EXPECT_NEAR(motorCar->motorSprite()->rotation(), 0, 2);
    EXPECT_NEAR(flameCar->flameHolder()->skewX(), 0, 1);
}

TEST_F(KioskVehicleTest, WithoutTheTransparentFrameNoCarIsMade) {
    // The frame must be gone before a car is created. The first vehicle has no blank sprite among
    // its body layers and is still not made, so the requirement holds for a motor car too; both
    // ways of creating one return null.
    engine::FrameCache::shared().removeFrame("empty_kiosk.png");
    EXPECT_FALSE(KioskVehicle::createWithRandomVehicleAndCustomer(CustomerIdNone));
    EXPECT_FALSE(KioskVehicle::createWithVehicleIdAndCustomer(VehicleIdFirst, CustomerIds(0)));
}

} // namespace
