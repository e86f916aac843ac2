// The record documents (in-app offers, more games, free coins) and the consent-checksum rule. The documents
// come from the server too, so every member is type-checked: a missing or wrongly typed member reads as
// absent, an element that is not an object is skipped, and a top level of the wrong kind changes nothing.
#include "services/FirebaseRCWrapper.h"

#include "engine/io/KeyValueStore.h"
#include "services/FirebaseRCHelper.h"
#include "services/JsonReaders.h"

#include <map>
#include <vector>

using JsonReaders::intOr;
using JsonReaders::isTrue;
using JsonReaders::stringOr;

namespace gn {

// --- in-app offer document ---

void FirebaseRCWrapper::parseInAppData(std::string text) {
    rapidjson::Document document;
    // Text that fails to parse ends here, before the helper is touched, so the offers it already
    // holds stay as they are.
    if (!JsonReaders::parse(document, text)) return;
    parseIAPDetails(document);
}

// The whole map is built first and handed to the helper in one call, so a half-read set of offers
// is never passed on. An array without a usable element still hands over an empty map, while a
// document that is not an array hands over nothing.
void FirebaseRCWrapper::parseIAPDetails(const rapidjson::Document& document) {
    if (!document.IsArray()) return;
    std::map<std::string, InAppModel> models;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject()) continue;
        InAppModel model;
        // The common fields must be read first: parseTrackingDataIAPData copies model.productId,
        // and the map below uses it as the key. The other steps fill separate parts of the model
        // and do not depend on each other.
        parseCommonIAPData(model, element);
        parseRewardIAPData(model, element);
        parseGiftIAPData(model, element);
        parsePriceStringAndStickersDataIAPData(model, element);
        parseBundleDataIAPData(model, element);
        parseTrackingDataIAPData(model, element);
        parseSaleDataIAPData(model, element);
        // The product id is the key, so of two elements with the same id the later one wins. Two
        // elements with id "a" and orders 1 and 2 leave one entry with order 2.
        models[model.productId] = model;
    }
    FirebaseRCHelper::sharedHelper()->setInAppData(models);
}

void FirebaseRCWrapper::parseCommonIAPData(InAppModel& model, const rapidjson::Value& element) {
    model.productId = stringOr(element, "productId");
    model.iconName = stringOr(element, "iconName");
    model.tag = intOr(element, "tag", 0);
    model.order = intOr(element, "order", 0);
    model.isNoMoreAdItem = isTrue(element, "isNoMoreAdItem");
    model.currencyType = intOr(element, "currencyType", 0);
    model.itemName = stringOr(element, "itemName");
}

void FirebaseRCWrapper::parseRewardIAPData(InAppModel& model, const rapidjson::Value& element) {
    model.rewardAmounts = JsonReaders::intList(element, "rewardAmount");
}

void FirebaseRCWrapper::parseGiftIAPData(InAppModel& model, const rapidjson::Value& element) {
    const rapidjson::Value* gifts = JsonReaders::member(element, "giftRewards");
    // The presence of the array decides whether the offer has a gift, not its content. An empty
    // giftRewards array still sets hasGift and the four texts, with no entries in the gift list.
    if (!gifts || !gifts->IsArray()) return;
    model.hasGift = true;
    model.gift.giftLabel = "Includes a free gift!";
    model.gift.giftTitle = "Free Extra Gift";
    model.gift.giftOfferText = "Buy this package and get the following items for free!";
    model.gift.giftReceivedText = "These items have been added to your inventory together with your package content!";
    for (const auto& entry : gifts->GetArray()) {
        if (!entry.IsObject()) continue;
        // A missing number becomes 0 and the gift is still added. For example
        // [{"type":1,"value":50}, 7, {"type":2}] gives two gifts, (1, 50) and (2, 0).
        model.gift.gifts.push_back(InAppGift{intOr(entry, "type", 0), intOr(entry, "value", 0)});
    }
}

void FirebaseRCWrapper::parsePriceStringAndStickersDataIAPData(InAppModel& model, const rapidjson::Value& element) {
    model.offsetX = static_cast<float>(intOr(element, "offsetX", 0));
    model.offsetY = static_cast<float>(intOr(element, "offsetY", 0));
    model.available = isTrue(element, "available");
    model.priceString = stringOr(element, "priceString");
    model.mostPopular = isTrue(element, "mostPopular");
    model.bestValue = isTrue(element, "bestValue");
}

void FirebaseRCWrapper::parseBundleDataIAPData(InAppModel& model, const rapidjson::Value& element) {
    model.isBundle = isTrue(element, "isBundle");
    // Without the flag the bundle part keeps its defaults, even if the element carries bundle
    // titles.
    if (!model.isBundle) return;
    model.bundle.bundleTitle = stringOr(element, "bundleTitle");
    model.bundle.bundleTitleText = stringOr(element, "bundleTitleText");
    model.bundle.bundleMainTitleText = stringOr(element, "bundleMainTitleText");
}

