// The desktop host's fixed clock: two runs of one script print the same log and leave the same files and pictures.
#include "platform/PropertyListText.h"
#include "state/SaveGroupKeys.h"
#include "tests/host/HostSession.h"
#include "tests/host/SavedGroups.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;
using namespace saved_groups;
using testing_support::ChildProcess;

TEST(HostFixedClock, TwoRunsOfTheSwampHuntPrintTheSameLogAndLeaveTheSameFilesAndPictures) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string script = std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/hunt-swamp.txt";
    const Played first = playFixed(folder, script, "first");
    const Played second = playFixed(folder, script, "second");

    ASSERT_NE(first.log.find("scene GameScene\n"), std::string::npos) << first.log;
    EXPECT_EQ(first.log.find(" 0x"), std::string::npos) << "an address in the log";
    EXPECT_EQ(first.log, second.log);

    std::vector<std::string> names, pictures;
    for (const auto& [name, bytes] : first.files) {
        names.push_back(name);
        if (name.rfind("pictures/", 0) == 0) pictures.push_back(name);
    }
    std::vector<std::string> secondNames;
    for (const auto& file : second.files) secondNames.push_back(file.first);
    EXPECT_EQ(names, secondNames);
    EXPECT_GE(pictures.size(), 7u);
    EXPECT_TRUE(first.files.count("dictionaries/" + std::string(kTimeRecordSaveKey)));
    for (const auto& [name, bytes] : first.files) {
        auto other = second.files.find(name);
        if (other != second.files.end()) {
            EXPECT_TRUE(bytes == other->second) << name << " differs";
        }
    }

    // The time record, written once the saved data has answered, holds the stated instant moved on alike by the
    // frames since: 2026-01-01 00:00:00 UTC on the wall, an hour after boot.
    engine::ValueMap record;
    ASSERT_TRUE(gn::readPreloadedText(first.files.at("dictionaries/" + std::string(kTimeRecordSaveKey)), record));
    std::vector<double> times;
    for (const auto& [key, value] : record) times.push_back(value.toDouble());
    std::sort(times.begin(), times.end());
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[0], 3600.0);
    EXPECT_LT(times[0], 3660.0);
    EXPECT_NEAR(times[1] - times[0], 1767225600.0 - 3600.0, 1e-6);
}

// The elapsed-time setting states where the elapsed clock starts, and an "away" line moves both clocks on alike: the
// time record, written when the main menu starts, holds both, moved on alike by the frames since.
TEST(HostFixedClock, StartsAtTheStatedInstantAndMovesOnWithTimeAway) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string script = folder.write("session.txt", "1 away 7200\n60 quit\n");
    ChildProcess child;
    child.mergeOutput = true;
    ASSERT_TRUE(child.run(launcherCommand(folder, {"--lib", kLibrary, "--assets", kAssets, "--script", script,
                                                   "--clock", "fixed"},
                                          {"-Dgame.elapsedRealTime=5000"})));
    ASSERT_EQ(child.status, 0) << child.out;
    engine::ValueMap record;
    ASSERT_TRUE(gn::readPreloadedText(
        contents(folder.path() + "/data/dictionaries/" + std::string(kTimeRecordSaveKey)), record));
    std::vector<double> times;
    for (const auto& [key, value] : record) times.push_back(value.toDouble());
    std::sort(times.begin(), times.end());
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[0], 5.0 + 7200);
    EXPECT_LT(times[0], 5.0 + 7201);
    EXPECT_NEAR(times[1] - times[0], 1767225600.0 - 5.0, 1e-6);
}

