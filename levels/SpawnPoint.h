#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

// A ground hole zombies rise from and hide in (least form: what actors read and write).
class SpawnPoint : public GNBase<engine::Node> {
public:
    // Where the rising zombie's body starts relative to the hole.
    virtual engine::Vec2 spawnOffset() const { return engine::Vec2(0, 0); }

    std::string typeName() const override { return "SpawnPoint"; }

    // The hole's position, px.
    engine::Vec2 _position;
    // A zombie is rising out of or sinking into the hole, or has chosen it as a hiding place.
    bool _isOccupied = false;
};
