#include "hud/WeaponChangeIndicator.h"

#include "app/Allocators.h"

std::shared_ptr<WeaponChangeIndicator> WeaponChangeIndicator::create() {
    auto indicator = gn_vantic_allocator<WeaponChangeIndicator>::alloc();
    if (!indicator->init()) return {};
    return indicator;
}
