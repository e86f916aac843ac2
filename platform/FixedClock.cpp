/*
 * Replaces the timer's clock with a settable number of seconds and switches its calendar to UTC.
 */
#include "platform/FixedClock.h"

#include "app/TimerController.h"

namespace gn {

bool FixedClock::_on = false;
double FixedClock::_seconds = 0;
const ResetRegistry::AtLoad FixedClock::_reset("FixedClock", [] {
    _on = false;
    _seconds = 0;
});

void FixedClock::set(double seconds) {
    _seconds = seconds;
    // Installed once: the lambda reads _seconds at each call.
    if (_on) return;
    _on = true;
    TimerController::setClockForTesting([] { return _seconds; });
    TimerController::setUtcCalendar(true);
}

} // namespace gn
