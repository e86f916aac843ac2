#include "app/TimerController.h"

#include <sys/time.h>

double TimerController::_timeOffset = 0;
std::function<double()> TimerController::_clock;

double TimerController::currentTimeStampInternal() {
    if (_clock) return _clock();
    timeval now{};
    gettimeofday(&now, nullptr);
    return double(now.tv_sec) + double(now.tv_usec) / 1e6;
}

double TimerController::currentTimeStamp() {
    return currentTimeStampInternal() + _timeOffset;
}

void TimerController::setClockForTesting(std::function<double()> clock) {
    _clock = std::move(clock);
}
