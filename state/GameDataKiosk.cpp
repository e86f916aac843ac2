#include "state/GameData.h"

// The kiosk group's own rules fill this in.
void GameData::loadKioskInfo() {}
