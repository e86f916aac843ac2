/*
 * Compares the JSON bodies that AnalyticsJSONBuilder makes, as whole texts, and checks the readers
 * that turn replies into value maps. SetUp freezes the clock and starts the tracker, so timestamps
 * are constants and an expected body can be joined from a common opening, the event's own members
 * and, for standard events, a common ending. One test follows the creation date, which lives in
 * the saved game data and so carries over from one body to the next. The last tests put a country
 * into a finished body, which is the step a held event goes through once the location is known.
 */
#include "tests/services/AnalyticsFixture.h"

#include "app/GNUtils.h"
#include "state/GameDataForMiscData.h"

using namespace analytics_test;

namespace {

class AnalyticsBodies : public AnalyticsTest {
protected:
    // The clock is set before start(), so the tracker already begins at the frozen time. The
    // fraction is deliberate input: 1700000000.75 must appear as 1700000000 in the bodies, while
    // rounding would give 1700000001.
    void SetUp() override {
        AnalyticsTest::SetUp();
        TimerController::setClockForTesting([] { return 1700000000.75; });
        start();
    }
    AnalyticsJSONBuilder& builder() { return AnalyticsJSONBuilder::instance(); }
    // Device facts as the desktop activity reports them.
    std::string device() {
        return "\"device_size\":\"" + HardwareDetection::deviceSize() + "\",\"device_model\":\"" +
               HardwareDetection::deviceModel() + "\",\"device_manufacturer\":\"" +
               HardwareDetection::deviceManufacturer() + "\",\"os_version\":\"" + HardwareDetection::osVersion() + "\"";
    }
    // Leaves the meta object open, so the members that follow must end with a comma before tail is
    // added. The two closing braces of tail end meta and then the root object.
    const std::string head = "{\"key\":\"event\",\"udid\":\"device-1\",\"meta\":{";
    const std::string tail = "\"platform\":\"Android\",\"locale\":\"de\",\"country\":\"unknown\",\"client_timestamp\":"
                             "1700000000,\"tags\":[]}}";
};

} // namespace

// Standard events write their numbers as JSON strings: an amount of -5 becomes "-5", the flag
// false becomes "false" and the price 0.99 becomes "0.990000" with six decimals. The product id
// p"1 shows that a quote is escaped. Since whole texts are compared, a change in member order
// fails here too.
TEST_F(AnalyticsBodies, StandardEventsEndWithTheCommonTail) {
    struct Case {
        std::string body;
        std::string members;
    };
    const Case cases[] = {
        {builder().buildDesignEventJSONWithEventId("StartGame"), "\"eventId\":\"StartGame\","},
        {builder().buildDesignEventJSONWithEventId("StartGame", 3), "\"StartGame\":\"3\","},
        {builder().buildResourceEventJSONWithFlowType(2, "Plutonium", -5, "Drone", "Drone3"),
         "\"flowType\":\"2\",\"currency\":\"Plutonium\",\"amount\":\"-5\",\"itemType\":\"Drone\",\"itemId\":"
         "\"Drone3\","},
        {builder().buildBusinessEventJSONWithCurrency("USD", 99, "Coins", "coins.1", "FromWorldMap", false),
         "\"currency\":\"USD\",\"amount\":\"99\",\"itemType\":\"Coins\",\"itemId\":\"coins.1\","
         "\"cartType\":\"FromWorldMap\",\"autoFetchReceipt\":\"false\","},
        {builder().buildProgressionEventJSONWithProgressionStatus(1, "ProgressionLevelUp7", "", ""),
         "\"progressionStatus\":\"1\",\"progression1\":\"ProgressionLevelUp7\",\"progression2\":\"\","
         "\"progression3\":\"\","},
        {builder().buildReportPurchaseToFacebookJSON(0.99, "p\"1"),
         "\"priceInUSD\":\"0.990000\",\"productId\":\"p\\\"1\","},
        {builder().buildErrorEventJSONWithSeverity(3, "bad"), "\"error-severity\":\"3\",\"error-message\":\"bad\","},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.body, head + c.members + tail);
    // The version body closes right after the platform and has no locale, country, timestamp or
    // tags, so it cannot be a row of the table above.
    EXPECT_EQ(builder().buildGameVersionJSON(), head + "\"platform\":\"Android\"}}");
}

