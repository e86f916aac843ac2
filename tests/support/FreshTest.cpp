/*
 * Isolates tests that share one process. The constructor records the environment and working
 * folder and resets the process state; the destructor compares both with the record, reports and
 * undoes differences, then resets again.
 */
#include "tests/support/FreshTest.h"

#include "app/ResetRegistry.h"
#include "engine/testkit/EngineReset.h"
#include "sdk/firebase/Analytics.h"
#include "sdk/firebase/App.h"
#include "sdk/firebase/Messaging.h"
#include "sdk/firebase/RemoteConfig.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

extern char** environ;

namespace testing_support {
namespace {

std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        // Splits at the first equals sign, so "A=b=c" gives A the value "b=c".
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

std::string workingFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// Fails the running test for each variable it left changed, and puts each back.
void restoreEnvironment(const std::map<std::string, std::string>& before) {
    bool changed = false;
    // The loops walk this copy, as setenv and unsetenv may alter environ itself.
    const std::map<std::string, std::string> now = environment();
    for (const auto& variable : now) {
        auto was = before.find(variable.first);
        if (was == before.end()) {
            ADD_FAILURE() << "the test left the environment variable " << variable.first << " set";
            unsetenv(variable.first.c_str());
            changed = true;
        } else if (was->second != variable.second) {
            ADD_FAILURE() << "the test left the environment variable " << variable.first << " changed";
            setenv(variable.first.c_str(), was->second.c_str(), 1);
            changed = true;
        }
    }
    // The first loop sees only variables that still exist; this one finds those the test removed.
    for (const auto& variable : before) {
        if (now.count(variable.first)) continue;
        ADD_FAILURE() << "the test left the environment variable " << variable.first << " unset";
        setenv(variable.first.c_str(), variable.second.c_str(), 1);
        changed = true;
    }
    // The C library keeps the time zone it worked out from TZ, so putting the variable back needs
    // tzset to take effect.
    if (changed) tzset();
}

} // namespace

void resetProcessState() {
    ResetRegistry::resetAll();
    sdk::app_testing::reset();
    sdk::analytics::testing::reset();
    sdk::messaging::testing::reset();
    sdk::remote_config::testing::reset();
    engine::resetEngineToProcessStart();
    std::srand(1);
    srandom(1);
}

// Both members are initialised before the body runs, so the record shows the state before the
// reset.
FreshTest::FreshTest() : _environment(environment()), _workingFolder(workingFolder()) {
    resetProcessState();
}

// A base destructor runs after the derived fixture's members are destroyed, so whatever they put
// back in their own destructors is not reported.
FreshTest::~FreshTest() {
    restoreEnvironment(_environment);
    if (workingFolder() != _workingFolder) {
        ADD_FAILURE() << "the test left the working folder at " << workingFolder();
        if (chdir(_workingFolder.c_str()) != 0) ADD_FAILURE() << "cannot return to " << _workingFolder;
    }
    resetProcessState();
}

} // namespace testing_support
