// What a launch of the desktop host sets in the engine's key-value store and the next launch on the same data folder
// finds: each row plays real launches one after the other, never a restart the test makes.
#include "tests/host/HostSession.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;

const std::string kSource = GAME_TEST_SOURCE_DIR;

struct Launch {
    Launch(std::string script, std::vector<std::string> properties = {}, std::vector<std::string> args = {})
        : script(std::move(script)), properties(std::move(properties)), args(std::move(args)) {}
    std::string script;                  // its lines, or the path of a script of the checkout
    std::vector<std::string> properties; // -Dgame.NAME=VALUE
    std::vector<std::string> args;       // after the script
};

// What a launch left: its log, and the store file's values by key as text.
struct Seen {
    std::string log;
    std::map<std::string, std::string> store;
};

// The store file in the data folder: "<kind key=\"K\">TEXT</kind>" lines.
std::map<std::string, std::string> storeFile(const TempFolder& folder) {
    std::map<std::string, std::string> values;
    const std::string text = saved_groups::contents(folder.path() + "/data/files/KeyValueStore.xml");
    const std::regex entry(R"re(<(\w+) key="([^"]*)">([^<]*)</\1>)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        values[(*it)[2]] = (*it)[3];
    return values;
}

std::vector<Seen> playLaunches(const TempFolder& folder, const std::vector<Launch>& launches,
                               const std::string& services = "") {
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < launches.size(); ++i) {
        // A script of the checkout by its path, or the lines of one.
        const std::string& lines = launches[i].script;
        const std::string script =
            lines.front() == '/' ? lines : folder.write("launch-" + std::to_string(i + 1) + ".txt", lines);
        std::vector<std::string> args = launches[i].args;
        if (!services.empty()) args.insert(args.end(), {"--services", services});
        testing_support::ChildProcess child;
        child.mergeOutput = true;
        std::vector<std::string> options = {"--lib",    kLibrary, "--assets", kAssets,
                                            "--script", script,   "--clock",  "fixed"};
        options.insert(options.end(), args.begin(), args.end());
        EXPECT_TRUE(child.run(launcherCommand(folder, options, launches[i].properties), 120000));
        EXPECT_EQ(child.status, 0) << child.out;
        seen.push_back({child.out, storeFile(folder)});
    }
    return seen;
}

bool has(const std::string& log, const std::string& text) {
    return log.find(text) != std::string::npos;
}

// The settings popup's three toggles (sounds, music, notifications) in the scene the launch ended on: whether each
// shows its check mark. Each toggle holds two sprites at the mark's place, its box and the mark.
std::vector<bool> popupToggles(const std::string& log) {
    std::vector<bool> marks;
    const size_t popup = log.find("  SettingsPopup tag=");
    if (popup == std::string::npos) return marks;
    std::istringstream in(log.substr(popup));
    const std::regex mark(R"(^\s+Sprite tag=-1 pos=\(-106\.0, 0\.0\)( hidden)?$)");
    std::smatch m;
    int sprite = 0;
    for (std::string line; std::getline(in, line) && marks.size() < 3;)
        if (std::regex_match(line, m, mark) && ++sprite % 2 == 0) marks.push_back(!m[1].matched);
    return marks;
}

// The first launch answers the consent popup, which sends a new player on to the kiosk, and comes back to the
// title, whose settings popup it opens; the next comes an hour later and opens the popup again.
const std::string kToThePopup = "560 press GDPR_ACCEPT_TERMS_BUTTON\n800 scene 1\n1100 press button_icon_settings\n";
const std::string kBackToThePopup = "0 away 3600\n400 scene 1\n700 press button_icon_settings\n800 quit\n";
const std::vector<std::string> kFirstTimeTokens = {"r2wq7k", "w3ge8t", "j2my7d", "h9pe3x", "tiwbox"};

struct Row {
    const char* value;
    const char* howSet;    // how a launch sets it
    const char* nextShows; // what the next launch shows
    const char* needs;     // what the row needs
    std::vector<Launch> launches;
    std::function<void(const std::vector<Seen>&)> check;
    bool fileStore = false; // a loopback server as the "fileStore" service, counting the consent requests
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.value;
}

std::function<void(const std::vector<Seen>&)> toggleOff(int index, const char* key) {
    return [index, key](const std::vector<Seen>& seen) {
        const std::vector<bool> expected = {index != 0, index != 1, index != 2};
        EXPECT_EQ(popupToggles(seen[0].log), expected) << "sounds, music, notifications as the first launch left them";
        EXPECT_EQ(popupToggles(seen[1].log), expected) << "sounds, music, notifications at the next launch";
        EXPECT_EQ(seen[1].store.at(key), "false") << "the next launch wrote the default over it";
    };
}

const Row kRows[] = {
    {"sounds (jdsnfjs1)",
     "its toggle in the title's settings popup",
     "the popup's sounds toggle off",
     "",
     {{kToThePopup + "1200 press TEXT_RESET_SETTINGS_TOGGLE_SOUNDS\n1300 quit\n"}, {kBackToThePopup}},
     toggleOff(0, "jdsnfjs1"),
     false},
    {"music (jdsnfjs2)",
     "its toggle in the title's settings popup",
     "the popup's music toggle off",
     "",
     {{kToThePopup + "1200 press TEXT_RESET_SETTINGS_TOGGLE_MUSIC\n1300 quit\n"}, {kBackToThePopup}},
     toggleOff(1, "jdsnfjs2"),
     false},
    {"notifications (jdsnfjs3)",
     "its toggle in the title's settings popup",
     "the popup's notifications toggle off",
     "",
     {{kToThePopup + "1200 press TEXT_RESET_SETTINGS_TOGGLE_NOTIFICATIONS\n1300 quit\n"}, {kBackToThePopup}},
     toggleOff(2, "jdsnfjs3"),
     false},
    {"cloud save (jdsnfjs4)",
     "its toggle in the settings' cloud view",
     "the cloud view's toggle not enabled",
     "signed in, so that the cloud view offers the toggle",
     {{kToThePopup + "1200 press TEXT_UI_BUTTON_GOOGLE_PLAY_SETTINGS\n1500 press TEXT_GOOGLE_PLAY_ENABLED\n1600 quit\n",
       {"-Dgame.signedIn=true"}},
      {"0 away 3600\n400 scene 1\n700 press button_icon_settings\n800 press TEXT_UI_BUTTON_GOOGLE_PLAY_SETTINGS\n"
       "1000 press TEXT_GOOGLE_PLAY_ENABLED\n1010 quit\n",
       {"-Dgame.signedIn=true"}}},
     [](const std::vector<Seen>& seen) {
         EXPECT_FALSE(has(seen[0].log, "no button")) << seen[0].log;
         EXPECT_TRUE(has(seen[1].log, "no button \"TEXT_GOOGLE_PLAY_ENABLED\" shown")) << "the toggle came back on";
         EXPECT_EQ(seen[1].store.at("jdsnfjs4"), "false");
     },
     false},
    {"language (jdsnfjs5)",
     "German chosen in the settings' language view",
     "the device locale set to German from the start",
     "",
     {{kToThePopup + "1200 press TEXT_UI_BUTTON_CHANGE_LANGUAGE\n1500 press DEUTSCH\n1600 quit\n"},
      {"0 away 3600\n300 quit\n"}},
     [](const std::vector<Seen>& seen) {
         EXPECT_TRUE(has(seen[0].log, "setDefaultLocale(de)")) << seen[0].log;
         EXPECT_TRUE(has(seen[1].log, "setDefaultLocale(de)")) << "the text manager took the device's locale";
         EXPECT_EQ(seen[1].store.at("jdsnfjs5"), "de");
     },
     false},
    {"declined cloud save (jdsnfjs6)",
     "the \"newer save found\" dialog declined",
     "no \"newer save found\" dialog",
     "signed in, dialogAnswer -2, a cloud copy that a launch under another device id made first",
     {{"560 press GDPR_ACCEPT_TERMS_BUTTON\n900 quit\n", {"-Dgame.signedIn=true", "-Dgame.deviceId=phone-a"}},
      {"0 away 3600\n600 quit\n", {"-Dgame.signedIn=true", "-Dgame.deviceId=phone-b", "-Dgame.dialogAnswer=-2"}},
      {"0 away 7200\n600 quit\n", {"-Dgame.signedIn=true", "-Dgame.deviceId=phone-b", "-Dgame.dialogAnswer=-2"}}},
     [](const std::vector<Seen>& seen) {
         const std::string dialog =
             "showDialog(TEXT_GOOGLE_PLAY_NOTIFICATION_TITLE, TEXT_GOOGLE_PLAY_NOTIFICATION_NEWER_SAVE_FOUND";
         EXPECT_FALSE(has(seen[0].log, dialog));
         EXPECT_TRUE(has(seen[1].log, dialog)) << seen[1].log;
         EXPECT_FALSE(has(seen[2].log, dialog)) << "the declined save was offered again";
         EXPECT_NE(seen[2].store.at("jdsnfjs6"), "LONG0");
     },
     false},
    {"consent documents (terms_text_v2, privacy_text_v2, their checksums)",
     "fetched from the file store once the remote checksums are kept",
     "no document requested",
     "the loopback server as \"fileStore\", reachable; the first fetch clears the texts, so the third launch",
     {{"600 quit\n", {"-Dgame.reachable=true"}},
      {"0 away 3600\n600 quit\n", {"-Dgame.reachable=true"}},
      {"0 away 7200\n600 quit\n", {"-Dgame.reachable=true"}}},
     nullptr,
     true},
    {"first-time events (r2wq7k, w3ge8t, j2my7d, h9pe3x, tiwbox)",
     "the playthrough up to its kiosk after eight hours away: no setting changed after the events",
     "none of them sent again by the second launch",
     "",
     {{kSource + "/host/scripts/playthrough.txt", {}, {"--frames", "15059"}},
      {kSource + "/host/scripts/second-launch.txt"}},
     [](const std::vector<Seen>& seen) {
         for (const std::string& token : kFirstTimeTokens) {
             EXPECT_TRUE(has(seen[0].log, "trackAdjustEvent(" + token + ")")) << token;
             EXPECT_EQ(seen[0].store.count(token) ? seen[0].store.at(token) : "", "true") << token;
             EXPECT_FALSE(has(seen[1].log, "trackAdjustEvent(" + token + ")")) << token << " sent again";
         }
         EXPECT_TRUE(has(seen[1].log, "trackAdjustEvent(m8tx4v)")) << "the per-visit event";
     },
     false},
};

class KeptAcrossLaunches : public testing::TestWithParam<Row> {};

TEST_P(KeptAcrossLaunches, TheNextLaunchShowsWhatTheLastSet) {
    SKIP_IN_SANITIZER_BUILDS();
    const Row& row = GetParam();
    SCOPED_TRACE(std::string(row.value) + ": " + row.howSet + " -> " + row.nextShows);
    TempFolder folder;
    if (!row.fileStore) {
        const std::vector<Seen> seen = playLaunches(folder, row.launches);
        ASSERT_EQ(seen.size(), row.launches.size());
        row.check(seen);
        return;
    }
    // The consent documents: a request for each text while the store has none.
    testing_support::LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    server.setHandler([](const testing_support::LoopbackServer::Request& request) {
        testing_support::LoopbackServer::Response response;
        response.contentType = "text/plain";
        response.body = request.path.find("Terms") != std::string::npos ? "the terms" : "the privacy notice";
        return response;
    });
    const std::string services = folder.write(
        "services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>fileStore"
                          "</key><string>" +
                              server.baseAddress() + "/</string></dict></plist>\n");
    std::vector<int> requests;
    for (const Launch& launch : row.launches) {
        const int before = server.requestCount();
        playLaunches(folder, {launch}, services);
        int documents = 0;
        const auto all = server.requests();
        for (std::size_t i = std::size_t(before); i < all.size(); ++i)
            if (all[i].path.find("gdpr/") != std::string::npos) ++documents;
        requests.push_back(documents);
    }
    EXPECT_EQ(requests, (std::vector<int>{2, 2, 0})) << "document requests at each launch";
    const auto store = storeFile(folder);
    EXPECT_EQ(store.at("terms_text_v2"), "the terms");
    EXPECT_EQ(store.at("privacy_text_v2"), "the privacy notice");
    EXPECT_FALSE(store.at("terms_checksum_v2").empty());
    EXPECT_FALSE(store.at("privacy_checksum_v2").empty());
}

INSTANTIATE_TEST_SUITE_P(Store, KeptAcrossLaunches, testing::ValuesIn(kRows), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.value; *c && *c != '('; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + std::to_string(info.index);
});

} // namespace
