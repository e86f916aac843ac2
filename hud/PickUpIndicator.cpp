#include "hud/PickUpIndicator.h"

#include "app/Allocators.h"

std::shared_ptr<PickUpIndicator> PickUpIndicator::create() {
    auto indicator = gn_vantic_allocator<PickUpIndicator>::alloc();
    if (!indicator->init()) return {};
    return indicator;
}