// A later launch measures trusted time from the record the first one wrote, also when the app leaves and comes back
// while its saved data is still loading: the record stays as written, whatever the device clock says (here it reads
// the first launch's instant again, two hours of the device's time later).
TEST(HostFixedClock, ALaterLaunchKeepsTheFirstLaunchsTimeRecord) {
    SKIP_IN_SANITIZER_BUILDS();
    const auto record = [](const TempFolder& folder) {
        engine::ValueMap map;
        EXPECT_TRUE(gn::readPreloadedText(
            contents(folder.path() + "/data/dictionaries/" + std::string(kTimeRecordSaveKey)), map));
        return gn::propertyListText(map);
    };
    const auto launch = [](const TempFolder& folder, const std::string& lines, long long elapsedMillis) {
        ChildProcess child;
        child.mergeOutput = true;
        const std::string script = folder.write("session.txt", lines);
        ASSERT_TRUE(child.run(launcherCommand(folder, {"--lib", kLibrary, "--assets", kAssets, "--script", script,
                                                       "--clock", "fixed"},
                                              {"-Dgame.elapsedRealTime=" + std::to_string(elapsedMillis)})));
        ASSERT_EQ(child.status, 0) << child.out;
    };
    for (const char* second : {"120 quit\n", "1 background\n1 foreground\n120 quit\n"}) {
        TempFolder folder;
        launch(folder, "120 quit\n", 5000);
        const std::string first = record(folder);
        launch(folder, second, 5000 + 7200 * 1000);
        EXPECT_EQ(record(folder), first) << second;
    }
}

// The first line where two logs part, both sides; "" when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string x, y;
    for (int n = 1;; ++n) {
        const bool more = bool(std::getline(left, x)), moreRight = bool(std::getline(right, y));
        if (!more && !moreRight) return "";
        if (more != moreRight || x != y) return "line " + std::to_string(n) + ": \"" + x + "\" / \"" + y + "\"";
    }
}

// Under the fixed clock dates are told in UTC whatever the machine's zone, and numbers keep their decimal point
// whatever its locale: the session that takes on the day's challenge (whose day starts at midnight) prints the same
// log and leaves the same files in Tokyo and in New York with a German locale, and the challenge's day starts at the
// instant's own midnight.
TEST(HostFixedClock, RunsTheSameInEveryTimeZoneAndLocale) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string script = folder.write("session.txt", "120 progress city-end\n140 scene 4\n300 tap 170 48\n"
                                                           "440 tap 640 625\n520 picture challenge\n540 quit\n");
    // A locale with a decimal comma, compiled into the folder from the system's locale sources; without them the
    // runs differ in their zones only.
    ChildProcess compile;
    const std::string locales = folder.path() + "/locales";
    std::vector<std::string> german = {"LC_ALL=POSIX"};
    if (compile.run({"/bin/sh", "-c", "mkdir -p " + locales + " && localedef -i de_DE -f UTF-8 " + locales +
                                          "/de_DE.UTF-8 2>/dev/null"}) &&
        compile.status == 0)
        german = {"LOCPATH=" + locales, "LC_ALL=de_DE.UTF-8"};
    else
        std::cout << "no de_DE locale could be compiled; the runs differ in their time zones only\n";
    const Played tokyo = playFixed(folder, script, "tokyo", {"TZ=JST-9", "LC_ALL=C.UTF-8"});
    german.push_back("TZ=EST5EDT,M3.2.0,M11.1.0");
    const Played newYork = playFixed(folder, script, "new-york", german);
    EXPECT_EQ(firstDifference(tokyo.log, newYork.log), "");
    ASSERT_EQ(tokyo.files.size(), newYork.files.size());
    for (const auto& [name, bytes] : tokyo.files) {
        auto other = newYork.files.find(name);
        ASSERT_NE(other, newYork.files.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs";
    }
    engine::ValueMap competition;
    ASSERT_TRUE(gn::readPreloadedText(tokyo.files.at("dictionaries/" + std::string(kCompetitionSaveKey)), competition));
    EXPECT_EQ(competition.at("kijfne4").toString(), "LONG1767225600") << "the day's roll at 2026-01-01 00:00 UTC";
}

} // namespace
