// The trusted-time record is a saved dictionary like any other: whatever its file holds, the trusted clock must
// stay a finite time, and a record that is not two real times must never set it.
#include "app/TimerController.h"
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "engine/io/Files.h"
#include "platform/SaveLoadWrapper.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr double kWall = 1700000000; // the wall clock, seconds

const std::string& folder() {
    return fuzz_support::writableScratchFolder("timefuzz");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (folder(), TimerController::setClockForTesting([] { return kWall; }), true);
    (void)ready;
    gn::SaveLoadWrapper::resetForTesting();
    if (!engine::Files::shared().writeText(folder() + "pL7S1wgahClxjqnieD",
                                           std::string(reinterpret_cast<const char*>(data), size)))
        std::abort();
    TimerController::updateTimeOffset();
    // The preload that follows a fresh record answers (as a failure, no Java side here) on the game thread.
    engine::GameThread::drain();
    if (!std::isfinite(TimerController::timeOffset()) || !std::isfinite(TimerController::currentTimeStamp()))
        std::abort();
    return 0;
}
