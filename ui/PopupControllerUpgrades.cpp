// The upgrade rows of the shop's item views and the droid popup.
#include "ui/PopupController.h"

#include "ui/BuyButton.h"
#include "ui/UpgradeBlock.h"

namespace {
constexpr ButtonGraphicTypes kCashUpgradeButton = ButtonGraphicTypes(49);
constexpr ButtonGraphicTypes kPremiumUpgradeButton = ButtonGraphicTypes(50);
constexpr float kBoxSide = 100; // resized by the block
} // namespace

// The block is held twice: as a child of _contentRoot, which puts it on screen, and in
// _upgradeBlocks, which removeAllUpgradeBlocks walks to take it down again. A block that cannot be
// made gives an empty pointer and enters neither, so callers must check the result.
std::shared_ptr<UpgradeBlock> PopupController::createUpgradeBlockToPosition(const engine::Vec2& position, int buttonId,
                                                                            const std::shared_ptr<engine::Sprite>& icon,
                                                                            const std::string& title, int currentLevel,
                                                                            int maxLevel, CurrencyTypes currency) {
    auto fill = createBoxedAreaWithType(BoxedAreaTypeNormal, engine::Vec2(), kBoxSide, kBoxSide);
    auto gradient = createBoxedAreaWithType(BoxedAreaTypeGradient, engine::Vec2(), kBoxSide, kBoxSide);
    auto border = createBoxedAreaWithType(BoxedAreaTypeBorder, engine::Vec2(), kBoxSide, kBoxSide);
    // Only cash gets the cash look; any other currency, CurrencyTypeNone included, takes the
    // premium one.
    auto button = createBuybuttonWithType(currency != CurrencyTypeCash ? kPremiumUpgradeButton : kCashUpgradeButton,
                                          buttonId, 0, "");
    auto block = UpgradeBlock::createWithPosition(position, _window, button, fill, gradient, border, icon, title, "",
                                                  "", "", "", currentLevel, maxLevel);
    if (!block) return {};
    _contentRoot->addChild(block.get());
    _upgradeBlocks.push_back(block);
    return block;
}

std::shared_ptr<UpgradeBlock> PopupController::createUpgradeBlockToPosition(const engine::Vec2& position, int buttonId,
                                                                            const std::shared_ptr<engine::Sprite>& icon,
                                                                            const std::string& title, int currentLevel,
                                                                            int maxLevel) {
    return createUpgradeBlockToPosition(position, buttonId, icon, title, currentLevel, maxLevel, CurrencyTypeCash);
}

void PopupController::removeAllUpgradeBlocks() {
    // The button goes through removeBuyButton besides the block's own removeSelf, since the
    // controller made it and not the block. The list still owns each block while it detaches
    // itself, so it is cleared only after the loop; erasing inside would also break the iteration.
    for (const auto& block : _upgradeBlocks) {
        removeBuyButton(block->buyButton());
        block->removeSelf();
    }
    _upgradeBlocks.clear();
}
