#pragma once

#include <ctime>
#include <functional>
#include <string>

// Forms of a duration text (h, m, s: whole hours, minutes within the hour, seconds within the minute).
enum TimeFormatTypes : int {
    TimeFormatSpaced = 0,      // as 4
    TimeFormatCompact = 1,     // 1h05m, 3m05s, 5s
    TimeFormatTwoParts = 2,    // 1h 05m, 3m 05s, 5s
    TimeFormatParts = 3,       // 1h5m, 3m5s, 5s
    TimeFormatSpacedParts = 4, // 1h 5m, 3m 5s, 5s
    TimeFormatAllParts = 5,    // 1h 5m 3s
    TimeFormatClock = 6,       // 1:05, 3:05, 5
    TimeFormatFullClock = 7,   // 01:00:00, 00:03:05, 00:00:05
};

// The game's clock. Trusted time is the wall clock corrected by an offset measured from the device's elapsed time
// since boot, which the user cannot change; every timer of the game reads it. Also the duration and date texts.
class TimerController {
public:
    static std::string formatTime(int seconds);
    static std::string formatTime(int seconds, TimeFormatTypes type);
    // The unit letters in the current language.
    static void languageUpdated();
    // Local date and time, "%Y.%m.%d %X" (with the UTC calendar "%Y.%m.%d %H:%M:%S", whatever the locale).
    static std::string formatDate(double time);
    // The calendar every date of the game is told in: the device's local time, or UTC when set below.
    static std::tm calendarTime(std::time_t seconds);
    // The seconds of a calendar time (its tm_isdst -1: whether summer time holds is looked up).
    static double secondsOfCalendarTime(std::tm calendar);

    // The wall clock in seconds with microseconds, without the offset.
    static double currentTimeStampInternal();
    // The trusted time: the wall clock plus the clock-change offset.
    static double currentTimeStamp();
    // Measures the offset from the stored time record, or writes a new record (first run, reboot, a damaged
    // record or an elapsed time that went backwards).
    static void updateTimeOffset();
    static double timeOffset() { return _timeOffset; }

    // Tests: the wall clock to read instead of the device's (an empty function restores it).
    static void setClockForTesting(std::function<double()> clock);
    // The desktop host: the wall clock reads this many seconds later from now on, as after a time away.
    static void moveWallClock(double seconds);
    // The desktop host's fixed clock: dates are told in UTC, so that a run does not depend on the machine's time
    // zone or locale.
    static void setUtcCalendar(bool utc);

private:
    // Called wherever the state first changes.
    static void _registerReset();

    static double _timeOffset;
    static std::function<double()> _clock;
    static double _wallClockShift;
    static bool _utcCalendar;
    static std::string _secondsLetter;
    static std::string _minutesLetter;
    static std::string _hoursLetter;
    static std::string _daysLetter;
};
