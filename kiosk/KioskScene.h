#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The kiosk (least form: an empty scene).
class KioskScene : public engine::Scene, public IGNSceneActions {
public:
    bool init() override;
    std::string typeName() const override { return "KioskScene"; }
};
