#pragma once

#include "services/InAppModel.h"

#include <memory>
#include <string>
#include <vector>

// One currency pack of the shop: a remote offer with the store's price, or one of the two pseudo-packs that stand
// in the same list for the offerwall and the free-coins video. Shared by the list and every reader.
struct CurrencyPackInfo {
    static std::shared_ptr<CurrencyPackInfo> createDefaultInfoWithInAppModel(const InAppModel& model);
    static std::shared_ptr<CurrencyPackInfo> createOfferwallItem();
    static std::shared_ptr<CurrencyPackInfo> createFreeCoinsItem();

    void initDefaultInfoWithInAppModel(const InAppModel& model);
    void initOfferwallItem();
    void initFreeCoinsItem();
    bool IsFreeCoins() const { return isFreeCoins; }
    // The coins a free-coins video gives now: the first (and only) amount.
    void updateFreeCoinsItemPriceInfo(int amount);

    bool isFreeCoins = false;
    std::string iconName;
    float iconScale = 1.0f;
    float offsetX = 0, offsetY = 0;
    int tag = 0;   // the tag of the pack's buy button
    int order = 0; // sort key; -1 for the pseudo-packs
    std::string itemName;
    std::string productId; // empty for the pseudo-packs
    std::string priceString;
    int currencyType = -1;          // 0 coins, 1 plutonium; -1 not filled yet
    std::vector<int> rewardAmounts; // the first is what a purchase grants
    bool available = false;
    bool mostPopular = false, bestValue = false;
    bool isBundle = false;
    bool isOfferwall = false;
    bool isSale = false;
    std::string saleImageName, saleOriginalPId, saleOldAmount;
    int saleType = 0;
    bool hasGift = false;
    InAppGiftModel gift;
    std::string bundleTitle, bundleTitleText, bundleMainTitleText;
    std::string trackingProductId;
    float price = 0;      // store price; 0 until the store answers
    int priceInCents = 0; // store price x 100, halves away from zero; 0 until the store answers
    std::string currency; // store currency code; the offer's "USD" until the store answers
    bool isNoMoreAdItem = false; // buying it makes the player a paying user without ads

private:
    void _initPseudoPack();
};
