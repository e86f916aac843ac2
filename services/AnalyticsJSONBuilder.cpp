/*
 * Writes the JSON bodies of analytics events and reads the replies of the services into value
 * maps. Every body comes from envelope(), which writes the device id and a "meta" object that a
 * caller's lambda fills; the lambda usually ends with tail() for general events or tags() for
 * events marked with a word. Replies are cut after their first object, parsed and flattened by
 * membersOf() and getJSONValue(). The country in a finished body can be replaced later, first by a
 * plain text scan and, if that doesn't find it, by a full parse. The player's creation time is the
 * one piece of saved state: it is set on first use and kept in the misc data.
 */
#include "services/AnalyticsJSONBuilder.h"

#include "app/HardwareDetection.h"
#include "app/TimerController.h"
#include "engine/director/Application.h"
#include "services/AnalyticsTracker.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void key(Writer& writer, const char* name) {
    writer.Key(name);
}

// The writer escapes quotes and control characters, so values may hold them. Passing the length
// keeps a zero byte inside the string from ending it early.
void text(Writer& writer, const char* name, const std::string& value) {
    writer.Key(name);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Writes the number as a JSON string, so 5 becomes "5" in quotes. Fields that must be real JSON
// numbers use writer.Int or writer.Uint instead; changing one for the other alters the type the
// receiver sees.
void decimal(Writer& writer, const char* name, long long value) {
    text(writer, name, std::to_string(value));
}

uint32_t clientTimestamp() {
    double now = TimerController::currentTimeStamp();
    // A clock at or below zero gives 0, since converting a negative double to an unsigned type is
    // undefined. The step through 64 bits keeps the narrowing defined for large values too.
    // Decimals are dropped: 12.7 becomes 12.
    return now > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(now)) : 0;
}

std::string locale() {
    // Keeps the language and drops any region: "en-US" becomes "en". A shorter or empty code comes
    // back as it is, because substr at position 0 can't throw.
    return engine::Application::deviceLanguageCode().substr(0, 2);
}

std::string country() {
    // Read at the time the body is built. A body made before the country is known can be corrected
    // afterwards with modifyCountryValueInJson.
    return AnalyticsTracker::instance().getResponseValue("country");
}

// One body: {"key":"event","udid":...,"meta":{<members>}}.
template <typename Members> std::string envelope(Members members) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    text(writer, "key", "event");
    text(writer, "udid", HardwareDetection::currentDeviceId());
    key(writer, "meta");
    writer.StartObject();
    // The callback has to write whole key and value pairs and close whatever it opens, because the
    // two EndObject calls after it close "meta" and then the body.
    members(writer);
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The common ending of the general events. It writes an empty "tags" array of its own, so a body
// calls either tail() or tags(); both would give the object two members of that name.
void tail(Writer& writer) {
    text(writer, "platform", "Android");
    text(writer, "locale", locale());
    text(writer, "country", country());
    key(writer, "client_timestamp");
    writer.Uint(clientTimestamp());
    key(writer, "tags");
    writer.StartArray();
    writer.EndArray();
}

void tags(Writer& writer, const char* word) {
    key(writer, "tags");
    writer.StartArray();
    writer.String(word);
    writer.EndArray();
}

// The replies of the services end at their first top-level object; whatever follows is cut off. Braces inside
// strings count like any other.
std::string cutAfterFirstObject(const char* text) {
    // Building a std::string from a null pointer is undefined, so null is treated as empty text.
    std::string all = text ? text : "";
    int depth = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == '{') {
            ++depth;
        } else if (all[i] == '}') {
            // In {"a":{}}xyz the depth goes 1, 2, back to 1 at the inner brace, and the last brace
            // is met at depth 1, so xyz is dropped.
            if (depth == 1) return all.substr(0, i + 1);
            --depth;
        }
    }
    // Text without a closed object, such as a bare array or a reply that breaks off, is returned
    // whole and left to the parser to judge.
    return all;
}

// --- A scan of the game's own bodies, for changing one member without reading them into a document --------------

