#include "app/DravikMathUtil.h"

#include <cmath>

namespace {
// rand() / 2^31 is in [0, 1): RAND_MAX is 2^31 - 1 here.
constexpr double kRandRange = 2147483648.0;
} // namespace

float DravikMathUtil::randomNumberFrom(int a, int b) {
    const double span = static_cast<double>(b) - a + 0.99999;
    return static_cast<float>(std::floor(span * std::rand() / kRandRange) + a);
}

float DravikMathUtil::randomFloatFrom(float a, float b) {
    const float drawn = static_cast<float>((b - a) * (std::rand() / kRandRange) + a);
    // Rounding to float takes the topmost draws up to b itself: the range stays open there.
    return a < b && drawn >= b ? std::nextafter(b, a) : drawn;
}

float DravikMathUtil::bezierValAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

engine::Rect DravikMathUtil::centeredRectFromWidth(float width, float height) {
    return {-width / 2, -height / 2, width, height};
}

long DravikMathUtil::randomIndexDraw() {
    return random();
}
