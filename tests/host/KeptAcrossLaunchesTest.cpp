// What a launch of the desktop host sets in the engine's key-value store and the next launch on the same data folder
// finds: each row plays real launches one after the other, never a restart the test makes.
#include "engine/debugdraw/PngFile.h"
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

// Rows append a script's path to this, and playLaunches takes a script for a path by its first
// character, so the folder has to be an absolute one that begins with '/'.
const std::string kSource = GAME_TEST_SOURCE_DIR;

// One run of the launcher. The constructor lets a row leave out the properties and the arguments,
// and it is not explicit because the nested braces in kRows build their launches through it.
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
    // Read right after that launch ended, so what a later launch writes over a key does not show
    // in an earlier entry.
    std::map<std::string, std::string> store;
};

// The store file in the data folder: "<kind key=\"K\">TEXT</kind>" lines.
std::map<std::string, std::string> storeFile(const TempFolder& folder) {
    std::map<std::string, std::string> values;
    const std::string text = saved_groups::contents(folder.path() + "/data/files/KeyValueStore.xml");
    // \1 makes the closing tag repeat the opening one. A line <a key="b">false</a> gives
    // values["b"] = "false"; an empty text is taken too, and XML entities stay as they are
    // written.
    const std::regex entry(R"re(<(\w+) key="([^"]*)">([^<]*)</\1>)re");
    // The iterators point into text, so it has to be a named string that outlives the loop. When a
    // key stands twice the later entry wins, and a file without entries gives an empty map, on
    // which at() throws.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        values[(*it)[2]] = (*it)[3];
    return values;
}

// Runs the launches one after the other on one folder, so that each starts from the data the one
// before left. The result has one entry per launch whatever its exit status, since the checks
// inside are EXPECTs: a row's check can index it by launch.
std::vector<Seen> playLaunches(const TempFolder& folder, const std::vector<Launch>& launches,
                               const std::string& services = "") {
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < launches.size(); ++i) {
        // A script of the checkout by its path, or the lines of one.
        const std::string& lines = launches[i].script;
        // A script must not be empty, as front() reads its first character. Lines are written to
        // launch-1.txt, launch-2.txt and so on by their place in this call; the consent row calls
        // with one launch at a time, so its file is launch-1.txt each time.
        const std::string script =
            lines.front() == '/' ? lines : folder.write("launch-" + std::to_string(i + 1) + ".txt", lines);
        std::vector<std::string> args = launches[i].args;
        if (!services.empty()) args.insert(args.end(), {"--services", services});
        testing_support::ChildProcess child;
        child.mergeOutput = true;
        // The fixed clock ties game time to the frame count, which the rows rely on: six frames
        // from one picture to the next are their 0.1 s, however slow the machine is.
        std::vector<std::string> options = {"--lib",    kLibrary, "--assets", kAssets,
                                            "--script", script,   "--clock",  "fixed"};
        // The launch's own arguments follow the common ones. The launcher lets a later option win,
        // so a row can replace any of these, not just add to them.
        options.insert(options.end(), args.begin(), args.end());
        EXPECT_TRUE(child.run(launcherCommand(folder, options, launches[i].properties), 120000));
        EXPECT_EQ(child.status, 0) << child.out;
        // Has to follow run(): the file is read once the launch is over, when the launch can
        // change it no more.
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
    // Without a popup in the log the result is empty, which never equals the three values
    // toggleOff expects, so a popup that did not open fails the row and cannot pass for toggles
    // that are off.
    if (popup == std::string::npos) return marks;
    std::istringstream in(log.substr(popup));
    // Box and mark share this position, so the pattern finds both; group 1 takes part in the match
    // just when the line ends in " hidden".
    const std::regex mark(R"(^\s+Sprite tag=-1 pos=\(-106\.0, 0\.0\)( hidden)?$)");
    std::smatch m;
    // Counts matching lines alone, as && skips the increment for the others. The odd ones are
    // boxes and the even ones marks: six matches with the second hidden give {false, true, true}.
    // Swapping the two conditions below would count unrelated lines and break the pairing.
    int sprite = 0;
    for (std::string line; std::getline(in, line) && marks.size() < 3;)
        if (std::regex_match(line, m, mark) && ++sprite % 2 == 0) marks.push_back(!m[1].matched);
    return marks;
}

// The first launch answers the consent popup, which sends a new player on to the kiosk, and comes back to the
// title, whose settings popup it opens; the next comes an hour later and opens the popup again.
const std::string kToThePopup = "560 press GDPR_ACCEPT_TERMS_BUTTON\n800 scene 1\n1100 press button_icon_settings\n";
// Ends the launch itself, whereas kToThePopup stops at the open popup: a row that uses that one
// adds its own presses and the quit.
const std::string kBackToThePopup = "0 away 3600\n400 scene 1\n700 press button_icon_settings\n800 quit\n";
// Each token serves twice in the row that uses them: as the argument of the logged
// trackAdjustEvent call and as the key under which the store holds "true" once it was sent.
const std::vector<std::string> kFirstTimeTokens = {"r2wq7k", "w3ge8t", "j2my7d", "h9pe3x", "tiwbox"};

// A hunt of a swamp level with one zombie from frame FIRST on, played as the crash trials play theirs (three rounds
// of walking short of an armed hole, a bait and a harpoon), left from its end screen for the kiosk.
std::string huntToItsEnd(int level, int first) {
    // Frames here count from first, so hunts can follow one another in one script. huntToItsEnd(2,
    // 200) runs from frame 240 to its last press at 4600, and a second one from 4800 starts at
    // 4840, after it. What follows a hunt must lie beyond first + 4400.
    const std::pair<int, std::string> lines[] = {{40, "hunt-zombies " + std::to_string(level) + " 1"},
                                                 {430, "walk-to-hole 320 900"},
                                                 {1000, "bait"},
                                                 {1005, "shoot-zombie 900"},
                                                 {1700, "walk-to-hole 320 900"},
                                                 {2300, "bait"},
                                                 {2305, "shoot-zombie 900"},
                                                 {3000, "walk-to-hole 320 900"},
                                                 {3600, "bait"},
                                                 {3605, "shoot-zombie 900"},
                                                 {4400, "press to_kiosk_button_icon"}};
    std::string out;
    for (const auto& [frame, line] : lines)
        out += std::to_string(first + frame) + " " + line + "\n";
    return out;
}

// Each launch is a process of its own and keeps no properties from the one before, so the row
// hands these to all four of its launches.
const std::vector<std::string> kAmazonWithAds = {"-Dgame.amazonBuild=true", "-Dgame.ads=true"};

// The offerwall's button in the shop, opened from the world map at its plutonium view (the kiosk would first open its
// slot machine's lesson), pressed.
const std::string kOfferwallOn = "-Dgame.offerwall=true";
// The three presses stand 250 frames apart, because each needs the view that the one before it
// opened. The last falls at 1150, so a row's next line must come after that.
const std::string kToTheOfferwallButton =
    "650 press shop_button_icon\n900 press TEXT_SHOP_BUTTON_TITLE_PLUTONIUM\n1150 press TEXT_TAPJOY_EARN\n";

// The pixels of the world map's more-games button in a picture of the frame (1280 x 720), whose size a pulse changes.
std::vector<engine::Rgb> moreGamesButton(const TempFolder& folder, const std::string& name) {
    engine::Image image;
    EXPECT_TRUE(engine::readPng(folder.path() + "/data/pictures/" + name + ".png", image)) << name;
    std::vector<engine::Rgb> pixels;
    // The bounds come to rows 20 to 99 and columns 1010 to 1089. These 6400 pixels are read in one
    // fixed order, so comparing two results with == compares the two pictures pixel by pixel, and
    // a change of the button's size shows as a difference.
    for (int y = 720 - 700; y < 720 - 620; ++y)
        for (int x = 1010; x < 1090; ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

struct Row {
    // Names the test as well: the part before '(' goes into the test's name, and the whole text
    // into the trace of a failure.
    const char* value;
    const char* howSet;    // how a launch sets it
    const char* nextShows; // what the next launch shows
    const char* needs;     // what the row needs
    std::vector<Launch> launches;
    // Gets what each launch left, in the order of launches, and the folder, for pictures. It is
    // null in the fileStore row, whose checks stand in the test itself, so a row may leave it null
    // just when fileStore is true.
    std::function<void(const std::vector<Seen>&, const TempFolder&)> check;
    bool fileStore = false; // a loopback server as the "fileStore" service, counting the consent requests
};

// GoogleTest finds this by the argument's type when it lists or reports a parameter; without it
// the parameter would be printed as raw bytes. It has to stay in Row's namespace.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.value;
}

// The check runs long after this function returned, so index and key are captured by value; key
// has to point to a string that lives on, as a literal does.
std::function<void(const std::vector<Seen>&, const TempFolder&)> toggleOff(int index, const char* key) {
    return [index, key](const std::vector<Seen>& seen, const TempFolder&) {
        // Just the pressed toggle is off: index 1 gives {true, false, true}. The other two are
        // compared as well, so a press that switched more than its own toggle fails.
        const std::vector<bool> expected = {index != 0, index != 1, index != 2};
        // The first launch is checked too, which tells a press without effect from a setting that
        // was lost between the launches.
        EXPECT_EQ(popupToggles(seen[0].log), expected) << "sounds, music, notifications as the first launch left them";
        EXPECT_EQ(popupToggles(seen[1].log), expected) << "sounds, music, notifications at the next launch";
        EXPECT_EQ(seen[1].store.at(key), "false") << "the next launch wrote the default over it";
        EXPECT_EQ(seen[1].store.at("jdsnfjs7"), "true") << "the saved-once marker";
    };
}

// Built at start-up from the strings above. Objects of one file are initialised in the order of
// their definitions, so a string used here must be defined before this array. A row's place is
// also the number at the end of its test's name, so a row put in the middle renumbers the later
// ones.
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
     [](const std::vector<Seen>& seen, const TempFolder&) {
         // Any "no button" in the first launch means that a press missed and the toggle may never
         // have changed, which would make the next check worthless.
         EXPECT_FALSE(has(seen[0].log, "no button")) << seen[0].log;
         // The proof is a press that misses: the second launch asks for the label the toggle has
         // while it is on, and the launcher reports that no such button is shown.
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
     [](const std::vector<Seen>& seen, const TempFolder&) {
         EXPECT_TRUE(has(seen[0].log, "setDefaultLocale(de)")) << seen[0].log;
         // The second launch presses nothing, so this line can come from its start-up alone, not
         // from the language view.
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
     [](const std::vector<Seen>& seen, const TempFolder&) {
         // Cut off before the end of the call, so the text matches whatever arguments follow.
         const std::string dialog =
             "showDialog(TEXT_GOOGLE_PLAY_NOTIFICATION_TITLE, TEXT_GOOGLE_PLAY_NOTIFICATION_NEWER_SAVE_FOUND";
         EXPECT_FALSE(has(seen[0].log, dialog));
         EXPECT_TRUE(has(seen[1].log, dialog)) << seen[1].log;
         EXPECT_FALSE(has(seen[2].log, dialog)) << "the declined save was offered again";
         // "LONG0" is how the store writes a zero count, so declining must have left some other
         // number.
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
     [](const std::vector<Seen>& seen, const TempFolder&) {
         for (const std::string& token : kFirstTimeTokens) {
             EXPECT_TRUE(has(seen[0].log, "trackAdjustEvent(" + token + ")")) << token;
             // A missing key is read as "" so that the check fails with its token and the loop
             // goes on; at() alone would throw and hide the tokens after it.
             EXPECT_EQ(seen[0].store.count(token) ? seen[0].store.at(token) : "", "true") << token;
             EXPECT_FALSE(has(seen[1].log, "trackAdjustEvent(" + token + ")")) << token << " sent again";
         }
         // Shows that the second launch does send events; without it, a launch that sent none at
         // all would pass the loop above.
         EXPECT_TRUE(has(seen[1].log, "trackAdjustEvent(m8tx4v)")) << "the per-visit event";
     },
     false},
    {"more-games button (MORE_GAME_CLICKED)",
     "pressed on the world map",
     "the button keeping one size",
     "a player of level 7 to 83 (progress debug, level 12); pictures 0.1 s apart, a pulse taking 0.6 s a round",
     {{"100 progress debug\n200 scene 4\n600 picture first-1\n606 picture first-2\n612 picture first-3\n"
       "620 press moreGameEntryPoint\n700 quit\n"},
      {"0 away 3600\n200 scene 4\n600 picture next-1\n606 picture next-2\n612 picture next-3\n700 quit\n"}},
     [](const std::vector<Seen>& seen, const TempFolder& folder) {
         EXPECT_TRUE(has(seen[0].log, "trackAdjustEvent(u6ct4b)")) << "the button was pressed";
         const auto first = moreGamesButton(folder, "first-1");
         // One later picture that differs is enough. Two are taken because a size that grows and
         // shrinks again can be the same at two moments of a round.
         EXPECT_FALSE(first == moreGamesButton(folder, "first-2") && first == moreGamesButton(folder, "first-3"))
             << "no pulse to stop";
         const auto next = moreGamesButton(folder, "next-1");
         EXPECT_TRUE(next == moreGamesButton(folder, "next-2")) << "the button pulses again";
         EXPECT_TRUE(next == moreGamesButton(folder, "next-3")) << "the button pulses again";
         EXPECT_EQ(seen[1].store.at("MORE_GAME_CLICKED"), "true");
     },
     false},
    {"interstitial count (tap_count_catch_zombies)",
     "a hunt of level 16 left from its end screen",
     "the next such hunt counting on from it",
     "-Dgame.amazonBuild=true, ads on, a level-12 player (progress debug) who bought nothing, two hunts behind him, "
     "and the ad counters a plain launch keeps (the preset drops them), so that a launch's session time starts with "
     "it: without them the first hunt's end finds the session's time up and starts the count again",
     {{"100 progress debug\n" + huntToItsEnd(2, 200) + huntToItsEnd(4, 4800) + "9500 quit\n", kAmazonWithAds},
      {"0 away 1800\n300 quit\n", kAmazonWithAds},
      {"0 away 3600\n" + huntToItsEnd(16, 200) + "4900 quit\n", kAmazonWithAds},
      {"0 away 7200\n" + huntToItsEnd(16, 200) + "4900 quit\n", kAmazonWithAds}},
     [](const std::vector<Seen>& seen, const TempFolder&) {
         // Launches 0 and 1 just prepare the player and the session's time; the hunts that count
         // are in launches 2 and 3, which must leave 1 and then 2.
         for (int i : {2, 3}) {
             EXPECT_EQ(seen[i].log.find("no button"), std::string::npos) << "the hunt did not end\n" << seen[i].log;
             EXPECT_FALSE(has(seen[i].log, "showIronSourceInterstitial()\n")) << "the session's time was up";
         }
         EXPECT_EQ(seen[2].store.at("tap_count_catch_zombies"), "1");
         EXPECT_EQ(seen[3].store.at("tap_count_catch_zombies"), "2") << "the count started again";
     },
     false},
    {"offerwall note (isTapjoyOfferOpenedOnce)",
     "the offerwall opened from the shop's plutonium view on the world map: its first-time note, confirmed",
     "the offerwall opening at the first press, without the note",
     "the offerwall on (-Dgame.offerwall=true), a player of level 8 or more (progress debug, level 12)",
     {{"100 progress debug\n200 scene 4\n" + kToTheOfferwallButton + "1250 press OK\n1350 quit\n", {kOfferwallOn}},
      {"0 away 3600\n200 scene 4\n" + kToTheOfferwallButton + "1250 quit\n", {kOfferwallOn}}},
     [](const std::vector<Seen>& seen, const TempFolder&) {
         const std::string opened = "TapjoyWrapper::showOfferwall()";
         const std::string press = "press TEXT_TAPJOY_EARN\n", confirm = "press OK\n";
         const std::string& first = seen[0].log;
         // Both positions go to substr() below, which throws for a text that was not found, so the
         // check stops here first. ASSERT leaves just this lambda, which therefore returns
         // nothing.
         ASSERT_TRUE(has(first, press) && has(first, confirm)) << first;
         const size_t pressed = first.find(press), confirmed = first.find(confirm);
         // The log is cut at the press and at the OK: the opening call must be missing between the
         // two and present after the second, which proves that it waited for the note.
         EXPECT_FALSE(has(first.substr(pressed, confirmed - pressed), opened)) << "no note before the offerwall";
         EXPECT_TRUE(has(first.substr(confirmed), opened)) << "the note's OK opens the offerwall";
         EXPECT_EQ(seen[0].store.at("isTapjoyOfferOpenedOnce"), "true");
         const std::string& next = seen[1].log;
         ASSERT_TRUE(has(next, press)) << next;
         EXPECT_TRUE(has(next.substr(next.find(press)), opened)) << "the press did not open the offerwall";
         EXPECT_FALSE(has(next, "PopupInGame tag=98653")) << "the first-time note came again";
     },
     false},
};

class KeptAcrossLaunches : public testing::TestWithParam<Row> {};

TEST_P(KeptAcrossLaunches, TheNextLaunchShowsWhatTheLastSet) {
    SKIP_IN_SANITIZER_BUILDS();
    const Row& row = GetParam();
    // Added to every failure from here on, including those raised inside playLaunches and the
    // row's check, which do not name the row.
    SCOPED_TRACE(std::string(row.value) + ": " + row.howSet + " -> " + row.nextShows);
    // One folder for the whole row, so its launches share their data, and a new one for each row,
    // so that no row finds another's store.
    TempFolder folder;
    if (!row.fileStore) {
        const std::vector<Seen> seen = playLaunches(folder, row.launches);
        // Has to stop the test on a mismatch, as the checks index seen without asking for its
        // size.
        ASSERT_EQ(seen.size(), row.launches.size());
        row.check(seen, folder);
        return;
    }
    // The consent documents: a request for each text while the store has none.
    testing_support::LoopbackServer server;
    ASSERT_FALSE(server.baseAddress().empty());
    // A path with "Terms" in it gets the first text, and any other request, of whatever kind, the
    // second.
    server.setHandler([](const testing_support::LoopbackServer::Request& request) {
        testing_support::LoopbackServer::Response response;
        response.contentType = "text/plain";
        response.body = request.path.find("Terms") != std::string::npos ? "the terms" : "the privacy notice";
        return response;
    });
    // Written here and not in kRows because the server's address is known just once it runs.
    const std::string services = folder.write(
        "services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>fileStore"
                          "</key><string>" +
                              server.baseAddress() + "/</string></dict></plist>\n");
    std::vector<int> requests;
    // Played one at a time, since the requests must be counted between launches. The returned logs
    // are dropped, but the exit status is still checked inside playLaunches.
    for (const Launch& launch : row.launches) {
        const int before = server.requestCount();
        playLaunches(folder, {launch}, services);
        int documents = 0;
        const auto all = server.requests();
        // The server's list keeps growing over the launches, so counting starts at the number it
        // had before this one; requests outside "gdpr/" are left out.
        for (std::size_t i = std::size_t(before); i < all.size(); ++i)
            if (all[i].path.find("gdpr/") != std::string::npos) ++documents;
        requests.push_back(documents);
    }
    // Two documents are asked for at launches one and two, and none at the third, which finds both
    // texts kept by the second.
    EXPECT_EQ(requests, (std::vector<int>{2, 2, 0})) << "document requests at each launch";
    const auto store = storeFile(folder);
    EXPECT_EQ(store.at("terms_text_v2"), "the terms");
    EXPECT_EQ(store.at("privacy_text_v2"), "the privacy notice");
    EXPECT_FALSE(store.at("terms_checksum_v2").empty());
    EXPECT_FALSE(store.at("privacy_checksum_v2").empty());
}

INSTANTIATE_TEST_SUITE_P(Store, KeptAcrossLaunches, testing::ValuesIn(kRows), [](const auto& info) {
    std::string name;
    // Test names may hold letters, digits and '_' alone, so the rest becomes '_': "sounds
    // (jdsnfjs1)" gives "sounds_0" and "more-games button (MORE_GAME_CLICKED)" gives
    // "more_games_button_8". The index keeps names apart that would otherwise be equal. The cast
    // is needed because isalnum is undefined for negative values.
    for (const char* c = info.param.value; *c && *c != '('; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + std::to_string(info.index);
});

} // namespace
