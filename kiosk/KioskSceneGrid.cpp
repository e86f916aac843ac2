/*
 * Lays the machines out underground in rows of three and builds each one with its labels and price
 * icon. An id is turned into a row and column, then into a point below the background node, and
 * createMachineWithId hangs the machine there while its texts go to the world node at the matching
 * spot. Finished machines land in _machines, the list that lookups by id and the check for running
 * batches go through.
 */
#include "kiosk/KioskScene.h"

#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskSwitches.h"
#include "kiosk/detail/KioskSceneSprites.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

#include "app/Allocators.h"

#include <algorithm>
#include <initializer_list>

using kiosk_detail::addSprite;

namespace {

constexpr float kFirstRowLine = -440;
// Rows go downwards: row 1 has its line at -440, row 2 at -1036, row 3 at -1632.
constexpr float kRowStep = -596;
constexpr float kMachineBelowRowLine = 100;
constexpr float kMachineBelowRowLineLayout2 = 80;
constexpr float kMachineBelowRowLineCleanView = 116;

// Rows count from 1, columns from 0 on the left.
struct GridPlace {
    int row;
    int column;
};

// Row r holds 3r - 2 .. 3r, except that 17 and 16 trade places and row 13 holds 37, 38 and 40.
GridPlace gridPlace(MachineIds id) {
    const int n = int(id);
    if (n == 16) return {6, 1};
    if (n == 17) return {6, 0};
    if (n == 40) return {13, 2};
    // Ids outside the grid, 39 among them, fall back to the first place, the one id 1 has.
    if (n < 1 || n > 38) return {1, 0};
    // Id 5 gives row 7 / 3 = 2 and column 4 % 3 = 1, the middle of the second row.
    return {(n + 2) / 3, (n - 1) % 3};
}

std::shared_ptr<engine::Label> makeLabel(const char* text) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", text));
}

} // namespace

float KioskScene::columnOffset() {
    return HardwareDetection::realWinSize().width < 1024 ? 244.0f : 270.0f;
}

engine::Vec2 KioskScene::machinePosition(MachineIds id) {
    const GridPlace place = gridPlace(id);
    const float rowLine = kFirstRowLine + float(place.row - 1) * kRowStep;
    const float below = kiosk_detail::cleanView()           ? kMachineBelowRowLineCleanView
                        : kiosk_detail::kioskLayout() == 2 ? kMachineBelowRowLineLayout2
                                                           : kMachineBelowRowLine;
    // Taking 1 from the column centres the grid on x = 0. Id 5 in the default layout gets x = 0
    // and y = -1036 - 100 = -1136.
    return engine::Vec2(float(place.column - 1) * columnOffset(), rowLine - below);
}

// Needs no case for 16 and 17, since their swap stays within row 6. Every id outside 1 to 36 gives
// 13, ids below 1 included.
int KioskScene::rowNumberWithMachineId(MachineIds id) {
    const int n = int(id);
    if (n >= 1 && n <= 36) return (n + 2) / 3;
    return 13;
}

void KioskScene::addLaboratoryToPosition(const engine::Vec2& position, int index) {
    engine::Node* layer = _undergroundLayer.get();
    if (!layer) return;
    addSprite(layer, "underground_laboratory.png", position);
    constexpr struct {
        const char* frame;
        float dx, dy, anchorY;
    } kDecoration[] = {{"laboratory_darts.png", 390, 40, 0.5f},
                       {"laboratory_bottle_1.png", 110, -140, 0},
                       {"laboratory_bottle_2.png", 330, -140, 0}};
    // Only indexes 0 to 2 have a decoration; with another index the room is still drawn, but bare.
    if (index < 0 || index >= int(std::size(kDecoration))) return;
    const auto& d = kDecoration[index];
    if (auto sprite = addSprite(layer, d.frame, position + engine::Vec2(d.dx, d.dy), {0.5f, d.anchorY}))
        sprite->setZ(1);
}

void KioskScene::createMachineWithId(MachineIds id) {
    const GridPlace place = gridPlace(id);
    const engine::Vec2 p = machinePosition(id);
    // The machine is a child of the background node, its labels and icon of the world node. Adding
    // the background's position makes both sets meet; moving the background later without them
    // would pull them apart.
    const engine::Vec2 w = _backgroundNode->position() + p;

    auto timerText = TextContainer::create("", TextStyles(0), 0.4f, false, 160, engine::TextHAlign::Center,
                                           engine::TextVAlign::Center);
    auto amountLabel = makeLabel("");
    auto priceLabel = makeLabel("0");
    auto currencyIcon = GNUtils::createSprite("cash_amount_icon_currency.png", w + engine::Vec2(0, -110), 0.7f);
    if (timerText) {
        _worldNode->addChild(timerText.get());
        timerText->setPosition(w + engine::Vec2(0, -60));
    }
    if (amountLabel) {
        _worldNode->addChild(amountLabel.get());
        amountLabel->setPosition(w + engine::Vec2(0, 200));
        amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        amountLabel->setScale(0.4f);
    }
    if (priceLabel) {
        _worldNode->addChild(priceLabel.get());
        // Only the shipped layout lifts the price above the machine.
        priceLabel->setPosition(w + engine::Vec2(0, kiosk_detail::kioskLayout() == 1 ? 288 : -110));
        priceLabel->setAnchorPoint(engine::Vec2(1, 0.4f));
        priceLabel->setScale(0.4f);
    }
    if (currencyIcon) _worldNode->addChild(currencyIcon.get());

    auto machine = ZombieMachine::createWithMachineId(id, amountLabel, priceLabel, currencyIcon, timerText);
    if (!machine) {
        // Nothing would ever show them: they go with the machine that was not made.
        for (engine::Node* node : std::initializer_list<engine::Node*>{timerText.get(), amountLabel.get(),
                                                                       priceLabel.get(), currencyIcon.get()})
            if (node) node->removeFromParent();
        return;
    }
    machine->_rowIndex = place.row;
    machine->_column = place.column;
    _backgroundNode->addChild(machine.get());
    machine->setPosition(p);
    _machines.push_back(machine);

    // The event name carries the id, so each machine has its own event. Whoever sends it must pass
    // the ZombieMachine as user data, because the pointer is cast without a check.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        GNUtils::sprintf("PRODUCT_READY%d", int(id)),
        [this](engine::CustomEvent* event) { productReady(static_cast<ZombieMachine*>(event->userData())); }));

    if (machine->machineData() && machine->machineData()->isBought) createPipesForMachine(id);
    createBuildButtonForMachine(machine);
}

// Gives null for an id that has no machine, for example when its creation failed, so callers have
// to test the result.
std::shared_ptr<ZombieMachine> KioskScene::machineWithId(MachineIds id) const {
    for (const auto& machine : _machines)
        if (machine->machineId() == id) return machine;
    return nullptr;
}

bool KioskScene::allMachinesStoppedProduction() const {
    // Also true while there are no machines at all.
    return std::none_of(_machines.begin(), _machines.end(),
                        [](const std::shared_ptr<ZombieMachine>& m) { return m->isMachineRunning(); });
}

