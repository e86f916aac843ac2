/*
 * Gives the state tests a headless engine, a clock they move themselves, and ways to plant and
 * read stored groups. The planting helpers go through the same bridge call and property-list code
 * that the reading helpers rely on, so a test can stage an earlier run and then call restart to
 * load it.
 */
#include "tests/state/GameDataFixture.h"

#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "engine/io/Files.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "tests/support/JavaStored.h"
#include "tests/support/Jvm.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using testing_support::Jvm;

void GameDataTest::SetUp() {
    BridgeTest::SetUp();
    harness = std::make_unique<engine::Harness>();
    // The lambda reads the member at each call, so advanceClock takes effect without installing
    // the clock again.
    TimerController::setClockForTesting([this] { return now; });
}

void GameDataTest::TearDown() {
    // The engine goes first, the reverse of the order in SetUp.
    harness.reset();
    BridgeTest::TearDown();
}

void GameDataTest::restart() {
    testing_support::reloadAsNewProcess([this] { harness->stepFrames(1); });
}

bool GameDataTest::javaStored(const std::string& name, engine::ValueMap& out) {
    return testing_support::javaStored(name, out);
}

bool GameDataTest::isJavaStored(const std::string& name) {
    engine::ValueMap ignored;
    return javaStored(name, ignored);
}

bool GameDataTest::fileStored(const std::string& name, engine::ValueMap& out) {
    // Cleared first, so a missing file leaves an empty map and not an earlier result.
    out.clear();
    const std::string path = engine::Files::shared().writableFolder() + name;
    if (!std::filesystem::exists(path)) return false;
    return gn::readPropertyListFile(engine::Files::shared().readText(path), out);
}

void GameDataTest::storeOnJavaSide(const std::string& name, const engine::ValueMap& map) {
    storeTextOnJavaSide(name, gn::propertyListText(map));
}

void GameDataTest::storeTextOnJavaSide(const std::string& name, const std::string& text) {
    JNI::saveDictionary(name, text.c_str());
    Jvm::pump();
    // Drops the log of this save, so that javaSaves does not count it later.
    Jvm::takeCalls();
}

void GameDataTest::storeFile(const std::string& name, const engine::ValueMap& map) {
    engine::Files::shared().writeText(engine::Files::shared().writableFolder() + name, gn::propertyListText(map));
}

// Takes the whole log, so lines for other names are gone after the call as well.
int GameDataTest::javaSaves(const std::string& name) {
    std::string calls = Jvm::takeCalls();
    int count = 0;
    const std::string needle = "saveDictionary(" + name + ", ";
    for (size_t at = calls.find(needle); at != std::string::npos; at = calls.find(needle, at + 1))
        ++count;
    return count;
}
