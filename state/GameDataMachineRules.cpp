/*
 * Applies the player's actions to a machine record: buying, upgrading, starting, finishing and
 * boosting, each saved at once. A batch runs from startMachineProduction to
 * machineProductionFinished, and isRunning guards both ends against a second call. A boost is
 * stored as isBoosted with a start time of 0, which the catch-up reads as a full batch. Buying a
 * machine or raising its product level also rebuilds the cached part totals.
 */
#include "app/DataNode.h"
#include "app/TimerController.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "services/FirebaseRCHelper.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

namespace {

std::shared_ptr<MachineInfo> tableEntry(const std::shared_ptr<GameDataForMachine>& machine) {
    return MachineInfo::infoWithMachineId(MachineIds(machine->machineId), 0, 0, true);
}

} // namespace

void GameData::buyMachine(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine) return;
    machine->isBought = true;
    saveMachineDataWithObject(machine);
    // Comes after the flag is set, because both totals skip machines that aren't bought.
    updateTotalMachinePartsSpent();
    updateTotalMachinePartsPlayerCouldSpent();
}

void GameData::buyUpgradeForProduct(const std::shared_ptr<GameDataForMachine>& machine) {
    // Runs first because the totals below are read from the new level; it copes with a null
    // machine itself.
    buyUpgradeForCapacity(machine);
    if (!machine) return;
    updateTotalMachinePartsSpent();
    updateTotalMachinePartsPlayerCouldSpent();
}

void GameData::buyUpgradeForCapacity(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine) return;
    // At the top level nothing rises, but the record is still saved. Neither cash nor parts are
    // taken here.
    if (machine->productLevel < tableEntry(machine)->maxUpgradeLevel) machine->productLevel += 1;
    saveMachineDataWithObject(machine);
}

void GameData::buyUpgradeForSpeed(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine) return;
    if (machine->speedLevel < tableEntry(machine)->secondMaxLevel) machine->speedLevel += 1;
    saveMachineDataWithObject(machine);
}

void GameData::buyUpgradeForProductionAmount(const std::shared_ptr<GameDataForMachine>& machine) {
    buyUpgradeForSpeed(machine);
}

void GameData::startMachineProduction(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine || machine->isRunning) return;
    machine->isRunning = true;
    // A machine boosted before its start gets 0, so it counts as long finished.
    machine->productionStartTime = machine->isBoosted ? 0 : TimerController::currentTimeStamp();
    machine->productsMade = 0;
    saveMachineDataWithObject(machine);

    int running = 0;
    for (const auto& record : _machineData)
        if (record->isRunning) ++running;
    // Ten or more running machines count, so each start made while that holds reports the
    // achievement again.
    if (running > 9) GameCenterHelper::sharedHelper()->updateAchievementScoreWithId(AchievementIdMachineProduction, 1);
}

void GameData::machineProductionFinished(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine || !machine->isRunning) return;
    machine->isRunning = false;
    // Cleared so that the next batch runs on normal time. productsMade stays, as the next start
    // resets it.
    machine->isBoosted = false;
    for (auto& slot : machine->slotZombies)
        slot.clear();
    saveMachineDataWithObject(machine);
}

void GameData::machineBoosted(const std::shared_ptr<GameDataForMachine>& machine) {
    if (!machine) return;
    machine->isBoosted = true;
    machine->productionStartTime = 0;
    saveMachineDataWithObject(machine);
}

// Returns true if the video completes the batch and false if it only shortens it. In both cases
// isRunning stays set, so finishing is a separate step.
bool GameData::updateMachineDataOnVideoWatched(const std::shared_ptr<GameDataForMachine>& machine, int secondsLeft) {
    if (!machine) return false;
    auto config = FirebaseRCHelper::sharedHelper();
    const float cut = float(config->getReducedPercentageTimerForSqueezer());
    const int minimum = config->getMinRemainingTimeToFinish();
    if (minimum < secondsLeft) {
        // The batch's start moves back by the share of the time left that the video skips.
        machine->productionStartTime -= double(float(secondsLeft) * cut);
        saveMachineDataWithObject(machine);
        return false;
    }
    machine->productionStartTime = 0;
    machine->isBoosted = true;
    saveMachineDataWithObject(machine);
    return true;
}

// Gives one entry for each bought machine, in the order of the machine ids.
std::vector<std::shared_ptr<DataNode>> GameData::unlockedProductTypes() {
    std::vector<std::shared_ptr<DataNode>> types;
    for (int id = MachineIdFirst; id <= MachineIdLast; ++id) {
        auto machine = machineDataWithIdNumber(MachineIds(id));
        if (machine && machine->isBought) types.push_back(DataNode::dataWithInt(machine->productType));
    }
    return types;
}
