#include "tests/support/Jvm.h"

#include "app/ResetRegistry.h"
#include "engine/base/GameThread.h"
#include "platform/Env.h"
#include "platform/JNI.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace {

JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;
jobject activityRef = nullptr;
std::mutex outputMutex;
std::string vmOutput;

jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        vmOutput += buffer;
    }
    std::fputs(buffer, stream ? stream : stderr);
    return n;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "test JVM: %s\n", what.c_str());
    throw std::runtime_error(what);
}

void checkJava(const char* what) {
    if (mainEnv->ExceptionCheck()) {
        mainEnv->ExceptionDescribe();
        mainEnv->ExceptionClear();
        fail(what);
    }
}

std::string gameLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&JNI::init), &info) || !info.dli_fname) fail("cannot locate libgame.so");
    return info.dli_fname;
}

jmethodID activityMethod(const char* name, const char* signature) {
    jclass cls = mainEnv->GetObjectClass(activityRef);
    jmethodID id = mainEnv->GetMethodID(cls, name, signature);
    mainEnv->DeleteLocalRef(cls);
    checkJava(name);
    return id;
}

// A fresh temporary folder of this process, removed at its exit.
std::string processDataFolder() {
    // Never destroyed, so that the exit handler still finds it.
    static const std::string* folder = [] {
        auto* made = new std::string((std::filesystem::temp_directory_path() / "test-jvm-XXXXXX").string());
        if (!mkdtemp(made->data())) fail("cannot create the activity's data folder");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return made;
    }();
    return *folder;
}

void callActivity(const char* name) {
    mainEnv->CallVoidMethod(activityRef, activityMethod(name, "()V"));
    checkJava(name);
}

// The activity as the bridge finds it on a device: onCreate hands it to the library.
void bindActivity() {
    Env::jvm = vm;
    callActivity("onCreate");
}

// Between tests: the activity's settings and game services as built, and the bridge without its activity, as in
// a process that never started the VM (until the next start()).
void unbindActivity() {
    callActivity("flushAnswers");
    callActivity("resetSettings");
    callActivity("resetGameServices");
    Jvm::takeCalls();
    // The reference initActivity made; a test may have pointed the bridge at this process's own one instead.
    if (Env::activity && Env::activity != activityRef) mainEnv->DeleteGlobalRef(Env::activity);
    Env::activity = nullptr;
    Env::jvm = nullptr;
}

} // namespace

void Jvm::start() {
    if (vm) {
        if (!Env::jvm) bindActivity();
        return;
    }
    std::string classPath = std::string("-Djava.class.path=") + GAME_TEST_BINARY_DIR + "/host/game_host.jar";
    std::string strings = std::string("-Dgame.strings=") + GAME_TEST_SOURCE_DIR + "/host/strings";
    // Where the activity keeps its files until a test names a folder of its own: never the working folder.
    std::string dataDir = std::string("-Dgame.dataDir=") + processDataFolder();
    JavaVMOption options[6];
    options[0].optionString = const_cast<char*>("-Xcheck:jni");
    options[1].optionString = const_cast<char*>(classPath.c_str());
    options[2].optionString = const_cast<char*>(strings.c_str());
    // Tests read the activity's calls back.
    options[3].optionString = const_cast<char*>("-Dgame.recordCalls=true");
    options[4].optionString = const_cast<char*>(dataDir.c_str());
    options[5].optionString = const_cast<char*>("vfprintf");
    options[5].extraInfo = reinterpret_cast<void*>(&captureVmOutput);
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 6;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mainEnv), &args) != JNI_OK) fail("JNI_CreateJavaVM failed");

    // Load the game library into the VM (the same mapping the test already uses) so natives bind by name.
    // Through a class of the activity's class loader, which is the loader the natives are looked up in.
    jclass system = mainEnv->FindClass("com/grimnet/engine/EngineGlue");
    checkJava("EngineGlue class");
    jmethodID load = mainEnv->GetStaticMethodID(system, "load", "(Ljava/lang/String;)V");
    jstring path = mainEnv->NewStringUTF(gameLibraryPath().c_str());
    mainEnv->CallStaticVoidMethod(system, load, path);
    checkJava("System.load(libgame.so)");
    mainEnv->DeleteLocalRef(path);
    mainEnv->DeleteLocalRef(system);

    jclass cls = mainEnv->FindClass(JNI::activityClassName);
    checkJava("GNActivity class");
    jmethodID constructor = mainEnv->GetMethodID(cls, "<init>", "()V");
    jobject local = mainEnv->NewObject(cls, constructor);
    checkJava("new GNActivity");
    activityRef = mainEnv->NewGlobalRef(local);
    mainEnv->DeleteLocalRef(local);
    mainEnv->DeleteLocalRef(cls);

    bindActivity();
    ResetRegistry::add("test JVM", unbindActivity);
}

JNIEnv* Jvm::env() {
    start();
    return mainEnv;
}

jobject Jvm::activity() {
    start();
    return activityRef;
}

std::string Jvm::takeVmOutput() {
    std::lock_guard<std::mutex> lock(outputMutex);
    std::string out;
    out.swap(vmOutput);
    return out;
}

void Jvm::setSetting(const std::string& name, const std::string& value) {
    start();
    jstring jname = mainEnv->NewStringUTF(name.c_str());
    jstring jvalue = mainEnv->NewStringUTF(value.c_str());
    mainEnv->CallVoidMethod(activityRef, activityMethod("setSetting", "(Ljava/lang/String;Ljava/lang/String;)V"), jname,
                            jvalue);
    checkJava("setSetting");
    mainEnv->DeleteLocalRef(jname);
    mainEnv->DeleteLocalRef(jvalue);
}

void Jvm::resetGameServices() {
    start();
    mainEnv->CallVoidMethod(activityRef, activityMethod("resetGameServices", "()V"));
    checkJava("resetGameServices");
}

std::string Jvm::achievementState() {
    start();
    auto result = static_cast<jstring>(
        mainEnv->CallObjectMethod(activityRef, activityMethod("achievementState", "()Ljava/lang/String;")));
    checkJava("achievementState");
    return JNI::jstringToString(mainEnv, result, true);
}

std::string Jvm::takeCalls() {
    start();
    auto result = static_cast<jstring>(
        mainEnv->CallObjectMethod(activityRef, activityMethod("takeCalls", "()Ljava/lang/String;")));
    checkJava("takeCalls");
    return JNI::jstringToString(mainEnv, result, true);
}

void Jvm::flushAnswers() {
    start();
    mainEnv->CallVoidMethod(activityRef, activityMethod("flushAnswers", "()V"));
    checkJava("flushAnswers");
}

void Jvm::pump() {
    flushAnswers();
    engine::GameThread::drain();
}

bool Jvm::pumpUntil(const std::function<bool()>& done, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace testing_support
