#pragma once

#include <string>

// The store's products: five coin packs, five plutonium packs and one bundle, each the app's package name
// followed by a suffix. The shop's packs take their ids from the in-app offer document instead.
extern const std::string IAP_PRODUCT_ID_COINS_1;
extern const std::string IAP_PRODUCT_ID_COINS_2;
extern const std::string IAP_PRODUCT_ID_COINS_3;
extern const std::string IAP_PRODUCT_ID_COINS_4;
extern const std::string IAP_PRODUCT_ID_COINS_5;
extern const std::string IAP_PRODUCT_ID_PLUTONIUM_1;
extern const std::string IAP_PRODUCT_ID_PLUTONIUM_2;
extern const std::string IAP_PRODUCT_ID_PLUTONIUM_3;
extern const std::string IAP_PRODUCT_ID_PLUTONIUM_4;
extern const std::string IAP_PRODUCT_ID_PLUTONIUM_5;
extern const std::string IAP_PRODUCT_ID_BUNDLE_1;
