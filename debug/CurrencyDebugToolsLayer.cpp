/*
 * Builds a panel of rows for player level, plutonium, coins and three machine parts, each with a
 * value label and buttons that change it. A button calls one of the change methods, which writes
 * to GameData and then reads the value back into its label, so the label shows what was really
 * stored. The panel keeps no amounts of its own. Labels are filled when the panel is built and
 * after its own buttons, so a change made elsewhere does not appear until that row is used.
 */
#include "debug/CurrencyDebugToolsLayer.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "content/MachineIds.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "state/GameData.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kFont = "double_font.fnt";
// Both ends are inclusive and serve the step buttons as well as "min" and "max".
constexpr int kLowestLevel = 1, kHighestLevel = 82;
const engine::Color3B kRed(128, 0, 0), kGreen(0, 128, 0), kYellow(128, 128, 0), kPurple(128, 0, 128);

// Any kind other than 1 or 2 reads part 3, so callers have to pass 1 to 3.
int partStock(int kind) {
    GameData& data = *GameData::sharedData();
    switch (kind) {
    case 1:
        return data.currentMachinePart1Amount();
    case 2:
        return data.currentMachinePart2Amount();
    default:
        return data.currentMachinePart3Amount();
    }
}

// Overwrites the stock with an absolute value and, like partStock, treats every other kind as part
// 3.
void setPartStock(int kind, int value) {
    GameData& data = *GameData::sharedData();
    switch (kind) {
    case 1:
        data.updateCurrentMachinePart1Amount(value);
        break;
    case 2:
        data.updateCurrentMachinePart2Amount(value);
        break;
    default:
        data.updateCurrentMachinePart3Amount(value);
        break;
    }
}

// A row whose label could not be made still changes its value.
void show(const std::shared_ptr<engine::Label>& label, int value) {
    if (label) label->setString(std::to_string(value));
}

} // namespace

// Releases the labels before the window they were added to.
CurrencyDebugToolsLayer::~CurrencyDebugToolsLayer() {
    _parentNode.reset();
    _playerLevelLabel.reset();
    _plutoniumLabel.reset();
    _coinsLabel.reset();
    for (auto& label : _machinePartLabels) label.reset();
    _window.reset();
}

void CurrencyDebugToolsLayer::SetDebugToolsWindowShown(bool shown) { showWithWindow(shown); }

void CurrencyDebugToolsLayer::initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) {
    initWithWindow(std::move(parentNode));
}

