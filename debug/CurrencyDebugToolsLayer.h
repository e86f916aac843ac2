#pragma once

#include "debug/IDebugToolsLayer.h"

#include <memory>

namespace engine {
class Label;
} // namespace engine

// The currencies panel: the player level, plutonium, coins and the three machine-part stocks, each with buttons
// that step it, take it to an end or empty it, and a button outside the window that clears the recorded consent.
class CurrencyDebugToolsLayer : public IDebugToolsLayer {
public:
    ~CurrencyDebugToolsLayer() override;
    void SetDebugToolsWindowShown(bool shown) override;
    void initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) override;
    void implementDebugToolsLayer() override;

    void increasePlayerLevel(bool up);
    void maxOutPlayerLevel(bool toMinimum);
    // `empty` decides over `up`.
    void increasePlutonium(bool up, bool empty);
    void increaseCoins(bool up, bool empty);
    void increaseMachinePartsCount(int kind, bool up, bool empty);
    void resetGDPR();

    std::shared_ptr<engine::Label> _playerLevelLabel;
    std::shared_ptr<engine::Label> _plutoniumLabel;
    std::shared_ptr<engine::Label> _coinsLabel;
    std::shared_ptr<engine::Label> _machinePartLabels[3];

    static constexpr int kPlutoniumStep = 5000;
    static constexpr int kCoinStep = 1000000;
    static constexpr int kMachinePartStep = 10;
};
