#pragma once

#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Jvm.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace testing_support {

// A test against the real bridge: the JVM runs, the bridge is initialised on this (the game) thread, the
// activity keeps its dictionaries in a fresh data folder, and the VM's own warnings fail the test.
class BridgeTest : public FreshTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh folder of this test.
    const std::string& folder() const { return _folder; }
    // A harness set-up whose writable folder lies inside that folder.
    engine::HarnessConfig harnessConfig() const {
        engine::HarnessConfig config;
        config.writableFolder = _folder + "/writable";
        return config;
    }
    // Calls one of the activity's natives as the Java side would, from this thread.
    void callNative(const char* name, const char* signature, ...);

    LogCapture log;

private:
    std::string _folder;
};

} // namespace testing_support
