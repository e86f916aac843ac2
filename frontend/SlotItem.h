#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "frontend/SlotPrizeInfo.h"

#include <memory>
#include <string>

namespace engine {
class Label;
}
class NumberBackground;

// One symbol on a reel: the picture of its prize (a blurred filler, a blank, the start symbol, no win or a prize
// with its amount plate), the pulse of a won prize and the glow behind it.
class SlotItem : public GNBase<engine::Node> {
public:
    // The action tag of the won prize's pulse.
    static constexpr int kHighlightTag = 303;

    static std::shared_ptr<SlotItem> createWithPrizeInfo(const std::shared_ptr<SlotPrizeInfo>& prize);
    bool initWithPrizeInfo(const std::shared_ptr<SlotPrizeInfo>& prize);
    bool init() override;

    // (Re)builds the picture; a blurred filler gets a new random look each time.
    void createItem();
    void newRandomAppearance();
    // speedRatio: the reel's speed over its maximum; stretches the picture vertically above 0.6.
    void updateAppearanceWithSpeedRatio(float speedRatio);
    // closeness: 1 at the reel's centre, 0 a spacing away or more; fades symbols that are not fillers.
    void updateAppearanceWithPositionRatio(float closeness);
    void prepareForTween();
    void startHighlight();
    void showBgGlow();

    std::string typeName() const override { return "SlotItem"; }

    const std::shared_ptr<SlotPrizeInfo>& prizeInfo() const { return _prizeInfo; }
    int prizeType() const { return _prizeInfo ? _prizeInfo->type : SlotPrizeTypeEmpty; }
    const std::shared_ptr<engine::Sprite>& itemSprite() const { return _itemSprite; }
    const std::shared_ptr<engine::Sprite>& glowHolder() const { return _glowHolder; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    const std::shared_ptr<NumberBackground>& amountPlate() const { return _amountPlate; }
    const std::string& frameName() const { return _frameName; }
    // The picture's vertical scale right after it was built (-1 for a mirrored filler).
    float baseScale() const { return _baseScale; }

protected:
    SlotItem() = default;

private:
    void _createAmountPlate();

    std::shared_ptr<SlotPrizeInfo> _prizeInfo;
    std::shared_ptr<engine::Sprite> _itemSprite, _glowHolder;
    std::shared_ptr<engine::Label> _amountLabel;
    std::shared_ptr<NumberBackground> _amountPlate;
    std::string _frameName;
    float _baseScale = 1;
};

// The mini game's symbol: the same symbol over a mini-game prize.
class MiniGameSlotItem : public SlotItem {
public:
    static std::shared_ptr<MiniGameSlotItem> createWithPrizeInfo(const std::shared_ptr<MiniGameSlotPrizeInfo>& prize);
    std::string typeName() const override { return "MiniGameSlotItem"; }

protected:
    MiniGameSlotItem() = default;
};
