#include "tests/support/BridgeTest.h"

#include "engine/base/GameThread.h"
#include "platform/JNI.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

void BridgeTest::SetUp() {
    Jvm::start();
    JNI::init();
    std::string pattern = (std::filesystem::temp_directory_path() / "bridge-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) _folder = made;
    Jvm::setSetting("dataDir", _folder + "/data");
    Jvm::setSetting("dialogAnswer", "0");
    Jvm::setSetting("locale", "en");
    // The desktop game services start signed out, with nothing bought, unlocked or scored.
    for (const char* name : {"signedIn", "autoLogin"})
        Jvm::setSetting(name, "false");
    Jvm::setSetting("signInSucceeds", "true");
    Jvm::setSetting("storeAvailable", "true");
    Jvm::resetGameServices();
    Jvm::pump();
    Jvm::takeCalls();
    Jvm::takeVmOutput();
    log.clear();
}

void BridgeTest::TearDown() {
    Jvm::pump();
    std::string output = Jvm::takeVmOutput();
    if (!output.empty()) ADD_FAILURE() << "the Java VM warned:\n" << output;
    engine::GameThread::clear();
    if (!_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
}

} // namespace testing_support
