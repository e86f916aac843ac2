#pragma once

#include "content/CurrencyTypes.h"

#include <string>
#include <vector>

// Accessories, 1 to 29; any other value builds an empty record.
enum AccessoryIds : int {
    AccessoryIdNone = 0,
    AccessoryIdPumpkin = 1,
    AccessoryIdRobber = 2,
    AccessoryIdHuntingHat = 3,
    AccessoryIdCowboyHat = 4,
    AccessoryIdBandana = 5,
    AccessoryIdBusinessHat = 6,
    AccessoryIdChefHat = 7,
    AccessoryIdChickenSuit = 8,
    AccessoryIdSpiderHelmet = 9,
    AccessoryIdGoblinSuit = 10,
    AccessoryIdWinterCap = 11,
    AccessoryIdWolfHelmet = 12,
    AccessoryIdDevil = 13,
    AccessoryIdMonster = 14,
    AccessoryIdCity1 = 15,
    AccessoryIdCity2 = 16,
    AccessoryIdCity3 = 17,
    AccessoryIdStalker = 18,
    AccessoryIdExterminator1 = 19,
    AccessoryIdExterminator2 = 20,
    AccessoryIdMasterBaiter = 21,
    AccessoryIdShip = 22,
    AccessoryIdDobb = 23,
    AccessoryIdShip3 = 24,
    AccessoryIdSupremeHunter = 25,
    AccessoryIdSeamonster = 26,
    AccessoryIdDiverSuit = 27,
    AccessoryIdMutant = 28,
    AccessoryIdTopGun = 29,
};

struct AccessoryCropRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Fixed record of one accessory; built by ItemsInfo::accessoryInfoWithId.
struct AccessoryInfo {
    ~AccessoryInfo();

    AccessoryIds accessoryId = AccessoryIdNone;
    std::string saveId;
    std::string name;
    std::string spareText;
    std::string selectName;
    std::string trackingName;
    std::string tabFrame;
    std::string missionIconFrame = "mission_icon_cowboyhat.png";
    std::string firstDescription;
    std::string secondDescription;
    std::vector<std::string> bodyFrames; // laid over the player's body, in order
    std::vector<AccessoryCropRect> cropRects;
    bool playerPreview = true; // false: the shop's preview shows the accessory alone
    bool shipAccessory = false;
    float coinsBonus = 0.0f; // 0.1 = ten per cent
    int swampProductBonus = 0;
    int beachProductBonus = 0;
    int snowProductBonus = 0;
    int cityProductBonus = 0;
    int lagoonProductBonus = 0;
    float zombieCountBonus = 0.0f;
    bool spareFlag = false;
    int price = 0;
    CurrencyTypes currency = CurrencyTypeCash;
    bool hidden = false;     // never shown in the shop, never counted among bought accessories
    bool rewardOnly = false; // shown and counted only once owned
    bool giftOnly = false;   // shown and counted only once owned
};
