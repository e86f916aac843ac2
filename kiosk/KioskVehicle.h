#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/CustomerIds.h"
#include "kiosk/VehicleIds.h"

#include <memory>
#include <utility>

// One customer's hovering car in the queue before the kiosk: a randomly tinted body that bobs, the customer
// riding in it, a swinging motor or a pulsing flame, and a ground shadow that fades as the body rises. The kiosk
// scene moves the car; each frame the car turns its own sideways motion into the customer's lean and the motor's
// or flame's swing.
class KioskVehicle : public GNBase<engine::Sprite> {
public:
    // Empty when the car's own frame cannot be set.
    static std::shared_ptr<KioskVehicle> createWithVehicleIdAndCustomer(VehicleIds vehicleId, CustomerIds customerId);
    // A random car and customer; the customer avoids `previous` (the car ahead's, CustomerIdNone for the first).
    static std::shared_ptr<KioskVehicle> createWithRandomVehicleAndCustomer(CustomerIds previous);

    // The figure frame of a customer ("customer_1.png" for unknown ids).
    static const char* customerFrameName(CustomerIds customerId);

    VehicleIds vehicleId() const { return _vehicleId; }
    CustomerIds customerId() const { return _customerId; }

    // The car's parts, for the scene and for inspection; the motor (car 0) or the flame holder (cars 1, 2) is empty.
    const std::shared_ptr<engine::Sprite>& bodyContainer() const { return _bodyContainer; }
    const std::shared_ptr<engine::Sprite>& customerSprite() const { return _customerSprite; }
    const std::shared_ptr<engine::Sprite>& motorSprite() const { return _motorSprite; }
    const std::shared_ptr<engine::Sprite>& flameHolder() const { return _flameHolder; }
    const std::shared_ptr<engine::Sprite>& shadowSprite() const { return _shadowSprite; }

    void update(float dt) override;
    std::string typeName() const override { return "KioskVehicle"; }

protected:
    KioskVehicle() = default;

private:
    void _initWithVehicleIdAndCustomer(VehicleIds vehicleId, CustomerIds customerId);
    void _initWithRandomVehicleAndCustomer(CustomerIds previous);
    void _addFlameTo(engine::Node* parent, const engine::Vec2& position, int z);

    std::shared_ptr<engine::Sprite> _flameHolder;
    std::shared_ptr<engine::Sprite> _motorSprite;
    std::shared_ptr<engine::Sprite> _customerSprite;
    std::shared_ptr<engine::Sprite> _bodyContainer;
    std::shared_ptr<engine::Sprite> _shadowSprite;
    // Rest height of the body above the car's position and its bob amplitude, points.
    std::pair<float, float> _bobRange{80, 10};
    // Position at the previous frame; y -1000 until the first frame has taken it.
    engine::Vec2 _lastPosition{0, -1000};
    // Velocities of the three springs, per frame (skew degrees, rotation degrees).
    float _customerLeanSpeed = 0;
    float _flameLeanSpeed = 0;
    float _motorSwingSpeed = 0;
    VehicleIds _vehicleId = VehicleIdFirst;
    CustomerIds _customerId = CustomerIdNone;
};
