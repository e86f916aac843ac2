#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The world map (least form: an empty scene).
class WorldMap : public engine::Scene, public IGNSceneActions {
public:
    bool init() override;
    std::string typeName() const override { return "WorldMap"; }
};
