#include "app/FPSManager.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

std::shared_ptr<FPSManager>& FPSManager::_sharedManager = *new std::shared_ptr<FPSManager>();

namespace {
// The filter's state is shared by the process, not by the instance.
float frameTimes[3] = {0.016667f, 0.016667f, 0.016667f};
int nextSlot = 1; // 1, 2 or 3
float smoothed = 0.016f;

// A process starts with a settled filter.
const ResetRegistry::AtLoad registerReset("FPSManager filter", [] {
    frameTimes[0] = frameTimes[1] = frameTimes[2] = 0.016667f;
    nextSlot = 1;
    smoothed = 0.016f;
});

// The bounds are these decimal constants, not exactly 1/60 and 1/30.
constexpr float kShortestFrame = 0.016667f;
constexpr float kLongestFrame = 0.033333f;
constexpr float kSmoothing = 0.1f;

float medianOfThree(float a, float b, float c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}
} // namespace

std::shared_ptr<FPSManager> FPSManager::sharedManager() {
    if (!_sharedManager) {
        _sharedManager = gn_managed_allocator<FPSManager>::alloc();
        ResetRegistry::addHolder("FPSManager", _sharedManager);
    }
    // Scheduled on first use; again only should the engine have been reset since.
    FPSManager* manager = _sharedManager.get();
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    if (!scheduler.hasFrameUpdate(manager)) {
        scheduler.addFrameUpdate(
            manager, kUpdatePriority, [manager](float dt) { manager->update(dt); }, false);
    }
    return _sharedManager;
}

void FPSManager::update(float dt) {
    frameTimes[nextSlot - 1] = dt;
    nextSlot = nextSlot % 3 + 1;

    auto variables = DebugVariables::sharedVariables();
    float x = dt;
    if (variables && variables->useMedianFrameTime) x = medianOfThree(frameTimes[0], frameTimes[1], frameTimes[2]);
    smoothed = kSmoothing * x + (1 - kSmoothing) * smoothed;
    float f = variables && variables->useRawFrameTime ? x : smoothed;
    f = std::clamp(f, kShortestFrame, kLongestFrame);

    _filteredFrameTime = f;
    _FPSRatio = 60 / (1 / f);
}
