// Slots, feeding, drag highlight, touch and scroll placement of ZombieMachine.
#include "kiosk/ZombieMachine.h"

#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "content/MachineInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/labels/Label.h"
#include "kiosk/KioskZombieGraphics.h"
#include "kiosk/ZombieMachineProgressBar.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/ZombieDataObject.h"
#include "ui/NumberBackground.h"

namespace {

constexpr float kRowShift = 50;       // points the scene-held nodes slide per row of scroll
// At row 2 and a ratio of 3.3 the distance is 1.3, so the machine is hidden; at 3.2 it is right at
// the limit.
constexpr float kVisibleRows = 1.2f; // a machine farther from the scroll position is hidden

} // namespace

// Slots are numbered from 1 in these accessors while the arrays start at 0, so passing 0 would
// read before the first element. The size becomes an int so that callers can subtract it and get a
// negative result.
int ZombieMachine::slotCount(int slot) const {
    return int(_machineData->slotZombies[slot - 1].size());
}

int ZombieMachine::slotNeed(int slot) const {
    return _machineInfo->neededZombies[slot - 1];
}

int ZombieMachine::slotKind(int slot) const {
    return _machineData->slotZombieIds[slot - 1];
}

// A slot that needs nothing counts as filled while it is still empty, which lets a machine use
// fewer than three slots.
bool ZombieMachine::slotFilled(int slot) const {
    return slotCount(slot) >= slotNeed(slot);
}

bool ZombieMachine::isMachineFull() const {
    // A special zombie on its own makes the machine full whatever the three slots need.
    if (isSpecialAlone()) return true;
    return slotFilled(1) && slotFilled(2) && slotFilled(3);
}

bool ZombieMachine::hasAllNeededZombies(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& stored) const {
    int missing[3];
    bool done[3];
    for (int i = 0; i < 3; ++i) {
        // With 5 needed and 2 inside, the gap is 3. An overfull slot gives a negative gap and is
        // done from the start.
        missing[i] = slotNeed(i + 1) - slotCount(i + 1);
        done[i] = missing[i] <= 0;
    }
    if (done[0] && done[1] && done[2]) return true;
    // A record completes at most one slot, and only by covering that slot's whole gap.
    for (const auto& entry : stored) {
        const int id = entry->zombieId, count = entry->zombieCount;
        // Two records of 2 do not close a gap of 3, since counts are not added up. When two slots
        // share a kind, the done flag lets a second record of that kind pass on to the next slot,
        // so one record is not counted for both.
        if (count >= missing[0] && id == slotKind(1) && !done[0]) {
            done[0] = true;
        } else if (count >= missing[1] && id == slotKind(2) && !done[1]) {
            done[1] = true;
        } else if (id == slotKind(3) && !done[2] && count >= missing[2]) {
            done[2] = true;
        }
    }
    return done[0] && done[1] && done[2];
}

// A record with a count of zero does not count as owning the special zombie.
bool ZombieMachine::hasBossZombie(const std::vector<std::shared_ptr<StoredZombiesDataObject>>& stored) const {
    for (const auto& entry : stored)
        if (entry->zombieId == _machineData->specialZombieId && entry->zombieCount > 0) return true;
    return false;
}

bool ZombieMachine::isAllowedSpecialZombie(ZombieIds id) const {
    return int(id) == _machineData->specialZombieId;
}

WorldThemes ZombieMachine::getBossZombieTheme() const {
    auto info = ZombieInfoForProducts::infoWithZombieId(ZombieIds(_machineData->specialZombieId));
    // Without product info for the special zombie the theme is the one with value 0, and
    // isBossZombieUnlocked then compares the player's level with that theme's.
    return WorldThemes(info ? info->world : 0);
}

bool ZombieMachine::isBossZombieUnlocked() const {
    auto data = GameData::sharedData();
    return data->playerLevel() >= data->levelWhenBossLevelForThemeUnlocks(getBossZombieTheme());
}

// Decides which drags may highlight the machine. ZombieIdNone is refused first, as it could
// otherwise equal the kind of an unused slot.
bool ZombieMachine::acceptsZombieWithId(ZombieIds id) const {
    return id != ZombieIdNone && (int(id) == slotKind(1) || int(id) == slotKind(2));
}

int ZombieMachine::currentZombieCount() const {
    return slotCount(1) + slotCount(2) + slotCount(3);
}

