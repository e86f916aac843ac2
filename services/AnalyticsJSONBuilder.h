#pragma once

#include "app/Singleton.h"
#include "engine/base/Value.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// Writes the JSON bodies of the event log and reads the small JSON replies of the online services. Holds no
// state; every build reads the facts it needs (device, language, country, clock) at the moment of the call.
class AnalyticsJSONBuilder : public Singleton<AnalyticsJSONBuilder> {
public:
    explicit AnalyticsJSONBuilder(Singleton<AnalyticsJSONBuilder>::initializer) {}

    // Standard events: "meta" ends with platform, locale, country, client_timestamp and an empty "tags".
    std::string buildDesignEventJSONWithEventId(const std::string& eventId);
    // The member is named by the id and holds the value as decimal text.
    std::string buildDesignEventJSONWithEventId(const std::string& eventId, int value);
    std::string buildBusinessEventJSONWithCurrency(const std::string& currency, int amount, const std::string& itemType,
                                                   const std::string& itemId, const std::string& cartType,
                                                   bool autoFetchReceipt);
    // Flow type 1 source, 2 sink.
    std::string buildResourceEventJSONWithFlowType(int flowType, const std::string& currency, int amount,
                                                   const std::string& itemType, const std::string& itemId);
    std::string buildProgressionEventJSONWithProgressionStatus(int status, const std::string& progression1,
                                                               const std::string& progression2,
                                                               const std::string& progression3);
    std::string buildErrorEventJSONWithSeverity(int severity, const std::string& message);
    std::string buildReportPurchaseToFacebookJSON(double priceInUSD, const std::string& productId);
    std::string buildGameVersionJSON();

    // Tagged events: player and device facts and one word in "tags".
    std::string buildLoginEvent(int level, int perfectCatchCount, int goldBalance, int plutoniumBalance,
                                int dronesUnlocked);
    std::string buildIapPurchaseEvent(const std::string& bundleId, const std::string& currencyType, int currencyBought,
                                      const std::string& transactionCurrency, float transactionAmount, int level);
    std::string buildAdImpressionEvent(int level, const std::string& adUnit);
    std::string buildAdRewardEvent(int level, const std::string& adUnit);
    std::string buildAdPromptEvent(int level, const std::string& adUnit);
    std::string buildGdprPopupAcceptance();

    // Seconds since the epoch of the first tagged body ever built; stored with the misc group on first use.
    uint32_t getCreationTime();

    // Reply readers. Each reads only up to the end of the first top-level object. Members keep whole numbers
    // that fit 32 signed bits and strings; every other member is null.
    engine::ValueMap parseJSON(const char* text);
    // As parseJSON, with a top-level "limits" object read into a nested map.
    engine::ValueMap parseAnalyticsPropertyJSON(const char* text);
    // The body with the first "country" of its "meta" set: a string value is replaced where it stands, the rest of
    // the body left as it is; otherwise the body is read and written again, and one that does not parse comes back
    // unchanged.
    std::string modifyCountryValueInJson(std::string json, const char* country);
    engine::Value getJSONValue(const rapidjson::Value& member);
};
