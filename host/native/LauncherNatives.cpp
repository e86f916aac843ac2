// Natives of the desktop launcher that belong to the game: a scripted session can ask for a scene the way a
// menu button would, so the loader and the scene behind it can be looked at without the menus, start a hunt of a
// level, play it with its touches, and stay away for a while (the launcher moves the activity's elapsed real time
// on by as much), and run on a fixed clock.
#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/PreloaderScene.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "host/native/FixedClock.h"
#include "host/native/HuntTouchAreas.h"
#include "host/native/ScriptedHuntTouches.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"
#include "platform/GNLOG.h"
#include "sdk/firebase/RemoteConfig.h"

#include <jni.h>

#include <cmath>
#include <cstdint>

extern "C" {

// Until the preloader has handed over, a scene asked for would be lost when it replaces itself by the main menu.
JNIEXPORT jboolean JNICALL Java_com_grimnet_engine_HostNatives_nativeTakesSceneRequests(JNIEnv*, jclass) {
    engine::Scene* running = engine::Director::shared().runningScene();
    return running && !dynamic_cast<PreloaderScene*>(running) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeChangeScene(JNIEnv*, jclass, jint id) {
    if (id < SceneIdMainMenu || id > SceneIdSettings) {
        GNLOG::LOG("Launcher: no scene %d; staying on the current scene", static_cast<int>(id));
        return;
    }
    SceneChanger::sharedChanger()->changeScene(static_cast<SceneIds>(id));
}

// A hunt of the level, started as the world map starts one, with the physics drawn; `zombies` above 0 is the
// hunt's zombie count instead of the record's middle one.
JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeStartHunt(JNIEnv*, jclass, jint level, jint zombies) {
    if (level < LevelNumberFirst || level > LevelNumberLast) {
        GNLOG::LOG("Launcher: no level %d; no hunt", static_cast<int>(level));
        return;
    }
    GameState& state = *GameState::sharedState();
    state.currentLevelNumber = static_cast<int>(level);
    // As a droid's find would: no chosen zombies, the middle of the level's range drawn at random.
    state.huntZombies.clear();
    const auto record = LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(level));
    state.levelZombieCount =
        zombies > 0 ? static_cast<int>(zombies) : (record->minZombies + record->maxZombies + 1) / 2;
    DebugVariables::sharedVariables()->debugDrawPhysics = true;
    SceneChanger::sharedChanger()->changeScene(SceneIdGame);
}

// Pictures outline the touch areas of a hunt's buttons from now on.
JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeOutlineTouchAreas(JNIEnv*, jclass) {
    HuntTouchAreas::install();
}

// A script's shot at the zombie nearest the player, and its walk under the ship's hook.
JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeShootZombie(JNIEnv*, jclass, jint waitFrames) {
    ScriptedHuntTouches::shootAtNearestZombie(static_cast<int>(waitFrames));
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeThrowBait(JNIEnv*, jclass) {
    ScriptedHuntTouches::throwBait();
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeJump(JNIEnv*, jclass) { ScriptedHuntTouches::jump(); }

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeWalkTo(JNIEnv*, jclass, jint x, jint frames) {
    ScriptedHuntTouches::walkTo(static_cast<float>(x), static_cast<int>(frames));
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeWalkToHole(JNIEnv*, jclass, jint distance,
                                                                            jint frames) {
    ScriptedHuntTouches::walkToHole(static_cast<float>(distance), static_cast<int>(frames));
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeWalkToHook(JNIEnv*, jclass, jint frames) {
    ScriptedHuntTouches::walkUnderHook(static_cast<int>(frames));
}

// A script's touch: played by the hunt's rules while a hunt runs, else as the engine's own.
JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeScriptTouch(JNIEnv*, jclass, jint phase, jint id,
                                                                            jfloat x, jfloat y) {
    ScriptedHuntTouches::touch(static_cast<int>(phase), static_cast<int>(id), engine::Vec2(x, y));
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeMoveWallClock(JNIEnv*, jclass, jlong seconds) {
    if (seconds <= 0) return;
    TimerController::moveWallClock(static_cast<double>(seconds));
}

// The fixed clock's tick, before launch and before each frame: the wall clock (the game's and the SDK stand-in's)
// reads these seconds until the next tick, and a remote-config fetch, which fails without network, fails here on
// the launcher's thread rather than whenever the SDK's own thread gets to it.
JNIEXPORT void JNICALL Java_com_grimnet_engine_HostNatives_nativeFixedClockTick(JNIEnv*, jclass, jdouble seconds) {
    namespace rc = sdk::remote_config;
    FixedClock::set(static_cast<double>(seconds));
    rc::testing::holdFetches(true);
    rc::testing::setNowMs(static_cast<uint64_t>(std::llround(static_cast<double>(seconds) * 1000.0)));
    if (rc::testing::hasPendingFetch()) rc::testing::failFetch(rc::FetchFailureReason::Error);
}

} // extern "C"
