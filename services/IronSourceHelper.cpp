#include "services/IronSourceHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "services/FirebaseRCHelper.h"

std::shared_ptr<IronSourceHelper> IronSourceHelper::sharedHelper() {
    static std::shared_ptr<IronSourceHelper> helper;
    if (!helper) {
        helper = gn_managed_allocator<IronSourceHelper>::alloc();
        ResetRegistry::addHolder("IronSourceHelper", helper);
    }
    return helper;
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace1() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace1();
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace2() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace2();
}

int IronSourceHelper::levelWhenAdsUnlockAtPlace3() {
    return FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtPlace3();
}

bool IronSourceHelper::canPlayAdWithPlacementId(int) const {
    return false;
}
