#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class TextContainer;

// Over the player's head after a weapon switch: the new weapon's ammunition icon rises with its name beside it,
// the previous icon drops away, and the switch sounds. The first change after creation (the hunt's starting
// weapon) shows nothing.
class WeaponChangeIndicator : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<WeaponChangeIndicator> create();
    bool init() override;
    // An `EquipmentIds` value; -1 clears.
    void weaponChanged(int id);

    std::shared_ptr<engine::Sprite> _weaponIcon;
    std::shared_ptr<TextContainer> _weaponNameLabel;
    bool _skipNextChange = true;

    std::string typeName() const override { return "WeaponChangeIndicator"; }

protected:
    WeaponChangeIndicator() = default;
};
