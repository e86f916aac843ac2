// Native side of the engine's Java glue: the launcher loads the library, starts it and drives frames.
#include "engine/android/AppInit.h"
#include "engine/android/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/io/AppFolders.h"
#include "engine/net/Http.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Texture.h"

#include <clocale>
#include <cstdio>
#include <string>

#define ENGINE_GLUE(name) Java_com_grimnet_engine_EngineGlue_##name

namespace {

std::string toString(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string result = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return result;
}

void dumpNode(const engine::Node* node, int depth, std::string& out) {
    char line[512];
    std::snprintf(line, sizeof line, "%*s%s", depth * 2, "", node->typeName().c_str());
    out += line;
    if (!node->name().empty()) out += " \"" + node->name() + "\"";
    std::snprintf(line, sizeof line, " tag=%d pos=(%.1f, %.1f)%s\n", node->tag(),
                  static_cast<double>(node->position().x), static_cast<double>(node->position().y),
                  node->isVisible() ? "" : " hidden");
    out += line;
    for (const engine::Node* child : node->children())
        dumpNode(child, depth + 1, out);
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // The VM took the machine's locale for the whole process; numbers and dates keep the C library's own form, as
    // on a device, or saved reals would be written with that locale's decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    engine::Log::writeWholeLines();
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeStart)(JNIEnv* env, jclass) {
    engine::android::appInit(env);
}

// The pixel size of an image that may not ship: a lenient lookup of it stands in at that size.
JNIEXPORT void JNICALL ENGINE_GLUE(nativeDescribeImage)(JNIEnv* env, jclass, jstring name, jint width, jint height) {
    if (!name || width <= 0 || height <= 0) return;
    engine::TextureCache::shared().describe(toString(env, name),
                                            engine::Size(static_cast<float>(width), static_cast<float>(height)));
}

// The platform's folders: the packaged assets and the app's own files, where the key-value store is read from.
JNIEXPORT void JNICALL ENGINE_GLUE(nativeSetFolders)(JNIEnv* env, jclass, jstring assets, jstring writable) {
    engine::setAppFolders(toString(env, assets), toString(env, writable));
}

// The base addresses of the HTTP services, from a property list of service name -> address.
JNIEXPORT jboolean JNICALL ENGINE_GLUE(nativeLoadServices)(JNIEnv* env, jclass, jstring file) {
    if (!file) return JNI_FALSE;
    return engine::Http::shared().loadBaseAddressesFromFile(toString(env, file)) ? JNI_TRUE : JNI_FALSE;
}

// The platform's answers at launch: the frame, the screen's density, the largest texture the GPU takes, and the
// app's version name and language, which the application object reports from then on (an empty answer keeps
// its default). The launch picks its art by the texture size, so it is set first.
JNIEXPORT jboolean JNICALL ENGINE_GLUE(nativeLaunch)(JNIEnv* env, jclass, jint width, jint height, jfloat dpi,
                                                     jint maxTextureSize, jstring versionName, jstring language) {
    engine::Device::setDpi(dpi);
    if (maxTextureSize > 0) engine::Device::setMaxTextureSize(maxTextureSize);
    if (const std::string name = toString(env, versionName); !name.empty())
        engine::Application::setVersionName(name);
    if (const std::string code = toString(env, language); !code.empty()) engine::Application::setLanguageCode(code);
    engine::Application* app = engine::Application::shared();
    if (!app) {
        engine::log("glue: no application object; nothing to launch");
        return JNI_FALSE;
    }
    // The application's context request comes before its view, as the platform makes its surface from it.
    engine::GlView::setContextAttributes(app->contextAttributes());
    engine::Director& director = engine::Director::shared();
    if (!director.glView()) {
        engine::GlView* view =
            engine::GlView::create("android", engine::Size(static_cast<float>(width), static_cast<float>(height)));
        director.setGlView(view);
    }
    return app->onLaunch() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeFrame)(JNIEnv*, jclass, jfloat dt) {
    engine::Director::shared().step(dt);
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeTouch)(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    engine::EventDispatcher& events = engine::Director::shared().eventDispatcher();
    std::vector<std::pair<int, engine::Vec2>> touches{{id, engine::Vec2(x, y)}};
    switch (phase) {
    case 0:
        events.touchesBegan(touches);
        break;
    case 1:
        events.touchesMoved(touches);
        break;
    case 2:
        events.touchesEnded(touches);
        break;
    default:
        events.touchesCancelled({id});
        break;
    }
}

// The device's back key, as the platform reports it on its release.
JNIEXPORT void JNICALL ENGINE_GLUE(nativeKeyBack)(JNIEnv*, jclass) {
    engine::Director::shared().eventDispatcher().keyReleased(engine::KeyCode::Back);
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeEnterBackground)(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::shared()) app->onEnterBackground();
}

JNIEXPORT void JNICALL ENGINE_GLUE(nativeEnterForeground)(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::shared()) app->onEnterForeground();
}

JNIEXPORT jstring JNICALL ENGINE_GLUE(nativeSceneDump)(JNIEnv* env, jclass) {
    std::string out;
    if (const engine::Scene* scene = engine::Director::shared().runningScene())
        dumpNode(scene, 0, out);
    else
        out = "(no running scene)\n";
    return env->NewStringUTF(out.c_str());
}

// A PNG picture of the running scene as the next frame would draw it.
JNIEXPORT jboolean JNICALL ENGINE_GLUE(nativeWritePicture)(JNIEnv* env, jclass, jstring path) {
    if (!path) return JNI_FALSE;
    return engine::writePicture(toString(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL ENGINE_GLUE(nativeRunningSceneName)(JNIEnv* env, jclass) {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    return env->NewStringUTF(scene ? scene->typeName().c_str() : "");
}

} // extern "C"
