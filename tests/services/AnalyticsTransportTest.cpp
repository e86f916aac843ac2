/*
 * Follows requests through AnalyticsTracker: a tag picks one of three priority queues, and a
 * request leaves its queue once the network is up and a country is known. Requests that keep
 * failing return to the queue, and full queues push out their oldest entry. The limits file sets
 * the lowest level accepted, the queue lengths and the main switch. start() already puts the
 * version and limits requests into queue 2, so the counts and indexes in these tests allow for
 * those two. The last tests cover the notifier and the once-a-second listener that report the
 * network state.
 */
#include "services/NetworkListener.h"
#include "tests/services/AnalyticsFixture.h"

using namespace analytics_test;
using Answer = engine::ScriptedTransport::Answer;

namespace {

class EventLogTransport : public AnalyticsTest {
protected:
    // The tag decides the queue: "adTag" goes to queue 2, the highest priority, and "notag" to
    // queue 0.
    void design(const std::string& id, const char* tag = "adTag") {
        std::string body = AnalyticsJSONBuilder::instance().buildDesignEventJSONWithEventId(id);
        tracker().sendRequest(kEvents, body.c_str(), tag, true, engine::HttpMethod::Post);
    }
    // Looks at a queue without taking anything out. A body that is no JSON object, like the
    // "nodata" of the version and limits requests, is listed as its raw text, so positions still
    // match the queue.
    std::vector<std::string> heldIds(int priority) {
        std::vector<std::string> ids;
        for (engine::HttpCall* request : tracker().heldRequests(priority).requests()) {
            auto body = parsed(request->data());
            ids.push_back(body.IsObject() ? body["meta"]["eventId"].GetString() : request->data());
        }
        return ids;
    }
    std::vector<std::string> sentIds() {
        std::vector<std::string> ids;
        for (const auto& event : events())
            ids.push_back(event.id);
        return ids;
    }
};

} // namespace

// With the network down, start() queues the version request and then the limits request, while the
// country lookup is kept apart from the queues. Version 1.12.3 asks for the 1.12 folder.
TEST_F(EventLogTransport, ConstructionHoldsTheVersionAndLimitsRequestsUntilTheNetworkComes) {
    transport->respond(kGeo, Answer::ok("{\"country\":\"NO\"}"));
    start();
    ASSERT_EQ(tracker().heldRequests(2).size(), 2u);
    EXPECT_EQ(tracker().heldRequests(2).requests()[0]->url(), kVersionUrl);
    EXPECT_EQ(tracker().heldRequests(2).requests()[1]->url(), kLimitsUrl);
    EXPECT_NE(tracker().locationRequest(), nullptr);
    settle();
    EXPECT_TRUE(transport->requests().empty());

    // The three requests are logged in a fixed order: the lookup first, and the two held ones only
    // after its answer has been read.
    tracker().notifyNetworkAvailability(true); // no country yet: only the lookup goes out
    settle();
    ASSERT_EQ(transport->requests().size(), 3u);
    EXPECT_EQ(transport->requests()[0].url, kGeo);
    EXPECT_EQ(transport->requests()[0].headers[0], "Content-Type: application/json; charset=utf-8");
    EXPECT_EQ(transport->requests()[0].headers[1].rfind("X-Client-Timestamp: ", 0), 0u);
    // The answer gives the country, and the held requests follow.
    EXPECT_EQ(transport->requests()[1].url, kVersionUrl);
    EXPECT_EQ(transport->requests()[1].body, "nodata");
    EXPECT_EQ(transport->requests()[2].url, kLimitsUrl);
    EXPECT_EQ(tracker().getResponseValue("country"), "NO");
}

