/*
 * Makes a dock from two points given in either order, swapping them whole when the second lies
 * further left, so `spansX` can test a plain range.
 */
#include "levels/DockInfo.h"

#include "app/Allocators.h"

std::shared_ptr<DockInfo> DockInfo::createWithStartPosition(const engine::Vec2& start, const engine::Vec2& end) {
    auto dock = gn_vantic_allocator<DockInfo>::alloc();
    if (!dock->init() || !dock->initWithStartPosition(start, end)) return {};
    return dock;
}

bool DockInfo::initWithStartPosition(const engine::Vec2& start, const engine::Vec2& end) {
    const bool swapped = end.x < start.x;
    _start = swapped ? end : start;
    _end = swapped ? start : end;
    return true;
}
