/*
 * Brackets each test that talks to the Java side. Set-up starts the VM and the bridge, points the
 * activity at a new temporary folder, then pumps and discards what start-up produced, so a test
 * sees only its own calls and log lines. Tear-down turns leftover VM output into a failure and
 * deletes the folder.
 */
#include "tests/support/BridgeTest.h"

#include "engine/base/GameThread.h"
#include "platform/JNI.h"

#include <cstdarg>
#include <cstdlib>
#include <filesystem>

namespace testing_support {

void BridgeTest::SetUp() {
    Jvm::start();
    JNI::init();
    std::string pattern = (std::filesystem::temp_directory_path() / "bridge-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails, _folder stays empty and TearDown removes
    // nothing.
    if (char* made = mkdtemp(pattern.data())) _folder = made;
    Jvm::setSetting("dataDir", _folder + "/data");
    Jvm::setSetting("dialogAnswer", "0");
    Jvm::setSetting("locale", "en");
    // The desktop game services start signed out, with nothing bought, unlocked or scored.
    for (const char* name : {"signedIn", "autoLogin"})
        Jvm::setSetting(name, "false");
    Jvm::setSetting("signInSucceeds", "true");
    Jvm::setSetting("storeAvailable", "true");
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

void BridgeTest::callNative(const char* name, const char* signature, ...) {
    JNIEnv* env = Jvm::env();
    jclass cls = env->GetObjectClass(Jvm::activity());
    jmethodID id = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    // This ASSERT leaves only callNative, so the calling test carries on after the failure.
    ASSERT_NE(id, nullptr) << name;
    va_list args;
    va_start(args, signature);
    env->CallVoidMethodV(Jvm::activity(), id, args);
    va_end(args);
    ASSERT_FALSE(env->ExceptionCheck());
}

} // namespace testing_support
