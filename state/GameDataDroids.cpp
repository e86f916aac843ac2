#include "app/Allocators.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "state/GameData.h"

// The droid group is kept in memory only until its own rules land.

void GameData::loadDroidData() {}

void GameData::droidBoughtWithType(DroidTypes type) {
    auto record = gn_managed_allocator<GameDataForDroids>::alloc();
    record->droidType = type;
    _droidData.push_back(record);
}

int GameData::currentDroidCountForDroidType(DroidTypes, bool load) {
    if (load) loadDroidData();
    return int(_droidData.size());
}

void GameData::syncDroidsWithFirebase(float) {
    // Runs once, on the frame after the remote configuration changed.
    engine::Director::shared().scheduler().unschedule(this, "syncDroidsWithFirebase");
}
