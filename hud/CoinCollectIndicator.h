#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

namespace engine {
class Label;
}
class ChallengeIndicator;

// The coin counter over the player: each coin picked up while it lives rises into it as a number and adds to the
// running total beside a spinning coin. While a collect-coins challenge runs it carries a challenge pointer worth
// the coin total, kept 40 points above it.
class CoinCollectIndicator : public GNBase<engine::Sprite> {
public:
    static constexpr int kTotalZ = 1;

    static std::shared_ptr<CoinCollectIndicator> create();
    bool init() override;

    void addCoinWithNumber(int value);
    // A risen number arrives: the shown total grows by it.
    void labelTweened(const std::shared_ptr<engine::Label>& label);
    // The flight to the cash counter starts: the challenge pointer goes to the HUD's list.
    void tweenToCurrencyLabelStarted();
    void update(float dt) override;

    std::string typeName() const override { return "CoinCollectIndicator"; }

    std::shared_ptr<engine::Label> _totalLabel;
    std::shared_ptr<engine::Sprite> _coinIcon;
    std::shared_ptr<ChallengeIndicator> _coinChallengeIcon;
    int _coinTotal = 0;

private:
    void _placeCoinIcon(float labelWidth);
};
