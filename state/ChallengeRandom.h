#pragma once

#include <cstdlib>

// A fraction in [0, 1) from one rand() draw, as the challenge and zombie-set rules draw them.
inline double challengeFraction() {
    return double(std::rand()) / 2147483648.0;
}