// Tagged events write numbers as JSON numbers, unlike the standard ones, and each has its own
// member order, so only the head is shared here. The creation date equals the frozen clock because
// a new game has none stored before the first of these bodies.
TEST_F(AnalyticsBodies, TaggedEventsCarryPlayerAndDeviceFacts) {
    EXPECT_EQ(builder().buildLoginEvent(7, 2, 500, 12, 3),
              head + "\"platform\":\"Android\",\"level\":7,\"country\":\"unknown\"," + device() +
                  ",\"creation_date\":1700000000,\"perfect_catch_count\":2,\"gold_balance\":500,\"plut_balance\":12,"
                  "\"drones_unlocked\":3,\"tags\":[\"login\"]}}");
    // This body has no country member at all. CountryIsWrittenIntoTheMetaOfABody relies on that
    // when it expects the text back unchanged.
    EXPECT_EQ(builder().buildIapPurchaseEvent("plut.1", "Plutonium", 50, "EUR", 2.0f, 4),
              head + "\"platform\":\"Android\",\"device_size\":\"" + HardwareDetection::deviceSize() +
                  "\",\"creation_date\":1700000000,\"bundle_id\":\"plut.1\",\"currency_type\":\"Plutonium\","
                  "\"currency_purchase\":50,\"transaction_currency\":\"EUR\",\"transaction_amount\":2.0,\"level\":4,"
                  "\"tags\":[\"iap_purchase\"]}}");
    // The float is widened, not rounded back to two decimals.
    auto iap = parsed(builder().buildIapPurchaseEvent("p", "Coins", 1, "USD", 0.99f, 1));
    // As a double, 0.99f is about 0.9900000095, so a comparison with the literal 0.99 would fail.
    EXPECT_EQ(iap["meta"]["transaction_amount"].GetDouble(), static_cast<double>(0.99f));
    EXPECT_EQ(builder().buildAdRewardEvent(5, "Drone Timer"),
              head +
                  "\"ad_unit_id\":\"Drone Timer\",\"creation_date\":1700000000,\"level\":5,"
                  "\"platform\":\"Android\",\"country\":\"unknown\",\"device_size\":\"" +
                  HardwareDetection::deviceSize() + "\",\"os_version\":\"" + HardwareDetection::osVersion() +
                  "\",\"tags\":[\"ad_reward\"]}}");
    EXPECT_EQ(builder().buildGdprPopupAcceptance(),
              head + "\"platform\":\"Android\",\"country\":\"unknown\",\"locale\":\"de\",\"pp_version\":\"1.0\","
                     "\"pp_time\":1700000000,\"tos_version\":\"1.0\",\"tos_time\":1700000000,\"accepted\":true,"
                     "\"tags\":[\"compliance\"]}}");
    // A transaction amount that is not a number still gives valid JSON.
    EXPECT_FALSE(parsed(builder().buildIapPurchaseEvent("p", "Coins", 1, "USD", NAN, 1)).HasParseError());
}

// The first body that carries a creation date stores the current time in the misc data, and later
// bodies read it back. Building a body without that member must leave the stored value alone.
TEST_F(AnalyticsBodies, CreationDateIsFixedByTheFirstTaggedBody) {
    auto misc = GameData::sharedData()->getMiscData();
    builder().buildGdprPopupAcceptance();
    builder().buildDesignEventJSONWithEventId("x");
    // Zero stands for a date not set yet; neither the compliance body nor the design event has
    // changed it.
    EXPECT_EQ(misc->creationTime, 0);
    builder().buildAdImpressionEvent(1, "FreeZombies");
    EXPECT_EQ(misc->creationTime, 1700000000);
    TimerController::setClockForTesting([] { return 1700086400.0; }); // a day later
    // The clock now reads 1700086400, yet the login reports the value stored by the ad impression.
    auto login = parsed(builder().buildLoginEvent(1, 0, 0, 0, 1));
    EXPECT_EQ(login["meta"]["creation_date"].GetUint(), 1700000000u);
}

