#pragma once

#include <memory>

// One kind of zombie waiting in the kiosk's storage.
struct StoredZombiesDataObject {
    int zombieId = 0; // ZombieIds
    int zombieCount = 0;

    static bool sortZombiesByZombieIdWithComparison(const std::shared_ptr<StoredZombiesDataObject>& a,
                                                    const std::shared_ptr<StoredZombiesDataObject>& b) {
        return a->zombieId < b->zombieId;
    }
};
