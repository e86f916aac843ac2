/*
 * Applies a shop purchase to the game state and then brings the screen up to date. itemBought
 * picks a handler by the open sub view; the handler takes the item from the selected tab, changes
 * GameData and, except when just machine parts were bought, reports to LevelProgressionInfo. The
 * squeezer handler leaves its outcome in _boughtMachineId and _machineUpgraded, which decide
 * whether the shop closes and how the rebuilt page starts its bars. Mission pointers on the tabs
 * come last, once progress has been reported.
 */
#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "content/DroidInfo.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "frontend/ShopTabButton.h"
#include "services/AchievementData.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMachine.h"
#include "ui/BuyButton.h"

namespace {

// These ids have to equal the ones the pages give their buttons. On the squeezer page 5050 serves
// both for buying a machine and for upgrading it.
constexpr int kBuyButton = 5050;
constexpr int kMissingPartsButton = 5051;
constexpr int kUpgradeLine1Button = 5052;
constexpr int kUpgradeLine2Button = 5053;
// Used to sort the buy events for analytics; a button with any other currency type sends none.
constexpr int kCashCurrency = 0;
constexpr int kPlutoniumCurrency = 1;

} // namespace

// The id says which button was pressed, not which item. The sub view and the selected tab must
// therefore still be those of the press when this runs.
void ShopScreen::itemBought(int buttonId) {
    switch (_currentSubViewType) {
    case ShopSubViewHarpoons:
    case ShopSubViewGuns:
    case ShopSubViewTraps:
    case ShopSubViewJetpacks: _equipmentBought(buttonId); break;
    case ShopSubViewAccessories: _accessoryBought(buttonId); break;
    case ShopSubViewSqueezers: _squeezerBought(buttonId); break;
    case ShopSubViewDrones:
        // _droneBought has already started closing the screen, so this case returns before the
        // rebuild below.
        _droneBought();
        _refreshMissionPointers();
        return;
    default: break;
    }
    // A newly bought machine closes the shop. Other outcomes, a machine upgrade or bought parts
    // included, reload the same tab, because prices and levels are read while a page is built and
    // would otherwise stay as they were.
    if (_boughtMachineId != MachineIdNone)
        animateOut();
    else
        changeSubView(_selectedTab, false);
    _refreshMissionPointers();
}

// Analytics go out before the state changes, since the level sent is worked out from the old
// record: at generalLevel1 2 the event reports 3. Sent after the upgrade, the same sum could give
// 4.
void ShopScreen::_equipmentBought(int buttonId) {
    const auto tab = tabButtonWithId(_selectedTab);
    if (!tab) return;
    const EquipmentIds item = tab->equipmentId();
    const auto data = GameData::sharedData();
    const auto record = data->equipmentDataWithId(item);
    if (const auto button = buyButtonWithButtonId(buttonId)) {
        if (buttonId == kBuyButton) {
            if (item == EquipmentIdJetpack) AdjustHelper::sharedHelper()->trackEvent("vd9kso");
            if (button->currencyType == kPlutoniumCurrency)
                AnalyticsHelper::trackBuyItemEventForEquipment(item, true);
            else if (button->currencyType == kCashCurrency)
                AnalyticsHelper::trackBuyItemEventForEquipment(item, false);
        } else if (buttonId == kUpgradeLine1Button && record) {
            AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade1(item, record->generalLevel1 + 1);
        } else if (buttonId == kUpgradeLine2Button && record) {
            AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade2(item, record->generalLevel2 + 1);
        }
    }
    // Guns and traps upgrade their ammunition and refill; harpoons and jetpacks their two general lines.
    const bool ammunition = _currentSubViewType == ShopSubViewGuns || _currentSubViewType == ShopSubViewTraps;
    switch (buttonId) {
    case kBuyButton:
        data->buyEquipmentWithId(item);
        // A new item is also put into use at once, in the slot that belongs to its sub view. This
        // follows the purchase, so the item is owned by the time it is selected.
        switch (_currentSubViewType) {
        case ShopSubViewHarpoons: data->updateSelectedPrimaryWeaponWithId(item); break;
        case ShopSubViewGuns:
            // The tranquilizer is owned but never takes the gun's place.
            if (item != EquipmentIdTranquilizer) data->updateSelectedSecondaryWeaponWithId(item);
            break;
        case ShopSubViewTraps: data->updateSelectedSpecialEquipmentWithId(item); break;
        default:
            // Of the four sub views that lead here, this branch is left to the jetpacks. The flag
            // has to be set now, before itemBought rebuilds the page.
            if (item == EquipmentIdJetpack) {
                _closeButtonArrow = true;
                AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIdEquipmentShop, 2);
            }
            break;
        }
        break;
    case kUpgradeLine1Button:
        if (ammunition)
            data->equipmentUpgradedAmmoCount(item);
        else
            data->equipmentUpgradedGeneralLevel1(item);
        break;
    case kUpgradeLine2Button:
        if (ammunition)
            data->equipmentUpgradedRefillRate(item);
        else
            data->equipmentUpgradedGeneralLevel2(item);
        break;
    default: break;
    }
    if (buttonId == kBuyButton)
        LevelProgressionInfo::sharedInfo()->itemBought(item);
    else
        LevelProgressionInfo::sharedInfo()->itemUpgraded(item);
}

