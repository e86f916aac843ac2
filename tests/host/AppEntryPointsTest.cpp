// What the activity reports at launch and the device's back key reach the game through the desktop host's own launch
// path: the launcher asks the activity and hands the answers to the engine, and a script's "back" line is the key.
#include "tests/host/HostSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace host_session;
using testing_support::ChildProcess;
using testing_support::LoopbackServer;

// One session of the launcher on a fresh data folder, its output merged.
std::string play(const std::string& script, const std::vector<std::string>& properties,
                 const std::vector<std::string>& extraArgs = {}, const std::string& assets = kAssets) {
    TempFolder folder;
    const std::string path = folder.write("session.txt", script);
    std::vector<std::string> args = {"--lib", kLibrary, "--assets", assets, "--script", path};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ChildProcess child;
    child.mergeOutput = true;
    EXPECT_TRUE(child.run(launcherCommand(folder, args, properties), 120000));
    EXPECT_EQ(child.status, 0) << child.out;
    return child.out;
}

// The scene the session ended on: the first line of the dump it prints at its end.
std::string endScene(const std::string& log) {
    const size_t dump = log.find("---- scene ----\n");
    if (dump == std::string::npos) return "(no dump)";
    const size_t start = dump + 16;
    return log.substr(start, log.find(' ', start) - start);
}

std::string dumpOf(const std::string& log) {
    const size_t dump = log.find("---- scene ----\n");
    return dump == std::string::npos ? std::string() : log.substr(dump);
}

// The activity reports a version and a language; the version check asks for that version's file and the event log
// sends that language. An empty answer keeps the engine's "1.0.0" and "en".
TEST(AppEntryPoints, TheVersionAndLanguageTheActivityReportsReachTheServices) {
    SKIP_IN_SANITIZER_BUILDS();
    struct Case {
        std::string versionName;
        std::string locale;
        std::string versionFile;
        std::string sentLocale;
    };
    const Case cases[] = {
        {"2.3.0", "de", "/version_config/2.3/force_update_settings.json", "de"},
        {"12.5.1", "pt_BR", "/version_config/12.5/force_update_settings.json", "pt"},
        {"", "", "/version_config/1.0/force_update_settings.json", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionName + " " + c.locale);
        LoopbackServer server;
        ASSERT_FALSE(server.baseAddress().empty());
        server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Response{200, "{}"}; });
        TempFolder settings;
        const std::string base = server.baseAddress();
        const std::string services = settings.write(
            "services.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>fileStore</key><string>" + base + "/</string>"
                              "<key>eventLog</key><string>" + base + "/events</string>"
                              "<key>geolocation</key><string>" + base + "/where</string></dict></plist>\n");
        // On the real clock and at 60 Hz, so that the requests go out before the session ends.
        play("240 quit\n",
             {"-Dgame.versionName=" + c.versionName, "-Dgame.locale=" + c.locale, "-Dgame.reachable=true"},
             {"--services", services, "--realtime"});

        std::set<std::string> versionFiles, locales;
        const std::regex locale("\"locale\":\"([^\"]*)\"");
        for (const LoopbackServer::Request& request : server.requests()) {
            if (request.path.find("/version_config/") == 0) versionFiles.insert(request.path);
            if (request.path != "/events") continue;
            for (auto it = std::sregex_iterator(request.body.begin(), request.body.end(), locale);
                 it != std::sregex_iterator(); ++it)
                locales.insert((*it)[1]);
        }
        EXPECT_EQ(versionFiles, std::set<std::string>{c.versionFile});
        EXPECT_EQ(locales, std::set<std::string>{c.sentLocale});
    }
}

