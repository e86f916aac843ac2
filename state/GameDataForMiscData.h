#pragma once

#include "engine/base/Value.h"

#include <cstdint>

// The misc group: the player's selections, played time, zombie-card lists, bundle-sale flags, the
// plutonium-zombie countdown, the free-zombie offer and the time of the first start.
struct GameDataForMiscData {
    int selectedPrimaryWeaponId = 0;    // EquipmentIds
    int selectedSecondaryWeaponId = 0;  // EquipmentIds; -2 none
    int selectedSpecialEquipmentId = 0; // EquipmentIds; -2 none
    int selectedAccessoryId = 0;        // AccessoryIds; 0 none
    int selectedShipId = 0;             // AccessoryIds; 0 none
    int minutesPlayed = 0;
    int64_t secondsPlayed = 0;
    // Shots at the permanent armour of zombie 115 since its last head hit; not saved on its own.
    int armorShotCount = 0;
    // Random-zombie sets built before the next plutonium zombie joins one.
    int plutoniumZombieCountdown = 0;
    // Kept and restored with the group; nothing else reads them.
    bool reservedFlag1 = false;
    bool reservedFlag2 = false;
    bool bundleSaleHighlighted = false;
    bool bundleGiftReceived = false;
    // The pending free-zombie offer: its place as a share of its world's move area, and its world.
    float freeZombieOfferX = 0; // 0 to 1
    float freeZombieOfferY = 0; // 0 to 1
    int freeZombieOfferWorld = 0; // WorldThemes; 6 none
    int lastFreeZombieId = 0;     // ZombieIds
    bool freeZombiesPending = false;
    // Trusted time of the first start, whole seconds; 0 until set.
    int64_t creationTime = 0;
    engine::ValueVector sharedZombieCards;
    engine::ValueVector introducedZombieCards;
    engine::ValueVector openedZombieCards;
};
