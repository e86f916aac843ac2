/*
 * Counts upload requests by looking for their timer in the engine's scheduler. The timer is
 * removed when seen, so the upload it stands for does not run and a later request can be told
 * apart.
 */
#include "tests/support/CloudPushes.h"

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/CloudWrapper.h"
#include "state/CloudUtil.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {
const char* const kUploadKey = "saveLocalDataToCloud";
} // namespace

void CloudPushes::readyCloud() {
    Jvm::setSetting("signedIn", "true");
    CloudUtil::sharedUtil();
    EXPECT_TRUE(Jvm::pumpUntil([] { return !gn::CloudWrapper::isOperationPending(); }));
    engine::Director::shared().step(1.0f / 60);
}

int CloudPushes::count() {
    const void* util = CloudUtil::sharedUtil().get();
    auto& scheduler = engine::Director::shared().scheduler();
    // Adds at most one per call, so call it between two requests to count both.
    if (scheduler.isScheduled(util, kUploadKey)) {
        ++_count;
        scheduler.unschedule(util, kUploadKey);
    }
    return _count;
}

} // namespace testing_support
