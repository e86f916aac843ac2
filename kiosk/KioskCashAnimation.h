#pragma once

#include "app/GNBase.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/KioskAnimatedCoin.h"

#include <memory>

// The badge of one payment: the amount in the number font with a spinning coin right of it, the pair centred on
// the node's origin; both pop in. Its owner flies and removes it, and may count the label by setting
// `_displayedAmount` while `_isCounting`.
class KioskCashAnimation : public GNBase<engine::Sprite> {
public:
    // Always the node; when its frame cannot be had it holds neither coin nor label.
    static std::shared_ptr<KioskCashAnimation> createWithCashAmount(int amount);
    void initWithCashAmount(int amount);

    // The label shows the smallest whole number not below `_displayedAmount`.
    void updateLabel();

    engine::Label* amountLabel() const { return _amountLabel; }
    const std::shared_ptr<KioskAnimatedCoin>& coin() const { return _coin; }
    int cashAmount() const { return _cashAmount; }

    void update(float dt) override;
    std::string typeName() const override { return "KioskCashAnimation"; }

    float _displayedAmount = 0;
    bool _isCounting = false;

protected:
    KioskCashAnimation() = default;

private:
    engine::Label* _amountLabel = nullptr; // owned by the node tree
    std::shared_ptr<KioskAnimatedCoin> _coin;
    int _cashAmount = 0;
};
