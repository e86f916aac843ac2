#include "services/IAPHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"

std::shared_ptr<IAPHelper> IAPHelper::sharedHelper() {
    static std::shared_ptr<IAPHelper> helper;
    if (!helper) {
        helper = gn_managed_allocator<IAPHelper>::alloc();
        ResetRegistry::addHolder("IAPHelper", helper);
    }
    return helper;
}
