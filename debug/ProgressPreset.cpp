/*
 * Puts the shared GameData into the state a preset describes. The guard is tested first, before
 * anything changes. After the optional reset, the steps add money, parts, purchases and upgrades
 * on top of what is already there, so a preset without a reset builds on the current progress. The
 * player level is set before the droid and machine steps because both work from the level read
 * back.
 */
#include "debug/ProgressPreset.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/StoredZombiesDataObject.h"

#include <string>

namespace {

// A preset without a done flag counts as not done, so its early or late guard then rests on the
// debug options alone.
bool guardHolds(const ProgressPreset& preset) {
    const auto debug = DebugVariables::sharedVariables();
    const bool done = preset.doneFlag && *preset.doneFlag;
    switch (preset.guard) {
    case ProgressPreset::Guard::None:
        return true;
    case ProgressPreset::Guard::NormalPlayOff:
        return !debug->releaseBuild;
    case ProgressPreset::Guard::Early:
        return !done && !debug->releaseBuild && !debug->menuRouteOption;
    case ProgressPreset::Guard::Late:
        return !done && !debug->debugPresetOption && !debug->menuRouteOption;
    }
    // Reached only by a guard value outside the enumerators, which blocks the preset.
    return false;
}

void applyEquipment(GameData& data, const ProgressPreset& preset) {
    for (int id : preset.equipment) data.buyEquipmentWithId(EquipmentIds(id));
    if (preset.useCityJetpack) GameState::sharedState()->useCityJetpack = true;
    // Selections follow the purchases, so a preset can select an item it has just bought. A
    // negative id leaves the selection alone, while 0 is applied as an id.
    if (preset.primary >= 0) data.updateSelectedPrimaryWeaponWithId(EquipmentIds(preset.primary));
    if (preset.secondary >= 0) data.updateSelectedSecondaryWeaponWithId(EquipmentIds(preset.secondary));
    if (preset.special >= 0) data.updateSelectedSpecialEquipmentWithId(EquipmentIds(preset.special));
    for (const auto& upgrade : preset.upgrades) {
        const EquipmentIds id = EquipmentIds(upgrade.equipmentId);
        for (int i = 0; i < upgrade.level1; ++i) data.equipmentUpgradedGeneralLevel1(id);
        for (int i = 0; i < upgrade.level2; ++i) data.equipmentUpgradedGeneralLevel2(id);
        for (int i = 0; i < upgrade.ammo; ++i) data.equipmentUpgradedAmmoCount(id);
        for (int i = 0; i < upgrade.refill; ++i) data.equipmentUpgradedRefillRate(id);
    }
}

void applyMachines(GameData& data, const ProgressPreset& preset, int level) {
    for (const auto& machine : data.machineDataArray()) {
        // At level 10, a machine buildable from level 10 is bought only when sweepIncludesLevel is
        // set; one buildable from level 9 is bought either way.
        const bool buildable = preset.sweepIncludesLevel ? machine->levelWhenCanBuild <= level
                                                         : machine->levelWhenCanBuild < level;
        if (machine->isBought || !buildable) continue;
        data.buyMachine(machine);
        for (int i = 0; i < preset.sweepUpgrades; ++i) data.buyUpgradeForProduct(machine);
    }
    // These calls come on top of the sweep's: with sweepUpgrades 2 and an entry of 3, a machine
    // bought above gets five calls, one already owned just three. An id without a machine is
    // skipped.
    for (const auto& [id, calls] : preset.machineUpgrades) {
        const auto machine = data.machineDataWithIdNumber(MachineIds(id));
        if (!machine) continue;
        for (int i = 0; i < calls; ++i) data.buyUpgradeForProduct(machine);
    }
}

} // namespace

void applyProgressPreset(const ProgressPreset& preset) {
    if (!guardHolds(preset)) return;
    GameData& data = *GameData::sharedData();
    if (preset.reset) data.resetCurrentGameProgressWithDefaultData();
    // Only the early and late guards read the flag; with them, a second run on the same flag
    // returns before the reset.
    if (preset.doneFlag) *preset.doneFlag = true;
    // Taking away the whole balance makes the amounts added below the final ones; otherwise they
    // add to what is held.
    if (preset.zeroCurrencies) {
        data.removeCashWithAmount(data.currentCashAmount(), false);
        data.removePremiumCurrencyWithAmount(data.currentPremiumCurrencyAmount(), false);
    }

    data.addCashWithAmount(preset.cash, false);
    data.addPremiumCurrencyWithAmount(preset.premium);
    if (preset.premiumFromZombies > 0) data.addEarnedPremiumCurrencyFromZombies(preset.premiumFromZombies);
    // One nonzero part count is enough for all three calls, zeros included.
    if (preset.machineParts[0] || preset.machineParts[1] || preset.machineParts[2]) {
        data.addMachinePart1Amount(preset.machineParts[0]);
        data.addMachinePart2Amount(preset.machineParts[1]);
        data.addMachinePart3Amount(preset.machineParts[2]);
    }

    for (int n : preset.tutorials) data.updateTutorialAsCompleted("jjdibdsf" + std::to_string(n));
    for (int id : preset.accessories) data.buyAccessoryWithId(AccessoryIds(id));
    if (preset.wornAccessory >= 0) data.updateSelectedAccessoryWithId(AccessoryIds(preset.wornAccessory));
    applyEquipment(data, preset);

    data.setPlayerLevel(preset.level);
    const int level = data.playerLevel();

    const auto general = data.getGeneralInfo();
    for (int i = 0; i < 3; ++i) {
        general->missionScores[i] = preset.missionScore;
        if (preset.zeroMissionBaseScores) general->missionBaseScores[i] = 0;
    }
    data.saveGeneralData();

    if (preset.droids) preset.droids(level);
    if (preset.challenge) preset.challenge();

    std::vector<std::shared_ptr<StoredZombiesDataObject>> stored;
    // Entries are not merged: an id listed twice is stored as two objects.
    for (const auto& [id, count] : preset.storedZombies) {
        auto entry = gn_managed_allocator<StoredZombiesDataObject>::alloc();
        entry->zombieId = id;
        entry->zombieCount = count;
        stored.push_back(entry);
    }
    data.replaceStoredZombiesWithArray(stored);
    if (preset.endTutorialBoost) data.getKioskInfo()->firstBoostPending = false;

    applyMachines(data, preset, level);
}
