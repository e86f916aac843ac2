#include "state/GameData.h"

#include "app/Allocators.h"

#include <algorithm>

std::shared_ptr<GameData> GameData::_sharedData;

std::shared_ptr<GameData> GameData::sharedData() {
    if (!_sharedData) _sharedData = gn_managed_allocator<GameData>::alloc();
    return _sharedData;
}

void GameData::itemUsedWithEquipmentWithId(int equipmentId) {
    auto it = _ammoCounts.find(equipmentId);
    if (it != _ammoCounts.end()) it->second = std::max(it->second - 1, 0);
}

int GameData::ammoCountForEquipment(int equipmentId) const {
    auto it = _ammoCounts.find(equipmentId);
    return it == _ammoCounts.end() ? 0 : it->second;
}
