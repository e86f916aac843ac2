// The host's currency and machine-part counters, linked so that a popup's flights land on them.
#include "ui/PopupController.h"

#include "ui/CurrencyIndicator.h"
#include "ui/MachinePartsIndicator.h"

// Holds the linked indicators and forwards position queries and delayed amounts to them. Linking
// is optional: until an indicator is set, positions come back as a zero vector and amounts are
// dropped without notice. Link before the first delayed amount is added, because nothing is stored
// here to be passed on later.
void PopupController::linkCurrencyIndicator(const std::shared_ptr<CurrencyIndicator>& indicator) {
    _currencyIndicator = indicator;
}

// Replaces any earlier link; passing null unlinks, after which the machine-part calls have no
// effect.
void PopupController::linkMachinePartsIndicator(const std::shared_ptr<MachinePartsIndicator>& indicator) {
    _machinePartsIndicator = indicator;
}

// A zero vector can mean that no indicator is linked, so it is not proof of a real position.
engine::Vec2 PopupController::cashPosition() const {
    return _currencyIndicator ? _currencyIndicator->cashPosition() : engine::Vec2();
}

engine::Vec2 PopupController::plutoniumPosition() const {
    return _currencyIndicator ? _currencyIndicator->plutoniumPosition() : engine::Vec2();
}

engine::Vec2 PopupController::machinePart1Position() const {
    return _machinePartsIndicator ? _machinePartsIndicator->machinePart1Position() : engine::Vec2();
}

engine::Vec2 PopupController::machinePart2Position() const {
    return _machinePartsIndicator ? _machinePartsIndicator->machinePart2Position() : engine::Vec2();
}

engine::Vec2 PopupController::machinePart3Position() const {
    return _machinePartsIndicator ? _machinePartsIndicator->machinePart3Position() : engine::Vec2();
}

// Forwards the amount unchanged; no range check or sum is kept on this side.
void PopupController::addDelayedCash(int amount) {
    if (_currencyIndicator) _currencyIndicator->addDelayedCash(amount);
}

void PopupController::applyDelayedCash(int amount) {
    if (_currencyIndicator) _currencyIndicator->applyDelayedCash(amount);
}

// Plutonium is what the indicator calls premium currency, so both plutonium calls end in its
// premium methods.
void PopupController::addDelayedPlutonium(int amount) {
    if (_currencyIndicator) _currencyIndicator->addDelayedPremiumCurrency(amount);
}

void PopupController::applyDelayedPlutonium(int amount) {
    if (_currencyIndicator) _currencyIndicator->applyDelayedPremiumCurrency(amount);
}

// Part 1 and 2 by their ids; any other id is part 3.
void PopupController::addDelayedMachinePart(int amount, MachinePartIds id) {
    if (!_machinePartsIndicator) return;
    if (id == MachinePartIds(2))
        _machinePartsIndicator->addDelayedMachinePart2(amount);
    else if (id == MachinePartIds(1))
        _machinePartsIndicator->addDelayedMachinePart1(amount);
    else
        _machinePartsIndicator->addDelayedMachinePart3(amount);
}

// Must choose the part exactly as addDelayedMachinePart does, or an amount added to one counter
// would be applied to another. Id 2 goes to part 2 in both.
void PopupController::applyDelayedMachinePart(int amount, MachinePartIds id) {
    if (!_machinePartsIndicator) return;
    if (id == MachinePartIds(2))
        _machinePartsIndicator->applyDelayedMachinePart2(amount);
    else if (id == MachinePartIds(1))
        _machinePartsIndicator->applyDelayedMachinePart1(amount);
    else
        _machinePartsIndicator->applyDelayedMachinePart3(amount);
}