void CurrencyDebugToolsLayer::implementDebugToolsLayer() {
    GameData& data = *GameData::sharedData();
    const engine::Size window = HardwareDetection::realWinSize();
    const float w = window.width, h = window.height;

    const WindowFrame frame{engine::Color3B(0, 0, 128), "Currency", 8, engine::Vec2(100, h - 50), 10};
    addOpenButton(frame);
    // Hangs on the parent node instead of the window, so it is made even when there is no window,
    // and it is not one of the window's own children.
    addTitleButton(_parentNode.get(), engine::Color3B(0, 128, 128), 3, 8, "reset\nGDPR", engine::Vec2(100, h - 150),
                   [this] { resetGDPR(); });
    // Stretches only the background's width, to make room for the columns; the window's other
    // children are not its concern.
    if (auto background = addWindow(frame)) background->setScaleX(26);
    engine::Node* into = _window.get();
    // Everything below is added to the window, and the helpers use this pointer without testing
    // it.
    if (!into) return;

    // These helpers hold a plain pointer to the window and are used only during this call. Each
    // one hands back or skips an empty result when its widget cannot be made, so one missing
    // widget does not stop the rest of the panel.
    const auto addText = [into](const std::string& text, engine::TextHAlign alignment, const engine::Vec2& position) {
        auto container = TextContainer::create(text, TextStyleDefault, 0.5f, true, 200, alignment, engine::TextVAlign::Center);
        if (!container) return container;
        container->setPosition(position);
        into->addChild(container.get());
        return container;
    };
    const auto addLabel = [into](int value, engine::TextHAlign alignment, const engine::Vec2& position) {
        auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kFont, std::to_string(value), alignment));
        if (!label) return label;
        label->setSystemFontSize(40);
        label->setPosition(position);
        into->addChild(label.get());
        return label;
    };
    // The anchor is the lower left corner, so icon positions are given about 50 below the middle
    // of their row.
    const auto addIcon = [into](const std::string& name, const engine::Vec2& position, float scale) {
        auto icon = GNUtils::createSprite(name);
        if (!icon) return;
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setPosition(position);
        icon->setScale(scale);
        into->addChild(icon.get());
    };

    const engine::Vec2 title(w * 0.5f, h * 0.5f + 190);
    if (auto heading = addText("Currency Debug Tools", engine::TextHAlign::Center, title)) heading->setScale(2);
    addCloseButton(title + engine::Vec2(550, 50));

    // Columns: names, values, then the "-", "+" and end buttons.
    const float nameX = w * 0.5f - 250, valueX = w * 0.5f + 50, plusX = w * 0.5f + 300, minusX = plusX - 100;
    // Rows step down by 70 from the title: with h 1000 the title is at 690, the level at 620,
    // plutonium at 550, coins at 480 and the parts at 410, 340 and 270.
    const float levelY = title.y - 70;
    addText("Player Level:", engine::TextHAlign::Left, engine::Vec2(nameX, levelY));
    _playerLevelLabel = addLabel(data.playerLevel(), engine::TextHAlign::Center, engine::Vec2(valueX, levelY));
    addTitleButton(into, kGreen, 2, 30, "+", engine::Vec2(plusX, levelY), [this] { increasePlayerLevel(true); });
    // The argument asks for the minimum, so false is "max" and true is "min".
    addTitleButton(into, kYellow, 2, 15, "max", engine::Vec2(plusX + 100, levelY), [this] { maxOutPlayerLevel(false); });
    addTitleButton(into, kPurple, 2, 15, "min", engine::Vec2(plusX + 200, levelY), [this] { maxOutPlayerLevel(true); });
    addTitleButton(into, kRed, 2, 30, "-", engine::Vec2(minusX, levelY), [this] { increasePlayerLevel(false); });

    const float plutoniumY = levelY - 70;
    // The height is taken from the row above: levelY - 120 equals plutoniumY - 50. The coin icon
    // below is placed in the same way.
    addIcon("gameplay_end_plutonium.png", engine::Vec2(nameX - 50, levelY - 120), 1);
    _plutoniumLabel = addLabel(data.currentPremiumCurrencyAmount(), engine::TextHAlign::Right, engine::Vec2(valueX, plutoniumY));
    addTitleButton(into, kRed, 2, 30, "-", engine::Vec2(minusX, plutoniumY), [this] { increasePlutonium(false, false); });
    addTitleButton(into, kGreen, 2, 30, "+", engine::Vec2(plusX, plutoniumY), [this] { increasePlutonium(true, false); });
    // The second argument, empty, is tested first in the change methods, so the true for up has no
    // effect here.
    addTitleButton(into, kPurple, 2, 15, "min", engine::Vec2(plusX + 100, plutoniumY), [this] { increasePlutonium(true, true); });

    const float coinsY = plutoniumY - 70;
    addIcon("cash_amount_icon_currency.png", engine::Vec2(nameX - 50, plutoniumY - 120), 1);
    _coinsLabel = addLabel(data.currentCashAmount(), engine::TextHAlign::Right, engine::Vec2(valueX, coinsY));
    addTitleButton(into, kRed, 2, 30, "-", engine::Vec2(minusX, coinsY), [this] { increaseCoins(false, false); });
    addTitleButton(into, kGreen, 2, 30, "+", engine::Vec2(plusX, coinsY), [this] { increaseCoins(true, false); });
    addTitleButton(into, kPurple, 2, 15, "min", engine::Vec2(plusX + 100, coinsY), [this] { increaseCoins(true, true); });

    const int stocks[3] = {partStock(1), partStock(2), partStock(3)};
    // Kinds count from 1 and the label array from 0, hence kind - 1. The buttons capture kind by
    // value, because the loop variable is gone by the time they are pressed.
    for (int kind = 1; kind <= 3; ++kind) {
        const float y = coinsY - 70 * kind;
        addIcon("machine_part_" + std::to_string(kind) + "_amount_icon.png", engine::Vec2(nameX - 35, y - 50), 1.5f);
        _machinePartLabels[kind - 1] = addLabel(stocks[kind - 1], engine::TextHAlign::Right, engine::Vec2(valueX, y));
        addTitleButton(into, kRed, 2, 30, "-", engine::Vec2(minusX, y), [this, kind] { increaseMachinePartsCount(kind, false, false); });
        addTitleButton(into, kGreen, 2, 30, "+", engine::Vec2(plusX, y), [this, kind] { increaseMachinePartsCount(kind, true, false); });
        addTitleButton(into, kPurple, 2, 15, "min", engine::Vec2(plusX + 100, y), [this, kind] { increaseMachinePartsCount(kind, true, true); });
    }
}

