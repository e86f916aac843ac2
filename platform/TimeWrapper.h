#pragma once

#include <cstdint>

namespace gn {

class TimeWrapper {
public:
    // Milliseconds since the device booted; the user cannot change it.
    static int64_t getElapsedRealTime();
};

} // namespace gn
