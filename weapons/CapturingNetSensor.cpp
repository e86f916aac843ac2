/*
 * Builds the empty sprite for an arm body; its owner net and centre stay unset here.
 */
#include "weapons/CapturingNetSensor.h"

#include "app/Allocators.h"

std::shared_ptr<CapturingNetSensor> CapturingNetSensor::create() {
    auto sensor = gn_vantic_allocator<CapturingNetSensor>::alloc();
    if (!sensor->initWithFrameName("empty.png")) return {};
    sensor->setAnchorPoint(engine::Vec2(0, 0));
    return sensor;
}
