#pragma once

#include "engine/nodes/Scene.h"

// The hunt (least form: an empty scene).
class GameScene : public engine::Scene {
public:
    bool init() override;
    std::string typeName() const override { return "GameScene"; }
};
