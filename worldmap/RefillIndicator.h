#pragma once

#include "app/GNBase.h"
#include "content/EquipmentIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>

namespace engine {
class Label;
}

// The short pop-up over an equipment roll that says ammunition has just been restocked: the weapon's refill icon
// with "+1", counting up while more units of the same weapon arrive, fading 0.6 s after the last one. A unit of
// another weapon starts a new pop-up at once while the old one fades.
class RefillIndicator : public GNBase<engine::Sprite> {
public:
    static constexpr float kShowSeconds = 0.6f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kCountPulseTag = 8877;

    // Empty when the node cannot be made.
    static std::shared_ptr<RefillIndicator> create();

    void ammoStockedWithId(EquipmentIds id);
    void increaseItemCount();
    void animateOut();
    void resetAnimateOutTimer() { _animateOutTimer = kShowSeconds; }
    void update(float dt) override;

    // The refill icon of a weapon; the net's for any without one of its own.
    static const char* refillIconFrame(EquipmentIds id);

    bool isActive() const { return _active; }
    int count() const { return _count; }
    EquipmentIds equipmentId() const { return _equipmentId; }
    engine::Sprite* container() const { return _container.get(); }
    engine::Label* countLabel() const { return _countLabel.get(); }
    std::string typeName() const override { return "RefillIndicator"; }

protected:
    RefillIndicator() = default;

private:
    bool _active = false;
    int _count = 0;
    EquipmentIds _equipmentId = EquipmentIds(-2);
    std::shared_ptr<engine::Label> _countLabel;
    float _animateOutTimer = kShowSeconds; // seconds
    std::shared_ptr<engine::Sprite> _container;
};
