#pragma once

#include <memory>
#include <vector>

// One kind of zombie in the kiosk's storage.
struct StoredZombiesDataObject {
    int zombieId = 0; // ZombieIds
    int zombieCount = 0;
};

// The kiosk's own state (what the zombie sets read of it: the storage).
class GameDataForKiosk {
public:
    std::vector<std::shared_ptr<StoredZombiesDataObject>> storedZombies;
};
