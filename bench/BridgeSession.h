#pragma once

#include "app/TimerController.h"
#include "engine/testkit/Harness.h"
#include "platform/JNI.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "tests/support/Jvm.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The real bridge for a benchmark program: the JVM, the desktop activity keeping its dictionaries in a fresh
// folder, a headless engine, a fresh game and the trusted clock the program reads (seconds).
class BridgeSession {
public:
    BridgeSession(const std::string& name, std::function<double()> clock) {
        testing_support::Jvm::start();
        JNI::init();
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (char* made = mkdtemp(pattern.data())) _folder = made;
        testing_support::Jvm::setSetting("dataDir", _folder + "/data");
        harness = std::make_unique<engine::Harness>();
        TimerController::setClockForTesting(std::move(clock));
        gn::SaveLoadWrapper::resetForTesting();
        GameData::resetSharedDataForTesting();
    }
    ~BridgeSession() {
        GameData::resetSharedDataForTesting();
        harness.reset();
        TimerController::setClockForTesting({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    BridgeSession(const BridgeSession&) = delete;
    BridgeSession& operator=(const BridgeSession&) = delete;

    std::unique_ptr<engine::Harness> harness;

private:
    std::string _folder;
};
