#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

class CapturingNet;

// The user data of one arm body of a capturing net: the contact dispatch finds the net through it.
class CapturingNetSensor : public GNBase<engine::Sprite> {
public:
    // Made from "empty.png", anchor (0, 0); empty on failure.
    static std::shared_ptr<CapturingNetSensor> create();

    std::string typeName() const override { return "CapturingNetSensor"; }

    // Metres, in its body's frame.
    b2Vec2 _sensorCentre{0, 0};
    // The net it belongs to (which owns the sensor as a child).
    std::weak_ptr<CapturingNet> _ownerNet;
};
