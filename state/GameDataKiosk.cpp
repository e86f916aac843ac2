#include "state/GameData.h"

#include "platform/GNLOG.h"

// The kiosk group's own rules fill this in.
void GameData::loadKioskInfo() {}

void GameData::updateKioskSceneDataToCurrentTime() {
    GNLOG::LOG("GameData: updateKioskSceneDataToCurrentTime");
}
