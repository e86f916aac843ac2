#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "frontend/MachinePartsProgress.h"
#include "frontend/ShopTabButton.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"

namespace {

constexpr const char* kMachinePartTutorial = "jjdibdsf27";
constexpr const char* kMachinePartCheckTimer = "machinePartsTutorial";
constexpr int kBuyButtonId = 5050;
constexpr int kEquipmentTileId = 5058;
constexpr UIArrowRotationType kArrowPointingDown = 5;
constexpr UIArrowRotationType kArrowPointingUp = 1;
const engine::Vec2 kTabPointerPosition(56, 48);

// The world point of a node's anchor.
engine::Vec2 anchorInWorld(const engine::Node& node) {
    const engine::Vec2 anchor = node.anchorPoint();
    const engine::Size size = node.contentSize();
    return node.toWorld(engine::Vec2(anchor.x * size.width, anchor.y * size.height));
}

// Wobbles for as long as it lives.
std::shared_ptr<engine::Sprite> missionPointer() {
    auto pointer = GNUtils::createSprite("mission_pointer_icon_popup.png");
    if (!pointer) return {};
    namespace act = engine::act;
    pointer->run(act::forever(act::sequence({act::sineInOut(act::rotateTo(0.6f, -6)), act::delay(0),
                                             act::sineInOut(act::rotateTo(0.6f, 6)), act::delay(0)})));
    return pointer;
}

} // namespace

void ShopScreen::_showTutorialArrowAtButton(int buttonId, UIArrowRotationType type, float bounce) {
    if (!_tutorialLayer) return;
    const auto button = buttonWithId(buttonId);
    if (!button || !button->getContainerNode()) return;
    _tutorialLayer->showUiArrowAtPosition(anchorInWorld(*button->getContainerNode()), type, bounce);
}

void ShopScreen::showTutorialArrowAtBuyButton() { _showTutorialArrowAtButton(kBuyButtonId, kArrowPointingDown, 80); }

void ShopScreen::showTutorialArrowAtEquipmentButton() {
    _showTutorialArrowAtButton(kEquipmentTileId, kArrowPointingUp, 100);
}

void ShopScreen::_showTutorialArrowAtCloseButton() {
    if (!_tutorialLayer || !_closeButton || !_closeButton->getContainerNode()) return;
    _tutorialLayer->showUiArrowAtPosition(anchorInWorld(*_closeButton->getContainerNode()), kArrowPointingDown, 30);
}

void ShopScreen::addMissionHelperToPosition(const engine::Vec2& position, bool inContent) {
    engine::Node* parent = inContent ? _pageContent.get() : _pageBackground.get();
    auto pointer = missionPointer();
    if (!parent || !pointer) return;
    pointer->setPosition(position);
    parent->addChild(pointer.get());
}

void ShopScreen::addMissionHelperToTab(const std::shared_ptr<ShopTabButton>& tab) {
    if (!tab || tab->hasPointer()) return;
    auto pointer = missionPointer();
    if (!pointer) return;
    pointer->setPosition(kTabPointerPosition);
    tab->addChild(pointer.get());
    tab->setMissionPointer(pointer);
}

void ShopScreen::addMissionHelperToTabWithMachineId(MachineIds machine) {
    addMissionHelperToTab(tabButtonWithMachineId(machine));
}

void ShopScreen::addMissionHelperToTabWithEquipmentId(EquipmentIds equipment) {
    addMissionHelperToTab(tabButtonWithEquipmentId(equipment));
}

void ShopScreen::addMissionHelperToTabWithAccessoryId(AccessoryIds accessory) {
    addMissionHelperToTab(tabButtonWithAccessoryId(accessory));
}

engine::Vec2 ShopScreen::machinePartPositionForTutorial() const {
    if (_currentView != ShopViewSqueezers) return engine::Vec2();
    // The page may have been built while the popup was still scaling in: ask the counter where it is now.
    if (_firstPartCounter && _firstPartCounter->parent()) return _firstPartCounter->toWorld(_firstPartCounter->iconPosition());
    return _machinePartTutorialPosition;
}

void ShopScreen::checkMachinePartsTutorial() {
    // The page switch below rebuilds the squeezer page, which asks again. Once the popup is open the event goes out
    // once: a host without the lesson would otherwise be sent back to machine 1 at every page.
    if (_checkingMachineParts || _machinePartTutorialSent) return;
    if (_currentView != ShopViewSqueezers) return;
    const auto data = GameData::sharedData();
    if (data->isTutorialCompleted(kMachinePartTutorial)) return;
    if (data->currentMachinePart1Amount() <= 0 && data->currentMachinePart2Amount() <= 0 &&
        data->currentMachinePart3Amount() <= 0)
        return;
    _checkingMachineParts = true;
    // Asked while the popup is being built its host does not listen yet; the end of the opening asks again.
    _machinePartTutorialSent = isAnimatedIn();
    GNUtils::dispatchCustomEvent("SHOW_MACHINE_PART_TUTORIAL", this);
    if (_selectedTab != TabButtonFirstSqueezer) changeSubView(TabButtonFirstSqueezer, false);
    _checkingMachineParts = false;
}

void ShopScreen::_checkMachinePartsTutorialNextFrame() {
    // Never from inside the page build that asks: the check may rebuild the page. The timer dies with the screen.
    // While the popup opens, the end of its opening asks.
    after(kMachinePartCheckTimer, 0, [this](float) {
        if (isAnimatedIn()) checkMachinePartsTutorial();
    });
}
