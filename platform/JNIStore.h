#pragma once

#include "platform/JNIAnswers.h"

#include <functional>
#include <string>
#include <vector>

// The platform's in-app store, reached through the activity.
namespace JNI {

// One store product as the Java side reports it.
struct ProductInfo {
    std::string productId;
    std::string title;
    std::string desc;
    std::string priceString; // the price as the store formats it for display
    float price = 0;
    std::string unit;
    bool owned = false;
    std::string purchaseToken;
    std::string receiptData;
};

// (success, products, error text)
using InventoryAnswer = std::function<void(bool, std::vector<ProductInfo>, std::string)>;
// (success, already owned, message, purchase token)
using PurchaseAnswer = std::function<void(bool, bool, std::string, std::string)>;

// The answer stays registered until the Java side answers with another callback. Only the connection native reaches
// it: the sign-in and saved-dictionary answers have the same (success, text) form.
void connectStore(const TextAnswer& answer);
void queryInventory(const std::vector<std::string>& productIds, const InventoryAnswer& answer);
void purchase(const std::string& productId, const PurchaseAnswer& answer);
void consume(const std::vector<std::string>& purchaseTokens);

// A purchase token as it may appear in the log: its length and first characters only.
std::string loggableToken(const std::string& token);

} // namespace JNI
