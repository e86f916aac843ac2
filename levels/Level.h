#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class LevelHazard;
class LevelFixtureData;

// The base of every playable level: its ground and border body and its hazards. The ground's fixtures carry
// `LevelFixtureData` records the level owns.
class Level : public GNBase<engine::Node> {
public:
    b2Body* groundBody = nullptr;
    std::vector<std::shared_ptr<LevelHazard>> hazards;
    std::vector<std::shared_ptr<LevelFixtureData>> fixtureData;

    std::string typeName() const override { return "Level"; }
};
