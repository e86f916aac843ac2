#include "hud/CatchIndicator.h"

#include "app/Allocators.h"

std::shared_ptr<CatchIndicator> CatchIndicator::create() {
    auto indicator = gn_vantic_allocator<CatchIndicator>::alloc();
    if (!indicator->init()) return {};
    return indicator;
}
