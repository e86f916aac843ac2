#pragma once

#include "app/DravikMathUtil.h"
#include "engine/base/Types.h"

#include <cmath>
#include <cstdlib>

// Shared arithmetic of the hunt's effects (a detail header of hud/).
namespace effects {

constexpr float kPi = 3.14159265358979f;

// A fresh uniform draw in [0, 1): rand() / 2^31.
inline float r() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}
// A fresh draw in [-1, 1).
inline float signedR() {
    return 2 * r() - 1;
}
// The velocity of a direction (radians, y up) at a speed.
inline engine::Vec2 along(float theta, float speed) {
    return engine::Vec2(speed * std::cos(theta), speed * std::sin(theta));
}
// The exhaust of an emitter turned by `degrees` leaves in this direction (radians).
inline float exhaustDirection(float degrees) {
    return (180 - degrees) * kPi / 180;
}

} // namespace effects