constexpr std::size_t kNone = std::string::npos;

// Returns s.size() when only white space is left, so callers must check the bound before they read
// s[i].
std::size_t skipSpace(const std::string& s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
        ++i;
    return i;
}

// Past the string token that opens at s[i], or kNone when it does not close.
std::size_t skipString(const std::string& s, std::size_t i) {
    for (++i; i < s.size(); ++i) {
        // The character after a backslash is stepped over unseen, so an escaped quote, as in
        // "a\"b", doesn't end the string.
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            return i + 1;
        }
    }
    return kNone;
}

// Past the value that starts at s[i] (a string, an object or array up to its closing bracket, or a bare word).
std::size_t skipValue(const std::string& s, std::size_t i) {
    if (i >= s.size()) return kNone;
    if (s[i] == '"') return skipString(s, i);
    if (s[i] == '{' || s[i] == '[') {
        // One counter serves both kinds of bracket. It finds where the value ends but doesn't
        // check that a { is closed by a } and not by a ].
        int depth = 0;
        while (i < s.size()) {
            const char c = s[i];
            // Strings are skipped as a whole, so brackets inside them don't change the depth.
            if (c == '"') {
                i = skipString(s, i);
                if (i == kNone) return kNone;
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
            ++i;
        }
        return kNone;
    }
    // A number, true, false or null has no closing mark of its own; it ends at a comma, a closing
    // bracket or white space. The skipSpace comparison is the white space test: it moves on only
    // if s[j] is a space. An empty word counts as a failure.
    std::size_t j = i;
    while (j < s.size() && s[j] != ',' && s[j] != '}' && s[j] != ']' && skipSpace(s, j) == j)
        ++j;
    return j > i ? j : kNone;
}

// The span of the first member named `name` of the object that opens at s[object]; false when there is none or
// the object is not well formed up to it.
bool findMember(const std::string& s, std::size_t object, const char* name, std::size_t& begin, std::size_t& end) {
    const std::size_t length = std::strlen(name);
    std::size_t i = skipSpace(s, object + 1);
    if (i < s.size() && s[i] == '}') return false;
    while (i < s.size() && s[i] == '"') {
        const std::size_t keyEnd = skipString(s, i);
        if (keyEnd == kNone) return false;
        // The length without the two quotes: for "meta" opening at 10, keyEnd is 16 and 16 - 10 -
        // 2 is 4. The raw text is compared, so a key spelled with escapes doesn't match.
        const bool match = keyEnd - i - 2 == length && s.compare(i + 1, length, name) == 0;
        i = skipSpace(s, keyEnd);
        if (i >= s.size() || s[i] != ':') return false;
        i = skipSpace(s, i + 1);
        // The value is measured even when the name doesn't match, because that is the only way to
        // reach the next member. Nested objects are jumped over, so a name deeper down is never
        // found.
        const std::size_t valueEnd = skipValue(s, i);
        if (valueEnd == kNone) return false;
        if (match) {
            begin = i;
            end = valueEnd;
            return true;
        }
        i = skipSpace(s, valueEnd);
        // No comma means the object has ended or is malformed. Either way there are no more
        // members to look at.
        if (i >= s.size() || s[i] != ',') return false;
        i = skipSpace(s, i + 1);
    }
    return false;
}

// The span of the string value of "meta"."country" in a body; false when the body has no such string.
bool findMetaCountry(const std::string& body, std::size_t& begin, std::size_t& end) {
    const std::size_t start = skipSpace(body, 0);
    if (start >= body.size() || body[start] != '{') return false;
    std::size_t metaBegin = 0, metaEnd = 0;
    if (!findMember(body, start, "meta", metaBegin, metaEnd) || body[metaBegin] != '{') return false;
    // Both offsets may already be set when the value turns out not to be a string, so they are to
    // be used only after a true result. The span includes the quotes.
    return findMember(body, metaBegin, "country", begin, end) && body[begin] == '"';
}

// A JSON string token, escaped as the body writer escapes.
std::string quotedJsonString(const char* text) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // The result comes with its own quotes, which fits the spans of findMetaCountry, so the two
    // can be exchanged directly.
    writer.String(text);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool parseCut(rapidjson::Document& document, const char* text) {
    std::string cut = cutAfterFirstObject(text);
    // The iterative flag keeps deep nesting from using up the call stack. Parse copies the strings
    // into the document, so the local text may go away when the function returns.
    document.Parse<rapidjson::kParseIterativeFlag>(cut.data(), cut.size());
    return !document.HasParseError();
}

engine::ValueMap membersOf(AnalyticsJSONBuilder& builder, const rapidjson::Value& object) {
    engine::ValueMap map;
    // A repeated name overwrites the earlier entry, so the last one counts. Values that
    // getJSONValue doesn't keep still get an entry, with an empty value.
    for (const auto& member : object.GetObject())
        map[std::string(member.name.GetString(), member.name.GetStringLength())] = builder.getJSONValue(member.value);
    return map;
}

// Passes straight on to envelope and adds no tags itself; the lambda has to call tags().
template <typename Members> std::string tagged(Members members) {
    return envelope(members);
}

std::string adBody(AnalyticsJSONBuilder& builder, int level, const std::string& adUnit, const char* word) {
    // Fetched before the body is begun, because the first call may set and save the creation time.
    // The three ad events share this body and differ only in the tag word.
    uint32_t created = builder.getCreationTime();
    return tagged([&](Writer& writer) {
        text(writer, "ad_unit_id", adUnit);
        key(writer, "creation_date");
        writer.Uint(created);
        key(writer, "level");
        writer.Int(level);
        text(writer, "platform", "Android");
        text(writer, "country", country());
        text(writer, "device_size", HardwareDetection::deviceSize());
        text(writer, "os_version", HardwareDetection::osVersion());
        tags(writer, word);
    });
}

} // namespace

