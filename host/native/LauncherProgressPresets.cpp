// The desktop launcher's `progress NAME` line: one of the main menu's progress presets, applied on the main menu
// as its debug items would, so that a session can start from a mid-game player whose progress the game itself
// made and saved. Only the presets that the shipped configuration lets run are offered.
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "frontend/MainMenu.h"
#include "platform/GNLOG.h"
#include "state/GameData.h"

#include <jni.h>

#include <string>

namespace {

struct Preset {
    const char* name;
    void (*apply)();
    // Runs only while no preset has been applied in this process.
    bool oncePerProcess;
};

// The names match the launcher's list of script presets.
constexpr Preset kPresets[] = {
    {"debug", &MainMenu::_loadPlayerDebugStatus, false},
    {"city-end", &MainMenu::_loadPlayerDebugStatusCityEnd, true},
    {"lagoon-end", &MainMenu::_loadPlayerDebugStatusLagoonEnd, true},
    {"qa", &MainMenu::_loadPlayerDebugStatusForQA, true},
};

const Preset* presetNamed(const std::string& name) {
    for (const Preset& preset : kPresets)
        if (name == preset.name) return &preset;
    return nullptr;
}

std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string result = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return result;
}

} // namespace

extern "C" {

// False, with a log line, for an unknown preset, off the main menu (the saved progress has answered only once the
// menu runs, and the presets are the menu's), or for a late preset after another preset of this run.
JNIEXPORT jboolean JNICALL Java_com_grimnet_engine_HostNatives_nativeApplyProgressPreset(JNIEnv* env, jclass,
                                                                                       jstring jname) {
    const std::string name = text(env, jname);
    const Preset* preset = presetNamed(name);
    if (!preset) {
        GNLOG::LOG("Launcher: no progress preset %s", name.c_str());
        return JNI_FALSE;
    }
    const engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || scene->typeName() != "MainMenu") {
        GNLOG::LOG("Launcher: progress preset %s only on the main menu; nothing changed", name.c_str());
        return JNI_FALSE;
    }
    if (preset->oncePerProcess && MainMenu::progressPresetApplied) {
        GNLOG::LOG("Launcher: progress preset %s follows another preset of this run; nothing changed", name.c_str());
        return JNI_FALSE;
    }
    preset->apply();
    GameData& data = *GameData::sharedData();
    GNLOG::LOG("Launcher: progress preset %s: player level %d, cash %d, premium %d", name.c_str(),
               data.playerLevel(), data.currentCashAmount(), data.currentPremiumCurrencyAmount());
    return JNI_TRUE;
}

} // extern "C"
