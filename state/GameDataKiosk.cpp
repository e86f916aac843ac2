#include "state/GameData.h"

// The kiosk group's own rules fill this in.
void GameData::loadKioskInfo() {}

// Until then the cloud image carries an empty kiosk group.
engine::ValueMap GameData::createKioskDataDictionary() {
    return {};
}
void GameData::updateKioskDataWithDictionary(const engine::ValueMap&) {}
void GameData::saveKioskData() {}
