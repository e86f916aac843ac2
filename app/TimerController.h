#pragma once

#include <functional>

// The game's clock: trusted time in seconds. Every stored time stamp of the player's progress comes from it.
class TimerController {
public:
    // The wall clock in seconds with microseconds, without the offset.
    static double currentTimeStampInternal();
    // The trusted time: the wall clock plus the clock-change offset.
    static double currentTimeStamp();

    // Tests: the wall clock to read instead of the device's (an empty function restores it).
    static void setClockForTesting(std::function<double()> clock);

private:
    static double _timeOffset;
    static std::function<double()> _clock;
};
