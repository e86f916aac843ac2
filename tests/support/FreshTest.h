#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace testing_support {

// Base of every test fixture. Before the fixture's own members are built, the process is put back as a new test
// process would find it (resetProcessState); after they are gone, a test that changed what no reset undoes (the
// environment, the working folder) fails, and that too is put back.
//
// A fixture derives from it and sets up only what its tests need on top of a fresh start:
//     class KioskTest : public testing_support::FreshTest { ... };
// A singleton of the game registers its reset where it is created (app/ResetRegistry.h), so no fixture resets
// it by hand.
class FreshTest : public ::testing::Test {
protected:
    FreshTest();
    ~FreshTest() override;

private:
    std::map<std::string, std::string> _environment;
    std::string _workingFolder;
};

// Every reset the game registered, the SDK stand-ins', the engine's as at process start, and the C library's
// random seeds (1, as at process start).
void resetProcessState();

} // namespace testing_support
