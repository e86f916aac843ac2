#include "state/CloudUtil.h"

#include "app/Allocators.h"
#include "platform/CloudWrapper.h"
#include "platform/GNLOG.h"

std::shared_ptr<CloudUtil>& CloudUtil::_sharedUtil = *new std::shared_ptr<CloudUtil>();

std::shared_ptr<CloudUtil> CloudUtil::sharedUtil() {
    if (!_sharedUtil) _sharedUtil = gn_managed_allocator<CloudUtil>::alloc();
    return _sharedUtil;
}

void CloudUtil::preloadDataFromCloud() {
    _cloudSaveFound = false;
    gn::CloudWrapper::preloadDataFromCloud();
}

void CloudUtil::handleCloudUpdate() {
    ++cloudUpdateRequestsForTesting;
    GNLOG::LOG("CloudUtil: cloud push requested");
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
