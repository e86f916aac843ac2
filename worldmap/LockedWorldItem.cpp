#include "worldmap/LockedWorldItem.h"

bool LockedWorldItem::initWithLevel(int unlockLevel) {
    _unlockLevel = unlockLevel;
    return initWithFrameName("world_map_locked_bg.png");
}
