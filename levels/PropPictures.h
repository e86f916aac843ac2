#pragma once

#include "app/DravikMathUtil.h"

// The random draw the level props share.
namespace prop_pictures {

// One C library draw in [0, 1).
inline float unitRandom() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

} // namespace prop_pictures
