#pragma once

#include "engine/base/Value.h"
#include "engine/testkit/Harness.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <memory>
#include <string>

// A fresh game against the real bridge: the desktop activity keeps the dictionaries, the engine runs headless,
// and the trusted clock stands still until a test moves it.
class GameDataTest : public testing_support::BridgeTest {
protected:
    static constexpr double kStartTime = 1700000000; // trusted seconds

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<GameData> data() { return GameData::sharedData(); }

    // As a new process: no instance, nothing preloaded, every save key preloaded from the Java side again.
    void restart();
    // What the Java side keeps under the name; false when it has nothing there.
    bool javaStored(const std::string& name, engine::ValueMap& out);
    bool isJavaStored(const std::string& name);
    // The property-list file copy in the writable folder.
    bool fileStored(const std::string& name, engine::ValueMap& out);
    // Hands a dictionary (or raw text) to the Java side, as an earlier run would have left it.
    void storeOnJavaSide(const std::string& name, const engine::ValueMap& map);
    void storeTextOnJavaSide(const std::string& name, const std::string& text);
    void storeFile(const std::string& name, const engine::ValueMap& map);
    // Lines the activity saw for saveDictionary of that name since the last take.
    int javaSaves(const std::string& name);

    void advanceClock(double seconds) { now += seconds; }
    void stepFrames(int frames) { harness->stepFrames(frames); }

    double now = kStartTime;
    std::unique_ptr<engine::Harness> harness;
};
