#include "hud/MiddleGraphicsHolder.h"

#include "app/Allocators.h"

std::shared_ptr<MiddleGraphicsHolder> MiddleGraphicsHolder::create() {
    auto holder = gn_vantic_allocator<MiddleGraphicsHolder>::alloc();
    if (!holder->init()) return {};
    return holder;
}