// Puts one zombie into the machine and returns false, changing nothing, when it cannot be taken.
// The special zombie replaces the contents and starts production at once; another kind goes into
// its slot, and production starts when that completes the third filled slot.
bool ZombieMachine::addZombieWithId(ZombieIds id) {
    // A running batch must keep its contents, so nothing is added until it is over.
    if (isMachineFull() || !_machineData->isBought || _machineData->isRunning) return false;
    auto info = ZombieInfoForProducts::infoWithZombieId(id);
    if (!info) return false;
    const int kind = int(info->zombieId);
    auto data = GameData::sharedData();

    auto zombie = std::make_shared<ZombieDataObject>();
    zombie->zombieId = int(id);
    if (kind == _machineData->specialZombieId) {
        // The special zombie fills the machine alone: the slot zombies go back to storage.
        for (int slot = 0; slot < 3; ++slot) {
            auto& contents = _machineData->slotZombies[slot];
            // The kind is looked up per slot because each slot may have to return a different
            // zombie.
            if (contents.empty()) continue;
            auto slotInfo = ZombieInfoForProducts::infoWithZombieId(ZombieIds(slotKind(slot + 1)));
            if (slotInfo)
                data->returnZombiesToStorageWithZombieInfo(
                    ZombieInfoForGameplay::createWithZombieTemplate(slotInfo->actorTemplate), int(contents.size()));
            // Slots are emptied before the special zombie goes into the first one, so it ends up
            // as the only content.
            contents.clear();
        }
        // Sent after the loop, so that a listener finds every slot emptied and the returned
        // zombies already counted.
        GNUtils::dispatchCustomEvent("STORED_ZOMBIES_UPDATED", this);
        _machineData->slotZombies[0].push_back(zombie);
        startMachineProduction();
    } else {
        int target = 0;
        for (int slot = 1; slot <= 3; ++slot) {
            // A kind of ZombieIdNone matches no slot, not even one whose own kind is none.
            if (slotKind(slot) != kind || kind == ZombieIdNone) continue;
            // Every slot of this kind must still have room; the zombie then goes into the lowest
            // one. With slots 1 and 2 of the same kind and both open, slot 1 is chosen.
            if (slotFilled(slot)) return false;
            if (target == 0) target = slot;
        }
        if (target == 0) return false;
        _machineData->slotZombies[target - 1].push_back(zombie);
        if (slotFilled(1) && slotFilled(2) && slotFilled(3)) {
            startMachineProduction();
        } else {
            // The kiosk saves its storage at once: a zombie taken must not be lost before the batch starts.
            data->saveMachineDataWithObject(_machineData);
        }
    }

    // The display is refreshed only after the slots have changed, for both branches alike.
    updateZombieSprites();
    updateCapacityLabel(id);
    // A pump cycle already under way is left to go on instead of being started again.
    if (!_pumpCycling) tryToStartPumpAnimation();
    updateMachineHelper(_helperType);
    return true;
}

// --- drag highlight and touch ---------------------------------------------------------------------------------------

void ZombieMachine::draggedZombieOverWithId(ZombieIds id) {
    // The flag makes repeated calls during one hover harmless: the size changes on entering only.
    if (!acceptsZombieWithId(id) || _isDraggedOver || isMachineFull()) return;
    _isDraggedOver = true;
    updateMachineSizeRatio(false, true);
}

void ZombieMachine::draggedZombieOutWithId(ZombieIds id) {
    if (!acceptsZombieWithId(id) || !_isDraggedOver || isMachineFull()) return;
    _isDraggedOver = false;
    updateMachineSizeRatio(false, true);
}

// Clears the flag for any id, because draggedZombieOverWithId ignores new drags while it is set.
void ZombieMachine::stoppedDraggingZombieWithId(ZombieIds) {
    _isDraggedOver = false;
}

void ZombieMachine::touchedAtWorldPosition(const engine::Vec2&) {
    _isTouched = true;
    updateMachineSizeRatio(false, true);
}

void ZombieMachine::touchMovedAtWorldPosition(const engine::Vec2& point) {
    // Kept in the machine's own coordinates, so the point does not depend on where the machine
    // stands on screen.
    _lastTouchPoint = toLocal(point);
}

void ZombieMachine::touchEnded() {
    _isTouched = false;
    updateMachineSizeRatio(false, true);
}

void ZombieMachine::moveZombie(const std::shared_ptr<KioskZombieGraphics>& figure, const engine::Vec2& point) {
    if (figure) placeFigure(figure, point);
}

// --- scroll placement -----------------------------------------------------------------------------------------------

void ZombieMachine::updateSnapRatio(float ratio) {
    // At row 2 and a ratio of 2.5 the nodes slide by 0.5 * 50 = 25 points. Positions are worked
    // out from the stored home positions each time, so repeated calls do not add up.
    const float offset = (ratio - float(_rowIndex)) * kRowShift;
    _pricePlate->setPosition(_pricePlateHomePosition + engine::Vec2(0, offset));
    // Label and icon share one home position and differ only in their x shift on the plate. Either
    // may be absent.
    if (_priceLabel)
        _priceLabel->setPosition(_priceLabelHomePosition.x + _pricePlateLabelX, _priceLabelHomePosition.y + offset);
    if (_currencyIcon)
        _currencyIcon->setPosition(_priceLabelHomePosition.x + _pricePlateIconX, _priceLabelHomePosition.y + offset);
    _capacityBar->setPosition(_capacityBarHomePosition + engine::Vec2(0, offset));
    if (_timerText) _timerText->setPosition(_timerTextHomePosition + engine::Vec2(0, offset));
    _timerBar->setPosition(_timerBarHomePosition + engine::Vec2(0, offset));
    // The shift is scaled by _helperShown: at 0 the icon stays at home, at 1 it follows the other
    // nodes fully.
    _helperIcon->setPosition(_helperHomePosition + engine::Vec2(0, _helperShown * offset));
    _screenOffset = ratio - float(_rowIndex);
    setVisible(_screenOffset >= -kVisibleRows && _screenOffset <= kVisibleRows);
}
