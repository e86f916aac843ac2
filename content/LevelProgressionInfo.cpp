/*
 * Keeps the missions of the current player level and measures progress toward them. A rebuild
 * fetches the level's missions, copies saved scores into them by position, works out sale targets
 * that depend on the player's machines, and marks what is complete. Sales and catches add to the
 * saved scores directly, while purchases and upgrades run a rebuild that reads GameData. Scores,
 * base scores and derived targets live in the general save record, so separate instances share
 * them and differ only in their mission lists.
 */
#include "content/LevelProgressionInfo.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "content/AccessoryInfo.h"
#include "content/DroidInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "content/ProductTypes.h"
#include "content/ProductsInfo.h"
#include "content/ZombieIds.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const char* const kChangedEvent = "LEVEL_PROGRESSION_CHANGED";
const char* const kCompletedEvent = "LEVEL_PROGRESSION_MISSION_COMPLETED";

// Score and base-score slots: indices 0 to 3, then one slot for every other index.
int slotOfIndex(int index) {
    // A negative index also lands in slot 4, so scores stay apart only while a list has at most
    // five missions.
    return index >= 0 && index <= 3 ? index : 4;
}

// Stored sell-type targets: indices 0 and 1, then one for every other index (after the sell-any target).
int sellTypeTargetSlot(int index) {
    // Slot 0 belongs to the sell-any target, hence the shift by one: mission 0 uses slot 1,
    // mission 1 slot 2, and later missions share slot 3.
    return index == 0 ? 1 : index == 1 ? 2 : 3;
}

int roundHalfAway(double value) {
    return int(std::lround(value));
}

int machineLevel(const std::shared_ptr<GameDataForMachine>& record) {
    return record ? record->productLevel : 0;
}

} // namespace

std::shared_ptr<LevelProgressionInfo> LevelProgressionInfo::_sharedInfo;

std::shared_ptr<LevelProgressionInfo> LevelProgressionInfo::sharedInfo() {
    if (!_sharedInfo) {
        // Stored before the first pass, so a listener asking for it during that pass gets this instance.
        _sharedInfo = gn_managed_allocator<LevelProgressionInfo>::alloc();
        ResetRegistry::addHolder("LevelProgressionInfo", _sharedInfo);
        _sharedInfo->updateCurrentMissions();
    }
    return _sharedInfo;
}

// Makes a separate mission list that is not kept in _sharedInfo. Its scores still come from the
// same save record, so a change made through it is also read by the shared instance.
std::shared_ptr<LevelProgressionInfo> LevelProgressionInfo::create() {
    auto info = gn_managed_allocator<LevelProgressionInfo>::alloc();
    info->updateCurrentMissions();
    return info;
}

// Returns the live list, not a copy. The next rebuild clears it, so a caller that triggers
// purchases or events while looping over it must copy it first.
std::vector<std::shared_ptr<MissionData>>& LevelProgressionInfo::currentMissionArray() {
    return _currentMissions;
}

// Null missions are dropped here; the loops below dereference entries without a check and depend
// on that.
void LevelProgressionInfo::_append(std::shared_ptr<MissionData> mission) {
    if (mission) _currentMissions.push_back(std::move(mission));
}

void LevelProgressionInfo::_sendEvent(const char* name) {
    GNUtils::dispatchCustomEvent(name, this);
}

