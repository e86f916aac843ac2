/*
 * Assembles a car from a table of layers and animates it from its own movement. Both factories end
 * in the same init, which stacks the layers, starts the endless bob and flame actions and asks for
 * frame updates. From then on update compares the car's position with the one of the previous
 * frame and feeds the difference into damped springs, so the code that moves the car has nothing
 * else to report. The shadow hangs on the car itself while the other parts hang on the bobbing
 * body, and update links the two through the shadow's opacity.
 */
#include "kiosk/KioskVehicle.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "kiosk/detail/KioskObjectNodes.h"

#include <algorithm>
#include <cstdlib>

namespace {

using kiosk_detail::uniformDraw;

// The layers of one car; a null frame is a layer the car does not have.
struct VehicleLook {
    const char* backTint;
    const char* back;
    const char* frontTint;
    const char* front;
    const char* motor;
    engine::Vec2 flameHolderPosition; // cars without a motor
    engine::Vec2 backLayersPosition;
    float shadowScaleX;
};

// lookOf uses the vehicle id as the index here, so the rows must stay in the order of VehicleIds.
const VehicleLook kVehicleLooks[] = {
    {"vehicle_1_back_tint.png",
     "vehicle_1_back.png",
     "vehicle_1_front_tint.png",
     "vehicle_1_front.png",
     "vehicle_motor_1.png",
     {0, 0},
     {0, -1},
     1.0f},
    {"vehicle_2_back_tint.png",
     "vehicle_2_back.png",
     "vehicle_2_front_tint.png",
     "vehicle_2_front.png",
     nullptr,
     {0, -34},
     {0, 0},
     0.8f},
    {"vehicle_3_back_tint.png",
     nullptr,
     "vehicle_3_front_tint.png",
     "vehicle_3_front.png",
     nullptr,
     {0, -42},
     {0, 0},
     1.15f},
};

// Indexed by CustomerIds, so the order must follow that enum. The usual random customers are
// entries 0 to 3; entry 4 shows the same picture as entry 0.
const char* const kCustomerFrames[] = {
    "customer_1.png",           "customer_2.png",           "customer_3.png",           "customer_4.png",
    "customer_1.png",           "customer_5.png",           "customer_dog.png",         "customer_halloween_3.png",
    "customer_halloween_4.png", "customer_halloween_5.png", "customer_halloween_6.png", "customer_halloween_7.png",
    "customer_halloween_8.png", "customer_halloween_1.png", "customer_halloween_2.png",
};

constexpr const char* kShadowFrame = "vehicle_shadow.png";
constexpr const char* kFlameFrame = "vehicle_flame.png";
const engine::Vec2 kMotorPosition{0, -20};
// The flame hangs this far below the motor's centre.
constexpr float kFlameBelowMotor = 26;
// How often a random customer is redrawn when it equals the one ahead.
constexpr int kCustomerRedraws = 30;
// The rare customer above this draw, the dog between the two bounds.
constexpr float kRareCustomerDraw = 0.92f;
constexpr float kDogDrawLow = 0.5f, kDogDrawHigh = 0.52f;
// Marks _lastPosition as not yet taken. The value is exact in a float, so update can test it with
// ==, and it must equal the y in the field's initializer.
constexpr float kUntakenY = -1000;

// Ids other than the second and third fall back to the first car, which keeps the index inside the
// table.
const VehicleLook& lookOf(VehicleIds id) {
    return id == VehicleIdSecond || id == VehicleIdThird ? kVehicleLooks[id] : kVehicleLooks[0];
}

// One round lasts 0.6 seconds. It begins with the move to the rest scale, so a sprite already at
// that scale stands still for the first 0.25 seconds.
engine::Action* pulseForever(float restScale, float shrunkScaleX, float shrunkScaleY) {
    using kiosk_detail::sineInOutScale;
    return engine::act::forever(engine::act::sequence(
        {sineInOutScale(0.25f, restScale, restScale), sineInOutScale(0.35f, shrunkScaleX, shrunkScaleY)}));
}

engine::Action* flamePulse() {
    return pulseForever(1.0f, 0.8f, 0.8f);
}

// One spring step: the velocity pulled toward the target and damped; returns the moved value.
float springStep(float& speed, float current, float target, float stiffness, float damping) {
    // From rest at 0 with target 6, stiffness 0.1 and damping 0.9, the speed is 0.6 and the value
    // 0.6, then 1.08 and 1.68. The speed kept from earlier frames carries the value past the
    // target before it settles.
    speed = stiffness * (target - current) + damping * speed;
    return current + speed;
}

} // namespace

