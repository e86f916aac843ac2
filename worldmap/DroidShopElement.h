#pragma once

#include "app/GNBase.h"
#include "content/DroidInfo.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class ButtonGraphics;
class NumberBackground;
namespace engine {
class Label;
}

// The map's count of owned droids ("owned/max") with the droid icon, and the droid-shop plus button drawn over them
// while more droids can be bought.
class DroidShopElement : public GNBase<engine::Sprite> {
public:
    // Empty on failure.
    static std::shared_ptr<DroidShopElement> createWithBuyButtonGraphics(const std::shared_ptr<ButtonGraphics>& graphics);
    bool initWithBuyButtonGraphics(const std::shared_ptr<ButtonGraphics>& graphics);
    ~DroidShopElement() override;
    // Rereads the count and lays the parts out: the plus button only below the maximum and from level 7.
    void updateState();

    ButtonGraphics* buttonGraphics() const { return _buttonGraphics.get(); }
    engine::Sprite* droidIcon() const { return _droidIcon.get(); }
    engine::Label* countLabel() const { return _countLabel.get(); }
    NumberBackground* countPlate() const { return _countPlate.get(); }
    DroidTypes droidType() const { return _droidType; }
    std::string typeName() const override { return "DroidShopElement"; }

protected:
    DroidShopElement() = default;

private:
    std::shared_ptr<ButtonGraphics> _buttonGraphics;
    DroidTypes _droidType{};
    std::shared_ptr<engine::Sprite> _droidIcon;
    std::shared_ptr<engine::Label> _countLabel;
    std::shared_ptr<NumberBackground> _countPlate;
};
