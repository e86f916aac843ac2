#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One gift of a pack: type 0 plutonium, 1 coins, 2 an accessory; value is the amount or the accessory id.
struct InAppGift {
    int32_t type = 0;
    int32_t value = 0;
};

struct InAppGiftModel {
    std::string giftLabel;
    std::string giftTitle;
    std::string giftOfferText;
    std::string giftReceivedText;
    std::vector<InAppGift> gifts;
};

struct InAppSaleModel {
    std::string saleImageName;
    std::string saleOriginalPId; // the regular product of a sale of type 0
    std::string saleOldAmount;   // the former amount, as text, of the other sale types
    int32_t saleType = 0;
};

struct InAppBundleModel {
    std::string bundleTitle;
    std::string bundleTitleText;
    std::string bundleMainTitleText;
};

// Filled from the store's answer by the purchase side; "USD" and zeros until then.
struct InAppTrackingModel {
    std::string productId;
    float price = 0;
    int32_t priceInCents = 0;
    int32_t itemCount = 0;
    std::string currency;
};

// One store product of the shop, as the in-app offer document describes it.
struct InAppModel {
    std::string productId;
    std::string iconName;
    int32_t tag = 0;
    int32_t order = 0;
    bool isNoMoreAdItem = false;
    int32_t currencyType = 0;
    std::vector<int32_t> rewardAmounts;
    bool hasGift = false;
    InAppGiftModel gift;
    InAppSaleModel sale;
    InAppBundleModel bundle;
    InAppTrackingModel tracking;
    float offsetX = 0;
    float offsetY = 0;
    bool available = false;
    std::string priceString;
    bool mostPopular = false;
    bool bestValue = false;
    bool isBundle = false;
    bool isSale = false;
    std::string itemName;
};