std::shared_ptr<KioskVehicle> KioskVehicle::createWithVehicleIdAndCustomer(VehicleIds vehicleId,
                                                                           CustomerIds customerId) {
    std::shared_ptr<KioskVehicle> vehicle = gn_vantic_allocator<KioskVehicle>::alloc();
    if (!vehicle->initWithFrameName(kiosk_detail::kKioskEmptyFrame)) return {};
    vehicle->setAnchorPoint(engine::Vec2(0, 0));
    vehicle->_initWithVehicleIdAndCustomer(vehicleId, customerId);
    return vehicle;
}

std::shared_ptr<KioskVehicle> KioskVehicle::createWithRandomVehicleAndCustomer(CustomerIds previous) {
    std::shared_ptr<KioskVehicle> vehicle = gn_vantic_allocator<KioskVehicle>::alloc();
    if (!vehicle->initWithFrameName(kiosk_detail::kKioskEmptyFrame)) return {};
    vehicle->setAnchorPoint(engine::Vec2(0, 0));
    vehicle->_initWithRandomVehicleAndCustomer(previous);
    return vehicle;
}

const char* KioskVehicle::customerFrameName(CustomerIds customerId) {
    // Keeps ids outside the table, such as CustomerIdNone, from being used as an index.
    if (customerId < CustomerIdFirst || customerId > CustomerIdLast) return kCustomerFrames[0];
    return kCustomerFrames[customerId];
}

void KioskVehicle::_initWithRandomVehicleAndCustomer(CustomerIds previous) {
    const auto vehicle = static_cast<VehicleIds>(static_cast<int>(DravikMathUtil::randomNumberFrom(0, 2)));
    const int base = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 3));
    // One draw decides both special cases, so they exclude each other: 0.95 gives the rare
    // customer, 0.51 the dog, and 0.3 leaves the usual one drawn in base.
    const float x = uniformDraw();
    // A special customer equal to the one ahead is redrawn as well, so a dog behind a dog becomes
    // a usual customer. The limit on redraws keeps the loop finite, and a repeat that outlasts it
    // is accepted.
    int customer = base;
    if (x > kRareCustomerDraw)
        customer = CustomerIdRare;
    else if (x > kDogDrawLow && x < kDogDrawHigh)
        customer = CustomerIdDog;
    // Neighbours seldom share a figure; the redraws are of the usual customers only.
    for (int i = 0; customer == previous && i < kCustomerRedraws; ++i)
        customer = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 3));
    _initWithVehicleIdAndCustomer(vehicle, static_cast<CustomerIds>(customer));
}

