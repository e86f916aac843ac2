#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// The root of everything in a hunt that moves with the camera: the level, the middle layer and the front layer.
class GameLayer : public GNBase<engine::Node> {
public:
    // z-orders of the hunt's layers: the game layer and the controls in the scene, the rest inside the game layer.
    static constexpr int kSceneZ = -2;
    static constexpr int kControlsZ = -1;
    static constexpr int kLevelZ = -10;
    static constexpr int kMiddleZ = 0;
    static constexpr int kFrontZ = 10;

    // Size in points (the scene passes the real window size). The engine node's own second phase is not run.
    static std::shared_ptr<GameLayer> createWithSize(const engine::Size& size, bool flag);
    static std::shared_ptr<GameLayer> create();
    bool initWithSize(const engine::Size& size, bool flag);
    void updateBounds(const engine::Size& size) { _bounds = size; }

    std::string typeName() const override { return "GameLayer"; }

    engine::Size _bounds;
    // The camera position the hunt started from (pixels x zoom).
    engine::Vec2 _cameraStartOffset;
};
