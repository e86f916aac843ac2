#include "state/CloudUtil.h"

#include "app/Allocators.h"
#include "platform/GNLOG.h"

std::shared_ptr<CloudUtil> CloudUtil::sharedUtil() {
    static std::shared_ptr<CloudUtil> util = gn_managed_allocator<CloudUtil>::alloc();
    return util;
}

void CloudUtil::handleCloudUpdate() {
    ++cloudUpdateRequestsForTesting;
    GNLOG::LOG("CloudUtil: handleCloudUpdate");
}
