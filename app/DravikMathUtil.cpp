#include "app/DravikMathUtil.h"

#include <cmath>
#include <cstdlib>

float DravikMathUtil::randomNumberFrom(int a, int b) {
    return float(std::floor((double(b - a) + 0.99999) * double(std::rand()) / 2147483648.0) + double(a));
}
