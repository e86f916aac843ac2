#pragma once

#include <memory>

// Process-wide tuning switches with fixed defaults.
class DebugVariables {
public:
    static std::shared_ptr<DebugVariables> sharedVariables();

    // Droid popup's weapon rolls and timers use their second layout; also picks the refill rules of ammunition.
    bool droidRollLayout = true;
};
