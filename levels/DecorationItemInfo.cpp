/*
 * Builds a decoration candidate in two steps, allocation then initialisation, and returns an empty
 * pointer when the base `init()` fails, before name or width is stored.
 */
#include "levels/DecorationItemInfo.h"

#include "app/Allocators.h"

std::shared_ptr<DecorationItemInfo> DecorationItemInfo::createWithFrameName(const std::string& frameName, float width) {
    auto item = gn_vantic_allocator<DecorationItemInfo>::alloc();
    if (!item->initWithFrameName(frameName, width)) return {};
    return item;
}

bool DecorationItemInfo::initWithFrameName(const std::string& frameName, float width) {
    if (!init()) return false;
    _frameName = frameName;
    _itemWidth = width;
    return true;
}