void ShopScreen::_accessoryBought(int buttonId) {
    const auto tab = tabButtonWithId(_selectedTab);
    // Accessories have no upgrade lines, so other button ids change nothing.
    if (buttonId != kBuyButton || !tab) return;
    const AccessoryIds accessory = tab->accessoryId();
    const auto data = GameData::sharedData();
    data->buyAccessoryWithId(accessory);
    data->updateSelectedAccessoryWithId(accessory);
    LevelProgressionInfo::sharedInfo()->accessoryBought(accessory);
    // The store sends this same event when a gift pack is bought, so a listener can't take it as
    // proof that this page was used.
    GNUtils::dispatchCustomEvent("ACCESSORY_BOUGHT", this);
}

void ShopScreen::_squeezerBought(int buttonId) {
    const auto tab = tabButtonWithId(_selectedTab);
    if (!tab) return;
    const MachineIds machine = tab->machineId();
    const auto data = GameData::sharedData();
    // Buying parts returns early and leaves both outcome flags alone, so itemBought rebuilds the
    // page with the new amounts and the bars don't replay an upgrade.
    if (buttonId == kMissingPartsButton) {
        const auto info = MachineInfo::infoWithMachineId(machine);
        const MachinePartsInfo& missing = *_missingMachineParts;
        // The missing counts were stored when the page was built, and this sum matches the price
        // put on the parts button. With 2 and 1 parts missing at costs of 3 and 5 it is 2 * 3 + 1
        // * 5 = 11.
        const int plutonium = missing.part1Count * data->machinePart1Cost() +
                              missing.part2Count * data->machinePart2Cost() +
                              missing.part3Count * data->machinePart3Cost();
        AnalyticsHelper::trackUsedPlutoniumForSqueezerParts(plutonium, info ? info->name : std::string());
        // Tops each part up to exactly what the upgrade needs: with 5 needed and 3 owned, 2 are
        // added.
        data->addMachinePart1Amount(missing.part1Count);
        data->addMachinePart2Amount(missing.part2Count);
        data->addMachinePart3Amount(missing.part3Count);
        _dispatchPopupEvent("CASH_AMOUNT_UPDATED", this);
        return;
    }
    if (buttonId != kBuyButton) return;
    const auto record = data->machineDataWithIdNumber(machine);
    if (!record) return;
    // One button does both jobs, so ownership decides. The upgrade event reads productLevel before
    // buyUpgradeForProduct runs, for the same reason as with equipment.
    if (record->isBought) {
        AnalyticsHelper::trackBuyItemEventForMachineUpgrade(MachineIds(record->machineId), record->productLevel + 1);
        data->buyUpgradeForProduct(record);
        // Read and cleared by the next page build, which uses it to start the bars from the
        // previous level.
        _machineUpgraded = true;
        LevelProgressionInfo::sharedInfo()->machineUpgraded(machine);
        // The event carries a pointer to this local, so a listener has to copy the number during
        // the dispatch and must not keep the pointer.
        int upgraded = machine;
        _dispatchPopupEvent("MACHINE_PRODUCT_UPGRADED", &upgraded);
    } else {
        AnalyticsHelper::trackBuyItemEventForMachine(machine);
        data->buyMachine(record);
        LevelProgressionInfo::sharedInfo()->machineBought(machine);
        _boughtMachineId = machine;
    }
}

void ShopScreen::_droneBought() {
    const auto data = GameData::sharedData();
    data->droidBoughtWithType(DroidTypeSwamp);
    GNUtils::dispatchCustomEvent("DROID_BOUGHT", this);
    LevelProgressionInfo::sharedInfo()->droidBought();
    // The first droid comes with the game.
    const int bought = data->currentDroidCountForDroidType(DroidTypeSwamp, false) - 1;
    // A total of 3 droids scores 2; a total of 1 gives 0 and sends nothing.
    if (bought >= 1) GameCenterHelper::sharedHelper()->updateAchievementScoreWithId(AchievementIdFirst, bought);
    animateOut();
}

void ShopScreen::_refreshMissionPointers() {
    const auto missions = LevelProgressionInfo::sharedInfo()->currentMissionArray();
    for (const auto& mission : missions) {
        if (!mission) continue;
        // Reaching the target is enough to close a mission here, even if _isCompleted is not yet
        // set: 2 of 3 is open, 3 of 3 is not.
        const bool open = !mission->_isCompleted && mission->_currentScore < mission->_targetCount;
        // Stays null for open missions and for types without a tab, so the removal at the end of
        // the loop touches the tabs of finished missions alone.
        std::shared_ptr<ShopTabButton> tab;
        switch (mission->_missionType) {
        case MissionTypeBuyEquipment:
        case MissionTypeUpgradeEquipment:
            if (open) addMissionHelperToTabWithEquipmentId(mission->_equipmentId);
            else tab = tabButtonWithEquipmentId(mission->_equipmentId);
            break;
        case MissionTypeUpgradeMachine:
        case MissionTypeBuyMachine:
            if (open) addMissionHelperToTabWithMachineId(mission->_machineId);
            else tab = tabButtonWithMachineId(mission->_machineId);
            break;
        case MissionTypeBuyAccessory:
            if (open) addMissionHelperToTabWithAccessoryId(mission->_accessoryId);
            else tab = tabButtonWithAccessoryId(mission->_accessoryId);
            break;
        default: break;
        }
        if (tab) tab->removeHelperIcon();
    }
}
