#include "services/TapjoyHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"

std::shared_ptr<TapjoyHelper> TapjoyHelper::sharedHelper() {
    static std::shared_ptr<TapjoyHelper> helper;
    if (!helper) {
        helper = gn_managed_allocator<TapjoyHelper>::alloc();
        ResetRegistry::addHolder("TapjoyHelper", helper);
    }
    return helper;
}
