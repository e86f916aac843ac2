#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The settings scene (least form: an empty scene).
class SettingsScene : public engine::Scene, public IGNSceneActions {
public:
    bool init() override;
    std::string typeName() const override { return "SettingsScene"; }
};
