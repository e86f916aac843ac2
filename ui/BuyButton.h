#pragma once

#include "ui/ButtonGraphics.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class MachinePartsInfo;
class ScalableBgSprite;
class TextContainer;

// A button face that shows a price: a number of cash or premium currency beside the icon of its type, a store
// price text or a free text. It can stand in for the price with a turning loader during a store purchase, the
// maximum-level text, or a lock with the level that unlocks the item. The popup framework reads its price,
// currency and machine-part cost when it is tapped, and ignores taps while it is blocked.
class BuyButton : public ButtonGraphics {
public:
    static std::shared_ptr<BuyButton> createWithBuyButtonType(ButtonGraphicTypes type, int price,
                                                              const std::string& iconFrameName);
    virtual bool initWithBuyButtonType(ButtonGraphicTypes type, int price, const std::string& iconFrameName);

    // Back to the price state with a new number (a price of 0 keeps the free state).
    void updatePrice(int price);
    // A store price text in place of the number.
    void updatePriceString(const std::string& text);
    void updateAsFreeWithText(const std::string& text);
    void updateNeededMachineParts(const std::shared_ptr<MachinePartsInfo>& parts) { neededMachineParts = parts; }
    void updateToMaxLevel();
    void updateToUnlockedAtLevel(int level);
    void updateToMachineRunning();
    void showLoader();
    void hideLoader();
    void repositionPriceLAbelsWithDeltas(float dx, float dy);
    void showDisabledState() override;
    void showEnabledState() override;
    virtual void disableButtonWithState();
    virtual void enableButtonWithState();
    // The number or the free text, fitted to the room beside the icon.
    void updateAppearance();

    std::string typeName() const override { return "BuyButton"; }

    // The labels and marks, for owners and tests.
    const std::shared_ptr<engine::Label>& priceLabel() const { return _priceLabel; }
    const std::shared_ptr<engine::Label>& priceTTFLabel() const { return _priceTTFLabel; }
    const std::shared_ptr<engine::Label>& freeLabel() const { return _freeLabel; }
    const std::shared_ptr<TextContainer>& maxLevelText() const { return _maxLevelText; }
    const std::shared_ptr<TextContainer>& unlockText() const { return _unlockText; }
    const std::shared_ptr<engine::Label>& runningLabel() const { return _runningLabel; }
    const std::shared_ptr<engine::Sprite>& loader() const { return _loader; }
    const std::shared_ptr<engine::Sprite>& lockIcon() const { return _lockIcon; }
    const std::shared_ptr<ScalableBgSprite>& lockPlate() const { return _lockPlate; }
    float priceMaxWidth() const { return _priceMaxWidth; }
    float priceScale() const { return _priceScale; }
    bool isFree() const { return _isFree; }

    // 1 charges premium currency, any other value cash (0 the cash buttons, 2 the store item of type 60).
    int currencyType = -1;
    int price = 0;
    bool playsPurchaseSound = true;
    // Stands for something that cannot be bought now; the popup framework ignores a tap on it.
    bool isBlocked = false;
    // What the purchase costs in machine parts besides the price.
    std::shared_ptr<MachinePartsInfo> neededMachineParts;

protected:
    BuyButton() = default;

private:
    // Hides the price, the icons and the face, so that only a state's own texts remain.
    void _hidePriceAndFace();

    std::shared_ptr<engine::Label> _priceTTFLabel;
    std::shared_ptr<engine::Label> _freeLabel;
    std::shared_ptr<engine::Label> _priceLabel;
    std::shared_ptr<TextContainer> _maxLevelText;
    std::shared_ptr<engine::Label> _runningLabel;
    std::shared_ptr<TextContainer> _unlockText;
    std::shared_ptr<engine::Sprite> _loader;
    std::shared_ptr<engine::Sprite> _lockIcon;
    float _priceMaxWidth = 0;
    float _priceScale = 0.5f;
    std::string _freeText;
    std::shared_ptr<ScalableBgSprite> _lockPlate;
    bool _isFree = false;
    std::string _priceString;
};
