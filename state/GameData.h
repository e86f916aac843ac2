#pragma once

#include <map>
#include <memory>

// The one game-state object of the player's progress.
class GameData {
public:
    static std::shared_ptr<GameData> sharedData();

    // One shot of the equipment was used: its ammunition drops by one, never below 0.
    void itemUsedWithEquipmentWithId(int equipmentId);
    int ammoCountForEquipment(int equipmentId) const;
    void setAmmoCountForEquipment(int equipmentId, int count) { _ammoCounts[equipmentId] = count; }

private:
    std::map<int, int> _ammoCounts;
    static std::shared_ptr<GameData> _sharedData;
};
