/*
 * Tests how the tracker finds the player's country: from the saved dictionary while it is fresh,
 * otherwise by a lookup over a scripted transport. Each test scripts an answer, starts the
 * tracker, reports the network state and lets time settle before it reads the result. The network
 * report matters, since a lookup made while the network is down only waits.
 */
#include "sdk/firebase/Analytics.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "tests/services/AnalyticsFixture.h"

using namespace analytics_test;
using Answer = engine::ScriptedTransport::Answer;

namespace {

class Geolocation : public AnalyticsTest {
protected:
    long long now() const { return static_cast<long long>(TimerController::currentTimeStamp()); }
    // The saved location as the Java side keeps it.
    engine::ValueMap stored() {
        // The in-memory copies are dropped first, so the result is what was really saved and not
        // what the tracker last held. Preloading answers later, hence the pumping.
        gn::SaveLoadWrapper::resetForTesting();
        gn::SaveLoadWrapper::preloadAdditionalDictionary("apsjpadu0989");
        testing_support::Jvm::pumpUntil([] { return !gn::SaveLoadWrapper::loadDictionary("apsjpadu0989").empty(); });
        return gn::SaveLoadWrapper::loadDictionary("apsjpadu0989");
    }
    int lookups() const { return static_cast<int>(sentTo(kGeo).size()); }
};

} // namespace

TEST_F(Geolocation, AStoredLocationIsUsedUntilItExpires) {
    struct Case {
        engine::Value time;
        bool looksUp;
    };
    const Case cases[] = {
        {engine::Value(std::to_string(now() + 600)), false},
        {engine::Value(std::to_string(now() - 600)), true},
        {engine::Value("soon"), true}, // not a number: expired
        {engine::Value(), true},       // missing
    };
    for (const auto& c : cases) {
        engine::ValueMap location{{"country", engine::Value("SE")}};
        // A null time is left out of the dictionary altogether, which makes the last case a
        // missing key and not an empty one.
        if (!c.time.isNull()) location["time"] = c.time;
        saved("apsjpadu0989", location);
        transport->respond(kGeo, Answer::ok("{\"country\":\"NL\"}").after(3));
        // Requests of the previous case would otherwise be counted by lookups().
        transport->clearLog();
        start();
        // The start of the watch reports the network, then the preloader asks again.
        tracker().notifyNetworkAvailability(true);
        tracker().getCountrySet();
        // The answer is delayed by 3, so settling for 1 looks at the state before it and settling
        // for 6 more at the state after it.
        settle(1);
        // Two triggers came before this, yet an expired location costs one request, not two.
        EXPECT_EQ(lookups(), c.looksUp ? 1 : 0) << c.time.toString();
        // Until an answer the saved country is used.
        EXPECT_EQ(tracker().getResponseValue("country"), "SE");
        settle(6);
        EXPECT_EQ(tracker().getResponseValue("country"), c.looksUp ? "NL" : "SE");
    }
}

TEST_F(Geolocation, OnlyTheCountryAndTheExpiryOfAnAnswerAreStored) {
    transport->respond(kGeo,
                       Answer::ok("{\"country\":\"IT\",\"region\":\"x\",\"city\":\"Rome\",\"userIP\":\"10.0.0.1\","
                                  "\"cityLatLong\":\"1,2\",\"time\":\"1\"}"));
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    FirebaseAnalyticsHelper::sharedHelper()->initAnalytics();
    start();
    tracker().notifyNetworkAvailability(true);
    settle();
    auto location = stored();
    ASSERT_EQ(location.size(), 2u);
    EXPECT_EQ(location.at("country"), engine::Value("IT"));
    long long expiry = std::stoll(location.at("time").toString());
    // The answer's own time of "1" is not kept: the stored expiry is counted from now. The
    // tolerance of 5 covers the clock moving on between saving and checking.
    EXPECT_NEAR(static_cast<double>(expiry), static_cast<double>(now() + 604800), 5);
    EXPECT_EQ(tracker().locationRequest(), nullptr);
    EXPECT_EQ(sdk::analytics::testing::userProperties().at("country"), "IT");

    tracker().parseResponseOnLocationRequestTag("{\"country\":46}");
    EXPECT_EQ(tracker().getResponseValue("country"), "46");
    // An answer that does not parse still makes the location known, as "unknown".
    tracker().parseResponseOnLocationRequestTag("<html>");
    EXPECT_EQ(tracker().getResponseValue("country"), "unknown");
    EXPECT_EQ(sdk::analytics::testing::userProperties().at("country"), "unknown");
    // One entry remains where the good answer had left two.
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(Geolocation, ALaterLookupReplacesTheWaitingOne) {
    start(); // the network is down: the lookup waits
    engine::HttpCall* first = tracker().locationRequest();
    ASSERT_NE(first, nullptr);
    tracker().getCountrySet(); // the preloader's call
    EXPECT_NE(tracker().locationRequest(), first);
    transport->respond(kGeo, Answer::ok("{\"country\":\"ES\"}"));
    tracker().notifyNetworkAvailability(true);
    settle();
    // Only the replacement went out when the network came up; the first lookup was never sent.
    EXPECT_EQ(lookups(), 1);
    EXPECT_EQ(tracker().getResponseValue("country"), "ES");
}

TEST_F(Geolocation, AFailingLookupIsRetriedThreeTimesThenWaitsForTheNetwork) {
    transport->respond(kGeo, Answer::reply(500, ""));
    start();
    tracker().notifyNetworkAvailability(true);
    settle(20);
    // One first attempt and three retries. The request object stays, so the network coming back
    // can send it again.
    EXPECT_EQ(lookups(), 4);
    EXPECT_NE(tracker().locationRequest(), nullptr);
    transport->respond(kGeo, Answer::ok("{\"country\":\"AT\"}"));
    tracker().notifyNetworkAvailability(false);
    tracker().notifyNetworkAvailability(true);
    settle();
    EXPECT_EQ(tracker().getResponseValue("country"), "AT");
}