std::string AnalyticsJSONBuilder::buildDesignEventJSONWithEventId(const std::string& eventId) {
    return envelope([&](Writer& writer) {
        // Without a value the id is itself the value of a member called "eventId".
        text(writer, "eventId", eventId);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildDesignEventJSONWithEventId(const std::string& eventId, int value) {
    return envelope([&](Writer& writer) {
        // With a value the id becomes the member name: "Navigation:GetMoreCoins" with 500 gives
        // "Navigation:GetMoreCoins":"500", and there is no "eventId" member.
        decimal(writer, eventId.c_str(), value);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildBusinessEventJSONWithCurrency(const std::string& currency, int amount,
                                                                     const std::string& itemType,
                                                                     const std::string& itemId,
                                                                     const std::string& cartType,
                                                                     bool autoFetchReceipt) {
    std::string body = envelope([&](Writer& writer) {
        text(writer, "currency", currency);
        decimal(writer, "amount", amount);
        text(writer, "itemType", itemType);
        text(writer, "itemId", itemId);
        text(writer, "cartType", cartType);
        // Sent as the text "true" or "false" and not as a JSON boolean, like the amount, which is
        // also text.
        text(writer, "autoFetchReceipt", autoFetchReceipt ? "true" : "false");
        tail(writer);
    });
    std::printf("%s\n", body.c_str());
    return body;
}

std::string AnalyticsJSONBuilder::buildResourceEventJSONWithFlowType(int flowType, const std::string& currency,
                                                                     int amount, const std::string& itemType,
                                                                     const std::string& itemId) {
    return envelope([&](Writer& writer) {
        // The flow type goes out as its number in quotes. It isn't checked here, so the caller
        // must pass a value the receiver knows.
        decimal(writer, "flowType", flowType);
        text(writer, "currency", currency);
        decimal(writer, "amount", amount);
        text(writer, "itemType", itemType);
        text(writer, "itemId", itemId);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildProgressionEventJSONWithProgressionStatus(int status,
                                                                                 const std::string& progression1,
                                                                                 const std::string& progression2,
                                                                                 const std::string& progression3) {
    return envelope([&](Writer& writer) {
        decimal(writer, "progressionStatus", status);
        // The three parts are always written, an unused one as an empty string, so the set of
        // members doesn't depend on the depth of the progression.
        text(writer, "progression1", progression1);
        text(writer, "progression2", progression2);
        text(writer, "progression3", progression3);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildErrorEventJSONWithSeverity(int severity, const std::string& message) {
    return envelope([&](Writer& writer) {
        decimal(writer, "error-severity", severity);
        text(writer, "error-message", message);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildReportPurchaseToFacebookJSON(double priceInUSD, const std::string& productId) {
    char price[64];
    // %f always prints six decimals, so 4.99 is sent as "4.990000". snprintf never writes past the
    // buffer and cuts longer output off.
    std::snprintf(price, sizeof price, "%f", priceInUSD);
    return envelope([&](Writer& writer) {
        text(writer, "priceInUSD", price);
        text(writer, "productId", productId);
        tail(writer);
    });
}

std::string AnalyticsJSONBuilder::buildGameVersionJSON() {
    // The one body with neither tail() nor tags(): it has no locale, country, time or tags.
    std::string body = envelope([&](Writer& writer) { text(writer, "platform", "Android"); });
    std::printf("%s\n", body.c_str());
    return body;
}

std::string AnalyticsJSONBuilder::buildLoginEvent(int level, int perfectCatchCount, int goldBalance,
                                                  int plutoniumBalance, int dronesUnlocked) {
    uint32_t created = getCreationTime();
    return tagged([&](Writer& writer) {
        text(writer, "platform", "Android");
        key(writer, "level");
        // From here the counts are real JSON numbers, unlike the quoted ones of the general events
        // that go through decimal().
        writer.Int(level);
        text(writer, "country", country());
        text(writer, "device_size", HardwareDetection::deviceSize());
        text(writer, "device_model", HardwareDetection::deviceModel());
        text(writer, "device_manufacturer", HardwareDetection::deviceManufacturer());
        text(writer, "os_version", HardwareDetection::osVersion());
        key(writer, "creation_date");
        writer.Uint(created);
        key(writer, "perfect_catch_count");
        writer.Int(perfectCatchCount);
        key(writer, "gold_balance");
        writer.Int(goldBalance);
        key(writer, "plut_balance");
        writer.Int(plutoniumBalance);
        key(writer, "drones_unlocked");
        writer.Int(dronesUnlocked);
        tags(writer, "login");
    });
}

std::string AnalyticsJSONBuilder::buildIapPurchaseEvent(const std::string& bundleId, const std::string& currencyType,
                                                        int currencyBought, const std::string& transactionCurrency,
                                                        float transactionAmount, int level) {
    uint32_t created = getCreationTime();
    return tagged([&](Writer& writer) {
        text(writer, "platform", "Android");
        text(writer, "device_size", HardwareDetection::deviceSize());
        key(writer, "creation_date");
        writer.Uint(created);
        text(writer, "bundle_id", bundleId);
        // Two different currencies are involved: this one is what the player received, counted by
        // currency_purchase, while transaction_currency is what was paid, counted by
        // transaction_amount.
        text(writer, "currency_type", currencyType);
        key(writer, "currency_purchase");
        writer.Int(currencyBought);
        text(writer, "transaction_currency", transactionCurrency);
        key(writer, "transaction_amount");
        // JSON has no form for a number that is not finite.
        if (std::isfinite(transactionAmount))
            writer.Double(static_cast<double>(transactionAmount));
        else
            writer.Null();
        key(writer, "level");
        writer.Int(level);
        tags(writer, "iap_purchase");
    });
}

std::string AnalyticsJSONBuilder::buildAdImpressionEvent(int level, const std::string& adUnit) {
    return adBody(*this, level, adUnit, "ad_impression");
}

std::string AnalyticsJSONBuilder::buildAdRewardEvent(int level, const std::string& adUnit) {
    return adBody(*this, level, adUnit, "ad_reward");
}

std::string AnalyticsJSONBuilder::buildAdPromptEvent(int level, const std::string& adUnit) {
    return adBody(*this, level, adUnit, "ad_prompt");
}

std::string AnalyticsJSONBuilder::buildGdprPopupAcceptance() {
    // One clock reading serves both documents, so pp_time and tos_time are always equal.
    uint32_t now = clientTimestamp();
    return tagged([&](Writer& writer) {
        text(writer, "platform", "Android");
        text(writer, "country", country());
        text(writer, "locale", locale());
        text(writer, "pp_version", "1.0");
        key(writer, "pp_time");
        writer.Uint(now);
        text(writer, "tos_version", "1.0");
        key(writer, "tos_time");
        writer.Uint(now);
        key(writer, "accepted");
        // Fixed to true, so there is no form of this body for a refusal.
        writer.Bool(true);
        tags(writer, "compliance");
    });
}

uint32_t AnalyticsJSONBuilder::getCreationTime() {
    auto data = GameData::sharedData();
    auto misc = data->getMiscData();
    // Zero means "not set yet". The first caller stamps the current time and saves it, and later
    // calls return that same value. If the clock gave 0, the field still reads as unset and the
    // next call tries again.
    if (misc->creationTime == 0) {
        misc->creationTime = clientTimestamp();
        data->saveMiscData();
    }
    return static_cast<uint32_t>(static_cast<uint64_t>(misc->creationTime));
}

engine::ValueMap AnalyticsJSONBuilder::parseJSON(const char* text) {
    rapidjson::Document document;
    // Broken text and valid JSON that isn't an object both give an empty map, so the caller can't
    // tell them from an empty object.
    if (!parseCut(document, text) || !document.IsObject()) return {};
    return membersOf(*this, document);
}

engine::ValueMap AnalyticsJSONBuilder::parseAnalyticsPropertyJSON(const char* text) {
    rapidjson::Document document;
    if (!parseCut(document, text) || !document.IsObject()) return {};
    // Nested objects come out of membersOf as empty values. The loop below then fills in "limits",
    // the one object that is kept, and only one level deep.
    engine::ValueMap map = membersOf(*this, document);
    // The last "limits" counts, as the last of any repeated name does.
    for (const auto& member : document.GetObject())
        if (member.name == "limits")
            map["limits"] = member.value.IsObject() ? engine::Value(membersOf(*this, member.value)) : engine::Value();
    return map;
}

std::string AnalyticsJSONBuilder::modifyCountryValueInJson(std::string json, const char* country) {
    // The game's own bodies: the value is replaced where it stands, without reading the body into a document.
    std::size_t begin = 0, end = 0;
    if (findMetaCountry(json, begin, end)) {
        std::string value = quotedJsonString(country ? country : "");
        // Only the span of the old value changes, and every other byte of the body stays as it
        // was. A null country becomes an empty string.
        json.replace(begin, end - begin, value);
        return json;
    }
    rapidjson::Document document;
    // The fallback for bodies the scan couldn't handle, for instance with a country that isn't a
    // string. Text that doesn't parse is returned unchanged.
    if (!parseCut(document, json.c_str())) return json;
    if (document.IsObject()) {
        auto meta = document.FindMember("meta");
        if (meta != document.MemberEnd() && meta->value.IsObject()) {
            // An existing country is replaced, but a missing one is not added. SetString is given
            // the allocator so that it copies the text and doesn't hold on to the caller's
            // pointer.
            auto member = meta->value.FindMember("country");
            if (member != meta->value.MemberEnd())
                member->value.SetString(country ? country : "", document.GetAllocator());
        }
    }
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // Writes the document out anew, even if no country was found, so spacing is lost and anything
    // after the first object is gone.
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

engine::Value AnalyticsJSONBuilder::getJSONValue(const rapidjson::Value& member) {
    // Only whole numbers that fit a signed 32-bit int pass: 2147483647 is kept, while 2147483648
    // and 1.0 give an empty value, as do booleans, null, arrays and objects.
    if (member.IsInt()) return engine::Value(member.GetInt());
    if (member.IsString()) return engine::Value(std::string(member.GetString(), member.GetStringLength()));
    return engine::Value();
}
