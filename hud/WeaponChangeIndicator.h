#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <vector>

// The weapon-change icon that floats over the player (least form: the changes shown are recorded).
class WeaponChangeIndicator : public GNBase<engine::Node> {
public:
    static std::shared_ptr<WeaponChangeIndicator> create();
    // An `EquipmentIds` value; -1 no weapon.
    void weaponChanged(int id) { _shownWeapons.push_back(id); }

    std::vector<int> _shownWeapons;
    std::string typeName() const override { return "WeaponChangeIndicator"; }

protected:
    WeaponChangeIndicator() = default;
};
