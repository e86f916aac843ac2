#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <memory>

namespace engine {
class Label;
}
class NumberBackground;

// The three machine-part counters in a row (part 1, 2, 3 from left to right, 20 points between the plates). Like
// the currency counters it never changes GameData: each shows the owned amount minus what is still pending, and
// callers hide new parts with addDelayedMachinePartN and reveal them when the flying part lands at
// machinePartNPosition. It waits at a hidden position and slides to a popup-open one while a popup deals in parts.
class MachinePartsIndicator : public GNBase<engine::Sprite> {
public:
    static constexpr int kSlideTag = 600;
    static constexpr int kBounceTag = 601;
    static constexpr int kPartCount = 3;

    static std::shared_ptr<MachinePartsIndicator> createWithHiddenPosition(const engine::Vec2& hiddenPosition,
                                                                           const engine::Vec2& popupOpenPosition);
    bool initWithHiddenPosition(const engine::Vec2& hiddenPosition, const engine::Vec2& popupOpenPosition);
    static std::shared_ptr<MachinePartsIndicator> create();
    // A row centred on the origin; the point plays no part in the layout.
    static std::shared_ptr<MachinePartsIndicator> createWithGameplayPosition(const engine::Vec2& position);
    bool initWithGameplayPosition(const engine::Vec2& position);
    bool init() override;

    void updateCurrencyLabels();
    engine::Vec2 machinePart1Position() const { return _partPosition(0); }
    engine::Vec2 machinePart2Position() const { return _partPosition(1); }
    engine::Vec2 machinePart3Position() const { return _partPosition(2); }
    // Amounts below 1 are ignored.
    void addDelayedMachinePart1(int amount) { _addDelayed(0, amount); }
    void addDelayedMachinePart2(int amount) { _addDelayed(1, amount); }
    void addDelayedMachinePart3(int amount) { _addDelayed(2, amount); }
    void applyDelayedMachinePart1(int amount) { _applyDelayed(0, amount); }
    void applyDelayedMachinePart2(int amount) { _applyDelayed(1, amount); }
    void applyDelayedMachinePart3(int amount) { _applyDelayed(2, amount); }

    void tweenElement(engine::Node* element, const engine::Vec2& target);
    void tweenToHidePosition();
    void tweenToPopupOpenPosition();

    bool isAtHiddenPosition() const { return _atHiddenPosition; }
    // Part index 0..2.
    const std::shared_ptr<engine::Label>& label(int part) const { return _parts[part].label; }
    const std::shared_ptr<NumberBackground>& plate(int part) const { return _parts[part].plate; }
    const std::shared_ptr<engine::Node>& group(int part) const { return _parts[part].group; }
    const std::shared_ptr<engine::Sprite>& icon(int part) const { return _parts[part].icon; }
    std::string typeName() const override { return "MachinePartsIndicator"; }

protected:
    MachinePartsIndicator() = default;

private:
    struct Part {
        std::shared_ptr<engine::Sprite> icon;
        std::shared_ptr<NumberBackground> plate;
        std::shared_ptr<engine::Label> label;
        std::shared_ptr<engine::Node> group;
        int pending = 0;
    };
    engine::Vec2 _partPosition(int part) const;
    void _addDelayed(int part, int amount);
    void _applyDelayed(int part, int amount);

    bool _atHiddenPosition = false;
    float _labelScale = 0.4f;
    float _iconInset = 20;
    float _labelInset = 50;
    std::array<Part, kPartCount> _parts;
    engine::Vec2 _hiddenPosition;
    engine::Vec2 _popupOpenPosition;
    // 1: the row is centred on the origin; 0: it starts at the origin.
    int _layoutMode = 0;
};