// Thirteen requests compete for the ten places of the high-priority queue, two from the start and
// eleven events, so the three oldest are lost and ad2 becomes the front.
TEST_F(EventLogTransport, PrioritiesLevelsAndQueueBounds) {
    // A stored country means the queue can empty as soon as the network is up, without a lookup.
    knownCountry("FI");
    start();
    // With the default level only high-priority tags count: "notag" is neither sent nor held.
    design("low", "notag");
    EXPECT_TRUE(tracker().heldRequests(0).empty());
    for (int i = 1; i <= 11; ++i)
        design("ad" + std::to_string(i));
    auto held = heldIds(2);
    ASSERT_EQ(held.size(), 10u); // the version and limits requests and the first event were pushed out
    EXPECT_EQ(held.front(), "ad2");
    EXPECT_EQ(held.back(), "ad11");

    engine::HttpCall* again = tracker().heldRequests(2).requests().back();
    // Offers a request that is already queued. It must neither be stored twice nor push out the
    // oldest; the ten events sent below, with ad2 still first, confirm both. heldRequests() gives
    // read access only, hence the cast.
    tracker().proceedRequest(const_cast<AnalyticsTracker::RequestQueue&>(tracker().heldRequests(2)), again, true, 10);
    EXPECT_EQ(tracker().heldRequests(2).size(), 10u);

    tracker().notifyNetworkAvailability(true);
    settle(20);
    EXPECT_TRUE(tracker().heldRequests(2).empty());
    EXPECT_EQ(sentIds().size(), 10u);
    EXPECT_EQ(sentIds().front(), "ad2");
}

// With the network up but no country, a new event is dropped rather than queued. This differs from
// the network being down, when events are held.
TEST_F(EventLogTransport, WithoutACountryEventsAreDroppedButTheLookupGoesOut) {
    transport->respond(kGeo, Answer::noConnection());
    start();
    tracker().notifyNetworkAvailability(true);
    design("ad");
    settle();
    EXPECT_TRUE(sentTo(kEvents).empty());
    EXPECT_TRUE(tracker().heldRequests(2).size() == 2u); // only what was held before the network came
    EXPECT_FALSE(sentTo(kGeo).empty());
}

// A body queued with "unknown" gets the country when it leaves the queue. The purchase has no
// country member and must arrive exactly as it was built.
TEST_F(EventLogTransport, HeldBodiesGetTheCountryWhenItArrives) {
    start();
    design("ad");
    std::string purchase = AnalyticsJSONBuilder::instance().buildIapPurchaseEvent("p", "Coins", 1, "USD", 1.0f, 1);
    tracker().sendRequest(kEvents, purchase.c_str(), "iapTag", true, engine::HttpMethod::Post);
    // Index 2 is the ad event, behind the version and limits requests.
    EXPECT_STREQ(parsed(tracker().heldRequests(2).requests()[2]->data())["meta"]["country"].GetString(), "unknown");

    transport->respond(kGeo, Answer::ok("{\"country\":\"PT\"}"));
    tracker().notifyNetworkAvailability(true);
    settle();
    auto sent = sentTo(kEvents);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_STREQ(parsed(sent[0].body)["meta"]["country"].GetString(), "PT");
    EXPECT_EQ(sent[1].body, purchase);
    EXPECT_EQ(sentTo(kVersionUrl).at(0).body, "nodata");
}

// A drain sends at most kDrainPerFrame requests per frame. The count is two full shares and 50
// more, so three steps are needed. With a share of 100, for example, 250 events and the 2 start
// requests would go from 252 to 152, 52 and 0.
TEST_F(EventLogTransport, ALongQueueDrainsOverFramesInOrderAndLosesNothing) {
    start();
    // The level must admit "notag" events, and the low queue must be longer than the count, or the
    // oldest would be pushed out before the drain begins.
    tracker().parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":1000}}");
    const int count = 2 * AnalyticsTracker::kDrainPerFrame + 50;
    for (int i = 0; i < count; ++i)
        design("held" + std::to_string(i), "notag");
    ASSERT_EQ(tracker().heldRequests(0).size(), static_cast<std::size_t>(count));
    tracker().notifyNetworkAvailability(true); // no country yet: they stay held

    auto held = [this] {
        return tracker().heldRequests(0).size() + tracker().heldRequests(1).size() + tracker().heldRequests(2).size();
    };
    const std::size_t before = held(); // with the version and limits requests of the start
    // The answer is passed in directly instead of through a scripted lookup, so the drain begins
    // exactly here and its first share can be checked before any frame is stepped.
    tracker().parseResponseOnLocationRequestTag("{\"country\":\"PT\"}");
    const std::size_t frameShare = AnalyticsTracker::kDrainPerFrame;
    EXPECT_EQ(held(), before - frameShare) << "one frame's share goes at once";
    harness->step();
    EXPECT_EQ(held(), before - 2 * frameShare);
    harness->step();
    EXPECT_EQ(held(), 0u);
    settle();
    auto sent = sentTo(kEvents);
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(count));
    // The order has to hold across the frame boundaries too, not just within one share.
    for (int i = 0; i < count; ++i) {
        auto body = parsed(sent[i].body);
        EXPECT_EQ(std::string(body["meta"]["eventId"].GetString()), "held" + std::to_string(i));
        EXPECT_STREQ(body["meta"]["country"].GetString(), "PT");
    }
}