void LevelProgressionInfo::updateCurrentMissions() {
    _currentMissions.clear();
    auto data = GameData::sharedData();
    _appendScheduledMissions(data->playerLevel());
    if (_currentMissions.empty()) {
        updateBaseScoresToCurrentMissions();
        return;
    }
    auto general = data->getGeneralInfo();
    bool anyCompleted = false;
    // A listener of the events below may rebuild the list; the copy keeps these records alive meanwhile.
    const auto missions = _currentMissions;
    for (int i = 0; i < int(missions.size()); ++i) {
        MissionData& mission = *missions[i];
        // Position links a mission to its saved score, so a level's missions have to come in the
        // same order on each rebuild.
        mission._currentScore = currentMissionScoreWithIndex(i);
        if (mission._isCompleted && mission._currentScore >= mission._targetCount) continue;
        // For missions whose score is counted and saved. The flag is set before the event goes
        // out, so a listener that looks at this record already finds it complete.
        auto completionCheck = [&] {
            if (mission._currentScore >= mission._targetCount && !mission._isCompleted) {
                mission._isCompleted = true;
                anyCompleted = true;
                _sendEvent(kCompletedEvent);
            }
        };
        auto completeNow = [&] {
            mission._isCompleted = true;
            anyCompleted = true;
            _sendEvent(kCompletedEvent);
        };
        switch (mission._missionType) {
        case MissionTypeSellProductType:
            // A zero target count means the goal depends on the player's machines. The stored
            // target can fall but not rise within a level: with 40 stored, a computed 60 keeps 40
            // and a computed 30 replaces it. A stored 0, as left by a level-up, takes the computed
            // value. Upgrading a machine therefore does not push the goal away.
            if (mission._targetCount == 0) {
                int target = productTargetWithRatio(mission._productTypeRatio, mission._productType);
                int& stored = general->missionValues[sellTypeTargetSlot(i)];
                if (stored < 1 || stored > target) stored = target;
                mission._targetCount = stored;
            }
            completionCheck();
            break;
        case MissionTypeSellAnyProducts:
            if (mission._targetCount == 0) {
                int target = anyProductTargetWithRatio(mission._anyProductRatio);
                int& stored = general->missionValues[0];
                if (stored < 1 || stored > target) stored = target;
                mission._targetCount = stored;
            }
            completionCheck();
            break;
        case MissionTypeNoMission:
        case MissionTypeCatchZombies:
            completionCheck();
            break;
        case MissionTypeBuyEquipment:
            if (mission._equipmentId != -2) {
                auto record = data->equipmentDataWithId(mission._equipmentId);
                if (record && record->isOwned) {
                    updateMissionScoreWithIndex(i, 1);
                    completeNow();
                }
            }
            break;
        case MissionTypeUpgradeEquipment:
            if (mission._equipmentId != -2) {
                auto record = data->equipmentDataWithId(mission._equipmentId);
                // A zero _upgradeType reads the first upgrade line, any other value the second;
                // equipment without a record counts as level 0.
                int level = !record ? 0 : mission._upgradeType != 0 ? record->generalLevel2 : record->generalLevel1;
                updateMissionScoreWithIndex(i, level);
                // Upgrade missions finish on _targetLevel, not _targetCount, and upgrades made
                // before this player level count too.
                if (level >= mission._targetLevel) completeNow();
            }
            break;
        case MissionTypeUpgradeMachine:
            if (mission._machineId != MachineIdNone) {
                int level = machineLevel(data->machineDataWithIdNumber(mission._machineId));
                updateMissionScoreWithIndex(i, level);
                if (level >= mission._targetLevel) completeNow();
            }
            break;
        case MissionTypeBuyMachine:
            if (mission._machineId != MachineIdNone) {
                auto record = data->machineDataWithIdNumber(mission._machineId);
                if (record && record->isBought) {
                    updateMissionScoreWithIndex(i, 1);
                    completeNow();
                }
            }
            break;
        case MissionTypeBuyAccessory:
            if (mission._accessoryId != AccessoryIdNone) {
                auto record = data->accessoryDataWithId(mission._accessoryId);
                if (record && record->isOwned) {
                    updateMissionScoreWithIndex(i, 1);
                    completeNow();
                }
            }
            break;
        case MissionTypeBuyDroids: {
            int count = data->currentDroidCountForDroidType(DroidTypeSwamp, true);
            updateMissionScoreWithIndex(i, count);
            if (count >= mission._targetCount) completeNow();
            break;
        }
        }
    }
    updateBaseScoresToCurrentMissions();
    // The save depends on a completion; scores changed without one wait in the general record for
    // a later save.
    if (anyCompleted) data->saveGeneralData();
}

// One sale can advance several missions, such as a sell-any mission and one for the matching
// product type, each through its own slot.
void LevelProgressionInfo::productSold(ProductIds id, int count) {
    GameCenterHelper::sharedHelper()->productsSold(count);
    auto data = GameData::sharedData();
    const ProductTypes soldType = ProductsInfo::infoWithProductId(id)->productType;
    bool saveDue = false;
    const auto missions = _currentMissions;
    for (int i = 0; i < int(missions.size()); ++i) {
        MissionData& mission = *missions[i];
        const bool counts = mission._missionType == MissionTypeSellAnyProducts ||
                            (mission._missionType == MissionTypeSellProductType && mission._productType == soldType);
        if (!counts) continue;
        // With 25 saved, a target of 30 and 10 sold, the score becomes 35: it is not capped at the
        // target.
        const int score = currentMissionScoreWithIndex(i) + count;
        updateMissionScoreWithIndex(i, score);
        if (score < mission._targetCount) {
            _sendEvent(kChangedEvent);
            saveDue = true;
        } else if (!mission._isCompleted) {
            // The new score is saved before listeners run, and saveDue brings another save after
            // the loop. A mission that was already complete just has its score raised, with no
            // event and no save of its own.
            data->saveGeneralData();
            mission._isCompleted = true;
            _sendEvent(kChangedEvent);
            _sendEvent(kCompletedEvent);
            saveDue = true;
        }
    }
    if (saveDue) data->saveGeneralData();
}

