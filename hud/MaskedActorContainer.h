#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

// A container whose children are drawn inside a scissor rectangle recomputed from the camera's y: actors standing
// in a hole are cut off at the ground line (least form: it keeps the values; nothing is clipped yet).
class MaskedActorContainer : public GNBase<engine::Node> {
public:
    static std::shared_ptr<MaskedActorContainer> createWithYOffset(float yOffset);

    void updateCameraPositionY(float cameraY, float cameraScale) {
        _cameraY = cameraY;
        _cameraScale = cameraScale;
    }

    float yOffset() const { return _yOffset; }
    float cameraY() const { return _cameraY; }
    float cameraScale() const { return _cameraScale; }
    std::string typeName() const override { return "MaskedActorContainer"; }

private:
    float _yOffset = 0; // level pixels: the ground line
    float _cameraY = 0;
    float _cameraScale = 1;
};