// "low", "medium" and "high" give levels 0, 1 and 2, and a file that is not JSON gives 0. Limits
// that are missing or unreadable keep the defaults 10, 100 and 100: 2.5 is not an integer, so the
// high limit stays 10, while the text "LONG7" is read as 7.
TEST_F(EventLogTransport, TheLimitsFileSetsTheLevelTheQueueLengthsAndTheSwitch) {
    struct Case {
        const char* file;
        bool enabled;
        int level, high, medium, low;
    };
    const Case cases[] = {
        {"{\"enabled\":1,\"level\":\"medium\",\"limits\":{\"high\":3,\"medium\":4,\"low\":\"LONG7\"}}", true, 1, 3, 4,
         7},
        {"{\"level\":\"high\",\"limits\":{\"high\":2.5}}", true, 2, 10, 100, 100},
        {"not json", true, 0, 10, 100, 100},
        {"{\"enabled\":false}", true, 0, 10, 100, 100}, // booleans are not kept: still on
        {"{\"enabled\":0,\"level\":\"high\"}", false, 2, 10, 100, 100},
    };
    for (const auto& c : cases) {
        // A new tracker for each row, so that no limit or switch from the row before is left over.
        start();
        tracker().parseResponseOnAnalyticsLimitTag(c.file);
        const auto& limits = tracker().limits();
        EXPECT_EQ(limits.enabled, c.enabled) << c.file;
        EXPECT_EQ(limits.level, c.level) << c.file;
        EXPECT_EQ(limits.highLimit, c.high) << c.file;
        EXPECT_EQ(limits.mediumLimit, c.medium) << c.file;
        EXPECT_EQ(limits.lowLimit, c.low) << c.file;
    }

    // Level 0 and a low queue of 2: "notag" events are held, the oldest pushed out.
    start();
    tracker().parseResponseOnAnalyticsLimitTag("{\"level\":\"\",\"limits\":{\"low\":2}}");
    for (const char* id : {"a", "b", "c"})
        design(id, "notag");
    EXPECT_EQ(heldIds(0), (std::vector<std::string>{"b", "c"}));
    // A limit lowered below the queue's length trims it from the oldest.
    tracker().parseResponseOnAnalyticsLimitTag("{\"level\":\"\",\"limits\":{\"low\":1}}");
    // The queue holds b and c when the limit falls to 1. Adding d must therefore remove both, not
    // just one entry for the one that came in.
    design("d", "notag");
    EXPECT_EQ(heldIds(0), (std::vector<std::string>{"d"}));

    // Switched off: nothing is made, the version file and the lookup included.
    tracker().parseResponseOnAnalyticsLimitTag("{\"enabled\":0}");
    design("e");
    tracker().getGameVersion();
    tracker().runCountryRequest();
    // Switching off does not empty the queues: d stays, and queue 2 still has just the two
    // requests from the start, with no second version request.
    EXPECT_EQ(heldIds(0), (std::vector<std::string>{"d"}));
    EXPECT_EQ(tracker().heldRequests(2).size(), 2u);
}

// A request has four attempts while the network stays up. After that it goes back to its queue and
// is marked so that ordinary drains pass over it; only a new report that the network is available
// releases it.
TEST_F(EventLogTransport, AFailingRequestIsResentThreeTimesThenHeldUntilTheNetworkReturns) {
    startSendingEverything();
    transport->respond(kEvents, Answer::reply(503, ""));
    design("ad");
    settle(20);
    EXPECT_EQ(sentTo(kEvents).size(), 4u); // the send and three resends
    EXPECT_EQ(heldIds(2), (std::vector<std::string>{"ad"}));

    // Another send drains the queue, but the exhausted request stays held.
    transport->clearLog();
    design("ad2");
    settle(20);
    // ad2 has used up its own attempts as well and is queued behind ad, which was not sent again.
    EXPECT_EQ(heldIds(2), (std::vector<std::string>{"ad", "ad2"}));

    // A country-filling drain while the network is down keeps everything.
    tracker().notifyNetworkAvailability(false);
    // A known country starts a drain, but with the network down it must not take requests out and
    // lose them.
    tracker().parseResponseOnLocationRequestTag("{\"country\":\"FI\"}");
    EXPECT_EQ(heldIds(2), (std::vector<std::string>{"ad", "ad2"}));

    transport->clearLog();
    // The service is made to answer again before the network is reported, because that report
    // sends the held requests at once.
    transport->respond(kEvents, Answer::ok("{}"));
    tracker().notifyNetworkAvailability(true);
    settle(20);
    // Each event goes out once, in the order in which it was held.
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"ad", "ad2"}));
    EXPECT_TRUE(tracker().heldRequests(2).empty());
}

