/*
 * Keeps a finger's start, its current position and a bounded trail of saved points, and works out
 * recent movement by subtracting one stored point from the current one.
 */
#include "ui/TouchPointInfo.h"

#include "app/Allocators.h"
#include "app/TimerController.h"

#include <algorithm>

std::shared_ptr<TouchPointInfo> TouchPointInfo::create(const engine::Vec2& point) {
    std::shared_ptr<TouchPointInfo> info = gn_vantic_allocator<TouchPointInfo>::alloc();
    if (!info->init()) return {};
    info->startPoint = point;
    info->currentPoint = point;
    info->_pointHistory[0] = point;
    info->_historySize = 1;
    info->lastSaveTime = TimerController::currentTimeStamp();
    return info;
}

void TouchPointInfo::saveLastPoint() {
    // When the trail is full, the shift overwrites index 0 and frees the last slot.
    if (_historySize == kHistoryLength) {
        std::move(_pointHistory.begin() + 1, _pointHistory.end(), _pointHistory.begin());
        --_historySize;
    }
    _pointHistory[_historySize++] = currentPoint;
    lastSaveTime = TimerController::currentTimeStamp();
}

engine::Vec2 TouchPointInfo::differenceFromOldPoints(int n) const {
    const std::size_t count = _historySize;
    // Also keeps a negative n away from the unsigned cast below.
    if (n < 2 || count < 2) return engine::Vec2();
    // With five points stored, n = 2 leads to index 4, the newest, and n = 4 to index 2.
    const std::size_t steps = std::min(static_cast<std::size_t>(n), count);
    // The sum of the steps from that point through the newer ones to the current point.
    return currentPoint - _pointHistory[count + 1 - steps];
}
