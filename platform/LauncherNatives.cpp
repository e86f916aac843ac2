// Natives of the desktop launcher that belong to the game: a scripted session can ask for a scene the way a
// menu button would, so the loader and the scene behind it can be looked at without the menus, and can stay away
// for a while (the launcher moves the activity's elapsed real time on by as much).
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/TimerController.h"
#include "platform/GNLOG.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_grimnet_engine_EngineGlue_nativeChangeScene(JNIEnv*, jclass, jint id) {
    if (id < SceneIdMainMenu || id > SceneIdSettings) {
        GNLOG::LOG("Launcher: no scene %d; staying on the current scene", static_cast<int>(id));
        return;
    }
    SceneChanger::sharedChanger()->changeScene(static_cast<SceneIds>(id));
}

JNIEXPORT void JNICALL Java_com_grimnet_engine_EngineGlue_nativeMoveWallClock(JNIEnv*, jclass, jlong seconds) {
    if (seconds <= 0) return;
    TimerController::moveWallClock(static_cast<double>(seconds));
}

} // extern "C"
