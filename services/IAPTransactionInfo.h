#pragma once

#include <string>

// What a granted purchase sends with "EVENT_IAP_TRANSACTION_SUCCESS". The sender owns it: it lives until the
// dispatch returns, so a listener copies what it keeps and never frees it.
struct IAPTransactionInfo {
    std::string bundleId;         // product id of the granted pack
    std::string currencyTypeName; // "Coins" or "Plutonium"
    int currencyAmount = 0;
    std::string transactionCurrency; // the store's code, case unchanged
    float price = 0;
    int playerLevel = 0;
};
