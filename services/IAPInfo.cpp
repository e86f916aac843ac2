#include "services/IAPInfo.h"

#include "app/Allocators.h"
#include "platform/GNLOG.h"

std::shared_ptr<IAPInfo> IAPInfo::sharedInfo() {
    static std::shared_ptr<IAPInfo> info = gn_managed_allocator<IAPInfo>::alloc();
    return info;
}

void IAPInfo::requestProductInfoFromAppStore() {
    GNLOG::LOG("IAPInfo: requestProductInfoFromAppStore");
}