// Both parameters are ignored: a catch adds one to each catch mission, whatever the zombie or the
// equipment used.
void LevelProgressionInfo::zombieCaught(ZombieIds, EquipmentIds) {
    auto data = GameData::sharedData();
    const auto missions = _currentMissions;
    for (int i = 0; i < int(missions.size()); ++i) {
        MissionData& mission = *missions[i];
        if (mission._missionType != MissionTypeCatchZombies) continue;
        const int score = currentMissionScoreWithIndex(i) + 1;
        updateMissionScoreWithIndex(i, score);
        if (score < mission._targetCount) continue;
        if (mission._isCompleted) {
            _sendEvent(kChangedEvent);
        } else {
            data->saveGeneralData();
            mission._isCompleted = true;
            _sendEvent(kChangedEvent);
            _sendEvent(kCompletedEvent);
        }
    }
}

// Like the hooks after it, this one keeps no tally: the rebuild reads ownership, levels and counts
// from GameData. The purchase or upgrade must be recorded there before the call, or it goes
// unnoticed until the next rebuild.
void LevelProgressionInfo::machineBought(MachineIds) {
    updateCurrentMissions();
}
void LevelProgressionInfo::machineUpgraded(MachineIds) {
    updateCurrentMissions();
}
void LevelProgressionInfo::droidBought() {
    updateCurrentMissions();
}
void LevelProgressionInfo::accessoryBought(AccessoryIds) {
    updateCurrentMissions();
}
void LevelProgressionInfo::itemBought(EquipmentIds) {
    updateCurrentMissions();
}
void LevelProgressionInfo::itemUpgraded(EquipmentIds) {
    updateCurrentMissions();
}

bool LevelProgressionInfo::areAllMissionsCompleted() {
    // An empty mission list counts as completed.
    return std::all_of(_currentMissions.begin(), _currentMissions.end(), [](const std::shared_ptr<MissionData>& m) {
        return m->_isCompleted || m->_currentScore >= m->_targetCount;
    });
}

void LevelProgressionInfo::playerLevelUpped() {
    auto data = GameData::sharedData();
    auto general = data->getGeneralInfo();
    // Scores and targets are cleared before the rebuild because slots are reused by position: a
    // leftover score of 30 would count for the new mission there, and a leftover target could hold
    // the new goal below its computed value.
    for (int& score : general->missionScores)
        score = 0;
    for (int& target : general->missionValues)
        target = 0;
    updateCurrentMissions();
    resetBaseScores();
    // The rebuild copied the old base scores into the new records, and the reset rewrites just
    // some of them; this copy brings the rest to 0.
    updateBaseScoresToCurrentMissions();
    data->saveGeneralData();
}

int LevelProgressionInfo::currentMissionScoreWithIndex(int index) {
    return GameData::sharedData()->getGeneralInfo()->missionScores[slotOfIndex(index)];
}

void LevelProgressionInfo::updateMissionScoreWithIndex(int index, int value) {
    auto data = GameData::sharedData();
    // Levels above 81 have no scheduled missions, so the write is dropped for both the record and
    // the save.
    if (data->playerLevel() > 81) return;
    if (index >= 0 && index < int(_currentMissions.size())) _currentMissions[index]->_currentScore = value;
    data->getGeneralInfo()->missionScores[slotOfIndex(index)] = value;
}

int LevelProgressionInfo::currentMissionBaseScoreWithIndex(int index) {
    return GameData::sharedData()->getGeneralInfo()->missionBaseScores[slotOfIndex(index)];
}

