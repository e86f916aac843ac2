// The version file is asked for on one check in each cycle, and the cycle runs on across real launches of the desktop
// host: its count and the file's interval live in a saved dictionary that the next launch reads at its start.
#include "tests/host/HostSession.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using namespace host_session;

TEST(VersionCheckAcrossLaunches, EachLaunchIsOneCheckOfTheSavedCycle) {
    SKIP_IN_SANITIZER_BUILDS();
    testing_support::LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    server.setHandler([](const testing_support::LoopbackServer::Request& request) {
        testing_support::LoopbackServer::Response response;
        if (request.path.find("/version_config/") != std::string::npos)
            response.body = "{\"required_version\":\"0.5\",\"suggest_version\":\"0.9\",\"update_suggest_interval\":3}";
        else if (request.path == "/geo")
            response.body = "{\"country\":\"FI\"}";
        else
            response.body = "{}";
        return response;
    });
    TempFolder folder;
    const std::string base = server.baseAddress();
    const std::string entries =
        "<key>fileStore</key><string>" + base + "/</string><key>geolocation</key><string>" + base + "/geo</string>";
    const std::string services =
        folder.write("services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                           entries + "</dict></plist>\n");
    const std::string first = folder.write("first.txt", "600 quit\n");
    const std::string later = folder.write("later.txt", "0 away 3600\n600 quit\n");

    // The interval 3 comes with the first answer: launches 2 and 3 only count, launch 4 asks again. Had the launch
    // lost the saved count, every launch would ask; had it lost the interval, the default 5 would keep launch 4 quiet.
    std::vector<int> asked;
    for (int launch = 1; launch <= 4; ++launch) {
        const int before = server.requestCount();
        testing_support::ChildProcess child;
        child.mergeOutput = true;
        const std::vector<std::string> options = {"--lib",      kLibrary, "--assets", kAssets,
                                                  "--clock",    "fixed",  "--script", launch == 1 ? first : later,
                                                  "--services", services};
        ASSERT_TRUE(child.run(launcherCommand(folder, options, {"-Dgame.reachable=true"}), 120000));
        ASSERT_EQ(child.status, 0) << child.out;
        int versionFiles = 0;
        const auto all = server.requests();
        for (std::size_t i = std::size_t(before); i < all.size(); ++i)
            if (all[i].path.find("/version_config/") != std::string::npos) ++versionFiles;
        asked.push_back(versionFiles);
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 0, 0, 1})) << "version-file requests at each launch";
}

} // namespace
