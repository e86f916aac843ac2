#pragma once

#include "app/Allocators.h"
#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

// An area of a level with a ground material of its own (the swamp areas where feet throw up mud).
class LevelMaterialInfo : public GNBase<engine::Node> {
public:
    static std::shared_ptr<LevelMaterialInfo> createWithRect(const engine::Rect& rect) {
        auto info = gn_vantic_allocator<LevelMaterialInfo>::alloc();
        if (!info->init()) return {};
        info->_rect = rect;
        return info;
    }
    std::string typeName() const override { return "LevelMaterialInfo"; }

    engine::Rect _rect; // points
};
