#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// The hunt's camera (least form: the visible rectangle that levels read).
class CameraHelper : public GNBase<engine::Node> {
public:
    static std::shared_ptr<CameraHelper> create();

    // Level pixels.
    engine::Rect getCameraRect() const { return _cameraRect; }
    void setCameraRect(const engine::Rect& rect) { _cameraRect = rect; }

    std::string typeName() const override { return "CameraHelper"; }

private:
    engine::Rect _cameraRect;
};
