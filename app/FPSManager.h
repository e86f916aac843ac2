#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

// Filters the engine's frame time and publishes FPSRatio, the factor by which every movement, frame-counted
// timer and physics step is scaled: 1.0 at 60 frames a second, 2.0 at 30. Held only by its shared pointer and
// never added to the scene graph.
class FPSManager : public GNBase<engine::Node> {
public:
    // The first call creates the filter and schedules its update every frame at priority -10.
    static std::shared_ptr<FPSManager> sharedManager();

    void update(float dt) override;

    float FPSRatio() const { return _FPSRatio; }
    int getTargetFPS() const { return _targetFPS; }
    void setTargetFPS(int fps) { _targetFPS = fps; }
    // Seconds, within [0.016667, 0.033333].
    float filteredFrameTime() const { return _filteredFrameTime; }

    std::string typeName() const override { return "FPSManager"; }

    static constexpr int kUpdatePriority = -10;

protected:
    FPSManager() = default;

private:
    int _targetFPS = 60;
    float _filteredFrameTime = 1.0f / 60;
    float _FPSRatio = 1.0f;

    // Never destroyed: the engine singletons it would touch may be gone at exit.
    static std::shared_ptr<FPSManager>& _sharedManager;
};
