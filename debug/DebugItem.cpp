/*
 * Holds one control's range, default and number format, and converts between a value and its 0 to
 * 100 slider percent.
 */
#include "debug/DebugItem.h"

#include "app/Allocators.h"

#include <algorithm>

std::shared_ptr<DebugItem> DebugItem::createWithId(const std::string& id) {
    auto item = gn_managed_allocator<DebugItem>::alloc();
    item->initWithId(id);
    return item;
}

bool DebugItem::init() {
    _decimals = 2;
    return true;
}

bool DebugItem::initWithId(const std::string& id) {
    _decimals = 2;
    _id = id;
    return true;
}

float DebugItem::normalizedValue(float value) const {
    // The range must not be empty. From -200 to 200 the value 100 gives 75.
    const float percent = (value - _minimum) / (_maximum - _minimum) * 100;
    return std::clamp(percent, 0.0f, 100.0f);
}

float DebugItem::realValue(float percent) const {
    return _minimum + std::clamp(percent, 0.0f, 100.0f) / 100 * (_maximum - _minimum);
}
