#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// The invisible sprite that marks a jaw trap's jaw bodies for the contact dispatch.
class TrapPart : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<TrapPart> create();

    bool init() override;
    std::string typeName() const override { return "TrapPart"; }
};
