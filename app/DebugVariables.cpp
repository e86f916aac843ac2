#include "app/DebugVariables.h"

#include "app/Allocators.h"

std::shared_ptr<DebugVariables> DebugVariables::sharedVariables() {
    static std::shared_ptr<DebugVariables> _sharedVariables = gn_managed_allocator<DebugVariables>::alloc();
    return _sharedVariables;
}
