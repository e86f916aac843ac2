#pragma once

#include <string>
#include <vector>

// One currency pack of the shop (the fields the purchase analytics reads).
struct CurrencyPackInfo {
    std::string productId;
    std::string priceString;
    int currencyType = -1;          // 0 coins, 1 plutonium
    std::vector<int> rewardAmounts; // the first is what a purchase grants
    std::string trackingProductId;
    float price = 0;      // store price; 0 until the store answers
    int priceInCents = 0; // 0 until the store answers
    std::string currency = "USD";
};