// The event leaves while the network is up, and its failure arrives after the network has gone. It
// is then held instead of spending its resends on a dead connection.
TEST_F(EventLogTransport, AFailureWhileTheNetworkIsDownIsHeld) {
    startSendingEverything();
    transport->respond(kEvents, Answer::noConnection().after(2));
    design("ad");
    tracker().notifyNetworkAvailability(false);
    settle(6);
    EXPECT_EQ(heldIds(2), (std::vector<std::string>{"ad"}));
}

// The notifier keeps duplicates: registered twice, the observer is told twice, and each removal
// takes out one entry. That gives true, true and, after one removal, a single false.
TEST(NetworkNotifier, ToldInRegistrationOrderAndRemovedOnce) {
    struct Observer : INetworkObserver {
        std::vector<bool>* log;
        void notifyNetworkAvailability(bool available) override { log->push_back(available); }
    };
    std::vector<bool> log;
    Observer observer;
    observer.log = &log;
    NetworkNotifier notifier;
    notifier.registerObserver(&observer);
    notifier.registerObserver(&observer);
    notifier.notifyObserversWithNetworkAvailability(true);
    EXPECT_EQ(log.size(), 2u);
    notifier.removeObserver(&observer);
    notifier.notifyObserversWithNetworkAvailability(false);
    EXPECT_EQ(log, (std::vector<bool>{true, true, false}));
    // Takes out the remaining entry; the call after it finds none and must do nothing.
    notifier.removeObserver(&observer);
    notifier.removeObserver(&observer);
}

// The listener asks once a second and passes on changes. The steps are chosen around the polls
// near 1, 2 and 3 seconds, so altering one step shifts all the later checks.
TEST_F(EventLogTransport, TheListenerPollsOnceASecondAndReportsChanges) {
    knownCountry("FI");
    start();
    auto& listener = NetworkListener::instance();
    listener.resetForTesting();
    // Set before run(), which reports the state to the tracker at once without waiting for the
    // first poll.
    testing_support::Jvm::setSetting("reachable", "true");
    listener.run();
    EXPECT_TRUE(tracker().isNetworkAvailable());
    EXPECT_FALSE(listener.reachable()); // the first report is not stored
    harness->stepSeconds(1.1f);
    EXPECT_TRUE(listener.reachable());
    testing_support::Jvm::setSetting("reachable", "false");
    // The loss lasts from about 1.1 to 1.6 seconds, between two polls, so the poll near 2 seconds
    // finds the network up again.
    harness->stepSeconds(0.5f);
    testing_support::Jvm::setSetting("reachable", "true");
    harness->stepSeconds(0.6f); // a loss shorter than the poll is not seen
    EXPECT_TRUE(tracker().isNetworkAvailable());
    testing_support::Jvm::setSetting("reachable", "false");
    harness->stepSeconds(1.0f);
    EXPECT_FALSE(tracker().isNetworkAvailable());

    // One question to the activity per quiet second, two on a change.
    const auto queries = [] {
        const std::string calls = testing_support::Jvm::takeCalls();
        int count = 0;
        for (std::size_t at = calls.find("isReachable("); at != std::string::npos;
             at = calls.find("isReachable(", at + 1))
            ++count;
        return count;
    };
    // The result is ignored: this call only discards the questions asked so far, so that the next
    // count covers one second.
    queries();
    harness->stepSeconds(1.0f);
    EXPECT_EQ(queries(), 1);
    testing_support::Jvm::setSetting("reachable", "true");
    harness->stepSeconds(1.0f);
    EXPECT_EQ(queries(), 2);
    EXPECT_TRUE(tracker().isNetworkAvailable());
    // The listener is a shared instance, so its state is cleared for the tests that follow.
    listener.resetForTesting();
}
