// The event log through two launches of the desktop host on one data folder: each launch opens with its own start
// event, and the creation date that the first launch's login fixed goes out again a day later.
#include "tests/host/HostSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace host_session;
using testing_support::ChildProcess;
using testing_support::LoopbackServer;

std::string member(const std::string& body, const std::string& name) {
    std::smatch found;
    const std::regex pattern("\"" + name + "\":\"?([^\",}]*)");
    return std::regex_search(body, found, pattern) ? found[1].str() : std::string();
}

// A services list that sends the file store, the event log and the location lookup to `server`.
std::string servicesFile(const TempFolder& folder, const LoopbackServer& server) {
    const std::string base = server.baseAddress();
    auto entry = [&base](const char* key, const char* path) {
        return "<key>" + std::string(key) + "</key><string>" + base + path + "</string>";
    };
    return folder.write("services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                              entry("fileStore", "/") + entry("eventLog", "/events") +
                                              entry("geolocation", "/where") + "</dict></plist>\n");
}

// One launch on `folder`, paced at 60 Hz so that the requests are answered before the session ends; its output
// goes to `child`.
void launch(ChildProcess& child, const TempFolder& folder, const std::string& services, const std::string& script) {
    const std::string path = folder.write("session.txt", script);
    child.mergeOutput = true;
    EXPECT_TRUE(child.run(launcherCommand(folder,
                                          {"--lib", kLibrary, "--assets", kAssets, "--script", path, "--services",
                                           services, "--clock", "fixed", "--realtime"},
                                          {"-Dgame.reachable=true"}),
                          120000));
}

} // namespace

TEST(AnalyticsAcrossLaunches, EachLaunchStartsItsSessionAndTheCreationDateStays) {
    SKIP_IN_SANITIZER_BUILDS();
    LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Response{200, "{}"}; });
    TempFolder folder;
    const std::string services = servicesFile(folder, server);
    // The first launch accepts the consent, which sends the first login; the next one comes a day later.
    const std::string scripts[] = {"561 press GDPR_ACCEPT_TERMS_BUTTON\n900 quit\n", "0 away 86400\n900 quit\n"};
    std::vector<std::vector<std::string>> bodies;
    std::size_t seen = 0;
    for (const std::string& script : scripts) {
        ChildProcess child;
        launch(child, folder, services, script);
        ASSERT_EQ(child.status, 0) << child.out;
        const auto requests = server.requests();
        bodies.emplace_back();
        for (; seen < requests.size(); ++seen)
            if (requests[seen].path == "/events") bodies.back().push_back(requests[seen].body);
    }

    std::vector<std::string> creation;
    for (const auto& events : bodies) {
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(member(events.front(), "eventId"), "StartGame") << events.front();
        for (const auto& body : events)
            if (body.find("\"tags\":[\"login\"]") != std::string::npos)
                creation.push_back(member(body, "creation_date"));
    }
    ASSERT_EQ(creation.size(), 2u);
    EXPECT_FALSE(creation[0].empty());
    EXPECT_EQ(creation[1], creation[0]);
    // The second launch's own clock reads nearly a day past the date it sends.
    const long long laterStart = std::stoll(member(bodies[1].front(), "client_timestamp"));
    EXPECT_GT(laterStart - std::stoll(creation[0]), 86000);
}

// The country the lookup found is kept for a week: a launch a day later asks nothing and sends it at once; one eight
// days later asks again, and while the lookup is refused (sent again three times) the kept country goes out.
TEST(AnalyticsAcrossLaunches, TheFoundCountryIsKeptForAWeek) {
    SKIP_IN_SANITIZER_BUILDS();
    LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    std::mutex mutex;
    int lookupStatus = 200;
    server.setHandler([&](const LoopbackServer::Request& request) {
        std::lock_guard<std::mutex> lock(mutex);
        if (request.path != "/where") return LoopbackServer::Response{200, "{}"};
        return LoopbackServer::Response{lookupStatus, lookupStatus == 200 ? "{\"country\":\"NL\"}" : ""};
    });
    TempFolder folder;
    const std::string services = servicesFile(folder, server);
    struct Launch {
        const char* script;
        int lookupStatus;
        int lookups; // requests to the lookup
    };
    const Launch launches[] = {
        {"600 quit\n", 200, 2}, // the start's lookup and the preloader's, which replaces it
        {"0 away 86400\n600 quit\n", 200, 0},
        {"0 away 691200\n600 quit\n", 503, 4},
    };
    std::size_t seen = 0;
    for (const Launch& step : launches) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            lookupStatus = step.lookupStatus;
        }
        ChildProcess child;
        launch(child, folder, services, step.script);
        ASSERT_EQ(child.status, 0) << child.out;
        const auto requests = server.requests();
        int lookups = 0;
        std::vector<std::string> countries;
        for (; seen < requests.size(); ++seen) {
            if (requests[seen].path == "/where") ++lookups;
            if (requests[seen].path == "/events") countries.push_back(member(requests[seen].body, "country"));
        }
        EXPECT_EQ(lookups, step.lookups) << step.script;
        ASSERT_FALSE(countries.empty()) << step.script;
        EXPECT_EQ(countries, std::vector<std::string>(countries.size(), "NL")) << step.script;
    }
}
