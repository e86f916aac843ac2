#include "state/CloudUtil.h"

#include "app/Allocators.h"
#include "platform/GNLOG.h"

std::shared_ptr<CloudUtil> CloudUtil::sharedUtil() {
    static std::shared_ptr<CloudUtil> util = gn_managed_allocator<CloudUtil>::alloc();
    return util;
}

void CloudUtil::enteredBackground() {
    GNLOG::LOG("CloudUtil: enteredBackground");
}

void CloudUtil::enteredForeground() {
    GNLOG::LOG("CloudUtil: enteredForeground");
}

bool CloudUtil::openCloudPopupIfNeeded() {
    GNLOG::LOG("CloudUtil: openCloudPopupIfNeeded");
    return opensDialogForTesting;
}

void CloudUtil::updateAlertViews() {
    GNLOG::LOG("CloudUtil: updateAlertViews");
}
