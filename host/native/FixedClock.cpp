/*
 * Installs a clock callback that reads _seconds at each call, so later calls to set only need to
 * store a new value.
 */
#include "host/native/FixedClock.h"

#include "app/TimerController.h"
#include "platform/GNLOG.h"

bool FixedClock::_on = false;
double FixedClock::_seconds = 0;
const ResetRegistry::AtLoad FixedClock::_reset("FixedClock", [] {
    // Clearing the flag makes the next set install the clock again.
    _on = false;
    _seconds = 0;
});

void FixedClock::set(double seconds) {
    _seconds = seconds;
    if (_on) return;
    _on = true;
    TimerController::setClockForTesting([] { return _seconds; });
    TimerController::setUtcCalendar(true);
    GNLOG::setAddressesShown(false);
}
