#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <memory>
#include <string>

// The catch count shown over a zombie (least form: a node the zombie places over itself).
class CatchIndicator : public GNBase<engine::Node> {
public:
    static std::shared_ptr<CatchIndicator> create();

    // Zombies caught together.
    int32_t _catchCount = 0;

    std::string typeName() const override { return "CatchIndicator"; }
};
