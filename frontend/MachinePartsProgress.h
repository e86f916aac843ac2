#pragma once

#include "app/GNBase.h"
#include "content/MachineIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>

namespace engine {
class Label;
}
class ProgressBarController;

// The squeezer page's counter of one machine-part kind: icon, "owned/needed", a bar that fills towards the need
// and a check mark once it is met.
class MachinePartsProgress : public GNBase<engine::Sprite> {
public:
    // Empty when the sprite cannot be made.
    static std::shared_ptr<MachinePartsProgress> createWithMachinePartId(MachinePartIds kind);
    bool initWithMachinePartId(MachinePartIds kind);
    bool init() override;

    void updateCurrentAmount(int owned, int needed);
    // Where the part icon sits, in the counter's own space.
    engine::Vec2 iconPosition() const { return _iconPosition; }

    MachinePartIds partKind() const { return _partKind; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    const std::shared_ptr<ProgressBarController>& bar() const { return _bar; }
    const std::shared_ptr<engine::Sprite>& completeGroup() const { return _completeGroup; }
    const std::shared_ptr<engine::Sprite>& ghostGroup() const { return _ghostGroup; }
    const std::shared_ptr<engine::Sprite>& checkMark() const { return _checkMark; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }

protected:
    MachinePartsProgress() = default;

private:
    MachinePartIds _partKind = static_cast<MachinePartIds>(0);
    std::shared_ptr<engine::Label> _amountLabel;
    std::shared_ptr<ProgressBarController> _bar;
    std::shared_ptr<engine::Sprite> _completeGroup;
    std::shared_ptr<engine::Sprite> _ghostGroup;
    std::shared_ptr<engine::Sprite> _checkMark;
    std::shared_ptr<engine::Sprite> _icon;
    engine::Vec2 _iconPosition;
};