// Nothing is read from the element. The product id comes from the model, which parseCommonIAPData
// must have filled already, and the other values are fixed starting values.
void FirebaseRCWrapper::parseTrackingDataIAPData(InAppModel& model, const rapidjson::Value&) {
    model.tracking.productId = model.productId;
    model.tracking.price = 0;
    model.tracking.priceInCents = 0;
    model.tracking.itemCount = 0;
    model.tracking.currency = "USD";
}

void FirebaseRCWrapper::parseSaleDataIAPData(InAppModel& model, const rapidjson::Value& element) {
    model.isSale = isTrue(element, "isSale");
    // The sale part is filled only for a sale, so readers have to test isSale before using it.
    if (!model.isSale) return;
    model.sale.saleType = intOr(element, "saleType", 0);
    model.sale.saleImageName = stringOr(element, "saleImageName");
    // Type 0 refers to an original product by its id; every other type carries an old amount
    // instead. Only one of the two strings is read, and a missing saleType counts as 0 and takes
    // the first branch.
    if (model.sale.saleType == 0)
        model.sale.saleOriginalPId = stringOr(element, "saleOriginalPId");
    else
        model.sale.saleOldAmount = stringOr(element, "saleOldAmount");
}

// --- more-games document ---

void FirebaseRCWrapper::parseMoreGamesData(std::string text) {
    rapidjson::Document document;
    if (!JsonReaders::parse(document, text) || !document.IsArray()) return;
    // Games stay in document order: the order member is copied into the model but does not sort
    // the list here. Duplicates are kept as well, unlike in the offer map.
    std::vector<MoreGamesModel> games;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject()) continue;
        MoreGamesModel game;
        game.tag = intOr(element, "tag", 0);
        game.order = intOr(element, "order", 0);
        game.gameImage = stringOr(element, "gameImage");
        game.gameName = stringOr(element, "gameName");
        game.playButtonImage = stringOr(element, "playButtonImage");
        game.appStoreURL = stringOr(element, "appStoreURL");
        game.googlePlayURL = stringOr(element, "googlePlayURL");
        game.trackingId = stringOr(element, "trackingId");
        // Set for each listed game and not read from the document, so a game is left out by
        // removing its element.
        game.enabled = true;
        games.push_back(game);
    }
    FirebaseRCHelper::sharedHelper()->setMoreGamesData(games);
}

// --- free-coins document ---

void FirebaseRCWrapper::parseFreeCoinsData(std::string text) {
    rapidjson::Document document;
    if (!JsonReaders::parse(document, text)) return;
    parseFreeCoinsRewardDetails(document);
}

void FirebaseRCWrapper::parseFreeCoinsRewardDetails(const rapidjson::Document& document) {
    if (!document.IsObject()) return;
    auto helper = FirebaseRCHelper::sharedHelper();
    // The unlock level is set before the rows are looked at and does not depend on them. A
    // document with only "featureUnlockPlayerLevel": 5 sets level 5 and then hands over an empty
    // table.
    helper->setFreeCoinsUnlockLevel(intOr(document, "featureUnlockPlayerLevel", 0));
    std::vector<FreeCoinsRewardModel> rows;
    const rapidjson::Value* data = JsonReaders::member(document, "data");
    if (data && data->IsArray()) {
        for (const auto& element : data->GetArray()) {
            if (!element.IsObject()) continue;
            FreeCoinsRewardModel row;
            row.playerLevel = intOr(element, "playerLevel", 0);
            // Positions in variants are counted from 1, so the default 0 points at no variant.
            row.currentVariant = intOr(element, "currentVariant", 0);
            row.variants = JsonReaders::intList(element, "variants");
            rows.push_back(row);
        }
    }
    helper->setFreeCoinsData(rows);
}

// --- consent checksums ---

namespace {
// Stores a new checksum and clears the text saved under the old one. The cleared text is what
// makes GDPRHelper::shouldUpdatePolicy ask for a download. An equal checksum returns early and so
// keeps the downloaded text.
void refreshConsentChecksum(const std::string& checksum, const char* checksumKey, const char* textKey) {
    auto& store = engine::KeyValueStore::shared();
    if (store.getString(checksumKey, "") == checksum) return;
    store.setString(checksumKey, checksum);
    store.setString(textKey, "");
}
} // namespace

void FirebaseRCWrapper::updateChecksum() {
    auto helper = FirebaseRCHelper::sharedHelper();
    auto& store = engine::KeyValueStore::shared();
    std::string terms = helper->getTermsChecksum();
    std::string privacy = helper->getPrivacyPolicyChecksum();
    // This comparison has to come before the two refresh calls, because they overwrite the stored
    // checksums. Made afterwards, it would find both equal and the flush would be skipped.
    bool changed =
        store.getString("terms_checksum_v2", "") != terms || store.getString("privacy_checksum_v2", "") != privacy;
    refreshConsentChecksum(terms, "terms_checksum_v2", "terms_text_v2");
    refreshConsentChecksum(privacy, "privacy_checksum_v2", "privacy_text_v2");
    // One flush covers both documents, and an unchanged pair causes none.
    if (changed) store.flush();
}

} // namespace gn
