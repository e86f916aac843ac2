#pragma once

#include "state/StoredZombiesDataObject.h"

#include <memory>
#include <vector>

// The kiosk's own state: its zombie storage, the product its graphics show, the time of its last save and the
// first boost.
struct GameDataForKiosk {
    int lastProductId = 0; // ProductIds of the machine last built or upgraded
    std::vector<std::shared_ptr<StoredZombiesDataObject>> storedZombies;
    double lastSaveTime = 0; // trusted seconds
    bool firstBoostPending = false;
    double firstBoostTime = 0;   // trusted seconds
    int kioskCounter = 0;        // 0 to 3
    double boostCooldown = 3600; // seconds; not saved
    int bossZombieToShow = 0;    // ZombieIds (126 to 130) whose machine the kiosk shows first; not saved
};
