/*
 * Sends one held event through the curl transport to a local server and checks the request that
 * arrives. The server plays all three services, told apart by path, and the engine is stepped
 * until the event is in.
 */
#include "engine/net/CurlTransport.h"
#include "tests/services/AnalyticsFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace analytics_test;
using testing_support::LoopbackServer;

namespace {

// Compares only the beginning of each header line, so the timestamp header can be found whatever
// its value.
bool hasHeader(const LoopbackServer::Request& request, const std::string& prefix) {
    for (const auto& header : request.headers)
        if (header.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

class AnalyticsLoopback : public AnalyticsTest {};

} // namespace

// The whole road over the real transport: the lookup, then the held event with the country filled in.
TEST_F(AnalyticsLoopback, HeldEventsReachTheServiceWithTheCountry) {
    LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    server.setHandler([](const LoopbackServer::Request& request) {
        LoopbackServer::Response response;
        if (request.path == "/geo") response.body = "{\"country\":\"CH\",\"userIP\":\"127.0.0.1\"}";
        // With the version and limits files missing, the tracker keeps its default limits, and the
        // event has to go out all the same.
        if (request.path.rfind("/files/", 0) == 0) response.status = 404;
        return response;
    });
    engine::Http::shared().setTransport(std::make_unique<engine::CurlTransport>());
    auto& http = engine::Http::shared();
    // The addresses must be in place before start(), because the tracker builds its first requests
    // there.
    http.setBaseAddress(AnalyticsTracker::kEventLogService, server.baseAddress() + "/events");
    http.setBaseAddress(AnalyticsTracker::kFileStoreService, server.baseAddress() + "/files/");
    http.setBaseAddress(AnalyticsTracker::kGeolocationService, server.baseAddress() + "/geo");
    start();
    // Built while the country is unknown and queued while the network is down; the "CH" checked
    // below can only come from the lookup.
    std::string body = AnalyticsJSONBuilder::instance().buildAdImpressionEvent(3, "FreeZombies");
    tracker().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "adTag", true,
                          engine::HttpMethod::Post);
    tracker().notifyNetworkAvailability(true);

    auto eventArrived = [&] {
        for (const auto& request : server.requests())
            if (request.path == "/events") return true;
        return false;
    };
    // Transfers advance only as the engine is stepped. The ASSERT also keeps the loop below from
    // passing with no event to look at.
    ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] {
        harness->step();
        return eventArrived();
    }));
    for (const auto& request : server.requests()) {
        if (request.path != "/events") continue;
        EXPECT_EQ(request.method, "POST");
        EXPECT_TRUE(hasHeader(request, "Content-Type: application/json; charset=utf-8"));
        EXPECT_TRUE(hasHeader(request, "X-Client-Timestamp: "));
        auto sent = parsed(request.body);
        EXPECT_STREQ(sent["meta"]["country"].GetString(), "CH");
        EXPECT_STREQ(sent["meta"]["ad_unit_id"].GetString(), "FreeZombies");
    }
    // The lookup's answer did contain a userIP, but it cannot be read back.
    EXPECT_EQ(tracker().getResponseValue("userIP"), "unknown");
    // The Http object is shared by the tests, so it is reset here, while the local server still
    // exists.
    engine::Http::shared().reset();
}
