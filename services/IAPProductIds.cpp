/*
 * Defines the product id constants by joining the package name and a suffix at compile time.
 */
#include "services/IAPProductIds.h"

// The app's package name; a build may set its own.
#ifndef GAME_PACKAGE_NAME
#define GAME_PACKAGE_NAME "net.grimnet.game"
#endif

// Adjacent literals are joined by the compiler, so GAME_PACKAGE_NAME must be a quoted literal:
// "a.b" gives "a.b.coins1". The included header's extern declarations give these constants
// external linkage; without them each const would be private to this source.
const std::string IAP_PRODUCT_ID_COINS_1 = GAME_PACKAGE_NAME ".coins1";
const std::string IAP_PRODUCT_ID_COINS_2 = GAME_PACKAGE_NAME ".coins2";
const std::string IAP_PRODUCT_ID_COINS_3 = GAME_PACKAGE_NAME ".coins3";
const std::string IAP_PRODUCT_ID_COINS_4 = GAME_PACKAGE_NAME ".coins4";
const std::string IAP_PRODUCT_ID_COINS_5 = GAME_PACKAGE_NAME ".coins5";
const std::string IAP_PRODUCT_ID_PLUTONIUM_1 = GAME_PACKAGE_NAME ".plutonium1";
const std::string IAP_PRODUCT_ID_PLUTONIUM_2 = GAME_PACKAGE_NAME ".plutonium2";
const std::string IAP_PRODUCT_ID_PLUTONIUM_3 = GAME_PACKAGE_NAME ".plutonium3";
const std::string IAP_PRODUCT_ID_PLUTONIUM_4 = GAME_PACKAGE_NAME ".plutonium4";
const std::string IAP_PRODUCT_ID_PLUTONIUM_5 = GAME_PACKAGE_NAME ".plutonium5";
const std::string IAP_PRODUCT_ID_BUNDLE_1 = GAME_PACKAGE_NAME ".bundle1";
