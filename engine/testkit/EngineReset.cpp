/*
 * Resets the engine's singletons in two depths, the deeper one building on the lighter. The scene
 * side goes first and the pool is drained next, so that work queued by dying objects is cleared
 * too.
 */
#include "engine/testkit/EngineReset.h"

#include "engine/audio/Audio.h"
#include "engine/base/GameThread.h"
#include "engine/base/Ref.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/testkit/MediaReset.h"

namespace engine {
void drainAutoreleasePool() {
    // The cap ends the loop even if each round keeps autoreleasing new objects.
    for (int round = 0; round < 16 && AutoreleasePool::shared().pendingCount() > 0; ++round) {
        AutoreleasePool::shared().drain();
    }
}

void resetEngine() {
    Director::shared().reset();
    drainAutoreleasePool();
    GameThread::clear();
    KeyValueStore::shared().clear();
    Audio::reset();
    GlView::clearContextAttributes();
}

void resetEngineToProcessStart() {
    resetEngine();
    resetMedia(false);
    // Has to follow resetMedia(), which leaves the scripted transport switched on.
    Http::shared().reset();
    Files::shared().reset();
    Application::setVersionName("1.0.0");
    Application::setLanguageCode("en");
    Application::clearOpenedURLs();
    Device::setDpi(320);
    Device::setMaxTextureSize(4096);
    drainAutoreleasePool();
}

} // namespace engine
