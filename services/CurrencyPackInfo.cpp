/*
 * Fills the shop's currency packs, either from a remote offer or with fixed values for the
 * offerwall and free-coins entries. Each factory makes a shared pack with default fields and
 * passes it to the matching init method; both pseudo-pack methods start from _initPseudoPack. The
 * free-coins pack gets its amount later, through updateFreeCoinsItemPriceInfo.
 */
#include "services/CurrencyPackInfo.h"

#include "app/DebugVariables.h"

std::shared_ptr<CurrencyPackInfo> CurrencyPackInfo::createDefaultInfoWithInAppModel(const InAppModel& model) {
    auto pack = std::make_shared<CurrencyPackInfo>();
    pack->initDefaultInfoWithInAppModel(model);
    return pack;
}

std::shared_ptr<CurrencyPackInfo> CurrencyPackInfo::createOfferwallItem() {
    auto pack = std::make_shared<CurrencyPackInfo>();
    pack->initOfferwallItem();
    return pack;
}

std::shared_ptr<CurrencyPackInfo> CurrencyPackInfo::createFreeCoinsItem() {
    auto pack = std::make_shared<CurrencyPackInfo>();
    pack->initFreeCoinsItem();
    return pack;
}

// Flattens the model's nested sale, bundle and tracking records into plain fields of the pack.
// isOfferwall and isFreeCoins are not touched, so they stay false on a newly made pack.
void CurrencyPackInfo::initDefaultInfoWithInAppModel(const InAppModel& model) {
    iconName = model.iconName;
    offsetX = model.offsetX;
    offsetY = model.offsetY;
    tag = model.tag;
    order = model.order;
    itemName = model.itemName;
    productId = model.productId;
    priceString = model.priceString;
    currencyType = model.currencyType;
    rewardAmounts.insert(rewardAmounts.end(), model.rewardAmounts.begin(), model.rewardAmounts.end());
    available = model.available;
    mostPopular = model.mostPopular;
    bestValue = model.bestValue;
    isBundle = model.isBundle;
    isSale = model.isSale;
    saleImageName = model.sale.saleImageName;
    saleOriginalPId = model.sale.saleOriginalPId;
    saleOldAmount = model.sale.saleOldAmount;
    saleType = model.sale.saleType;
    hasGift = model.hasGift;
    gift = model.gift;
    bundleTitle = model.bundle.bundleTitle;
    bundleTitleText = model.bundle.bundleTitleText;
    bundleMainTitleText = model.bundle.bundleMainTitleText;
    trackingProductId = model.productId;
    price = model.tracking.price;
    priceInCents = model.tracking.priceInCents;
    currency = model.tracking.currency;
    isNoMoreAdItem = model.isNoMoreAdItem;
}

void CurrencyPackInfo::_initPseudoPack() {
    productId.clear();
    offsetX = offsetY = 0;
    // Below the order of any offer numbered from 0 up.
    order = -1;
    available = true;
    isBundle = false;
}

void CurrencyPackInfo::initOfferwallItem() {
    _initPseudoPack();
    iconName = "oferwall_icon_plutonium.png";
    itemName = "Special Offer!";
    currencyType = 1;
    // One 0 rather than an empty list, so a reader of the first amount finds an element.
    rewardAmounts = {0};
    priceString = "GO";
    isOfferwall = true;
    isFreeCoins = false;
    // Outside a beta build the pseudo-packs show no action text.
    if (!DebugVariables::sharedVariables()->menuRouteOption) priceString = "N/A";
}

void CurrencyPackInfo::initFreeCoinsItem() {
    _initPseudoPack();
    iconName = "big_coin_icon.png";
    itemName = "Free Coins";
    currencyType = 0;
    // Unlike the offerwall pack, this one has no amount until updateFreeCoinsItemPriceInfo
    // supplies it, so front() must not be used before that.
    rewardAmounts.clear();
    priceString = "WATCH";
    isOfferwall = false;
    isFreeCoins = true;
    if (!DebugVariables::sharedVariables()->menuRouteOption) priceString = "N/A";
}

void CurrencyPackInfo::updateFreeCoinsItemPriceInfo(int amount) {
    // front() on an empty vector is undefined, so the first call adds an element and later ones
    // overwrite it: 50 and then 80 leaves just 80.
    if (rewardAmounts.empty())
        rewardAmounts.push_back(amount);
    else
        rewardAmounts.front() = amount;
}
