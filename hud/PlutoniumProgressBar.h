#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

// The level-end bar of zombies toward the next plutonium: one slot per zombie needed, the plutonium at its right
// end. Each zombie fills a slot; a full bar sends "START_PLUTONIUM_TWEEN" with itself, hides its plutonium and
// lays itself out again for the next target a second later (or at the next zombie).
class PlutoniumProgressBar : public GNBase<engine::Sprite> {
public:
    static constexpr int kSlotPictures = 20;
    // More slots than this never fit the band.
    static constexpr int kMaxSlots = 12;
    static constexpr int kResetTag = 1233;

    // Empty when the second phase fails. current is clamped below max.
    static std::shared_ptr<PlutoniumProgressBar> createWithCurrentAmount(int currentAmount, int maxAmount,
                                                                         int nextMaxAmount);
    static std::shared_ptr<PlutoniumProgressBar> create();
    ~PlutoniumProgressBar() override;
    bool init() override;
    bool initWithCurrentAmount(int currentAmount, int maxAmount, int nextMaxAmount);

    // Fills the next slot; true when this zombie completed the bar.
    bool addOneZombie();
    void resetAppearance();
    engine::Vec2 plutoniumPosition() const;
    void tweenOnePlutoniumToPlayer();

    std::string typeName() const override { return "PlutoniumProgressBar"; }

    std::shared_ptr<engine::Sprite> _leftBorder, _rightBorder, _slice, _plutoniumIcon;
    std::vector<std::shared_ptr<engine::Sprite>> _emptySlots;
    std::vector<std::shared_ptr<engine::Sprite>> _filledSlots;
    int _nextMaxAmount = 0;
    bool _needsReset = false;
    bool _appearanceDirty = false;
    int _currentAmount = 0;
    int _maxAmount = 0;
};