void KioskVehicle::_initWithVehicleIdAndCustomer(VehicleIds vehicleId, CustomerIds customerId) {
    // Cleared first because a part may be skipped below, and update takes an empty pointer to mean
    // that the car has no such part.
    _flameHolder.reset();
    _motorSprite.reset();
    _customerSprite.reset();
    _bodyContainer.reset();
    _shadowSprite.reset();
    _lastPosition = engine::Vec2(0, kUntakenY);
    _customerLeanSpeed = _flameLeanSpeed = _motorSwingSpeed = 0;
    _vehicleId = vehicleId;
    _customerId = customerId;
    // update divides by the second value, so the amplitude must not be zero.
    _bobRange = {80, 10};

    const VehicleLook& look = lookOf(vehicleId);
    // In double: a float draw rounds the top draws up to 1, which would give 255.
    auto component = [] { return static_cast<uint8_t>(std::rand() / 2147483648.0 * 255); };
    // One colour serves both tint layers, so the back and front of the body match.
    engine::Color3B colour;
    colour.r = component();
    colour.g = component();
    colour.b = component();

    // Added to the car and not to the body, so the shadow stays on the ground while the body bobs.
    _shadowSprite = GNUtils::createSprite(kShadowFrame);
    if (_shadowSprite) {
        _shadowSprite->setScaleX(look.shadowScaleX);
        addChild(_shadowSprite);
    }

    _bodyContainer = kiosk_detail::emptyHolder(kiosk_detail::kKioskEmptyFrame);
    // Without a body there is nothing to hang the layers on; the car remains a shadow at most and
    // no frame updates are requested.
    if (!_bodyContainer) return;
    addChild(_bodyContainer);
    const float rest = _bobRange.first;
    _bodyContainer->setPosition(0, rest);
    // Each half of the bob gets its own random length of 1 to 1.2 seconds, so neighbouring cars
    // drift out of step.
    const float bobSeconds = 1 + 0.2f * uniformDraw();
    // moveTo sets both coordinates, so the current x is passed along to keep the bob vertical,
    // here between y 80 and 90.
    const float x = _bodyContainer->position().x;
    _bodyContainer->run(engine::act::forever(engine::act::sequence({
        engine::act::sineInOut(engine::act::moveTo(bobSeconds, engine::Vec2(x, rest + _bobRange.second))),
        engine::act::sineInOut(engine::act::moveTo(bobSeconds, engine::Vec2(x, rest))),
    })));

    auto addLayer = [this](const char* frame, const engine::Vec2& position, bool tinted,
                           const engine::Color3B& tint) -> std::shared_ptr<engine::Sprite> {
        if (!frame) return {};
        std::shared_ptr<engine::Sprite> layer = GNUtils::createSprite(frame, position);
        if (!layer) return layer;
        if (tinted) layer->setColour(DravikUtil::colorFromccc3(tint));
        _bodyContainer->addChild(layer.get());
        return layer;
    };
    // The order of these calls is the stacking order: the customer goes between the back and front
    // layers and so appears to sit inside the car.
    addLayer(look.backTint, look.backLayersPosition, true, colour);
    addLayer(look.back, look.backLayersPosition, false, colour);
    _customerSprite = addLayer(customerFrameName(customerId), engine::Vec2(0, 0), false, colour);
    addLayer(look.frontTint, engine::Vec2(0, 0), true, colour);
    addLayer(look.front, engine::Vec2(0, 0), false, colour);

    if (look.motor) {
        _motorSprite = addLayer(look.motor, kMotorPosition, false, colour);
        if (_motorSprite) {
            _motorSprite->run(pulseForever(1.0f, 0.92f, 1.0f));
            // A child's position counts from the motor's lower left corner, hence the half sizes.
            // A motor of 40 by 30 would put the flame at (20, -11), and z -1 draws it behind the
            // motor.
            const engine::Size& size = _motorSprite->contentSize();
            _addFlameTo(_motorSprite.get(), engine::Vec2(size.width / 2, size.height / 2 - kFlameBelowMotor), -1);
        }
    } else {
        // The holder takes the skew from update while the flame inside it runs its scale pulse, so
        // the two motions stay on separate nodes.
        _flameHolder = kiosk_detail::emptyHolder(kiosk_detail::kKioskEmptyFrame);
        if (_flameHolder) {
            _flameHolder->setPosition(look.flameHolderPosition);
            _bodyContainer->addChild(_flameHolder.get(), -1);
            _addFlameTo(_flameHolder.get(), engine::Vec2(0, 0), 0);
        }
    }
    scheduleFrameUpdate();
}

void KioskVehicle::_addFlameTo(engine::Node* parent, const engine::Vec2& position, int z) {
    std::shared_ptr<engine::Sprite> flame = GNUtils::createSprite(kFlameFrame, position);
    if (!flame) return;
    parent->addChild(flame.get(), z);
    flame->run(flamePulse());
}

void KioskVehicle::update(float dt) {
    GNBase<engine::Sprite>::update(dt);
    // The first frame thus measures no movement, and placing a new car in the queue does not jolt
    // the springs.
    if (_lastPosition.y == kUntakenY) _lastPosition = position();
    // Points moved left since the last frame; the springs run per frame, not per second.
    const float moved = _lastPosition.x - position().x;

    if (_customerSprite) {
        const float skew = _customerSprite->skewX();
        // Past a skew of 3 the spring is stiffer and more strongly damped. The target is capped at
        // 6, which is reached at 1.5 points per frame.
        const bool leaning = skew > 3;
        _customerSprite->setSkewX(springStep(_customerLeanSpeed, skew, std::clamp(4 * moved, -6.0f, 6.0f),
                                             leaning ? 0.2f : 0.1f, leaning ? 0.8f : 0.9f));
    }
    if (_motorSprite) {
        // The motor swings against the customer's lean: 2 points to the left give a target of -28
        // here and the full 6 for the customer. Once the car stops the target is 0 and the swing
        // dies out.
        _motorSprite->setRotation(springStep(_motorSwingSpeed, _motorSprite->rotation(),
                                             std::clamp(-14 * moved, -50.0f, 50.0f), 0.05f, 0.95f));
    } else if (_flameHolder) {
        _flameHolder->setSkewX(
            springStep(_flameLeanSpeed, _flameHolder->skewX(), std::clamp(-10 * moved, -25.0f, 25.0f), 0.1f, 0.9f));
    }
    // Stored after the springs have run, since they need the old position.
    _lastPosition = position();

    if (_shadowSprite && _bodyContainer) {
        // The rise runs from 0 at rest to 1 at the top of the bob, which takes the shadow's
        // opacity from about 178 down to about 102.
        const float rise = (_bodyContainer->position().y - _bobRange.first) / _bobRange.second;
        _shadowSprite->setOpacity(static_cast<uint8_t>(std::clamp(255 * (0.7f - 0.3f * rise), 0.0f, 255.0f)));
    }
}
