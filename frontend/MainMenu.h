#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The title screen (least form: an empty scene).
class MainMenu : public engine::Scene, public IGNSceneActions {
public:
    // Allocate, init, autorelease; null when init fails.
    static MainMenu* create();

    bool init() override;
    std::string typeName() const override { return "MainMenu"; }
};
