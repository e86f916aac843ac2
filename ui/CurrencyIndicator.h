#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
}
namespace gn {
class SoundSource;
}
class DataNode;
class NumberBackground;

// The cash and plutonium counters: a plate, an icon and a number each. It never changes GameData: it shows the
// saved amounts minus what is still hidden. Callers credit GameData first, hide the new amount here (addDelayed...,
// or a count-up with addCash) and reveal it when the flying coin or plutonium lands at cashPosition or
// plutoniumPosition. Hosts call updateCurrencyLabels after changing the amounts. Positions in the parent's space.
class CurrencyIndicator : public GNBase<engine::Sprite> {
public:
    static constexpr int kMoveTag = 400;
    static constexpr int kBounceTag = 401;
    static constexpr float kMoveSeconds = 0.2f;

    // Empty when the sprite cannot be made. The popup gap is in points between the two plates.
    static std::shared_ptr<CurrencyIndicator> createWithCashPosition(const engine::Vec2& cashPosition,
                                                                     const engine::Vec2& plutoniumPosition,
                                                                     const engine::Vec2& popupOpenPosition,
                                                                     float popupGap);
    ~CurrencyIndicator() override;

    void _initWithCashPosition(const engine::Vec2& cashPosition, const engine::Vec2& plutoniumPosition,
                               const engine::Vec2& popupOpenPosition, float popupGap);
    void updateCurrencyLabels();

    // Hides the amount now and counts it into the number over `duration` seconds after `delay` seconds.
    void addCash(int amount, float duration);
    void addCash(int amount, float duration, float delay);
    void removeDelayedCashObject(const std::shared_ptr<DataNode>& countUp);
    void cashDelayEnded(const std::shared_ptr<DataNode>& countUp);
    // Cash still hidden: every count-up's remainder and the pending cash.
    int currentDelayedCashAmount() const;
    void addDelayedCash(int amount);
    void applyDelayedCash(int amount);
    void bounceCashLabel();
    // Amounts below 1 are ignored.
    void addDelayedPremiumCurrency(int amount);
    void applyDelayedPremiumCurrency(int amount);

    // World positions of the two numbers, where flying currency lands.
    engine::Vec2 cashPosition() const;
    engine::Vec2 plutoniumPosition() const;

    void tweenCurrencyElement(const std::shared_ptr<engine::Node>& element, const engine::Vec2& target);
    void tweenToDefaultPosition();
    void tweenToPopupOpenPosition();
    // Stops the counter roll without its end sound.
    void stopSounds();

    void update(float dt) override;
    std::string typeName() const override { return "CurrencyIndicator"; }

    const std::shared_ptr<engine::Label>& cashLabel() const { return _cash.label; }
    const std::shared_ptr<engine::Label>& plutoniumLabel() const { return _plutonium.label; }
    const std::shared_ptr<NumberBackground>& cashPlate() const { return _cash.plate; }
    const std::shared_ptr<NumberBackground>& plutoniumPlate() const { return _plutonium.plate; }
    const std::shared_ptr<engine::Sprite>& cashIcon() const { return _cash.icon; }
    const std::shared_ptr<engine::Sprite>& plutoniumIcon() const { return _plutonium.icon; }
    int pendingPremiumCurrency() const { return _pendingPlutonium; }
    bool holdsRollSound() const { return static_cast<bool>(_rollSound); }

protected:
    CurrencyIndicator() = default;

private:
    struct Counter {
        std::shared_ptr<NumberBackground> plate;
        std::shared_ptr<engine::Sprite> icon;
        std::shared_ptr<engine::Label> label;
        engine::Vec2 defaultPosition, iconOffset, labelOffset;
        float labelBaseScale = 0;
    };
    void _buildCounter(Counter& counter, const engine::Vec2& position, const char* iconFrame, int amount);
    void _fitPlate(const Counter& counter, float labelScaleX, float capWidth);
    void _moveCounter(const Counter& counter, const engine::Vec2& platePosition);
    void _bounce(const Counter& counter);

    float _labelScaleFactor = 0.4f;
    float _iconInset = 0;
    float _labelInset = 0;
    int _pendingCash = 0;
    Counter _cash;
    Counter _plutonium;
    engine::Vec2 _cashPosition;
    engine::Vec2 _plutoniumPosition;
    engine::Vec2 _popupOpenPosition;
    float _popupGap = 0;
    int _pendingPlutonium = 0;
    // One value node per running count-up, in start order: its integer is the part still hidden, its flag is set
    // while it waits for its delay.
    std::vector<std::shared_ptr<DataNode>> _countUps;
    std::shared_ptr<gn::SoundSource> _rollSound;
    float _uiScale = 1;
};