void LevelProgressionInfo::updateMissionBaseScoreWithIndex(int index, int value) {
    auto data = GameData::sharedData();
    if (data->playerLevel() > 81) return;
    if (index >= 0 && index < int(_currentMissions.size())) _currentMissions[index]->_baseScore = value;
    data->getGeneralInfo()->missionBaseScores[slotOfIndex(index)] = value;
}

void LevelProgressionInfo::updateBaseScoresToCurrentMissions() {
    for (int i = 0; i < int(_currentMissions.size()); ++i)
        _currentMissions[i]->_baseScore = currentMissionBaseScoreWithIndex(i);
}

// Records where a mission starts from: a machine at level 2 with target level 4 gets base 2. A
// level that already meets its target, and missions of other types, keep 0. It needs the new
// level's list, so it runs after the rebuild.
void LevelProgressionInfo::resetBaseScores() {
    auto data = GameData::sharedData();
    for (int& base : data->getGeneralInfo()->missionBaseScores)
        base = 0;
    for (int i = 0; i < int(_currentMissions.size()); ++i) {
        const MissionData& mission = *_currentMissions[i];
        if (mission._missionType == MissionTypeBuyDroids) {
            updateMissionBaseScoreWithIndex(i, data->currentDroidCountForDroidType(DroidTypeSwamp, false));
        } else if (mission._missionType == MissionTypeUpgradeMachine && mission._machineId != MachineIdNone) {
            int level = machineLevel(data->machineDataWithIdNumber(mission._machineId));
            if (level < mission._targetLevel) updateMissionBaseScoreWithIndex(i, level);
        } else if (mission._missionType == MissionTypeUpgradeEquipment && mission._equipmentId != -2) {
            auto record = data->equipmentDataWithId(mission._equipmentId);
            int level = !record ? 0 : mission._upgradeType != 0 ? record->generalLevel2 : record->generalLevel1;
            if (level < mission._targetLevel) updateMissionBaseScoreWithIndex(i, level);
        }
    }
}

int LevelProgressionInfo::productCountWithMachineId(MachineIds id, int level) {
    auto record = GameData::sharedData()->machineDataWithIdNumber(id);
    MachineIds machine = record ? MachineIds(record->machineId) : id;
    return MachineInfo::infoWithMachineId(machine, level, 0)->productsPerBatch;
}

int LevelProgressionInfo::productCountWithCurrentMachine(MachineIds id) {
    return productCountWithMachineId(id, machineLevel(GameData::sharedData()->machineDataWithIdNumber(id)));
}

int LevelProgressionInfo::productTargetWithRatio(float ratio, ProductTypes type) {
    int perBatch = 10;
    for (const auto& record : GameData::sharedData()->machineDataArray()) {
        if (record->productType != type) continue;
        // The first record with this type decides, bought or not, and 10 is used when there is
        // none. The true flag leaves out the world bonus, so bonuses do not raise the target.
        perBatch = MachineInfo::infoWithMachineId(MachineIds(record->machineId), record->productLevel,
                                                  record->speedLevel, true)
                       ->productsPerBatch;
        break;
    }
    // Rounds to a multiple of 10: ratio 1.5 with 20 per batch gives 3.0 and so 30. The floor of 10
    // also keeps a computed target apart from the 0 that means not yet worked out.
    const int target = roundHalfAway(double(std::max(ratio, 0.0f)) * perBatch / 10.0) * 10;
    return target > 10 ? target : 10;
}

// Bases the goal on the three largest batches among bought machines, world bonus included. Batches
// of 60, 40, 20 and 10 sum to 120 without the last; ratio 3.8 gives 456, rounded in tens to 460,
// while ratio 5.2 gives 624, rounded in fifties to 600. With no bought machine the goal is 10.
int LevelProgressionInfo::anyProductTargetWithRatio(float ratio) {
    std::vector<int> counts;
    for (const auto& record : GameData::sharedData()->machineDataArray()) {
        if (!record->isBought) continue;
        counts.push_back(
            MachineInfo::infoWithMachineId(MachineIds(record->machineId), record->productLevel, record->speedLevel)
                ->productsPerBatch);
    }
    std::sort(counts.begin(), counts.end(), std::greater<int>());
    int sum = 0;
    for (std::size_t i = 0; i < counts.size() && i < 3; ++i)
        sum += counts[i];
    const int x = roundHalfAway(double(std::max(ratio, 0.0f)) * sum);
    const int step = x < 501 ? 10 : 50;
    const int target = roundHalfAway(double(x) / step) * step;
    return target > 10 ? target : 10;
}
