/*
 * Computes the easing curves as plain functions of t, without state. The end points are answered
 * before any formula, so rounding in cos, sin or pow cannot shift them, and a t outside 0 to 1 is
 * clamped. Between them the back and elastic curves may leave that range.
 */
#include "engine/actions/Actions.h"

#include <cmath>

namespace engine {
namespace ease {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;
} // namespace

// Every curve maps 0 to 0 and 1 to 1 exactly, so an eased action still ends on its target value.

float sineIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(1 - std::cos(t * kPi / 2));
}

float sineOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(std::sin(t * kPi / 2));
}

float sineInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(-(std::cos(kPi * t) - 1) / 2);
}

float in(float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Rate 2 at t = 0.5 gives 0.25, a slow start.
    return static_cast<float>(std::pow(static_cast<double>(t), static_cast<double>(rate)));
}

float out(float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Answered here because the exponent below is 1 / rate.
    if (rate == 0) return 1;
    return static_cast<float>(std::pow(static_cast<double>(t), 1.0 / rate));
}

float inOut(float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double twice = 2.0 * t;
    // Two mirrored halves meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (twice < 1) return static_cast<float>(std::pow(twice, static_cast<double>(rate)) / 2);
    return static_cast<float>(1 - std::pow(2 - twice, static_cast<double>(rate)) / 2);
}

float backIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double s = kBackOvershoot;
    // Pulls back first: t = 0.5 gives about -0.088.
    return static_cast<float>(t * t * ((s + 1) * t - s));
}

float backOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double s = kBackOvershoot;
    double u = t - 1.0;
    // Mirror image of backIn: t = 0.5 gives about 1.088.
    return static_cast<float>(u * u * ((s + 1) * u + s) + 1);
}

float elasticOut(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A period of 0 would divide by zero: such a spring has already settled.
    if (period <= 0) return 1;
    double p = period;
    // A decaying sine around 1: with period 0.3 it first reaches 1 at t = 0.075 and is about 1.35
    // at t = 0.15.
    return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1);
}

} // namespace ease
} // namespace engine
