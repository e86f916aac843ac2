#pragma once

// Desktop host sessions run as child processes: a data folder of their own and the launcher's command line.
#include "tests/host/SavedGroups.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace host_session {

inline const std::string kLibrary = GAME_TEST_LIBRARY;
inline const std::string kAssets = std::string(GAME_TEST_SOURCE_DIR) + "/assets";

class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/launcher-test-XXXXXX";
        _path = mkdtemp(name);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    std::string write(const std::string& name, const std::string& contents) const {
        std::string path = _path + "/" + name;
        std::ofstream(path) << contents;
        return path;
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// A java process of its own cannot load the instrumented library of a sanitizer build.
#ifdef GAME_TEST_SANITIZED
#define SKIP_IN_SANITIZER_BUILDS() GTEST_SKIP() << "a plain java process cannot load the sanitized library"
#else
#define SKIP_IN_SANITIZER_BUILDS() (void)0
#endif

// The launcher with the activity's data in the folder, the VM's system properties and then the launcher's own
// arguments.
inline std::vector<std::string> launcherCommand(const TempFolder& data, const std::vector<std::string>& args,
                                                const std::vector<std::string>& properties = {}) {
    std::vector<std::string> argv = {GAME_TEST_JAVA, "-Dgame.dataDir=" + data.path() + "/data",
                                     std::string("-Dgame.strings=") + GAME_TEST_SOURCE_DIR + "/host/strings"};
    argv.insert(argv.end(), properties.begin(), properties.end());
    for (const char* word : {"-cp", GAME_TEST_BINARY_DIR "/host/game_host.jar", "com.grimnet.engine.Launcher"})
        argv.push_back(word);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

struct Played {
    std::string log;
    std::map<std::string, std::string> files;
};

// One launch under the fixed clock on the folder's data: the log.
// `environment` ("NAME=VALUE") is the launcher's on top of this process's; `args` come after the script.
inline std::string launchFixed(const TempFolder& folder, const std::string& script,
                               const std::vector<std::string>& environment = {},
                               const std::vector<std::string>& args = {}) {
    testing_support::ChildProcess child;
    child.mergeOutput = true;
    std::vector<std::string> argv = {"/usr/bin/env"};
    argv.insert(argv.end(), environment.begin(), environment.end());
    std::vector<std::string> options = {"--lib", kLibrary, "--assets", kAssets, "--script", script, "--clock", "fixed"};
    options.insert(options.end(), args.begin(), args.end());
    for (std::string& word : launcherCommand(folder, options))
        argv.push_back(std::move(word));
    EXPECT_TRUE(child.run(argv, 120000));
    EXPECT_EQ(child.status, 0) << child.out;
    return child.out;
}

// The script played under the fixed clock in one folder, which is then moved aside: each run sees the same paths.
inline Played playFixed(const TempFolder& folder, const std::string& script, const std::string& kept,
                        const std::vector<std::string>& environment = {}) {
    std::string log = launchFixed(folder, script, environment);
    std::filesystem::rename(folder.path() + "/data", folder.path() + "/" + kept);
    return {log, saved_groups::filesBelow(folder.path() + "/" + kept)};
}

} // namespace host_session