// The device's back key, a script's "back" line, does on each screen what that screen's rules say.
TEST(AppEntryPoints, TheBackKeyDoesWhatEachScreenSays) {
    SKIP_IN_SANITIZER_BUILDS();
    // A mid-game player (the main menu's preset), then the screen of the row.
    const std::string midGame = "120 progress city-end\n";
    struct Row {
        const char* where;
        std::string script;
        std::vector<std::string> properties;
        std::string scene;                // where the session ends
        std::vector<std::string> after;   // log lines, in this order, after the last back
        std::vector<std::string> notAfter; // log lines that never follow the first back
        std::string dumpHas;
        std::string dumpLacks;
    };
    const std::string exitDialog =
        "I/GNActivity: showDialog(TEXT_EXIT_GAME, TEXT_EXIT_GAME_CONFIRMATION, TEXT_BUTTON_CANCEL, TEXT_EXIT_GAME";
    const std::string quits = "I/GNActivity: quitApplication()";
    // The app ends there, as on a device: the script's own quit line is never reached.
    const std::string ended = ": the game quit\n";
    const std::string toMenu = "scene LoaderScene";
    const Row rows[] = {
        {"a second title: the exit dialog, any answer but cancel quits",
         "100 scene 1\n200 back\n260 quit\n", {}, "MainMenu", {exitDialog, quits, ended}, {toMenu, ": quit\n"}, "",
         ""},
        {"a second title, the dialog cancelled: the app stays",
         "100 scene 1\n200 back\n260 quit\n", {"-Dgame.dialogAnswer=-2"}, "MainMenu", {exitDialog, ": quit\n"},
         {quits, ended}, "", ""},
        {"the first title, waiting for consent: no dialog", "200 back\n260 quit\n", {}, "MainMenu", {},
         {exitDialog, quits}, "", ""},
        {"the world map's challenge popup, left open (no back)", midGame + "140 scene 4\n300 tap 170 48\n420 quit\n",
         {}, "WorldMap", {}, {}, "PopupChallenge", ""},
        {"the world map's challenge popup: it closes, the map stays",
         midGame + "140 scene 4\n300 tap 170 48\n420 back\n480 quit\n", {}, "WorldMap", {}, {toMenu}, "",
         "PopupChallenge"},
        {"the world map: the main menu", midGame + "140 scene 4\n300 back\n420 quit\n", {}, "MainMenu",
         {"I/Launcher: frame 300: " + toMenu, "scene MainMenu"}, {}, "", ""},
        {"a hunt: the pause screen", midGame + "140 hunt 40\n600 back\n660 quit\n", {}, "GameScene",
         {"I/GNActivity: getLocalizedString(TEXT_UI_GAME_PAUSED)"}, {toMenu}, "GameplayPopup", ""},
        // A mid-game kiosk opens with the slot mini game and its tutorial's bubble over it.
        {"the kiosk's tutorial bubble: skipped, the mini game stays", midGame + "140 scene 3\n400 back\n460 quit\n",
         {}, "KioskScene", {}, {toMenu}, "PopupMiniGameSlotMachine", ""},
        {"the kiosk: the bubble, the mini game, then the main menu",
         midGame + "140 scene 3\n400 back\n500 back\n600 back\n720 quit\n", {}, "MainMenu",
         {"I/Launcher: frame 600: " + toMenu, "scene MainMenu"}, {}, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        const std::string log = play(row.script, row.properties, {"--clock", "fixed"});
        EXPECT_EQ(endScene(log), row.scene);
        const size_t firstBack = log.find(": back\n");
        const size_t lastBack = log.rfind(": back\n");
        for (const std::string& line : row.notAfter)
            EXPECT_EQ(log.find(line, firstBack == std::string::npos ? 0 : firstBack), std::string::npos) << line;
        size_t at = lastBack;
        for (const std::string& line : row.after) {
            ASSERT_NE(at, std::string::npos);
            at = log.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << " after the back:\n" << log.substr(lastBack);
        }
        if (!row.dumpHas.empty()) {
            EXPECT_NE(dumpOf(log).find(row.dumpHas + " "), std::string::npos) << dumpOf(log);
        }
        if (!row.dumpLacks.empty()) {
            EXPECT_EQ(dumpOf(log).find(row.dumpLacks + " "), std::string::npos) << dumpOf(log);
        }
    }
}

// The activity's largest texture size reaches the launch before it picks its art: a large screen (2048 x 1536 at
// 264 dpi, scale 2) takes the double-size art only when 4096-pixel textures fit. The assets hold one main-menu atlas
// in each art folder, each with a frame the other lacks, so the log tells which folder the lookups went to.
TEST(AppEntryPoints, TheTextureLimitOfTheActivityPicksTheArt) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder assets;
    for (const char* folder : {"firebase-data", "gdpr-data"})
        std::filesystem::create_directory_symlink(kAssets + "/" + folder, assets.path() + "/" + folder);
    auto atlas = [&](const std::string& folder, const std::string& frame) {
        std::filesystem::create_directories(assets.path() + "/" + folder);
        assets.write(folder + "/mainmenu_assets.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
                     "<key>" + frame + "</key><dict><key>frame</key><string>{{0,0},{400,200}}</string></dict></dict>"
                     "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n");
    };
    atlas("resources-hd", "game_logo.png");
    atlas("resources-ipadhd", "logo_glow.png");
    auto missing = [](const std::string& frame) {
        return "W/engine: sprite frame \"" + frame + "\" not found; using a placeholder";
    };
    struct Case {
        std::vector<std::string> properties;
        std::string found;   // the frame of the folder taken
        std::string missing; // the other folder's
    };
    const Case cases[] = {
        {{"-Dgame.maxTextureSize=2048"}, "game_logo.png", "logo_glow.png"}, // the normal art
        {{}, "logo_glow.png", "game_logo.png"},                             // 4096 by default: the double-size art
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        const std::string log =
            play("60 quit\n", c.properties, {"--size", "2048x1536", "--dpi", "264", "--clock", "fixed"}, assets.path());
        EXPECT_NE(log.find("I/Launcher: frame 1: scene PreloaderScene"), std::string::npos) << log;
        EXPECT_EQ(log.find(missing(c.found)), std::string::npos);
        EXPECT_NE(log.find(missing(c.missing)), std::string::npos);
        EXPECT_EQ(log.find("atlas \"mainmenu_assets.plist\" not found"), std::string::npos);
    }
}

} // namespace