void CurrencyDebugToolsLayer::increasePlayerLevel(bool up) {
    GameData& data = *GameData::sharedData();
    // Clamping after the step makes "+" at 82 and "-" at 1 leave the level as it is. A stored
    // level outside the range is pulled to the nearer end by either button.
    data.setPlayerLevel(std::clamp(data.playerLevel() + (up ? 1 : -1), kLowestLevel, kHighestLevel));
    show(_playerLevelLabel, data.playerLevel());
}

void CurrencyDebugToolsLayer::maxOutPlayerLevel(bool toMinimum) {
    GameData& data = *GameData::sharedData();
    data.setPlayerLevel(toMinimum ? kLowestLevel : kHighestLevel);
    show(_playerLevelLabel, data.playerLevel());
}

// The currency calls keep these changes out of the lifetime earned and used totals.
void CurrencyDebugToolsLayer::increasePlutonium(bool up, bool empty) {
    GameData& data = *GameData::sharedData();
    // Emptying removes exactly the balance held at this moment, so it goes through the same call
    // as a normal deduction.
    if (empty) {
        data.removePremiumCurrencyWithAmount(data.currentPremiumCurrencyAmount(), false);
    } else if (up) {
        data.addPremiumCurrencyWithAmount(kPlutoniumStep);
    } else {
        data.removePremiumCurrencyWithAmount(kPlutoniumStep, false);
    }
    show(_plutoniumLabel, data.currentPremiumCurrencyAmount());
}

// Works like increasePlutonium, but here the adding call takes the flag as well.
void CurrencyDebugToolsLayer::increaseCoins(bool up, bool empty) {
    GameData& data = *GameData::sharedData();
    if (empty) {
        data.removeCashWithAmount(data.currentCashAmount(), false);
    } else if (up) {
        data.addCashWithAmount(kCoinStep, false);
    } else {
        data.removeCashWithAmount(kCoinStep, false);
    }
    show(_coinsLabel, data.currentCashAmount());
}

void CurrencyDebugToolsLayer::increaseMachinePartsCount(int kind, bool up, bool empty) {
    // Guards both the label index and the part helpers, which would otherwise take a kind such as
    // 4 for part 3.
    if (kind < 1 || kind > 3) return;
    if (empty) {
        setPartStock(kind, 0);
    } else if (up) {
        // Adding goes through the game's own call for gaining parts, while emptying and removing
        // write the stock directly. The cast relies on kinds 1 to 3 being the numeric part ids.
        GameData::sharedData()->addMachinePartWithId(MachinePartIds(kind), kMachinePartStep);
    } else {
        // A stock smaller than the step ends at 0 instead of going negative.
        setPartStock(kind, std::max(0, partStock(kind) - kMachinePartStep));
    }
    show(_machinePartLabels[kind - 1], partStock(kind));
}

// Has no label to refresh, as the panel does not show this state.
void CurrencyDebugToolsLayer::resetGDPR() { GameData::sharedData()->resetGDPRCacheing(); }
