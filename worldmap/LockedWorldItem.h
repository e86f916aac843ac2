#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <string>

// The badge over a world still locked: the level that opens it (least form: the badge and its level).
class LockedWorldItem : public GNBase<engine::Sprite> {
public:
    bool initWithLevel(int unlockLevel);
    int unlockLevel() const { return _unlockLevel; }
    std::string typeName() const override { return "LockedWorldItem"; }

protected:
    LockedWorldItem() = default;

private:
    int _unlockLevel = 0;
};
