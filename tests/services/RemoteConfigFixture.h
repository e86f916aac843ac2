#pragma once

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/testkit/Harness.h"
#include "sdk/firebase/RemoteConfig.h"
#include "services/FirebaseAppHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/FirebaseRCWrapper.h"
#include "state/GameData.h"
#include "tests/support/FreshTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::string fixtureAssets() {
    return std::string(GAME_TEST_SOURCE_DIR) + "/assets";
}

inline std::string readFixture(const std::string& name) {
    std::ifstream in(fixtureAssets() + "/firebase-data/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline engine::HarnessConfig harnessWithAssets(const std::string& root) {
    engine::HarnessConfig config;
    config.assetRoot = root;
    return config;
}

// On a fresh start: an SDK that holds fetches for the test to complete, the app object, player level 1, and a
// record of the two update events in the order they arrive (listeners of the current engine).
inline void prepareRemoteConfig(std::vector<std::string>& events) {
    sdk::remote_config::testing::holdFetches(true);
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    GameData::sharedData()->setPlayerLevel(1);
    GameData::sharedData()->setIsPaidUser(0);
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    for (const char* name : {"REMOTE_CONFIG_UPDATED", "REMOTE_CONFIG_UPDATE_FROM_FIRE_BASE_KEY"})
        dispatcher.onCustom(name, [&events](engine::CustomEvent* event) { events.push_back(event->name()); });
}

// A fresh engine over the project's asset documents, an empty holder, a fresh SDK, and a record of the two
// update events in the order they arrive.
class RemoteConfigTest : public testing_support::FreshTest {
protected:
    RemoteConfigTest() : harness(harnessWithAssets(fixtureAssets())) { prepareRemoteConfig(events); }

    std::shared_ptr<FirebaseRCHelper> holder() { return FirebaseRCHelper::sharedHelper(); }

    // The start of the online services in the Play build.
    void startPlay() {
        holder()->initRemoteConfig();
        holder()->setDefaults();
        holder()->fetchValues();
    }

    int count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    testing_support::LogCapture log;
    engine::Harness harness;
    std::vector<std::string> events;
};

// A copy of the project's asset documents in a temporary folder, for tests that change one of them (point
// engine::Files' asset root at root()).
class AssetCopy {
public:
    AssetCopy() {
        namespace fs = std::filesystem;
        _root =
            fs::temp_directory_path() / ("rc-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++_serial));
        fs::create_directories(_root);
        fs::copy(fixtureAssets() + "/firebase-data", _root / "firebase-data", fs::copy_options::recursive);
    }
    ~AssetCopy() {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    std::string root() const { return _root.string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(_root / "firebase-data" / name) << text;
    }
    void remove(const std::string& name) const { std::filesystem::remove(_root / "firebase-data" / name); }

private:
    std::filesystem::path _root;
    static inline int _serial = 0;
};