// The reader cuts the text where the first object's braces balance, so " trailing" is ignored. It
// keeps strings and integers that fit an int; the double, the boolean and 5000000000, which is
// above 2147483647, come back as null. Of the two "a" members the later one wins, giving 2.
TEST_F(AnalyticsBodies, ReplyReadersKeepTheFirstObjectAndFlatScalars) {
    auto map = builder().parseJSON("{\"a\":1,\"b\":\"x\",\"c\":1.5,\"d\":true,\"e\":5000000000,\"a\":2} trailing");
    EXPECT_EQ(map["a"], engine::Value(2));
    EXPECT_EQ(map["b"], engine::Value("x"));
    for (const char* name : {"c", "d", "e"})
        EXPECT_TRUE(map[name].isNull()) << name;
    // A closing brace inside a string at depth 1 cuts the text early: nothing parses.
    EXPECT_TRUE(builder().parseJSON("{\"a\":\"}\",\"b\":1}").empty());
    EXPECT_TRUE(builder().parseJSON("not json").empty());

    // This reader goes one level deeper than parseJSON: "limits" becomes a map of its own scalars,
    // but an object inside it, such as "x", is null again.
    auto limits = builder().parseAnalyticsPropertyJSON("{\"level\":\"high\",\"limits\":{\"low\":5,\"x\":{}}}");
    EXPECT_EQ(limits["limits"].map().at("low"), engine::Value(5));
    EXPECT_TRUE(limits["limits"].map().at("x").isNull());
    // Of repeated "limits" members the last one counts, as with every other name.
    const std::pair<const char*, engine::ValueMap> repeated[] = {
        {R"({"limits":{"low":5},"limits":{"low":7}})", {{"low", engine::Value(7)}}},
        {R"({"limits":{"low":5},"limits":1})", {}},
    };
    // In the second row the last "limits" is the number 1, so the map read from the first one must
    // not survive, and the lookup falls back to the empty default.
    for (const auto& c : repeated)
        EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<engine::ValueMap>(
                      builder().parseAnalyticsPropertyJSON(c.first), "limits", {}),
                  c.second)
            << c.first;

    // The tracker's own reader takes the whole text: an array or a nested object give an empty map or null.
    EXPECT_TRUE(tracker().parseJSON("[1,2]").empty());
    EXPECT_TRUE(tracker().parseJSON("{\"o\":{\"p\":1}}")["o"].isNull());
}

// The value is replaced inside the text, so spacing and member order stay as they were. Only a
// country directly inside meta counts: one at the root or in an object within an array is left
// alone. Braces and escaped quotes inside strings must not upset the scan, and the new value is
// escaped, so a"b is written as a\"b.
TEST_F(AnalyticsBodies, TheCountryIsReplacedWhereItStands) {
    struct Case {
        const char* body;
        const char* country;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"key":"event","meta":{"eventId":"a}b","country":"unknown","n":1}})", "SE",
         R"({"key":"event","meta":{"eventId":"a}b","country":"SE","n":1}})"},
        {R"( { "meta" : { "x" : [1, {"country":"no"}], "country" : "unknown" } } )", "FI",
         R"( { "meta" : { "x" : [1, {"country":"no"}], "country" : "FI" } } )"},
        {R"({"meta":{"country":"unknown"}})", "a\"b", R"({"meta":{"country":"a\"b"}})"},
        {R"({"country":"x","meta":{"esc\"aped":"\"","country":"x"}})", "NO",
         R"({"country":"x","meta":{"esc\"aped":"\"","country":"NO"}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builder().modifyCountryValueInJson(c.body, c.country), c.expected) << c.body;
    // A country that is no string is written through a document, as before.
    EXPECT_EQ(builder().modifyCountryValueInJson(R"({"meta":{"country":1}})", "SE"), R"({"meta":{"country":"SE"}})");
}

TEST_F(AnalyticsBodies, CountryIsWrittenIntoTheMetaOfABody) {
    std::string body = builder().buildDesignEventJSONWithEventId("x");
    std::string filled = builder().modifyCountryValueInJson(body, "SE");
    EXPECT_STREQ(parsed(filled)["meta"]["country"].GetString(), "SE");
    // The builder writes no spaces, and filling in the country must not add them by formatting the
    // body anew.
    EXPECT_EQ(filled.find(' '), std::string::npos);
    // The version and limits requests carry "nodata" as their body and pass through the same
    // replacement, so text that is not JSON has to come back untouched.
    EXPECT_EQ(builder().modifyCountryValueInJson("nodata", "SE"), "nodata");
    std::string iap = builder().buildIapPurchaseEvent("p", "Coins", 1, "USD", 1.0f, 1);
    // Without a country in meta nothing is inserted; the body is returned as it was.
    EXPECT_EQ(builder().modifyCountryValueInJson(iap, "SE"), iap);
}
