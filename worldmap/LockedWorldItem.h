#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

// The badge over a world still locked: a dark plate, a lock and the level that opens the world.
class LockedWorldItem : public GNBase<engine::Node> {
public:
    static std::shared_ptr<LockedWorldItem> createWithLevel(int unlockLevel);
    bool initWithLevel(int unlockLevel);
    int unlockLevel() const { return _unlockLevel; }
    std::string typeName() const override { return "LockedWorldItem"; }

protected:
    LockedWorldItem() = default;

private:
    int _unlockLevel = 0;
};
