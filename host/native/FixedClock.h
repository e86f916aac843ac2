#pragma once

#include "app/ResetRegistry.h"

// The desktop host's fixed clock: the game's wall clock reads what the launcher last set, so that it starts at
// one stated instant and moves only with the frames and the script's time away. While it is on, two runs of one
// script print the same log: the game's log lines leave addresses out, and dates are told in UTC.
class FixedClock {
public:
    // Turns the fixed clock on (for the rest of the process) and sets the wall clock to the seconds.
    static void set(double seconds);
    static bool isOn() { return _on; }
    static double now() { return _seconds; }

private:
    static bool _on;
    static double _seconds;
    static const ResetRegistry::AtLoad _reset;
};
